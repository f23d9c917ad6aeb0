#include "purchases/entrada/ui/ConfigEntProd.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/FinalizacaoTela.h"
#include "purchases/entrada/ui/LivrosFiscaisTela.h"
#include "purchases/entrada/ui/PaginaItens.h"
#include "purchases/entrada/ui/RevisaoPrecos.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "purchases/entrada/tests/BancoFinalizacao.h"
#include "security/LiberaParametro.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Entry 500 of 000012 (operation 901: stock, accounting, books by GERALIVROS) saved with two products through
// the logic, the finalisation installed as the program installs it.
class FinalizacaoTela : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        teste::preparaBancoFinalizacao(*cx);
        teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF");
        exec(S("UPDATE CDOPERC SET GERALIVROS = '2', GERACTB = 'S', NOP = '1102' WHERE CODOPER = '901'"));
        exec(S("UPDATE PARAFAT SET FORMULAPC = 'MF_PRECONF - MF_DESCVLR', FORMULAPV = 'MF_PRECOCUSTO * (1 + "
               "MF_LUCRO / 100)', ATUALIZARPV = '1'"));
        exec(S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA') MATCHING (CFOP)"));
        exec(S("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)"));
        portasAntes = compras::portasGravacao();
        finalizaAntes = compras::PaginaItens::finalizaEntrada();
        compras::instalaFinalizacaoEntrada();
        compras::portasGravacao().pagar = nullptr;
        teste::entradaParaFinalizar(*cx, shell::globais(), compras::portasGravacao());
        exec(S("UPDATE NFENTRC SET TOTALNF = 230"));
    }
    void TearDown() override
    {
        compras::portasGravacao() = portasAntes;
        compras::PaginaItens::finalizaEntrada() = finalizaAntes;
        TelaEntradaTeste::TearDown();
    }
    // The entry in Alteração, on its items page.
    void abreItens()
    {
        abre();
        tecla(Qt::Key_F3);
        QTest::keyClicks(QApplication::focusWidget(), S("500"));
        tecla(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), S("12"));
        tecla(Qt::Key_Return);
        form->PageEntProd->setCurrentIndex(1);
        mensagens.limpa();
    }
    QString texto(const char *sql)
    {
        QStringList l;
        for (const db::Linha &r : cx->consultar(S(sql)))
            for (int i = 0; i < r.quantidade(); ++i)
                l << db::paraTexto(r.valor(i)).trimmed();
        return l.join(u' ');
    }
    QString mensagensVistas() const { return mensagens.textos().join(S(" | ")); }

    compras::PortasGravacao portasAntes;
    std::function<shell::Recusa(compras::TFEntProd &)> finalizaAntes;
};

} // namespace

TEST_F(FinalizacaoTela, FinalizaNfGravaEVoltaAoCabecalho)
{
    abreItens();
    c<QPushButton>("BtFinalizaNf")->click();
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("S")) << mensagensVistas().toStdString();
    EXPECT_EQ(texto("SELECT PRECO FROM PRODUTO WHERE CODPROD = '000100'"), S("28.5000"));
    EXPECT_EQ(texto("SELECT COUNT(*) FROM LANCCTB"), S("2"));
    EXPECT_EQ(form->PageEntProd->currentIndex(), 0);
}

TEST_F(FinalizacaoTela, LivrosFiscaisConfirmados)
{
    exec(S("UPDATE CDOPERC SET GERALIVROS = '1', GERALIVROIPI = '2' WHERE CODOPER = '901'"));
    exec(S("UPDATE NFENTRC SET BASEICM = 200"));
    exec(S("UPDATE FILIAIS SET ABERTOINIFISC = '2026-03-01', ABERTOFIMFISC = '2026-03-31'"));
    abreItens();
    c<QPushButton>("BtFinalizaNf")->click();
    ASSERT_EQ(form->PageEntProd->currentIndex(), 2)
        << mensagensVistas().toStdString() << texto("SELECT FINALIZADO FROM NFENTRC").toStdString()
        << form->entrada().texto(S("CodOper")).toStdString() << int(form->entrada().modoCab);
    auto *p =
        dynamic_cast<compras::PaginaLivrosFiscais *>(form->findChild<QWidget *>(S("PaginaLivrosFiscais")));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->OutrasIcm->text(), S("30,00"));
    EXPECT_EQ(p->ValorFinal->text(), S("0,00"));
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("N"));
    // Enter on the book's amounts moves from one to the next, the amount kept.
    p->IsentoIcm->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(focado(), S("OutrasIcm"));
    // A book that does not balance is refused with the focus on its accounting value.
    p->OutrasIcm->setText(S("29,99"));
    mensagens.limpa();
    p->BtConfirmaLivro->click();
    EXPECT_EQ(mensagensVistas(), compras::kMsgLivroIcmsIncoerente);
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("N"));
    p->OutrasIcm->setText(S("30,00"));
    mensagens.limpa();
    p->BtConfirmaLivro->click();
    EXPECT_EQ(texto("SELECT FINALIZADO, OUTRASICM FROM NFENTRC"), S("S 30.0000"))
        << mensagensVistas().toStdString();
    EXPECT_EQ(form->PageEntProd->currentIndex(), 0);
}

TEST_F(FinalizacaoTela, RevisaoDePrecosGravaOsMarcados)
{
    exec(S("UPDATE PARAFAT SET ATUALIZARPV = '2'"));
    abreItens();
    bool visto = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = dynamic_cast<compras::TRevisaoPrecos *>(w);
        ASSERT_NE(d, nullptr);
        visto = true;
        QTableWidget *g = d->GridAtualPV;
        ASSERT_EQ(g->rowCount(), 2);
        EXPECT_EQ(g->item(0, 1)->text(), S("000100"));
        EXPECT_EQ(g->item(0, 4)->text(), S("19,00"));
        EXPECT_EQ(g->item(0, 6)->text(), S("28,50"));
        // The second product is dropped with Space on "Ok"; the first's margin typed: 100 % of 19.
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Space);
        EXPECT_EQ(g->item(1, 0)->text(), QString());
        g->setCurrentCell(0, 7);
        g->item(0, 7)->setText(S("100"));
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(g->item(0, 6)->text(), S("38,00"));
        d->BtGravaPreco->click();
    });
    c<QPushButton>("BtFinalizaNf")->click();
    EXPECT_TRUE(visto) << mensagensVistas().toStdString();
    EXPECT_EQ(texto("SELECT PRECO, LUCRO FROM PRODUTO ORDER BY CODPROD"),
              S("38.0000 100.0000 1.0000 50.0000"));
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("S"));
}

TEST_F(FinalizacaoTela, ConfiguracoesSalvasDepoisDaLiberacao)
{
    auto antes = seguranca::liberaParametroInstalado();
    int pedidos = 0;
    seguranca::liberaParametroInstalado() = [&](const QString &chave, bool) {
        ++pedidos;
        EXPECT_EQ(chave, S("TFConfigEntProd"));
        return pedidos > 1; // the first release refused
    };
    {
        compras::TFConfigEntProd d(*cx);
        ASSERT_TRUE(d.carregado());
        d.TipoControleSubst->button(1)->click();
        EXPECT_FALSE(d.CkSolicitaMargemST->isEnabled());
        d.ImportarOC->button(1)->click();
        EXPECT_FALSE(d.PercTolQtdeOc->isEnabled());
        d.BtSalvarConfClick();
        EXPECT_NE(texto("SELECT IMPORTAROC FROM PARAFAT"), S("C"));
        d.BtSalvarConfClick();
        EXPECT_EQ(texto("SELECT TIPOCONTROLESUBST, IMPORTAROC, PERCTOLQTDEOC FROM PARAFAT"), S("2 C 0.00"));
        EXPECT_EQ(texto("SELECT SOLICITAMARGEMST FROM PARANF"), S("N"));
        EXPECT_EQ(mensagens.textos().last(), compras::kMsgConfiguracaoSalva);
    }
    seguranca::liberaParametroInstalado() = antes;
}

TEST_F(FinalizacaoTela, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a entrada para finalizar numa janela real";
    if (qEnvironmentVariable("CORVANE_OLHAR_LIVROS") == QLatin1String("1"))
        exec(S("UPDATE CDOPERC SET GERALIVROS = '1', GERALIVROIPI = '1' WHERE CODOPER = '901'"));
    if (qEnvironmentVariable("CORVANE_OLHAR_PRECOS") == QLatin1String("1"))
        exec(S("UPDATE PARAFAT SET ATUALIZARPV = '2'"));
    exec(S("UPDATE FILIAIS SET ABERTOINIFISC = '2026-03-01', ABERTOFIMFISC = '2026-03-31'"));
    exec(S("UPDATE PARACAD SET TOLDIFNFENTRADA = 1000"));
    shell::globais().UFFilialAtual = S("SP");
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    abreItens();
    // As once the header's Ok saved it: the items page opens.
    form->entrada().campo(S("BtOk")).habilitado = false;
    form->aplica();
    form->PageEntProd->setCurrentIndex(1);
    form->showMaximized();
    while (form && form->isVisible())
        QTest::qWait(100);
    shell::defineMensageiro(antes);
}
