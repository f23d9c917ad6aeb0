#pragma once
// The DANFE: the printed companion of an NF-e, drawn on A4 portrait from the signed document read by
// `LoadNFe` (every value as the file holds it), with the access key as a Code 128 bar code.

#include "nfe/ligacao/NFe.h"
#include "printing/BarrasCodigo.h"

#include <QList>
#include <QPair>
#include <QString>

class QPagedPaintDevice;

namespace nfe {

// The authorisation of use as the authority answered it (empty in contingency before transmission).
struct ProtocoloDanfe
{
    QString nProt;
    QString dhRecbto; // "2011-01-10T14:31:05"
};

// The 44 digits of the access key (the Id of infNFe without its "NFe" prefix).
QString FChaveAcessoDanfe(TXMLTNFe &nota);
// "3511 0112 3456 ..." : the key in groups of four.
QString FChaveEmGrupos(const QString &chave);
// The text a DANFE of that emission type (ide.tpEmis) shows in place of the authorisation; empty
// for the normal emission.
QString FTextoContingenciaDanfe(const QString &tpEmis);
// The bars of the key's Code 128 (subset C for digits): (start, width) of each bar in modules and
// the total of modules. Empty when the text cannot be encoded.
using BarrasCodigo = impressao::BarrasCodigo;
BarrasCodigo FBarrasCode128(const QString &dados);

// Draws the DANFE on the device (A4 portrait is set here), one page after another.
void PDesenhaDanfe(TXMLTNFe &nota, const ProtocoloDanfe &protocolo, QPagedPaintDevice &dispositivo);
// Loads the signed NF-e file and writes its DANFE as PDF; throws shell::ErroNegocio with the reason
// when the file cannot be read or the PDF written.
void PGeraDanfePdf(const QString &arquivoNFe, const ProtocoloDanfe &protocolo, const QString &arquivoPdf);

} // namespace nfe
