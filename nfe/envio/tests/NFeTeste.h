#pragma once
// A small NF-e for the sending's tests: the fields the sending and the DPEC read, its tpEmis and
// contingency fields as asked. Not signed.

#include <QByteArray>
#include <QString>

namespace teste {

inline const QString kChaveNormalTeste = QStringLiteral("35110212345678000195550020000045671000045679");

struct OpcoesNFeTeste
{
    QByteArray chave = kChaveNormalTeste.toUtf8();
    QByteArray tpEmis = "1";
    QByteArray dhCont;
    QByteArray xJust;
};

inline QByteArray nfeTeste(const OpcoesNFeTeste &o = {})
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<infNFe versao=\"2.00\" Id=\"NFe" +
        o.chave +
        "\"><ide><cUF>35</cUF><cNF>00004567</cNF><natOp>VENDA</natOp><mod>55</mod><serie>2</serie>"
        "<nNF>4567</nNF><dEmi>2011-02-15</dEmi><tpNF>1</tpNF><tpEmis>" +
        o.tpEmis + "</tpEmis><cDV>9</cDV><tpAmb>1</tpAmb><verProc>1.0</verProc>";
    if (!o.dhCont.isEmpty())
        xml += "<dhCont>" + o.dhCont + "</dhCont><xJust>" + o.xJust + "</xJust>";
    xml += "</ide><emit><CNPJ>12345678000195</CNPJ><xNome>AUTO POSTO ESTRELA DO VALE LTDA</xNome>"
           "<IE>111222333444</IE></emit><dest><CPF>52998224725</CPF><xNome>MARIA DAS GRACAS FROTAS</xNome>"
           "<enderDest><UF>SP</UF></enderDest><IE>ISENTO</IE></dest>"
           "<total><ICMSTot><vBC>102.00</vBC><vICMS>18.36</vICMS><vBCST>0.00</vBCST><vST>0.00</vST>"
           "<vProd>102.00</vProd><vNF>102.00</vNF></ICMSTot></total></infNFe></NFe>";
    return xml;
}

} // namespace teste
