#include "purchases/entrada/ui/DadosConhecimento.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/financeiro/ContaCaixa.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

// "Dados do Conhecimento" over a panel with a new freight bill typed (its values open), two debit cash
// accounts and two cost centres.
class ListasConhecimentoOC : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        for (const char *sql :
             {"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'FRETES', 'D')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA GERAL', 'D')",
              "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000002', 'OFICINA')",
              "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000001', 'LOJA')"})
            exec(S(sql));
        e.defineTexto(S("TotalNf"), S("500,00"));
        e.defineTexto(S("Dt_Emissao"), S("10/03/2026"));
        painel.defineTexto(S("NumeroConhecOC"), S("C5"));
        painel.defineTexto(S("CodTransptOC"), S("0007"));
        compras::PHabilitaDadosConhecimentoOC(painel);
        // Freight above its base: the tax situation is chosen.
        painel.defineTexto(S("FreteConhecOC"), S("100,00"));
        painel.defineTexto(S("BaseIcmConhecOC"), S("80,00"));
        compras::FreteConhecOCChange(painel);
    }
    void TearDown() override
    {
        d.reset();
        TelaEntradaTeste::TearDown();
    }
    void abreDialogo()
    {
        d = std::make_unique<compras::TFDadosConhecimento>(nullptr, *cx, e, painel);
        d->show();
        QApplication::setActiveWindow(d.get());
        QTest::qWait(10);
        mensagens.limpa();
    }
    // The field focused, its text replaced, and Enter.
    void enter(const char *campo, const char *texto)
    {
        QLineEdit *ed = d->campo(campo);
        ASSERT_NE(ed, nullptr) << campo;
        ed->setFocus();
        ed->selectAll();
        if (*texto)
            QTest::keyClicks(ed, S(texto));
        else
            QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClick(ed, Qt::Key_Return);
        QTest::qWait(5);
    }
    QAbstractItemView *aberta(const char *lista) const { return d->lista(lista)->view(); }

    compras::EntradaProdutos e{shell::sessaoAtual(), {}, S("3")};
    compras::PainelConhecimentoOC painel;
    std::unique_ptr<compras::TFDadosConhecimento> d;
};

} // namespace

// Each list offers the header's rows; Alt+Down and F4 in its code drop it; closed without a choice (Esc) the
// keyboard is back in the code, and the list follows the code typed.
TEST_F(ListasConhecimentoOC, CadaListaAbreDoSeuCodigoComAltBaixoOuF4)
{
    abreDialogo();
    const struct
    {
        const char *lista, *campo;
        QStringList linhas;
    } casos[] = {
        {"MostraTipoFreteOC", "CifFobOC", {S("CIF"), S("FOB")}},
        {"MostraSitFreteOc", "SitFreteConhecOC", {S("Outras"), S("Isento")}},
        {"MostraContaCxaOC", "ContaCxaOC", {S("CAIXA GERAL"), S("FRETES")}},
        {"MostraCentroCustoOC", "CentroCustoOC", {S("LOJA"), S("OFICINA")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        QComboBox *l = d->lista(c.lista);
        ASSERT_NE(l, nullptr);
        QStringList linhas;
        for (int i = 0; i < l->count(); ++i)
            linhas << l->itemText(i);
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(l->focusPolicy(), Qt::ClickFocus); // Enter and Tab walk the codes alone
        for (const auto &[tecla, mods] :
             {std::pair{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, Qt::NoModifier}}) {
            QLineEdit *codigo = d->campo(c.campo);
            codigo->setFocus();
            QTest::keyClick(codigo, tecla, mods);
            EXPECT_TRUE(aberta(c.lista)->isVisible());
            QTest::keyClick(aberta(c.lista), Qt::Key_Escape);
            QTest::qWait(5);
            EXPECT_FALSE(aberta(c.lista)->isVisible());
            ASSERT_NE(d->focusWidget(), nullptr);
            EXPECT_EQ(d->focusWidget()->objectName(), S(c.campo));
            EXPECT_TRUE(d->isVisible()); // the Esc closed the list, not the dialog
        }
    }
    enter("CifFobOC", "F");
    EXPECT_EQ(d->lista("MostraTipoFreteOC")->currentText(), S("FOB"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u' ').toStdString();
}

// Enter accepted on a blank code drops its list instead of moving on; the row chosen comes back to the code,
// where Enter checks it as if typed.
TEST_F(ListasConhecimentoOC, CodigoEmBrancoComEnterAbreALista)
{
    painel.defineTexto(S("CifFobOC"), QString());
    abreDialogo();
    enter("CifFobOC", "");
    QAbstractItemView *v = aberta("MostraTipoFreteOC");
    ASSERT_TRUE(v->isVisible());
    QTest::keyClick(v, Qt::Key_Down);
    QTest::keyClick(v, Qt::Key_Return);
    QTest::qWait(5);
    EXPECT_EQ(d->campo("CifFobOC")->text(), S("F"));
    EXPECT_EQ(painel.texto(S("MostraTipoFreteOC")), S("FOB"));
    EXPECT_EQ(focado(), S("CifFobOC"));
    QTest::keyClick(d->campo("CifFobOC"), Qt::Key_Return);
    QTest::qWait(5);
    EXPECT_TRUE(d->campo("VencFreteConhOC")->isEnabled()); // FOB: its due date asked
    EXPECT_NE(focado(), S("CifFobOC"));
    // Its date typed as bare digits is laid out by the mask, not read as a two-digit year.
    enter("VencFreteConhOC", "20042026");
    EXPECT_EQ(d->campo("VencFreteConhOC")->text(), S("20/04/2026"));
    EXPECT_EQ(painel.texto(S("VencFreteConhOC")), S("20/04/2026"));

    // The cash account's list opens on its first account.
    enter("ContaCxaOC", "");
    v = aberta("MostraContaCxaOC");
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->currentIndex().row(), 0);
    QTest::keyClick(v, Qt::Key_Return);
    QTest::qWait(5);
    EXPECT_EQ(shell::FContaCaixaDigitada(d->campo("ContaCxaOC")->text()), S("1010001"));
    EXPECT_EQ(focado(), S("ContaCxaOC"));
    // Filled, Enter checks it and goes on with the list closed.
    QTest::keyClick(d->campo("ContaCxaOC"), Qt::Key_Return);
    QTest::qWait(5);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(focado(), S("CentroCustoOC"));

    enter("CentroCustoOC", "");
    ASSERT_TRUE(aberta("MostraCentroCustoOC")->isVisible());
    QTest::keyClick(aberta("MostraCentroCustoOC"), Qt::Key_Down);
    QTest::keyClick(aberta("MostraCentroCustoOC"), Qt::Key_Return);
    QTest::qWait(5);
    EXPECT_EQ(d->campo("CentroCustoOC")->text(), S("0000002"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u' ').toStdString();
}

// A blank code the check refuses shows the refusal and keeps the list closed; a code typed shows its row, and
// the tax situation "Tributado" (no row of its list) is the list's text.
TEST_F(ListasConhecimentoOC, RecusaNaoAbreAListaEListaSegueOCodigo)
{
    exec(S("UPDATE PARAPAG SET INFCENTROCUSTO = 'S'"));
    abreDialogo();
    enter("CentroCustoOC", "");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Centro de Custo não pode ficar em branco.")});
    EXPECT_FALSE(aberta("MostraCentroCustoOC")->isVisible());
    EXPECT_EQ(focado(), S("CentroCustoOC"));

    enter("CentroCustoOC", "1");
    EXPECT_EQ(d->lista("MostraCentroCustoOC")->currentText(), S("LOJA"));
    enter("ContaCxaOC", "1010002");
    EXPECT_EQ(d->lista("MostraContaCxaOC")->currentText(), S("FRETES"));

    // Freight equal to its base: the situation "1", the list disabled and showing it.
    QApplication::setActiveWindow(d.get());
    enter("FreteConhecOC", "90,00");
    enter("BaseIcmConhecOC", "90,00");
    ASSERT_EQ(painel.texto(S("SitFreteConhecOC")), S("1"));
    QComboBox *sit = d->lista("MostraSitFreteOc");
    EXPECT_EQ(sit->currentIndex(), -1);
    EXPECT_EQ(sit->placeholderText(), S("Tributado"));
    EXPECT_FALSE(sit->isEnabled());
    // Below its base: a situation must be chosen, and the list offers it.
    enter("BaseIcmConhecOC", "80,00");
    EXPECT_TRUE(sit->isEnabled());
    EXPECT_EQ(sit->currentIndex(), -1);
    EXPECT_TRUE(sit->placeholderText().isEmpty());
}

// Looked at by a developer (CORVANE_OLHAR_TELA=1): the dialog with its lists in a real window.
TEST_F(ListasConhecimentoOC, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    shell::MensageiroJanela janela;
    shell::Mensageiro *gravador = shell::defineMensageiro(&janela);
    d = std::make_unique<compras::TFDadosConhecimento>(nullptr, *cx, e, painel);
    d->exec();
    shell::defineMensageiro(gravador);
}
