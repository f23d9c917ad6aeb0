#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

// The client area's laser printouts: drawn in millimetres from the top-left corner inside the
// page's margins, so each report states its positions as the printed form has them.
namespace clientes {

class Folha
{
public:
    explicit Folha(QPagedPaintDevice &d, QPageSize::PageSizeId papel = QPageSize::A4, double margem = 10)
        : m_dispositivo(d)
    {
        d.setPageLayout(QPageLayout(QPageSize(papel), QPageLayout::Portrait,
                                    QMarginsF(margem, margem, margem, margem), QPageLayout::Millimeter));
        m_largura = d.pageLayout().paintRect(QPageLayout::Millimeter).width();
        m_altura = d.pageLayout().paintRect(QPageLayout::Millimeter).height();
    }
    bool inicia() { return m_p.begin(&m_dispositivo); }
    void termina() { m_p.end(); }
    void novaPagina() { m_dispositivo.newPage(); }
    double mm(double v) const { return v * m_dispositivo.logicalDpiX() / 25.4; }
    // The printable width and height in millimetres.
    double largura() const { return m_largura; }
    double altura() const { return m_altura; }
    void fonte(double pontos, bool negrito = false, bool sublinhado = false, bool italico = false,
               const QString &familia = QStringLiteral("Arial"))
    {
        QFont f(familia);
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        f.setUnderline(sublinhado);
        f.setItalic(italico);
        m_p.setFont(f);
    }
    // Text with its top at (x, y), on one line unless a width and height are given.
    void texto(double x, double y, const QString &t, double largura = 0, double altura = 0,
               int alinhamento = Qt::AlignLeft)
    {
        if (largura <= 0) {
            const QRectF r(mm(x), mm(y), mm(m_largura) - mm(x), mm(8));
            m_p.drawText(r, alinhamento | Qt::AlignTop | Qt::TextSingleLine, t);
        } else {
            const QRectF r(mm(x), mm(y), mm(largura), mm(altura > 0 ? altura : 6));
            m_p.drawText(r, alinhamento | Qt::AlignTop | (altura > 0 ? Qt::TextWordWrap : Qt::TextSingleLine),
                         t);
        }
    }
    // Right-aligned ending at x.
    void textoDireita(double x, double y, const QString &t)
    {
        m_p.drawText(QRectF(0, mm(y), mm(x), mm(8)), Qt::AlignRight | Qt::AlignTop, t);
    }
    void linha(double x1, double y1, double x2, double y2)
    {
        m_p.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
    }
    void caixa(double x, double y, double l, double a) { m_p.drawRect(QRectF(mm(x), mm(y), mm(l), mm(a))); }
    // The height in millimetres of one line of the current font.
    double alturaLinha() const { return m_p.fontMetrics().height() * 25.4 / m_dispositivo.logicalDpiY(); }

private:
    QPagedPaintDevice &m_dispositivo;
    QPainter m_p;
    double m_largura = 190, m_altura = 277;
};

} // namespace clientes
