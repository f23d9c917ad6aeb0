#pragma once
// A supplier's processed NF-e as the authority returns it: the generated invoice signed with a
// throwaway certificate made by the test, with a protocol that matches it.

#include "nfe/ligacao/tests/NFeProcGerada.h"
#include "signer/Assinatura.h"

#include <QRegularExpression>

namespace teste {

// The invoice element "NFe" (namespace declared, unsigned) of a generated processed NF-e.
inline QByteArray nfeSemAssinatura(const QByteArray &proc)
{
    const qsizetype inicio = proc.indexOf("<NFe>");
    const qsizetype assinatura = proc.indexOf("<Signature ");
    return "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
           proc.mid(inicio + 5, assinatura - inicio - 5) + "</NFe>";
}

struct Protocolo
{
    QByteArray cStat = "100";
    QByteArray chNFe;  // empty: the invoice's key
    QByteArray digVal; // empty: the signature's digest
};

// Wraps a signed NFe into nfeProc with its protocol.
inline QByteArray nfeProcDe(const QByteArray &nfeAssinada, const QByteArray &versao, Protocolo p = {})
{
    QByteArray nfe = nfeAssinada;
    if (nfe.startsWith("<?xml"))
        nfe = nfe.mid(nfe.indexOf("?>") + 2).trimmed();
    const QString texto = QString::fromUtf8(nfe);
    if (p.chNFe.isEmpty())
        p.chNFe = QRegularExpression(QStringLiteral("Id=\"NFe(\\d+)\"")).match(texto).captured(1).toLatin1();
    if (p.digVal.isEmpty())
        p.digVal = QRegularExpression(QStringLiteral("<DigestValue>([^<]*)</DigestValue>"))
                       .match(texto)
                       .captured(1)
                       .toLatin1();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
           "versao=\"" +
           versao + "\">" + nfe + "<protNFe versao=\"" + versao +
           "\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_006</verAplic><chNFe>" + p.chNFe +
           "</chNFe><dhRecbto>2011-01-10T14:35:00</dhRecbto><nProt>135110000000001</nProt><digVal>" +
           p.digVal + "</digVal><cStat>" + p.cStat +
           "</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>"
           "</nfeProc>\n";
}

} // namespace teste
