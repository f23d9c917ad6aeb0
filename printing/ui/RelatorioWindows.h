#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPrinter;

namespace impressao {

// The text of a job laid out on A4 pages for the desktop printer or a PDF: one report page per
// printed page, fixed-pitch font of the stored size or the largest (up to 20 points) that fits.
class TRPFQReport
{
public:
    QString Texto;
    int LinhasPorPagina = 60;
    int Colunas = 80;
    int TamanhoFonte = 0; // points; 0 = fit the page
    bool Paisagem = false;
    QString Fonte = QStringLiteral("Courier New");

    // The pages: LinhasPorPagina lines each, blanks and empty lines at their ends removed.
    QStringList paginas() const;
    // Fits the font to the page when TamanhoFonte is 0 and returns the size used.
    int PAjustaFonte(QPagedPaintDevice &dispositivo);
    bool imprime(QPrinter &impressora);
    bool salvaPdf(const QString &arquivo);
    // One page drawn at the given resolution (preview).
    QImage renderizaPagina(int indice, int dpi);

private:
    void desenha(QPagedPaintDevice &dispositivo, int primeira, int ultima);
};

} // namespace impressao
