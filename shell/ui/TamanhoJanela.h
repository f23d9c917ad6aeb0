#pragma once

#include <QSize>
#include <QString>

// A dialog's own size kept in the window-settings file ("Brisolt.ini", shell::TFrmBasico's), under its
// section with the keys "Width" and "Height".
namespace shell {

// The size saved, `padrao` when the file, section or a key is missing or not a positive number.
QSize FLeTamanhoJanela(const QString &secao, const QSize &padrao);
void PGravaTamanhoJanela(const QString &secao, const QSize &tamanho);

} // namespace shell
