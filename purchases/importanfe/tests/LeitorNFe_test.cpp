#include "purchases/importanfe/LeitorNFe.h"

#include "purchases/importanfe/DmImportaNfe.h"
#include "purchases/importanfe/ImpostosItemNFe.h"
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

// Every ICMS group of layout 2.00 as item 0 of a file, and what the 2.00 reader's ICMS accessors answer for
// it: the ICMS00..ICMS90 groups under their 1.10 names, as the 1.10 reader reads the same file; ICMS60's
// retained ST under its 2.00 names and the groups only 2.00 has answer nothing, and only an ICMSxx group
// gives the item's origin and tax code.
TEST(TClassNFeImportaXMLv200, IcmsDeCadaGrupoComoO110OLe)
{
    using G = compras::TClassNFeImportaXML::GrupoIcms;
    using C = compras::TClassNFeImportaXML::CampoIcms;
    const std::pair<G, const char *> grupos[] = {{G::g00, "00"}, {G::g10, "10"}, {G::g20, "20"},
                                                 {G::g30, "30"}, {G::g40, "40"}, {G::g51, "51"},
                                                 {G::g60, "60"}, {G::g70, "70"}, {G::g90, "90"}};
    const std::pair<C, const char *> campos[] = {
        {C::orig, "orig"},   {C::CST, "CST"},     {C::vBC, "vBC"},     {C::pRedBC, "pRedBC"},
        {C::pICMS, "pICMS"}, {C::vICMS, "vICMS"}, {C::vBCST, "vBCST"}, {C::vICMSST, "vICMSST"}};
    // "grupo.campo=valor" of every accessor that answers, in the enums' order, then the origin and CST.
    const auto respostas = [&](compras::TClassNFeImportaXML &l) {
        QStringList r;
        for (const auto &[g, gn] : grupos)
            for (const auto &[c, cn] : campos)
                if (const QString v = l.FDetIcms(0, g, c); !v.isEmpty())
                    r << QStringLiteral("%1.%2=%3").arg(QLatin1String(gn), QLatin1String(cn), v);
        r << QStringLiteral("OrigCST=") + l.FDetICMSOrigCST(0);
        return r.join(u' ');
    };
    const struct
    {
        const char *nome;
        QByteArray grupo;
        const char *esperado;
    } casos[] = {
        {"00",
         "<ICMS00><orig>1</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS>"
         "<vICMS>18.00</vICMS></ICMS00>",
         "00.orig=1 00.CST=00 00.vBC=100.00 00.pICMS=18.00 00.vICMS=18.00 OrigCST=100"},
        {"10",
         "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS>"
         "<vICMS>18.00</vICMS><modBCST>4</modBCST><vBCST>130.00</vBCST><pICMSST>18.00</pICMSST>"
         "<vICMSST>5.40</vICMSST></ICMS10>",
         "10.orig=0 10.CST=10 10.vBC=100.00 10.pICMS=18.00 10.vICMS=18.00 10.vBCST=130.00 10.vICMSST=5.40 "
         "OrigCST=010"},
        {"20",
         "<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>33.33</pRedBC><vBC>100.01</vBC>"
         "<pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS20>",
         "20.orig=0 20.CST=20 20.vBC=100.01 20.pRedBC=33.33 20.pICMS=18.00 20.vICMS=18.00 OrigCST=020"},
        {"30",
         "<ICMS30><orig>0</orig><CST>30</CST><modBCST>4</modBCST><vBCST>225.00</vBCST><pICMSST>18.00"
         "</pICMSST><vICMSST>13.50</vICMSST></ICMS30>",
         "30.orig=0 30.CST=30 30.vBCST=225.00 30.vICMSST=13.50 OrigCST=030"},
        {"40 como 41", "<ICMS40><orig>2</orig><CST>41</CST></ICMS40>", "40.orig=2 40.CST=41 OrigCST=241"},
        {"51 com os campos opcionais do 2.00",
         "<ICMS51><orig>0</orig><CST>51</CST><modBC>3</modBC><pRedBC>10.00</pRedBC><vBC>90.00</vBC>"
         "<pICMS>12.00</pICMS><vICMS>10.80</vICMS></ICMS51>",
         "51.orig=0 51.CST=51 51.vBC=90.00 51.pRedBC=10.00 51.pICMS=12.00 51.vICMS=10.80 OrigCST=051"},
        {"51 sem eles", "<ICMS51><orig>0</orig><CST>51</CST></ICMS51>", "51.orig=0 51.CST=51 OrigCST=051"},
        {"60 com o ST retido pelos nomes do 2.00",
         "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>150.00</vBCSTRet><vICMSSTRet>27.00</vICMSSTRet>"
         "</ICMS60>",
         "60.orig=0 60.CST=60 OrigCST=060"},
        {"70",
         "<ICMS70><orig>0</orig><CST>70</CST><modBC>3</modBC><pRedBC>20.00</pRedBC><vBC>80.00</vBC>"
         "<pICMS>18.00</pICMS><vICMS>14.40</vICMS><modBCST>4</modBCST><vBCST>120.00</vBCST><pICMSST>18.00"
         "</pICMSST><vICMSST>7.20</vICMSST></ICMS70>",
         "70.orig=0 70.CST=70 70.vBC=80.00 70.pRedBC=20.00 70.pICMS=18.00 70.vICMS=14.40 70.vBCST=120.00 "
         "70.vICMSST=7.20 OrigCST=070"},
        {"90",
         "<ICMS90><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>70.00</vBC><pRedBC>5.00</"
         "pRedBC><pICMS>12.00"
         "</pICMS><vICMS>8.40</vICMS><modBCST>4</modBCST><vBCST>90.00</vBCST><pICMSST>18.00</pICMSST>"
         "<vICMSST>7.80</vICMSST></ICMS90>",
         "90.orig=0 90.CST=90 90.vBC=70.00 90.pRedBC=5.00 90.pICMS=12.00 90.vICMS=8.40 90.vBCST=90.00 "
         "90.vICMSST=7.80 OrigCST=090"},
        {"Part de CST 10",
         "<ICMSPart><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS>"
         "<vICMS>18.00</vICMS><modBCST>4</modBCST><vBCST>130.00</vBCST><pICMSST>18.00</pICMSST>"
         "<vICMSST>5.40</vICMSST><pBCOp>100.00</pBCOp><UFST>PR</UFST></ICMSPart>",
         "OrigCST="},
        {"Part de CST 90",
         "<ICMSPart><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS>"
         "<vICMS>18.00</vICMS><modBCST>4</modBCST><vBCST>130.00</vBCST><pICMSST>18.00</pICMSST>"
         "<vICMSST>5.40</vICMSST><pBCOp>100.00</pBCOp><UFST>PR</UFST></ICMSPart>",
         "OrigCST="},
        {"ST",
         "<ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>50.00</vBCSTRet><vICMSSTRet>5.00</vICMSSTRet>"
         "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST>",
         "OrigCST="},
        {"SN101",
         "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.25</pCredSN><vCredICMSSN>1.88"
         "</vCredICMSSN></ICMSSN101>",
         "OrigCST="},
        {"SN102", "<ICMSSN102><orig>3</orig><CSOSN>400</CSOSN></ICMSSN102>", "OrigCST="},
        {"SN201",
         "<ICMSSN201><orig>0</orig><CSOSN>201</CSOSN><modBCST>4</modBCST><vBCST>180.00</vBCST>"
         "<pICMSST>18.00</pICMSST><vICMSST>5.40</vICMSST><pCredSN>1.00</pCredSN><vCredICMSSN>1.50"
         "</vCredICMSSN></ICMSSN201>",
         "OrigCST="},
        {"SN202",
         "<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><modBCST>4</modBCST><vBCST>180.00</vBCST>"
         "<pICMSST>18.00</pICMSST><vICMSST>6.40</vICMSST></ICMSSN202>",
         "OrigCST="},
        {"SN500",
         "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>90.00</vBCSTRet><vICMSSTRet>9.00"
         "</vICMSSTRet></ICMSSN500>",
         "OrigCST="},
        {"SN900",
         "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>70.00</vBC><pICMS>12.00"
         "</pICMS><vICMS>8.40</vICMS></ICMSSN900>",
         "OrigCST="},
    };
    QTemporaryDir dir;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo =
            teste::gravaArquivo(dir, "n.xml", comIcmsDoItem0(teste::Leiaute::v200, c.grupo));
        TClassNFeImportaXMLv200 l(arquivo);
        TClassNFeImportaXMLv110 so110(arquivo);
        EXPECT_EQ(respostas(l).toStdString(), c.esperado);
        EXPECT_EQ(respostas(so110).toStdString(), c.esperado);
    }
}

// The generated 2.00 file's item 1 is in ICMS60 with ST retained before (27,00) and the invoice's vST is
// 0,00: its totals agree, and the item takes no ST value or margin from the file.
TEST(TClassNFeImportaXMLv200, StRetidoNaoEntraNoStDaNota)
{
    QTemporaryDir dir;
    TClassNFeImportaXMLv200 l(
        teste::gravaArquivo(dir, "n.xml", teste::nfeProcGerada(teste::Leiaute::v200, 2)));
    EXPECT_EQ(l.FTotalVST(), QStringLiteral("0.00"));
    EXPECT_TRUE(compras::TDmImpNfe::FConfereTotais(l));
    const compras::ImpostosItemNFe t =
        compras::FImpostosItemNFe(l, 1, Decimal(2), Decimal(75), Decimal(0), false);
    EXPECT_EQ(t.valorSt, Decimal(0));
    EXPECT_EQ(t.lucroSt, Decimal(0));
    EXPECT_EQ(t.ct, QStringLiteral("060"));
}
