// The supplier's processed invoice of layout 2.00: what its loader accepts, the rules of a read that
// leaves the document as loaded, the groups read as the file holds them, and the time a large file takes.

#include "nfe/ligacao/NFe.h"
#include "nfe/ligacao/NFe110.h"
#include "nfe/ligacao/tests/ArquivosTeste.h"
#include "nfe/ligacao/tests/NFeProcGerada.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <functional>

using namespace nfe;
using namespace teste;

namespace {

QByteArray procCom(const QByteArray &corpoInfNFe, const QByteArray &depoisDaNFe = {})
{
    return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe><infNFe "
           "versao=\"2.00\">" +
           corpoInfNFe + "</infNFe></NFe>" + depoisDaNFe + "</nfeProc>";
}

// The exit code and errors of xmllint checking `xml` against `esquema` (no network).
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

// ---- loading ----

TEST(NFeProcCarga, RaizNfeProcNoNamespaceDaNFeComOuSemPrefixo)
{
    struct Caso
    {
        const char *oQue;
        QByteArray xml;
        const char *erro; // "" loads
    } casos[] = {
        {"namespace padrão", procCom("<ide><nNF>7</nNF></ide>"), ""},
        {"prefixo",
         "<n:nfeProc xmlns:n=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><n:NFe><n:infNFe><n:ide>"
         "<n:nNF>7</n:nNF></n:ide></n:infNFe></n:NFe></n:nfeProc>",
         ""},
        {"namespace em outra caixa",
         "<nfeProc xmlns=\"HTTP://WWW.PORTALFISCAL.INF.BR/NFE\" "
         "versao=\"2.00\"><NFe><infNFe><ide><nNF>7</nNF>"
         "</ide></infNFe></NFe></nfeProc>",
         ""},
        {"raiz NFe sem o envelope",
         "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe><ide><nNF>7</nNF></ide></infNFe></NFe>",
         "Interface not supported"},
        {"filho com namespace em outra caixa",
         "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe><infNFe><ide "
         "xmlns=\"http://WWW.portalfiscal.inf.br/NFe\"><nNF>7</nNF></ide></infNFe></NFe></nfeProc>",
         ""},
        {"sem namespace", "<nfeProc versao=\"2.00\"><NFe/></nfeProc>", "Interface not supported"},
        {"outro namespace", "<nfeProc xmlns=\"urn:outro\"><NFe/></nfeProc>", "Interface not supported"},
        {"nome em outra caixa", "<NfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>",
         "Interface not supported"},
    };
    for (const Caso &c : casos) {
        QString nNF2, nNF1;
        EXPECT_EQ(falha([&] { nNF2 = LoadnfeProcDeBytes(c.xml)->NFe()->infNFe()->ide()->nNF(); }),
                  QString::fromLatin1(c.erro))
            << c.oQue;
        EXPECT_EQ(falha([&] { nNF1 = v110::LoadnfeProcDeBytes(c.xml)->NFe()->infNFe()->ide()->nNF(); }),
                  QString::fromLatin1(c.erro))
            << c.oQue;
        if (!*c.erro) {
            EXPECT_EQ(nNF2, "7") << c.oQue;
            EXPECT_EQ(nNF1, "7") << c.oQue;
        }
    }
    ArquivoXml arquivo(procCom("<ide><nNF>0042</nNF></ide>"));
    EXPECT_EQ(LoadnfeProc(arquivo.caminho())->NFe()->infNFe()->ide()->nNF(), "0042");
    EXPECT_EQ(v110::LoadnfeProc(arquivo.caminho())->versao(), "2.00");
}

// A DOCTYPE's external entity is never read nor expanded; an external DTD is never fetched.
TEST(NFeProcCarga, DoctypeExternoNemBuscadoNemExpandido)
{
    ArquivoXml segredo("segredo-do-posto");
    const QByteArray corpo =
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe><infNFe>"
        "<ide><natOp>&x;</natOp></ide></infNFe></NFe></nfeProc>";
    const QByteArray entidades[] = {
        "<?xml version=\"1.0\"?>\n<!DOCTYPE nfeProc [\n<!ENTITY x SYSTEM \"file://" +
            segredo.caminho().toUtf8() + "\">\n]>\n" + corpo,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE nfeProc [\n<!ENTITY x SYSTEM "
        "\"http://10.255.255.1/x.txt\">\n]>\n" +
            corpo,
    };
    for (const QByteArray &xml : entidades) {
        QElapsedTimer tempo;
        tempo.start();
        const QString erro = falha([&] { LoadnfeProcDeBytes(xml)->NFe()->infNFe()->ide()->natOp(); });
        EXPECT_TRUE(erro.contains(QStringLiteral("not allowed"))) << erro.toStdString();
        EXPECT_FALSE(erro.contains(QStringLiteral("segredo"))) << erro.toStdString();
        EXPECT_LT(tempo.elapsed(), 1000);
    }
    const QByteArray dtdExterno =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE nfeProc SYSTEM \"http://10.255.255.1/nfe.dtd\">\n"
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"/>";
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_EQ(LoadnfeProcDeBytes(dtdExterno)->versao(), "2.00");
    EXPECT_LT(tempo.elapsed(), 1000);
}

// ---- the lookup and text rules ----

TEST(NFeProcRegras, TextoCasamentoEPrimeiroDeDois)
{
    auto proc = LoadnfeProcDeBytes(procCom("<ide><natOp><![CDATA[VENDA <A> & B]]></natOp><NNF>9</NNF>"
                                           "<serie>1<!-- x -->2</serie><mod>55</mod><mod>65</mod>"
                                           "<cUF xmlns=\"urn:outro\">35</cUF><xJust>  dois  </xJust></ide>"));
    TXMLIde *ide = proc->NFe()->infNFe()->ide();
    struct Caso
    {
        const char *oQue;
        std::function<QString()> le;
        const char *esperado;
        const char *erro;
    } casos[] = {
        {"CDATA como está", [&] { return ide->natOp(); }, "VENDA <A> & B", ""},
        {"outra caixa não é o membro", [&] { return ide->nNF(); }, "", ""},
        {"texto ao lado de comentário", [&] { return ide->serie(); }, "",
         "Element does not contain a single text node"},
        {"o primeiro de dois", [&] { return ide->mod(); }, "55", ""},
        {"outro namespace não é visto", [&] { return ide->cUF(); }, "", ""},
        {"brancos do próprio texto", [&] { return ide->xJust(); }, "  dois  ", ""},
    };
    for (const Caso &c : casos) {
        QString lido;
        EXPECT_EQ(falha([&] { lido = c.le(); }), QString::fromLatin1(c.erro)) << c.oQue;
        EXPECT_EQ(lido, QString::fromUtf8(c.esperado)) << c.oQue;
    }
}

// What a read of something absent gives, and that the document stays byte for byte as loaded.
TEST(NFeProcRegras, LeituraDeAusenteNaoMudaODocumento)
{
    auto proc =
        LoadnfeProcDeBytes(procCom("<ide><nNF>1</nNF></ide><det><prod><cProd>A</cProd></prod></det>"));
    const QByteArray antes = proc->documento()->serializado();
    TXMLInfNFe *inf = proc->NFe()->infNFe();
    TXMLDet *det = inf->det()->Item(0);
    struct Caso
    {
        const char *oQue;
        std::function<QString()> le;
        const char *esperado;
    } casos[] = {
        {"elemento", [&] { return inf->ide()->dEmi(); }, ""},
        {"atributo", [&] { return det->nItem(); }, ""},
        {"atributo da raiz", [&] { return inf->Id(); }, ""},
        {"grupo", [&] { return inf->avulsa()->xOrgao(); }, ""},
        {"grupo dentro de grupo ausente", [&] { return inf->total()->ICMSTot()->vNF(); }, ""},
        {"grupo ausente do item", [&] { return det->imposto()->ICMS()->ICMS00()->CST(); }, ""},
        {"lista ausente", [&] { return QString::number(inf->cobr()->dup()->Count()); }, "0"},
        {"lista de grupo ausente", [&] { return QString::number(det->prod()->DI()->Count()); }, "0"},
        {"protocolo ausente", [&] { return proc->protNFe()->infProt()->cStat(); }, ""},
        {"assinatura ausente", [&] { return proc->NFe()->Signature()->SignedInfo()->Reference()->URI(); },
         ""},
        {"presente", [&] { return det->prod()->cProd(); }, "A"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.le(), QString::fromLatin1(c.esperado)) << c.oQue;
    EXPECT_EQ(falha([&] { inf->cobr()->dup()->Item(0); }), "List index out of bounds (0)");
    EXPECT_EQ(inf->avulsa(), inf->avulsa()); // a second read finds the first one's object
    EXPECT_EQ(proc->documento()->serializado(), antes);
    EXPECT_EQ(nomesFilhos(inf), (QStringList{"ide", "det"}));
}

// The reader's three write-backs change the document in memory: in place when present, created with
// their absent groups when not.
TEST(NFeProcRegras, GravacaoCriaOQueFaltaEMantemPosicao)
{
    auto proc =
        LoadnfeProcDeBytes(procCom("<det nItem=\"1\"><prod><cProd>A</cProd><xProd>X</xProd><qCom>1</qCom>"
                                   "</prod></det><det nItem=\"2\"/>"));
    TXMLDetList *dets = proc->NFe()->infNFe()->det();
    TXMLProd *primeiro = dets->Item(0)->prod();
    EXPECT_EQ(primeiro->vUnCom(), "");
    primeiro->Set_cProd(QStringLiteral("000123"));
    primeiro->Set_qCom(QStringLiteral("2.5000"));
    primeiro->Set_vUnCom(QStringLiteral("9.90"));
    EXPECT_EQ(nomesFilhos(primeiro), (QStringList{"cProd", "xProd", "qCom", "vUnCom"}));
    EXPECT_EQ(primeiro->cProd(), "000123");
    EXPECT_EQ(primeiro->vUnCom(), "9.90");

    TXMLProd *segundo = dets->Item(1)->prod();
    EXPECT_EQ(segundo->qCom(), "");
    EXPECT_EQ(nomesFilhos(dets->Item(1)), QStringList());
    segundo->Set_qCom(QStringLiteral("3"));
    EXPECT_EQ(nomesFilhos(dets->Item(1)), QStringList{"prod"});
    EXPECT_EQ(dets->Item(1)->prod(), segundo);
    EXPECT_EQ(nomesFilhos(segundo), QStringList{"qCom"});

    // An item added to the list of an absent group links the group first.
    TXMLCobr *cobr = proc->NFe()->infNFe()->cobr();
    EXPECT_EQ(cobr->dup()->Count(), 0);
    EXPECT_EQ(nomesFilhos(proc->NFe()->infNFe()), (QStringList{"det", "det"}));
    cobr->dup()->Add()->Set_nDup(QStringLiteral("1/1"));
    EXPECT_EQ(nomesFilhos(proc->NFe()->infNFe()), (QStringList{"det", "det", "cobr"}));
    EXPECT_EQ(cobr->dup()->Item(0)->nDup(), "1/1");
    EXPECT_EQ(cobr->dup()->Item(0)->NamespaceURI(), kNamespaceNfe);

    auto relido = LoadnfeProcDeBytes(proc->documento()->serializado());
    EXPECT_EQ(relido->NFe()->infNFe()->det()->Item(0)->prod()->cProd(), "000123");
    EXPECT_EQ(relido->NFe()->infNFe()->det()->Item(1)->prod()->qCom(), "3");
    EXPECT_EQ(proc->XMLOriginal(),
              procCom("<det nItem=\"1\"><prod><cProd>A</cProd><xProd>X</xProd><qCom>1</qCom>"
                      "</prod></det><det nItem=\"2\"/>"));
}

// Lists count only their own item tag in the parent's namespace.
TEST(NFeProcRegras, ListaContaSoSeusItensNoNamespaceDoPai)
{
    auto proc = LoadnfeProcDeBytes(procCom("<det/><total/><det/><det xmlns=\"urn:outro\"/><Det/><det/>"));
    EXPECT_EQ(proc->NFe()->infNFe()->det()->Count(), 3);
    EXPECT_EQ(falha([&] { proc->NFe()->infNFe()->det()->Item(3); }), "List index out of bounds (3)");
}

// A registration holds only under the element that makes it.
TEST(NFeProcRegras, RegistroValeSoSobQuemRegistra)
{
    auto proc =
        LoadnfeProcDeBytes(procCom("<det><DI><nDI>solto</nDI></DI><prod><DI><nDI>1</nDI></DI></prod></det>"
                                   "<DI><nDI>solto</nDI></DI>"));
    TXMLInfNFe *inf = proc->NFe()->infNFe();
    TXMLDet *det = inf->det()->Item(0);
    ASSERT_EQ(det->filhos().size(), 2u);
    EXPECT_EQ(dynamic_cast<TXMLDI *>(det->filhos()[0]), nullptr);
    EXPECT_EQ(dynamic_cast<TXMLDI *>(inf->filhos()[1]), nullptr);
    ASSERT_NE(dynamic_cast<TXMLDI *>(det->prod()->filhos()[0]), nullptr);
    EXPECT_EQ(det->prod()->DI()->Count(), 1);
    EXPECT_EQ(det->prod()->DI()->Item(0)->nDI(), "1");
}

// ---- the groups, as the file holds them ----

TEST(NFeProcGrupos, LidosComoEscritos)
{
    const QByteArray xml = procCom(
        "<det><prod><DI><nDI>1</nDI><adi><nAdicao>1</nAdicao></adi><adi><nAdicao>2</nAdicao></adi><adi>"
        "<nAdicao>3</nAdicao></adi></DI><DI><nDI>2</nDI><adi><nAdicao>9</nAdicao></adi></DI>"
        "<veicProd><nSerie>V1</nSerie></veicProd><arma><nSerie>A1</nSerie></arma></prod><imposto><ICMS>"
        "<ICMS00><CST>01</CST><vBC>150.00</vBC></ICMS00><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN>"
        "</ICMSSN102></ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS></imposto></det>"
        "<det nItem=\"2\"><prod><cProd>C</cProd><comb><cProdANP>210203001</cProdANP><CODIF>7</CODIF>"
        "<qTemp>1.0000</qTemp><UFCons>SP</UFCons><CIDE><qBCProd>1.0000</qBCProd><vAliqProd>0.0700"
        "</vAliqProd><vCIDE>0.07</vCIDE></CIDE></comb><DI><nDI>fora</nDI></DI></prod></det>"
        "<cana><safra>2010/2011</safra><vTotDed>1.00</vTotDed><deduc><xDed>A</xDed></deduc><deduc>"
        "<xDed>B</xDed></deduc></cana>",
        "<protNFe versao=\"2.00\"><infProt Id=\"ID1\"><chNFe>3511</chNFe><nProt>135110000000001</nProt>"
        "<cStat>100</cStat></infProt></protNFe>");
    auto proc = LoadnfeProcDeBytes(xml);
    const QByteArray antes = proc->documento()->serializado();
    TXMLInfNFe *inf = proc->NFe()->infNFe();
    TXMLDet *d0 = inf->det()->Item(0);
    TXMLProd *p0 = d0->prod();
    TXMLProd *comb = inf->det()->Item(1)->prod();
    QString vazios;
    auto juntos = [](std::initializer_list<QString> v) { return QStringList(v).join(QLatin1Char('|')); };
    struct Caso
    {
        const char *oQue;
        std::function<QString()> le;
        const char *esperado;
    } casos[] = {
        {"versao da raiz", [&] { return proc->versao(); }, "2.00"},
        {"det sem nItem", [&] { return d0->nItem(); }, ""},
        {"det com nItem", [&] { return inf->det()->Item(1)->nItem(); }, "2"},
        {"dois DI", [&] { return QString::number(p0->DI()->Count()); }, "2"},
        {"três adi no primeiro", [&] { return QString::number(p0->DI()->Item(0)->adi()->Count()); }, "3"},
        {"DI 1 é o segundo", [&] { return p0->DI()->Item(1)->adi()->Item(0)->nAdicao(); }, "9"},
        {"nSerie do veículo", [&] { return p0->veicProd()->nSerie(); }, "V1"},
        {"nSerie da arma", [&] { return p0->arma()->Item(0)->nSerie(); }, "A1"},
        {"combustível",
         [&] {
             return juntos({comb->comb()->cProdANP(), comb->comb()->CODIF(), comb->comb()->qTemp(),
                            comb->comb()->UFCons()});
         },
         "210203001|7|1.0000|SP"},
        {"CIDE",
         [&] {
             return juntos({comb->comb()->CIDE()->qBCProd(), comb->comb()->CIDE()->vAliqProd(),
                            comb->comb()->CIDE()->vCIDE()});
         },
         "1.0000|0.0700|0.07"},
        {"combustível: veículo vazio",
         [&] {
             return juntos({comb->veicProd()->tpOp(), comb->veicProd()->chassi(), comb->veicProd()->cilin(),
                            comb->veicProd()->tpRest()});
         },
         "|||"},
        {"combustível: sem med nem arma",
         [&] { return QString::number(comb->med()->Count()) + QString::number(comb->arma()->Count()); },
         "00"},
        {"DI fora do lugar também é DI do prod", [&] { return comb->DI()->Item(0)->nDI(); }, "fora"},
        {"CST com zero", [&] { return d0->imposto()->ICMS()->ICMS00()->CST(); }, "01"},
        {"vBC com decimais", [&] { return d0->imposto()->ICMS()->ICMS00()->vBC(); }, "150.00"},
        {"Simples Nacional", [&] { return d0->imposto()->ICMS()->ICMSSN102()->CSOSN(); }, "102"},
        {"PISNT", [&] { return d0->imposto()->PIS()->PISNT()->CST(); }, "07"},
        {"cana: total das deduções", [&] { return inf->cana()->vTotDed(); }, "1.00"},
        {"cana: primeira dedução", [&] { return inf->cana()->deduc()->xDed(); }, "A"},
        {"protocolo",
         [&] {
             return juntos({proc->protNFe()->infProt()->Id(), proc->protNFe()->infProt()->chNFe(),
                            proc->protNFe()->infProt()->nProt(), proc->protNFe()->infProt()->cStat()});
         },
         "ID1|3511|135110000000001|100"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.le(), QString::fromUtf8(c.esperado)) << c.oQue;
    EXPECT_EQ(proc->documento()->serializado(), antes);
}

// A whole file as a supplier sends it: valid against the layout, every group read as written.
TEST(NFeProcGrupos, ArquivoGeradoValidaELeTudo)
{
    const QByteArray xml = nfeProcGerada(Leiaute::v200, 2);
    const QString esquemas = QStringLiteral(NFE_ESQUEMAS_DOC);
    ASSERT_TRUE(QDir(esquemas).exists()) << esquemas.toStdString();
    EXPECT_EQ(errosXmllint(esquemas + "/procNFe_v2.00.xsd", xml), QString());

    ArquivoXml arquivo(xml);
    auto proc = LoadnfeProc(arquivo.caminho());
    const QByteArray antes = proc->documento()->serializado();
    TXMLInfNFe *inf = proc->NFe()->infNFe();
    TXMLTransp *tr = inf->transp();
    struct Caso
    {
        const char *oQue;
        std::function<QString()> le;
        const char *esperado;
    } casos[] = {
        {"cNF com zeros", [&] { return inf->ide()->cNF(); }, "00000123"},
        {"hSaiEnt", [&] { return inf->ide()->hSaiEnt(); }, "14:30:00"},
        {"NFref refNFe", [&] { return inf->ide()->NFref()->Item(0)->refNFe(); },
         "35101012345678000195550010000000991000000990"},
        {"NFref refNF", [&] { return inf->ide()->NFref()->Item(1)->refNF()->mod(); }, "01"},
        {"CRT", [&] { return inf->emit()->CRT(); }, "3"},
        {"indTot", [&] { return inf->det()->Item(0)->prod()->indTot(); }, "1"},
        {"ICMS60 retido", [&] { return inf->det()->Item(1)->imposto()->ICMS()->ICMS60()->vICMSSTRet(); },
         "27.00"},
        {"veicTransp", [&] { return tr->veicTransp()->placa(); }, "AAA1111"},
        {"dois reboques", [&] { return QString::number(tr->reboque()->Count()); }, "2"},
        {"segundo reboque", [&] { return tr->reboque()->Item(1)->RNTC(); }, "123"},
        {"dois volumes", [&] { return QString::number(tr->vol()->Count()); }, "2"},
        {"lacres do primeiro", [&] { return QString::number(tr->vol()->Item(0)->lacres()->Count()); }, "0"},
        {"lacres do segundo", [&] { return QString::number(tr->vol()->Item(1)->lacres()->Count()); }, "3"},
        {"terceiro lacre", [&] { return tr->vol()->Item(1)->lacres()->Item(2)->nLacre(); }, "L3"},
        {"duplicatas", [&] { return inf->cobr()->dup()->Item(1)->dVenc(); }, "2011-03-10"},
        {"primeiro obsCont", [&] { return inf->infAdic()->obsCont()->xCampo(); }, "pedido"},
        {"31 forDia", [&] { return QString::number(inf->cana()->forDia()->Count()); }, "31"},
        {"forDia 31",
         [&] {
             return inf->cana()->forDia()->Item(30)->dia() + " " + inf->cana()->forDia()->Item(30)->qtde();
         },
         "31 31.0000000000"},
        {"assinatura no seu namespace",
         [&] { return proc->NFe()->Signature()->SignedInfo()->Reference()->DigestValue(); },
         "EfatjsUqKYSrqv18O1FlA3hcIHI="},
        {"Transforms",
         [&] {
             return QString::number(
                 proc->NFe()->Signature()->SignedInfo()->Reference()->Transforms()->Count());
         },
         "2"},
        {"Transform 1",
         [&] {
             return proc->NFe()
                 ->Signature()
                 ->SignedInfo()
                 ->Reference()
                 ->Transforms()
                 ->Transform(1)
                 ->Algorithm();
         },
         "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"valor da assinatura", [&] { return proc->NFe()->Signature()->SignatureValue()->Text(); },
         "c2lnbmF0dXJlIG9mIGEgdGVzdCBkb2N1bWVudA=="},
        {"protocolo",
         [&] { return proc->protNFe()->infProt()->nProt() + " " + proc->protNFe()->infProt()->cStat(); },
         "135110000000001 100"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.le(), QString::fromUtf8(c.esperado)) << c.oQue;
    EXPECT_EQ(proc->documento()->serializado(), antes);
    // The write-backs keep the file valid: they change texts in place.
    TXMLProd *p = inf->det()->Item(0)->prod();
    p->Set_cProd(QStringLiteral("PRD-1"));
    p->Set_qCom(QStringLiteral("3.0000"));
    p->Set_vUnCom(QStringLiteral("50.0000"));
    EXPECT_EQ(errosXmllint(esquemas + "/procNFe_v2.00.xsd", proc->documento()->serializado()), QString());
}

TEST(NFeProcDesempenho, TrezentosItensEmMenosDe50ms)
{
    const QByteArray xml = nfeProcGerada(Leiaute::v200, 300);
    qint64 melhor = 1 << 30;
    for (int vez = 0; vez < 3; ++vez) {
        QElapsedTimer tempo;
        tempo.start();
        auto proc = LoadnfeProcDeBytes(xml);
        TXMLDetList *dets = proc->NFe()->infNFe()->det();
        int lidos = 0;
        for (int i = 0; i < dets->Count(); ++i) {
            TXMLDet *d = dets->Item(i);
            TXMLProd *p = d->prod();
            lidos += !(p->cProd() + p->xProd() + p->qCom() + p->vUnCom() + p->vProd() + p->CFOP() +
                       p->uCom() + p->indTot())
                          .isEmpty();
            TXMLICMS *icms = d->imposto()->ICMS();
            lidos += !(icms->ICMS00()->vICMS() + icms->ICMS60()->vICMSSTRet() +
                       d->imposto()->IPI()->IPITrib()->vIPI())
                          .isEmpty();
        }
        EXPECT_EQ(lidos, 600);
        melhor = std::min(melhor, tempo.elapsed());
    }
    EXPECT_LT(melhor, 50);
}

} // namespace
