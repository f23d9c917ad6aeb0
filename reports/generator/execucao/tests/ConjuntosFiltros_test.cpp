// The layout's bindings and filter on the run's datasets: a stored query's parameters bound from the
// run-time values and its rows narrowed; a query group's parameter bound and its own output rows
// (its computed columns) narrowed.
#include "reports/generator/consultas/AplicaFiltros.h"
#include "reports/generator/execucao/Conjuntos.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace relatorios;
using namespace relatorios::consultas;

namespace {

// Sales of the branch bound to :PEMP.
db::Resultado vendas(const ConsultaGravada &, const std::vector<std::pair<QString, db::Valor>> &valores)
{
    QString emp;
    for (const auto &[n, v] : valores)
        if (n.compare(QLatin1String("PEMP"), Qt::CaseInsensitive) == 0)
            emp = db::paraTexto(v);
    auto c = std::make_shared<const db::Colunas>(
        QStringList{S("VENDA"), S("VENDEDOR"), S("VALOR"), S("CODEMPRESA")});
    const std::vector<std::vector<db::Valor>> todas = {{std::int64_t(1), S("ANA"), 10.0, S("01")},
                                                       {std::int64_t(2), S("BRUNO"), 20.5, S("01")},
                                                       {std::int64_t(3), S("ANA"), 7.0, S("02")},
                                                       {std::int64_t(4), S("CARLA"), db::Nulo, S("01")},
                                                       {std::int64_t(5), S("ANA"), 1.5, S("01")}};
    std::vector<db::Linha> linhas;
    for (const auto &l : todas)
        if (db::paraTexto(l[3]) == emp)
            linhas.emplace_back(c, l);
    return db::Resultado(c, std::move(linhas));
}

LinhaFiltro linha(int cod, const char *relacao, const char *campo, int tipoFiltro, int tp1, const char *p1)
{
    LinhaFiltro l;
    l.codFiltro = cod;
    l.tipoRelacao = S(relacao);
    l.campoTabela = S(campo);
    l.tipoFiltro = tipoFiltro;
    l.tipoParam1 = tp1;
    l.parametro1 = S(p1);
    return l;
}

QStringList colunas(execucao::Conjunto &c, const char *a, const char *b)
{
    QStringList r;
    for (c.First(); !c.Eof(); c.Next())
        r << db::paraTexto(*c.FValor(S(a))) + S("=") + db::paraTexto(*c.FValor(S(b)));
    return r;
}

const ValoresParametros valores = {{S("EMPRESA"), S("01")}, {S("MINIMO"), 10.0}, {S("VENDEDOR"), S("ANA")}};

TEST(ConjuntosFiltros, ConsultaGravada)
{
    ConsultaGravada c;
    c.codigo = 7;
    c.sql = S("select * from VENDAS where CODEMPRESA = :PEMP");
    execucao::ConjuntoConsulta q(c, vendas);
    PAplicaFiltros(q, S("V"),
                   {linha(1, "Qy", "pemp", 0, 2, "Empresa"), linha(2, "", "VENDEDOR", 0, 2, "VENDEDOR")},
                   valores);
    q.Open();
    EXPECT_EQ(colunas(q, "VENDA", "VALOR"), (QStringList{S("1=10"), S("5=1.5")}));

    // A "Qy" row naming a parameter the query lacks is refused even without its run-time value.
    execucao::ConjuntoConsulta outra(c, vendas);
    EXPECT_THROW(PAplicaFiltros(outra, S("V"), {linha(1, "Qy", "PFIM", 0, 2, "NENHUM")}, valores),
                 ErroDefinicao);
}

TEST(ConjuntosFiltros, GrupoFiltradoNasSuasLinhas)
{
    auto grupo = std::make_unique<TQueryGroup>(vendas, nullptr);
    ConsultaGravada c;
    c.codigo = 8;
    c.sql = S("select * from VENDAS where CODEMPRESA = :PEMP");
    grupo->PAdicionaParametro(S("EMPRESA"), S("T"));
    grupo->PAdicionaQuery(S("PRINCIPAL"), true, c, S("PEMP=EMPRESA\\\\"), QString());
    grupo->PAdicionaCampo({S("PRINCIPAL"), S("VENDEDOR"), S("V"), S("T"), QString(), 20, S("VENDEDOR")});
    grupo->PAdicionaCampo({S("PRINCIPAL"), S("VALOR"), S("S"), S("N"), QString(), 0, S("TOTAL")});
    execucao::ConjuntoGrupo g(std::move(grupo));
    // The group parameter bound from the layout, the filter on the group's own columns: branch 01's
    // runs of sellers are ANA 10, BRUNO 20.5, CARLA 0 and ANA 1.5; the last two are left out.
    PAplicaFiltros(g, S("G"),
                   {linha(1, "Qy", "Empresa", 0, 2, "EMPRESA"), linha(2, "", "TOTAL", 5, 2, "MINIMO")},
                   valores);
    EXPECT_EQ(g.filtro(), S("(TOTAL >= '10')"));
    g.Open();
    EXPECT_EQ(colunas(g, "VENDEDOR", "TOTAL"), (QStringList{S("ANA=10"), S("BRUNO=20.5")}));

    execucao::ConjuntoGrupo semParametro(std::make_unique<TQueryGroup>(vendas, nullptr));
    EXPECT_THROW(PAplicaFiltros(semParametro, S("G"), {linha(1, "Qy", "PEMP", 0, 2, "EMPRESA")}, valores),
                 ErroDefinicao);
}

} // namespace
