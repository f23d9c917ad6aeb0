// The credit area's forms and printouts, offscreen on a test database.
#include "clients/FichaCadastral.h"
#include "clients/ui/ConfCredito.h"
#include "clients/ui/FichaCadastral.h"
#include "clients/ui/ImpressaoCreditos.h"
#include "clients/ui/IncCr.h"
#include "clients/ui/LibCad.h"
#include "clients/ui/PesqCheques.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class CreditosFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::globais().DataMovAtual = QStringLiteral("10/12/2026");
        for (const char *sql :
             {"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'JOSE')",
              "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
              "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO) VALUES "
              "('01', "
              "'99', 'NF1', '00000001', 'C', '0', '00000000', '2026-12-01', 100, 0)"})
            cx->executar(QString::fromUtf8(sql));
    }

    // Inclusão of a credit of client 1 for document type 99 and `documento`.
    static void incluiPara(TFIncCr &form, const char *documento)
    {
        form.PExecutaOpcao(shell::ModoTela::Inclusao);
        form.CodCliente->setText(QStringLiteral("1"));
        form.TipoDocumento->setText(QStringLiteral("99"));
        form.Documento->setText(QString::fromLatin1(documento));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(CreditosFormTest, BaixaRecusadaGuardaOQueFoiDigitado)
{
    shell::MensageiroGravador mensagens;
    TFIncCr form(nullptr, cx.get());
    incluiPara(form, "NF1");
    form.rbBaixa->setChecked(true);
    form.TipoDocumentoBaixa->setText(QStringLiteral("99"));
    form.DocumentoBaixa->setText(QStringLiteral("R1"));
    form.DtLancamento->setText(QStringLiteral("10/12/2026"));
    form.VlrCredito->setText(QStringLiteral("100,01"));
    form.BtOkClick();
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().last(), S("O total do crédito aproveitado é maior que o crédito gerado!"));
    EXPECT_EQ(form.VlrCredito->text(), QStringLiteral("100,01"));
    EXPECT_EQ(form.DocumentoBaixa->text(), QStringLiteral("R1"));
    EXPECT_EQ(form.modo(), shell::ModoTela::Inclusao);

    // The amount left passes; the form is cleared for the next entry, still in Inclusão.
    mensagens.limpa();
    form.VlrCredito->setText(QStringLiteral("100,00"));
    form.BtOkClick();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(form.CodCliente->text().isEmpty());
    EXPECT_EQ(form.modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"))
                  .primeira()
                  .decimal(u"VALORAPROVEITADO"),
              D("100"));
}

// Exclusão asks first: No keeps the credit, Yes deletes it.
TEST_F(CreditosFormTest, ExclusaoPerguntaAntes)
{
    shell::MensageiroGravador mensagens;
    TFIncCr form(nullptr, cx.get());
    const auto exclui = [&] {
        form.PExecutaOpcao(shell::ModoTela::Exclusao);
        form.CodCliente->setText(QStringLiteral("1"));
        form.TipoDocumento->setText(QStringLiteral("99"));
        form.Documento->setText(QStringLiteral("NF1"));
        form.BtOkClick();
    };
    const auto creditos = [&] {
        return cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CREDITOS")).primeira().inteiro(u"N");
    };
    mensagens.resposta = false;
    exclui();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão desta baixa de crédito?")});
    EXPECT_EQ(creditos(), 1);

    mensagens.limpa();
    mensagens.resposta = true;
    exclui();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão desta baixa de crédito?")});
    EXPECT_EQ(creditos(), 0);
}

// The amount typed with the keypad dot is that amount (12.50 was saved as 1250); what is no number
// is refused naming the field.
TEST_F(CreditosFormTest, ValorComPontoDoTecladoNumerico)
{
    shell::MensageiroGravador mensagens;
    TFIncCr form(nullptr, cx.get());
    incluiPara(form, "NF2");
    form.DtLancamento->setText(QStringLiteral("10/12/2026"));
    form.VlrCredito->setText(QStringLiteral("12,5,0"));
    form.BtOkClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor inválido no campo Valor Movimento.")});
    EXPECT_EQ(form.modo(), shell::ModoTela::Inclusao);

    mensagens.limpa();
    form.VlrCredito->setText(QStringLiteral("12.50"));
    form.BtOkClick();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    const db::Resultado r = cx->consultar(QStringLiteral(
        "SELECT VALORMOVIMENTO FROM CREDITOS WHERE TIPOREGISTRO = 'C' AND DOCUMENTO LIKE '%NF2%'"));
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().decimal(u"VALORMOVIMENTO"), D("12.5"));
}

TEST_F(CreditosFormTest, LiberacaoSegueONivelDeAcesso)
{
    shell::globais().UsuarioAtual = QStringLiteral("SEMNIVEL");
    {
        TFLiBCad form(nullptr, cx.get());
        EXPECT_FALSE(form.BtOK->isEnabled());
    }
    shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
    TFLiBCad form(nullptr, cx.get());
    EXPECT_TRUE(form.BtOK->isEnabled());
}

TEST_F(CreditosFormTest, UmaPaginaA4PorFicha)
{
    FichaModelo f;
    f.valores[QStringLiteral("NOMECLI")] = QStringLiteral("JOSE");
    f.valores[QStringLiteral("CGCCPFCLI")] = QStringLiteral("52998224725");
    PGravaFicha(*cx, shell::sessaoAtual(), f, true);
    FichaModelo g = f;
    g.valores[QStringLiteral("NOMECLI")] = QStringLiteral("JOSE SEGUNDA");
    g.codCliente.clear();
    PGravaFicha(*cx, shell::sessaoAtual(), g, true);
    ASSERT_EQ(f.codCliente, g.codCliente); // the same CPF: the same client, two applications

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ficha.pdf"));
    {
        QPdfWriter pdf(arquivo);
        pdf.setTitle(QStringLiteral("Corvane - Ficha Cadastral"));
        EXPECT_EQ(PDesenhaFichas(*cx, pdf, f.codCliente), 2);
        EXPECT_EQ(pdf.pageLayout().pageSize().id(), QPageSize::A4);
    }
    EXPECT_GT(QFile(arquivo).size(), 0);
    QTemporaryDir outra;
    QPdfWriter recibo(outra.filePath(QStringLiteral("recibo.pdf")));
    Credito c;
    c.codEmpresa = QStringLiteral("01");
    c.codCliente = QStringLiteral("00000001");
    c.tipoDocumento = QStringLiteral("99");
    c.documento = QStringLiteral("NF1");
    const ReciboCredito r = FLeReciboCredito(*cx, c);
    EXPECT_EQ(r.cliente, QStringLiteral("00000001 - JOSE"));
    EXPECT_EQ(r.valor, QStringLiteral("100,00"));
    PDesenhaReciboCredito(recibo, r);
}

TEST_F(CreditosFormTest, FichaRecusadaFicaNaTela)
{
    shell::MensageiroGravador mensagens;
    TFFichaCadastral form(nullptr, cx.get());
    form.PExecutaOpcao(shell::ModoTela::Inclusao);
    auto *cpf = qobject_cast<QLineEdit *>(form.campo(QStringLiteral("CGCCPFCLI")));
    auto *nome = qobject_cast<QLineEdit *>(form.campo(QStringLiteral("NOMECLI")));
    cpf->setText(QStringLiteral("123456789012"));
    form.PcPrincipal->setCurrentIndex(3);
    form.btOkClick();
    EXPECT_EQ(mensagens.textos().last(), S("O nome do cliente não pode ficar em branco."));
    EXPECT_EQ(form.PcPrincipal->currentIndex(), 0);
    nome->setText(QStringLiteral("PEDRO"));
    form.btOkClick();
    EXPECT_EQ(mensagens.textos().last(), S("CNPJ/CPF Incompleto!"));
    EXPECT_EQ(cpf->text(), QStringLiteral("123456789012")); // kept for the clerk
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM FICHACADASTRAL")).vazio());
}

TEST_F(CreditosFormTest, SemChequesEmAberto)
{
    shell::MensageiroGravador mensagens;
    TFPesqCheques form(nullptr, cx.get());
    form.CgcCpf->setText(QStringLiteral("52998224725"));
    form.btPesqLocalClick();
    EXPECT_EQ(mensagens.textos().last(), S("Não há cheques predatados em aberto!"));
    EXPECT_TRUE(form.CgcCpf->text().isEmpty());
    form.CgcCpf->setText(QStringLiteral("52998224726"));
    form.btPesqLocalClick();
    EXPECT_EQ(mensagens.textos().last(), S("Cgc/Cpf inválido"));
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens().back().titulo, S("Informação"));
    EXPECT_TRUE(form.CgcCpf->text().isEmpty());
}

// Two clients with the document: the warning comes first, then the first client's cheque is listed
// under the masked document.
TEST_F(CreditosFormTest, ChequesDeDocumentoComDoisClientes)
{
    for (const char *sql :
         {"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000002', 'MARIA', '11144477735')",
          "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000003', 'ANA', '11144477735')",
          "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, NOMEBANCO, CODAGEN, CONTA, NUMCHEQUE, VLRCHEQUE, "
          "CGCCPF, SACADO, LANCADO, CHDEVOLVIDO) VALUES ('01', '001', 'BANCO', '0001', '123', '10', 50, "
          "'11144477735', 'MARIA SACADA', 'N', 'N')"})
        cx->executar(QString::fromUtf8(sql));
    shell::MensageiroGravador mensagens;
    TFPesqCheques form(nullptr, cx.get());
    form.CgcCpf->setText(QStringLiteral("11144477735"));
    form.btPesqLocalClick();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.textos().front(),
              S("Existem mais de um cliente cadastrado com o Cgc/Cpf digitado!\rO sistema irá pesquisar os "
                "dados do primeiro registro."));
    EXPECT_EQ(mensagens.mensagens().front().titulo, S("Informação"));
    EXPECT_EQ(form.CgcCpf->text(), S("111.444.777-35"));
    EXPECT_EQ(form.MostraCliente->text(), S("Sacado.: MARIA SACADA"));
    ASSERT_NE(form.GridCheques->item(0, 4), nullptr);
    EXPECT_EQ(form.GridCheques->item(0, 4)->text(), S("10"));
}

TEST_F(CreditosFormTest, ConfiguracaoComUmaContaSoFicaAberta)
{
    shell::MensageiroGravador mensagens;
    cx->executar(
        QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA', 'D')"));
    TFConfCredito d(*cx);
    d.ContaIncluiBaixaCredito->setText(QStringLiteral("1010001"));
    EXPECT_EQ(d.MostraContaIncluiBaixaCredito->currentData().toString(), QStringLiteral("1010001"));
    d.BtOkClick();
    EXPECT_EQ(mensagens.textos().last(), S("Não é possivel informar apenas uma Conta Caixa"));
    EXPECT_NE(d.result(), int(QDialog::Accepted));
    EXPECT_TRUE(FLeConfiguracaoCredito(*cx).contaInclui.isEmpty());
}

TEST_F(CreditosFormTest, LiberacaoGravaEAsReferenciasVoltam)
{
    shell::MensageiroGravador mensagens;
    TFLiBCad form(nullptr, cx.get());
    form.CodCliente->setText(QStringLiteral("1"));
    ASSERT_TRUE(form.CodClienteExit2(true));
    EXPECT_EQ(form.MostraCliente->text(), QStringLiteral("JOSE"));
    form.CliBloqueado->setChecked(true);
    form.RefBancarias->setPlainText(QStringLiteral("BANCO DO POSTO"));
    form.BtOKClick();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(form.CodCliente->text().isEmpty()); // cleared for the next client
    form.CodCliente->setText(QStringLiteral("00000001"));
    ASSERT_TRUE(form.CodClienteExit2(true));
    EXPECT_TRUE(form.CliBloqueado->isChecked());
    EXPECT_EQ(form.RefBancarias->toPlainText(), QStringLiteral("BANCO DO POSTO"));
}

} // namespace
