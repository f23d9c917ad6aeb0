#pragma once
// A plain sale of one product from a branch in São Paulo (CNPJ 12.345.678/0001-95, homologation) to a
// company in Campinas, invoice 00000123 series 1 of order 00000077, as the invoicing leaves it; and the
// authority's replies the sending's scenarios answer with over the loopback server.

#include "ServidorSoap.h"
#include "nfe/emissao/tests/CadastrosNFeTeste.h"
#include "shell/db/Conexao.h"
#include "tests/support/Valores.h"

#include <QDate>
#include <QJsonArray>

#include <utility>
#include <vector>

namespace teste {

inline const QString kNumNfVendaTeste = QStringLiteral("00000123");

// A plain sale of one product from a branch in São Paulo to a company in Campinas, whose client has no
// e-mail address: the sending mails nothing.
inline void notaDeVenda(db::Conexao &cx)
{
    cadastrosNFe(cx);
    cx.executar(S("UPDATE CLIENTE SET EMAIL = NULL"));
    notaNFe(cx, kNumNfVendaTeste, "001", "VENDA", "20.00");
    cx.executar(S("UPDATE COMPLNF SET EMAIL = NULL"));
    itemNFe(cx, kNumNfVendaTeste, S("000010"), "2", "10.00");
}

inline QString ret(const char *raiz, const QString &corpo, const char *versao = "2.00")
{
    return QStringLiteral("<%1 xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"%3\">%2</%1>")
        .arg(QLatin1String(raiz), corpo, QLatin1String(versao));
}

// A protocol of the key the client sent last, unless another is given.
inline QString protNFe(const char *cStat, const char *xMotivo, const QString &chave = S("@CHAVE@"))
{
    const bool comNumero = qstrcmp(cStat, "100") == 0;
    return QStringLiteral("<protNFe versao=\"2.00\"><infProt Id=\"ID135130000123456\"><tpAmb>2</tpAmb>"
                          "<verAplic>SP_NFE_PL_006</verAplic><chNFe>%1</chNFe><dhRecbto>2013-05-20T14:32:05"
                          "</dhRecbto>%2<cStat>%3</cStat><xMotivo>%4</xMotivo></infProt></protNFe>")
        .arg(chave,
             comNumero ? S("<nProt>135130000123456</nProt><digVal>b3qGC3AW/A1d8xHRmLzxN1bdQk0=</digVal>")
                       : QString(),
             QLatin1String(cStat), QString::fromUtf8(xMotivo));
}

inline QJsonArray lote103()
{
    return {ServidorSoap::resposta(ret(
        "retEnviNFe", S("<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>103</cStat><xMotivo>Lote recebido com "
                        "sucesso</xMotivo><cUF>35</cUF><infRec><nRec>351000000012345</nRec><dhRecbto>2013-05-"
                        "20T14:32:00</dhRecbto><tMed>1</tMed></infRec>")))};
}

inline QJsonArray recibo104(const QString &protocolos)
{
    return {ServidorSoap::resposta(
        ret("retConsReciNFe", S("<tpAmb>2</tpAmb><verAplic>SP</verAplic><nRec>"
                                "351000000012345</nRec><cStat>104</cStat><xMotivo>Lote "
                                "processado</xMotivo><cUF>35</cUF>") +
                                  protocolos))};
}

inline QJsonArray consulta(const char *cStat, const char *xMotivo, bool comProtocolo)
{
    return {ServidorSoap::resposta(
        ret("retConsSitNFe",
            S("<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>%1</cStat><xMotivo>%2"
              "</xMotivo><cUF>35</cUF><chNFe>@CHAVE@</chNFe>")
                    .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo)) +
                (comProtocolo ? protNFe("100", "Autorizado o uso da NF-e") : QString()),
            "2.01"))};
}

inline QJsonArray naoConsta()
{
    return consulta("217", "Rejeicao: NF-e nao consta na base de dados da SEFAZ", false);
}

inline QJsonArray dpec(const char *raiz, const char *cStat, const char *xMotivo)
{
    const QString reg =
        S("<retDPEC versao=\"1.01\"><infDPECReg Id=\"RETDPEC12345678000195\"><tpAmb>2</tpAmb>"
          "<verAplic>AN</verAplic><cStat>124</cStat><xMotivo>DPEC recebido</xMotivo><dhRegDPEC>"
          "2013-05-20T14:40:00</dhRegDPEC><nRegDPEC>135130000000777</nRegDPEC></infDPECReg>"
          "</retDPEC>");
    if (qstrcmp(raiz, "retDPEC") == 0)
        return {ServidorSoap::resposta(QString(reg).replace(
            S("<retDPEC "), S("<retDPEC xmlns=\"http://www.portalfiscal.inf.br/nfe\" ")))};
    return {ServidorSoap::resposta(
        ret(raiz,
            S("<tpAmb>2</tpAmb><verAplic>AN</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo>")
                    .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo)) +
                reg,
            "1.01"))};
}

inline const QJsonArray kFecha{QJsonObject{{"fechar", true}}};

} // namespace teste
