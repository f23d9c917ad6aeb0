#pragma once

#include <QString>

namespace nfe {

// The parts of an NF-e access key, each as it goes into the key (digits, zero-padded by the key).
struct PartesChaveAcesso
{
    QString cUF;    // 2: the issuer's state code
    QString aamm;   // 4: year and month of issue
    QString cnpj;   // 14: the issuer's CNPJ
    QString serie;  // 3
    QString nNF;    // 9
    QString tpEmis; // 1
    QString cNF;    // 8: the random code of the document
};

// The modulus-11 check digit of the 43 digits of a key: weights 2 to 9 from the right, again and
// again; a remainder of 0 or 1 gives 0, any other 11 minus it. -1 when the text is not 43 digits.
int FDigitoChaveAcesso(const QString &chave43);

// The 44-digit key: cUF AAMM CNPJ "55" serie nNF tpEmis cNF cDV. Empty when a part is not digits
// or too long for its place.
QString FMontaChaveAcesso(const PartesChaveAcesso &partes);

// A fresh random cNF (8 digits) for one document.
QString FCodigoNumericoNFe();

// The two-digit code of a state's abbreviation ("SP" -> "35"); empty when unknown.
QString FCodigoUF(const QString &uf);

} // namespace nfe
