#include "printing/ui/DesenhoEtiquetas.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <zint.h>

namespace impressao {

namespace {

constexpr double PolegadasPorUnidade = 1 / 2.45;

QFont fonte(int pontos, bool negrito, bool italico, double dpi)
{
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(qMax(1, int(qMax(1, pontos) * dpi / 72.0 + 0.5)));
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

// Draws the operations of one page (or every page, turning pages on the device).
void desenha(QPainter &p, const std::vector<OperacaoEtiqueta> &ops, double dpi, int so,
             QPagedPaintDevice *dispositivo)
{
    const double u = PolegadasPorUnidade * dpi; // pixels per unit
    int pagina = 0;
    double y = 0;
    for (const OperacaoEtiqueta &o : ops) {
        if (o.tipo == OperacaoEtiqueta::NovaPagina) {
            ++pagina;
            y = 0;
            if (dispositivo && so < 0)
                dispositivo->newPage();
            continue;
        }
        if (so >= 0 && pagina != so)
            continue;
        switch (o.tipo) {
        case OperacaoEtiqueta::VaiPara:
            y = o.y * u;
            break;
        case OperacaoEtiqueta::NovaLinha:
            y += QFontMetricsF(fonte(o.tamanhoFonte, false, false, dpi)).lineSpacing();
            break;
        case OperacaoEtiqueta::Texto: {
            const QFont f = fonte(o.tamanhoFonte, o.negrito, o.italico, dpi);
            p.setFont(f);
            const QFontMetricsF m(f);
            double x = o.x * u;
            if (o.alinhamento == QLatin1Char('C'))
                x -= m.horizontalAdvance(o.texto) / 2;
            else if (o.alinhamento == QLatin1Char('D'))
                x -= m.horizontalAdvance(o.texto);
            p.drawText(QPointF(x, y + m.ascent()), o.texto);
            break;
        }
        case OperacaoEtiqueta::CodigoBarras: {
            const double largura = o.larguraBarra > 0 ? o.larguraBarra : 0.02;
            const QImage img = imagemCodigoBarras(o.texto, o.modelo, o.altura / largura);
            if (img.isNull())
                break;
            const double px = largura * u; // pixels per module
            p.drawImage(QRectF(o.x * u, o.y * u, img.width() * px, img.height() * px), img);
            y = o.y * u + img.height() * px;
            break;
        }
        case OperacaoEtiqueta::NovaPagina:
            break;
        }
    }
}

QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

QImage imagemCodigoBarras(const QString &texto, int modelo, double alturaEmModulos)
{
    zint_symbol *s = ZBarcode_Create();
    if (!s)
        return {};
    s->symbology = modelo == 1 ? BARCODE_CODE128 : BARCODE_EANX;
    s->scale = 0.5f; // one pixel per module
    s->height = float(qMax(5.0, alturaEmModulos));
    const QByteArray dados = texto.trimmed().toLatin1();
    QImage img;
    if (ZBarcode_Encode(s, reinterpret_cast<const unsigned char *>(dados.constData()), int(dados.size())) <
            ZINT_ERROR &&
        ZBarcode_Buffer(s, 0) < ZINT_ERROR && s->bitmap) {
        img = QImage(s->bitmap, s->bitmap_width, s->bitmap_height, s->bitmap_width * 3, QImage::Format_RGB888)
                  .copy();
    }
    ZBarcode_Delete(s);
    return img;
}

int quantidadePaginasEtiquetas(const std::vector<OperacaoEtiqueta> &ops)
{
    int n = ops.empty() ? 0 : 1;
    for (const OperacaoEtiqueta &o : ops)
        if (o.tipo == OperacaoEtiqueta::NovaPagina)
            ++n;
    return n;
}

void imprimeEtiquetas(const std::vector<OperacaoEtiqueta> &ops, QPagedPaintDevice &dispositivo)
{
    dispositivo.setPageLayout(a4());
    QPainter p(&dispositivo);
    desenha(p, ops, dispositivo.logicalDpiX(), -1, &dispositivo);
}

bool salvaEtiquetasPdf(const std::vector<OperacaoEtiqueta> &ops, const QString &arquivo)
{
    QPdfWriter pdf(arquivo);
    pdf.setResolution(300);
    imprimeEtiquetas(ops, pdf);
    return true;
}

QImage paginaEtiquetas(const std::vector<OperacaoEtiqueta> &ops, int pagina, int dpi)
{
    QImage img(a4().fullRectPixels(dpi).size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    desenha(p, ops, dpi, pagina, nullptr);
    return img;
}

} // namespace impressao
