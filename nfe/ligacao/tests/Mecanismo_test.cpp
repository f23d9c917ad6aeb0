// The rules every element class follows: lookups, reads of absent elements, lists, failures and
// what a loader accepts.

#include "nfe/ligacao/tests/ArquivosTeste.h"

#include <libxml/tree.h>

#include <functional>

using namespace nfe;
using teste::ArquivoXml;
using teste::falha;
using teste::nomesFilhos;

namespace {

QByteArray emNfe(const char *raiz, const char *corpo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + raiz +
           " xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">" + corpo + "</" + raiz + ">";
}

// An absent element reads empty, twice, and leaves one empty element at the end of its parent.
struct Ausente
{
    const char *oQue;
    QByteArray xml;
    std::function<QString(const QString &arquivo, QStringList &filhos)> le; // reads twice
    const char *ultimo;
};

TEST(MecanismoNFe, LeituraDeAusenteDeixaUmElementoVazioNoFim)
{
    const Ausente casos[] = {
        {"cStat", emNfe("retConsStatServ", "<tpAmb>2</tpAmb><xMotivo>x</xMotivo>"),
         [](const QString &a, QStringList &f) {
             auto r = LoadretConsStatServ(a);
             QString t = r->cStat() + r->cStat();
             f = nomesFilhos(r.get());
             return t;
         },
         "cStat"},
        {"xMotivo", emNfe("retConsStatServ", "<cStat>999</cStat><tpAmb>2</tpAmb>"),
         [](const QString &a, QStringList &f) {
             auto r = LoadretConsStatServ(a);
             QString t = r->xMotivo() + r->xMotivo();
             f = nomesFilhos(r.get());
             return t;
         },
         "xMotivo"},
        {"infRec", emNfe("retEnviNFe", "<cStat>225</cStat>"),
         [](const QString &a, QStringList &f) {
             auto r = LoadretEnviNFe(a);
             QString t = r->infRec()->nRec() + r->infRec()->tMed();
             f = nomesFilhos(r.get());
             return t;
         },
         "infRec"},
        {"protNFe", emNfe("retConsSitNFe", "<cStat>217</cStat>"),
         [](const QString &a, QStringList &f) {
             auto r = LoadretConsSitNFe(a);
             QString t = r->protNFe()->infProt()->nProt() + r->protNFe()->infProt()->cStat();
             f = nomesFilhos(r.get());
             return t;
         },
         "protNFe"},
        {"infCanc", emNfe("retCancNFe", ""),
         [](const QString &a, QStringList &f) {
             auto r = LoadretCancNFe(a);
             QString t = r->infCanc()->cStat() + r->infCanc()->xMotivo();
             f = nomesFilhos(r.get());
             return t;
         },
         "infCanc"},
    };
    for (const Ausente &c : casos) {
        ArquivoXml arquivo(c.xml);
        QStringList filhos;
        QString lido = QStringLiteral("?");
        EXPECT_EQ(falha([&] { lido = c.le(arquivo.caminho(), filhos); }), QString()) << c.oQue;
        EXPECT_EQ(lido, QString()) << c.oQue;
        EXPECT_EQ(filhos.count(QString::fromLatin1(c.ultimo)), 1)
            << c.oQue << ": " << filhos.join(',').toStdString();
        EXPECT_EQ(filhos.value(filhos.size() - 1), QString::fromLatin1(c.ultimo)) << c.oQue;
    }
}

TEST(MecanismoNFe, ElementoCriadoFicaNoNamespaceDoPaiELeituraSeguinteOAcha)
{
    ArquivoXml arquivo(emNfe("retEnviNFe", "<cStat>225</cStat>"));
    auto r = LoadretEnviNFe(arquivo.caminho());
    TXMLInfRec *rec = r->infRec();
    EXPECT_EQ(rec, r->infRec());
    EXPECT_EQ(rec->NamespaceURI(), kNamespaceNfe);
    rec->Set_nRec(QStringLiteral("350000000000001"));
    EXPECT_EQ(r->infRec()->nRec(), "350000000000001");
    EXPECT_EQ(nomesFilhos(rec), QStringList{"nRec"});
}

// Names with their case, namespaces without, and only in the parent's namespace.
TEST(MecanismoNFe, RegraDeCasamento)
{
    struct Caso
    {
        const char *oQue;
        QByteArray xml;
        const char *cUF;
    } casos[] = {
        {"CUF não responde por cUF", emNfe("retConsStatServ", "<CUF>35</CUF>"), ""},
        {"cUF presente", emNfe("retConsStatServ", "<cUF>35</cUF>"), "35"},
        {"filho noutro namespace", emNfe("retConsStatServ", "<cUF xmlns=\"urn:outro\">35</cUF>"), ""},
        {"namespace da raiz em maiúsculas",
         "<retConsStatServ xmlns=\"HTTP://WWW.PORTALFISCAL.INF.BR/NFE\"><cUF>41</cUF></retConsStatServ>",
         "41"},
        {"raiz com prefixo",
         "<n:retConsStatServ "
         "xmlns:n=\"http://www.portalfiscal.inf.br/nfe\"><n:cUF>43</n:cUF></n:retConsStatServ>",
         "43"},
        {"primeiro que casa", emNfe("retConsStatServ", "<cUF>31</cUF><cUF>33</cUF>"), "31"},
    };
    for (const Caso &c : casos) {
        ArquivoXml arquivo(c.xml);
        QString lido = QStringLiteral("?");
        EXPECT_EQ(falha([&] { lido = LoadretConsStatServ(arquivo.caminho())->cUF(); }), QString()) << c.oQue;
        EXPECT_EQ(lido, QString::fromLatin1(c.cUF)) << c.oQue;
    }
}

TEST(MecanismoNFe, ElementoCriadoAoLadoDoDeOutroNomeOuNamespace)
{
    ArquivoXml arquivo(emNfe("retConsStatServ", "<CUF>35</CUF><cUF xmlns=\"urn:outro\">35</cUF>"));
    auto r = LoadretConsStatServ(arquivo.caminho());
    EXPECT_EQ(r->cUF(), "");
    EXPECT_EQ(nomesFilhos(r.get()), (QStringList{"CUF", "cUF", "cUF"}));
    EXPECT_EQ(r->filhos().back()->NamespaceURI(), kNamespaceNfe);
}

TEST(MecanismoNFe, RaizQueNaoEhDaInterfaceFalha)
{
    struct Caso
    {
        const char *oQue;
        QByteArray xml;
    } casos[] = {
        {"sem namespace", "<retConsStatServ versao=\"2.00\"><cStat>107</cStat></retConsStatServ>"},
        {"outro namespace", "<retConsStatServ xmlns=\"urn:outro\"><cStat>107</cStat></retConsStatServ>"},
        {"outro nome", emNfe("retEnviNFe", "<cStat>103</cStat>")},
        {"nome com outra caixa", emNfe("RetConsStatServ", "<cStat>107</cStat>")},
    };
    for (const Caso &c : casos) {
        ArquivoXml arquivo(c.xml);
        EXPECT_EQ(falha([&] { LoadretConsStatServ(arquivo.caminho()); }), "Interface not supported")
            << c.oQue;
    }
    // The document element is the last element child of the document.
    ArquivoXml comComentario(emNfe("retConsStatServ", "<cStat>107</cStat>") + "<!-- fim -->");
    EXPECT_EQ(LoadretConsStatServ(comComentario.caminho())->cStat(), "107");
}

TEST(MecanismoNFe, TextoDeElementoComConteudoDeElementosFalha)
{
    ArquivoXml arquivo(emNfe("retConsStatServ",
                             "<cStat><b>1</b></cStat><xMotivo>a<b/>c</xMotivo><cUF><![CDATA[3<5]]></cUF>"
                             "<tMed></tMed><xObs> </xObs>"));
    auto r = LoadretConsStatServ(arquivo.caminho());
    EXPECT_EQ(falha([&] { r->cStat(); }), "Element does not contain a single text node");
    EXPECT_EQ(falha([&] { r->Set_cStat(QStringLiteral("107")); }),
              "Element does not contain a single text node");
    EXPECT_EQ(falha([&] { r->xMotivo(); }), "Element does not contain a single text node");
    EXPECT_EQ(r->filhos().front()->ChildCount(), 1); // left as it was
    EXPECT_EQ(r->cUF(), "3<5");
    r->Set_cUF(QStringLiteral("41"));
    EXPECT_EQ(r->cUF(), "41");
    EXPECT_EQ(r->tMed(), "");
    EXPECT_EQ(r->xObs(), " "); // a leaf's own blanks are its text
    r->Set_tMed(QStringLiteral("<&>"));
    EXPECT_EQ(r->tMed(), "<&>");
}

TEST(MecanismoNFe, Atributos)
{
    ArquivoXml arquivo("<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                       "<versao>9.99</versao><cStat>107</cStat></retConsStatServ>");
    auto r = LoadretConsStatServ(arquivo.caminho());
    EXPECT_EQ(r->versao(), ""); // the child element named versao is no attribute
    EXPECT_EQ(xmlHasProp(r->no(), reinterpret_cast<const xmlChar *>("versao")) != nullptr, true);
    r->Set_versao(QString());
    EXPECT_EQ(xmlHasProp(r->no(), reinterpret_cast<const xmlChar *>("versao")) != nullptr, true);
    r->Set_versao(QStringLiteral("2.00"));
    EXPECT_EQ(r->versao(), "2.00");
    EXPECT_EQ(nomesFilhos(r.get()), (QStringList{"versao", "cStat"}));
}

TEST(MecanismoNFe, ListaContaSoOsSeusItensEColocaOsNovos)
{
    ArquivoXml arquivo(emNfe("retConsReciNFe",
                             "<tpAmb>2</tpAmb><protNFe versao=\"a\"/><nRec>1</nRec><protNFe versao=\"b\"/>"
                             "<cStat>104</cStat><protNFe versao=\"c\"/><cUF>35</cUF>"));
    auto r = LoadretConsReciNFe(arquivo.caminho());
    TXMLTProtNFeList *lista = r->protNFe();
    ASSERT_EQ(lista->Count(), 3);
    EXPECT_EQ(lista->item(2)->versao(), "c");
    EXPECT_EQ(falha([&] { lista->item(3); }), "List index out of bounds (3)");
    EXPECT_EQ(falha([&] { lista->item(-1); }), "List index out of bounds (-1)");

    lista->Add()->Set_versao(QStringLiteral("d")); // after the last child, even a non-item
    EXPECT_EQ(nomesFilhos(r.get()).last(), "protNFe");
    EXPECT_EQ(lista->item(3)->versao(), "d");
    EXPECT_EQ(lista->item(3)->NamespaceURI(), kNamespaceNfe);

    lista->Insert(0)->Set_versao(QStringLiteral("z")); // before child node 0, tpAmb
    EXPECT_EQ(nomesFilhos(r.get()).first(), "protNFe");
    EXPECT_EQ(lista->item(0)->versao(), "z");
    lista->Insert(-1)->Set_versao(QStringLiteral("fim"));
    EXPECT_EQ(lista->item(lista->Count() - 1)->versao(), "fim");

    QStringList versoes;
    for (int i = 0; i < lista->Count(); ++i)
        versoes << lista->item(i)->versao();
    EXPECT_EQ(versoes, (QStringList{"z", "a", "b", "c", "d", "fim"}));
    lista->Clear();
    EXPECT_EQ(lista->Count(), 0);
    EXPECT_EQ(nomesFilhos(r.get()), (QStringList{"tpAmb", "nRec", "cStat", "cUF"}));
    EXPECT_EQ(r->cStat(), "104");
}

// The entity declarations a reply may carry: never expanded, never read from disk.
TEST(MecanismoNFe, EntidadesSaoRecusadas)
{
    ArquivoXml segredo("segredo-do-posto");
    const QByteArray externa =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE retConsStatServ [\n<!ENTITY x SYSTEM \"file://" +
        segredo.caminho().toUtf8() +
        "\">\n]>\n<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<xMotivo>&x;</xMotivo></retConsStatServ>";
    const QByteArray bomba =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b "
        "\"&a;&a;&a;&a;&a;&a;\">\n]>\n"
        "<retConsStatServ "
        "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><xMotivo>&b;</xMotivo></retConsStatServ>";
    const QByteArray parametro =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x\"> %p;]>\n"
        "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>";
    for (const QByteArray &xml : {externa, bomba, parametro}) {
        ArquivoXml arquivo(xml);
        const QString erro = falha([&] { LoadretConsStatServ(arquivo.caminho()); });
        EXPECT_TRUE(erro.contains(QStringLiteral("not allowed"))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QStringLiteral("\nLine: "))) << erro.toStdString();
        EXPECT_FALSE(erro.contains(QStringLiteral("segredo"))) << erro.toStdString();
    }
    // A DOCTYPE without declarations is harmless.
    ArquivoXml simples(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE retConsStatServ>\n"
        "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\"><cStat>107</cStat></retConsStatServ>");
    EXPECT_EQ(LoadretConsStatServ(simples.caminho())->cStat(), "107");
}

TEST(MecanismoNFe, ArquivoMalFormadoDizMotivoLinhaEFonte)
{
    ArquivoXml arquivo(
        "<?xml version=\"1.0\"?>\n<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n"
        "  <cStat>107</cStat><xMotivo>Servico em Operacao</xMotivx>\n</retConsStatServ>\n");
    const QString erro = falha([&] { LoadretConsStatServ(arquivo.caminho()); });
    const QStringList partes = erro.split(QLatin1Char('\n'));
    ASSERT_EQ(partes.size(), 3) << erro.toStdString();
    EXPECT_TRUE(partes[0].contains(QStringLiteral("xMotivo"))) << erro.toStdString();
    EXPECT_EQ(partes[1], "Line: 3");
    EXPECT_EQ(partes[2], "  <cStat>107</cStat><xMotivo>Servico em ");

    ArquivoXml comBom(
        "\xEF\xBB\xBF<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\"><cStat>1</cStatus>");
    const QString erroBom = falha([&] { LoadretConsStatServ(comBom.caminho()); });
    EXPECT_TRUE(erroBom.startsWith(QStringLiteral("Opening and ending tag mismatch")))
        << erroBom.toStdString();
    EXPECT_TRUE(erroBom.endsWith(QStringLiteral("\nLine: 1\n<retConsStatServ xmlns=\"http://www.porta")))
        << erroBom.toStdString();

    ArquivoXml vazio("");
    EXPECT_TRUE(falha([&] { LoadretConsStatServ(vazio.caminho()); }).contains(QStringLiteral("\nLine: ")));
    const QString ausente =
        falha([&] { LoadretConsStatServ(arquivo.pasta() + QStringLiteral("/nao-existe.xml")); });
    EXPECT_TRUE(ausente.contains(QStringLiteral("\nLine: 0\n"))) << ausente.toStdString();
}

// A text list whose item name was never set refuses new items.
class ListaSemTag : public TXMLTextList
{
public:
    using TXMLTextList::TXMLTextList;
};

TEST(MecanismoNFe, ListaSemNomeDeItemRecusaAcrescimos)
{
    auto doc = carregaDocumentoDeBytes(emNfe("lista", ""), QString(), "lista", &fabricaDe<ListaSemTag>);
    auto *lista = TXMLNode::comoInterface<ListaSemTag>(doc->raiz());
    EXPECT_EQ(falha([&] { lista->Add(QStringLiteral("x")); }), "ItemTag property is not initialized");
    EXPECT_EQ(falha([&] { lista->Insert(0, QStringLiteral("x")); }), "ItemTag property is not initialized");
    EXPECT_EQ(falha([&] { TXMLNode::comoInterface<TXMLTRetConsStatServ>(doc->raiz()); }),
              "Interface not supported");
}

} // namespace
