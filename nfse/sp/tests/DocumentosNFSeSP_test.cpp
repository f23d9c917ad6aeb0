// The São Paulo and Campinas request documents: their shape, the defaults of empty fields, and the
// São Paulo ones, signed as the signer program signs them, against the city's published schemas.
#include "nfe/validacao/ValidadorXml.h"
#include "nfse/sp/DocumentosNFSeSP.h"
#include "signer/Assinatura.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/Valores.h"

#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <gtest/gtest.h>

#include <functional>

using namespace nfse;

namespace {

const PrestadorNFSe kPrestador{S("11222333000181"), S("12345678"), S("POSTO TESTE & CIA"), S("3550308")};

std::unique_ptr<faturamento::TObjRPS> rps(const char *numero)
{
    auto r = std::make_unique<faturamento::TObjRPS>();
    r->PAtribuiNumeroRPS(S(numero));
    r->PAtribuiSerieRPS(S("A"));
    r->PAtribuiTipoRPS(S("1"));
    r->PAtribuiDataEmissao(S("2013-03-05T10:20:30"));
    r->PAtribuiValorServicos(S("100.00"));
    r->PAtribuiValorDeducoes({});
    r->PAtribuiIssRetido(S("2"));
    r->PAtribuiAliquota(S("0.05"));
    r->PAtribuiCodigoTributacaoMunicipio(S("2658"));
    r->PAtribuiDiscriminacao(S("TROCA DE OLEO <5W30> & FILTRO"));
    r->PAtribuiCPFTomador(S("12345678901"));
    r->PAtribuiRazaoSocialTomador(S("JOAO DA SILVA"));
    r->PAtribuiEnderecoTomador(S("RUA A"));
    r->PAtribuiNumeroTomador(S("10"));
    r->PAtribuiBairroTomador(S("CENTRO"));
    r->PAtribuiCodigoMunicipioTomador(S("3550308"));
    r->PAtribuiUFTomador(S("SP"));
    r->PAtribuiCEPTomador(S("01001000"));
    r->PAtribuiCodigoSIAFICliente(S("6291"));
    r->PAtribuiNomeMunicipioCliente(S("CAMPINAS"));
    r->PAtribuiCodigoSIAFIFilial(S("6291"));
    r->PAtribuiNomeMunicipioFilial(S("CAMPINAS"));
    return r;
}

TObjLoteRPS lote(int quantidade, const std::function<void(faturamento::TObjRPS &)> &muda = {})
{
    TObjLoteRPS l;
    l.PAtribuiNumeroLote(S("57"));
    for (int i = 0; i < quantidade; ++i) {
        auto r = rps(i == 0 ? "57" : "58");
        if (muda)
            muda(*r);
        l.FAdicionaRPS(std::move(r));
    }
    return l;
}

const TotaisLoteNFSe kTotais{S("2013-03-01"), S("2013-03-05")};

// The text of every node an XPath expression selects, joined by "|"; the document's elements are
// in no namespace below the root.
QString consulta(const QByteArray &xml, const char *expressao)
{
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> d(
        xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!d)
        return S("<mal formado>");
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> c(xmlXPathNewContext(d.get()),
                                                                       xmlXPathFreeContext);
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> o(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar *>(expressao), c.get()), xmlXPathFreeObject);
    if (!o)
        return S("<expressão inválida>");
    if (o->type != XPATH_NODESET) {
        xmlChar *t = xmlXPathCastToString(o.get());
        const QString r = QString::fromUtf8(reinterpret_cast<const char *>(t));
        xmlFree(t);
        return r;
    }
    QStringList textos;
    if (o->nodesetval)
        for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
            xmlChar *t = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
            textos << QString::fromUtf8(reinterpret_cast<const char *>(t));
            xmlFree(t);
        }
    return textos.join(u'|');
}

const assinador::CertificadoA1 &certificado()
{
    static QTemporaryDir pasta;
    static const auto c = assinador::FCarregaCertificadoA1(teste::FCriaCertificadosTeste(pasta.path()).valido,
                                                           teste::CertificadosTeste::kSenha);
    return *c;
}

// What the signer program sends: the text signatures, then the XML signature of the whole request.
QStringList errosAssinado(const QByteArray &xml, const char *raiz, const char *esquema)
{
    const QByteArray assinado =
        assinador::FAssinaXml(assinador::FAssinaRpsSP(xml, certificado()), S(raiz), certificado());
    return nfe::FErrosEsquema(assinado, S(NFSE_ESQUEMAS_SP "/") + S(esquema));
}

} // namespace

TEST(DocumentosNFSeSP, UmRpsSoRemetenteNoCabecalhoEValido)
{
    const TObjLoteRPS l = lote(1);
    const QByteArray xml = FXmlEnvioSP(kPrestador, l, kTotais);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><PedidoEnvioRPS xmlns="));
    EXPECT_FALSE(xml.contains('\n'));
    EXPECT_EQ(consulta(xml, "concat(local-name(/*), ' ', namespace-uri(/*))"),
              S("PedidoEnvioRPS http://www.prefeitura.sp.gov.br/nfe"));
    EXPECT_EQ(consulta(xml, "/*/Cabecalho/@Versao"), S("1"));
    EXPECT_EQ(consulta(xml, "/*/Cabecalho/*"), S("11222333000181"));
    EXPECT_EQ(consulta(xml, "count(/*/Cabecalho/*)"), S("1"));
    EXPECT_EQ(consulta(xml, "/*/Cabecalho/CPFCNPJRemetente/CNPJ"), S("11222333000181"));
    EXPECT_EQ(consulta(xml, "/*/RPS/ChaveRPS"), S("12345678A57"));
    EXPECT_EQ(consulta(xml, "/*/RPS/DataEmissao"), S("2013-03-05"));
    EXPECT_EQ(consulta(xml, "/*/RPS/Discriminacao"), S("TROCA DE OLEO <5W30> & FILTRO"));
    EXPECT_EQ(errosAssinado(xml, "PedidoEnvioRPS", "PedidoEnvioRPS_v01.xsd"), QStringList());
    // The city refuses it unsigned: the check above is the schema's.
    EXPECT_FALSE(nfe::FErrosEsquema(xml, S(NFSE_ESQUEMAS_SP "/PedidoEnvioRPS_v01.xsd")).isEmpty());
}

TEST(DocumentosNFSeSP, LoteComTotaisNoCabecalhoEValido)
{
    const TObjLoteRPS l = lote(2);
    const QByteArray xml = FXmlEnvioSP(kPrestador, l, kTotais);
    EXPECT_TRUE(xml.contains("<PedidoEnvioLoteRPS xmlns=\"http://www.prefeitura.sp.gov.br/nfe\""));
    QStringList cabecalho;
    for (const char *e :
         {"transacao", "dtInicio", "dtFim", "QtdRPS", "ValorTotalServicos", "ValorTotalDeducoes"})
        cabecalho << consulta(xml, (QByteArray("/*/Cabecalho/") + e).constData());
    EXPECT_EQ(cabecalho, (QStringList{"true", "2013-03-01", "2013-03-05", "2", "200.00", "0"}));
    EXPECT_EQ(consulta(xml, "/*/RPS/ChaveRPS/NumeroRPS"), S("57|58"));
    EXPECT_EQ(errosAssinado(xml, "PedidoEnvioLoteRPS", "PedidoEnvioLoteRPS_v01.xsd"), QStringList());
}

TEST(DocumentosNFSeSP, CamposVaziosEEscolhas)
{
    struct Caso
    {
        const char *descricao;
        std::function<void(faturamento::TObjRPS &)> muda;
        const char *expressao;
        const char *esperado;
    } casos[] = {
        {"deduções vazias", {}, "/*/RPS/ValorDeducoes", "0"},
        {"INSS e IR vazios", {}, "concat(/*/RPS/ValorINSS, ';', /*/RPS/ValorIR)", "0.00;0.00"},
        {"PIS e COFINS vazios", {}, "count(/*/RPS/ValorPIS | /*/RPS/ValorCOFINS)", "0"},
        {"PIS e COFINS preenchidos",
         [](faturamento::TObjRPS &r) {
             r.PAtribuiValorPis(S("0.65"));
             r.PAtribuiValorCofins(S("3.00"));
         },
         "concat(/*/RPS/ValorPIS, ';', /*/RPS/ValorCOFINS)", "0.65;3.00"},
        {"sem complemento", {}, "count(//ComplementoEndereco)", "0"},
        {"com complemento", [](faturamento::TObjRPS &r) { r.PAtribuiComplementoTomador(S("SALA 2")); },
         "//EnderecoTomador/ComplementoEndereco", "SALA 2"},
        {"CNPJ e CPF: só o CNPJ", [](faturamento::TObjRPS &r) { r.PAtribuiCNPJTomador(S("99888777000166")); },
         "concat(name(//CPFCNPJTomador/*), '=', //CPFCNPJTomador, ';', count(//CPFCNPJTomador/*))",
         "CNPJ=99888777000166;1"},
        {"só CPF", {}, "concat(name(//CPFCNPJTomador/*), '=', //CPFCNPJTomador)", "CPF=12345678901"},
        {"ISS retido", [](faturamento::TObjRPS &r) { r.PAtribuiIssRetido(S("1")); }, "//ISSRetido", "true"},
        {"ISS não retido", {}, "//ISSRetido", "false"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        const TObjLoteRPS l = lote(1, c.muda);
        const QByteArray xml = FXmlEnvioSP(kPrestador, l, kTotais);
        EXPECT_EQ(consulta(xml, c.expressao), S(c.esperado));
        EXPECT_EQ(errosAssinado(xml, "PedidoEnvioRPS", "PedidoEnvioRPS_v01.xsd"), QStringList());
    }
}

TEST(DocumentosNFSeSP, CancelamentoEValido)
{
    const QByteArray xml = FXmlCancelamentoSP(kPrestador, S("4321"));
    EXPECT_EQ(consulta(xml, "/*/Cabecalho/transacao"), S("true"));
    EXPECT_EQ(consulta(xml, "/*/Detalhe/ChaveNFe/InscricaoPrestador"), S("12345678"));
    EXPECT_EQ(consulta(xml, "/*/Detalhe/ChaveNFe/NumeroNFe"), S("4321"));
    EXPECT_EQ(errosAssinado(xml, "PedidoCancelamentoNFe", "PedidoCancelamentoNFe_v01.xsd"), QStringList());
}

TEST(DocumentosNFSeSP, ConsultaNaFormaAbrasf)
{
    const QByteArray xml = FXmlConsultaNFSe(S("ConsultarLoteRpsEnvio"), kPrestador, S("PROT-9"));
    EXPECT_EQ(xml, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarLoteRpsEnvio "
                              "xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Prestador><Cnpj>11222333000181</"
                              "Cnpj><InscricaoMunicipal>12345678</InscricaoMunicipal></Prestador><Protocolo "
                              "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">PROT-9</Protocolo></"
                              "ConsultarLoteRpsEnvio>"));
}

TEST(DocumentosNFSeCampinas, CabecalhoELotes)
{
    const TObjLoteRPS l = lote(2);
    const QByteArray xml = FXmlEnvioCMP(kPrestador, S("6291"), l, kTotais);
    EXPECT_TRUE(
        xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ns1:ReqEnvioLoteRPS "
                       "xmlns:ns1=\"http://nfse.campinas.sp.gov.br/WsNFe2/lote\" "
                       "xmlns:tipos=\"http://nfse.campinas.sp.gov.br/WsNFe2/tp\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xsi:schemaLocation=\"http://nfse.campinas.sp.gov.br/WsNFe2/lote "
                       "http://nfse.campinas.sp.gov.br/WsNFe2/xsd/ReqEnvioLoteRPS.xsd\"><Cabecalho>"));
    QStringList nomes, valores;
    for (int i = 1; i <= 11; ++i) {
        const QByteArray n = "/*/Cabecalho/*[" + QByteArray::number(i) + "]";
        nomes << consulta(xml, ("name(" + n + ")").constData());
        valores << consulta(xml, n.constData());
    }
    EXPECT_EQ(nomes, (QStringList{"CodCidade", "CPFCNPJRemetente", "RazaoSocialRemetente", "transacao",
                                  "dtInicio", "dtFim", "QtdRPS", "ValorTotalServicos", "ValorTotalDeducoes",
                                  "Versao", "MetodoEnvio"}));
    EXPECT_EQ(valores, (QStringList{"6291", "11222333000181", "POSTO TESTE & CIA", "true", "2013-03-01",
                                    "2013-03-05", "2", "200.00", "0", "1", "WS"}));
    // One "Lote" holds both: a repeated Id would make the batch impossible to sign.
    EXPECT_EQ(consulta(xml, "/*/Lote/@Id"), S("lote:57"));
    EXPECT_EQ(consulta(xml, "count(/*/Lote/RPS)"), S("2"));
    EXPECT_EQ(consulta(xml, "/*/Lote/RPS/@Id"), S("rps:57A1|rps:58A1"));
    EXPECT_EQ(consulta(xml, "concat(count(/*/Lote/RPS[1]/*), ';', count(/*/Lote/RPS[2]/*))"), S("40;40"));
}

// A two-RPS batch signed as the signer program signs it: each RPS's summary, then the "Lote"; the
// signature verifies, and fails once a value under it changes.
TEST(DocumentosNFSeCampinas, LoteDeDoisRpsAssinaEVerifica)
{
    const QByteArray xml = FXmlEnvioCMP(kPrestador, S("6291"), lote(2), kTotais);
    const QByteArray assinado =
        assinador::FAssinaXml(assinador::FAssinaRpsCampinas(xml), S("Lote"), certificado());
    EXPECT_EQ(assinador::FVerificaAssinatura(assinado, S("Lote")), QString());
    EXPECT_EQ(consulta(assinado, "count(/*/Lote/RPS/Assinatura)"), S("2"));
    QByteArray alterado = assinado;
    alterado.replace("<NumeroRPS>58</NumeroRPS>", "<NumeroRPS>59</NumeroRPS>");
    ASSERT_NE(alterado, assinado);
    EXPECT_NE(assinador::FVerificaAssinatura(alterado, S("Lote")), QString());
}

// The header's service total is the sum of the RPS' own values, whatever the invoices' totals.
TEST(DocumentosNFSeSP, ValorTotalServicosSomaOsRps)
{
    struct Caso
    {
        const char *descricao;
        QStringList valores;
        const char *esperado;
    } casos[] = {
        {"um RPS", {S("42.10")}, "42.10"},
        {"dois RPS diferentes", {S("100.00"), S("150.55")}, "250.55"},
        {"três RPS com centavos", {S("0.10"), S("0.20"), S("0.30")}, "0.60"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        TObjLoteRPS l;
        l.PAtribuiNumeroLote(S("57"));
        for (const QString &v : c.valores) {
            auto r = rps("57");
            r->PAtribuiValorServicos(v);
            l.FAdicionaRPS(std::move(r));
        }
        EXPECT_EQ(FValorTotalServicos(l), S(c.esperado));
        if (c.valores.size() > 1) {
            EXPECT_EQ(consulta(FXmlEnvioSP(kPrestador, l, kTotais), "/*/Cabecalho/ValorTotalServicos"),
                      S(c.esperado));
            EXPECT_EQ(
                consulta(FXmlEnvioCMP(kPrestador, S("6291"), l, kTotais), "/*/Cabecalho/ValorTotalServicos"),
                S(c.esperado));
        }
    }
}

TEST(DocumentosNFSeCampinas, CamposDoRps)
{
    struct Caso
    {
        const char *descricao;
        std::function<void(faturamento::TObjRPS &)> muda;
        const char *expressao;
        const char *esperado;
    } casos[] = {
        {"inscrição de cinco dígitos",
         [](faturamento::TObjRPS &r) { r.PAtribuiInscricaoMunicipalTomador(S("12345")); },
         "//InscricaoMunicipalTomador", "000012345"},
        {"inscrição vazia", {}, "//InscricaoMunicipalTomador", "000000000"},
        {"inscrição de doze caracteres",
         [](faturamento::TObjRPS &r) { r.PAtribuiInscricaoMunicipalTomador(S("ABC123456789")); },
         "//InscricaoMunicipalTomador", "123456789"},
        {"ISS retido", [](faturamento::TObjRPS &r) { r.PAtribuiIssRetido(S("1")); }, "//TipoRecolhimento",
         "R"},
        {"ISS não retido", {}, "//TipoRecolhimento", "A"},
        {"sem complemento", {}, "count(//ComplementoEnderecoTomador)", "0"},
        {"com complemento", [](faturamento::TObjRPS &r) { r.PAtribuiComplementoTomador(S("FUNDOS")); },
         "//ComplementoEnderecoTomador", "FUNDOS"},
        {"vazios sempre presentes",
         {},
         "concat(count(//TipoLogradouroTomador), count(//Deducoes), //Deducoes)",
         "11"},
        {"CNPJ antes do CPF", [](faturamento::TObjRPS &r) { r.PAtribuiCNPJTomador(S("99888777000166")); },
         "//CPFCNPJTomador", "99888777000166"},
        {"série e tipo do RPS gravados", [](faturamento::TObjRPS &r) { r.PAtribuiSerieRPS(S("B")); },
         "concat(//TipoRPS, ';', //SerieRPS, ';', //RPS/@Id)", "1;B;rps:57B1"},
        {"data com hora", {}, "//DataEmissaoRPS", "2013-03-05T10:20:30"},
        {"retenções do RPS",
         [](faturamento::TObjRPS &r) {
             r.PAtribuiValorPis(S("0.65"));
             r.PAtribuiValorIr(S("1.50"));
             r.PAtribuiValorCsll(S("1.00"));
         },
         "concat(//ValorPIS, ';', //ValorCOFINS, ';', //ValorINSS, ';', //ValorIR, ';', //ValorCSLL)",
         "0.65;0.00;0.00;1.50;1.00"},
        {"item único",
         {},
         "concat(//Item/DiscriminacaoServico, ';', //Item/Quantidade, ';', //Item/ValorTotal)",
         "TROCA DE OLEO <5W30> & FILTRO;1;100.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        const TObjLoteRPS l = lote(1, c.muda);
        EXPECT_EQ(consulta(FXmlEnvioCMP(kPrestador, S("6291"), l, kTotais), c.expressao), S(c.esperado));
    }
}
