#include "billing/boletos/ui/PaginaBoleto.h"

#include "billing/boletos/Titulo.h"
#include "printing/BarrasCodigo.h"
#include "printing/ConfiguracaoImpressao.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <zint.h>

namespace boletos {

namespace {

class Desenho
{
public:
    Desenho(QPainter &p, const QRectF &area) : m_p(p), m_area(area), m_f(area.width() / 190.0) {}

    double mm(double v) const { return v * m_f; }
    QPointF pt(double x, double y) const { return m_area.topLeft() + QPointF(mm(x), mm(y)); }

    void fonte(double alturaMm, bool negrito = false)
    {
        QFont f(QStringLiteral("Sans"));
        f.setPixelSize(qMax(1, int(mm(alturaMm))));
        f.setBold(negrito);
        m_p.setFont(f);
    }
    void linha(double x1, double y1, double x2, double y2, double espessura = 0.2)
    {
        m_p.setPen(QPen(Qt::black, mm(espessura)));
        m_p.drawLine(pt(x1, y1), pt(x2, y2));
    }
    void texto(double x, double y, double w, double h, const QString &t,
               int alinha = Qt::AlignLeft | Qt::AlignVCenter)
    {
        m_p.setPen(Qt::black);
        m_p.drawText(QRectF(pt(x, y), QSizeF(mm(w), mm(h))), alinha | Qt::TextSingleLine, t);
    }
    // A box with its small caption on top and its value below.
    void campo(double x, double y, double w, double h, const QString &rotulo, const QString &valor,
               int alinha = Qt::AlignLeft)
    {
        m_p.setPen(QPen(Qt::black, mm(0.2)));
        m_p.drawRect(QRectF(pt(x, y), QSizeF(mm(w), mm(h))));
        fonte(1.8);
        texto(x + 0.8, y + 0.3, w - 1.6, 2.4, rotulo);
        fonte(2.8, true);
        texto(x + 0.8, y + h - 4.0, w - 1.6, 3.6, valor, alinha | Qt::AlignVCenter);
    }
    void cabecalho(double y, const QString &banco, const QString &codigo, const QString &direita,
                   bool linhaGrande)
    {
        // a long bank name shrinks to its box rather than run under the code
        double altura = 3.6;
        fonte(altura, true);
        while (altura > 2.0 && QFontMetricsF(m_p.font()).horizontalAdvance(banco) > mm(59))
            fonte(altura -= 0.2, true);
        texto(0, y, 60, 7, banco);
        linha(60, y + 1, 60, y + 7, 0.6);
        fonte(4.6, true);
        texto(60, y, 22, 7, codigo, Qt::AlignHCenter | Qt::AlignVCenter);
        linha(82, y + 1, 82, y + 7, 0.6);
        fonte(3.0, linhaGrande);
        texto(84, y, 106, 7, direita, Qt::AlignRight | Qt::AlignVCenter);
        linha(0, y + 7, 190, y + 7, 0.4);
    }
    void codigoBarras(double x, double y, const QString &digitos)
    {
        const double modulo = 0.254;
        const double altura = 13.0;
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(Qt::black);
        for (const auto &b : impressao::FBarrasCodigo(BARCODE_C25INTER, digitos.toLatin1()).barras)
            m_p.drawRect(QRectF(pt(x + b.first * modulo, y), QSizeF(mm(b.second * modulo), mm(altura))));
        m_p.setBrush(Qt::NoBrush);
    }

private:
    QPainter &m_p;
    QRectF m_area;
    double m_f;
};

} // namespace

void desenhaBoleto(QPainter &p, const QRectF &area, const TFBoletaPersonal &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    Desenho d(p, area);

    // Payer's receipt.
    d.cabecalho(0, r.txtNomeBanco, r.txtCodigoBanco, QStringLiteral("Recibo do Pagador"), false);
    d.campo(0, 8, 110, 9, QStringLiteral("Beneficiário"), r.txtCedente);
    d.campo(110, 8, 45, 9, QStringLiteral("Agência/Código do Beneficiário"), r.txtAgenciaCodigoCedente);
    d.campo(155, 8, 35, 9, QStringLiteral("Vencimento"), r.txtDataVencimento, Qt::AlignRight);
    d.campo(0, 17, 40, 9, QStringLiteral("Número do Documento"), r.txtNumeroDocumento);
    d.campo(40, 17, 20, 9, QStringLiteral("Espécie"), r.txtEspecieMoeda);
    d.campo(60, 17, 25, 9, QStringLiteral("Quantidade"), r.txtQuantidadeMoeda);
    d.campo(85, 17, 55, 9, QStringLiteral("Nosso Número"), r.txtNossoNumero, Qt::AlignRight);
    d.campo(140, 17, 50, 9, QStringLiteral("(=) Valor do Documento"), r.txtValorDocumento, Qt::AlignRight);
    d.campo(0, 26, 190, 9, QStringLiteral("Pagador"), r.txtSacadoNome);
    d.fonte(2.0);
    d.texto(140, 36, 50, 4, QStringLiteral("Autenticação Mecânica"), Qt::AlignRight | Qt::AlignVCenter);

    // Cut line, then the payment slip.
    const double y0 = 60;
    for (double x = 0; x < 190; x += 3)
        d.linha(x, y0 - 4, x + 1.5, y0 - 4, 0.2);
    d.cabecalho(y0, r.txtNomeBanco2, r.txtCodigoBanco2, r.linhaDigitavel, true);
    double y = y0 + 8;
    d.campo(0, y, 140, 9, QStringLiteral("Local de Pagamento"), r.txtLocalPagamento);
    d.campo(140, y, 50, 9, QStringLiteral("Vencimento"), r.txtDataVencimento2, Qt::AlignRight);
    y += 9;
    d.campo(0, y, 140, 9, QStringLiteral("Beneficiário"), r.txtCedente);
    d.campo(140, y, 50, 9, QStringLiteral("Agência/Código do Beneficiário"), r.txtAgenciaCodigoCedente2,
            Qt::AlignRight);
    y += 9;
    d.campo(0, y, 30, 9, QStringLiteral("Data do Documento"), r.txtDataDocumento);
    d.campo(30, y, 40, 9, QStringLiteral("Número do Documento"), r.txtNumeroDocumento);
    d.campo(70, y, 25, 9, QStringLiteral("Espécie Doc."), r.txtEspecieDocto);
    d.campo(95, y, 15, 9, QStringLiteral("Aceite"), r.txtAceite);
    d.campo(110, y, 30, 9, QStringLiteral("Data Processamento"), r.txtDataDocumento);
    d.campo(140, y, 50, 9, QStringLiteral("Nosso Número"), r.txtNossoNumero2, Qt::AlignRight);
    y += 9;
    d.campo(0, y, 30, 9, QStringLiteral("Uso do Banco"), r.txtUsoBanco);
    d.campo(30, y, 25, 9, QStringLiteral("Carteira"), r.txtCarteira);
    d.campo(55, y, 15, 9, QStringLiteral("Espécie"), r.txtEspecieMoeda2);
    d.campo(70, y, 40, 9, QStringLiteral("Quantidade"), r.txtQuantidadeMoeda2);
    d.campo(110, y, 30, 9, QStringLiteral("Valor"), QString());
    d.campo(140, y, 50, 9, QStringLiteral("(=) Valor do Documento"), r.txtValorDocumento2, Qt::AlignRight);
    y += 9;
    // Instructions beside the deductions and additions.
    d.linha(0, y, 0, y + 36);
    d.fonte(1.8);
    d.texto(0.8, y + 0.3, 138, 2.4, QStringLiteral("Instruções (texto de responsabilidade do beneficiário)"));
    d.fonte(2.6);
    for (int i = 0; i < r.txtInstrucoes.size() && i < 8; ++i)
        d.texto(0.8, y + 3.5 + i * 4, 138, 4, r.txtInstrucoes[i]);
    d.campo(140, y, 50, 9, QStringLiteral("(-) Desconto / Abatimento"), r.txtValorDescontoAbatimento,
            Qt::AlignRight);
    d.campo(140, y + 9, 50, 9, QStringLiteral("(+) Mora / Multa"), r.txtValorMoraMulta, Qt::AlignRight);
    d.campo(140, y + 18, 50, 9, QStringLiteral("(+) Outros Acréscimos"), QString(), Qt::AlignRight);
    d.campo(140, y + 27, 50, 9, QStringLiteral("(=) Valor Cobrado"), r.txtValorCobrado, Qt::AlignRight);
    y += 36;
    d.linha(0, y, 190, y);
    d.fonte(1.8);
    d.texto(0.8, y + 0.3, 30, 2.4, QStringLiteral("Pagador"));
    d.fonte(2.6);
    d.texto(12, y + 0.5, 176, 4,
            r.txtSacadoNome2 + (r.txtSacadoDocumento.isEmpty()
                                    ? QString()
                                    : QStringLiteral("  CPF/CNPJ: ") + r.txtSacadoDocumento));
    for (int i = 0; i < r.txtSacadoEndereco.size() && i < 2; ++i)
        d.texto(12, y + 4.5 + i * 4, 176, 4, r.txtSacadoEndereco[i]);
    y += 13;
    d.linha(0, y, 190, y, 0.4);
    d.fonte(2.0);
    d.texto(120, y + 0.5, 70, 3, QStringLiteral("Autenticação Mecânica - Ficha de Compensação"),
            Qt::AlignRight | Qt::AlignVCenter);
    // quiet zone of at least ten modules on the left
    d.codigoBarras(5, y + 4, r.codigoBarras);
    p.restore();
}

void desenhaBoletos(QPagedPaintDevice &dispositivo, const QList<TFBoletaPersonal> &boletos)
{
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter p(&dispositivo);
    const QRect area = dispositivo.pageLayout().paintRectPixels(dispositivo.logicalDpiX());
    for (qsizetype i = 0; i < boletos.size(); ++i) {
        if (i > 0)
            dispositivo.newPage();
        desenhaBoleto(p, QRectF(0, 0, area.width(), area.height()), boletos[i]);
    }
}

bool gravaBoletosPdf(const QString &arquivo, const QList<TFBoletaPersonal> &boletos)
{
    QPdfWriter pdf(arquivo);
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Boletos"));
    desenhaBoletos(pdf, boletos);
    return QFile::exists(arquivo);
}

namespace {

TFBoletaPersonal paginaDoTitulo(const TgbTitulo &t)
{
    TFBoletaPersonal rel;
    rel.IndiceImpressora = t.IndiceImpressora;
    PLegendasBoletaPersonal(t, rel);
    t.PPreencheBoletaPersonal(rel);
    return rel;
}

void escolheImpressora(QPrinter &impressora, int indice)
{
    const QStringList nomes = impressao::PListaImpressoras();
    if (indice >= 0 && indice < nomes.size())
        impressora.setPrinterName(nomes[indice]);
}

} // namespace

void visualizaBoletas(const QList<TFBoletaPersonal> &boletos, QWidget *pai)
{
    if (boletos.isEmpty())
        return;
    QPrinter impressora(QPrinter::HighResolution);
    escolheImpressora(impressora, boletos.first().IndiceImpressora);
    QPrintPreviewDialog dlg(&impressora, pai);
    dlg.setWindowTitle(QStringLiteral("Boleta Bancária"));
    dlg.resize(1000, 700);
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                     [&](QPrinter *p) { desenhaBoletos(*p, boletos); });
    dlg.exec();
}

void imprimeBoletas(const QList<TFBoletaPersonal> &boletos)
{
    if (boletos.isEmpty())
        return;
    QPrinter impressora(QPrinter::HighResolution);
    escolheImpressora(impressora, boletos.first().IndiceImpressora);
    desenhaBoletos(impressora, boletos);
}

void imprimeBoleta(const TFBoletaPersonal &rel)
{
    imprimeBoletas({rel});
}

void PImprime(const TgbTitulo &titulo)
{
    imprimeBoleta(paginaDoTitulo(titulo));
}

} // namespace boletos
