// The request documents of Belo Horizonte and Rio de Janeiro: each one valid against the city's
// published schemas, the optional elements only when filled, the taker's registration rule, the
// batch's root by city and size.

#include "nfse/abrasf/DocumentosABRASF.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfse;

namespace {

const QString kEsquemas = QStringLiteral(NFSE_ESQUEMAS);

const PrestadorABRASF kPrestador{S("11222333000181"), S("0012345"), S("3106200")};

std::unique_ptr<faturamento::TObjRPS> rps(int numero)
{
    auto r = std::make_unique<faturamento::TObjRPS>();
    r->PAtribuiNumeroRPS(QString::number(numero));
    r->PAtribuiSerieRPS(S("A"));
    r->PAtribuiTipoRPS(S("1"));
    r->PAtribuiDataEmissao(S("2027-01-01T00:00:00"));
    r->PAtribuiNaturezaOperacao(S("1"));
    r->PAtribuiOptanteSimplesNacional(S("2"));
    r->PAtribuiIncentivadorCultural(S("2"));
    r->PAtribuiStatusRPS(S("1"));
    r->PAtribuiValorServicos(S("1000.00"));
    r->PAtribuiValorPis(S("0.00"));
    r->PAtribuiIssRetido(S("2"));
    r->PAtribuiValorIss(S("50.00"));
    r->PAtribuiBaseCalculo(S("1000.00"));
    r->PAtribuiAliquota(S("0.05"));
    r->PAtribuiValorLiquidoNfse(S("1000.00"));
    r->PAtribuiItemListaServico(S("14.01"));
    r->PAtribuiCodigoTributacaoMunicipio(S("140100188"));
    r->PAtribuiDiscriminacao(S("Troca de óleo & filtro <motor>"));
    r->PAtribuiCodigoMunicipioServico(S("3106200"));
    r->PAtribuiCPFTomador(S("12345678909"));
    r->PAtribuiInscricaoMunicipalTomador(S("0099887"));
    r->PAtribuiRazaoSocialTomador(S("João da Silva"));
    r->PAtribuiEnderecoTomador(S("Rua A"));
    r->PAtribuiNumeroTomador(S("10"));
    r->PAtribuiBairroTomador(S("Centro"));
    r->PAtribuiCodigoMunicipioTomador(S("3106200"));
    r->PAtribuiUFTomador(S("MG"));
    r->PAtribuiCEPTomador(S("30180001"));
    return r;
}

QString lote(int prefeitura, int quantidade)
{
    QStringList textos;
    for (int i = 1; i <= quantidade; ++i)
        textos << FXmlRpsABRASF(prefeitura, *rps(i), kPrestador);
    return FXmlLoteRpsABRASF(prefeitura, S("15"), quantidade, kPrestador, FXmlListaRps(prefeitura, textos));
}

// The independent check: xmllint against the city's main schema.
QString xmllint(int prefeitura, const QString &texto)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(S("doc.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return S("no file");
    f.write(texto.toUtf8());
    f.close();
    QProcess p;
    p.start(S("xmllint"), {S("--noout"), S("--nonet"), S("--schema"),
                           FEsquemaPrincipalNFSe(prefeitura, kEsquemas), arquivo});
    if (!p.waitForFinished(60000))
        return S("xmllint timed out");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

TEST(DocumentosABRASF, CadaDocumentoValidaNoEsquemaDaCidade)
{
    const struct
    {
        const char *oQue;
        int prefeitura;
        QString texto;
    } casos[] = {
        {"BH batch of 3", kPrefeituraBH, lote(kPrefeituraBH, 3)},
        {"BH batch of 4", kPrefeituraBH, lote(kPrefeituraBH, 4)},
        {"Rio batch", kPrefeituraRio, lote(kPrefeituraRio, 2)},
        {"BH situation", kPrefeituraBH,
         FXmlConsultaLoteABRASF(kPrefeituraBH, true, kPrestador, S("0001PROT"))},
        {"BH batch consultation", kPrefeituraBH,
         FXmlConsultaLoteABRASF(kPrefeituraBH, false, kPrestador, S("0001PROT"))},
        {"Rio situation", kPrefeituraRio,
         FXmlConsultaLoteABRASF(kPrefeituraRio, true, kPrestador, S("0001PROT"))},
        {"BH cancellation", kPrefeituraBH,
         FXmlCancelamentoABRASF(kPrefeituraBH, S("201700000000123"), kPrestador)},
        {"Rio cancellation", kPrefeituraRio, FXmlCancelamentoABRASF(kPrefeituraRio, S("123"), kPrestador)},
    };
    for (const auto &c : casos) {
        EXPECT_TRUE(c.texto.startsWith(QLatin1String(kDeclaracaoXmlNFSe))) << c.oQue;
        EXPECT_EQ(xmllint(c.prefeitura, c.texto), QString()) << c.oQue << "\n" << c.texto.toStdString();
        EXPECT_NO_THROW(PValidaXMLNFSe(c.prefeitura, c.texto, kEsquemas)) << c.oQue;
    }
}

TEST(DocumentosABRASF, RaizDoLotePorCidadeETamanho)
{
    EXPECT_TRUE(
        lote(kPrefeituraBH, 3).contains(S("<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">")));
    EXPECT_TRUE(lote(kPrefeituraBH, 4).contains(S("<EnviarLoteRpsEnvio xmlns=")));
    EXPECT_TRUE(
        lote(kPrefeituraRio, 1)
            .contains(S("<EnviarLoteRpsEnvio "
                        "xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><LoteRps Id=\"15\">"
                        "<NumeroLote>15</NumeroLote>")));
    EXPECT_TRUE(lote(kPrefeituraBH, 1)
                    .contains(S("<LoteRps Id=\"15\" versao=\"1.00\"><NumeroLote "
                                "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">15")));
    EXPECT_TRUE(lote(kPrefeituraRio, 1).contains(S("<ListaRps><Rps><InfRps Id=\"1A1\">")));
    EXPECT_TRUE(lote(kPrefeituraBH, 1)
                    .contains(S("<ListaRps xmlns=\"http://www.abrasf.org.br/nfse.xsd\" ><Rps "
                                "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">")));
}

TEST(DocumentosABRASF, ElementosOpcionaisSoQuandoPreenchidos)
{
    auto r = rps(7);
    QString texto = FXmlRpsABRASF(kPrefeituraBH, *r, kPrestador);
    EXPECT_TRUE(texto.contains(S("<ValorPis>0.00</ValorPis>"))); // zero is a value
    EXPECT_FALSE(texto.contains(S("RegimeEspecialTributacao"))); // empty: no element
    EXPECT_FALSE(texto.contains(S("Complemento")));
    EXPECT_FALSE(texto.contains(S("ValorCofins")));
    EXPECT_TRUE(texto.contains(S("<Discriminacao>Troca de óleo &amp; filtro &lt;motor&gt;</Discriminacao>")));
    r->PAtribuiRegimeEspecialTributacao(S("6"));
    r->PAtribuiComplementoTomador(S("Loja 2"));
    texto = FXmlRpsABRASF(kPrefeituraBH, *r, kPrestador);
    EXPECT_TRUE(
        texto.contains(S("<RegimeEspecialTributacao>6</RegimeEspecialTributacao><OptanteSimplesNacional>")));
    EXPECT_TRUE(texto.contains(S("<Numero>10</Numero><Complemento>Loja 2</Complemento><Bairro>")));
    r->PAtribuiCNPJTomador(S("99888777000166"));
    EXPECT_TRUE(FXmlRpsABRASF(kPrefeituraBH, *r, kPrestador)
                    .contains(S("<CpfCnpj><Cnpj>99888777000166</Cnpj></CpfCnpj>")));
}

TEST(DocumentosABRASF, InscricaoMunicipalDoTomador)
{
    const struct
    {
        const char *oQue;
        QString inscricao, municipio;
        bool escrita;
    } casos[] = {
        {"same municipality", S("0099887"), S("3106200"), true},
        {"lower-case isento is a registration", S("isento"), S("3106200"), true},
        {"ISENTO", S("ISENTO"), S("3106200"), false},
        {"ISENTA with blanks", S(" ISENTA "), S("3106200"), false},
        {"another municipality", S("0099887"), S("3304557"), false},
        {"empty", S(""), S("3106200"), false},
    };
    for (const auto &c : casos) {
        auto r = rps(1);
        r->PAtribuiInscricaoMunicipalTomador(c.inscricao);
        r->PAtribuiCodigoMunicipioTomador(c.municipio);
        const QString texto = FXmlRpsABRASF(kPrefeituraBH, *r, kPrestador);
        EXPECT_EQ(texto.contains(S("</CpfCnpj><InscricaoMunicipal>")), c.escrita) << c.oQue;
    }
}

TEST(DocumentosABRASF, ErroDeEsquemaComLinhaColunaEFonte)
{
    auto r = rps(1);
    r->PAtribuiValorServicos(S("mil"));
    const QString texto =
        FXmlLoteRpsABRASF(kPrefeituraBH, S("15"), 1, kPrestador,
                          FXmlListaRps(kPrefeituraBH, {FXmlRpsABRASF(kPrefeituraBH, *r, kPrestador)}));
    try {
        PValidaXMLNFSe(kPrefeituraBH, texto, kEsquemas);
        FAIL() << "validated";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Ao validar o XML, foi encontrado o erro na linha 1, coluna ")))
            << e.texto().toStdString();
        EXPECT_TRUE(e.texto().contains(S("ValorServicos"))) << e.texto().toStdString();
        EXPECT_TRUE(e.texto().contains(S("\r\n<?xml"))) << e.texto().toStdString(); // the line's text
    }
}

TEST(DocumentosABRASF, Cabecalho)
{
    EXPECT_EQ(
        FXmlCabecalhoNFSe(kPrefeituraBH),
        S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cabecalho xmlns=\"http://www.abrasf.org.br/nfse.xsd\" "
          "versao=\"1.00\"><versaoDados>1.00</versaoDados></cabecalho>"));
}

} // namespace
