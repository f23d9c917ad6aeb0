#include "nfe/transmissao/RequisicoesNFe.h"

#include "nfe/servicos/FuncoesNFe.h"

#include <QRegularExpression>

namespace nfe {

namespace {

QByteArray x(const QString &texto)
{
    return texto.toHtmlEscaped().toUtf8();
}

QByteArray abre(const char *raiz, const char *versao)
{
    return "<" + QByteArray(raiz) + " xmlns=\"" + kNamespaceNFe + "\" versao=\"" + versao + "\">";
}

// The authority's texts allow no line breaks nor doubled blanks.
QString umaLinha(const QString &texto)
{
    return texto.simplified();
}

} // namespace

QByteArray FConsStatServ(const QString &tpAmb, const QString &cUF)
{
    return abre("consStatServ", "2.00") + "<tpAmb>" + x(tpAmb) + "</tpAmb><cUF>" + x(cUF) +
           "</cUF><xServ>STATUS</xServ></consStatServ>";
}

QByteArray FConsDPEC(const QString &tpAmb, const QString &chave)
{
    return abre("consDPEC", "1.01") + "<tpAmb>" + x(tpAmb) + "</tpAmb><verAplic>" + x(kVerAplicDpec) +
           "</verAplic><chNFe>" + x(chave) + "</chNFe></consDPEC>";
}

QByteArray FEnviNFe(qint64 idLote, const QByteArray &nfeAssinada)
{
    return abre("enviNFe", "2.00") + "<idLote>" + QByteArray::number(idLote) + "</idLote>" +
           FSemDeclaracaoXml(nfeAssinada) + "</enviNFe>";
}

QByteArray FConsReciNFe(const QString &tpAmb, const QString &nRec)
{
    return abre("consReciNFe", "2.00") + "<tpAmb>" + x(tpAmb) + "</tpAmb><nRec>" + x(nRec) +
           "</nRec></consReciNFe>";
}

QByteArray FConsSitNFe(const QString &tpAmb, const QString &chave)
{
    return abre("consSitNFe", "2.01") + "<tpAmb>" + x(tpAmb) + "</tpAmb><xServ>CONSULTAR</xServ><chNFe>" +
           x(chave) + "</chNFe></consSitNFe>";
}

QByteArray FCancNFe(const QString &tpAmb, const QString &chave, const QString &nProt,
                    const QString &justificativa)
{
    return abre("cancNFe", "2.00") + "<infCanc Id=\"ID" + x(chave) + "\"><tpAmb>" + x(tpAmb) +
           "</tpAmb><xServ>CANCELAR</xServ><chNFe>" + x(chave) + "</chNFe><nProt>" + x(nProt) +
           "</nProt><xJust>" + x(umaLinha(justificativa)) + "</xJust></infCanc></cancNFe>";
}

QString FIdInutilizacao(const PedidoInutilizacao &p)
{
    return QStringLiteral("ID") + p.cUF + QStringLiteral("%1").arg(p.ano % 100, 2, 10, QLatin1Char('0')) +
           p.cnpj + QStringLiteral("55") + QStringLiteral("%1").arg(p.serie, 3, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(p.inicial, 9, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(p.final, 9, 10, QLatin1Char('0'));
}

QByteArray FInutNFe(const PedidoInutilizacao &p)
{
    return abre("inutNFe", "2.00") + "<infInut Id=\"" + x(FIdInutilizacao(p)) + "\"><tpAmb>" + x(p.tpAmb) +
           "</tpAmb><xServ>INUTILIZAR</xServ><cUF>" + x(p.cUF) + "</cUF><ano>" +
           QByteArray::number(p.ano % 100).rightJustified(2, '0') + "</ano><CNPJ>" + x(p.cnpj) +
           "</CNPJ><mod>55</mod><serie>" + QByteArray::number(p.serie) + "</serie><nNFIni>" +
           QByteArray::number(p.inicial) + "</nNFIni><nNFFin>" + QByteArray::number(p.final) +
           "</nNFFin><xJust>" + x(umaLinha(p.justificativa)) + "</xJust></infInut></inutNFe>";
}

QString FConfereJustificativaNFe(const QString &justificativa)
{
    const qsizetype n = umaLinha(justificativa).size();
    if (n < 15 || n > 255)
        return QStringLiteral("A justificativa deve ter de 15 a 255 caracteres (tem %1).").arg(n);
    return {};
}

QString FChaveDaNFe(const QByteArray &nfe)
{
    static const QRegularExpression id(QStringLiteral("<(?:[\\w.-]+:)?infNFe\\b[^>]*\\bId=\"NFe(\\d{44})\""));
    return id.match(QString::fromUtf8(nfe)).captured(1);
}

} // namespace nfe
