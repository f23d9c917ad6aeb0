#include "pdv/ui/DescFretePDV.h"
#include "pdv/ui/DescFretePdvTabela.h"
#include "pdv/ui/EscolhaImpressao.h"
#include "pdv/ui/ExibeObservacoes.h"
#include "pdv/ui/FrameComboBox.h"

#include "pdv/DescontoFrete.h"
#include "pdv/tests/support/BancoPdv.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace pdv;

namespace {

class DialogosPedidoTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoPdv::SetUp();
    }
    shell::MensageiroGravador mensagens{true};
};

// Types into a numeric field and leaves it with Enter.
void digita(shell::EditorValor *campo, const char *texto)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, QString::fromLatin1(texto));
}

} // namespace

TEST_F(DialogosPedidoTest, DescontoFreteEscNaoMudaNada)
{
    TFDescFretePDV dlg;
    DadosDescontoFrete dados{S("001"), D("5"), D("2"), D("3"), D("4")};
    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFDescFretePDV *>(w);
        digita(d->DescontoValor, "10");
        digita(d->Frete, "9");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(dlg.PInformaDescontoFrete(dados, D("200")));
    EXPECT_EQ(dados.codLocal, S("001"));
    EXPECT_EQ(dados.frete, D("5"));
    EXPECT_EQ(dados.qtdFrete, D("2"));
    EXPECT_EQ(dados.descontoPerc, D("3"));
    EXPECT_EQ(dados.descontoValor, D("4"));
}

TEST_F(DialogosPedidoTest, DescontoFreteOkGravaOuRecusaASoma)
{
    struct Caso
    {
        const char *perc, *valor;
        bool aceita;
    } casos[] = {{"10", "180", true}, {"10", "181", false}};
    for (const Caso &c : casos) {
        mensagens.limpa();
        TFDescFretePDV dlg;
        DadosDescontoFrete dados;
        bool abertoAposOk = false;
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<TFDescFretePDV *>(w);
            digita(d->DescontoValor, c.valor);
            QTest::keyClick(d->DescontoValor, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return d->focusWidget() == d->DescontoPerc; }, 1000));
            digita(d->DescontoPerc, c.perc);
            QTest::keyClick(d->DescontoPerc, Qt::Key_Return);
            digita(d->Frete, "7,5");
            d->BtOkDesc->click();
            abertoAposOk = d->isVisible();
            if (abertoAposOk)
                d->reject();
        });
        EXPECT_EQ(dlg.PInformaDescontoFrete(dados, D("200")), c.aceita) << c.valor;
        EXPECT_EQ(abertoAposOk, !c.aceita);
        if (c.aceita) {
            EXPECT_EQ(dados.descontoValor, D(c.valor));
            EXPECT_EQ(dados.descontoPerc, D(c.perc));
            EXPECT_EQ(dados.frete, D("7.5"));
            EXPECT_TRUE(mensagens.textos().isEmpty());
        } else {
            EXPECT_EQ(mensagens.textos(), QStringList{kDescontosAcimaTotal});
        }
    }
}

TEST_F(DialogosPedidoTest, DescontoFreteEnterConfereOCampo)
{
    TFDescFretePDV dlg;
    DadosDescontoFrete dados;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFDescFretePDV *>(w);
        digita(d->DescontoPerc, "101");
        QTest::keyClick(d->DescontoPerc, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->DescontoPerc); // the dialog need not be the active window
        EXPECT_TRUE(d->DescontoPerc->text().isEmpty());
        d->reject();
    });
    dlg.PInformaDescontoFrete(dados, D("200"));
    EXPECT_EQ(mensagens.textos(), QStringList{kDescontoPercAcima100});
}

TEST_F(DialogosPedidoTest, EscolhaImpressaoValidadeECancelamento)
{
    const QDate pedido(2026, 3, 10);
    struct Caso
    {
        const char *validade;
        bool aceita;
    } casos[] = {{"10/03/2026", true}, {"09/03/2026", false}};
    for (const Caso &c : casos) {
        mensagens.limpa();
        TFEscolhaImpressao dlg(*cx, pedido, 50);
        int copias = 0;
        bool m1 = true, m2 = true;
        QString validade = QString::fromLatin1(c.validade);
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<TFEscolhaImpressao *>(w);
            d->BtOk->click();
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        EXPECT_EQ(dlg.PExecuta(copias, m1, m2, validade, pedido), c.aceita) << c.validade;
        EXPECT_EQ(copias, 1);
        EXPECT_EQ(m1, c.aceita);
        EXPECT_EQ(m2, c.aceita);
        EXPECT_EQ(validade, c.aceita ? QString::fromLatin1(c.validade) : QString());
        if (!c.aceita) {
            EXPECT_EQ(mensagens.textos(),
                      QStringList{S("Data de validade não pode ser inferior à data do pedido.")});
        }
    }
}

TEST_F(DialogosPedidoTest, EscolhaImpressaoSemModelo1NaoPedeData)
{
    parametro("PARAFAT", "ALTNUMCOP", "S");
    TFEscolhaImpressao dlg(*cx, QDate(2026, 3, 10), 50);
    EXPECT_TRUE(dlg.SpinEditNCopias->isEnabled());
    int copias = 0;
    bool m1 = false, m2 = false;
    QString validade = S("01/01/2020");
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFEscolhaImpressao *>(w);
        d->SpinEditNCopias->setValue(3);
        d->ckModelo1->setChecked(false);
        EXPECT_FALSE(d->DtValidade->isEnabled());
        d->BtOk->click();
    });
    EXPECT_TRUE(dlg.PExecuta(copias, m1, m2, validade, QDate(2026, 3, 10)));
    EXPECT_EQ(copias, 3);
    EXPECT_FALSE(m1);
    EXPECT_TRUE(m2);
    EXPECT_TRUE(validade.isEmpty());
    parametro("PARAFAT", "ALTNUMCOP", "N");
    EXPECT_FALSE(TFEscolhaImpressao::FPodeAlterarCopias(*cx));
}

TEST_F(DialogosPedidoTest, ObservacoesSoLeitura)
{
    TFExibeObservacoes dlg;
    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFExibeObservacoes *>(w);
        EXPECT_EQ(d->windowTitle(), S("Observações Sobre o Cliente"));
        EXPECT_TRUE(d->Observacoes->isReadOnly());
        EXPECT_EQ(d->Observacoes->toPlainText(), S("Paga em dia."));
        d->BtOk->click();
    });
    dlg.PExibe(S("Observações Sobre o Cliente"), S("Paga em dia."));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(DialogosPedidoTest, FreteDaTabela)
{
    exec("INSERT INTO TBFRETE (CODLOCAL, DESCRICAO, FRETE) VALUES ('007', 'CENTRO', 12.5)");
    exec("INSERT INTO TBFRETE (CODLOCAL, DESCRICAO, FRETE) VALUES ('008', 'BAIRRO', 20)");
    struct Caso
    {
        const char *codigo, *quantidade;
        bool quantidadeAberta;
        const char *frete;
        QStringList mensagens;
    } casos[] = {
        {"7", "3", true, "37.5", {}},
        {"9", "3", false, "0", {S("Frete não cadastrado!")}},
    };
    for (const Caso &c : casos) {
        mensagens.limpa();
        TFDescFretePdvTabela dlg(*cx);
        DadosDescontoFrete dados{S(""), D("0"), D("0"), D("0"), D("0")};
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<TFDescFretePdvTabela *>(w);
            d->FreFrete->edCodigo->setFocus();
            QTest::keyClicks(d->FreFrete->edCodigo, QString::fromLatin1(c.codigo));
            QTest::keyClick(d->FreFrete->edCodigo, Qt::Key_Return);
            EXPECT_EQ(d->Quantidade->isEnabled(), c.quantidadeAberta) << c.codigo;
            EXPECT_EQ(QApplication::focusWidget(),
                      c.quantidadeAberta ? static_cast<QWidget *>(d->Quantidade) : d->FreFrete->edCodigo);
            if (c.quantidadeAberta) {
                EXPECT_EQ(d->FreFrete->codigo(), S("007"));
                EXPECT_EQ(d->FreFrete->cbMostraCodigo->currentText(), S("CENTRO"));
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.quantidade));
            } else {
                EXPECT_TRUE(d->FreFrete->codigo().isEmpty());
            }
            d->BtOkDesc->click();
        });
        EXPECT_TRUE(dlg.PInformaDescontoFrete(dados, D("200")));
        EXPECT_EQ(dados.frete, D(c.frete)) << c.codigo;
        EXPECT_EQ(dados.codLocal, c.quantidadeAberta ? S("007") : QString());
        EXPECT_EQ(dados.qtdFrete, c.quantidadeAberta ? D(c.quantidade) : Decimal());
        EXPECT_EQ(mensagens.textos(), c.mensagens);
    }
}

TEST_F(DialogosPedidoTest, FreteDaTabelaEscERecusaDaSoma)
{
    exec("INSERT INTO TBFRETE (CODLOCAL, DESCRICAO, FRETE) VALUES ('007', 'CENTRO', 12.5)");
    TFDescFretePdvTabela dlg(*cx);
    DadosDescontoFrete dados{S("007"), D("25"), D("2"), D("10"), D("95")};
    bool aberto = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFDescFretePdvTabela *>(w);
        EXPECT_TRUE(d->Quantidade->isEnabled());
        EXPECT_EQ(d->Frete->valor(), D("25"));
        d->BtOkDesc->click();
        aberto = d->isVisible();
        d->Quantidade->setFocus();
        QTest::keyClicks(d->Quantidade, S("5"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(dlg.PInformaDescontoFrete(dados, D("100")));
    EXPECT_TRUE(aberto) << "10 % of 100 and 95 exceed the total";
    EXPECT_EQ(mensagens.textos(), QStringList{kDescontosAcimaTotal});
    EXPECT_EQ(dados.codLocal, S("007"));
    EXPECT_EQ(dados.frete, D("25"));
    EXPECT_EQ(dados.qtdFrete, D("2"));
    EXPECT_EQ(dados.descontoPerc, D("10"));
    EXPECT_EQ(dados.descontoValor, D("95"));
}
