#include "shell/ui/Editores.h"
#include "suppliers/ui/Convenios.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace fornecedores;
using shell::Botao;

namespace {

// Client 00000001, credit account 10 and debit account 20.
class AdministradorasFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        conexao->executar(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'POSTO AMIGO')"));
        conexao->executar(
            QStringLiteral("INSERT INTO CONTACT (CONTAREDU, DESCRICAO, ANALSINT, NATLANCAMENTOS) "
                           "VALUES (10, 'CARTOES', 'A', 'C')"));
        conexao->executar(
            QStringLiteral("INSERT INTO CONTACT (CONTAREDU, DESCRICAO, ANALSINT, NATLANCAMENTOS) "
                           "VALUES (20, 'TAXAS', 'A', 'D')"));
    }
    void preenche(const char *campo, const db::Valor &valor)
    {
        QWidget *e = form->editor(QLatin1String(campo));
        ASSERT_NE(e, nullptr) << campo;
        shell::defineValorBanco(e, valor);
    }
    TFCdAdmCC *adm() { return qobject_cast<TFCdAdmCC *>(form.data()); }
};

TEST_F(AdministradorasFormTest, GravaTaxaEContasDaFilialEMostraDeNovo)
{
    abre(new TFCdAdmCC);
    EXPECT_TRUE(adm()->btconveniado->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_FALSE(adm()->btconveniado->isEnabled()); // as Lista, off in a mode
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->CampoChave())->text(), S("0001"));
    preenche("TIPO", S("2"));
    preenche("NOME", S("PREFEITURA"));
    preenche("CODCLIENTE", S("00000001"));
    preenche("DIAVENCIMENTO", std::int64_t(10));
    adm()->TaxaAntecipacao->setText(S("20,01"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Taxa mensal de juros para antecipação não pode ser superior a 20%.")});
    EXPECT_EQ(conexao->consultar(S("SELECT COUNT(*) AS N FROM CARTCON")).primeira().inteiro(u"N"), 0);
    mensagens.limpa();
    adm()->TaxaAntecipacao->setText(S("2,5"));
    adm()->ContaCredito->setText(S("10"));
    adm()->ContaDebito->setText(S("20"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    const auto r = conexao->consultar(S("SELECT TAXAMENSALANTECIP AS T, CARTAODEBITO AS D FROM CARTCON"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().decimal(u"T"), D("0.025"));
    EXPECT_EQ(conexao->consultar(S("SELECT CONTAREDUDEB AS C FROM COMPCARTCON WHERE CODEMPRESA = '01'"))
                  .primeira()
                  .inteiro(u"C"),
              20);
    EXPECT_FALSE(conexao->emTransacao());

    // Consulta shows the rate in percent again.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    chave("1");
    EXPECT_EQ(adm()->TaxaAntecipacao->text(), S("2,50"));
    EXPECT_EQ(adm()->ContaCredito->text(), S("10"));
}

// The term and the bank typed or picked from their lists: each list follows its code; Enter on a
// blank code opens it and Enter there picks the row (the code filled, the focus on the list).
TEST_F(AdministradorasFormTest, PrazoEBancoEscolhidosNaLista)
{
    for (const char *sql : {"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('901', 'ZZ 30 DIAS')",
                            "INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0901', 'ZZ BANCO')"})
        conexao->executar(QString::fromLatin1(sql));
    abre(new TFCdAdmCC);
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Return); // the code proposed
    struct Caso
    {
        const char *campo;
        QComboBox *lista;
        const char *codigo, *texto;
    };
    for (const Caso &k : {Caso{"CODPRAZO", adm()->MostraPrazo, "901", "ZZ 30 DIAS"},
                          Caso{"CODBANCO", adm()->MostraBanco, "0901", "ZZ BANCO; 0901"}}) {
        SCOPED_TRACE(k.campo);
        ASSERT_NE(k.lista, nullptr);
        auto *e = qobject_cast<shell::EditorPesquisa *>(form->editor(QLatin1String(k.campo)));
        ASSERT_NE(e, nullptr);
        const int linha = k.lista->findData(QLatin1String(k.codigo));
        ASSERT_GT(linha, 0);
        EXPECT_EQ(k.lista->itemText(linha), QString::fromUtf8(k.texto));
        e->codigo()->setText(QLatin1String(k.codigo));
        EXPECT_EQ(k.lista->currentIndex(), linha);

        e->codigo()->clear();
        ASSERT_TRUE(e->codigo()->isEnabled());
        e->codigo()->setFocus();
        tecla(Qt::Key_Return);
        ASSERT_TRUE(k.lista->view()->isVisible());
        k.lista->view()->setCurrentIndex(k.lista->model()->index(linha, 0));
        QTest::keyClick(k.lista->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(k.lista->view()->isVisible());
        EXPECT_EQ(e->valor(), QLatin1String(k.codigo));
        EXPECT_EQ(form->focusWidget(), k.lista);
    }
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// The agency list holds the typed bank's agencies, the account list the accounts of that bank and
// agency kept for every branch ("ZZ") or this one; a code left with Enter is padded and shown in its
// list, Enter on a blank account opens its list, emptying the bank empties both codes after it.
TEST_F(AdministradorasFormTest, AgenciaEContaListadasPeloBancoEFilial)
{
    for (const char *sql :
         {"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0901', 'ZZ BANCO')",
          "INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0902', 'YY BANCO')",
          "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0901', '00001', 'CENTRO')",
          "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0901', '00002', 'BAIRRO')",
          "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0902', '00001', 'OUTRO BANCO')",
          "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0901', '00001', '222', '01')",
          "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0901', '00001', '111', 'ZZ')",
          "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0901', '00001', '333', '02')",
          "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0901', '00002', '444', '01')",
          "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0902', '00001', '555', '01')"})
        conexao->executar(QString::fromLatin1(sql));
    abre(new TFCdAdmCC);
    ASSERT_NE(adm()->MostraAgencia, nullptr);
    ASSERT_NE(adm()->MostraConta, nullptr);
    const auto itens = [](QComboBox *lista) {
        QStringList l;
        for (int i = 0; i < lista->count(); ++i)
            l << lista->itemText(i);
        return l;
    };
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Return); // the code proposed
    preenche("TIPO", S("2"));
    preenche("NOME", S("PREFEITURA"));
    preenche("CODCLIENTE", S("00000001"));
    preenche("DIAVENCIMENTO", std::int64_t(10));
    auto *banco = qobject_cast<shell::EditorPesquisa *>(form->editor(S("CODBANCO")));
    auto *agencia = qobject_cast<QLineEdit *>(form->editor(S("CODAGEN")));
    auto *conta = qobject_cast<QLineEdit *>(form->editor(S("CONTA")));
    ASSERT_TRUE(banco && agencia && conta);
    EXPECT_EQ(itens(adm()->MostraAgencia), QStringList{QString()}); // no bank yet
    banco->codigo()->setFocus();
    chave("901");
    EXPECT_EQ(banco->codigo()->text(), S("0901"));
    EXPECT_EQ(itens(adm()->MostraAgencia), (QStringList{QString(), S("BAIRRO; 00002"), S("CENTRO; 00001")}));

    agencia->setFocus();
    chave("1");
    EXPECT_EQ(agencia->text(), S("00001"));
    EXPECT_EQ(adm()->MostraAgencia->currentText(), S("CENTRO; 00001"));
    EXPECT_EQ(form->focusWidget(), adm()->MostraAgencia); // the list comes next
    EXPECT_EQ(itens(adm()->MostraConta), (QStringList{QString(), S("111"), S("222")}));

    conta->setFocus();
    tecla(Qt::Key_Return);
    ASSERT_TRUE(adm()->MostraConta->view()->isVisible());
    adm()->MostraConta->view()->setCurrentIndex(adm()->MostraConta->model()->index(2, 0));
    QTest::keyClick(adm()->MostraConta->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(conta->text(), S("222"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    const auto r = conexao->consultar(S("SELECT CODBANCO, CODAGEN, CONTA FROM CARTCON"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"CODAGEN"), S("00001"));
    EXPECT_EQ(r.primeira().texto(u"CONTA").trimmed(), S("222"));

    // The next inclusion: another bank's agency of the same code has its own accounts; emptying the
    // bank empties the agency and the account.
    banco->codigo()->setText(S("0902"));
    agencia->setText(S("00001"));
    EXPECT_EQ(adm()->MostraAgencia->currentText(), S("OUTRO BANCO; 00001"));
    EXPECT_EQ(itens(adm()->MostraConta), (QStringList{QString(), S("555")}));
    conta->setText(S("555"));
    banco->codigo()->clear();
    EXPECT_EQ(agencia->text(), QString());
    EXPECT_EQ(conta->text(), QString());
    EXPECT_EQ(itens(adm()->MostraAgencia), QStringList{QString()});
}

TEST_F(AdministradorasFormTest, FretePropoeOPrimeiroCodigo)
{
    abre(new TFCdTbFret);
    tecla(Qt::Key_F2);
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->CampoChave())->text(), S("000"));
    preenche("DESCRICAO", S("centro"));
    preenche("FRETE", D("12.5"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    const auto r = conexao->consultar(S("SELECT CODLOCAL, DESCRICAO, FRETE FROM TBFRETE"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"CODLOCAL"), S("000"));
    EXPECT_EQ(r.primeira().decimal(u"FRETE"), D("12.5"));
    // The next inclusion proposes the next code; an existing one is refused.
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->CampoChave())->text(), S("001"));
    qobject_cast<QLineEdit *>(form->CampoChave())->setText(S("0"));
    form->CampoChave()->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código já Cadastrado.")});
}

TEST_F(AdministradorasFormTest, RelatorioDeConveniadosCompletaAsDatas)
{
    TFCLICONVENIADO d(*conexao);
    d.dtinicial->setText(S("02/12/2026"));
    EXPECT_TRUE(d.verificadata(false));
    EXPECT_EQ(d.dtfinal->text(), S("01/01/2999"));
    d.btNovoClick();
    EXPECT_EQ(d.filtro().dataIni, QString());
    d.codempresa->setText(S("9"));
    EXPECT_FALSE(d.codEmpresaExit(false));
    EXPECT_EQ(d.codempresa->text(), QString());
}

TEST_F(AdministradorasFormTest, RelatorioDeConveniadosListasAoLadoDosCodigos)
{
    conexao->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')"));
    conexao->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL')"));
    conexao->executar(S("INSERT INTO CARTCON (CODIGO, NOME, TIPO) VALUES ('0007', 'PREFEITURA', '2')"));
    TFCLICONVENIADO d(*conexao);
    d.show();
    // A code typed and left with Enter shows its row in the list.
    d.codempresa->setFocus();
    QTest::keyClicks(d.codempresa, S("2"));
    QTest::keyClick(d.codempresa, Qt::Key_Return);
    EXPECT_EQ(d.codempresa->text(), S("02"));
    EXPECT_EQ(d.mostraEmpresa->currentText(), S("FILIAL"));
    // Choosing in a list writes its code; a second branch below the first is refused and its list
    // emptied.
    d.mostraempresaF->setCurrentIndex(d.mostraempresaF->findText(S("MATRIZ")));
    Q_EMIT d.mostraempresaF->activated(d.mostraempresaF->currentIndex());
    EXPECT_EQ(d.codempresaf->text(), S("01"));
    EXPECT_FALSE(d.codEmpresaExit(true));
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("A 2ª empresa ou filial não pode ser inferior a primeira !")});
    EXPECT_EQ(d.codempresaf->text(), QString());
    EXPECT_EQ(d.mostraempresaF->currentText(), QString());
    // The agreement: typed, its name in the list; Esc in the list clears the code.
    d.EdCodCon->setFocus();
    QTest::keyClicks(d.EdCodCon, S("7"));
    QTest::keyClick(d.EdCodCon, Qt::Key_Return);
    EXPECT_EQ(d.EdCodCon->text(), S("0007"));
    EXPECT_EQ(d.EdMostraConvenio->currentText(), S("PREFEITURA"));
    d.EdMostraConvenio->setFocus();
    QTest::keyClick(d.EdMostraConvenio, Qt::Key_Escape);
    EXPECT_EQ(d.EdCodCon->text(), QString());
    EXPECT_EQ(d.EdMostraConvenio->currentText(), QString());
    EXPECT_EQ(d.focusWidget(), d.dtinicial);
    EXPECT_TRUE(d.isVisible());
    // Novo relatório empties every list with its code.
    d.mostraEmpresa->setCurrentIndex(1);
    Q_EMIT d.mostraEmpresa->activated(1);
    d.btNovoClick();
    EXPECT_EQ(d.mostraEmpresa->currentText(), QString());
}

} // namespace
