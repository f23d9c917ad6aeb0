#include "pdv/impressao/CarneLayout.h"
#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

LinhaLayout linha(const char *nome, int linha, int coluna, int tamanho = 0, const char *tipo = "")
{
    LinhaLayout l;
    l.nome = S(nome);
    l.linha = linha;
    l.coluna = coluna;
    l.tamanho = tamanho;
    l.tipo = S(tipo);
    return l;
}

LinhaLayout docuRec(const char *campo, int linha, int coluna, int tamanho = 0)
{
    LinhaLayout l = ::linha("Doc", linha, coluna, tamanho, "A");
    l.tabela = S("docurec");
    l.campo = S(campo);
    return l;
}

ParcelaCarne parcela(const char *doc, const QDate &venc, const char *valor)
{
    ParcelaCarne p{S(doc), venc, D(valor), {}};
    p.docuRec = {{S("CODDOCTO"), S(doc)},
                 {S("DT_VENCIMENTO"), venc.toString(S("dd/MM/yyyy"))},
                 {S("VALORDOCTO"), QString::fromLatin1(valor).replace(QLatin1Char('.'), QLatin1Char(','))}};
    return p;
}

std::vector<ParcelaCarne> tresParcelas()
{
    return {parcela("55000001A", QDate(2026, 4, 10), "100.5"),
            parcela("55000001B", QDate(2026, 5, 10), "100.5"),
            parcela("55000001C", QDate(2026, 6, 10), "99")};
}

QStringList imprime(const MatrizImpressaoCarne &m, int copias = 1)
{
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.PageHeader = false;
    EXPECT_TRUE(pf.FIniciaImpressao());
    for (int i = 0; i < copias; ++i)
        PImprimeMatrizCarne(pf, m);
    pf.PFinaliza();
    return pf.textoPreview();
}

} // namespace

TEST(CarneLayout, LinhasPorParcelaComDistanciaVertical)
{
    LinhaLayout rotulo = linha("PARCELA A", 1, 0, 0);
    rotulo.rotulo = S("PARC.");
    const std::vector<CampoCarne> campos = FCamposCarne(
        {rotulo, docuRec("CODDOCTO", 0, 10), linha("VENCIMENTO B", 2, 0), linha("valorparcela a", 0, 12)});
    ASSERT_EQ(campos.size(), 4u);
    EXPECT_EQ((std::vector<bool>{campos[0].ultimoDaLinha, campos[1].ultimoDaLinha, campos[2].ultimoDaLinha,
                                 campos[3].ultimoDaLinha}),
              (std::vector<bool>{false, true, false, true}));
    const MatrizImpressaoCarne m = FMontaMatrizCarne(campos, tresParcelas(), 5, 3);
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(
        (std::vector<int>{m[0].saltos, m[1].saltos, m[2].saltos, m[3].saltos, m[4].saltos, m[5].saltos}),
        (std::vector<int>{1, 2, 6, 2, 6, 2}));
    const QStringList esperado = {
        S(""), S("PARC. 1   55000001A"), S(""), S("10/04/2026  100,5"), S(""), S(""), S(""), S(""),
        S(""), S("PARC. 2   55000001B"), S(""), S("10/05/2026  100,5"), S(""), S(""), S(""), S(""),
        S(""), S("PARC. 3   55000001C"), S(""), S("10/06/2026  99")};
    const QStringList texto = imprime(m);
    EXPECT_EQ(texto, esperado) << texto.join(S("|")).toStdString();
    // Two copies: the booklet twice in one job.
    EXPECT_EQ(imprime(m, 2), esperado + esperado);
}

TEST(CarneLayout, TextoDosCampos)
{
    struct Caso
    {
        LinhaLayout linha;
        const char *esperado;
    };
    LinhaLayout rotuloData = linha("Vencimento a", 0, 0, 10);
    rotuloData.rotulo = S("VENC:");
    LinhaLayout comDecimais = docuRec("VALORDOCTO", 0, 0);
    comDecimais.decimais = 2;
    LinhaLayout arredonda = linha("TAXADIARIA B", 0, 0);
    arredonda.decimais = 3;
    LinhaLayout dado = linha("Nome", 0, 0, 0, "A");
    dado.tabela = S("Cliente");
    dado.campo = S("NOME");
    const Caso casos[] = {
        {rotuloData, "VENC: 10/0"}, // label, blank, the first 4 of the date
        {linha("PARCELA B", 0, 0), "1"},
        {linha("VALORPARCELA B", 0, 0), "1234,5"},
        {linha("TAXADIARIA A", 0, 0), "0,1"},
        {arredonda, "0,100"},
        {comDecimais, "1234,50"}, // no thousands mark
        {linha("OUTRO", 0, 0), ""},
        {docuRec("CODDOCTO", 0, 0, 4), "55X1"},
        {dado, "ANA"}, // the value read once for the booklet
    };
    std::vector<ParcelaCarne> parcelas = {parcela("55X1", QDate(2026, 4, 10), "1234.5")};
    for (const Caso &c : casos) {
        std::vector<CampoCarne> campos = FCamposCarne({c.linha});
        campos[0].valor = S("ANA");
        const MatrizImpressaoCarne m = FMontaMatrizCarne(campos, parcelas, 0, 3);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].campos.at(0).texto, S(c.esperado)) << c.linha.nome.toStdString();
    }
}

TEST(CarneLayout, ColunaDeDocurecInexistenteEErroDeTabulacao)
{
    try {
        FMontaMatrizCarne(FCamposCarne({docuRec("SENHA", 0, 0)}), tresParcelas(), 0, 0);
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Erro na tabulação de Doc: O campo SENHA não foi encontrado!"));
    }
}

TEST(CarneLayout, QualCarneAposOPedido)
{
    struct Caso
    {
        bool carnePadrao, temReceber, temLayout, carneRave;
        CarneDoPedido esperado;
    };
    const Caso casos[] = {
        {false, true, true, true, CarneDoPedido::Nenhum}, {true, false, true, true, CarneDoPedido::Nenhum},
        {true, true, true, true, CarneDoPedido::Layout},  {true, true, false, true, CarneDoPedido::Grafico},
        {true, true, false, false, CarneDoPedido::Texto},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FCarneDoPedido(c.carnePadrao, c.temReceber, c.temLayout, c.carneRave), c.esperado)
            << c.carnePadrao << c.temReceber << c.temLayout << c.carneRave;
}
