// Product profitability: the three layouts as golden pages over one fixture, the figures of a line
// and of a totals line, and the filter cases that decide which closing rows are read.
#include "reports/station/Lucratividade.h"
#include "reports/station/tests/PaginaGolden.h"
#include "tests/support/BancoTeste.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace relatorios;
using teste::comparaGolden;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

Decimal N(const char *t)
{
    return Decimal::doTexto(S(t));
}

// Branch 01's closings of March 2012. Fuel group "001": gasoline 000001 sold on three days (two
// shifts on 01/03), 3100,00 in all; group "007" oil 000050 without a cost price; group "008" a soft
// drink 000060 of grade 0001; 000070 without a group; 000099 gone from PRODUTO. Branch 02 and April
// beside them.
class LucratividadeTest : public ::testing::Test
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
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('008', 'CONVENIENCIA')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'LATA 350ML')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADESAIDA, GRADE) VALUES ('000001', "
                 "'GASOLINA COMUM ADITIVADA DE ALTA OCTANAGEM', '001', 'LT', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADESAIDA, GRADE) VALUES ('000050', "
                 "'OLEO 20W50', '007', 'UN', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADESAIDA, GRADE) VALUES ('000060', "
                 "'REFRIGERANTE', '008', 'UN', 1)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADESAIDA, GRADE) VALUES ('000070', "
                 "'BRINDE', NULL, 'PC', 0)",
             })
            cx->executar(S(sql));
        const struct
        {
            const char *empresa, *dia, *turno, *prod, *grade, *quantidade, *total, *custo;
        } fechamentos[] = {
            {"01", "2012-03-01", "01", "000001", "0000", "12", "75", "5"},
            {"01", "2012-03-01", "02", "000001", "0000", "8", "50", "5"},
            {"01", "2012-03-01", "01", "000060", "0001", "10", "30", "2"},
            {"01", "2012-03-02", "01", "000001", "0000", "10", "60", "5"},
            {"01", "2012-03-02", "01", "000050", "0000", "2", "30", "0"},
            {"01", "2012-03-02", "01", "000070", "0000", "1", "9", "6"},
            {"01", "2012-03-02", "01", "000099", "0000", "1", "10", "8"},
            {"01", "2012-03-15", "01", "000001", "0000", "500", "2915", "5"},
            {"02", "2012-03-01", "01", "000001", "0000", "999", "999", "1"},
            {"01", "2012-04-01", "01", "000001", "0000", "999", "999", "1"},
        };
        for (const auto &r : fechamentos)
            cx->executar(
                S("INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, "
                  "TOTALITEM, PRECOCUSTO) VALUES (:E, :D, :T, :P, :G, :Q, :V, :C)"),
                {{S("E"), S(r.empresa)},
                 {S("D"), QDate::fromString(S(r.dia), Qt::ISODate)},
                 {S("T"), S(r.turno)},
                 {S("P"), S(r.prod)},
                 {S("G"), S(r.grade)},
                 {S("Q"), N(r.quantidade)},
                 {S("V"), N(r.total)},
                 {S("C"), N(r.custo)}});
    }
    static FiltrosLucratividade filtros()
    {
        FiltrosLucratividade f;
        f.empresa = S("01");
        f.dataIni = D("01/03/2012");
        f.dataFim = D("31/03/2012");
        f.textoIni = S("01/03/2012");
        f.textoFim = S("31/03/2012");
        f.grupoCombustivel = S("001");
        return f;
    }
    // The product codes of the body lines, in page order (the averages' lines included).
    static QStringList produtos(const PaginaGravada &p)
    {
        QStringList codigos;
        static const QRegularExpression linha(S("^(\\d{6})  "));
        for (const QString &l : p.linhas())
            if (const auto m = linha.match(l); m.hasMatch())
                codigos << m.captured(1);
        return codigos;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST(FigurasLucroTest, LinhaETotal)
{
    // A line: cost = average cost × quantity; margin = profit ÷ cost, 0 without a cost.
    const struct
    {
        const char *custoMedio, *quantidade, *venda, *custo, *lucro, *margem;
    } linhas[] = {
        {"100", "1", "125", "100", "25", "0.25"},
        {"0", "3", "45.50", "0", "45.50", "0"},
        {"5", "10", "40", "50", "-10", "-0.2"},
    };
    for (const auto &c : linhas) {
        SCOPED_TRACE(c.venda);
        const FigurasLucro v = FFigurasLucro(N(c.custoMedio), N(c.quantidade), N(c.venda));
        EXPECT_EQ(v.custo, N(c.custo));
        EXPECT_EQ(v.lucro, N(c.lucro));
        EXPECT_EQ(v.margem(), N(c.margem));
    }
    // A totals line takes its margin from its own sums: 0.25 and 0.50 are 35 ÷ 120, not 0.75.
    FigurasLucro total = FFigurasLucro(N("100"), N("1"), N("125"));
    total += FFigurasLucro(N("2"), N("10"), N("30"));
    EXPECT_EQ(total.lucro, N("35"));
    EXPECT_EQ(total.margem().arredondado(4), N("0.2917"));
    // Only lines without a cost: 0.
    FigurasLucro semCusto = FFigurasLucro(N("0"), N("2"), N("30"));
    semCusto += FFigurasLucro(N("0"), N("1"), N("9"));
    EXPECT_EQ(semCusto.margem(), Decimal());
}

TEST(FigurasLucroTest, MediaEPrevisao)
{
    const struct
    {
        const char *venda;
        qint64 dias, diasPrevisao;
        const char *media, *previsto;
    } casos[] = {
        // March's 3100,00 over 31 days, forecast over April's 30.
        {"3100", 31, 30, "100", "3000"},
        {"10", 3, 3, "3.33", "10"},
        {"0", 31, 30, "0", "0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.venda);
        const MediaLucro m = FMediaLucro(N(c.venda), c.dias, c.diasPrevisao);
        EXPECT_EQ(m.media.arredondado(2), N(c.media));
        EXPECT_EQ(m.previsto.arredondado(2), N(c.previsto));
    }
}

TEST_F(LucratividadeTest, PaginasDosTresLeiautes)
{
    const struct
    {
        const char *golden;
        bool sintetico, agrupa, media;
    } casos[] = {
        {"lucratividade_analitico.txt", false, false, false},
        {"lucratividade_sintetico_dias.txt", true, false, false},
        {"lucratividade_sintetico_media.txt", true, true, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.golden);
        FiltrosLucratividade f = filtros();
        f.sintetico = c.sintetico;
        f.agrupa = c.agrupa;
        f.media = c.media;
        f.prevIni = D("01/04/2012");
        f.prevFim = D("30/04/2012");
        PaginaGravada p(sessao);
        ASSERT_EQ(PImprimeLucratividade(*cx, f, p, {}), Desfecho::Impresso);
        comparaGolden(p, c.golden);
        EXPECT_EQ(p.cabecalho().mid(0, 5),
                  (QStringList{S("LUCRATIVIDADE DE PRODUTOS"), S("PERIODO..: 01/03/2012 A 31/03/2012"),
                               QString(), S("POSTO CENTRAL"), S("SISTEMA DO POSTO")}));
        EXPECT_TRUE(p.finalizada());
        EXPECT_EQ(p.quebras(), 1);
    }
}

TEST_F(LucratividadeTest, ProdutosPorFiltro)
{
    using I = ImprimeLucratividade;
    const struct
    {
        I imprime;
        const char *grupo, *produto;
        bool sintetico, agrupa;
        QStringList esperado;
    } casos[] = {
        // The analytic type leaves out 000099 (gone from PRODUTO); the synthetic lists it.
        {I::Todos, "", "", false, false, {"000001", "000060", "000001", "000050", "000070", "000001"}},
        {I::Todos, "", "", true, true, {"000001", "000050", "000060", "000070", "000099"}},
        // Without "Agrupar" a product sold on three days gives three lines.
        {I::Combustiveis, "", "", true, false, {"000001", "000001", "000001"}},
        {I::Combustiveis, "", "", true, true, {"000001"}},
        // A group left in the field counts under "Vendas" only.
        {I::Combustiveis, "008", "", false, false, {"000001", "000001", "000001"}},
        {I::Todos, "008", "", true, true, {"000001", "000050", "000060", "000070", "000099"}},
        // "Vendas" without a group: every group but the fuels; no group and no product fail it.
        {I::Vendas, "", "", true, true, {"000050", "000060"}},
        {I::Vendas, "008", "", true, true, {"000060"}},
        // One product.
        {I::Todos, "", "000050", true, true, {"000050"}},
        {I::Vendas, "", "000001", true, true, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + "/" + c.produto + "/" + std::to_string(int(c.imprime)) +
                     (c.sintetico ? "S" : "A") + (c.agrupa ? "g" : ""));
        FiltrosLucratividade f = filtros();
        f.imprime = c.imprime;
        f.codGrupo = S(c.grupo);
        f.codProd = S(c.produto);
        f.sintetico = c.sintetico;
        f.agrupa = c.agrupa;
        PaginaGravada p(sessao);
        const Desfecho d = PImprimeLucratividade(*cx, f, p, {});
        EXPECT_EQ(d, c.esperado.isEmpty() ? Desfecho::SemDados : Desfecho::Impresso);
        EXPECT_EQ(produtos(p), c.esperado);
    }
}

TEST_F(LucratividadeTest, SemDadosParadaEImpressora)
{
    // Another branch's period: nothing, no job.
    FiltrosLucratividade f = filtros();
    f.empresa = S("03");
    PaginaGravada vazia(sessao);
    EXPECT_EQ(PImprimeLucratividade(*cx, f, vazia, {}), Desfecho::SemDados);
    EXPECT_FALSE(vazia.iniciada());

    PaginaGravada fechada(sessao, false);
    EXPECT_EQ(PImprimeLucratividade(*cx, filtros(), fechada, {}), Desfecho::SemImpressora);
    EXPECT_TRUE(fechada.linhas().isEmpty());

    // A stop during the averages ends the run there: no more lines, the job left open.
    for (const int paraNo : {2, 7}) {
        SCOPED_TRACE(paraNo);
        f = filtros();
        f.sintetico = f.agrupa = f.media = true;
        f.prevIni = D("01/04/2012");
        f.prevFim = D("30/04/2012");
        int passos = 0;
        PaginaGravada p(sessao);
        const Andamento andamento{[&] { return passos >= paraNo; }, [&] { ++passos; }};
        EXPECT_EQ(PImprimeLucratividade(*cx, f, p, andamento), Desfecho::Interrompido);
        EXPECT_FALSE(p.finalizada());
        EXPECT_FALSE(p.texto().contains(S("TOTALIZACAO")) && paraNo == 2);
        EXPECT_EQ(p.texto().contains(S("RESUMO DE MEDIAS")), paraNo == 7);
        EXPECT_EQ(produtos(p).size(), qsizetype(paraNo - 1));
    }
}
