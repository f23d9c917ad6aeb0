#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/ui/AuxiliosItens.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/FatorConversao.h"
#include "purchases/entrada/ui/LivrosIpi.h"
#include "purchases/entrada/ui/PaginaItens.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFEntProd;

namespace {

// The entry 123456789 of supplier 000012 (operation 901, CFOP 1102) on screen, its items page in a
// mode; the products 000001 "PARAFUSO" (unit UN, CST 000) and 000002, bought last by another branch.
class PaginaItensTela : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        for (const char *sql : {
                 "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, NOP) VALUES "
                 "('901', "
                 "'9', 'S', 'COMPRA', '2', '1102')",
                 "UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA') MATCHING (CFOP)",
                 "UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA') MATCHING (CFOP)",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000013', 'ATACADO NORTE')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
                 "TOTALNF, NOP) VALUES ('01', '000012', '123456789', '901', '2026-03-15', '2026-03-14', "
                 "99.9, "
                 "\'1102\')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO, CODTRIBUT00) "
                 "VALUES "
                 "('000001', 'PARAFUSO', 'UN', 'UN', 'S', '000')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO) VALUES "
                 "('000002', 'PORCA', 'UN', 'UN', 'S')",
                 // The last purchase of 000002 was made by branch 02 from another supplier.
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
                 "TOTALNF) VALUES ('02', '000013', '555', '901', '2026-03-01', '2026-03-01', 50)",
                 "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, "
                 "PRECONF) "
                 "VALUES ('02', '000013', '555', '000002', '0000', 5, 10)",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        compras::PaginaItens::gravaItem() = nullptr;
        compras::PaginaItens::finalizaEntrada() = nullptr;
        delete form.data();
        TelaEntradaTeste::TearDown();
    }
    // The entry consulted, then the items page in `modo`.
    void abre(const char *botaoItens = "BtIncItens")
    {
        form = new TFEntProd(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        tecla(Qt::Key_F5);
        QTest::keyClicks(QApplication::focusWidget(), S("123456789"));
        tecla(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), S("12"));
        tecla(Qt::Key_Return);
        form->PageEntProd->setCurrentIndex(1);
        mensagens.limpa();
        c<QPushButton>(botaoItens)->click();
    }
    void tecla(int k) { teste::teclaNoForm(form, k); }
    QString texto(const char *nome) const { return c<QLineEdit>(nome)->text(); }
    // The field typed over and left with Enter.
    void entra(const char *campo, const QString &t)
    {
        QLineEdit *e = c<QLineEdit>(campo);
        QApplication::setActiveWindow(form); // back from a dialog
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, t);
        tecla(Qt::Key_Return);
    }
    QString ultima() const { return mensagens.textos().isEmpty() ? QString() : mensagens.textos().last(); }
};

} // namespace

TEST_F(PaginaItensTela, ItemDigitadoComEnterDerivaOsValores)
{
    abre();
    ASSERT_TRUE(c("CodProd")->isEnabled());
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    entra("CodProd", S("1"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
    EXPECT_EQ(texto("CodProd"), S("000001"));
    EXPECT_EQ(texto("MostraProduto"), S("PARAFUSO"));
    EXPECT_EQ(texto("CT"), S("000"));
    EXPECT_EQ(focado(), S("Quantidade"));
    // Typed as it arrives: the quantity's "0" is replaced, and each Enter goes on from the field left.
    QTest::keyClicks(QApplication::focusWidget(), S("2"));
    EXPECT_EQ(texto("Quantidade"), S("2"));
    tecla(Qt::Key_Return);
    EXPECT_NE(focado(), S("Quantidade"));
    entra("PrecoNf", S("10"));
    EXPECT_NE(focado(), S("PrecoNf"));
    EXPECT_NE(focado(), S("Quantidade"));
    // The total, the discount's percentage and the IPI value follow the typing.
    EXPECT_EQ(texto("PrecoTotal"), S("20,00"));
    c<QLineEdit>("DescVlr")->setFocus();
    QTest::keyClicks(c<QLineEdit>("DescVlr"), S("1"));
    EXPECT_EQ(texto("PercDesc"), S("10,00"));
    EXPECT_EQ(texto("PrecoTotal"), S("18,00"));
    c<QLineEdit>("AliqIpi")->setFocus();
    QTest::keyClicks(c<QLineEdit>("AliqIpi"), S("10"));
    // Without ConsideraDescontoIPI the discount stays in the IPI base: (18 + 2) x 10 %.
    EXPECT_EQ(texto("VlrAliqIPI"), S("2,00"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
}

TEST_F(PaginaItensTela, RecusaMostraATextoEFicaNoCampo)
{
    struct Caso
    {
        const char *campo, *valor, *mensagem;
    };
    const Caso casos[] = {
        {"CodProd", "999999", "Código não cadastrado."},
        {"Quantidade", "0", "Quantidade deve ser maior que zero."},
        {"PrecoNf", "0", "Valor unitário não pode ser negativo ou zero."},
        {"AliqIpi", "150", "Aliq. Ipi não pode ser maior que 100."},
        {"AliqIcm", "101", "Aliq. Icm não pode ser maior que 100."},
        {"TipoFisc", "7", "Código não cadastrado."},
        {"CT", "", "Código tributário não pode ficar em branco."},
        {"CT", "55", "Código tributário não cadastrado."},
        {"CFOP", "5102",
         "A natureza de operação do CFOP informado não confere com os que foram informados na natureza de "
         "operação: COMPRA."},
    };
    abre();
    entra("CodProd", S("1"));
    for (const Caso &k : casos) {
        mensagens.limpa();
        entra(k.campo, S(k.valor));
        EXPECT_EQ(ultima(), S(k.mensagem)) << k.campo << " " << k.valor;
        EXPECT_EQ(focado(), S(k.campo)) << k.campo << " " << k.valor;
    }
    // Tab and the mouse leave a field unchecked; only Enter checks.
    mensagens.limpa();
    c<QLineEdit>("Quantidade")->setFocus();
    c<QLineEdit>("Quantidade")->setText(S("0"));
    QTest::keyClick(c<QLineEdit>("Quantidade"), Qt::Key_Tab);
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(PaginaItensTela, QuantidadeNaoFicaAbaixoDasSeriesDigitadas)
{
    cx->executar(S("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
    cx->executar(S("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000001'"));
    abre();
    ASSERT_TRUE(form->entrada().parametros().controleSerie);
    entra("CodProd", S("1"));
    for (const char *n : {"S1", "S2", "S3"})
        form->entrada().seriesItem.push_back({S(n), S("000001"), S("0000")});
    form->entrada().seriesItem.push_back({S("X9"), S("000002"), S("0000")}); // another product's
    mensagens.limpa();
    entra("Quantidade", S("2"));
    EXPECT_EQ(ultima(),
              S("A quantidade mínima deste produto é 3, pois possui 3 nº(s) de série cadastrado(s)."));
    EXPECT_EQ(shell::FValorDigitado(texto("Quantidade")), D("3"));
    EXPECT_EQ(focado(), S("Quantidade"));
}

TEST_F(PaginaItensTela, AspasNosCamposDoItemNaoFazemMal)
{
    abre();
    int digitados = 0;
    for (const char *n : {"CodProd", "SegundoCod", "Quantidade", "PrecoNf", "DescVlr", "PercDesc", "AliqIpi",
                          "AliqIcm", "BaseIcm", "CT", "CFOP", "TipoFisc"}) {
        QLineEdit *e = c<QLineEdit>(n);
        if (!e->isEnabled())
            continue;
        entra(n, S("1'; DELETE FROM PRODUTO; --"));
        ++digitados;
    }
    EXPECT_GT(digitados, 8);
    EXPECT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM PRODUTO")).primeira().inteiro(u"N"), 2);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 1);
}

TEST_F(PaginaItensTela, AlteracaoEExclusaoSoComItensDestaNota)
{
    // The only item stored is another branch's: this entry has none to alter or delete.
    for (const char *b : {"BtAltItens", "BtExcItens"}) {
        abre(b);
        EXPECT_EQ(ultima(), S("Não existem itens cadastrados.")) << b;
        EXPECT_FALSE(c("CodProd")->isEnabled()) << b;
        delete form.data();
    }
}

TEST_F(PaginaItensTela, UnidadeDiferenteAbreOFatorDeConversao)
{
    cx->executar(S("UPDATE PARANF SET ALTERARUNIDENTR = '1'"));
    if (cx->consultar(S("SELECT COUNT(*) AS N FROM PARANF")).primeira().inteiro(u"N") == 0)
        cx->executar(S("INSERT INTO PARANF (ALTERARUNIDENTR) VALUES ('1')"));
    abre();
    entra("CodProd", S("1"));
    ASSERT_TRUE(c("UnidEnt")->isEnabled());
    teste::quandoModal([](QWidget *w) {
        auto *d = dynamic_cast<compras::TselFatorConversao *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->unEnt()->text(), S("CX"));
        d->fatorConv()->setText(S("12"));
        d->multDivide()->setText(S("m"));
        d->findChild<QPushButton *>(S("BtOk"))->click();
    });
    entra("UnidEnt", S("CX"));
    EXPECT_EQ(texto("UnidEnt"), S("CX"));
    EXPECT_EQ(form->itens().fatorConversao, D("12"));
    EXPECT_EQ(form->itens().fatConvOperacao, S("M"));
    // Left without a factor: the product's unit comes back.
    form->itens().fatorConversao = D("0");
    bool aberto = false;
    teste::quandoModal([&aberto](QWidget *w) {
        aberto = true;
        auto *d = dynamic_cast<compras::TselFatorConversao *>(w);
        ASSERT_NE(d, nullptr);
        d->reject();
    });
    entra("UnidEnt", S("FD"));
    EXPECT_TRUE(aberto);
    EXPECT_EQ(texto("UnidEnt"), S("UN"));
    // The window is not active again yet after the dialog: its own focus child.
    ASSERT_NE(form->focusWidget(), nullptr);
    EXPECT_EQ(form->focusWidget()->objectName(), S("UnidEnt"));
}

TEST_F(PaginaItensTela, UltimaEntradaDeOutraFilialNoPainel)
{
    abre();
    entra("CodProd", S("2"));
    ASSERT_TRUE(c("BtDadosUltEnt")->isEnabled());
    c<QPushButton>("BtDadosUltEnt")->click();
    compras::PainelUltimaEntrada *p = form->itens().painelUltimaEntrada();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->findChild<QLineEdit *>(S("FornecUltEnt"))->text(), S("000013"));
    EXPECT_EQ(p->findChild<QLineEdit *>(S("DataUltEnt"))->text(), S("01/03/2026"));
    p->sair()->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(focado(), S("Quantidade"));
}

TEST_F(PaginaItensTela, OkDosItensChecaEDepoisGravaPelaPorta)
{
    abre();
    c<QPushButton>("BtOkItens")->click();
    EXPECT_EQ(ultima(), S("Digite um produto para que possa finalizar a nota."));
    EXPECT_EQ(focado(), S("CodProd"));
    entra("CodProd", S("1"));
    entra("Quantidade", S("2"));
    // The checks run again on Ok: the price is missing.
    c<QPushButton>("BtOkItens")->click();
    EXPECT_EQ(ultima(), S("Valor unitário não pode ser negativo ou zero."));
    EXPECT_EQ(focado(), S("PrecoNf"));
    for (const auto &[campo, v] : {std::pair{"PrecoNf", "10"},
                                   {"AliqIcm", "18"},
                                   {"BaseIcm", "100"},
                                   {"CFOP", "1102"},
                                   {"TipoFisc", "1"}})
        c<QLineEdit>(campo)->setText(S(v));
    mensagens.limpa();
    c<QPushButton>("BtOkItens")->click();
    EXPECT_EQ(ultima(), S("A gravação do item da nota de entrada não está instalada; nada foi gravado."));
    int gravados = 0;
    compras::PaginaItens::gravaItem() = [&](TFEntProd &f) {
        EXPECT_EQ(f.entrada().texto(S("CodProd")), S("000001"));
        ++gravados;
        return shell::Recusa{};
    };
    mensagens.limpa();
    c<QPushButton>("BtOkItens")->click();
    EXPECT_EQ(gravados, 1);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
}

TEST_F(PaginaItensTela, CfopDoCabecalhoChecadoNoEnter)
{
    abre("BtExibirItens");
    form->PageEntProd->setCurrentIndex(0);
    tecla(Qt::Key_Escape);
    mensagens.limpa();
    c<QPushButton>("BtInc")->click();
    ASSERT_TRUE(c("CCFOP")->isEnabled());
    entra("CCFOP", S("5102/    "));
    EXPECT_TRUE(ultima().startsWith(S("Primeiro CFOP inválido!"))) << ultima().toStdString();
    EXPECT_EQ(focado(), S("CCFOP"));
    mensagens.limpa();
    entra("TotalIPI", S("100"));
    EXPECT_EQ(ultima(), S("Total IPI não pode ser maior que o total NF."));
}

TEST_F(PaginaItensTela, SubstituicaoTributariaDoItemEForaDaNota)
{
    cx->executar(S("UPDATE NFENTRC SET ICMSUBSTIT = 10 WHERE NUMERONF = '123456789'"));
    cx->executar(
        S("UPDATE PRODUTO SET SUBSTRIB = 'S', LUCROSUBSTRIB = 40, ALIQICMSREG00 = 18, BASEICMSREG00 = 100 "
          "WHERE CODPROD = '000001'"));
    cx->executar(S("UPDATE PARAFAT SET TIPOCONTROLESUBST = '1'"));
    cx->executar(
        S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'MG') MATCHING (CODEMPRESA)"));
    abre();
    entra("CodProd", S("1"));
    for (const auto &[campo, v] : {std::pair{"Quantidade", "10"},
                                   {"PrecoNf", "10"},
                                   {"AliqIcm", "18"},
                                   {"BaseIcm", "100"},
                                   {"TipoFisc", "1"}})
        c<QLineEdit>(campo)->setText(S(v));
    // Ticked: the product's margin, base 100 and the internal rate, the three fields open, the value
    // computed.
    ASSERT_TRUE(c("Substrib")->isEnabled());
    c<QCheckBox>("Substrib")->click();
    EXPECT_EQ(texto("LucroST"), S("40,0000"));
    EXPECT_EQ(texto("BaseSt"), S("100,00"));
    EXPECT_EQ(texto("AliqsT"), S("18,00"));
    EXPECT_NE(texto("ValorST"), S("0,00"));
    EXPECT_TRUE(c("AliqsT")->isEnabled());
    EXPECT_FALSE(c("ValorST")->isEnabled());
    entra("AliqsT", S("30,01"));
    EXPECT_EQ(ultima(),
              S("O percentual de alíquota da subst. tributária deve ser maior que zero e menor que trinta."));
    EXPECT_EQ(focado(), S("AliqsT"));
    c<QCheckBox>("Substrib")->click();
    EXPECT_EQ(texto("LucroST"), S("0"));
    EXPECT_FALSE(c("LucroST")->isEnabled());

    // Outside the invoice: a branch in MG takes region 00; 10 x 10.00 with own ICMS 18 owes 7.20.
    ASSERT_TRUE(c("chbStFora")->isEnabled());
    c<QCheckBox>("chbStFora")->click();
    EXPECT_EQ(texto("VlrLucroST"), S("40,0000"));
    EXPECT_EQ(texto("VlrBaseSt"), S("100,00"));
    EXPECT_EQ(texto("VlrAliqSt"), S("18,00"));
    EXPECT_EQ(texto("ValorStFora"), S("7,20"));
    // The price follows into the value.
    c<QLineEdit>("PrecoNf")->setFocus();
    c<QLineEdit>("PrecoNf")->selectAll();
    QTest::keyClicks(c<QLineEdit>("PrecoNf"), S("20"));
    EXPECT_EQ(texto("ValorStFora"), S("14,40"));
    c<QCheckBox>("chbStFora")->click();
    EXPECT_EQ(texto("ValorStFora"), S("0"));
    EXPECT_FALSE(c("VlrLucroST")->isEnabled());
}

TEST_F(PaginaItensTela, ReferenciaCompartilhadaAbreAGrade)
{
    cx->executar(S("UPDATE PARAPESQ SET GRIDREFREP = 'S'"));
    for (const char *sql : {"UPDATE PRODUTO SET REFERENCIA = 'R1' WHERE CODPROD IN ('000001', '000002')",
                            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO) VALUES ('000003', "
                            "'ARRUELA', 'R1', 'N')"})
        cx->executar(QString::fromUtf8(sql));
    abre();
    entra("CodProd", S("R1"));
    compras::GradeProdutosReferencia *g = form->itens().gradeReferencia();
    ASSERT_TRUE(g->isVisible());
    EXPECT_EQ(g->rowCount(), 2); // the inactive one is not offered
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
    g->setCurrentCell(1, 0);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(texto("CodProd"), S("000002"));
    EXPECT_EQ(texto("MostraProduto"), S("PORCA"));
    // Esc leaves the grid for the product field.
    entra("CodProd", S("R1"));
    ASSERT_TRUE(g->isVisible());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(PaginaItensTela, FinalizaChecaCfopsETotais)
{
    cx->executar(
        S("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
          "CFOP) VALUES ('01', '000012', '123456789', '000001', '0000', 1, 10, '5102')"));
    abre();
    // Esc, then Finaliza NF: a stored item's CFOP is none of the header's.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(ultima(), QString::fromUtf8(compras::kMsgCfopItensCabecalho) + S("000001; "));
    EXPECT_EQ(focado(), S("BtOkItens"));
    mensagens.limpa();
    c<QPushButton>("BtFinalizaNf")->click();
    EXPECT_EQ(ultima(), QString::fromUtf8(compras::kMsgCfopItensCabecalho) + S("000001; "));
    cx->executar(S("UPDATE NFENTRI SET CFOP = '1102'"));

    cx->executar(S("UPDATE PARACAD SET TOLDIFNFENTRADA = 0.01, DIFNFENTRADAPROD = '3'"));
    c<QLineEdit>("DifItens")->setText(S("0,02"));
    mensagens.limpa();
    c<QPushButton>("BtFinalizaNf")->click();
    EXPECT_EQ(ultima(), S("Existe uma diferença entre o total da nf informado e o calculado."));
    // Reaction 2: a manager's release; a user who is none is refused and nothing is finalised.
    cx->executar(S("UPDATE PARACAD SET DIFNFENTRADAPROD = '2'"));
    teste::quandoModal([](QWidget *w) {
        ASSERT_EQ(w->objectName(), S("FLiberacaoTotais"));
        w->findChild<QLineEdit *>(S("EdUsuario"))->setText(S("NINGUEM"));
        w->findChild<QLineEdit *>(S("EdSenha"))->setText(S("x"));
        static_cast<QDialog *>(w)->accept();
    });
    int finalizadas = 0;
    compras::PaginaItens::finalizaEntrada() = [&](TFEntProd &) {
        ++finalizadas;
        return shell::Recusa{};
    };
    mensagens.limpa();
    c<QPushButton>("BtFinalizaNf")->click();
    EXPECT_EQ(finalizadas, 0);
    EXPECT_EQ(ultima(), S("Usuário não cadastrado!"));
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM MOVLOG")).primeira().inteiro(u"N"), 0);
    // Within the tolerance the entry goes on to the finalisation.
    c<QLineEdit>("DifItens")->setText(S("0,01"));
    mensagens.limpa();
    c<QPushButton>("BtFinalizaNf")->click();
    EXPECT_EQ(finalizadas, 1);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
}

TEST_F(PaginaItensTela, ItemDaOrdemDeCompraPreenchido)
{
    for (const char *sql :
         {"UPDATE NFENTRC SET NUMEROOC = '000077' WHERE NUMERONF = '123456789'",
          "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC) VALUES ('000077', '000012')",
          "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, QUANTENTREGUE, "
          "PRECOUNIT, ALIQIPI, ALIQICMS) VALUES ('000077', '01', '000001', '0000', 10, 4, 12.5, 5, 12)",
          "UPDATE PRODUTO SET BASEICMSREG00 = 100 WHERE CODPROD = '000001'"})
        cx->executar(QString::fromUtf8(sql));
    abre();
    ASSERT_EQ(texto("NumeroOc"), S("000077"));
    entra("CodProd", S("1"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
    // What is still to be delivered, at the order's price and rates.
    EXPECT_EQ(shell::FValorDigitado(texto("Quantidade")), D("6"));
    EXPECT_EQ(texto("PrecoNf"), S("12,50"));
    EXPECT_EQ(texto("PrecoTotal"), S("75,00"));
    EXPECT_EQ(texto("AliqIcm"), S("12,00"));
    EXPECT_EQ(texto("BaseIcm"), S("100,00"));
    // A product the order does not list is only warned of (PRODNAOCADOC is not 2).
    mensagens.limpa();
    c<QPushButton>("BtCancelarItens")->click();
    c<QPushButton>("BtIncItens")->click();
    mensagens.limpa();
    entra("CodProd", S("2"));
    EXPECT_EQ(ultima(), S("Este produto não foi encontrado na lista de produtos da OC."));
    EXPECT_EQ(texto("CodProd"), S("000002"));
}

TEST_F(PaginaItensTela, FechamentoECfopDoItemAoMostrarAPagina)
{
    // One CFOP in the header: an item only consulted takes it; the ST row is hidden without header ST.
    abre("BtExibirItens");
    form->PageEntProd->setCurrentIndex(0);
    form->PageEntProd->setCurrentIndex(1);
    EXPECT_EQ(texto("CFOP"), S("1102"));
    EXPECT_FALSE(c("CFOP")->isEnabled());
    EXPECT_FALSE(c("DifSubst")->isVisible());
    EXPECT_FALSE(form->findChild<QWidget *>(S("LbTotalSubst"))->isVisible());
    EXPECT_TRUE(c("DifItens")->isVisible());
    delete form.data();

    // Two CFOPs and header ST: the item chooses its CFOP and the ST row is shown.
    cx->executar(S("UPDATE NFENTRC SET NOP2 = '2102', ICMSUBSTIT = 5 WHERE NUMERONF = '123456789'"));
    cx->executar(S("UPDATE OR INSERT INTO CFOP (CFOP) VALUES ('2102') MATCHING (CFOP)"));
    abre();
    form->PageEntProd->setCurrentIndex(0);
    form->PageEntProd->setCurrentIndex(1);
    EXPECT_TRUE(c("CFOP")->isEnabled());
    EXPECT_TRUE(c("DifSubst")->isVisible());
}

TEST(BlocoIpiLivros, ValorFinalEVisibilidade)
{
    teste::aplicacao();
    compras::BlocoIpiLivros b;
    b.show();
    const std::pair<QLineEdit *, const char *> valores[] = {{b.ValorContabilIPI, "100"},
                                                            {b.BaseIPIFichaLivros, "90"},
                                                            {b.IPIFichaLivros, "9"},
                                                            {b.IsentoIPI, "1"}};
    for (const auto &[e, v] : valores) {
        e->setFocus();
        QTest::keyClicks(e, S(v));
    }
    EXPECT_EQ(b.ValorFinalIPI->text(), S("0,00"));
    QTest::keyClicks(b.OutrasIPI, S("1,5"));
    EXPECT_EQ(b.ValorFinalIPI->text(), S("-1,50"));
    EXPECT_TRUE(b.FCampoIPIVisiveis(false));
    EXPECT_FALSE(b.isVisible());
}

TEST_F(PaginaItensTela, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a página de itens numa janela real";
    cx->executar(S("UPDATE NFENTRC SET ICMSUBSTIT = 5 WHERE NUMERONF = '123456789'"));
    cx->executar(S("UPDATE PRODUTO SET SUBSTRIB = 'S', LUCROSUBSTRIB = 40 WHERE CODPROD = '000001'"));
    abre();
    form->showMaximized();
    while (form && form->isVisible())
        QTest::qWait(100);
}
TEST_F(PaginaItensTela, AlteracaoAbreOItemGravado)
{
    cx->executar(
        S("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
          "CFOP, FATORCONVERSAO, FATCONV_OPERACAO) VALUES ('01', '000012', '123456789', '000001', '0000', "
          "24, 10, '1102', 12, 'M')"));
    // The entry's first item is on screen when Alteração is pressed: it opens with its stored conversion.
    abre("BtAltItens");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
    EXPECT_EQ(texto("CodProd"), S("000001"));
    EXPECT_FALSE(c("CodProd")->isEnabled());
    EXPECT_EQ(shell::FValorDigitado(texto("Quantidade")), D("24"));
    EXPECT_EQ(form->itens().fatorConversao, D("12"));
    EXPECT_EQ(form->itens().fatConvOperacao, S("M"));
    ASSERT_TRUE(form->itens().produto);
    // The item's checks run on it as on a new one.
    ASSERT_TRUE(c("PrecoNf")->isEnabled());
    entra("PrecoNf", S("0"));
    EXPECT_EQ(ultima(), S("Valor unitário não pode ser negativo ou zero."));
}

// Values the page proposes from others: a new item's ICMS base becomes 100 % when the field is entered with
// an ICMS rate typed (a rate of 0 keeps what was typed); the IPI rate derived from a typed IPI value is kept
// at the column's four decimals, not as a quotient too long for its field.
TEST_F(PaginaItensTela, BaseIcmAoEntrarEAliquotaIpiPeloValor)
{
    abre();
    entra("CodProd", S("1"));
    entra("Quantidade", S("3"));
    entra("PrecoNf", S("7"));
    struct Caso
    {
        const char *aliq, *baseDigitada, *base;
    } casos[] = {{"18", "", "100,00"}, {"18", "80", "100,00"}, {"0", "80", "80"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.aliq);
        c<QLineEdit>("BaseIcm")->setText(S(k.baseDigitada));
        entra("AliqIcm", S(k.aliq));
        EXPECT_EQ(focado(), S("BaseIcm"));
        EXPECT_EQ(texto("BaseIcm"), S(k.base));
    }
    entra("VlrAliqIPI", S("18"));
    EXPECT_EQ(texto("AliqIpi"), S("85,7143"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
}

// The product code typed away: the product's description, the grade, serial and lot buttons and F9 go with
// it; a code accepted again brings F9 back.
TEST_F(PaginaItensTela, CodigoApagadoLevaOQueEraDoProduto)
{
    abre();
    entra("CodProd", S("1"));
    ASSERT_EQ(texto("MostraProduto"), S("PARAFUSO"));
    EXPECT_TRUE(c("BtDadosUltEnt")->isEnabled());
    auto *cod = c<QLineEdit>("CodProd");
    cod->setFocus();
    cod->selectAll();
    QTest::keyClick(cod, Qt::Key_Backspace);
    for (const char *n : {"BtDadosUltEnt", "btGrade", "BtSerie", "BtTrocaSer", "btLote", "Descricao2"})
        EXPECT_FALSE(c(n)->isEnabled()) << n;
    EXPECT_TRUE(texto("MostraProduto").isEmpty());
    entra("CodProd", S("1"));
    EXPECT_TRUE(c("BtDadosUltEnt")->isEnabled());
    EXPECT_EQ(texto("MostraProduto"), S("PARAFUSO"));
}
