// The entry's "NF-e" on the form: a signed supplier's file of two items, both linked to our products,
// imported through the mapping window into the entry on screen.
#include "purchases/importanfe/ui/ImportacaoEntrada.h"

#include "purchases/entrada/PagarEntrada.h"
#include "purchases/entrada/tests/BancoGravacao.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"
#include "purchases/importanfe/tests/Fixturas.h"
#include "purchases/importanfe/tests/NFeAssinada.h"
#include "purchases/importanfe/ui/ProdutosImportados.h"
#include "signer/Assinatura.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/QuandoModal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class TelaImportacaoNFe : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        for (const char *sql :
             {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, CGC, ABERTOINIFISC, ABERTOFIMFISC) VALUES "
              "('01', "
              "'SP', '98765432000198', '2020-01-01', '2099-12-31') MATCHING (CODEMPRESA)",
              "UPDATE PARANFEIMP SET DIRETORIOXSD = '" IMPORTANFE_ESQUEMAS
              "/nfe-PL_006s' WHERE VERSAOLAYOUT = "
              "'2.00'",
              "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, ATUALEST, GERAPAGAR) "
              "VALUES ('902', '9', 'S', 'COMPRA A PRAZO', '1', 'S', 'S')",
              "INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, PESSOA_FJ, INSCEST, ESTADO, ATIVO) VALUES "
              "('000012', "
              "'DISTRIBUIDORA EXEMPLO LTDA', '12345678000195', 'J', '110042490114', 'SP', 'S')",
              "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA')",
              "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA FISCAL')",
              "INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('55', 'NF-E')",
              "UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'S'"})
            exec(S(sql));
        for (int i = 0; i < 2; ++i) {
            const QString cod = QStringLiteral("00030%1").arg(i + 1);
            cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO, GRADE) "
                           "VALUES (:P, 'ITEM', 'UN', 'UN', 'S', 0)"),
                         {{S("P"), cod}});
            cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, '01', "
                           "'0000', 0)"),
                         {{S("P"), cod}});
            cx->executar(S("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES (:P, "
                           "'000012', 'S', :R)"),
                         {{S("P"), cod}, {S("R"), QString::number(1000 + i)}});
        }
        const teste::CertificadosTeste certificados = teste::FCriaCertificadosTeste(pasta.filePath("cert"));
        const auto cert =
            assinador::FCarregaCertificadoA1(certificados.valido, teste::CertificadosTeste::kSenha);
        QByteArray nota = teste::nfeProcGerada(teste::Leiaute::v200, 2);
        nota.replace("<IE>111222333444</IE>", "<IE>110042490114</IE>");
        nota.replace("<IE>333444555666</IE>", "<IE>110042490114</IE>");
        arquivo = teste::gravaArquivo(pasta, "nota.xml",
                                      teste::nfeProcDe(assinador::FAssinaXml(teste::nfeSemAssinatura(nota),
                                                                             QStringLiteral("infNFe"), *cert),
                                                       "2.00"));
        portas = compras::portasGravacao();
        compras::portasGravacao().custo = &custo;
        compras::portasGravacao().pagar = &pagar;
    }
    void TearDown() override
    {
        compras::portasGravacao() = portas;
        TelaEntradaTeste::TearDown();
    }
    // "&OK" of the mapping window once its start-up has filled the rows from the links.
    void okNoMapeamento()
    {
        teste::quandoModal([this](QWidget *w) {
            auto *f = dynamic_cast<compras::TFProdutosImportadosNFe *>(w);
            ASSERT_NE(f, nullptr);
            QTest::qWait(150);
            f->BtOKClick();
            if (f->isVisible()) {
                recusaMapeamento = mensagens.textos().join(u'|');
                f->reject();
            }
        });
    }

    QTemporaryDir pasta;
    QString arquivo, recusaMapeamento;
    compras::PortasGravacao portas;
    teste::CustoFalso custo;
    compras::PagarEntrada pagar;
};

} // namespace

// Inclusão with the operation typed, then the file: the mapping's "&OK" leaves the entry saved and the form
// on its items page with a new item open, "Parcelas", "Alterar" and "Excluir" of the header not offered. The
// same file again is refused before the mapping opens.
TEST_F(TelaImportacaoNFe, ArquivoImportadoAbreOsItens)
{
    abre();
    tecla(Qt::Key_F2);
    QLineEdit *oper = c<QLineEdit>("CodOper");
    oper->setFocus();
    QTest::keyClicks(oper, S("902"));
    tecla(Qt::Key_Return);
    mensagens.limpa();
    okNoMapeamento();
    compras::PImportaNFeEntrada(*form, arquivo);
    ASSERT_EQ(recusaMapeamento.toStdString(), "");
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 2);
    EXPECT_EQ(form->entrada().modoItem, shell::ModoTela::Inclusao);
    EXPECT_EQ(form->PageEntProd->currentIndex(), 1) << "the items page";
    for (const char *b : {"BtParcelas", "BtAlt", "BtExc"})
        EXPECT_FALSE(c<QPushButton>(b)->isEnabled()) << b;
    EXPECT_TRUE(c<QLineEdit>("CodProd")->isEnabled()) << "a new item open";

    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") == QLatin1String("1"))
        while (form->isVisible())
            QTest::qWait(100);

    // Another workstation's form, the same file: refused before the mapping opens.
    delete form.data();
    abre();
    tecla(Qt::Key_F2);
    oper = c<QLineEdit>("CodOper");
    oper->setFocus();
    QTest::keyClicks(oper, S("902"));
    tecla(Qt::Key_Return);
    mensagens.limpa();
    compras::PImportaNFeEntrada(*form, arquivo);
    EXPECT_EQ(mensagens.textos(), QStringList{S("NF-e já importada.")});
}
