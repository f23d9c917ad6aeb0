#include "pdv/ui/PDVToDia.h"

#include "pdv/relatorios/OpcoesTotaisDia.h"
#include "pdv/tests/support/DiaTotais.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace pdv;

namespace {

// The form on the day fixture, its options file in a temporary folder, the prompt answered by
// `resposta` ("V" preview, "C" cancel) and the previews collected.
class PDVToDiaTest : public teste::DiaTotais
{
protected:
    void SetUp() override
    {
        DiaTotais::SetUp();
        teste::aplicacao();
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        caminhoOpcoesTotaisDia() = pasta.filePath(S("Filtros.ini"));
        cx->executar(
            S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, IMPRESSORA, TAMANHOFORM) VALUES "
              "(:S, :O, :L, 'pfEpson9pinos', 66)"),
            {{S("S"), sessao.CodSistema},
             {S("O"), impressao::FConfigLocalImpressora(*cx, sessao,
                                                        impressao::FChaveRelatorio(kRelatorioTotaisDia))},
             {S("L"), impressao::ConfigPadrao}});
        impressao::TelaImp();
        anterior = impressao::defineApresentadorPreview(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) { previews << d.texto; });
        abre();
    }
    void TearDown() override
    {
        form.reset();
        impressao::defineApresentadorPreview(anterior);
        DiaTotais::TearDown();
    }
    void abre()
    {
        form.reset();
        form = std::make_unique<TFPDVToDia>(cx.get());
        form->show();
    }
    // Imprimir with the prompt answered.
    void imprime(const char *resposta = "V")
    {
        teste::quandoModal([resposta](QWidget *w) {
            auto *tela = qobject_cast<impressao::TTelaImp *>(w);
            if (!tela) {
                w->close();
                return;
            }
            (QLatin1String(resposta) == QLatin1String("V") ? tela->BtVisualizar : tela->BtCancelar)->click();
        });
        form->BtOk->click();
    }
    // The lines of the last preview holding `texto`.
    bool previewTem(const QString &texto) const
    {
        return !previews.isEmpty() && previews.last().join(u'\n').contains(texto);
    }

    QTemporaryDir pasta;
    shell::MensageiroGravador mensagens;
    std::unique_ptr<TFPDVToDia> form;
    QList<QStringList> previews;
    impressao::ApresentadorPreview anterior;
};

TEST_F(PDVToDiaTest, DatasVaziasImprimemOPeriodoInteiro)
{
    imprime();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previewTem(S("Período: 01/01/1950 a 01/01/2999")));
    // After the printout the fields start again.
    EXPECT_TRUE(form->DataIni->text().remove(u'/').trimmed().isEmpty());
    EXPECT_TRUE(form->BtOk->isEnabled());
    EXPECT_TRUE(form->painel->isEnabled());
}

TEST_F(PDVToDiaTest, PromptCanceladoMantemOsCampos)
{
    form->DataIni->setText(S("10/03/2026"));
    form->CodVendedor->setText(S("0001"));
    imprime("C");
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(form->DataIni->text(), S("10/03/2026"));
    EXPECT_EQ(form->CodVendedor->text(), S("0001"));
}

TEST_F(PDVToDiaTest, VendedorEUsuarioNaoCadastrados)
{
    struct Caso
    {
        const char *campo, *texto, *mensagem;
    };
    for (const Caso &c : {Caso{"CodVendedor", "77", "Vendedor não cadastrado!"},
                          Caso{"Usuario", "NINGUEM", "Usuário não cadastrado!"}}) {
        SCOPED_TRACE(c.campo);
        mensagens.limpa();
        auto *e = form->findChild<QLineEdit *>(QString::fromLatin1(c.campo));
        e->setText(S(c.texto));
        imprime();
        EXPECT_TRUE(previews.isEmpty());
        ASSERT_EQ(mensagens.textos(), QStringList{S(c.mensagem)});
        EXPECT_TRUE(e->text().isEmpty());
        e->clear();
    }
}

TEST_F(PDVToDiaTest, VerificarAusentesSoSemFiltroNemEcf)
{
    form->ChecaAusentes->setChecked(true);
    form->CodVendedor->setText(S("0001"));
    EXPECT_FALSE(form->ChecaAusentes->isEnabled());
    EXPECT_FALSE(form->ChecaAusentes->isChecked());
    form->CodVendedor->clear();
    EXPECT_TRUE(form->ChecaAusentes->isEnabled());
    form->Usuario->setText(S("JOAO"));
    EXPECT_FALSE(form->ChecaAusentes->isEnabled());
    form->Usuario->clear();
    form->CkVendasECF->setChecked(true);
    EXPECT_FALSE(form->ChecaAusentes->isEnabled());
    form->CkVendasECF->setChecked(false);
    EXPECT_TRUE(form->ChecaAusentes->isEnabled());
}

TEST_F(PDVToDiaTest, OpcoesSoSeMantemComSalvarFiltros)
{
    // Unchecked: the options come back as they were last saved (none).
    form->Cheques->setChecked(true);
    form->ChkImpDevVenda->setChecked(true);
    imprime();
    EXPECT_FALSE(form->ChkImpDevVenda->isChecked());
    abre();
    EXPECT_FALSE(form->ChkImpDevVenda->isChecked());

    // Checked: kept after the printout and at the next opening, the payment forms too; never the
    // dates or the filters.
    form->SalvarFiltros->setChecked(true);
    form->ChkImpDevVenda->setChecked(true);
    form->FiltraDtFatur->setChecked(true);
    form->Liquidados->setChecked(true);
    ASSERT_TRUE(form->CkFormasPgto->isVisible());
    form->CkFormasPgto->item(0)->setCheckState(Qt::Checked);
    const QString forma = form->CkFormasPgto->item(0)->text();
    form->DataIni->setText(S("10/03/2026"));
    imprime();
    EXPECT_TRUE(form->ChkImpDevVenda->isChecked());
    abre();
    EXPECT_TRUE(form->SalvarFiltros->isChecked());
    EXPECT_TRUE(form->ChkImpDevVenda->isChecked());
    EXPECT_TRUE(form->FiltraDtFatur->isChecked());
    EXPECT_TRUE(form->Liquidados->isChecked());
    ASSERT_GT(form->CkFormasPgto->count(), 0);
    EXPECT_EQ(form->CkFormasPgto->item(0)->text(), forma);
    EXPECT_EQ(form->CkFormasPgto->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(form->CkFormasPgto->item(form->CkFormasPgto->count() - 1)->text(),
              S("VC - LIQUIDAÇÃO AGRUPADA"));
    EXPECT_TRUE(form->DataIni->text().remove(u'/').trimmed().isEmpty());
}

TEST_F(PDVToDiaTest, FormasDePagamentoSoComListarLiquidacoes)
{
    EXPECT_FALSE(form->CkFormasPgto->isVisible());
    form->Liquidados->setChecked(true);
    EXPECT_TRUE(form->CkFormasPgto->isVisible());
    EXPECT_TRUE(form->LFormasPgto->isVisible());
    QStringList itens;
    for (int i = 0; i < form->CkFormasPgto->count(); ++i)
        itens << form->CkFormasPgto->item(i)->text();
    EXPECT_EQ(itens, (QStringList{S("03 - CARTAO"), S("02 - CHEQUE"), S("01 - DINHEIRO"),
                                  S("VC - LIQUIDAÇÃO AGRUPADA")}));
    form->Liquidados->setChecked(false);
    EXPECT_FALSE(form->CkFormasPgto->isVisible());
}

TEST_F(PDVToDiaTest, EscDuranteAImpressaoInterrompeEFecharERecusado)
{
    // Once the order list runs (the prompt gone, Imprimir disabled, orders still to come) and lets
    // events in, a close is asked for and Esc is pressed. Earlier event points (the start of the
    // listing, a slower server's) are not where the interruption is looked at.
    bool fechou = true, pressionou = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, form.get(), [&] {
        if (pressionou || form->BtOk->isEnabled() || QApplication::activeModalWidget())
            return;
        if (!form->ProgressPDV->isVisible() || form->LblPDVS->text() != S("Pdv´s") ||
            form->ProgressPDV->value() < 1 || form->ProgressPDV->value() >= form->ProgressPDV->maximum())
            return;
        pressionou = true;
        fechou = form->close();
        // The clerk presses it in the form: on a busy machine the prompt just closed may still hold
        // the application's focus, which a real keyboard would not reach.
        QApplication::setActiveWindow(form.get());
        form->setFocus();
        QTest::keyClick(form.get(), Qt::Key_Escape);
    });
    espera.start(0);
    imprime();
    espera.stop();
    EXPECT_TRUE(pressionou);
    EXPECT_FALSE(fechou);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previewTem(S("********* RELATÓRIO INTERROMPIDO PELO USUÁRIO *********")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->close());
}

} // namespace
