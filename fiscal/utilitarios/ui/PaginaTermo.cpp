#include "fiscal/utilitarios/ui/PaginaTermo.h"

#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace fiscal {

namespace {

struct Escrita
{
    QPainter &p;
    double dpi;

    double pol(double polegadas) const { return polegadas * dpi; }
    void fonte(double pontos, bool negrito = false)
    {
        // Arial, else a face of the same metrics, so the labels end where the page expects them.
        QFont f;
        f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        p.setFont(f);
    }
    // Left-aligned from x; `largura` 0 runs to the page's right edge.
    void texto(double x, double topo, const QString &t, double largura = 0)
    {
        const double w = largura > 0 ? pol(largura) : pol(8.5 - x);
        p.drawText(QRectF(pol(x), pol(topo), w, p.fontMetrics().height() * 1.2), Qt::AlignLeft | Qt::AlignTop,
                   t);
    }
    void centrado(double de, double ate, double topo, const QString &t)
    {
        p.drawText(QRectF(pol(de), pol(topo), pol(ate - de), p.fontMetrics().height() * 1.2),
                   Qt::AlignHCenter | Qt::AlignTop, t);
    }
    void bloco(double x, double topo, double largura, double altura, const QString &t)
    {
        p.drawText(QRectF(pol(x), pol(topo), pol(largura), pol(altura)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    }
    void linha(double de, double ate, double topo)
    {
        p.drawLine(QPointF(pol(de), pol(topo)), QPointF(pol(ate), pol(topo)));
    }
};

} // namespace

void desenhaTermo(QPainter &p, const RegistroTermo &r)
{
    Escrita e{p, double(p.device()->logicalDpiY())};
    p.save();
    p.setPen(QPen(Qt::black, std::max(1.0, e.dpi / 96.0)));
    e.fonte(10);
    e.texto(6.6, 0.3, QStringLiteral("FOLHA:"));
    e.texto(7.2, 0.3, QString::number(r.folha));
    e.fonte(18, true);
    e.centrado(0.5, 8.0, 0.5, QStringLiteral("Livro de Movimentação de Combustíveis (L.M.C.)"));
    e.fonte(10);
    e.centrado(1.0, 7.5, 0.9,
               QStringLiteral("(Portaria n.º 26, de 13/11/92 do Departamento Nacional de Combustíveis)"));
    e.texto(3.2, 1.7, QStringLiteral("No. de Ordem:"));
    e.texto(4.4, 1.7, QString::number(r.ordemLmc));
    e.fonte(20);
    e.texto(2.8, 2.0, QStringLiteral("Termo de"));
    e.texto(4.0, 2.0, r.termo);
    e.fonte(10);
    e.texto(1.21, 2.8, QStringLiteral("Contém este livro"));
    e.fonte(9);
    e.texto(2.38, 2.8, r.numFolhas);
    e.fonte(10);
    e.texto(0.8, 3.0, QStringLiteral("folhas numeradas eletronicamente, do nº 000001 ao nº"));
    e.texto(4.48, 3.0, r.quantFolhas);
    e.texto(0.8, 3.2, QStringLiteral("do estabelecimento do contribuinte abaixo identificado:"));
    const struct
    {
        const char *rotulo;
        const QString &valor;
        double x;
    } linhas[] = {{"Nome", r.nomeEmpresa, 1.5}, {"Endereço", r.endereco, 1.5},
                  {"Bairro", r.bairro, 1.5},    {"Cidade", r.cidade, 1.5},
                  {"Estado", r.estado, 1.5},    {"Inscrição Estadual", r.inscEst, 2.2},
                  {"CNPJ", r.cgc, 1.5},         {"Inscrição Municipal", r.inscMunicipal, 2.2}};
    double topo = 3.8;
    for (const auto &l : linhas) {
        const bool bairro = QByteArray(l.rotulo) == "Bairro"; // its line also holds the CEP
        e.texto(0.8, topo, QString::fromUtf8(l.rotulo));
        e.texto(l.x, topo, l.valor, bairro ? 5.5 - l.x : 0);
        if (bairro) {
            e.texto(5.5, topo, QStringLiteral("CEP"));
            e.texto(5.8, topo, r.cep);
        }
        topo += 0.3;
    }
    e.texto(0.8, 6.2, QStringLiteral("Distribuidora com a qual opera:"));
    e.bloco(2.9, 6.2, 4.9, 0.6, r.distribuidora);
    e.texto(0.8, 6.8, QStringLiteral("Capacidade nominal de armazenamento:"));
    e.texto(3.5, 6.8, r.armazenamento);
    e.texto(0.8, 7.7, QStringLiteral("Registrado na Junta Comercial sob nº"));
    e.texto(3.3, 7.7, r.registroJunta);
    e.centrado(1.5, 7.0, 8.0, r.cidadeData);
    e.linha(1.5, 7.0, 8.6);
    e.centrado(1.5, 7.0, 8.7, r.socioPrincipal);
    e.texto(1.5, 9.0, QStringLiteral("CPF:"));
    e.texto(2.0, 9.0, r.cpfPrincipal);
    e.linha(1.5, 7.0, 9.8);
    e.centrado(1.5, 6.9, 9.9, r.nomeContadorPrincipal);
    e.texto(1.5, 10.2, QStringLiteral("CRC:"));
    e.texto(2.0, 10.2, r.crcPrincipal);
    e.texto(0.8, 10.72, QStringLiteral("Registrado para:"));
    p.restore();
}

void desenhaTermo(QPagedPaintDevice &dispositivo, const RegistroTermo &r)
{
    dispositivo.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p(&dispositivo);
    if (p.isActive())
        desenhaTermo(p, r);
}

bool gravaTermoPdf(const QString &arquivo, const RegistroTermo &r)
{
    {
        QPdfWriter pdf(arquivo);
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Termo de") + r.termo);
        desenhaTermo(pdf, r);
    }
    return QFile::exists(arquivo) && QFile(arquivo).size() > 0;
}

} // namespace fiscal
