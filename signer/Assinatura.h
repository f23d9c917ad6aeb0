#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <stdexcept>

namespace assinador {

// A failure of the signing, its text in Portuguese as the programs print it after the marker.
class ErroAssinatura : public std::runtime_error
{
public:
    explicit ErroAssinatura(const QString &texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

// A failure of the exchange itself (no connection, no answer): the program ends with kSaidaComunicacao.
class ErroComunicacao : public ErroAssinatura
{
public:
    using ErroAssinatura::ErroAssinatura;
};

// An A1 certificate: the private key and the certificate of its holder, loaded from a PKCS#12 file.
class CertificadoA1
{
public:
    ~CertificadoA1();
    CertificadoA1(const CertificadoA1 &) = delete;
    CertificadoA1 &operator=(const CertificadoA1 &) = delete;

    QString titular() const { return m_titular; } // the subject's common name, "NAME:CNPJ"
    QDateTime validoDe() const { return m_validoDe; }
    QDateTime validoAte() const { return m_validoAte; }
    QByteArray certificadoDer() const;

    // Opaque OpenSSL handles (EVP_PKEY*, X509*), for the signing and the transport.
    void *chave() const { return m_chave; }
    void *certificado() const { return m_certificado; }

private:
    CertificadoA1() = default;
    friend std::shared_ptr<CertificadoA1> FCarregaCertificadoA1(const QString &, const QByteArray &,
                                                                const QDateTime &);
    void *m_chave = nullptr;
    void *m_certificado = nullptr;
    QString m_titular;
    QDateTime m_validoDe;
    QDateTime m_validoAte;
};

// Loads Arquivo with Senha and checks that it holds a key and is valid at Agora. Throws
// ErroAssinatura: the file missing or not a PKCS#12, a wrong password, no private key, expired or
// not yet valid.
std::shared_ptr<CertificadoA1>
FCarregaCertificadoA1(const QString &arquivo, const QByteArray &senha,
                      const QDateTime &agora = QDateTime::currentDateTimeUtc());

// Signs every element named Tag (local name, any namespace) of Xml with an enveloped XML-DSig
// signature placed right after it: one reference "#" + its Id (registered as an ID first),
// enveloped-signature and C14N 1.0 transforms, RSA-SHA1 and SHA-1, the holder's certificate alone in
// KeyInfo. The document's root without an Id is signed as a whole (reference "", the signature as
// its last child). Throws ErroAssinatura (not well-formed, no such element, a repeated Id, ...).
QByteArray FAssinaXml(const QByteArray &xml, const QString &tag, const CertificadoA1 &certificado);

// Checks the signature of every element named Tag: present, its one reference pointing at that
// element, digest and signature value right and, when AutoridadePem is given, the certificate in
// KeyInfo issued by it and valid now. Empty when all hold, otherwise the reason.
QString FVerificaAssinatura(const QByteArray &xml, const QString &tag, const QByteArray &autoridadePem = {});

// The subject's common name ("NAME:CNPJ") of a DER certificate, as a signature's KeyInfo carries it
// (base64-decoded); empty when it does not parse or has none.
QString FTitularCertificado(const QByteArray &der);

// The RSA-SHA1 signature of Texto's bytes in base64, for the documents that sign a text of their
// fields instead of an element.
QString FAssinaTextoRsaSha1(const QByteArray &texto, const CertificadoA1 &certificado);

// The São Paulo documents sign a text of each RPS's fields and of each cancelled note's key, besides
// the XML signature of the whole request. The RPS text, 86 characters: the provider's municipal
// inscription (8 digits), the RPS series (5, blank-padded), its number (12 digits), the issue date
// (AAAAMMDD), the taxation and status letters, "S"/"N" for the retained ISS, the service and the
// deduction amounts in cents (15 digits each), the service code (5 digits), the taker's document
// kind ("1" CPF, "2" CNPJ, "3" none) and the document (14 digits). Rps is an "RPS" element's text.
QByteArray FTextoAssinaturaRpsSP(const QByteArray &rpsXml);
// Puts "Assinatura" (the RSA-SHA1 of FTextoAssinaturaRpsSP, base64) first in every "RPS" of Xml and
// "AssinaturaCancelamento" (of the inscription, 8 digits, and the note's number, 12) after the
// "ChaveNFe" of every "Detalhe"; an existing one is replaced. Throws ErroAssinatura.
QByteArray FAssinaRpsSP(const QByteArray &xml, const CertificadoA1 &certificado);

// The Campinas RPS carries the SHA-1 (hexadecimal, lower case) of a text of its fields instead: the
// provider's municipal inscription (11 digits), the series (5, blank-padded), the number (12 digits),
// the issue date (AAAAMMDD), the taxation letter and a blank, the status letter, "S" for a withheld
// ISS ("R") or "N", the services less the deductions and the deductions in cents (15 digits each;
// the services are the sum of the items' "ValorTotal", the deductions of "ValorDeduzir"), the activity
// code (10 digits) and the taker's document (14 digits).
QByteArray FTextoAssinaturaRpsCampinas(const QByteArray &rpsXml);
// Puts that "Assinatura" first in every "RPS" of Xml (an existing one replaced).
QByteArray FAssinaRpsCampinas(const QByteArray &xml);

} // namespace assinador
