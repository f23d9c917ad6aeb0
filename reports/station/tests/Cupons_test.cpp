// The coupon statement and the fiscal-printer sales report on the coupons' fixture: the filter
// cases that decide which items a report reads, each layout as a golden page.
#include "reports/station/VendasEcf.h"
#include "reports/station/tests/CuponsFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace relatorios;
using namespace cupons_teste;

namespace {

// clang-format off
const char *const kVendasEcf =
    "DATA         PDV   CUPOM   PRODUTO                           GRADE                  QUANTIDADE   VLR. UNIT.     DESCONTO   TOTAL ITEM\n"
    "-------------------------------------------------------------------------------------------------------------------------------------\n"
    "01/03/2012   0001  000001  000001 GASOLINA COMUM             GRADE PADRAO                3,000        1,333         0,00         3,99\n"
    "                           000050 OLEO MOTOR 20W50 SINTETIC  0001 1 LITRO PLASTIC        1,000       20,000         1,00        19,00\n"
    "                           ----------------------------------------------------------------------------------------------------------\n"
    "                           TOTAL DA VENDA........................................:       4,000                      1,00        22,99\n"
    "\n"
    "             0001  000002  000090 TROCA DE OLEO              GRADE PADRAO                2,000       15,000         0,00        30,00\n"
    "                           ----------------------------------------------------------------------------------------------------------\n"
    "                           TOTAL DA VENDA........................................:       2,000                      0,00        30,00\n"
    "\n"
    "                           ==========================================================================================================\n"
    "                           TOTAL DO DIA..........................................:       6,000                      1,00        52,99\n"
    "\n"
    "02/03/2012   0002  000004  000001 GASOLINA COMUM             GRADE PADRAO                5,000        2,000         0,00        10,00\n"
    "                           ----------------------------------------------------------------------------------------------------------\n"
    "                           TOTAL DA VENDA........................................:       5,000                      0,00        10,00\n"
    "\n"
    "                           ==========================================================================================================\n"
    "                           TOTAL DO DIA..........................................:       5,000                      0,00        10,00\n"
    "\n"
    "03/03/2012   0001  000005  000001 GASOLINA COMUM             GRADE PADRAO                2,000        3,000         0,00         6,00\n"
    "                           000050 OLEO MOTOR 20W50 SINTETIC  GRADE PADRAO                1,000       20,000         0,00        20,00\n"
    "                           ----------------------------------------------------------------------------------------------------------\n"
    "                           TOTAL DA VENDA........................................:       3,000                      0,00        26,00\n"
    "\n"
    "                           ==========================================================================================================\n"
    "                           TOTAL DO DIA..........................................:       3,000                      0,00        26,00\n"
    "\n"
    "\n"
    "                           ==========================================================================================================\n"
    "                           TOTAL GERAL...........................................:      14,000                      1,00        88,99\n"
    "\n"
    "\n"
    "RESUMO POR GRUPOS DE PRODUTOS\n"
    "-----------------------------------------------------\n"
    "GRUPO                                VALOR DAS VENDAS\n"
    "-----------------------------------------------------\n"
    "  VENDAS DE PRODUTOS SEM GRUPO                  30,00\n"
    "001  COMBUSTIVEIS                               19,99\n"
    "007  LUBRIFICANTES                              39,00\n"
    "-----------------------------------------------------\n"
    "                             TOTAL GERAL:       88,99\n"
    "\n"
    "\n"
    "RESUMO POR PRODUTOS\n"
    "-----------------------------------------------------------------------------------\n"
    "PRODUTO                                  QUANTIDADE     DESCONTO   VALOR DAS VENDAS\n"
    "-----------------------------------------------------------------------------------\n"
    "000001  GASOLINA COMUM                       10,000         0,00              19,99\n"
    "000050  OLEO MOTOR 20W50 SINTETICO PRE        2,000         1,00              39,00\n"
    "000090  TROCA DE OLEO                         2,000         0,00              30,00\n"
    "-----------------------------------------------------------------------------------\n"
    "                                                           TOTAL GERAL:       88,99\n"
    "\n"
    "\n";
// clang-format on

} // namespace

TEST_F(CuponsTest, FiltrosDosItens)
{
    // Which items (branch/pdv/coupon/item) each filter reads: never the other branch's coupon of
    // equal number, never a cancelled coupon or item; a coupon without a mark is a sale.
    const QString todos = S("01/0001/000001/1 01/0001/000001/2 01/0001/000002/1 01/0002/000004/1 "
                            "01/0001/000005/1 01/0001/000005/2");
    const struct
    {
        const char *nome;
        std::function<void(FiltroCupons &)> muda;
        QString itens;
    } casos[] = {
        {"todos", [](FiltroCupons &) {}, todos},
        {"turno", [](FiltroCupons &f) { f.turno = S("02"); },
         S("01/0001/000002/1 01/0001/000005/1 01/0001/000005/2")},
        {"vendedor", [](FiltroCupons &f) { f.vendedor = S("0002"); }, S("01/0001/000002/1 01/0002/000004/1")},
        {"grupo", [](FiltroCupons &f) { f.grupo = S("007"); }, S("01/0001/000001/2 01/0001/000005/1")},
        {"cliente", [](FiltroCupons &f) { f.cliente = S("00000020"); },
         S("01/0001/000002/1 01/0001/000005/1 01/0001/000005/2")},
        {"produto", [](FiltroCupons &f) { f.produto = S("000001"); },
         S("01/0001/000001/1 01/0002/000004/1 01/0001/000005/2")},
        {"dia", [](FiltroCupons &f) { f.dataIni = f.dataFim = D("02/03/2012"); }, S("01/0002/000004/1")},
        // 01/03 from 08:00:00, all of 02/03, 03/03 up to 12:00:00.
        {"horas",
         [](FiltroCupons &f) {
             f.dataFim = D("03/03/2012");
             f.horaIni = S("08:00:00");
             f.horaFim = S("12:00:00");
         },
         S("01/0001/000002/1 01/0002/000004/1 01/0001/000005/1")},
        {"outra filial", [](FiltroCupons &f) { f.empresaIni = f.empresaFim = S("02"); },
         S("02/0001/000001/1")},
        {"um texto com aspas é só um valor", [](FiltroCupons &f) { f.cliente = S("1' OR '1"); }, QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroCupons f = filtro();
        c.muda(f);
        QStringList lidos;
        for (const db::Linha &l : FLeCupons(
                 *cx,
                 FConsultaCupons(f, JuncaoCupons::Itens,
                                 S("VENDPDV.CODEMPRESA, VENDPDV.PDV, VENDPDV.CUPOM, VENDPDV.ITEM"), {}, {},
                                 S("ENCERRA.DT_MOVIMENTO, VENDPDV.PDV, VENDPDV.CUPOM, VENDPDV.ITEM"))))
            lidos << l.texto(u"CODEMPRESA") + QLatin1Char('/') + l.texto(u"PDV") + QLatin1Char('/') +
                         l.texto(u"CUPOM") + QLatin1Char('/') + l.texto(u"ITEM");
        EXPECT_EQ(lidos.join(QLatin1Char(' ')), c.itens);
    }
    // The coupons alone: one row each, the cancelled one out, the client read from the coupon.
    FiltroCupons f = filtro();
    f.cliente = S("00000010");
    QStringList lidos;
    for (const db::Linha &l : FLeCupons(
             *cx, FConsultaCupons(f, JuncaoCupons::SoCupons, S("ENCERRA.CUPOM"), {}, {}, S("ENCERRA.CUPOM"))))
        lidos << l.texto(u"CUPOM");
    EXPECT_EQ(lidos, (QStringList{S("000001"), S("000004")}));
}

TEST_F(CuponsTest, VendasEcfPagina)
{
    FiltrosVendasEcf f = vendas();
    f.resumoGrupos = f.resumoProdutos = true;
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeVendasEcf(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_TRUE(p.finalizada());
    EXPECT_EQ(p.cabecalho(),
              (QStringList{S("VENDAS DO ECF POR PERIODO / TURNO"), S("PERIODO..: 01/03/2012 A 31/03/2012"),
                           S("TODOS OS TURNOS"), S("POSTO CENTRAL"), S("SISTEMA DO POSTO")}));
    EXPECT_EQ(p.texto(), S(kVendasEcf));
}

TEST_F(CuponsTest, VendasEcfColunasDaVendaEDoDia)
{
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeVendasEcf(*cx, vendas(), p, {}), Desfecho::Impresso);
    const QStringList &l = p.linhas();
    // The day at column 0 on the day's first item, PDV at 13 and coupon at 19 on a sale's first item,
    // the other items from column 27; the figures end under their headings.
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l[2].left(27), S("01/03/2012   0001  000001  "));
    EXPECT_EQ(l[3].left(27), FBrancos(27));
    EXPECT_EQ(l[2].size(), 133);
    EXPECT_EQ(l[2].mid(83, 11), S("      3,000"));
    EXPECT_EQ(l[2].right(11), S("       3,99")); // 3 x 1.333 = 3.999, cut
    EXPECT_EQ(l.filter(QRegularExpression(S("^ {13}0001  000002  000090 "))).size(), 1);
    EXPECT_EQ(l.filter(S("000003")).size(), 0);    // the cancelled coupon
    EXPECT_EQ(l.filter(S("  100,000")).size(), 0); // the other branch's coupon 000001
}

TEST_F(CuponsTest, VendasEcfCaminhos)
{
    // The path, shift and hours decide the third title, which items the detail reads and which the
    // summaries read (whole days, the shift of "Turno" only).
    const struct
    {
        const char *nome;
        std::function<void(FiltrosVendasEcf &)> muda;
        const char *titulo3;
        QString totalDetalhe, totalResumo; // the detail's "TOTAL GERAL" item total; the summaries'
    } casos[] = {
        {"turno",
         [](FiltrosVendasEcf &f) {
             f.cupons.turno = S("02");
             f.descricaoTurno = S("TARDE");
         },
         "TURNO: 02-TARDE", S("56,00"), S("56,00")},
        {"horas",
         [](FiltrosVendasEcf &f) {
             f.porHoras = true;
             f.cupons.dataFim = D("03/03/2012");
             f.cupons.horaIni = S("08:00:00");
             f.cupons.horaFim = S("12:00:00");
         },
         "HORÁRIO: 08:00:00 A 12:00:00", S("60,00"), S("88,99")},
        {"apenas resumo",
         [](FiltrosVendasEcf &f) {
             f.apenasResumo = true;
             f.porHoras = true;
             f.cupons.horaIni = S("08:00:00");
             f.cupons.horaFim = S("12:00:00");
         },
         "TODOS OS TURNOS", QString(), S("88,99")},
        {"grupo", [](FiltrosVendasEcf &f) { f.cupons.grupo = S("007"); }, "TODOS OS TURNOS", S("39,00"),
         S("39,00")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        FiltrosVendasEcf f = vendas();
        f.resumoGrupos = f.resumoProdutos = true;
        c.muda(f);
        PaginaGravada p(sessao);
        ASSERT_EQ(PImprimeVendasEcf(*cx, f, p, {}), Desfecho::Impresso);
        EXPECT_EQ(p.cabecalho().at(2), S(c.titulo3));
        const QStringList gerais = p.linhas().filter(S("TOTAL GERAL"));
        ASSERT_EQ(gerais.size(), c.totalDetalhe.isEmpty() ? 2 : 3);
        if (!c.totalDetalhe.isEmpty()) {
            EXPECT_TRUE(gerais[0].endsWith(c.totalDetalhe)) << gerais[0].toStdString();
        }
        EXPECT_TRUE(gerais[gerais.size() - 2].endsWith(c.totalResumo))
            << gerais[gerais.size() - 2].toStdString();
        EXPECT_TRUE(gerais.back().endsWith(c.totalResumo));
        EXPECT_EQ(p.linhas().front().startsWith(S("DATA ")), c.totalDetalhe.size() > 0);
    }
}

TEST_F(CuponsTest, VendasEcfFinsDaExecucao)
{
    // Nothing in the period: no job at all, summaries included.
    FiltrosVendasEcf f = vendas();
    f.resumoGrupos = true;
    f.cupons.dataIni = f.cupons.dataFim = D("01/01/2020");
    {
        PaginaGravada p(sessao);
        EXPECT_EQ(PImprimeVendasEcf(*cx, f, p, {}), Desfecho::SemDados);
        EXPECT_FALSE(p.iniciada());
    }
    // The summaries alone have no empty check: the heading, one blank line of 0,00 and the total.
    f.apenasResumo = true;
    {
        PaginaGravada p(sessao);
        EXPECT_EQ(PImprimeVendasEcf(*cx, f, p, {}), Desfecho::Impresso);
        EXPECT_EQ(p.linhas().mid(4, 3), (QStringList{FBrancos(42) + S("       0,00"), FTracos(53),
                                                     FBrancos(29) + S("TOTAL GERAL:        0,00")}));
    }
    // The window closed midway, in the detail or in a summary: no further line, the job not ended.
    for (int limite : {2, 8}) {
        SCOPED_TRACE(limite);
        FiltrosVendasEcf g = vendas();
        g.resumoGrupos = g.resumoProdutos = true;
        int passos = 0;
        PaginaGravada p(sessao);
        EXPECT_EQ(PImprimeVendasEcf(*cx, g, p, {[&] { return passos >= limite; }, [&] { ++passos; }}),
                  Desfecho::Interrompido);
        EXPECT_FALSE(p.finalizada());
        EXPECT_EQ(p.linhas().filter(S("TOTAL GERAL")).size(), limite == 2 ? 0 : 1);
    }
    // The printer that does not open: nothing written.
    PaginaGravada semImpressora(sessao, false);
    EXPECT_EQ(PImprimeVendasEcf(*cx, vendas(), semImpressora, {}), Desfecho::SemImpressora);
    EXPECT_TRUE(semImpressora.linhas().isEmpty());
}
