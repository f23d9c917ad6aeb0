#pragma once

#include "fiscal/utilitarios/TermosLivros.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

// The term's one page, Letter (8.5 x 11 in), Arial, every text at its fixed place in inches from the
// page's top-left corner (the printer's margins are not added: the device paints the full page).
namespace fiscal {

void desenhaTermo(QPainter &p, const RegistroTermo &r);
// The device set to the Letter page without margins, then the page drawn.
void desenhaTermo(QPagedPaintDevice &dispositivo, const RegistroTermo &r);
// To a PDF file; false when it cannot be written.
bool gravaTermoPdf(const QString &arquivo, const RegistroTermo &r);

} // namespace fiscal
