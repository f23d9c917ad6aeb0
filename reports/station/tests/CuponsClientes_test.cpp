// The coupon reports by client on the coupons' fixture: each layout as a golden page, the breaks
// that decide where a line starts, and the runs stopped midway.
#include "reports/station/RelatoriosCupons.h"
#include "reports/station/tests/CuponsFixture.h"

using namespace relatorios;
using namespace cupons_teste;

namespace {

// clang-format off
const char *const kListaServicos =
    "CLIENTE                                    DATA         PLACA              KM   SERVIÇO                              VALOR   TELEFONE       CELULAR \n"
    "-----------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "00000010 TRANSPORTES ALFA                  05/04/2012   ABC1234     12345,000   000090 TROCA DE OLEO                50,000   (12)3456-7890   11999990000\n"
    "                                           05/04/2012   ABC1234     12345,000   000090 TROCA DE OLEO                30,000   (12)3456-7890   11999990000\n"
    "------------------------\n"
    "TOTAL CLIENTE: 80,000\n"
    "\n"
    "\n"
    "\n"
    "00000020 BETA LOGISTICA                    01/03/2012   BBB2222       500,000   000090 TROCA DE OLEO                30,000                   \n"
    "------------------------\n"
    "TOTAL CLIENTE: 30,000\n"
    "\n"
    "\n"
    "\n"
    "-----------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "TOTAL GERAL..: 110,000\n";
const char *const kMvContrato =
    "01/03/2012  00000010 TRANSPORTES ALFA                 0001  000001   AAA1111               1000  AUT-1                        50,00\n"
    "            00000020 BETA LOGISTICA                   0001  000002   BBB2222                500  AUT-0                        20,00\n"
    "            -----------------------------------------------------------------------------------------------------------------------\n"
    "            TOTAL DA DATA...........................................................................................:         70,00\n"
    "\n"
    "02/03/2012  00000010 TRANSPORTES ALFA                 0002  000004   AAA1111               1200  AUT-2                        40,00\n"
    "            -----------------------------------------------------------------------------------------------------------------------\n"
    "            TOTAL DA DATA...........................................................................................:         40,00\n"
    "\n"
    "05/04/2012  00000010 TRANSPORTES ALFA                 0001  000006   ABC1234              12345  AUT-3                        25,50\n"
    "                                                      0001  000007   XYZ9876              12400  AUT-4                        30,00\n"
    "            -----------------------------------------------------------------------------------------------------------------------\n"
    "            TOTAL DA DATA...........................................................................................:         55,50\n"
    "\n"
    "-----------------------------------------------------------------------------------------------------------------------------------\n"
    "TOTAL GERAL.........................................................................................................:        165,50\n";
const char *const kBrindes =
    "                    RELATORIO DE CONTROLE DE BRINDES\n"
    "================================================================================\n"
    "01/03/2012 00000010 TRANSPORTES ALFA\n"
    "  ------------------------------------------------------------------------------\n"
    "  PRODUTO                           QTDE.LITROS       PRECO UNIT    VALES-BRINDE\n"
    "  ------------------------------------------------------------------------------\n"
    "  000001 GASOLINA COMUM                   3,000             1,33               1\n"
    "  000001 GASOLINA COMUM                   5,000             2,00               2\n"
    "                      SUB-TOTAIS          8,000                                3\n"
    "================================================================================\n"
    "03/03/2012 00000020 BETA LOGISTICA\n"
    "  ------------------------------------------------------------------------------\n"
    "  PRODUTO                           QTDE.LITROS       PRECO UNIT    VALES-BRINDE\n"
    "  ------------------------------------------------------------------------------\n"
    "  000001 GASOLINA COMUM                   2,000             3,00               1\n"
    "                      SUB-TOTAIS          2,000                                1\n"
    "================================================================================\n"
    "05/04/2012 00000010 TRANSPORTES ALFA\n"
    "  ------------------------------------------------------------------------------\n"
    "  PRODUTO                           QTDE.LITROS       PRECO UNIT    VALES-BRINDE\n"
    "  ------------------------------------------------------------------------------\n"
    "  000001 GASOLINA COMUM                   0,000             0,00               1\n"
    "================================================================================\n"
    "06/04/2012 00000020 BETA LOGISTICA\n"
    "  ------------------------------------------------------------------------------\n"
    "  PRODUTO                           QTDE.LITROS       PRECO UNIT    VALES-BRINDE\n"
    "  ------------------------------------------------------------------------------\n"
    "  000001 GASOLINA COMUM                   1,000             2,00               1\n"
    "                      SUB-TOTAIS          1,000                                1\n"
    "================================================================================\n"
    "\n"
    "\n"
    "TOTALIZADORES POR PRECO:\n"
    "          PRECO UNIT.         QTDE.LITROS     VALE-BRINDE\n"
    "                 0,00               0,000               1\n"
    "                 1,33               3,000               1\n"
    "                 2,00               6,000               3\n"
    "                 3,00               2,000               1\n"
    "\n"
    "          TOTAIS                   11,000               6\n";
// clang-format on

template <typename F> F periodo(const char *ini, const char *fim)
{
    F f;
    f.cupons.empresaIni = f.cupons.empresaFim = S("01");
    f.cupons.dataIni = D(ini);
    f.cupons.dataFim = D(fim);
    f.textoIni = S(ini);
    f.textoFim = S(fim);
    return f;
}

} // namespace

TEST(FormataFone, Pedacos)
{
    const struct
    {
        const char *fone, *esperado;
    } casos[] = {
        {"12 3456 7890", "(12)3456-7890"},
        {"1234567890", "(12)3456-7890"},
        {"12 345", "(12)345-"},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FFormataFone(S(c.fone)), S(c.esperado)) << c.fone;
}

TEST_F(CuponsTest, ListaServicosPagina)
{
    const auto f = periodo<FiltrosListaServicos>("01/03/2012", "30/04/2012");
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeListaServicos(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_TRUE(p.finalizada());
    EXPECT_EQ(p.cabecalho().mid(0, 2),
              (QStringList{S("RELATORIO LISTAGEM DE SERVIÇOS"), S("PERIODO..: 01/03/2012 A 30/04/2012")}));
    EXPECT_EQ(p.texto(), S(kListaServicos));

    // One client; nothing found still prints the heading and a zero total.
    auto g = f;
    g.cupons.cliente = S("00000020");
    PaginaGravada um(sessao);
    ASSERT_EQ(PImprimeListaServicos(*cx, g, um, {}), Desfecho::Impresso);
    EXPECT_EQ(um.linhas().filter(S("TOTAL CLIENTE")), QStringList{S("TOTAL CLIENTE: 30,000")});
    g.cupons.cliente = S("123");
    PaginaGravada nada(sessao);
    ASSERT_EQ(PImprimeListaServicos(*cx, g, nada, {}), Desfecho::Impresso);
    EXPECT_EQ(nada.linhas().size(), 4);
    EXPECT_EQ(nada.linhas().back(), S("TOTAL GERAL..: 0,000"));
}

TEST_F(CuponsTest, MvContratoPagina)
{
    auto f = periodo<FiltrosMvContrato>("01/03/2012", "30/04/2012");
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeMvContrato(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_TRUE(p.finalizada());
    EXPECT_EQ(p.texto(), S(kMvContrato));
    // The column heading is the engine's, repeated on every page, never a line of the body.
    EXPECT_EQ(p.cabecalho().back(),
              S("DATA        CLIENTE                                   PDV   CUPOM    PLACA     "
                "              KM  AUTORIZACAO                  VALOR,000"));
    for (const QString &l : p.linhas())
        EXPECT_LE(l.size(), 131);

    // By name the clients of a date come in name order; one client; nothing: no job.
    const struct
    {
        const char *nome;
        bool porNome;
        const char *cliente;
        QStringList cupons;
    } casos[] = {
        {"por código", false, "", {S("000001"), S("000002"), S("000004"), S("000006"), S("000007")}},
        {"por nome", true, "", {S("000002"), S("000001"), S("000004"), S("000006"), S("000007")}},
        {"um cliente", false, "00000020", {S("000002")}},
        {"nenhum", false, "00000099", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto g = f;
        g.porNome = c.porNome;
        g.cupons.cliente = S(c.cliente);
        PaginaGravada q(sessao);
        const Desfecho d = PImprimeMvContrato(*cx, g, q, {});
        EXPECT_EQ(d, c.cupons.isEmpty() ? Desfecho::SemDados : Desfecho::Impresso);
        QStringList lidos;
        for (const QString &l : q.linhas())
            if (l.size() > 66 && l.mid(54, 2) == S("00"))
                lidos << l.mid(60, 6);
        EXPECT_EQ(lidos, c.cupons);
    }
}

TEST_F(CuponsTest, BrindesPagina)
{
    auto f = periodo<FiltrosBrindes>("01/03/2012", "30/04/2012");
    const DadosBrindes d = FLeBrindes(*cx, f);
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeBrindes(f, d, p, {}), Desfecho::Impresso);
    EXPECT_TRUE(p.finalizada());
    EXPECT_EQ(p.cabecalho().at(0), QString());
    EXPECT_EQ(p.texto(), S(kBrindes));

    // Filters that find nothing: no item, no job.
    const struct
    {
        const char *nome;
        std::function<void(FiltrosBrindes &)> muda;
        int itens;
    } casos[] = {
        {"turno", [](FiltrosBrindes &g) { g.cupons.turno = S("02"); }, 2},
        {"cliente", [](FiltrosBrindes &g) { g.cupons.cliente = S("00000020"); }, 2},
        {"cliente como digitado", [](FiltrosBrindes &g) { g.cupons.cliente = S("123"); }, 0},
        {"produto", [](FiltrosBrindes &g) { g.cupons.produto = S("000050"); }, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto g = f;
        g.cupons.clienteDoCupom = true;
        c.muda(g);
        const DadosBrindes e = FLeBrindes(*cx, g);
        EXPECT_EQ(int(e.itens.size()), c.itens);
        if (e.itens.empty()) {
            PaginaGravada q(sessao);
            EXPECT_EQ(PImprimeBrindes(g, e, q, {}), Desfecho::SemDados);
            EXPECT_FALSE(q.iniciada());
        }
    }
}

TEST_F(CuponsTest, PrecoLiquido)
{
    const struct
    {
        const char *quantidade, *unitario, *desconto, *preco;
    } casos[] = {
        {"4", "2.10", "0.40", "2"},
        {"3", "1.333", "0", "1.33"},
        {"3", "1.335", "0", "1.34"},
        {"0", "3", "0", "0"}, // no division by zero
    };
    for (const auto &c : casos)
        EXPECT_EQ(FPrecoLiquido(Decimal::doTexto(S(c.quantidade)), Decimal::doTexto(S(c.unitario)),
                                Decimal::doTexto(S(c.desconto))),
                  Decimal::doTexto(S(c.preco)))
            << c.quantidade << " " << c.unitario;
}

TEST_F(CuponsTest, ClientesInterrompidos)
{
    // Closed midway: no totals, the job left unfinished.
    int passos = 0;
    const Andamento para{[&] { return passos >= 1; }, [&] { ++passos; }};
    {
        PaginaGravada p(sessao);
        EXPECT_EQ(
            PImprimeListaServicos(*cx, periodo<FiltrosListaServicos>("01/03/2012", "30/04/2012"), p, para),
            Desfecho::Interrompido);
        EXPECT_FALSE(p.finalizada());
        EXPECT_TRUE(p.linhas().filter(S("TOTAL")).isEmpty());
    }
    passos = 0;
    {
        PaginaGravada p(sessao);
        EXPECT_EQ(PImprimeMvContrato(*cx, periodo<FiltrosMvContrato>("01/03/2012", "30/04/2012"), p, para),
                  Desfecho::Interrompido);
        EXPECT_FALSE(p.finalizada());
    }
    passos = 0;
    {
        const auto f = periodo<FiltrosBrindes>("01/03/2012", "30/04/2012");
        PaginaGravada p(sessao);
        EXPECT_EQ(PImprimeBrindes(f, FLeBrindes(*cx, f), p, para), Desfecho::Interrompido);
        EXPECT_FALSE(p.finalizada());
        EXPECT_TRUE(p.linhas().filter(S("TOTAIS")).isEmpty());
    }
}
