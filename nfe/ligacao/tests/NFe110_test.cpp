// The processed invoice of layout 1.10: its classes checked against the layout, a whole file read as
// written, the groups only this layout has, and a 2.00 file read through these classes.

#include "nfe/ligacao/NFe110.h"
#include "nfe/ligacao/tests/ArquivosTeste.h"
#include "nfe/ligacao/tests/NFeProcGerada.h"
#include "nfe/ligacao/tests/TabelaLeiaute.h"

#include <QDir>
#include <QProcess>

#include <functional>
#include <type_traits>

using namespace nfe::v110;
using namespace teste;

namespace {

// The layouts' distinct classes never mix; the shared groups are one class.
static_assert(!std::is_same_v<TXMLIde, nfe::TXMLIde> && !std::is_same_v<TXMLICMS60, nfe::TXMLICMS60> &&
              !std::is_same_v<TXMLTNfeProc, nfe::TXMLTNfeProc> &&
              !std::is_same_v<TXMLTransp, nfe::TXMLTransp>);
static_assert(std::is_same_v<TXMLTotal, nfe::TXMLTotal> &&
              std::is_same_v<TXMLSignatureType, nfe::TXMLSignatureType>);

#define E110(C) ENTRADA_DE(NFE_V110_PROPS_##C, C)

// clang-format off
const Tabela &tabela110()
{
    static const Tabela t{
        E110(TXMLTNfeProc) E110(TXMLTNFe) E110(TXMLInfNFe) E110(TXMLIde) E110(TXMLNFref) ENTRADA(TXMLRefNF)
        E110(TXMLEmit) ENTRADA(TXMLTEnderEmi) ENTRADA(TXMLAvulsa) E110(TXMLDest) ENTRADA(TXMLTEndereco)
        E110(TXMLTLocal) E110(TXMLDet) E110(TXMLProd) ENTRADA(TXMLDI) ENTRADA(TXMLAdi) E110(TXMLVeicProd)
        ENTRADA(TXMLMed) ENTRADA(TXMLArma) E110(TXMLComb) ENTRADA(TXMLCIDE) E110(TXMLICMSComb)
        E110(TXMLICMSInter) E110(TXMLICMSCons) E110(TXMLImposto) E110(TXMLICMS) ENTRADA(TXMLICMS00)
        ENTRADA(TXMLICMS10) ENTRADA(TXMLICMS20) ENTRADA(TXMLICMS30) E110(TXMLICMS40) ENTRADA(TXMLICMS51)
        E110(TXMLICMS60) ENTRADA(TXMLICMS70) ENTRADA(TXMLICMS90) ENTRADA(TXMLIPI) ENTRADA(TXMLIPITrib)
        ENTRADA(TXMLIPINT) ENTRADA(TXMLII) ENTRADA(TXMLPIS) ENTRADA(TXMLPISAliq) ENTRADA(TXMLPISQtde)
        ENTRADA(TXMLPISNT) ENTRADA(TXMLPISOutr) ENTRADA(TXMLPISST) ENTRADA(TXMLCOFINS) ENTRADA(TXMLCOFINSAliq)
        ENTRADA(TXMLCOFINSQtde) ENTRADA(TXMLCOFINSNT) ENTRADA(TXMLCOFINSOutr) ENTRADA(TXMLCOFINSST)
        E110(TXMLISSQN) ENTRADA(TXMLTotal) ENTRADA(TXMLICMSTot) ENTRADA(TXMLISSQNtot) ENTRADA(TXMLRetTrib)
        E110(TXMLTransp) ENTRADA(TXMLTransporta) ENTRADA(TXMLRetTransp) ENTRADA(TXMLTVeiculo) ENTRADA(TXMLVol)
        ENTRADA(TXMLLacres) ENTRADA(TXMLCobr) ENTRADA(TXMLFat) ENTRADA(TXMLDup) ENTRADA(TXMLInfAdic)
        ENTRADA(TXMLObsCont) ENTRADA(TXMLObsFisco) ENTRADA(TXMLProcRef) ENTRADA(TXMLExporta) ENTRADA(TXMLCompra)
        ENTRADA(TXMLTProtNFe) ENTRADA(TXMLInfProt)};
    return t;
}
// clang-format on

TEST(NFe110Tabela, CadaNomeExisteNoLeiauteSobSeuPaiNaOrdemDele)
{
    const QString arquivo = QStringLiteral(NFE_ESQUEMAS_110 "/leiauteNFe_v1.10.xsd");
    ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
    Esquema esquema(arquivo);
    ASSERT_TRUE(esquema.carregado());
    ASSERT_NE(esquema.tipo("TNfeProc"), nullptr);
    std::set<std::string> vistas;
    QStringList erros;
    confere(tabela110(), esquema, "TXMLTNfeProc", esquema.tipo("TNfeProc"), "nfeProc", vistas, erros);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    for (const auto &[classe, props] : tabela110())
        EXPECT_TRUE(vistas.count(classe)) << classe << " is reached from no element";
}

QString errosXmllint(const QString &esquema, const QByteArray &xml)
{
    ArquivoXml arquivo(xml);
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                              QStringLiteral("--schema"), esquema, arquivo.caminho()});
    if (!xmllint.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAllStandardError());
}

struct Caso
{
    const char *oQue;
    std::function<QString(TXMLTNfeProc *)> le;
    const char *esperado;
};

QString n(int v)
{
    return QString::number(v);
}

TXMLDet *item(TXMLTNfeProc *p, int i)
{
    return p->NFe()->infNFe()->det()->Item(i);
}

// clang-format off
const Caso kArquivo110[] = {
    {"versao", [](auto p) { return p->versao(); }, "1.10"},
    {"infNFe versao", [](auto p) { return p->NFe()->infNFe()->versao(); }, "1.10"},
    {"nNF", [](auto p) { return p->NFe()->infNFe()->ide()->nNF(); }, "123"},
    {"cNF com zeros", [](auto p) { return p->NFe()->infNFe()->ide()->cNF(); }, "000000123"},
    {"dEmi", [](auto p) { return p->NFe()->infNFe()->ide()->dEmi(); }, "2011-01-10"},
    {"NFref", [](auto p) { return n(p->NFe()->infNFe()->ide()->NFref()->Count()); }, "2"},
    {"NFref refNFe: refNF vazio", [](auto p) { return p->NFe()->infNFe()->ide()->NFref()->Item(0)->refNF()->nNF(); }, ""},
    {"NFref refNF", [](auto p) { return p->NFe()->infNFe()->ide()->NFref()->Item(1)->refNF()->AAMM(); }, "1012"},
    {"emit CNPJ", [](auto p) { return p->NFe()->infNFe()->emit()->CNPJ(); }, "12345678000195"},
    {"emit CPF ausente", [](auto p) { return p->NFe()->infNFe()->emit()->CPF(); }, ""},
    {"enderEmit", [](auto p) { return p->NFe()->infNFe()->emit()->enderEmit()->xMun(); }, "SAO PAULO"},
    {"dest", [](auto p) { return p->NFe()->infNFe()->dest()->enderDest()->UF(); }, "SP"},
    {"retirada ausente", [](auto p) { return p->NFe()->infNFe()->retirada()->CNPJ(); }, ""},
    {"itens", [](auto p) { return n(p->NFe()->infNFe()->det()->Count()); }, "2"},
    {"nItem", [](auto p) { return item(p, 1)->nItem(); }, "2"},
    {"cProd", [](auto p) { return item(p, 0)->prod()->cProd(); }, "1000"},
    {"genero ausente", [](auto p) { return item(p, 0)->prod()->genero(); }, ""},
    {"vProd", [](auto p) { return item(p, 0)->prod()->vProd(); }, "150.00"},
    {"infAdProd", [](auto p) { return item(p, 0)->infAdProd(); }, "LOTE 77"},
    {"ICMS00 CST", [](auto p) { return item(p, 0)->imposto()->ICMS()->ICMS00()->CST(); }, "00"},
    {"ICMS60 vBCST", [](auto p) { return item(p, 1)->imposto()->ICMS()->ICMS60()->vBCST(); }, "150.00"},
    {"ICMS60 vICMSST", [](auto p) { return item(p, 1)->imposto()->ICMS()->ICMS60()->vICMSST(); }, "27.00"},
    {"ICMS00 ausente no 2", [](auto p) { return item(p, 1)->imposto()->ICMS()->ICMS00()->CST(); }, ""},
    {"IPI", [](auto p) { return item(p, 0)->imposto()->IPI()->IPITrib()->pIPI(); }, "10.00"},
    {"ISSQN ausente", [](auto p) { return item(p, 0)->imposto()->ISSQN()->cListServ(); }, ""},
    {"comb", [](auto p) { return item(p, 1)->prod()->comb()->cProdANP(); }, "210203001"},
    {"ICMSComb", [](auto p) { return item(p, 1)->prod()->comb()->ICMSComb()->vBCICMS(); }, "150.00"},
    {"ICMSCons ausente", [](auto p) { return item(p, 1)->prod()->comb()->ICMSCons()->UFCons(); }, ""},
    {"veicProd do combustível", [](auto p) { return item(p, 1)->prod()->veicProd()->RENAVAM(); }, ""},
    {"vNF", [](auto p) { return p->NFe()->infNFe()->total()->ICMSTot()->vNF(); }, "330.00"},
    {"modFrete", [](auto p) { return p->NFe()->infNFe()->transp()->modFrete(); }, "0"},
    {"transportadora", [](auto p) { return p->NFe()->infNFe()->transp()->transporta()->xEnder(); }, "RUA DO PORTO 10"},
    {"reboques", [](auto p) { return n(p->NFe()->infNFe()->transp()->reboque()->Count()); }, "2"},
    {"lacres", [](auto p) { return n(p->NFe()->infNFe()->transp()->vol()->Item(1)->lacres()->Count()); }, "3"},
    {"duplicatas", [](auto p) { return n(p->NFe()->infNFe()->cobr()->dup()->Count()); }, "2"},
    {"duplicata", [](auto p) { return p->NFe()->infNFe()->cobr()->dup()->Item(0)->vDup(); }, "165.00"},
    {"obsCont", [](auto p) { return p->NFe()->infNFe()->infAdic()->obsCont()->xTexto(); }, "456"},
    {"assinatura", [](auto p) { return p->NFe()->Signature()->SignedInfo()->Reference()->URI(); },
     "#NFe35110112345678000195550010000001231000001235"},
    {"certificado", [](auto p) { return p->NFe()->Signature()->KeyInfo()->X509Data()->X509Certificate(); },
     "Y2VydGlmaWNhdGUgb2YgYSB0ZXN0IGRvY3VtZW50"},
    {"protocolo", [](auto p) { return p->protNFe()->infProt()->chNFe(); }, "35110112345678000195550010000001231000001235"},
    {"protocolo cStat", [](auto p) { return p->protNFe()->infProt()->cStat(); }, "100"},
};
// clang-format on

TEST(NFe110Arquivo, GeradoValidaELeTudoComoEscritoSemMudar)
{
    const QByteArray xml = nfeProcGerada(Leiaute::v110, 2);
    EXPECT_EQ(errosXmllint(QStringLiteral(NFE_ESQUEMAS_110 "/procNFe_v1.10.xsd"), xml), QString());
    ArquivoXml arquivo(xml);
    auto proc = LoadnfeProc(arquivo.caminho());
    const QByteArray antes = proc->documento()->serializado();
    for (const Caso &c : kArquivo110)
        EXPECT_EQ(c.le(proc.get()), QString::fromUtf8(c.esperado)) << c.oQue;
    EXPECT_EQ(proc->documento()->serializado(), antes);

    TXMLProd *p = item(proc.get(), 1)->prod();
    p->Set_cProd(QStringLiteral("PRD-2"));
    p->Set_vUnCom(QStringLiteral("74.9000"));
    p->Set_qCom(QStringLiteral("2.0020"));
    const QByteArray gravado = proc->documento()->serializado();
    EXPECT_EQ(errosXmllint(QStringLiteral(NFE_ESQUEMAS_110 "/procNFe_v1.10.xsd"), gravado), QString());
    auto relido = LoadnfeProcDeBytes(gravado);
    EXPECT_EQ(item(relido.get(), 1)->prod()->cProd(), "PRD-2");
    EXPECT_EQ(item(relido.get(), 1)->prod()->vUnCom(), "74.9000");
    EXPECT_EQ(proc->XMLOriginal(), xml);
}

// A 2.00 file through these classes: what both layouts share reads as stored, 2.00's own names are
// out of reach, 1.10's own read empty.
TEST(NFe110Arquivo, Leiaute200PelasClassesDe110)
{
    auto proc = LoadnfeProcDeBytes(nfeProcGerada(Leiaute::v200, 2));
    struct Caso200
    {
        const char *oQue;
        std::function<QString()> le;
        const char *esperado;
    } casos[] = {
        {"versao", [&] { return proc->versao(); }, "2.00"},
        {"cNF", [&] { return proc->NFe()->infNFe()->ide()->cNF(); }, "00000123"},
        {"cProd", [&] { return item(proc.get(), 0)->prod()->cProd(); }, "1000"},
        {"ICMS60 vBCST de 1.10", [&] { return item(proc.get(), 1)->imposto()->ICMS()->ICMS60()->vBCST(); },
         ""},
        {"dup", [&] { return proc->NFe()->infNFe()->cobr()->dup()->Item(1)->nDup(); }, "123/2"},
    };
    for (const Caso200 &c : casos)
        EXPECT_EQ(c.le(), QString::fromLatin1(c.esperado)) << c.oQue;
    // 2.00 loads the same bytes with its own classes.
    auto proc200 = nfe::LoadnfeProcDeBytes(nfeProcGerada(Leiaute::v200, 2));
    EXPECT_EQ(proc200->NFe()->infNFe()->det()->Item(1)->imposto()->ICMS()->ICMS60()->vICMSSTRet(), "27.00");
    EXPECT_EQ(proc200->NFe()->infNFe()->ide()->hSaiEnt(), "14:30:00");
}

// The signature group: one Reference read, transforms as a collection, XPath text items.
TEST(NFe110Assinatura, TransformsEXPath)
{
    auto proc = LoadnfeProcDeBytes(
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.10\"><NFe><Signature "
        "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference "
        "URI=\"#a\"><Transforms><Transform "
        "Algorithm=\"t1\"/><Transform "
        "Algorithm=\"t2\"><XPath>not(ancestor::x)</XPath></Transform></Transforms>"
        "</Reference><Reference URI=\"#b\"/></SignedInfo><SignatureValue Id=\"v\">QUJD</SignatureValue>"
        "</Signature><Signature><SignedInfo><Reference "
        "URI=\"#nfe\"/></SignedInfo></Signature></NFe></nfeProc>");
    nfe::TXMLSignatureType *s = proc->NFe()->Signature();
    EXPECT_EQ(s->SignedInfo()->Reference()->URI(), "#a");
    nfe::TXMLTransformsType *t = s->SignedInfo()->Reference()->Transforms();
    ASSERT_EQ(t->Count(), 2);
    EXPECT_EQ(t->Transform(0)->Count(), 0);
    EXPECT_EQ(t->Transform(1)->XPath(0), "not(ancestor::x)");
    EXPECT_EQ(falha([&] { t->Transform(1)->XPath(1); }), "List index out of bounds (1)");
    t->Transform(1)->Add(QStringLiteral("a < b"));
    EXPECT_EQ(t->Transform(1)->XPath(1), "a < b");
    EXPECT_EQ(s->SignatureValue()->Id(), "v");
    EXPECT_EQ(s->SignatureValue()->Text(), "QUJD");
}

} // namespace
