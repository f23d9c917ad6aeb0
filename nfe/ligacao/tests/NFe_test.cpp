// The NF-e document: the table checked against the layout, the signed fixture read as the DANFE reads
// it, probing of absent groups and where list items land.

#include "nfe/ligacao/NFe.h"
#include "nfe/ligacao/tests/ArquivosTeste.h"
#include "nfe/ligacao/tests/TabelaLeiaute.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QDir>
#include <QProcess>

#include <map>
#include <set>
#include <string>

using namespace nfe;
using namespace teste;

namespace {

// ---- the table, read back from the same property lists the classes are written from ----

// clang-format off
#define CLASSES_NFE(X)                                                                                       \
    X(TXMLTNfeProc) X(TXMLTProtNFe) X(TXMLInfProt) X(TXMLTNFe)                                                                                              \
    X(TXMLInfNFe)                                                                                            \
    X(TXMLIde)                                                                                               \
    X(TXMLNFref)                                                                                             \
    X(TXMLRefNF)                                                                                             \
    X(TXMLRefNFP)                                                                                            \
    X(TXMLRefECF)                                                                                            \
    X(TXMLEmit)                                                                                              \
    X(TXMLTEnderEmi) X(TXMLAvulsa) X(TXMLDest) X(TXMLTEndereco) X(TXMLTLocal) X(TXMLDet) X(TXMLProd)         \
        X(TXMLDI) X(TXMLAdi) X(TXMLVeicProd) X(TXMLMed) X(TXMLArma) X(TXMLComb) X(TXMLCIDE) X(TXMLImposto)   \
            X(TXMLICMS) X(TXMLICMS00) X(TXMLICMS10) X(TXMLICMS20) X(TXMLICMS30) X(TXMLICMS40) X(TXMLICMS51)  \
                X(TXMLICMS60) X(TXMLICMS70) X(TXMLICMS90) X(TXMLICMSPart) X(TXMLICMSST) X(TXMLICMSSN101)     \
                    X(TXMLICMSSN102) X(TXMLICMSSN201) X(TXMLICMSSN202) X(TXMLICMSSN500) X(TXMLICMSSN900)     \
                        X(TXMLIPI) X(TXMLIPITrib) X(TXMLIPINT) X(TXMLII) X(TXMLISSQN) X(TXMLPIS)             \
                            X(TXMLPISAliq) X(TXMLPISQtde) X(TXMLPISNT) X(TXMLPISOutr) X(TXMLPISST)           \
                                X(TXMLCOFINS) X(TXMLCOFINSAliq) X(TXMLCOFINSQtde) X(TXMLCOFINSNT)            \
                                    X(TXMLCOFINSOutr) X(TXMLCOFINSST) X(TXMLTotal) X(TXMLICMSTot)            \
                                        X(TXMLISSQNtot) X(TXMLRetTrib) X(TXMLTransp) X(TXMLTransporta)       \
                                            X(TXMLRetTransp) X(TXMLTVeiculo) X(TXMLVol) X(TXMLLacres)        \
                                                X(TXMLCobr) X(TXMLFat) X(TXMLDup) X(TXMLInfAdic)             \
                                                    X(TXMLObsCont) X(TXMLObsFisco) X(TXMLProcRef)            \
                                                        X(TXMLExporta) X(TXMLCompra) X(TXMLCana)             \
                                                            X(TXMLForDia) X(TXMLDeduc)

// clang-format on

const Tabela &tabela()
{
    static const Tabela t{CLASSES_NFE(ENTRADA)};
    return t;
}

TEST(NFeTabela, CadaNomeExisteNoLeiauteSobSeuPai)
{
    const QString arquivo = QStringLiteral(NFE_ESQUEMAS_DOC "/leiauteNFe_v2.00.xsd");
    if (!QFile::exists(arquivo))
        FAIL() << "schemas missing: " << arquivo.toStdString();
    Esquema esquema(arquivo);
    ASSERT_TRUE(esquema.carregado());
    ASSERT_NE(esquema.tipo("TNfeProc"), nullptr);
    std::set<std::string> vistas;
    QStringList erros;
    // The package's later revisions added these; no 2.00 file of the suppliers' years has them.
    confere(tabela(), esquema, "TXMLTNfeProc", esquema.tipo("TNfeProc"), "nfeProc", vistas, erros,
            {"nFCI", "vTotTrib"});
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    // Every class of the list hangs under the root.
    for (const auto &[classe, props] : tabela())
        EXPECT_TRUE(vistas.count(classe)) << classe << " is reached from no element";
}

// ---- the signed fixture, read as the DANFE reads it ----

TEST(NFeFixture, ValidaNoEsquema)
{
    const QString esquemas = QStringLiteral(NFE_ESQUEMAS_DOC);
    if (!QDir(esquemas).exists())
        FAIL() << "schemas missing: " << esquemas.toStdString();
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                   esquemas + "/nfe_v2.00.xsd", dadosNfe("NFe-assinada.xml")});
    ASSERT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

struct Leitura
{
    const char *oQue;
    std::function<QString(TXMLInfNFe *)> le;
    const char *esperado;
};

QString n(int v)
{
    return QString::number(v);
}

TXMLDet *item(TXMLInfNFe *inf, int i)
{
    return inf->det()->item(i);
}

const Leitura kDanfe[] = {
    {"Id", [](auto i) { return i->Id(); }, "NFe35110112345678000195550010000001231000001235"},
    {"versao", [](auto i) { return i->versao(); }, "2.00"},
    {"ide.nNF", [](auto i) { return i->ide()->nNF(); }, "123"},
    {"ide.serie", [](auto i) { return i->ide()->serie(); }, "1"},
    {"ide.mod", [](auto i) { return i->ide()->mod(); }, "55"},
    {"ide.dEmi", [](auto i) { return i->ide()->dEmi(); }, "2011-01-10"},
    {"ide.hSaiEnt", [](auto i) { return i->ide()->hSaiEnt(); }, "14:30:00"},
    {"ide.natOp", [](auto i) { return i->ide()->natOp(); }, "VENDA DE MERCADORIA"},
    {"ide.tpNF", [](auto i) { return i->ide()->tpNF(); }, "1"},
    {"ide.tpAmb", [](auto i) { return i->ide()->tpAmb(); }, "2"},
    {"emit.CNPJ", [](auto i) { return i->emit()->CNPJ(); }, "12345678000195"},
    {"emit.xNome", [](auto i) { return i->emit()->xNome(); }, "POSTO EXEMPLO LTDA"},
    {"emit.IE", [](auto i) { return i->emit()->IE(); }, "111222333444"},
    {"emit.CRT", [](auto i) { return i->emit()->CRT(); }, "3"},
    {"enderEmit.xLgr", [](auto i) { return i->emit()->enderEmit()->xLgr(); }, "AV BRASIL"},
    {"enderEmit.xCpl", [](auto i) { return i->emit()->enderEmit()->xCpl(); }, "KM 2"},
    {"enderEmit.CEP", [](auto i) { return i->emit()->enderEmit()->CEP(); }, "01000000"},
    {"enderEmit.fone", [](auto i) { return i->emit()->enderEmit()->fone(); }, "1133334444"},
    {"dest.CNPJ", [](auto i) { return i->dest()->CNPJ(); }, "98765432000198"},
    {"dest.xNome", [](auto i) { return i->dest()->xNome(); }, "TRANSPORTADORA CLIENTE SA"},
    {"enderDest.xMun", [](auto i) { return i->dest()->enderDest()->xMun(); }, "CAMPINAS"},
    {"enderDest.UF", [](auto i) { return i->dest()->enderDest()->UF(); }, "SP"},
    {"dest.IE", [](auto i) { return i->dest()->IE(); }, "244555666777"},
    {"det.Count", [](auto i) { return n(i->det()->Count()); }, "4"},
    {"det[0].nItem", [](auto i) { return item(i, 0)->nItem(); }, "1"},
    {"det[0].cProd", [](auto i) { return item(i, 0)->prod()->cProd(); }, "1001"},
    {"det[0].qCom", [](auto i) { return item(i, 0)->prod()->qCom(); }, "2.0000"},
    {"det[0].vUnCom", [](auto i) { return item(i, 0)->prod()->vUnCom(); }, "25.5000"},
    {"det[0].vProd", [](auto i) { return item(i, 0)->prod()->vProd(); }, "51.00"},
    {"det[0].NCM", [](auto i) { return item(i, 0)->prod()->NCM(); }, "27101932"},
    {"det[0].CFOP", [](auto i) { return item(i, 0)->prod()->CFOP(); }, "5102"},
    {"det[0].infAdProd", [](auto i) { return item(i, 0)->infAdProd(); }, "LOTE 77"},
    {"det[0].ICMS00.CST", [](auto i) { return item(i, 0)->imposto()->ICMS()->ICMS00()->CST(); }, "00"},
    {"det[0].ICMS00.vICMS", [](auto i) { return item(i, 0)->imposto()->ICMS()->ICMS00()->vICMS(); }, "9.18"},
    {"det[0].pIPI", [](auto i) { return item(i, 0)->imposto()->IPI()->IPITrib()->pIPI(); }, "10.00"},
    {"det[0].vIPI", [](auto i) { return item(i, 0)->imposto()->IPI()->IPITrib()->vIPI(); }, "5.10"},
    {"det[1].ICMS40.CST", [](auto i) { return item(i, 1)->imposto()->ICMS()->ICMS40()->CST(); }, "40"},
    {"det[1].motDesICMS", [](auto i) { return item(i, 1)->imposto()->ICMS()->ICMS40()->motDesICMS(); }, "9"},
    {"det[1].infAdProd ausente", [](auto i) { return item(i, 1)->infAdProd(); }, ""},
    {"det[2].CSOSN", [](auto i) { return item(i, 2)->imposto()->ICMS()->ICMSSN102()->CSOSN(); }, "102"},
    {"det[3].med.Count", [](auto i) { return n(item(i, 3)->prod()->med()->Count()); }, "1"},
    {"det[3].vPMC", [](auto i) { return item(i, 3)->prod()->med()->item(0)->vPMC(); }, "12.90"},
    {"det[3].qLote", [](auto i) { return item(i, 3)->prod()->med()->item(0)->qLote(); }, "10.000"},
    {"det[3].ICMS60.CST", [](auto i) { return item(i, 3)->imposto()->ICMS()->ICMS60()->CST(); }, "60"},
    {"ICMSTot.vBC", [](auto i) { return i->total()->ICMSTot()->vBC(); }, "51.00"},
    {"ICMSTot.vProd", [](auto i) { return i->total()->ICMSTot()->vProd(); }, "130.90"},
    {"ICMSTot.vIPI", [](auto i) { return i->total()->ICMSTot()->vIPI(); }, "5.10"},
    {"ICMSTot.vNF", [](auto i) { return i->total()->ICMSTot()->vNF(); }, "136.00"},
    {"modFrete", [](auto i) { return i->transp()->modFrete(); }, "0"},
    {"transporta.xNome", [](auto i) { return i->transp()->transporta()->xNome(); }, "FRETES RAPIDOS LTDA"},
    {"transporta.xEnder", [](auto i) { return i->transp()->transporta()->xEnder(); }, "RUA DO PORTO 10"},
    {"veicTransp.placa ausente", [](auto i) { return i->transp()->veicTransp()->placa(); }, ""},
    {"vol.Count", [](auto i) { return n(i->transp()->vol()->Count()); }, "2"},
    {"vol[1].esp", [](auto i) { return i->transp()->vol()->item(1)->esp(); }, "FARDO"},
    {"vol[0].pesoL", [](auto i) { return i->transp()->vol()->item(0)->pesoL(); }, "12.500"},
    {"vol[1].pesoB", [](auto i) { return i->transp()->vol()->item(1)->pesoB(); }, "4.500"},
    {"dup.Count", [](auto i) { return n(i->cobr()->dup()->Count()); }, "3"},
    {"dup[2].nDup", [](auto i) { return i->cobr()->dup()->item(2)->nDup(); }, "123/3"},
    {"dup[0].dVenc", [](auto i) { return i->cobr()->dup()->item(0)->dVenc(); }, "2011-02-10"},
    {"dup[1].vDup", [](auto i) { return i->cobr()->dup()->item(1)->vDup(); }, "45.33"},
    {"infCpl", [](auto i) { return i->infAdic()->infCpl(); }, "PEDIDO 456; ENTREGA NO BALCAO"},
};

TEST(NFeFixture, DaCadaCampoDoDanfeComoEscrito)
{
    auto nfe = LoadNFe(dadosNfe("NFe-assinada.xml"));
    for (const Leitura &l : kDanfe)
        EXPECT_EQ(l.le(nfe->infNFe()), QString::fromUtf8(l.esperado)) << l.oQue;
    // The signature stands in its own namespace and is reached there.
    EXPECT_EQ(nfe->Signature()->SignedInfo()->Reference()->URI(),
              QStringLiteral("#NFe35110112345678000195550010000001231000001235"));
}

// The DANFE's reads give the same under the mode that leaves the document as loaded.
TEST(NFeFixture, LeituraSemAlterarDaOsMesmosCamposEDeixaODocumento)
{
    auto nfe = carregaRaiz<TXMLTNFe>(dadosNfe("NFe-assinada.xml"), "NFe", ModoLeitura::SemAlterar);
    const QByteArray antes = nfe->documento()->serializado();
    for (const Leitura &l : kDanfe)
        EXPECT_EQ(l.le(nfe->infNFe()), QString::fromUtf8(l.esperado)) << l.oQue;
    EXPECT_EQ(nfe->documento()->serializado(), antes);
}

// ---- small documents of the test's own ----

QByteArray nfeCom(const QByteArray &corpoInfNFe)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
           "<infNFe versao=\"2.00\" Id=\"NFe1\">" +
           corpoInfNFe + "</infNFe></NFe>";
}

TEST(NFeCarga, RaizForaDoNamespaceOuOutraRaizRecusada)
{
    const QByteArray casos[] = {
        "<NFe><infNFe/></NFe>",
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe/></NFe></nfeProc>",
    };
    for (const QByteArray &c : casos) {
        ArquivoXml arq(c);
        EXPECT_EQ(falha([&] { LoadNFe(arq.caminho()); }), QStringLiteral("Interface not supported"))
            << c.data();
    }
    ArquivoXml bom(nfeCom("<ide><nNF>7</nNF></ide>"));
    EXPECT_EQ(LoadNFe(bom.caminho())->infNFe()->ide()->nNF(), QStringLiteral("7"));
}

TEST(NFeIcms, SondarGrupoAusenteDeixaGrupoVazioDepoisDoPresente)
{
    ArquivoXml arq(nfeCom("<det nItem=\"1\"><imposto><ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40>"
                          "</ICMS></imposto></det>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLICMS *icms = nfe->infNFe()->det()->item(0)->imposto()->ICMS();
    EXPECT_EQ(icms->ICMS00()->CST(), QString());
    EXPECT_EQ(icms->ICMS40()->CST(), QStringLiteral("40"));
    EXPECT_EQ(icms->ICMS00(), icms->ICMS00()); // a second read adds no second group
    EXPECT_EQ(nomesFilhos(icms), (QStringList{"ICMS40", "ICMS00"}));
    EXPECT_EQ(nomesFilhos(icms->ICMS00()), QStringList{"CST"});
}

TEST(NFeIcms, OrdemDoDocumentoEhADaPrimeiraEscritaETextoVoltaIgual)
{
    ArquivoXml arq(nfeCom("<det nItem=\"1\"><imposto><ICMS/></imposto></det>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLICMS *icms = nfe->infNFe()->det()->item(0)->imposto()->ICMS();
    TXMLICMS90 *g = icms->ICMS90();
    g->Set_pRedBC(QStringLiteral("33.3300"));
    g->Set_vBC(QStringLiteral("100.00"));
    EXPECT_EQ(nomesFilhos(g), (QStringList{"pRedBC", "vBC"}));
    EXPECT_EQ(g->pRedBC(), QStringLiteral("33.3300"));
    EXPECT_EQ(g->vBC(), QStringLiteral("100.00"));
    // Same elements, two interfaces.
    TXMLNode *g20 = icms->ICMS20();
    TXMLNode *g51 = icms->ICMS51();
    EXPECT_EQ(dynamic_cast<TXMLICMS51 *>(g20), nullptr);
    EXPECT_EQ(dynamic_cast<TXMLICMS20 *>(g51), nullptr);
}

// Every ICMS group reads its own element by name, with CST or CSOSN as written.
TEST(NFeIcms, CadaGrupoLeSeuCodigo)
{
    struct Caso
    {
        const char *grupo;
        const char *codigo;
        std::function<QString(TXMLICMS *)> le;
    };
    const Caso casos[] = {
        {"ICMS00", "CST", [](auto i) { return i->ICMS00()->CST(); }},
        {"ICMS10", "CST", [](auto i) { return i->ICMS10()->CST(); }},
        {"ICMS20", "CST", [](auto i) { return i->ICMS20()->CST(); }},
        {"ICMS30", "CST", [](auto i) { return i->ICMS30()->CST(); }},
        {"ICMS40", "CST", [](auto i) { return i->ICMS40()->CST(); }},
        {"ICMS51", "CST", [](auto i) { return i->ICMS51()->CST(); }},
        {"ICMS60", "CST", [](auto i) { return i->ICMS60()->CST(); }},
        {"ICMS70", "CST", [](auto i) { return i->ICMS70()->CST(); }},
        {"ICMS90", "CST", [](auto i) { return i->ICMS90()->CST(); }},
        {"ICMSPart", "CST", [](auto i) { return i->ICMSPart()->CST(); }},
        {"ICMSST", "CST", [](auto i) { return i->ICMSST()->CST(); }},
        {"ICMSSN101", "CSOSN", [](auto i) { return i->ICMSSN101()->CSOSN(); }},
        {"ICMSSN102", "CSOSN", [](auto i) { return i->ICMSSN102()->CSOSN(); }},
        {"ICMSSN201", "CSOSN", [](auto i) { return i->ICMSSN201()->CSOSN(); }},
        {"ICMSSN202", "CSOSN", [](auto i) { return i->ICMSSN202()->CSOSN(); }},
        {"ICMSSN500", "CSOSN", [](auto i) { return i->ICMSSN500()->CSOSN(); }},
        {"ICMSSN900", "CSOSN", [](auto i) { return i->ICMSSN900()->CSOSN(); }},
    };
    for (const Caso &c : casos) {
        const QByteArray g = c.grupo, k = c.codigo;
        ArquivoXml arq(nfeCom("<det nItem=\"1\"><imposto><ICMS><" + g + "><orig>0</orig><" + k + ">X" + g +
                              "</" + k + "></" + g + "></ICMS></imposto></det>"));
        auto nfe = LoadNFe(arq.caminho());
        TXMLICMS *icms = nfe->infNFe()->det()->item(0)->imposto()->ICMS();
        EXPECT_EQ(c.le(icms), QString::fromLatin1("X" + g)) << c.grupo;
        EXPECT_EQ(nomesFilhos(icms), QStringList{QString::fromLatin1(g)}) << c.grupo;
    }
}

// PIS and COFINS: each alternative reads its CST; the ST groups stand beside, in imposto.
TEST(NFePisCofins, CadaAlternativaLeSeuCstEStFicaEmImposto)
{
    ArquivoXml arq(nfeCom("<det nItem=\"1\"><imposto><PIS><PISNT><CST>07</CST></PISNT></PIS>"
                          "<PISST><vBC>1.00</vBC><vPIS>0.10</vPIS></PISST>"
                          "<COFINS><COFINSQtde><CST>03</CST><qBCProd>5.0000</qBCProd></COFINSQtde></COFINS>"
                          "<COFINSST><vCOFINS>0.76</vCOFINS></COFINSST><II><vBC>9.00</vBC></II>"
                          "<ISSQN><vBC>8.00</vBC></ISSQN></imposto></det>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLImposto *imp = nfe->infNFe()->det()->item(0)->imposto();
    struct Caso
    {
        const char *oQue;
        std::function<QString()> le;
        const char *esperado;
    };
    const Caso casos[] = {
        {"PISNT.CST", [&] { return imp->PIS()->PISNT()->CST(); }, "07"},
        {"PISST.vPIS", [&] { return imp->PISST()->vPIS(); }, "0.10"},
        {"COFINSQtde.CST", [&] { return imp->COFINS()->COFINSQtde()->CST(); }, "03"},
        {"COFINSQtde.qBCProd", [&] { return imp->COFINS()->COFINSQtde()->qBCProd(); }, "5.0000"},
        {"COFINSST.vCOFINS", [&] { return imp->COFINSST()->vCOFINS(); }, "0.76"},
        {"II.vBC", [&] { return imp->II()->vBC(); }, "9.00"},
        {"ISSQN.vBC", [&] { return imp->ISSQN()->vBC(); }, "8.00"},
        {"PISAliq.CST ausente", [&] { return imp->PIS()->PISAliq()->CST(); }, ""},
        {"COFINSOutr.CST ausente", [&] { return imp->COFINS()->COFINSOutr()->CST(); }, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.le(), QString::fromLatin1(c.esperado)) << c.oQue;
    EXPECT_EQ(nomesFilhos(imp->PIS()), (QStringList{"PISNT", "PISAliq"}));
    // vBC of II written alone: ISSQN's stays.
    imp->II()->Set_vBC(QStringLiteral("1.2345"));
    EXPECT_EQ(imp->ISSQN()->vBC(), QStringLiteral("8.00"));
    EXPECT_EQ(imp->II()->vBC(), QStringLiteral("1.2345"));
}

TEST(NFeIpi, SemIpiLerComoODanfeDeixaGruposVaziosEmMemoria)
{
    ArquivoXml arq(nfeCom("<det nItem=\"1\"><imposto><ICMS/></imposto></det>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLImposto *imp = nfe->infNFe()->det()->item(0)->imposto();
    EXPECT_EQ(imp->IPI()->IPITrib()->pIPI(), QString());
    EXPECT_EQ(imp->IPI()->IPITrib()->vIPI(), QString());
    EXPECT_EQ(nomesFilhos(imp), (QStringList{"ICMS", "IPI"}));
    EXPECT_EQ(nomesFilhos(imp->IPI()->IPITrib()), (QStringList{"pIPI", "vIPI"}));
    // Nothing of it reaches the file's own bytes.
    EXPECT_FALSE(nfe->XMLOriginal().contains("IPI"));
}

TEST(NFePartes, LugaresEEnderecosNaoSeMisturam)
{
    ArquivoXml arq(nfeCom("<ide><mod>55</mod><NFref><refNF><mod>01</mod><nNF>9</nNF></refNF></NFref></ide>"
                          "<emit><enderEmit><xMun>A</xMun></enderEmit></emit>"
                          "<dest><enderDest><xMun>B</xMun></enderDest></dest>"
                          "<retirada><xMun>RET</xMun></retirada><entrega><xMun>ENT</xMun></entrega>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLInfNFe *inf = nfe->infNFe();
    ASSERT_NE(inf->retirada(), inf->entrega());
    inf->retirada()->Set_xMun(QStringLiteral("NOVO"));
    EXPECT_EQ(inf->retirada()->xMun(), QStringLiteral("NOVO"));
    EXPECT_EQ(inf->entrega()->xMun(), QStringLiteral("ENT"));
    EXPECT_EQ(inf->ide()->mod(), QStringLiteral("55"));
    EXPECT_EQ(inf->ide()->NFref()->item(0)->refNF()->mod(), QStringLiteral("01"));
    EXPECT_EQ(inf->ide()->NFref()->item(0)->refNFe(), QString());
    EXPECT_EQ(nomesFilhos(inf->ide()->NFref()->item(0)), (QStringList{"refNF", "refNFe"}));
    TXMLNode *emi = inf->emit()->enderEmit();
    TXMLNode *dst = inf->dest()->enderDest();
    EXPECT_EQ(dynamic_cast<TXMLTEndereco *>(emi), nullptr);
    EXPECT_EQ(dynamic_cast<TXMLTEnderEmi *>(dst), nullptr);
    EXPECT_EQ(inf->dest()->enderDest()->xMun(), QStringLiteral("B"));
    // Id is an attribute: writing it creates no element.
    inf->Set_Id(QStringLiteral("NFe2"));
    EXPECT_EQ(inf->Id(), QStringLiteral("NFe2"));
    EXPECT_FALSE(nomesFilhos(inf).contains(QStringLiteral("Id")));
}

TEST(NFePartes, RetiradaAusenteCriaSoElaNoFim)
{
    ArquivoXml arq(nfeCom("<ide/><emit/>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLInfNFe *inf = nfe->infNFe();
    EXPECT_EQ(inf->retirada()->CNPJ(), QString());
    EXPECT_EQ(nomesFilhos(inf), (QStringList{"ide", "emit", "retirada"}));
    EXPECT_EQ(inf->det()->Count(), 0);
    EXPECT_EQ(inf->ide()->NFref()->Count(), 0);
}

TEST(NFeTotais, IcmsTotEIssqnTotRespondemSoPorSi)
{
    ArquivoXml arq(nfeCom("<total><ICMSTot><vBC>10.00</vBC><vPIS>1.00</vPIS><vDesc>2.00</vDesc></ICMSTot>"
                          "<ISSQNtot><vBC>20.00</vBC><vServ>5.00</vServ></ISSQNtot><ISSQNTot><vBC>99</vBC>"
                          "</ISSQNTot></total><transp><retTransp><vServ>7.00</vServ></retTransp></transp>"
                          "<cobr><fat><vDesc>3.00</vDesc></fat></cobr>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLInfNFe *inf = nfe->infNFe();
    TXMLTotal *tot = inf->total();
    EXPECT_EQ(tot->ISSQNtot()->vBC(), QStringLiteral("20.00")); // not the mis-cased ISSQNTot
    tot->ISSQNtot()->Set_vBC(QStringLiteral("21.50"));
    tot->ISSQNtot()->Set_vPIS(QStringLiteral("0.50"));
    tot->ISSQNtot()->Set_vServ(QStringLiteral("6.00"));
    EXPECT_EQ(tot->ICMSTot()->vBC(), QStringLiteral("10.00"));
    EXPECT_EQ(tot->ICMSTot()->vPIS(), QStringLiteral("1.00"));
    EXPECT_EQ(inf->transp()->retTransp()->vServ(), QStringLiteral("7.00"));
    tot->ICMSTot()->Set_vDesc(QStringLiteral("2.50"));
    EXPECT_EQ(inf->cobr()->fat()->vDesc(), QStringLiteral("3.00"));
    EXPECT_EQ(tot->ISSQNtot()->vBC(), QStringLiteral("21.50"));
}

TEST(NFeListas, ReboqueDepoisDosVolumesEDupAntesDaFatura)
{
    ArquivoXml arq(nfeCom("<transp><modFrete>1</modFrete><veicTransp><placa>AAA1111</placa></veicTransp>"
                          "<reboque><placa>BBB2222</placa></reboque><vol><qVol>1</qVol><lacres><nLacre>L1"
                          "</nLacre></lacres></vol><vol><lacres><nLacre>L2</nLacre></lacres><lacres><nLacre>"
                          "L3</nLacre></lacres></vol></transp><cobr><fat><nFat>1</nFat></fat></cobr>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLTransp *tr = nfe->infNFe()->transp();
    EXPECT_EQ(tr->veicTransp()->placa(), QStringLiteral("AAA1111"));
    EXPECT_EQ(tr->reboque()->Count(), 1);
    EXPECT_EQ(tr->vol()->item(0)->lacres()->Count(), 1);
    EXPECT_EQ(tr->vol()->item(1)->lacres()->Count(), 2);
    EXPECT_EQ(tr->vol()->item(1)->lacres()->item(1)->nLacre(), QStringLiteral("L3"));

    TXMLTVeiculo *novo = tr->reboque()->Add();
    novo->Set_placa(QStringLiteral("CCC3333"));
    EXPECT_EQ(nomesFilhos(tr).last(), QStringLiteral("reboque"));
    EXPECT_EQ(tr->reboque()->Count(), 2);
    EXPECT_EQ(tr->reboque()->item(1), novo);
    EXPECT_EQ(tr->veicTransp()->placa(), QStringLiteral("AAA1111"));
    TXMLVol *vol = tr->vol()->Add();
    EXPECT_EQ(vol->lacres()->Count(), 0);
    EXPECT_EQ(tr->vol()->Count(), 3);

    TXMLCobr *cobr = nfe->infNFe()->cobr();
    EXPECT_EQ(cobr->dup()->Count(), 0);
    TXMLDup *dup = cobr->dup()->Insert(0);
    dup->Set_nDup(QStringLiteral("1/1"));
    EXPECT_EQ(nomesFilhos(cobr), (QStringList{"dup", "fat"}));
    EXPECT_EQ(cobr->dup()->item(0)->nDup(), QStringLiteral("1/1"));
    EXPECT_EQ(cobr->fat()->nFat(), QStringLiteral("1"));
}

TEST(NFeListas, NFrefEntreVinteFilhosContaSoOsSeus)
{
    QByteArray ide = "<ide>";
    const char *antes[] = {"cUF", "cNF",  "natOp",   "indPag",  "mod",  "serie",
                           "nNF", "dEmi", "dSaiEnt", "hSaiEnt", "tpNF", "cMunFG"};
    for (const char *c : antes)
        ide += QByteArray("<") + c + ">1</" + c + ">";
    for (int i = 0; i < 3; ++i)
        ide += "<NFref><refNFe>" + QByteArray::number(i) + "</refNFe></NFref>";
    const char *depois[] = {"tpImp", "tpEmis", "cDV", "tpAmb", "finNFe"};
    for (const char *c : depois)
        ide += QByteArray("<") + c + ">1</" + c + ">";
    ArquivoXml arq(nfeCom(ide + "</ide>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLNFrefList *refs = nfe->infNFe()->ide()->NFref();
    EXPECT_EQ(nomesFilhos(nfe->infNFe()->ide()).size(), 20);
    EXPECT_EQ(refs->Count(), 3);
    EXPECT_EQ(refs->item(2)->refNFe(), QStringLiteral("2"));
    EXPECT_EQ(falha([&] { refs->item(3); }), QStringLiteral("List index out of bounds (3)"));
}

TEST(NFeInfAdic, SoOPrimeiroObsContEListasDeProcessosECana)
{
    ArquivoXml arq(nfeCom("<infAdic><infCpl>X</infCpl><obsCont xCampo=\"a\"><xTexto>1</xTexto></obsCont>"
                          "<obsCont xCampo=\"b\"><xTexto>2</xTexto></obsCont><obsFisco XCampo=\"c\"><xTexto>3"
                          "</xTexto></obsFisco><procRef><nProc>P1</nProc><indProc>0</indProc></procRef>"
                          "<procRef><nProc>P2</nProc><indProc>1</indProc></procRef></infAdic>"
                          "<exporta><ufEmbarq>SP</ufEmbarq></exporta><cana><safra>2010/2011</safra></cana>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLInfAdic *ad = nfe->infNFe()->infAdic();
    EXPECT_EQ(ad->obsCont()->xCampo(), QStringLiteral("a"));
    EXPECT_EQ(ad->obsCont()->xTexto(), QStringLiteral("1"));
    EXPECT_EQ(ad->obsFisco()->xCampo(), QString()); // XCampo is not xCampo
    ad->obsFisco()->Set_xCampo(QStringLiteral("f"));
    EXPECT_EQ(ad->obsCont()->xCampo(), QStringLiteral("a"));
    EXPECT_EQ(ad->procRef()->Count(), 2);
    EXPECT_EQ(ad->procRef()->item(1)->nProc(), QStringLiteral("P2"));
    EXPECT_EQ(nfe->infNFe()->exporta()->UFEmbarq(), QString());

    TXMLCana *cana = nfe->infNFe()->cana();
    EXPECT_EQ(cana->safra(), QStringLiteral("2010/2011"));
    EXPECT_EQ(cana->forDia()->Count(), 0);
    TXMLForDia *dia = cana->forDia()->Add();
    dia->Set_dia(QStringLiteral("5"));
    dia->Set_qtde(QStringLiteral("12.5000000000"));
    EXPECT_EQ(dia->dia(), QStringLiteral("5"));
    EXPECT_EQ(nomesFilhos(dia), QStringList{"qtde"});
    EXPECT_EQ(cana->forDia()->item(0)->qtde(), QStringLiteral("12.5000000000"));
}

TEST(NFeItens, DetalhesDoProdutoEmListasEFilhos)
{
    ArquivoXml arq(
        nfeCom("<det nItem=\"3\"><prod><cProd>X</cProd><DI><nDI>1</nDI><adi><nAdicao>1</nAdicao>"
               "</adi><adi><nAdicao>2</nAdicao></adi></DI><DI><nDI>2</nDI><adi><nAdicao>9</nAdicao>"
               "</adi></DI><veicProd><nSerie>V1</nSerie></veicProd><arma><nSerie>A1</nSerie></arma>"
               "<comb><cProdANP>210203001</cProdANP><CIDE><vCIDE>0.10</vCIDE></CIDE></comb>"
               "</prod></det>"));
    auto nfe = LoadNFe(arq.caminho());
    TXMLDet *det = nfe->infNFe()->det()->item(0);
    EXPECT_EQ(det->nItem(), QStringLiteral("3"));
    det->Set_nItem(QStringLiteral("4"));
    EXPECT_EQ(det->nItem(), QStringLiteral("4"));
    EXPECT_EQ(nomesFilhos(det), QStringList{"prod"});
    TXMLProd *p = det->prod();
    EXPECT_EQ(p->DI()->Count(), 2);
    EXPECT_EQ(p->DI()->item(0)->adi()->Count(), 2);
    EXPECT_EQ(p->DI()->item(1)->adi()->item(0)->nAdicao(), QStringLiteral("9"));
    EXPECT_EQ(p->veicProd()->nSerie(), QStringLiteral("V1"));
    EXPECT_EQ(p->arma()->item(0)->nSerie(), QStringLiteral("A1"));
    EXPECT_EQ(p->comb()->CIDE()->vCIDE(), QStringLiteral("0.10"));
    EXPECT_EQ(p->med()->Count(), 0);
    EXPECT_EQ(p->med(), p->med());
    TXMLMed *m = p->med()->Insert(0);
    EXPECT_EQ(p->med()->item(0), m);
    EXPECT_EQ(p->med()->Count(), 1);
}

} // namespace
