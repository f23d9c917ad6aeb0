#include "purchases/entrada/MensagensSeries.h"
#include "purchases/entrada/ui/ControleSerie.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/GradeDigitavel.h"
#include "purchases/entrada/ui/LancaGrade.h"
#include "purchases/entrada/ui/LoteItem.h"
#include "purchases/entrada/ui/PaginaItens.h"
#include "purchases/entrada/ui/TrocaSerie.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include "shell/texto/Funcoes.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The entry 123456789 of supplier 000012 (operation 901, moving stock) on screen, its items page in
// Inclusão: 000001 controls serials, 000002 lots (boxes of 12), 000003 has three grades.
class CompanheirosTela : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        for (const char *sql : {
                 "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, NOP, ATUALEST) "
                 "VALUES "
                 "('901', '9', 'S', 'COMPRA', '2', '1102', 'S')",
                 "UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA') MATCHING (CFOP)",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
                 "TOTALNF, "
                 "NOP) VALUES ('01', '000012', '123456789', '901', '2026-03-15', '2026-03-14', 99.9, '1102')",
                 "UPDATE PARAFAT SET CONTROLESERIE = 'S', CONTROLELOTE = 'S', TAMANHOSERIAL = 10",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO, CONTROLESERIE, "
                 "GRADE) "
                 "VALUES ('000001', 'CELULAR', 'UN', 'UN', 'S', 'S', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO, CONTROLELOTE, "
                 "FATORCONVERSAO, MULTDIVIDE, GRADE) VALUES ('000002', 'VACINA', 'CX', 'UN', 'S', 'S', 12, "
                 "'M', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO, GRADE) VALUES "
                 "('000003', 'CAMISA', 'UN', 'UN', 'S', 1)",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0001')",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0002')",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0003')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'M')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0003', 'G')",
                 "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00034', 'LABORATORIO')",
                 // Serial 777 is in stock through another entry.
                 "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
                 "VALUES "
                 "('777', '000001', '01', '01', '55', '000099')",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    // The entry consulted, then the items page in Inclusão with the product and quantity typed.
    void abre(const char *codProd, const char *quantidade)
    {
        form = new compras::TFEntProd(*cx);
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
        c<QPushButton>("BtIncItens")->click();
        entra("CodProd", S(codProd));
        entra("Quantidade", S(quantidade));
        mensagens.limpa();
    }
    void entra(const char *campo, const QString &t)
    {
        QLineEdit *e = c<QLineEdit>(campo);
        QApplication::setActiveWindow(form);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, t);
        tecla(Qt::Key_Return);
    }
    // With CORVANE_FOTOS set to a folder, the window as it stands is kept there.
    static void foto(QWidget *w, const char *nome)
    {
        const QString pasta = qEnvironmentVariable("CORVANE_FOTOS");
        if (pasta.isEmpty())
            return;
        QDir().mkpath(pasta);
        QTest::qWait(50);
        w->grab().save(pasta + u'/' + S(nome) + QStringLiteral(".png"));
    }
    static void celula(compras::GradeDigitavel *g, int linha, int coluna, const char *texto)
    {
        g->setCurrentCell(linha, coluna);
        g->item(linha, coluna)->setText(S(texto));
        QTest::keyClick(g, Qt::Key_Return);
    }
    QString ultima() const { return mensagens.textos().isEmpty() ? QString() : mensagens.textos().last(); }
    compras::EntradaProdutos &e() const { return form->entrada(); }
};

} // namespace

TEST_F(CompanheirosTela, SerieDigitadaNumeradaEConfirmada)
{
    abre("1", "3");
    ASSERT_TRUE(c("BtSerie")->isEnabled());
    bool viu = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = dynamic_cast<compras::TFContSer *>(w);
        ASSERT_NE(d, nullptr);
        viu = true;
        EXPECT_EQ(d->windowTitle(), S(compras::kTituloControleSerie));
        EXPECT_EQ(d->SgItens->rowCount(), 3);
        EXPECT_FALSE(d->NumeroNf->isEnabled());
        // Numbering from the second row stops at the last one; then the first row typed (Enter moves
        // down) with a serial in stock elsewhere, refused at OK.
        d->SgItens->setCurrentCell(1, 0);
        d->EdtNumIni->setText(S("8"));
        d->EdtNumFim->setText(S("10"));
        d->BtNumSerie->click();
        EXPECT_FALSE(d->GbNumeracao->isEnabled());
        celula(d->SgItens, 0, 0, "777");
        EXPECT_EQ(d->SgItens->currentRow(), 1);
        EXPECT_EQ(d->controle().linhas(), (QStringList{S("777"), S("08"), S("09")}));
        foto(d, "controle-serie");
        mensagens.limpa();
        d->BtOk->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ultima(), S(compras::kMsgSerieEmEstoque) + S("\rNº Série: 777"));
        celula(d->SgItens, 0, 0, "A-1");
        d->BtOk->click();
    });
    c<QPushButton>("BtSerie")->click();
    EXPECT_TRUE(viu);
    ASSERT_EQ(e().seriesItem.size(), 3u);
    EXPECT_EQ(e().seriesItem[0].numSerie, S("A-1"));
    EXPECT_EQ(e().seriesItem[1].precoCusto, Decimal());
    QApplication::setActiveWindow(form);
    QCoreApplication::processEvents();
    EXPECT_EQ(focado(), S("BtOkItens"));

    // Cancel after Delete and Insert: the entry's serials and quantity stay as they were.
    teste::quandoModal([&](QWidget *w) {
        auto *d = dynamic_cast<compras::TFContSer *>(w);
        ASSERT_NE(d, nullptr);
        d->SgItens->setCurrentCell(2, 0);
        QTest::keyClick(d->SgItens, Qt::Key_Delete);
        EXPECT_EQ(d->controle().linhas().size(), 2);
        d->BtSair->click();
    });
    c<QPushButton>("BtSerie")->click();
    EXPECT_EQ(e().seriesItem.size(), 3u);
    EXPECT_EQ(shell::FValorDigitado(c<QLineEdit>("Quantidade")->text()), D("3"));

    // "Troca Série": a typed serial replaced.
    teste::quandoModal([&](QWidget *w) {
        auto *d = dynamic_cast<compras::TFTrocaSerieEntProd *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), S(compras::kTituloTrocaSerie));
        QTest::keyClicks(d->SerieOrigem, S("0/8"));
        EXPECT_EQ(d->SerieOrigem->text(), S("08")); // the slash is dropped as typed
        QTest::keyClicks(d->SerieDestino, S("B-2"));
        foto(d, "troca-serie");
        d->BtOkItens->click();
    });
    c<QPushButton>("BtTrocaSer")->click();
    EXPECT_EQ(e().seriesItem[1].numSerie, S("B-2"));
}

TEST_F(CompanheirosTela, LotesDoItemEmCaixas)
{
    abre("2", "10");
    ASSERT_TRUE(c("btLote")->isEnabled());
    teste::quandoModal([&](QWidget *w) {
        auto *t = dynamic_cast<compras::TelaLote *>(w);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->btOkLote->isEnabled());
        celula(t->GridLote, 0, 0, "L4");
        celula(t->GridLote, 0, 1, "4");
        celula(t->GridLote, 0, 2, "01032026");
        celula(t->GridLote, 0, 3, "");
        celula(t->GridLote, 0, 4, "34");
        ASSERT_EQ(t->GridLote->rowCount(), 2);
        EXPECT_EQ(t->GridLote->item(0, 3)->text(), S("31/12/2999"));
        EXPECT_EQ(t->GridLote->item(0, 4)->text(), S("00034 - LABORATORIO"));
        celula(t->GridLote, 1, 0, "L6");
        celula(t->GridLote, 1, 1, "6");
        celula(t->GridLote, 1, 2, "01032026");
        celula(t->GridLote, 1, 3, "01012027");
        t->GridLote->setCurrentCell(1, 4);
        t->GridLote->item(1, 4)->setText(S("34"));
        EXPECT_EQ(t->lbSubTotalLote->text(), S("10,000"));
        foto(t, "lote");
        t->btOkLote->click();
    });
    c<QPushButton>("btLote")->click();
    ASSERT_EQ(e().ListaLotes.size(), 2u);
    EXPECT_EQ(e().ListaLotes[0].quantidade, D("48"));
    EXPECT_EQ(e().ListaLotes[1].quantidade, D("72"));
    EXPECT_EQ(e().ListaLotes[1].fabricante, S("00034"));
    // Reopened before the item is saved: the confirmed lots, in boxes.
    teste::quandoModal([&](QWidget *w) {
        auto *t = dynamic_cast<compras::TelaLote *>(w);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GridLote->item(1, 1)->text(), S("6,000"));
        t->btCancelLote->click();
    });
    c<QPushButton>("btLote")->click();
    EXPECT_EQ(e().ListaLotes.size(), 2u);
}

TEST_F(CompanheirosTela, GradesDoItem)
{
    abre("3", "10");
    ASSERT_TRUE(c("btGrade")->isEnabled());
    teste::quandoModal([&](QWidget *w) {
        auto *d = dynamic_cast<compras::TFLancaGrade *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), S(compras::kTituloLancaGrade));
        EXPECT_EQ(d->lbLancar->text(), S("10,00"));
        celula(d->GridGrade, 0, 2, "4");
        celula(d->GridGrade, 1, 2, "5");
        d->BtOk->click();
        EXPECT_EQ(ultima(), S(compras::kMsgTotalLancadoDifere));
        celula(d->GridGrade, 2, 2, "1");
        foto(d, "lanca-grade");
        d->BtOk->click();
    });
    tecla(Qt::Key_F7);
    EXPECT_EQ(e().ListaGrades, (QStringList{S("0001#4,00"), S("0002#5,00"), S("0003#1,00")}));
}

TEST_F(CompanheirosTela, ProdutoSemGradesCadastradas)
{
    cx->executar(S("DELETE FROM PRODGRADE"));
    abre("3", "10");
    c<QPushButton>("btGrade")->click();
    EXPECT_EQ(ultima(), S(compras::kMsgProdutoSemGradeCadastro));
}

TEST_F(CompanheirosTela, SerieNaAlteracaoMantemOQueFoiDigitado)
{
    cx->executar(
        S("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
          "CFOP) VALUES ('01', '000012', '123456789', '000001', '0000', 1, 10, '1102')"));
    cx->executar(
        S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, SEQUENCIA) "
          "VALUES ('G1', '000001', '01', '01', '123456789', '000012', 3)"));
    form = new compras::TFEntProd(*cx);
    form->show();
    QApplication::setActiveWindow(form);
    QCoreApplication::processEvents();
    tecla(Qt::Key_F5);
    QTest::keyClicks(QApplication::focusWidget(), S("123456789"));
    tecla(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), S("12"));
    tecla(Qt::Key_Return);
    form->PageEntProd->setCurrentIndex(1);
    c<QPushButton>("BtAltItens")->click();
    ASSERT_EQ(e().modoItem, shell::ModoTela::Alteracao);
    ASSERT_EQ(e().seriesItem.size(), 1u);
    mensagens.limpa();
    entra("Quantidade", S("2"));
    ASSERT_TRUE(c("BtSerie")->isEnabled());
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
    EXPECT_EQ(shell::FValorDigitado(c<QLineEdit>("Quantidade")->text()), D("2"));
    mensagens.limpa();
    // The stored serial comes loaded; Insert is not needed, the quantity already asks for a second row.
    teste::quandoModal([&](QWidget *w) {
        auto *d = dynamic_cast<compras::TFContSer *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->controle().seriesCarregadas());
        EXPECT_EQ(d->controle().quantidade(), D("2")) << e().texto(S("Quantidade")).toStdString();
        ASSERT_EQ(d->SgItens->rowCount(), 2);
        celula(d->SgItens, 1, 0, "N2");
        d->BtOk->click();
        EXPECT_FALSE(d->isVisible()) << ultima().toStdString();
        EXPECT_EQ(d->controle().linhas(), (QStringList{S("G1"), S("N2")}));
    });
    c<QPushButton>("BtSerie")->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << ultima().toStdString();
    // Still the item being altered, with the quantity typed and both serials (the stored one as it was).
    EXPECT_EQ(e().modoItem, shell::ModoTela::Alteracao);
    EXPECT_EQ(shell::FValorDigitado(c<QLineEdit>("Quantidade")->text()), D("2"));
    ASSERT_EQ(e().seriesItem.size(), 2u);
    EXPECT_EQ(e().seriesItem[0].sequencia, 3);
    EXPECT_EQ(e().seriesItem[1].numSerie, S("N2"));
}
