#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/ui/CompDadosNF.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace compras;

namespace {

class TelaCompDadosNF : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
    }
    // FExecuta of `modelo` with `acao` run on the dialog once it is up.
    bool executa(const char *modelo, std::function<void(TFCompDadosNF &)> acao)
    {
        dlg = std::make_unique<TFCompDadosNF>(*cx);
        teste::quandoModal([this, acao](QWidget *) {
            dlg->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
            acao(*dlg);
            if (dlg->isVisible())
                dlg->reject();
        });
        return dlg->FExecuta(S(modelo), {S("123"), S("01"), S("000012")}, true);
    }
    static void digitaEnter(QLineEdit *campo, const char *texto)
    {
        campo->setFocus();
        campo->clear();
        QTest::keyClicks(campo, S(texto));
        QTest::keyClick(campo, Qt::Key_Return);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<TFCompDadosNF> dlg;
    shell::MensageiroGravador mensagens{true};
};

} // namespace

// A model without a complement answers at once, nothing shown, and leaves a rate of 0 (nothing stored).
TEST_F(TelaCompDadosNF, ModeloSemComplementoNaoAbre)
{
    bool abriu = false;
    EXPECT_TRUE(executa("55", [&](TFCompDadosNF &) { abriu = true; }));
    QTest::qWait(50);
    EXPECT_FALSE(abriu);
    EXPECT_EQ(dlg->FDados().AliqIcms, Decimal());
    EXPECT_EQ(dlg->FDados().ProdMat, S("P"));
}

// The energy page: a code completed and named, an unknown one refused and emptied, the rate at its
// bounds, then "&Ok" keeps the codes and rate.
TEST_F(TelaCompDadosNF, PaginaDeEnergiaPreencheEConfere)
{
    const bool ok = executa("06", [&](TFCompDadosNF &d) {
        EXPECT_EQ(d.windowTitle(), S("Complementa dados NFS"));
        EXPECT_EQ(d.PaginaModelos->tabText(d.PaginaModelos->currentIndex()), S("Modelo 06"));
        EXPECT_EQ(QApplication::focusWidget(), d.EdtClasseDecons);
        digitaEnter(d.EdtClasseDecons, "1");
        EXPECT_EQ(d.EdtClasseDecons->text(), S("01"));
        EXPECT_EQ(d.lista(d.EdtClasseDecons)->currentText(), S("Comercial"));
        EXPECT_EQ(QApplication::focusWidget(), d.lista(d.EdtClasseDecons)) << "Enter moves on";

        digitaEnter(d.EdtCodTipoLigacao, "4");
        EXPECT_EQ(mensagens.textos(), QStringList{S(kMsgCodigoSpedNaoCadastrado)});
        EXPECT_EQ(d.EdtCodTipoLigacao->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), d.EdtCodTipoLigacao);
        mensagens.limpa();
        digitaEnter(d.EdtCodTipoLigacao, "2");
        digitaEnter(d.EdtCodGrupoTensao, "5");
        EXPECT_EQ(d.lista(d.EdtCodGrupoTensao)->currentText(), S("A4 - Alta Tensão (2,3kV a 25kV)"));

        shell::EditorValor *aliq = d.aliquota(PaginaComplemento::Modelo06);
        digitaEnter(aliq, "100,01");
        EXPECT_EQ(mensagens.textos(), QStringList{S(kMsgAliquotaComplAte100)});
        EXPECT_EQ(QApplication::focusWidget(), aliq);
        mensagens.limpa();
        d.BtOk->click();
        EXPECT_EQ(mensagens.textos(), QStringList{S(kMsgAliquotaComplMenor100)});
        mensagens.limpa();
        digitaEnter(aliq, "100");
        EXPECT_TRUE(mensagens.textos().isEmpty());
        d.BtOk->click();
    });
    ASSERT_TRUE(ok) << mensagens.textos().join(S(" | ")).toStdString();
    const TCompDadosNF &f = dlg->FDados();
    EXPECT_EQ(f.ClasseConsumo, S("01"));
    EXPECT_EQ(f.TipoLigacao, S("2"));
    EXPECT_EQ(f.GrupoTensao, S("05"));
    EXPECT_EQ(f.AliqIcms, D("100"));
    EXPECT_EQ(f.NumeroNF, S("123"));
}

// Cancelled, the caller keeps nothing; the transport models share one page captioned by the model.
TEST_F(TelaCompDadosNF, CanceladoOuPaginaDoTransporte)
{
    EXPECT_FALSE(executa("29", [](TFCompDadosNF &d) { QTest::keyClick(d.EdtConsumoAgua, Qt::Key_Escape); }));
    EXPECT_TRUE(executa("8B", [](TFCompDadosNF &d) {
        EXPECT_EQ(d.PaginaModelos->tabText(d.PaginaModelos->currentIndex()), S("Modelo 8B"));
        int visiveis = 0;
        for (int i = 0; i < d.PaginaModelos->count(); ++i)
            visiveis += d.PaginaModelos->isTabVisible(i);
        EXPECT_EQ(visiveis, 1);
        digitaEnter(d.aliquota(PaginaComplemento::ModeloXX), "12");
        d.BtOk->click();
    }));
    EXPECT_EQ(dlg->FDados().AliqIcms, D("12"));
}

// The stored invoice reopened with its own model shows the stored codes and rate; with another model
// the page starts empty.
TEST_F(TelaCompDadosNF, ReabertoMostraOGravado)
{
    cx->executar(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, MODELO) VALUES ('01', '000012', "
                   "'123', '21')"));
    cx->executar(S("INSERT INTO NFENTRCCOMPL (CODEMPRESA, CODFORNEC, NUMERONF, PRODMAT, ALIQICMS, "
                   "TIPOASSINANTE, TIPOLIGACAO) VALUES ('01', '000012', '123', 'P', 25, 3, 0)"));
    EXPECT_TRUE(executa("21", [](TFCompDadosNF &d) {
        EXPECT_EQ(d.EdtTipoAssinante->text(), S("3"));
        EXPECT_EQ(d.lista(d.EdtTipoAssinante)->currentText(), S("Residencial/Pessoa física"));
        EXPECT_EQ(d.aliquota(PaginaComplemento::Modelo21)->valor(), D("25"));
        d.BtOk->click();
    }));
    EXPECT_EQ(dlg->FDados().TipoAssinante, S("3"));
    EXPECT_EQ(dlg->FDados().AliqIcms, D("25"));
    EXPECT_FALSE(executa("22", [](TFCompDadosNF &d) {
        EXPECT_EQ(d.EdtTipoAssinante1->text(), QString());
        EXPECT_EQ(d.aliquota(PaginaComplemento::Modelo22)->valor(), Decimal());
    }));
}
