#pragma once

#include "printing/ImpressaoEtiquetas.h"

#include <QImage>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace impressao {

// A bar code drawn by Zint, one pixel per module (0 EAN, 1 Code 128); a null image when the
// text cannot be encoded.
QImage imagemCodigoBarras(const QString &texto, int modelo, double alturaEmModulos);

// The planned labels drawn on A4 portrait pages (units of 1/2.45 inch), to a PDF or a printer,
// or one page as an image.
bool salvaEtiquetasPdf(const std::vector<OperacaoEtiqueta> &ops, const QString &arquivo);
void imprimeEtiquetas(const std::vector<OperacaoEtiqueta> &ops, QPagedPaintDevice &dispositivo);
QImage paginaEtiquetas(const std::vector<OperacaoEtiqueta> &ops, int pagina, int dpi);
int quantidadePaginasEtiquetas(const std::vector<OperacaoEtiqueta> &ops);

} // namespace impressao
