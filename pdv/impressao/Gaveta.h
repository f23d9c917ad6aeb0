#pragma once

#include <QByteArray>
#include <QString>

namespace pdv {

// Printer reset, then the drawer pulse (ESC v 210).
inline const QByteArray kBytesGaveta = QByteArrayLiteral("\x1B\x40\x1B\x76\xD2");

// Opens the cash drawer on the printer of Porta (RELATORP.PORTA of the current settings, "LPT1"
// when empty): the five bytes in one raw write to the device or raw queue the printing engine maps
// the port to. Empty when sent, else the text to show.
QString AbreGavetaClick(const QString &porta);

} // namespace pdv
