#pragma once
// The DPEC of an NF-e issued in contingency: the summary of the document declared to the national
// service before the NF-e itself can reach the authority.

#include <QByteArray>
#include <QString>

namespace nfe {

inline const QString kTagDpec = QStringLiteral("infDPEC");
inline const QString kEsquemaEnvDpec = QStringLiteral("nfe-dpec-PL_DPEC_101a/envDPEC_v1.01.xsd");
// The national DPEC service answers "124" when it registers a DPEC, "125" when a consultation finds it.
inline const QString kCStatDpecRegistrado = QStringLiteral("124");
inline const QString kCStatDpecEncontrado = QStringLiteral("125");

// The unsigned envDPEC (version 1.01) of one NF-e document (signed or not): the emitter's cUF,
// tpAmb, verProc, CNPJ and IE, and the document's key, recipient, UF and totals. Throws
// shell::ErroNegocio when the document cannot be read or has no emitter CNPJ.
QByteArray FMontaEnvDPEC(const QByteArray &nfe);

} // namespace nfe
