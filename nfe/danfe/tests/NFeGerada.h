#pragma once
// A signed-looking NF-e of any number of items for the DANFE's tests and benchmark (the signature
// is not checked by the DANFE).

#include <QByteArray>
#include <QString>

namespace teste {

struct OpcoesNFeGerada
{
    int itens = 120;
    QByteArray tpEmis = "1";
    QByteArray tpAmb = "1";
    QByteArray dhCont;
    QByteArray xJust;
};

inline QByteArray codigoItemGerado(int n)
{
    return "P" + QByteArray::number(n).rightJustified(4, '0');
}

inline QByteArray nfeGerada(const OpcoesNFeGerada &o)
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<infNFe versao=\"2.00\" Id=\"NFe35110212345678000195550020000045671000045679\"><ide>"
        "<cUF>35</cUF><cNF>00004567</cNF><natOp>VENDA DE COMBUSTIVEIS E LUBRIFICANTES</natOp>"
        "<indPag>0</indPag><mod>55</mod><serie>2</serie><nNF>4567</nNF><dEmi>2011-02-15</dEmi>"
        "<tpNF>1</tpNF><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>" +
        o.tpEmis + "</tpEmis><cDV>9</cDV><tpAmb>" + o.tpAmb +
        "</tpAmb><finNFe>1</finNFe><procEmi>0</procEmi><verProc>1.0</verProc>";
    if (!o.dhCont.isEmpty())
        xml += "<dhCont>" + o.dhCont + "</dhCont><xJust>" + o.xJust + "</xJust>";
    xml +=
        "</ide><emit><CNPJ>12345678000195</CNPJ><xNome>AUTO POSTO ESTRELA DO VALE LTDA</xNome><enderEmit>"
        "<xLgr>RODOVIA ANHANGUERA</xLgr><nro>KM 100</nro><xBairro>DISTRITO INDUSTRIAL</xBairro>"
        "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>05000000</CEP><fone>1140041234</fone>"
        "</enderEmit><IE>111222333444</IE><IM>99887766</IM><CRT>3</CRT></emit><dest><CPF>52998224725</CPF>"
        "<xNome>MARIA DAS GRACAS FROTAS</xNome><enderDest><xLgr>RUA DOS PINHEIROS</xLgr><nro>77</nro>"
        "<xBairro>PINHEIROS</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>05422000</CEP>"
        "</enderDest><IE>ISENTO</IE></dest>";
    for (int i = 1; i <= o.itens; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Every seventh item has a long description and an additional text: rows of several lines.
        const QByteArray descricao = i % 7 == 0
                                         ? "PRODUTO GERADO " + codigoItemGerado(i) +
                                               " COM UMA DESCRICAO BEM MAIS LONGA QUE A COLUNA DO DANFE"
                                         : "PRODUTO GERADO " + codigoItemGerado(i);
        xml += "<det nItem=\"" + n + "\"><prod><cProd>" + codigoItemGerado(i) + "</cProd><cEAN/><xProd>" +
               descricao +
               "</xProd><NCM>27101932</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
               "<vUnCom>25.5000</vUnCom><vProd>51.00</vProd><cEANTrib/><uTrib>UN</uTrib><qTrib>2.0000</qTrib>"
               "<vUnTrib>25.5000</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig>"
               "<CST>00</CST><modBC>3</modBC><vBC>51.00</vBC><pICMS>18.00</pICMS><vICMS>9.18</vICMS></ICMS00>"
               "</ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT>"
               "</COFINS></imposto>";
        if (i % 7 == 0)
            xml += "<infAdProd>LOTE " + n + " VALIDADE 12/2012</infAdProd>";
        xml += "</det>";
    }
    const QByteArray total = QByteArray::number(o.itens * 51) + ".00";
    const QByteArray icms = QByteArray::number(o.itens * 918 / 100) + "." +
                            QByteArray::number(o.itens * 918 % 100).rightJustified(2, '0');
    xml += "<total><ICMSTot><vBC>" + total + "</vBC><vICMS>" + icms +
           "</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>" + total +
           "</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
           "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>" +
           total +
           "</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp>"
           "<infAdic><infCpl>DOCUMENTO GERADO PARA TESTE</infCpl></infAdic></infNFe></NFe>";
    return xml;
}

} // namespace teste
