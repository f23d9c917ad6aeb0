#pragma once

#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QString>

// The text and number helpers the electronic documents' fields are built with. Their codes are
// padded with shell::FZerosEsquerdaNFe, as every area's.
namespace nfe {

// Only the digits 0-9 of S, in order.
QString FSomenteNumerosNFe(const QString &s);

// A document without its byte-order mark and XML declaration, trimmed: what goes inside another one
// (a batch, an nfeProc).
QByteArray FSemDeclaracaoXml(const QByteArray &documento);

// The processed NF-e (nfeProc) of the signed document and the authority's protNFe, each without its
// own XML declaration: the one form the transmission keeps and the e-mail carries.
QByteArray FNfeProc(const QByteArray &nfeAssinada, const QByteArray &protNFe);

} // namespace nfe
