#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nfe {

// The schema errors of a document against the main schema xsdPrincipal (a path; a relative one is
// taken under FPastaEsquemasNFe()), each as "linha N, coluna C: mensagem"; empty when it validates.
// The schema set of each main file is compiled once per process and shared by every thread. Nothing
// is read from the network, nor any file outside the main schema's folder; the document itself may
// load no external resource at all. A schema that cannot be compiled answers its own errors.
QStringList FErrosEsquema(const QByteArray &documento, const QString &xsdPrincipal);

// Empty when the schema set of xsdPrincipal compiles, else why it does not (its errors joined).
QString FErroCompilacaoEsquema(const QString &xsdPrincipal);

// The folder of the installed NF-e 2.00 schema package: "Corvane.ini" [NFe] PastaEsquemas beside
// the program, "nfe-PL_006s" when not set; a relative name is taken under the schema folder of
// PastasNFe.
QString FPastaEsquemasNFe();
// The same, read from the "Corvane.ini" of pastaPrograma, a relative name under pastaXsd.
QString FPastaEsquemasNFe(const QString &pastaPrograma, const QString &pastaXsd);

} // namespace nfe
