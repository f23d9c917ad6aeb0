// The coupon reports on one fixture: two branches numbering their coupons alike, a cancelled
// coupon, a coupon without a cancel mark and a cancelled item. Each layout as a golden page, and
// the filter cases that decide which items a report reads.
#include "reports/station/Cupons.h"
#include "reports/station/VendasEcf.h"
#include "shell/db/Resultado.h"
#include "tests/support/BancoTeste.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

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

class CuponsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
        for (const char *sql : {
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, TIPOPROD) VALUES ('000001', "
                 "'GASOLINA COMUM', '001', 0, 'P')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, TIPOPROD) VALUES ('000050', "
                 "'OLEO MOTOR 20W50 SINTETICO PREMIUM', '007', 1, 'P')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, TIPOPROD) VALUES ('000090', "
                 "'TROCA DE OLEO', NULL, 0, 'S')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', '1 LITRO PLASTIC')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, CELULAR) VALUES ('00000010', 'TRANSPORTES "
                 "ALFA', '12 3456 7890', '11999990000')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000020', 'BETA LOGISTICA')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('02', 'TARDE')",
             })
            cx->executar(S(sql));
        const struct
        {
            const char *empresa, *pdv, *cupom, *dia, *turno, *vendedor, *cliente, *cancelado;
        } cupons[] = {
            {"01", "0001", "000001", "01/03/2012", "01", "0001", "00000010", nullptr}, // no mark
            {"01", "0001", "000002", "01/03/2012", "02", "0002", "00000020", "N"},
            {"01", "0001", "000003", "02/03/2012", "01", "0001", "00000010", "S"}, // cancelled
            {"01", "0002", "000004", "02/03/2012", "01", "0002", "00000010", "N"},
            {"01", "0001", "000005", "03/03/2012", "02", "0001", "00000020", "N"},
            {"02", "0001", "000001", "01/03/2012", "01", "0001", "00000010", "N"}, // equal number
        };
        for (const auto &c : cupons)
            cx->executar(
                S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, CODVENDEDOR, "
                  "CODCLIENTE, CANCELADO) VALUES (:E, :P, :C, :D, :T, :V, :L, :X)"),
                {{S("E"), S(c.empresa)},
                 {S("P"), S(c.pdv)},
                 {S("C"), S(c.cupom)},
                 {S("D"), D(c.dia)},
                 {S("T"), S(c.turno)},
                 {S("V"), S(c.vendedor)},
                 {S("L"), S(c.cliente)},
                 {S("X"), c.cancelado ? db::Valor(S(c.cancelado)) : db::Nulo}});
        const struct
        {
            const char *empresa, *pdv, *cupom;
            int item;
            const char *prod, *grade, *qtde, *unit, *desc, *hora, *cancelado;
        } itens[] = {
            {"01", "0001", "000001", 1, "000001", "0000", "3", "1.333", "0", "07:30:00", nullptr},
            {"01", "0001", "000001", 2, "000050", "0001", "1", "20", "1", "07:31:00", nullptr},
            {"01", "0001", "000002", 1, "000090", "0000", "2", "15", "0", "09:00:00", "N"},
            {"01", "0001", "000002", 2, "000050", "0000", "1", "20", "0", "09:01:00", "S"}, // cancelled
            {"01", "0001", "000003", 1, "000001", "0000", "10", "3", "0", "10:00:00", nullptr},
            {"01", "0002", "000004", 1, "000001", "0000", "5", "2", "0", "23:00:00", nullptr},
            {"01", "0001", "000005", 1, "000050", "0000", "1", "20", "0", "11:00:00", nullptr},
            {"01", "0001", "000005", 2, "000001", "0000", "2", "3", "0", "13:00:00", nullptr},
            {"02", "0001", "000001", 1, "000001", "0000", "100", "3", "0", "10:00:00", nullptr},
        };
        for (const auto &i : itens)
            cx->executar(S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, "
                           "CODCLIENTE, QUANTIDADE, "
                           "VLRUNIT, VLRDESC, HORAMOV, CANCELADO) SELECT :E, :P, :C, :I, :R, :G, CODCLIENTE, "
                           ":Q, :U, :D, "
                           ":H, :X FROM ENCERRA WHERE CODEMPRESA = :E AND PDV = :P AND CUPOM = :C"),
                         {{S("E"), S(i.empresa)},
                          {S("P"), S(i.pdv)},
                          {S("C"), S(i.cupom)},
                          {S("I"), std::int64_t(i.item)},
                          {S("R"), S(i.prod)},
                          {S("G"), S(i.grade)},
                          {S("Q"), Decimal::doTexto(S(i.qtde))},
                          {S("U"), Decimal::doTexto(S(i.unit))},
                          {S("D"), Decimal::doTexto(S(i.desc))},
                          {S("H"), S(i.hora)},
                          {S("X"), i.cancelado ? db::Valor(S(i.cancelado)) : db::Nulo}});
    }
    FiltroCupons filtro() const
    {
        FiltroCupons f;
        f.empresaIni = f.empresaFim = S("01");
        f.dataIni = D("01/03/2012");
        f.dataFim = D("31/03/2012");
        return f;
    }
    FiltrosVendasEcf vendas() const
    {
        FiltrosVendasEcf f;
        f.cupons = filtro();
        f.textoIni = S("01/03/2012");
        f.textoFim = S("31/03/2012");
        return f;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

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
