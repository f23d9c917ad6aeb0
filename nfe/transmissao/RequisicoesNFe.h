#pragma once

#include <QByteArray>
#include <QString>

// The request documents of the NF-e 2.00 web services, as text ready for the schema check. The
// cancellation and the invalidation still need their signature (infCanc, infInut).
namespace nfe {

inline constexpr const char *kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

QByteArray FConsStatServ(const QString &tpAmb, const QString &cUF);
// One NF-e per batch: the signed NF-e (its XML declaration left out).
QByteArray FEnviNFe(qint64 idLote, const QByteArray &nfeAssinada);
QByteArray FConsReciNFe(const QString &tpAmb, const QString &nRec);
// The invoice status query of version 2.01.
QByteArray FConsSitNFe(const QString &tpAmb, const QString &chave);
// The query of an NF-e key's DPEC at the national service (version 1.01).
inline const QString kVerAplicDpec = QStringLiteral("CorvanePosto");
QByteArray FConsDPEC(const QString &tpAmb, const QString &chave);
QByteArray FCancNFe(const QString &tpAmb, const QString &chave, const QString &nProt,
                    const QString &justificativa);

struct PedidoInutilizacao
{
    QString tpAmb, cUF, cnpj;
    int ano = 0; // two digits
    int serie = 0;
    qint64 inicial = 0, final = 0;
    QString justificativa;
};
QByteArray FInutNFe(const PedidoInutilizacao &pedido);
// "ID" + cUF + year + CNPJ + model 55 + series (3) + first (9) + last (9).
QString FIdInutilizacao(const PedidoInutilizacao &pedido);

// The justification of a cancellation or an invalidation: 15 to 255 characters once trimmed.
// "" when it is, else the message.
QString FConfereJustificativaNFe(const QString &justificativa);

// The access key of a signed NF-e (infNFe's Id without "NFe"); "" when there is none.
QString FChaveDaNFe(const QByteArray &nfe);

} // namespace nfe
