#pragma once
// A supplier's processed invoice (nfeProc) of layout 1.10 or 2.00 with any number of items, valid against
// the layout's schema, the values of its first items known to the tests. The signature's values are
// placeholders: nothing here checks them.

#include <QByteArray>

namespace teste {

enum class Leiaute
{
    v110,
    v200
};

inline QByteArray nfeProcGerada(Leiaute leiaute, int itens)
{
    const bool v2 = leiaute == Leiaute::v200;
    const QByteArray versao = v2 ? "2.00" : "1.10";
    const QByteArray chave = "35110112345678000195550010000001231000001235";
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" +
                   versao + "\"><NFe><infNFe versao=\"" + versao + "\" Id=\"NFe" + chave + "\">";
    x += "<ide><cUF>35</cUF><cNF>" + QByteArray(v2 ? "00000123" : "000000123") +
         "</cNF><natOp>COMPRA PARA REVENDA</natOp><indPag>1</indPag><mod>55</mod><serie>1</serie>"
         "<nNF>123</nNF><dEmi>2011-01-10</dEmi><dSaiEnt>2011-01-10</dSaiEnt>";
    if (v2)
        x += "<hSaiEnt>14:30:00</hSaiEnt>";
    x +=
        "<tpNF>1</tpNF><cMunFG>3550308</cMunFG>"
        "<NFref><refNFe>35101012345678000195550010000000991000000990</refNFe></NFref>"
        "<NFref><refNF><cUF>35</cUF><AAMM>1012</AAMM><CNPJ>12345678000195</CNPJ><mod>01</mod><serie>0</serie>"
        "<nNF>77</nNF></refNF></NFref>"
        "<tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>5</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><procEmi>0</procEmi>"
        "<verProc>1.0</verProc></ide>";
    x += "<emit><CNPJ>12345678000195</CNPJ><xNome>DISTRIBUIDORA EXEMPLO "
         "LTDA</xNome><xFant>DISTRIBUIDORA</xFant>"
         "<enderEmit><xLgr>AV BRASIL</xLgr><nro>1000</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
         "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01000000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
         "<fone>1133334444</fone></enderEmit><IE>111222333444</IE>";
    if (v2)
        x += "<CRT>3</CRT>";
    x += "</emit><dest><CNPJ>98765432000198</CNPJ><xNome>POSTO CLIENTE LTDA</xNome><enderDest><xLgr>RUA DAS "
         "FLORES</xLgr><nro>55</nro><xBairro>JARDIM</xBairro><cMun>3509502</cMun><xMun>CAMPINAS</xMun>"
         "<UF>SP</UF><CEP>13000000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></enderDest>"
         "<IE>244555666777</IE></dest>";
    for (int i = 0; i < itens; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        const bool combustivel = i % 2 == 1;
        x += "<det nItem=\"" + n + "\"><prod><cProd>" + QByteArray::number(1000 + i) +
             "</cProd><cEAN/><xProd>PRODUTO " + n +
             "</xProd><NCM>27101932</NCM><CFOP>5102</CFOP><uCom>UN"
             "</uCom><qCom>2.0000</qCom><vUnCom>75.0000</vUnCom><vProd>150.00</vProd><cEANTrib/><uTrib>UN"
             "</uTrib><qTrib>2.0000</qTrib><vUnTrib>75.0000</vUnTrib>";
        if (v2)
            x += "<indTot>1</indTot>";
        if (combustivel) {
            x += "<comb><cProdANP>210203001</cProdANP><CODIF>123</CODIF><qTemp>2.0000</qTemp>";
            if (v2)
                x += "<UFCons>SP</UFCons>";
            x += "<CIDE><qBCProd>2.0000</qBCProd><vAliqProd>0.0700</vAliqProd><vCIDE>0.14</vCIDE></CIDE>";
            if (!v2)
                x += "<ICMSComb><vBCICMS>150.00</vBCICMS><vICMS>27.00</vICMS><vBCICMSST>0.00</vBCICMSST>"
                     "<vICMSST>0.00</vICMSST></ICMSComb>";
            x += "</comb>";
        }
        x += "</prod><imposto><ICMS>";
        if (combustivel)
            x += v2 ? "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>150.00</vBCSTRet><vICMSSTRet>27.00"
                      "</vICMSSTRet></ICMS60>"
                    : "<ICMS60><orig>0</orig><CST>60</CST><vBCST>150.00</vBCST><vICMSST>27.00</vICMSST>"
                      "</ICMS60>";
        else
            x += "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>150.00</vBC><pICMS>18.00</pICMS>"
                 "<vICMS>27.00</vICMS></ICMS00>";
        x += "</ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>150.00</vBC><pIPI>10.00</pIPI>"
             "<vIPI>15.00</vIPI></IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>150.00</vBC><pPIS>1.65</pPIS>"
             "<vPIS>2.48</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>150.00</vBC>"
             "<pCOFINS>7.60</pCOFINS><vCOFINS>11.40</vCOFINS></COFINSAliq></COFINS></imposto>";
        if (i == 0)
            x += "<infAdProd>LOTE 77</infAdProd>";
        x += "</det>";
    }
    x += "<total><ICMSTot><vBC>150.00</vBC><vICMS>27.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST>"
         "<vProd>300.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
         "<vIPI>30.00</vIPI><vPIS>4.96</vPIS><vCOFINS>22.80</vCOFINS><vOutro>0.00</vOutro><vNF>330.00</vNF>"
         "</ICMSTot></total>";
    x += "<transp><modFrete>0</modFrete><transporta><CNPJ>11222333000181</CNPJ><xNome>FRETES RAPIDOS LTDA"
         "</xNome><IE>333444555666</IE><xEnder>RUA DO PORTO 10</xEnder><xMun>SANTOS</xMun><UF>SP</UF>"
         "</transporta><veicTransp><placa>AAA1111</placa><UF>SP</UF></veicTransp><reboque><placa>BBB2222"
         "</placa><UF>SP</UF></reboque><reboque><placa>CCC3333</placa><UF>PR</UF><RNTC>123</RNTC></reboque>"
         "<vol><qVol>2</qVol><esp>CAIXA</esp></vol><vol><qVol>1</qVol><esp>FARDO</esp><lacres><nLacre>L1"
         "</nLacre></lacres><lacres><nLacre>L2</nLacre></lacres><lacres><nLacre>L3</nLacre></lacres></vol>"
         "</transp>";
    x += "<cobr><fat><nFat>123</nFat><vOrig>330.00</vOrig><vLiq>330.00</vLiq></fat><dup><nDup>123/1</nDup>"
         "<dVenc>2011-02-10</dVenc><vDup>165.00</vDup></dup><dup><nDup>123/2</nDup><dVenc>2011-03-10</dVenc>"
         "<vDup>165.00</vDup></dup></cobr>";
    x += "<infAdic><infCpl>PEDIDO 456</infCpl><obsCont xCampo=\"pedido\"><xTexto>456</xTexto></obsCont>"
         "<obsCont xCampo=\"outro\"><xTexto>789</xTexto></obsCont></infAdic>";
    if (v2) {
        x += "<cana><safra>2010/2011</safra><ref>01/2011</ref>";
        for (int d = 1; d <= 31; ++d)
            x += "<forDia dia=\"" + QByteArray::number(d) + "\"><qtde>" + QByteArray::number(d) +
                 ".0000000000</qtde></forDia>";
        x += "<qTotMes>496.0000000000</qTotMes><qTotAnt>0.0000000000</qTotAnt><qTotGer>496.0000000000</"
             "qTotGer>"
             "<vFor>1000.00</vFor><vTotDed>0.00</vTotDed><vLiqFor>1000.00</vLiqFor></cana>";
    }
    x += "</infNFe><Signature "
         "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
         "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
         "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#NFe" +
         chave +
         "\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
         "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
         "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>"
         "EfatjsUqKYSrqv18O1FlA3hcIHI=</DigestValue></Reference></SignedInfo><SignatureValue>"
         "c2lnbmF0dXJlIG9mIGEgdGVzdCBkb2N1bWVudA==</SignatureValue><KeyInfo><X509Data><X509Certificate>"
         "Y2VydGlmaWNhdGUgb2YgYSB0ZXN0IGRvY3VtZW50</X509Certificate></X509Data></KeyInfo></Signature></NFe>";
    x += "<protNFe versao=\"" + versao +
         "\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_006</verAplic><chNFe>" + chave +
         "</chNFe><dhRecbto>2011-01-10T14:35:00</dhRecbto><nProt>135110000000001</nProt><digVal>"
         "EfatjsUqKYSrqv18O1FlA3hcIHI=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
         "</infProt></protNFe></nfeProc>\n";
    return x;
}

} // namespace teste
