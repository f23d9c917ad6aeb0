#include "printing/ui/RelatorioWindows.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace impressao {

namespace {

QPageLayout layoutA4(bool paisagem)
{
    // Top and left margins of 10 mm, none at the bottom and right.
    return QPageLayout(QPageSize(QPageSize::A4), paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 0, 0), QPageLayout::Millimeter);
}

QFont fonteFixa(const QString &nome, int pontos)
{
    QFont f(nome);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(pontos);
    return f;
}

} // namespace

QStringList TRPFQReport::paginas() const
{
    QStringList linhas = Texto.split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    QStringList r;
    const int n = LinhasPorPagina > 0 ? LinhasPorPagina : 60;
    for (qsizetype i = 0; i < linhas.size(); i += n) {
        QStringList pagina = linhas.mid(i, n);
        for (QString &l : pagina)
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
        while (!pagina.isEmpty() && pagina.last().isEmpty())
            pagina.removeLast();
        r << pagina.join(QLatin1Char('\n'));
    }
    // Padding after the last page leaves empty pages behind; they are not printed.
    while (r.size() > 1 && r.last().isEmpty())
        r.removeLast();
    return r;
}

int TRPFQReport::PAjustaFonte(QPagedPaintDevice &dispositivo)
{
    if (TamanhoFonte > 0)
        return TamanhoFonte;
    const QRectF util = dispositivo.pageLayout().paintRectPixels(dispositivo.logicalDpiX());
    int tamanho = 20;
    const auto largura = [&](int t) {
        return QFontMetricsF(fonteFixa(Fonte, t), &dispositivo).horizontalAdvance(QLatin1Char('_')) * Colunas;
    };
    const auto altura = [&](int t) {
        return QFontMetricsF(fonteFixa(Fonte, t), &dispositivo).height() * LinhasPorPagina;
    };
    while (tamanho >= 2 && largura(tamanho) > util.width())
        --tamanho;
    while (tamanho >= 2 && altura(tamanho) > util.height())
        --tamanho;
    TamanhoFonte = tamanho;
    return tamanho;
}

void TRPFQReport::desenha(QPagedPaintDevice &dispositivo, int primeira, int ultima)
{
    const QStringList ps = paginas();
    const int tamanho = PAjustaFonte(dispositivo);
    QPainter p(&dispositivo);
    p.setFont(fonteFixa(Fonte, tamanho));
    const QFontMetricsF m(p.font(), &dispositivo);
    for (int i = primeira; i <= ultima && i < ps.size(); ++i) {
        if (i > primeira)
            dispositivo.newPage();
        double y = m.ascent();
        for (const QString &l : ps[i].split(QLatin1Char('\n'))) {
            p.drawText(QPointF(0, y), l);
            y += m.height();
        }
    }
}

bool TRPFQReport::imprime(QPrinter &impressora)
{
    impressora.setPageLayout(layoutA4(Paisagem));
    desenha(impressora, 0, int(paginas().size()) - 1);
    return true;
}

bool TRPFQReport::salvaPdf(const QString &arquivo)
{
    QPdfWriter pdf(arquivo);
    pdf.setResolution(300);
    pdf.setPageLayout(layoutA4(Paisagem));
    pdf.setCreator(QStringLiteral("CorvanePosto"));
    desenha(pdf, 0, int(paginas().size()) - 1);
    return QFile::exists(arquivo);
}

QImage TRPFQReport::renderizaPagina(int indice, int dpi)
{
    // Drawn into a PDF-less page of the same layout, then onto an image at the screen size.
    const QPageLayout layout = layoutA4(Paisagem);
    const QSize tamanho = layout.fullRectPixels(dpi).size();
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QStringList ps = paginas();
    if (indice < 0 || indice >= ps.size())
        return img;
    QPainter p(&img);
    const QRect util = layout.paintRectPixels(dpi);
    p.translate(util.topLeft());
    // Point sizes on an image follow its resolution.
    img.setDotsPerMeterX(int(dpi / 0.0254));
    img.setDotsPerMeterY(int(dpi / 0.0254));
    QFont f = fonteFixa(Fonte, TamanhoFonte > 0 ? TamanhoFonte : 10);
    f.setPixelSize(qMax(1, int((TamanhoFonte > 0 ? TamanhoFonte : 10) * dpi / 72.0)));
    p.setFont(f);
    const QFontMetricsF m(f);
    double y = m.ascent();
    for (const QString &l : ps[indice].split(QLatin1Char('\n'))) {
        p.drawText(QPointF(0, y), l);
        y += m.height();
    }
    return img;
}

} // namespace impressao
