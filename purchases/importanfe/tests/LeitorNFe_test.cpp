#include "purchases/importanfe/LeitorNFe.h"
#include "purchases/importanfe/tests/Fixturas.h"

#include <gtest/gtest.h>

using compras::TClassNFeImportaXMLv110;
using compras::TClassNFeImportaXMLv200;

namespace {

// Item 0's ICMS group of the generated file put in place of another.
QByteArray comIcmsDoItem0(teste::Leiaute l, const QByteArray &grupo)
{
    QByteArray x = teste::nfeProcGerada(l, 2);
    const QByteArray antigo =
        "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>150.00</vBC><pICMS>18.00"
        "</pICMS><vICMS>27.00</vICMS></ICMS00>";
    const qsizetype p = x.indexOf(antigo);
    x.replace(p, antigo.size(), grupo);
    return x;
}

} // namespace

TEST(TClassNFeImportaXMLv110, LeOsCaminhosDoLeiaute)
{
    QTemporaryDir dir;
    const QString arquivo = teste::gravaArquivo(dir, "n.xml", teste::nfeProcGerada(teste::Leiaute::v110, 2));
    TClassNFeImportaXMLv110 l(arquivo);
    EXPECT_EQ(l.FEmitCNPJ(), QStringLiteral("12345678000195"));
    EXPECT_EQ(l.FEmitUF(), QStringLiteral("SP"));
    EXPECT_EQ(l.FEmitFone(), QStringLiteral("1133334444"));
    EXPECT_EQ(l.FIdeNNF(), QStringLiteral("123"));
    EXPECT_EQ(l.FIdeDEmi(), QStringLiteral("2011-01-10"));
    EXPECT_EQ(l.FTranspXEnder(), QStringLiteral("RUA DO PORTO 10"));
    EXPECT_EQ(l.FTranspCPF(), QString());
    EXPECT_EQ(l.FTotalVNF(), QStringLiteral("330.00"));
    EXPECT_EQ(l.FDetCount(), 2);
    EXPECT_EQ(l.FDetCProd(1), QStringLiteral("1001"));
    EXPECT_EQ(l.FDetQCom(0), QStringLiteral("2.0000"));
    EXPECT_EQ(l.FDetIPIPIPI(0), QStringLiteral("10.00"));
    EXPECT_EQ(l.FDetICMS00VBC(0), QStringLiteral("150.00"));
    EXPECT_EQ(l.FDetICMSOrigCST(0), QStringLiteral("000"));
    EXPECT_EQ(l.FDetICMS60VBCST(1), QStringLiteral("150.00"));
    EXPECT_EQ(l.FDetICMS60VICMSST(1), QStringLiteral("27.00"));
    EXPECT_EQ(l.FDetICMSOrigCST(1), QStringLiteral("060"));
    EXPECT_EQ(l.FDupCount(), 2);
    EXPECT_EQ(l.FDupNDup(1), QStringLiteral("123/2"));
    EXPECT_EQ(l.FDupDVenc(0), QStringLiteral("2011-02-10"));
    // Layout 1.10 has neither: the base's answers.
    EXPECT_EQ(l.FIdeHSaiEnt(), QString());
    EXPECT_EQ(l.FDetIndTot(0), QStringLiteral("1"));
    EXPECT_EQ(l.FVersaoLayout(), -1);
}

TEST(TClassNFeImportaXMLv110, CadaGrupoDeIcmsSoPelosSeusLeitores)
{
    QTemporaryDir dir;
    struct Caso
    {
        const char *nome;
        QByteArray grupo;
        QString origCst;
    } casos[] = {
        {"10",
         "<ICMS10><orig>1</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>"
         "18.00</vICMS><modBCST>4</modBCST><vBCST>130.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>5.40"
         "</vICMSST></ICMS10>",
         QStringLiteral("110")},
        {"40", "<ICMS40><orig>2</orig><CST>41</CST></ICMS40>", QStringLiteral("241")},
        {"sem grupo", "", QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo =
            teste::gravaArquivo(dir, "n.xml", comIcmsDoItem0(teste::Leiaute::v110, c.grupo));
        TClassNFeImportaXMLv110 l(arquivo);
        EXPECT_EQ(l.FDetICMSOrigCST(0), c.origCst);
        EXPECT_EQ(l.FDetICMS00VBC(0), QString());
        EXPECT_EQ(l.FDetICMS00VICMS(0), QString());
        EXPECT_EQ(l.FDetICMS00Orig(0), QString());
        if (std::string(c.nome) == "10") {
            EXPECT_EQ(l.FDetICMS10VBC(0), QStringLiteral("100.00"));
            EXPECT_EQ(l.FDetICMS10VICMSST(0), QStringLiteral("5.40"));
            EXPECT_EQ(l.FDetICMS10Orig(0), QStringLiteral("1"));
        }
        if (std::string(c.nome) == "40") {
            EXPECT_EQ(l.FDetICMS40Orig(0), QStringLiteral("2"));
            EXPECT_EQ(l.FDetICMS60Orig(0), QString());
        }
    }
}

TEST(TClassNFeImportaXMLv110, GruposAusentesLemVazioEOArquivoFicaIgual)
{
    QTemporaryDir dir;
    QByteArray x = teste::nfeProcGerada(teste::Leiaute::v110, 3);
    // No IPI on item 0, no carrier, no billing.
    x.replace(x.indexOf("<IPI>"), x.indexOf("</IPI>") + 6 - x.indexOf("<IPI>"), "");
    x.replace(x.indexOf("<transporta>"), x.indexOf("</transporta>") + 13 - x.indexOf("<transporta>"), "");
    x.replace(x.indexOf("<cobr>"), x.indexOf("</cobr>") + 7 - x.indexOf("<cobr>"), "");
    const QString arquivo = teste::gravaArquivo(dir, "n.xml", x);
    TClassNFeImportaXMLv110 l(arquivo);
    EXPECT_EQ(l.FDetIPIVIPI(0), QString());
    EXPECT_EQ(l.FDetIPIPIPI(0), QString());
    EXPECT_EQ(l.FDetIPIVIPI(1), QStringLiteral("15.00"));
    EXPECT_EQ(l.FDupCount(), 0);
    EXPECT_EQ(l.FTranspCNPJ(), QString());
    EXPECT_EQ(l.FTranspXNome(), QString());
    EXPECT_EQ(l.FTranspModFrete(), QStringLiteral("0"));

    l.PSetDetCProd(2, QStringLiteral("000777"));
    l.PSetDetVUnCom(2, QStringLiteral("9.5000"));
    l.PSetDetQCom(2, QStringLiteral("3.0000"));
    EXPECT_EQ(l.FDetCProd(2), QStringLiteral("000777"));
    EXPECT_EQ(l.FDetVUnCom(2), QStringLiteral("9.5000"));
    EXPECT_EQ(l.FDetQCom(2), QStringLiteral("3.0000"));
    EXPECT_EQ(l.FDetCProd(1), QStringLiteral("1001"));
    EXPECT_EQ(teste::lerArquivo(arquivo), x);
}

TEST(TClassNFeImportaXMLv110, ForaDaListaFalhaComOErroDaLista)
{
    QTemporaryDir dir;
    QByteArray x = teste::nfeProcGerada(teste::Leiaute::v110, 0);
    const QString arquivo = teste::gravaArquivo(dir, "n.xml", x);
    TClassNFeImportaXMLv110 l(arquivo);
    EXPECT_EQ(l.FDetCount(), 0);
    EXPECT_THROW(l.FDetCProd(0), nfe::ErroXml);
    EXPECT_THROW(l.FDupVDup(2), nfe::ErroXml);
    EXPECT_THROW(TClassNFeImportaXMLv110(teste::gravaArquivo(dir, "r.xml", "<nfeProc")), nfe::ErroXml);
}

TEST(TClassNFeImportaXMLv200, HoraEIndicadorDoLeiaute200)
{
    QTemporaryDir dir;
    QByteArray x = teste::nfeProcGerada(teste::Leiaute::v200, 3);
    // indTot "1", "0", absent.
    const qsizetype segundo = x.indexOf("<indTot>1</indTot>", x.indexOf("<indTot>1</indTot>") + 1);
    x.replace(segundo, 18, "<indTot>0</indTot>");
    const qsizetype terceiro = x.lastIndexOf("<indTot>1</indTot>");
    x.remove(terceiro, 18);
    const QString arquivo = teste::gravaArquivo(dir, "n.xml", x);
    TClassNFeImportaXMLv200 l(arquivo);
    EXPECT_EQ(l.FIdeHSaiEnt(), QStringLiteral("14:30:00"));
    EXPECT_EQ(l.FDetIndTot(0), QStringLiteral("1"));
    EXPECT_EQ(l.FDetIndTot(1), QStringLiteral("0"));
    EXPECT_EQ(l.FDetIndTot(2), QString());
    EXPECT_EQ(l.FDetCProd(2), QStringLiteral("1002"));
    EXPECT_THROW(l.FDetIndTot(3), nfe::ErroXml);

    const QString v110 = teste::gravaArquivo(dir, "v110.xml", teste::nfeProcGerada(teste::Leiaute::v110, 1));
    TClassNFeImportaXMLv200 antigo(v110);
    EXPECT_EQ(antigo.FIdeHSaiEnt(), QString());
    EXPECT_EQ(antigo.FDetIndTot(0), QString());
    EXPECT_EQ(antigo.FEmitCNPJ(), QStringLiteral("12345678000195"));
}

TEST(TClassNFeImportaXMLv200, StRetidoEGruposSoDo200TemSeusDados)
{
    QTemporaryDir dir;
    {
        // Item 1 of the generated 2.00 file carries ICMS60 under the layout's own names.
        TClassNFeImportaXMLv200 l(
            teste::gravaArquivo(dir, "n.xml", teste::nfeProcGerada(teste::Leiaute::v200, 2)));
        EXPECT_EQ(l.FDetICMS60VBCST(1), QStringLiteral("150.00"));
        EXPECT_EQ(l.FDetICMS60VICMSST(1), QStringLiteral("27.00"));
        EXPECT_EQ(l.FDetICMS60Orig(1), QStringLiteral("0"));
        EXPECT_EQ(l.FDetICMSOrigCST(1), QStringLiteral("060"));
        EXPECT_EQ(l.FDetICMS00VBC(0), QStringLiteral("150.00"));
    }
    struct Caso
    {
        const char *nome;
        QByteArray grupo;
        QString (TClassNFeImportaXMLv200::*leitor)(int);
        QString valor;
    } casos[] = {
        {"SN101",
         "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.25</pCredSN><vCredICMSSN>1.88"
         "</vCredICMSSN></ICMSSN101>",
         &TClassNFeImportaXMLv200::FDetICMS00VBC, QString()},
        {"SN102", "<ICMSSN102><orig>3</orig><CSOSN>400</CSOSN></ICMSSN102>",
         &TClassNFeImportaXMLv200::FDetICMS40Orig, QStringLiteral("3")},
        {"SN201",
         "<ICMSSN201><orig>0</orig><CSOSN>201</CSOSN><modBCST>4</modBCST><vBCST>180.00</vBCST>"
         "<pICMSST>18.00</pICMSST><vICMSST>5.40</vICMSST><pCredSN>1.00</pCredSN><vCredICMSSN>1.50"
         "</vCredICMSSN></ICMSSN201>",
         &TClassNFeImportaXMLv200::FDetICMS10VICMSST, QStringLiteral("5.40")},
        {"SN202",
         "<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><modBCST>4</modBCST><vBCST>180.00</vBCST>"
         "<pICMSST>18.00</pICMSST><vICMSST>6.40</vICMSST></ICMSSN202>",
         &TClassNFeImportaXMLv200::FDetICMS30VBCST, QStringLiteral("180.00")},
        {"SN500",
         "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>90.00</vBCSTRet><vICMSSTRet>9.00"
         "</vICMSSTRet></ICMSSN500>",
         &TClassNFeImportaXMLv200::FDetICMS60VICMSST, QStringLiteral("9.00")},
        {"SN900",
         "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>70.00</vBC><pICMS>12.00"
         "</pICMS><vICMS>8.40</vICMS></ICMSSN900>",
         &TClassNFeImportaXMLv200::FDetICMS90VICMS, QStringLiteral("8.40")},
        {"Part 10",
         "<ICMSPart><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS>"
         "<vICMS>18.00</vICMS><modBCST>4</modBCST><vBCST>130.00</vBCST><pICMSST>18.00</pICMSST>"
         "<vICMSST>5.40</vICMSST><pBCOp>100.00</pBCOp><UFST>PR</UFST></ICMSPart>",
         &TClassNFeImportaXMLv200::FDetICMS10VBC, QStringLiteral("100.00")},
        {"Part 90 fora do 10",
         "<ICMSPart><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS>"
         "<vICMS>18.00</vICMS><modBCST>4</modBCST><vBCST>130.00</vBCST><pICMSST>18.00</pICMSST>"
         "<vICMSST>5.40</vICMSST><pBCOp>100.00</pBCOp><UFST>PR</UFST></ICMSPart>",
         &TClassNFeImportaXMLv200::FDetICMS10VBC, QString()},
        {"ST",
         "<ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>50.00</vBCSTRet><vICMSSTRet>5.00</vICMSSTRet>"
         "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST>",
         &TClassNFeImportaXMLv200::FDetICMS60VBCST, QStringLiteral("50.00")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TClassNFeImportaXMLv200 l(
            teste::gravaArquivo(dir, "n.xml", comIcmsDoItem0(teste::Leiaute::v200, c.grupo)));
        // A CSOSN or an ICMSPart/ICMSST code would not fit the item's 3-character tax code.
        EXPECT_EQ(l.FDetICMSOrigCST(0), QString());
        EXPECT_EQ((l.*c.leitor)(0), c.valor);
        // Read through the 1.10 classes alone, the same item has none of it.
        TClassNFeImportaXMLv110 so110(
            teste::gravaArquivo(dir, "m.xml", comIcmsDoItem0(teste::Leiaute::v200, c.grupo)));
        EXPECT_EQ(so110.FDetICMSOrigCST(0), QString());
    }
}
