#pragma once
// A plain sale of one product from a branch in São Paulo (CNPJ 12.345.678/0001-95, homologation) to a
// company in Campinas, invoice 00000123 series 1 of order 00000077, as the invoicing leaves it; and the
// authority's replies the sending's scenarios answer with over the loopback server.

#include "ServidorSoap.h"
#include "shell/db/Conexao.h"
#include "tests/support/Valores.h"

#include <QDate>
#include <QJsonArray>

#include <utility>
#include <vector>

namespace teste {

inline const QString kNumNfVendaTeste = QStringLiteral("00000123");

using CamposLinhaTeste = std::vector<std::pair<QString, db::Valor>>;

inline void insere(db::Conexao &cx, const QString &tabela, const CamposLinhaTeste &campos)
{
    QStringList nomes, marcas;
    for (const auto &[nome, valor] : campos) {
        nomes << nome;
        marcas << QLatin1Char(':') + nome;
    }
    db::Comando c =
        cx.preparar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    for (const auto &[nome, valor] : campos)
        c.bind(nome, valor);
    c.executar();
}

// A plain sale of one product from a branch in São Paulo to a company in Campinas.
inline void notaDeVenda(db::Conexao &cx)
{
    for (const char *t : {"FILIAIS", "CIDADES", "ESTADOS", "PARANFE", "CDOPERC", "CFOP", "CLIENTE",
                          "COMPCLIE", "CLASFISC", "PRODUTO", "PAISES"})
        cx.executar(S("DELETE FROM ") + QString::fromLatin1(t));
    insere(cx, S("FILIAIS"),
           {{S("CODEMPRESA"), S("01")},
            {S("CGC"), S("12.345.678/0001-95")},
            {S("RAZAOSOCIAL"), S("POSTO EXEMPLO LTDA")},
            {S("NOMEEMPRESA"), S("POSTO EXEMPLO")},
            {S("ENDERECO"), S("AV BRASIL")},
            {S("NUMERO"), S("1000")},
            {S("BAIRRO"), S("CENTRO")},
            {S("CODCIDADE"), S("00001")},
            {S("ESTADO"), S("SP")},
            {S("CEP"), S("01000-000")},
            {S("TELEFONE"), S("(11) 3333-4444")},
            {S("INSCEST"), S("111.222.333.444")},
            {S("INSCMUNICIPAL"), S("12345")},
            {S("CNAE"), S("4731800")}});
    insere(cx, S("CIDADES"),
           {{S("CODCIDADE"), S("00001")},
            {S("CIDADE"), S("SAO PAULO")},
            {S("ESTADO"), S("SP")},
            {S("CODMUNICIPIO"), S("3550308")}});
    insere(cx, S("CIDADES"),
           {{S("CODCIDADE"), S("00002")},
            {S("CIDADE"), S("CAMPINAS")},
            {S("ESTADO"), S("SP")},
            {S("CODMUNICIPIO"), S("3509502")}});
    insere(cx, S("ESTADOS"), {{S("ESTADO"), S("SP")}});
    insere(cx, S("PARANFE"),
           {{S("CODEMPRESA"), S("01")}, {S("TIPOAMBIENTE"), S("2")}, {S("CODREGTRIBUT"), S("3")}});
    insere(cx, S("CDOPERC"),
           {{S("CODOPER"), S("001")},
            {S("DESCRICAO"), S("VENDA")},
            {S("TPOPERACAO"), S("1")},
            {S("IPINFNAODESTACA"), S("N")}});
    insere(cx, S("CFOP"), {{S("CFOP"), S("5102")}, {S("DESCRICAO"), S("VENDA DE MERCADORIA ADQUIRIDA")}});
    insere(cx, S("CLIENTE"),
           {{S("CODCLIENTE"), S("00000001")},
            {S("NOME"), S("TRANSPORTADORA CLIENTE SA")},
            {S("CGCCPF"), S("98765432000198")},
            {S("ESTADO"), S("SP")},
            {S("CODCIDADE"), S("00002")},
            {S("CODPAIS"), S("1058")}});
    insere(cx, S("COMPCLIE"),
           {{S("CODCLIENTE"), S("00000001")},
            {S("ENDERECONFE"), S("RUA DAS FLORES")},
            {S("NUMERONFE"), S("55")}});
    insere(cx, S("CLASFISC"), {{S("CODCLASFIS"), S("001")}, {S("CODIGONCM"), S("27101932")}});
    insere(
        cx, S("PRODUTO"),
        {{S("CODPROD"), S("000010")}, {S("DESCRICAO"), S("OLEO LUBRIFICANTE")}, {S("CODCLASFIS"), S("001")}});
    insere(cx, S("NFSAIDC"),
           {{S("CODEMPRESA"), S("01")},
            {S("NUMNF"), kNumNfVendaTeste},
            {S("SERIE"), S("1")},
            {S("CODPEDIDO"), S("00000077")},
            {S("TIPOPEDIDO"), S("51")},
            {S("CODCLIENTE"), S("00000001")},
            {S("CODOPER"), S("001")},
            {S("NOP"), S("VENDA")},
            {S("DT_EMISSAO"), db::Valor(QDate(2013, 5, 20))},
            {S("DATASAIDA"), db::Valor(QDate(2013, 5, 20))},
            {S("HORASAIDA"), S("14:30")},
            {S("TOTALNF"), D("20.00")},
            {S("CANCELADO"), S("N")}});
    insere(cx, S("COMPLNF"),
           {{S("CODEMPRESA"), S("01")},
            {S("CODPEDIDO"), S("00000077")},
            {S("NUMNF"), kNumNfVendaTeste},
            {S("SERIE"), S("1")},
            {S("NOME"), S("TRANSPORTADORA CLIENTE SA")},
            {S("CGCCPF"), S("98.765.432/0001-98")},
            {S("PESSOA_FJ"), S("J")},
            {S("ENDERECO"), S("RUA DAS FLORES")},
            {S("NUMERONFE"), S("55")},
            {S("BAIRRO"), S("JARDIM")},
            {S("CODCIDADE"), S("00002")},
            {S("ESTADO"), S("SP")},
            {S("CEP"), S("13000-000")},
            {S("CODPAIS"), S("1058")},
            {S("INSCEST"), S("244.555.666.777")}});
    insere(cx, S("NFSAIDI"),
           {{S("CODEMPRESA"), S("01")},
            {S("NUMNF"), kNumNfVendaTeste},
            {S("SERIE"), S("1")},
            {S("CODPROD"), S("000010")},
            {S("CODGRADE"), S("0000")},
            {S("CFOP"), S("5102")},
            {S("UNIDADESAIDA"), S("UN")},
            {S("QUANTIDADE"), D("2")},
            {S("PRECOUNIT"), D("10.00")},
            {S("CODTRIBUT"), S("000")},
            {S("ALIQICM"), D("18")},
            {S("VLRBASEICMS"), D("20.00")},
            {S("VLRICMS"), D("3.60")},
            {S("CSTPIS"), S("01")},
            {S("ALIQPIS"), D("1.65")},
            {S("VLRPIS"), D("0.33")},
            {S("CSTCOFINS"), S("01")},
            {S("ALIQCOFINS"), D("7.60")},
            {S("VLRCOFINS"), D("1.52")}});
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
