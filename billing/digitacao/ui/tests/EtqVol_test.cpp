#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/ui/DelegadosEntrada.h"
#include "billing/digitacao/ui/EtqVol.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

using faturamento::TFEtqVol;

namespace {

class TelaEtqVol : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoEntrada::SetUp();
        for (const auto &[n, v] : {std::pair{"00000123", 3}, std::pair{"00000124", 1200}})
            exec(
                S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, QTDVOLUMES) VALUES "
                  "('01', :N, 'U', '2026-03-05', '00000007', :V)"),
                {{S("N"), S(n)}, {S("V"), v}});
        d = std::make_unique<TFEtqVol>(*cx, sessao);
        d->show();
        QApplication::setActiveWindow(d.get());
        QCoreApplication::processEvents();
    }
    void tecla(QWidget *alvo, int k, const QString &texto = {})
    {
        QTest::keyClick(alvo, Qt::Key(k), Qt::NoModifier);
        if (!texto.isEmpty())
            QTest::keyClicks(alvo, texto);
        QCoreApplication::processEvents();
    }
    QStringList textos()
    {
        QStringList r;
        for (const auto &m : mensagens.mensagens())
            r << m.texto;
        mensagens.limpa();
        return r;
    }
    QString celula(int r, int c) { return d->GridNf->item(r, c) ? d->GridNf->item(r, c)->text() : QString(); }
    // The client typed and the search run.
    void busca()
    {
        d->CodClienteEtq->setText(S("7"));
        d->BtFiltrar->click();
        QCoreApplication::processEvents();
    }

    shell::MensageiroGravador mensagens;
    std::unique_ptr<TFEtqVol> d;
};

TEST_F(TelaEtqVol, BuscaMarcaECorrigeVolumes)
{
    EXPECT_EQ(d->windowTitle(), S("Emissão de Etiquetas de Volume de NF"));
    EXPECT_TRUE(d->Dataini->hasFocus());
    busca();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(d->Dataini->text(), S("01/01/1901"));
    EXPECT_EQ(d->DataFim->text(), S("01/01/2999"));
    EXPECT_EQ(d->CodClienteEtq->text(), S("00000007"));
    EXPECT_EQ(d->MostraClienteEtq->text(), S("ANA"));
    ASSERT_EQ(d->GridNf->rowCount(), 2);
    EXPECT_EQ(celula(1, 1), S("00000124"));
    EXPECT_EQ(celula(1, 4), S("1.200"));
    EXPECT_TRUE(d->GridNf->hasFocus());

    // Printing with nothing marked is refused.
    d->BtEmiteEtq->click();
    EXPECT_EQ(textos(), QStringList{S("Nenhuma NF foi selecionada para a impressão da etiqueta!")});

    // Space marks the row under the cursor; a double click on it unmarks it.
    d->GridNf->setCurrentCell(0, 0);
    tecla(d->GridNf, Qt::Key_Space);
    EXPECT_TRUE(d->etiquetas().linhas[0].marcada());
    d->BtMarcarEtq->click();
    EXPECT_EQ(d->BtMarcarEtq->text(), S("&Desmarcar Todos"));
    d->BtMarcarEtq->click();
    EXPECT_EQ(d->BtMarcarEtq->text(), S("&Marcar Todos"));
    EXPECT_FALSE(d->etiquetas().linhas[0].marcada());

    // The volume column: digits only, at most four; 0 refused and kept there.
    d->GridNf->setCurrentCell(0, 4);
    tecla(d->GridNf, Qt::Key_Backspace);
    QTest::keyClicks(d->GridNf, S("a12345"));
    EXPECT_EQ(celula(0, 4), S("1234"));
    tecla(d->GridNf, Qt::Key_Return);
    EXPECT_EQ(celula(0, 4), S("1.234"));
    EXPECT_EQ(d->GridNf->currentRow(), 1);
    EXPECT_EQ(d->GridNf->currentColumn(), 0);
    d->GridNf->setCurrentCell(0, 4);
    for (int i = 0; i < 5; ++i)
        tecla(d->GridNf, Qt::Key_Backspace);
    QTest::keyClicks(d->GridNf, S("0"));
    tecla(d->GridNf, Qt::Key_Return);
    EXPECT_EQ(textos(), QStringList{S("O valor do volume não pode ser menor ou igual a zero.")});
    EXPECT_EQ(d->GridNf->currentRow(), 0);
    EXPECT_EQ(d->GridNf->currentColumn(), 4);

    // Esc with invoices in the grid clears the window; with none it closes.
    tecla(d->GridNf, Qt::Key_Escape);
    EXPECT_TRUE(d->CodClienteEtq->text().isEmpty());
    EXPECT_EQ(d->GridNf->rowCount(), 1);
    EXPECT_TRUE(d->isVisible());
    tecla(d->Dataini, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(TelaEtqVol, FiltrosRecusados)
{
    d->Dataini->setFocus();
    QTest::keyClicks(d->Dataini, S("10032026"));
    d->DataFim->setText(S("09/03/2026"));
    tecla(d->Dataini, Qt::Key_Return);
    EXPECT_EQ(textos(), QStringList{S("A data inicial não pode ser maior que a final!")});
    EXPECT_TRUE(d->Dataini->hasFocus());
    EXPECT_TRUE(d->Dataini->vazio());

    d->DataFim->clear();
    d->CodClienteEtq->setText(S("99"));
    d->BtFiltrar->click();
    EXPECT_EQ(textos(), QStringList{S("Cliente não cadastrado!")});
    EXPECT_TRUE(d->CodClienteEtq->text().isEmpty());

    d->CodClienteEtq->setText(S("7"));
    d->NumNf->setText(S("999"));
    d->BtFiltrar->click();
    EXPECT_EQ(textos(), QStringList{S("Não foram encontrados dados para emissão de etiquetas!")});
    EXPECT_EQ(d->NumNf->text(), S("00000999"));

    // Letters never reach the client code.
    d->CodClienteEtq->clear();
    d->CodClienteEtq->setFocus();
    QTest::keyClicks(d->CodClienteEtq, S("1a2"));
    EXPECT_EQ(d->CodClienteEtq->text(), S("12"));
}

// A description longer than its cell goes on to a second line instead of being cut.
TEST(DelegadosEntrada, DescricaoQuebraNaCelula)
{
    teste::aplicacao();
    QStyleOptionViewItem o;
    o.rect = QRect(0, 0, 120, 40);
    o.palette = QApplication::palette();
    o.font = QApplication::font();
    QStandardItemModel m(1, 1);
    m.setData(m.index(0, 0), S("PARAFUSO SEXTAVADO DE ACO INOX COM ROSCA"));
    QImage img(120, 40, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        faturamento::DelegadoDescricaoQuebrada d;
        d.paint(&p, o, m.index(0, 0));
    }
    const int altura = QFontMetrics(o.font).height();
    auto escuros = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1 && y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(escuros(0, altura), 0);
    EXPECT_GT(escuros(altura, 2 * altura), 0); // the second line
}

TEST(DelegadosEntrada, ImagemCentradaNaCelula)
{
    EXPECT_EQ(faturamento::FRetanguloCentrado(QRect(0, 0, 60, 20), QSize(16, 16)), QRect(22, 2, 16, 16));
    EXPECT_EQ(faturamento::FRetanguloCentrado(QRect(10, 5, 15, 15), QSize(16, 16)), QRect(9, 4, 16, 16));
}

} // namespace
