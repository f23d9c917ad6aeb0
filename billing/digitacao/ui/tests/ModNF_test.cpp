#include "billing/digitacao/ui/ModNF.h"

#include "security/LiberaParametro.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using faturamento::TFModNF;

namespace {

// Branch 01 with its numbers 100 (single series), 10 (service) and 20 (series D).
class ModNFTest : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
    shell::Sessao sessao;
    shell::MensageiroGravador msgs{true};
    int liberacoes = 0;
    bool libera = false;
    bool liberaParametro = true;
    QPointer<TFModNF> form;

    void SetUp() override
    {
        teste::aplicacao();
        c = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOSE");
        c->executar(
            S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') MATCHING "
              "(CODEMPRESA)"));
        c->executar(S("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 100, 10, 20)"));
        TFModNF::liberaNumeroInstalado() = [this](QWidget *) {
            ++liberacoes;
            return libera;
        };
        seguranca::liberaParametroInstalado() = [this](const QString &chave, bool verificar) {
            EXPECT_EQ(chave, S("FModNF"));
            EXPECT_TRUE(verificar);
            return liberaParametro;
        };
    }
    void TearDown() override
    {
        delete form.data();
        TFModNF::liberaNumeroInstalado() = {};
        seguranca::liberaParametroInstalado() = {};
    }
    void abre()
    {
        form = TFModNF::abre(*c, *c, sessao);
        msgs.limpa();
    }
    // Types the text over the field and leaves it with Enter.
    void digita(QLineEdit *e, const char *texto)
    {
        e->setFocus();
        e->selectAll();
        e->setText(S(texto));
        QTest::keyClick(e, Qt::Key_Return);
    }
    QStringList numeracao() { return teste::linhasTexto(*c, S("SELECT NUMNF, NUMNFA, NUMNFD FROM NUMERNF")); }
};

// 100 -> 105 is accepted; 106 asks for the release; after 105 was accepted, 106 and 111 still ask,
// since the window stays on the number loaded at opening. A number released once is not asked again.
TEST_F(ModNFTest, JanelaMedidaDoNumeroAoAbrir)
{
    abre();
    digita(form->ENumerNf, "105");
    EXPECT_TRUE(msgs.textos().isEmpty());
    EXPECT_EQ(liberacoes, 0);
    for (const char *fora : {"106", "111", "94"}) {
        msgs.limpa();
        digita(form->ENumerNf, fora);
        EXPECT_EQ(msgs.textos(), QStringList{faturamento::kMsgAlteracaoAcimaDeCinco}) << fora;
        EXPECT_EQ(msgs.mensagens().front().titulo, S("Alteração do Número da Nota Fiscal"));
        EXPECT_EQ(form->ENumerNf->text(), S("105")) << "refused: the accepted number back";
    }
    EXPECT_EQ(liberacoes, 3);
    libera = true;
    digita(form->ENumerNf, "150");
    EXPECT_EQ(form->ENumerNf->text(), S("150"));
    EXPECT_EQ(liberacoes, 4);
    digita(form->ENumerNf, "104");
    digita(form->ENumerNf, "150");
    EXPECT_EQ(liberacoes, 4);
    // No: nothing asked of the supervisor.
    libera = false;
    msgs.resposta = false;
    digita(form->ENumerNf, "160");
    EXPECT_EQ(liberacoes, 4);
    EXPECT_EQ(form->ENumerNf->text(), S("150"));
    // The service number's window stays on the value shown at opening too.
    msgs.resposta = true;
    digita(form->EdServico, "15");
    EXPECT_EQ(liberacoes, 4);
    digita(form->EdServico, "16");
    EXPECT_EQ(liberacoes, 5);
    EXPECT_EQ(form->EdServico->text(), S("15"));
    // Series D has no window.
    digita(form->ENumerNFD, "90");
    EXPECT_EQ(liberacoes, 5);
    EXPECT_EQ(form->ENumerNFD->text(), S("90"));
}

// Invalid numbers and numbers whose next invoice exists: the field's message and its number back (the
// service number emptied).
TEST_F(ModNFTest, NumeroInvalidoOuJaUsado)
{
    c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000102', 'U')"));
    c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000022', 'D')"));
    abre();
    struct Caso
    {
        QLineEdit *TFModNF::*campo;
        const char *texto, *mensagem, *fica;
    } casos[] = {{&TFModNF::ENumerNf, "", "Valor Inválido.", "100"},
                 {&TFModNF::ENumerNf, "101", "Já há uma nota fiscal com este número!", "100"},
                 {&TFModNF::EdServico, "", "Valor inválido!", ""},
                 {&TFModNF::ENumerNFD, "", "Valor Inválido.", "20"},
                 {&TFModNF::ENumerNFD, "21", "Já há uma nota fiscal com este número!", "20"}};
    for (const Caso &k : casos) {
        msgs.limpa();
        QLineEdit *e = form->*k.campo;
        digita(e, k.texto);
        EXPECT_EQ(msgs.textos(), QStringList{S(k.mensagem)}) << e->objectName().toStdString() << k.texto;
        EXPECT_EQ(e->text(), S(k.fica));
        EXPECT_TRUE(e->hasFocus() || !form->isActiveWindow());
    }
    EXPECT_EQ(liberacoes, 0);
}

// "&OK": the supervisor release of parameter forms first (refused: nothing written, the dialog stays),
// then everything saved, the message and the dialog closed. A number changed without Enter is checked
// by "&OK" too.
TEST_F(ModNFTest, OkGravaEFecha)
{
    abre();
    form->ENumerNf->setText(S("103"));
    form->EdServico->setText(S("300"));
    liberaParametro = false;
    form->BtOk->click();
    EXPECT_EQ(liberacoes, 1) << "the service number outside the window";
    EXPECT_EQ(numeracao(), QStringList{S("100|10|20")});
    ASSERT_TRUE(form);
    form->EdServico->setText(S("12"));
    form->BtOk->click();
    EXPECT_EQ(numeracao(), QStringList{S("100|10|20")});
    liberaParametro = true;
    msgs.limpa();
    form->BtOk->click();
    EXPECT_EQ(numeracao(), QStringList{S("103|12|20")});
    EXPECT_EQ(msgs.textos(), QStringList{faturamento::kMsgMudancasAoReabrir});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    EXPECT_EQ(TFModNF::instancia(), nullptr);
}

// What the settings hide and disable: kit boxes without kits, the import base without import CFOPs,
// the boleto terms without their dialog; one instance at a time.
TEST_F(ModNFTest, OcultosEDesabilitados)
{
    c->executar(S("UPDATE PARAFAT SET USAKIT = 'N'"));
    abre();
    form->show();
    EXPECT_FALSE(form->marca(S("AlteraComponentesKit"))->isVisible());
    EXPECT_FALSE(form->CalcBaseICMSImportacao->isVisible());
    EXPECT_FALSE(form->BtPrazos->isEnabled());
    EXPECT_EQ(TFModNF::abre(*c, *c, sessao), form.data());
    // With the boletos' dialog given, the button opens it, unless PARAFAT.IMPBOLETAAPOSFATURAR is "N".
    int prazos = 0;
    TFModNF::prazosSemBoletoInstalado() = [&prazos](QWidget *, db::Conexao &) { ++prazos; };
    for (const char *imprime : {"S", "N"}) {
        c->executar(S("UPDATE PARAFAT SET IMPBOLETAAPOSFATURAR = :I"), {{S("I"), S(imprime)}});
        TFModNF outro(*c, *c, sessao);
        EXPECT_EQ(outro.BtPrazos->isEnabled(), *imprime == 'S') << imprime;
        outro.BtPrazos->click();
    }
    TFModNF::prazosSemBoletoInstalado() = {};
    EXPECT_EQ(prazos, 1);
    // The freight boxes: at most one on.
    QCheckBox *maior = form->marca(S("AliqICMSFrete"));
    QCheckBox *estado = form->marca(S("ICMSFreteEstado"));
    maior->setChecked(true);
    EXPECT_FALSE(estado->isEnabled());
    maior->setChecked(false);
    EXPECT_TRUE(estado->isEnabled());
    // An unknown branch for the cash entries.
    msgs.limpa();
    digita(form->CodEmpresa, "77");
    EXPECT_EQ(msgs.textos(), QStringList{S("Empresa não Cadastrada!")});
    EXPECT_TRUE(form->CodEmpresa->text().isEmpty());
    digita(form->CodEmpresa, "1");
    EXPECT_EQ(form->CodEmpresa->text(), S("01"));
    EXPECT_EQ(form->MostraEmpresa->currentText(), S("MATRIZ"));
}

// Not a check: the dialog in a real window, for a person to look at. Only with CORVANE_OLHAR_TELA=1.
TEST_F(ModNFTest, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    c->executar(S("UPDATE PARAFAT SET USAKIT = 'S'"));
    c->executar(
        S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('3102', 'IMPORTACAO') MATCHING (CFOP)"));
    TFModNF::liberaNumeroInstalado() = {};
    seguranca::liberaParametroInstalado() = {};
    shell::MensageiroJanela janela;
    shell::defineMensageiro(&janela);
    abre();
    while (form && form->isVisible())
        QTest::qWait(200);
    shell::defineMensageiro(&msgs);
}

} // namespace
