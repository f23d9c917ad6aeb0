#pragma once

#include "billing/boletos/BoletaPersonal.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace boletos {

class TgbTitulo;

// One boleto drawn in `area` (millimetres are taken from its width): the payer's receipt above,
// the payment slip with the digitable line and the Interleaved 2 of 5 bar code below.
void desenhaBoleto(QPainter &p, const QRectF &area, const TFBoletaPersonal &rel);

// Each boleto on its own page of the device.
void desenhaBoletos(QPagedPaintDevice &dispositivo, const QList<TFBoletaPersonal> &boletos);

// To a PDF file; false when it cannot be written.
bool gravaBoletosPdf(const QString &arquivo, const QList<TFBoletaPersonal> &boletos);

// The title's page: captions, the title's fill, then printed on the printer of rel.IndiceImpressora
// (-1: the default one). Throw like TgbTitulo::PPreencheBoletaPersonal.
void PImprime(const TgbTitulo &titulo);
// The page already filled.
void imprimeBoleta(const TFBoletaPersonal &rel);
// Several pages in one preview or one job, on the printer of the first page's index.
void visualizaBoletas(const QList<TFBoletaPersonal> &boletos, QWidget *pai = nullptr);
void imprimeBoletas(const QList<TFBoletaPersonal> &boletos);

} // namespace boletos
