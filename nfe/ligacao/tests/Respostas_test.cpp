// The replies as the authority writes them: each fixture valid against its layout schema, every
// text read back exactly as held.

#include "nfe/ligacao/tests/ArquivosTeste.h"

#include <QDir>
#include <QProcess>

#include <functional>

using namespace nfe;
using teste::dadosNfe;
using teste::falha;

namespace {

struct Fixture
{
    const char *arquivo;
    const char *esquema;
};

const Fixture kFixtures[] = {
    {"retConsStatServ-107.xml", "retConsStatServ_v2.00.xsd"},
    {"retEnviNFe-103.xml", "retEnviNFe_v2.00.xsd"},
    {"retEnviNFe-225.xml", "retEnviNFe_v2.00.xsd"},
    {"retConsReciNFe-104.xml", "retConsReciNFe_v2.00.xsd"},
    {"retConsReciNFe-105.xml", "retConsReciNFe_v2.00.xsd"},
    {"retConsSitNFe-100.xml", "retConsSitNFe_v2.00.xsd"},
    {"retCancNFe-101.xml", "retCancNFe_v2.00.xsd"},
};

TEST(RespostasNfe, FixturesValidasNoEsquema)
{
    const QString esquemas = QStringLiteral(NFE_ESQUEMAS);
    if (!QDir(esquemas).exists())
        FAIL() << "schemas missing: " << esquemas.toStdString();
    for (const Fixture &f : kFixtures) {
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                       esquemas + QLatin1Char('/') + f.esquema, dadosNfe(f.arquivo)});
        ASSERT_TRUE(xmllint.waitForFinished(60000)) << f.arquivo;
        EXPECT_EQ(xmllint.exitCode(), 0) << f.arquivo << ": " << xmllint.readAllStandardError().toStdString();
    }
}

struct Leitura
{
    const char *arquivo;
    const char *oQue;
    std::function<QString(const QString &)> le;
    const char *esperado;
};

QString n(int v)
{
    return QString::number(v);
}

const Leitura kLeituras[] = {
    {"retConsStatServ-107.xml", "cStat", [](auto a) { return LoadretConsStatServ(a)->cStat(); }, "107"},
    {"retConsStatServ-107.xml", "tMed", [](auto a) { return LoadretConsStatServ(a)->tMed(); }, "1"},
    {"retConsStatServ-107.xml", "versao", [](auto a) { return LoadretConsStatServ(a)->versao(); }, "2.00"},
    {"retConsStatServ-107.xml", "dhRecbto", [](auto a) { return LoadretConsStatServ(a)->dhRecbto(); },
     "2011-05-10T14:32:05"},
    {"retConsStatServ-107.xml", "xObs ausente", [](auto a) { return LoadretConsStatServ(a)->xObs(); }, ""},
    {"retEnviNFe-103.xml", "cStat", [](auto a) { return LoadretEnviNFe(a)->cStat(); }, "103"},
    {"retEnviNFe-103.xml", "nRec", [](auto a) { return LoadretEnviNFe(a)->infRec()->nRec(); },
     "350000012345678"},
    {"retEnviNFe-103.xml", "tMed", [](auto a) { return LoadretEnviNFe(a)->infRec()->tMed(); }, "1"},
    // The root's dhRecbto is no property of infRec.
    {"retEnviNFe-103.xml", "dhRecbto de infRec",
     [](auto a) { return LoadretEnviNFe(a)->infRec()->dhRecbto(); }, ""},
    {"retEnviNFe-225.xml", "xMotivo", [](auto a) { return LoadretEnviNFe(a)->xMotivo(); },
     "Rejeicao: Falha no Schema XML do lote de NFe"},
    {"retEnviNFe-225.xml", "nRec sem infRec", [](auto a) { return LoadretEnviNFe(a)->infRec()->nRec(); }, ""},
    {"retConsReciNFe-104.xml", "cStat", [](auto a) { return LoadretConsReciNFe(a)->cStat(); }, "104"},
    {"retConsReciNFe-104.xml", "protocolos",
     [](auto a) { return n(LoadretConsReciNFe(a)->protNFe()->Count()); }, "2"},
    {"retConsReciNFe-104.xml", "chNFe do 1o",
     [](auto a) { return LoadretConsReciNFe(a)->protNFe()->item(0)->infProt()->chNFe(); },
     "35110512345678000190550010000012341000012345"},
    {"retConsReciNFe-104.xml", "cStat do 2o",
     [](auto a) { return LoadretConsReciNFe(a)->protNFe()->item(1)->infProt()->cStat(); }, "204"},
    {"retConsReciNFe-104.xml", "Id do 1o",
     [](auto a) { return LoadretConsReciNFe(a)->protNFe()->item(0)->infProt()->Id(); }, "ID135110000123456"},
    {"retConsReciNFe-104.xml", "versao do protocolo",
     [](auto a) { return LoadretConsReciNFe(a)->protNFe()->item(1)->versao(); }, "2.00"},
    {"retConsReciNFe-104.xml", "nProt ausente do 2o",
     [](auto a) { return LoadretConsReciNFe(a)->protNFe()->item(1)->infProt()->nProt(); }, ""},
    {"retConsReciNFe-105.xml", "cStat", [](auto a) { return LoadretConsReciNFe(a)->cStat(); }, "105"},
    {"retConsReciNFe-105.xml", "protocolos",
     [](auto a) { return n(LoadretConsReciNFe(a)->protNFe()->Count()); }, "0"},
    {"retConsSitNFe-100.xml", "cStat", [](auto a) { return LoadretConsSitNFe(a)->cStat(); }, "100"},
    {"retConsSitNFe-100.xml", "nProt com zero à esquerda",
     [](auto a) { return LoadretConsSitNFe(a)->protNFe()->infProt()->nProt(); }, "035110000123456"},
    {"retConsSitNFe-100.xml", "dhRecbto",
     [](auto a) { return LoadretConsSitNFe(a)->protNFe()->infProt()->dhRecbto(); }, "2011-05-10T14:32:05"},
    {"retConsSitNFe-100.xml", "digVal",
     [](auto a) { return LoadretConsSitNFe(a)->protNFe()->infProt()->digVal(); },
     "vFL68WETQ+mvj1aJAMDx+oVi928="},
    {"retConsSitNFe-100.xml", "chNFe da raiz", [](auto a) { return LoadretConsSitNFe(a)->chNFe(); },
     "35110512345678000190550010000012341000012345"},
    {"retCancNFe-101.xml", "cStat", [](auto a) { return LoadretCancNFe(a)->infCanc()->cStat(); }, "101"},
    {"retCancNFe-101.xml", "xMotivo", [](auto a) { return LoadretCancNFe(a)->infCanc()->xMotivo(); },
     "Cancelamento de NF-e homologado"},
    {"retCancNFe-101.xml", "nProt", [](auto a) { return LoadretCancNFe(a)->infCanc()->nProt(); },
     "035110000654321"},
    {"retCancNFe-101.xml", "dhRecbto", [](auto a) { return LoadretCancNFe(a)->infCanc()->dhRecbto(); },
     "2011-05-10T14:32:05"},
    {"retCancNFe-101.xml", "Id", [](auto a) { return LoadretCancNFe(a)->infCanc()->Id(); },
     "ID135110000654321"},
    {"retCancNFe-101.xml", "versao", [](auto a) { return LoadretCancNFe(a)->versao(); }, "2.00"},
};

TEST(RespostasNfe, CadaTextoComoAFixtureTraz)
{
    for (const Leitura &l : kLeituras) {
        QString lido;
        const QString erro = falha([&] { lido = l.le(dadosNfe(l.arquivo)); });
        EXPECT_EQ(erro, QString()) << l.arquivo << " " << l.oQue;
        EXPECT_EQ(lido, S(l.esperado)) << l.arquivo << " " << l.oQue;
    }
}

TEST(RespostasNfe, RaizECodigoDeCadaProtocoloLidosCadaUmDoSeu)
{
    auto reci = LoadretConsReciNFe(dadosNfe("retConsReciNFe-104.xml"));
    auto *lista = reci->protNFe();
    EXPECT_EQ(lista, reci->protNFe()); // the same object on every read
    EXPECT_EQ(reci->protNFe()->item(0)->infProt()->cStat(), "100");
    EXPECT_EQ(reci->cStat(), "104");
    EXPECT_EQ(falha([&] { lista->item(2); }), "List index out of bounds (2)");
    EXPECT_EQ(lista->item(0), lista->item(0));
    EXPECT_EQ(lista->item(0)->infProt(), lista->item(0)->infProt());
}

// What is kept with an invoice is the file as the authority wrote it, never the tree a read grew.
TEST(RespostasNfe, TextoGuardadoSaoOsBytesDoArquivo)
{
    const QString arquivo = dadosNfe("retEnviNFe-225.xml");
    auto envi = LoadretEnviNFe(arquivo);
    EXPECT_EQ(envi->infRec()->nRec(), "");
    EXPECT_EQ(teste::nomesFilhos(envi.get()).last(), "infRec"); // the read grew the tree in memory
    EXPECT_EQ(envi->XMLOriginal(), teste::lidoDe(arquivo));
    EXPECT_EQ(envi->infRec()->XMLOriginal(), teste::lidoDe(arquivo));
    EXPECT_FALSE(envi->XMLOriginal().contains("infRec"));
}

TEST(RespostasNfe, EscritaVoltaNaLeituraEVersaoEhAtributo)
{
    auto stat = LoadretConsStatServ(dadosNfe("retConsStatServ-107.xml"));
    stat->Set_cStat(QStringLiteral("108"));
    stat->Set_versao(QStringLiteral("3.10"));
    EXPECT_EQ(stat->cStat(), "108");
    EXPECT_EQ(stat->versao(), "3.10");
    EXPECT_FALSE(teste::nomesFilhos(stat.get()).contains("versao"));

    auto canc = LoadretCancNFe(dadosNfe("retCancNFe-101.xml"));
    canc->infCanc()->Set_xMotivo(S("Cancelamento homologado fora de prazo"));
    canc->infCanc()->Set_Id(QStringLiteral("ID1"));
    EXPECT_EQ(canc->infCanc()->xMotivo(), S("Cancelamento homologado fora de prazo"));
    EXPECT_EQ(canc->infCanc()->Id(), "ID1");
    EXPECT_FALSE(teste::nomesFilhos(canc->infCanc()).contains("Id"));

    auto reci = LoadretConsReciNFe(dadosNfe("retConsReciNFe-105.xml"));
    reci->Set_nRec(QStringLiteral("000000000000001"));
    EXPECT_EQ(reci->nRec(), "000000000000001");
}

// The root object alone keeps the document: inner objects stay readable while it is held.
TEST(RespostasNfe, RaizMantemODocumento)
{
    TXMLInfProt *prot = nullptr;
    std::weak_ptr<TXMLTRetConsSitNFe> fraca;
    {
        auto sit = LoadretConsSitNFe(dadosNfe("retConsSitNFe-100.xml"));
        auto copia = sit;
        fraca = sit;
        sit.reset();
        prot = copia->protNFe()->infProt();
        EXPECT_EQ(prot->cStat(), "100");
    }
    EXPECT_TRUE(fraca.expired());
}

} // namespace
