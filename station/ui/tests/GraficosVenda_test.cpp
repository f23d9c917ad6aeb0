// The sales charts from the keyboard: the filters' checks, the fuel list, a query drawn as lines
// by pages, printed to PDF and saved as a bitmap, and the menu items.
#include "shell/ui/Editores.h"
#include "station/tests/support/CuponsGrafico.h"
#include "station/ui/GradeTexto.h"
#include "station/ui/GraficosVenda.h"
#include "station/ui/Registros.h"
#include "station/ui/tests/CampoFocado.h"
#include "tests/support/FormTeste.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMdiArea>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace posto;
using Item = teste::CuponsGrafico::Item;

namespace {

const QDate k10(2012, 3, 10);

class GraficosFormTest : public teste::FormTeste<TFGraficoVendas>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        cupons = std::make_unique<teste::CuponsGrafico>(*conexao);
    }
    TFGraficoVendas *tela() { return form.data(); }
    void abreGrafico(TipoGrafico tipo)
    {
        switch (tipo) {
        case TipoGrafico::Frentista:
            abre(new TFVendFrent(*conexao));
            break;
        case TipoGrafico::HorarioPico:
            abre(new TFHorPico(*conexao));
            break;
        case TipoGrafico::Turno:
            abre(new TFVendTurno(*conexao));
            break;
        }
    }
    // Types into the focused field (its text replaced) and leaves it with Enter.
    void campo(const char *texto)
    {
        testeposto::esvaziaCampoFocado(true);
        chave(texto);
    }
    QStringList ultimasMensagens() { return mensagens.textos(); }
    QStringList linhasResultado()
    {
        QStringList r;
        for (int i = 0; i < tela()->GridAux->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < 7; ++j)
                c << tela()->GridAux->item(i, j)->text();
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }

    std::unique_ptr<teste::CuponsGrafico> cupons;
};

} // namespace

TEST_F(GraficosFormTest, FiltrosDoTecladoEIntervalosNoResultado)
{
    cupons->item({.data = k10, .hora = "08:10:00", .quantidade = "10"});
    cupons->item({.data = k10, .hora = "08:35:00", .quantidade = "5"});
    cupons->item({.data = k10, .hora = "08:41:00", .quantidade = "2"});
    abreGrafico(TipoGrafico::Frentista);
    EXPECT_EQ(tela()->Intervalo->text(), S("00:30"));
    EXPECT_FALSE(tela()->Paginas->isTabVisible(1));
    EXPECT_EQ(QApplication::focusWidget(), tela()->Intervalo);

    // A blank interval becomes the chart's own and stops there.
    campo("");
    EXPECT_EQ(ultimasMensagens().value(0), S("O intervalo não pode ficar em branco!"));
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens().back().titulo, S("Informação"));
    EXPECT_EQ(tela()->Intervalo->text(), S("00:10"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->Intervalo);
    // An impossible time is cleared.
    mensagens.limpa();
    campo("2500");
    EXPECT_EQ(ultimasMensagens(), QStringList{S("Intervalo iválido!")});
    EXPECT_TRUE(tela()->Intervalo->text().remove(u':').trimmed().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), tela()->Intervalo);
    campo("0030");
    EXPECT_EQ(QApplication::focusWidget(), tela()->DataIni);
    // Blank dates take the widest period.
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela()->DataIni->text(), S("01/01/1950"));
    campo("01011940");
    EXPECT_EQ(ultimasMensagens().value(1), S("A data final não pode ser menor que a inicial!"));
    EXPECT_TRUE(tela()->DataFim->vazio());
    EXPECT_EQ(QApplication::focusWidget(), tela()->DataFim);
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela()->DataFim->text(), S("31/12/2999"));

    tela()->BtOk->click();
    EXPECT_EQ(linhasResultado(),
              (QStringList{S("0001 - ANA|000045 - GASOLINA|10/03/2012|08:10:00|15,000|2|08:35:00"),
                           S("0001 - ANA|000045 - GASOLINA|10/03/2012|08:41:00|2,000|1|08:41:00")}));
    EXPECT_EQ(tela()->tituloGrafico(), S("Horário de Pico - Período de 01/01/1950 a 31/12/2999"));
    EXPECT_EQ(tela()->Paginas->currentWidget(), tela()->PgVisualizacao);
    EXPECT_FALSE(tela()->BtOk->isEnabled());
    EXPECT_FALSE(tela()->Intervalo->isEnabled());
    const auto series = tela()->Grafico->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto *linha = qobject_cast<QLineSeries *>(series.first());
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->name(), S("ANA"));
    ASSERT_EQ(linha->count(), 3);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(linha->at(1).x())), QDateTime(k10, QTime(8, 35)));
    EXPECT_EQ(linha->at(1).y(), 15);

    // Esc back to the filters, with the interval reset; Esc again closes.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela()->BtOk->isEnabled());
    EXPECT_EQ(tela()->Intervalo->text(), S("00:30"));
    EXPECT_EQ(tela()->GridAux->rowCount(), 0);
    EXPECT_FALSE(tela()->Paginas->isTabVisible(2));
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST_F(GraficosFormTest, SemMovimentoFicaNosFiltros)
{
    cupons->item({.data = k10, .hora = "08:10:00", .produto = "000099"});
    abreGrafico(TipoGrafico::Turno);
    tela()->BtOk->click();
    EXPECT_EQ(ultimasMensagens(), QStringList{S("Não há registros de movimentos!")});
    EXPECT_TRUE(tela()->BtOk->isEnabled());
    EXPECT_EQ(tela()->Paginas->currentWidget(), tela()->PgFiltros);
}

TEST_F(GraficosFormTest, ListaDeCombustiveisEChavesMarcadas)
{
    cupons->item({.data = k10, .hora = "08:10:00", .produto = "000045", .turno = "01"});
    cupons->item({.data = k10, .hora = "08:10:00", .produto = "000046", .turno = "01"});
    cupons->item({.data = k10, .hora = "09:10:00", .produto = "000046", .turno = "02"});
    abreGrafico(TipoGrafico::Turno);
    ASSERT_TRUE(tela()->ClkChaves);
    EXPECT_EQ(tela()->ClkChaves->count(), 2);
    EXPECT_EQ(tela()->ClkChaves->item(1)->text(), S("02 - TARDE"));
    tela()->ClkChaves->item(0)->setCheckState(Qt::Checked);

    tela()->GridProd->setFocus();
    tela()->GridProd->setCurrentCell(0, 0);
    tela()->GridProd->defineCelula(0, 0, S("000099"));
    tela()->GridProd->teclaEnter();
    EXPECT_EQ(ultimasMensagens().value(0),
              S("Horário de pico é só para produtos do grupo de combustíveis !"));
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.mensagens().back().titulo, S("Atenção"));
    EXPECT_TRUE(tela()->GridProd->celula(0, 0).isEmpty());
    tela()->GridProd->defineCelula(0, 0, S("000046"));
    tela()->GridProd->teclaEnter();
    EXPECT_EQ(tela()->GridProd->celula(0, 0), S("000046"));
    EXPECT_EQ(tela()->GridProd->celula(0, 1), S("DIESEL"));
    ASSERT_EQ(tela()->GridProd->rowCount(), 2);
    tela()->GridProd->defineCelula(1, 0, S("000046"));
    tela()->GridProd->teclaEnter();
    EXPECT_EQ(ultimasMensagens().value(1), S("Produto já existe na lista !"));

    tela()->BtOk->click();
    EXPECT_EQ(linhasResultado(),
              QStringList{S("01 - MANHA|000046 - DIESEL|10/03/2012|08:10:00|10,000|1|08:10:00")});

    // "Todos turnos" checks the whole list.
    tela()->BtNovoClick();
    tela()->CkTodos->setChecked(true);
    EXPECT_EQ(tela()->ClkChaves->item(1)->checkState(), Qt::Checked);
}

TEST_F(GraficosFormTest, PaginasImpressaoEmPdfEBmp)
{
    std::vector<QByteArray> horas;
    for (int i = 0; i < 12; ++i)
        horas.push_back(QTime(6 + i, 0).toString(QStringLiteral("hh:mm:ss")).toLatin1());
    for (const QByteArray &h : horas)
        cupons->item({.data = k10, .hora = h.constData()});
    abreGrafico(TipoGrafico::HorarioPico);
    EXPECT_EQ(tela()->Pontos->value(), 10);
    tela()->BtOk->click();
    ASSERT_EQ(tela()->GridAux->rowCount(), 12);
    EXPECT_EQ(tela()->GridAux->item(0, 0)->text(), S("000045"));
    // 13 points (with the one at zero), 10 a page.
    EXPECT_EQ(tela()->totalPaginas(), 2);
    EXPECT_FALSE(tela()->BtPagAnt->isEnabled());
    tela()->BtPagUlt->click();
    EXPECT_EQ(tela()->Pagina->text(), S("2"));
    EXPECT_FALSE(tela()->BtPagPro->isEnabled());
    EXPECT_TRUE(tela()->BtPagPri->isEnabled());
    tela()->Pontos->setValue(20);
    EXPECT_EQ(tela()->Pagina->text(), S("1"));

    // By date the chart is drawn again at once.
    tela()->RbPorData->setChecked(true);
    auto *linha = qobject_cast<QLineSeries *>(tela()->Grafico->chart()->series().value(0));
    ASSERT_TRUE(linha);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(linha->at(1).x())), QDateTime(k10, QTime(0, 0)));

    QTemporaryDir dir;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath(S("grafico.pdf")));
    tela()->PImprimeGraficoEm(pdf);
    EXPECT_EQ(pdf.pageLayout().orientation(), QPageLayout::Landscape);
    QFile f(dir.filePath(S("grafico.pdf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 1000);

    const QString bmp = dir.filePath(S("grafico.bmp"));
    ASSERT_TRUE(tela()->FSalvaBmp(bmp));
    QFile b(bmp);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(b.read(2) == "BM");
    const QImage imagem(bmp);
    EXPECT_EQ(imagem.size(), tela()->Grafico->size());
}

namespace {

// The peak hour's time labels as shown: per label its text, whether it is in sight and where it sits
// from its point.
struct RotuloVisto
{
    QString texto;
    bool visivel = false;
    QPointF desvio; // label corner minus the point's position
};

std::vector<RotuloVisto> rotulosVistos(TFGraficoVendas *tela)
{
    QCoreApplication::processEvents();
    std::vector<RotuloVisto> r;
    QChart *chart = tela->Grafico->chart();
    for (const TFGraficoVendas::RotuloPonto &p : tela->rotulosPontos())
        r.push_back(
            {p.texto->text(), p.texto->isVisible(), p.texto->pos() - chart->mapToPosition(p.valor, p.serie)});
    return r;
}

QStringList textos(const std::vector<RotuloVisto> &rotulos, bool soVisiveis)
{
    QStringList r;
    for (const RotuloVisto &v : rotulos)
        if (!soVisiveis || v.visivel)
            r << v.texto;
    return r;
}

} // namespace

TEST_F(GraficosFormTest, HorarioDePicoMarcaCadaPontoComOInicioDoIntervalo)
{
    for (const char *hora : {"08:10:00", "08:35:00", "08:41:00", "09:20:00"})
        cupons->item({.data = k10, .hora = hora});
    cupons->item({.data = k10, .hora = "10:05:00", .produto = "000046"});
    abreGrafico(TipoGrafico::HorarioPico);
    tela()->resize(1000, 600);
    tela()->Pontos->setValue(20);
    tela()->BtOk->click();
    ASSERT_EQ(tela()->Paginas->currentWidget(), tela()->PgVisualizacao);

    // A label per point, the zero point's "00:00" first; the point of 08:35 is the interval of 08:10.
    std::vector<RotuloVisto> antes = rotulosVistos(tela());
    EXPECT_EQ(textos(antes, false),
              (QStringList{S("00:00"), S("08:10"), S("08:41"), S("09:20"), S("00:00"), S("10:05")}));
    EXPECT_EQ(textos(antes, true), textos(antes, false));
    const auto series = tela()->Grafico->chart()->series();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(tela()->rotulosPontos()[1].serie, series[0]);
    EXPECT_EQ(tela()->rotulosPontos()[1].valor.y(), 20);
    EXPECT_EQ(tela()->rotulosPontos()[5].serie, series[1]);
    for (const RotuloVisto &v : antes) {
        SCOPED_TRACE(v.texto.toStdString());
        // Close to its point, within a label's size.
        EXPECT_LT(std::abs(v.desvio.x()), 80);
        EXPECT_LT(std::abs(v.desvio.y()), 40);
    }

    // A larger window moves the points; each label keeps its place beside its point.
    const QPointF pontoAntes =
        tela()->Grafico->chart()->mapToPosition(tela()->rotulosPontos()[2].valor, series[0]);
    tela()->resize(1300, 700);
    const std::vector<RotuloVisto> depois = rotulosVistos(tela());
    EXPECT_NE(tela()->Grafico->chart()->mapToPosition(tela()->rotulosPontos()[2].valor, series[0]),
              pontoAntes);
    ASSERT_EQ(depois.size(), antes.size());
    for (std::size_t i = 0; i < depois.size(); ++i) {
        SCOPED_TRACE(depois[i].texto.toStdString());
        EXPECT_NEAR(depois[i].desvio.x(), antes[i].desvio.x(), 0.5);
        EXPECT_NEAR(depois[i].desvio.y(), antes[i].desvio.y(), 0.5);
    }

    // Two points a page: the last page (10:00 to 11:00) shows only the diesel's sale.
    tela()->Pontos->setValue(2);
    tela()->BtPagUlt->click();
    std::vector<RotuloVisto> ultima = rotulosVistos(tela());
    EXPECT_EQ(textos(ultima, true), QStringList{S("10:05")});
    // Its point near the plot's left edge: the label stays over it, kept inside the plot.
    EXPECT_NEAR(ultima[5].desvio.y(), antes[5].desvio.y(), 0.5);
    const TFGraficoVendas::RotuloPonto diesel = tela()->rotulosPontos()[5];
    EXPECT_LE(ultima[5].desvio.x(), 0);
    EXPECT_GE(ultima[5].desvio.x(), -diesel.texto->boundingRect().width());
    EXPECT_GE(diesel.texto->pos().x(), tela()->Grafico->chart()->plotArea().left() - 0.5);
    tela()->BtPagPri->click();
    EXPECT_FALSE(textos(rotulosVistos(tela()), true).contains(S("10:05")));
    tela()->Pontos->setValue(20);

    // The labels are in the printed chart and in the bitmap.
    QTemporaryDir dir;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.filePath(S("pico.pdf")));
        tela()->PImprimeGraficoEm(pdf);
        QProcess p;
        p.start(pdftotext, {dir.filePath(S("pico.pdf")), S("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString &hora : {S("08:10"), S("08:41"), S("09:20"), S("10:05")})
            EXPECT_TRUE(texto.contains(hora)) << hora.toStdString() << "\n" << texto.toStdString();
    }
    const QString com = dir.filePath(S("com.bmp")), sem = dir.filePath(S("sem.bmp"));
    ASSERT_TRUE(tela()->FSalvaBmp(com));
    for (const TFGraficoVendas::RotuloPonto &p : tela()->rotulosPontos())
        p.texto->hide();
    ASSERT_TRUE(tela()->FSalvaBmp(sem));
    EXPECT_NE(QImage(com), QImage(sem));

    // By date the points carry no time; back by time they do again, and a new query clears them.
    tela()->RbPorData->setChecked(true);
    EXPECT_TRUE(tela()->rotulosPontos().empty());
    tela()->RbPorHorario->setChecked(true);
    EXPECT_EQ(tela()->rotulosPontos().size(), 6U);
    tela()->BtNovoClick();
    EXPECT_TRUE(tela()->rotulosPontos().empty());
}

namespace {

// The value labels as shown, in series and point order.
QStringList valoresVistos(TFGraficoVendas *tela, bool soVisiveis)
{
    QCoreApplication::processEvents();
    QStringList r;
    for (const TFGraficoVendas::RotuloPonto &p : tela->rotulosPontos(TFGraficoVendas::RotuloPonto::Valor))
        if (!soVisiveis || p.texto->isVisible())
            r << p.texto->text();
    return r;
}

// The left axis's labels as Qt Charts drew them, from the foot of the axis up: the chart's only
// texts made of digits and separators alone (the times and dates below carry ':' or '/').
QStringList rotulosEixoY(TFGraficoVendas *tela)
{
    QCoreApplication::processEvents();
    std::vector<std::pair<double, QString>> achados;
    static const QRegularExpression numero(QStringLiteral("^[0-9.,]+$"));
    for (QGraphicsItem *item : tela->Grafico->scene()->items())
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(item); t && t->isVisible())
            if (const QString texto = t->toPlainText(); numero.match(texto).hasMatch())
                achados.emplace_back(-t->sceneBoundingRect().center().y(), texto);
    std::sort(achados.begin(), achados.end());
    QStringList r;
    for (const auto &a : achados)
        r << a.second;
    return r;
}

struct CasoValores
{
    const char *nome;
    TipoGrafico tipo;
    bool porVendas, porData;
    std::vector<Item> itens;
    QStringList valores;     // the value labels, the zero point's first
    QStringList horarios;    // the peak hour's time labels
    const char *formatoEixo; // what every left axis label must read like
    QStringList eixo;        // the exact axis labels, where they are fixed
};

} // namespace

TEST_F(GraficosFormTest, ValoresNosPontosENoEixoComAMascara)
{
    const QDate k11 = k10.addDays(1);
    const char *milhar = "^\\d{1,3}(\\.\\d{3})*,\\d{3}$", *inteiro = "^\\d{1,3}(\\.\\d{3})*$";
    const std::vector<CasoValores> casos{
        {"frentista por quantidade",
         TipoGrafico::Frentista,
         false,
         false,
         {{.data = k10, .hora = "08:10:00", .quantidade = "1234.5"},
          {.data = k10, .hora = "09:20:00", .quantidade = "0.25"}},
         {S("0,000"), S("1.234,500"), S("0,250")},
         {},
         milhar,
         {}},
        {"turno por vendas",
         TipoGrafico::Turno,
         true,
         false,
         {{.data = k10, .hora = "08:10:00", .quantidade = "1234.5"},
          {.data = k10, .hora = "08:20:00"},
          {.data = k10, .hora = "09:20:00"}},
         {S("0"), S("2"), S("1")},
         {},
         inteiro,
         {S("0"), S("1"), S("2"), S("3")}},
        {"pico por horario",
         TipoGrafico::HorarioPico,
         false,
         false,
         {{.data = k10, .hora = "08:10:00", .quantidade = "1234.5"}},
         {S("0,000"), S("1.234,500")},
         {S("00:00"), S("08:10")},
         milhar,
         {}},
        {"pico por data e vendas",
         TipoGrafico::HorarioPico,
         true,
         true,
         {{.data = k10, .hora = "08:10:00"},
          {.data = k11, .hora = "08:10:00"},
          {.data = k11, .hora = "09:50:00"}},
         {S("0"), S("1"), S("2")},
         {},
         inteiro,
         {S("0"), S("1"), S("2"), S("3")}},
    };
    for (const CasoValores &c : casos) {
        SCOPED_TRACE(c.nome);
        conexao->executarDireto(S("DELETE FROM VENDPDV"));
        conexao->executarDireto(S("DELETE FROM ENCERRA"));
        for (const Item &i : c.itens)
            cupons->item(i);
        abreGrafico(c.tipo);
        tela()->resize(1000, 600);
        tela()->RbVendas->setChecked(c.porVendas);
        tela()->RbQuantidade->setChecked(!c.porVendas);
        if (c.porData)
            tela()->RbPorData->setChecked(true);
        tela()->BtOk->click();
        ASSERT_EQ(tela()->Paginas->currentWidget(), tela()->PgVisualizacao);

        EXPECT_EQ(tela()->mascaraEixoY(), c.porVendas ? S("#,##0.###") : S("#,##0.000"));
        EXPECT_EQ(valoresVistos(tela(), true), c.valores);
        QStringList horarios;
        for (const TFGraficoVendas::RotuloPonto &p : tela()->rotulosPontos()) {
            horarios << p.texto->text();
            // A point's time and value never cover each other, at the foot of the plot neither.
            for (const TFGraficoVendas::RotuloPonto &v :
                 tela()->rotulosPontos(TFGraficoVendas::RotuloPonto::Valor))
                if (v.serie == p.serie && v.valor == p.valor) {
                    EXPECT_FALSE(p.texto->sceneBoundingRect().intersects(v.texto->sceneBoundingRect()))
                        << p.texto->text().toStdString();
                }
        }
        EXPECT_EQ(horarios, c.horarios);
        // Qt's own labels would show the plain value beside the masked one.
        for (QAbstractSeries *s : tela()->Grafico->chart()->series())
            EXPECT_FALSE(static_cast<QLineSeries *>(s)->pointLabelsVisible());

        const QStringList eixo = rotulosEixoY(tela());
        ASSERT_GE(eixo.size(), 2) << eixo.join(QLatin1Char(' ')).toStdString();
        for (const QString &r : eixo)
            EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.formatoEixo)).match(r).hasMatch())
                << r.toStdString();
        if (!c.eixo.isEmpty())
            EXPECT_EQ(eixo, c.eixo);
        else // the top reaches past the largest value, so it carries the thousands separator
            EXPECT_TRUE(eixo.last().contains(QLatin1Char('.'))) << eixo.last().toStdString();
        delete form.data();
    }
}

TEST_F(GraficosFormTest, ValoresAcompanhamSeusPontosEVaoParaOPdf)
{
    for (int i = 0; i < 12; ++i) {
        const QByteArray hora = QTime(6 + i, 0).toString(QStringLiteral("hh:mm:ss")).toLatin1();
        cupons->item({.data = k10, .hora = hora.constData(), .quantidade = i == 3 ? "1234.5" : "10"});
    }
    abreGrafico(TipoGrafico::Frentista);
    tela()->resize(1000, 600);
    tela()->BtOk->click();
    ASSERT_EQ(tela()->Paginas->currentWidget(), tela()->PgVisualizacao);
    QChart *chart = tela()->Grafico->chart();

    // Each label centred over its point; in sight exactly while its point is on the page.
    const auto confere = [&](const char *quando) {
        SCOPED_TRACE(quando);
        QCoreApplication::processEvents();
        const QRectF area = chart->plotArea();
        int vistos = 0;
        for (const TFGraficoVendas::RotuloPonto &p :
             tela()->rotulosPontos(TFGraficoVendas::RotuloPonto::Valor)) {
            const QPointF ponto = chart->mapToPosition(p.valor, p.serie);
            const QRectF caixa = p.texto->mapRectToScene(p.texto->boundingRect());
            const bool naPagina = ponto.x() >= area.left() - 0.5 && ponto.x() <= area.right() + 0.5;
            EXPECT_EQ(p.texto->isVisible(), naPagina) << p.texto->text().toStdString();
            if (!naPagina)
                continue;
            ++vistos;
            // Centred; at the plot's edges kept inside it, still over the point.
            EXPECT_GE(caixa.left(), area.left() - 0.5);
            EXPECT_LE(caixa.right(), area.right() + 0.5);
            if (std::min(ponto.x() - area.left(), area.right() - ponto.x()) >= caixa.width() / 2) {
                EXPECT_NEAR(caixa.center().x(), ponto.x(), 0.5);
            } else {
                EXPECT_TRUE(caixa.left() <= ponto.x() && ponto.x() <= caixa.right());
            }
            EXPECT_LE(caixa.bottom(), ponto.y());
            EXPECT_GT(caixa.bottom(), ponto.y() - 10);
        }
        EXPECT_GT(vistos, 0);
        return vistos;
    };
    confere("primeira");
    tela()->resize(1300, 700);
    confere("maior");
    tela()->Pontos->setValue(4);
    const QStringList pagina1 = valoresVistos(tela(), true);
    confere("quatro por pagina");
    tela()->BtPagPro->click();
    confere("segunda pagina");
    EXPECT_EQ(valoresVistos(tela(), true),
              (QStringList{S("1.234,500"), S("10,000"), S("10,000"), S("10,000")}))
        << "page 1: " << pagina1.join(QLatin1Char(' ')).toStdString();
    tela()->Pontos->setValue(50);
    confere("todos");

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "sem pdftotext";
    QTemporaryDir dir;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath(S("valores.pdf")));
    tela()->PImprimeGraficoEm(pdf);
    QProcess p;
    p.start(pdftotext, {dir.filePath(S("valores.pdf")), S("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(S("1.234,500"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("10,000"))) << texto.toStdString();
    for (const QString &r : rotulosEixoY(tela()))
        EXPECT_TRUE(texto.contains(r)) << r.toStdString();
}

TEST_F(GraficosFormTest, OutrosGraficosSemRotuloDeHorario)
{
    cupons->item({.data = k10, .hora = "08:10:00"});
    for (TipoGrafico tipo : {TipoGrafico::Frentista, TipoGrafico::Turno}) {
        abreGrafico(tipo);
        tela()->BtOk->click();
        ASSERT_EQ(tela()->GridAux->rowCount(), 1);
        EXPECT_TRUE(tela()->rotulosPontos().empty());
        delete form.data();
    }
}

TEST_F(GraficosFormTest, ItensDoMenu)
{
    instalaFormsPosto();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"VenFrent", "Vendas por &Frentistas", "FVendFrent", "posto::TFVendFrent", {}},
        {"HrPico", "&Horário de Pico", "FHorPico", "posto::TFHorPico", {}},
    });
}
