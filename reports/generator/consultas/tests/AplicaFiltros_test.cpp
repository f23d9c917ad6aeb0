// A layout's bindings and filter on one dataset: what the "Qy" rows bind, which parameters they
// name, and which of the dataset's rows the filter of the other rows lets through.
#include "reports/generator/consultas/AplicaFiltros.h"
#include "reports/generator/consultas/FiltroLinhas.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <map>

using namespace relatorios::consultas;

namespace {

// Sales with the parameters PINICIO and PEMP; keeps what it was given.
struct ConjuntoGravado : IConjuntoDados
{
    std::map<QString, db::Valor> ligados;
    QString filtro;

    void PConfereParametro(const QString &nome) override
    {
        if (nome.trimmed().toUpper() != QLatin1String("PINICIO") &&
            nome.trimmed().toUpper() != QLatin1String("PEMP"))
            throw ErroDefinicao(S("A consulta 7 não tem o parâmetro %1.").arg(nome.trimmed()));
    }
    void PLigaParametro(const QString &nome, const db::Valor &valor) override
    {
        PConfereParametro(nome);
        ligados[nome.trimmed().toUpper()] = valor;
    }
    void PDefineFiltro(const QString &texto) override { filtro = texto; }

    // The sales the filter lets through.
    std::vector<std::int64_t> vendas() const
    {
        auto c = std::make_shared<const db::Colunas>(
            QStringList{S("VENDA"), S("VENDEDOR"), S("VALOR"), S("DATA")});
        const std::vector<std::vector<db::Valor>> linhas = {
            {std::int64_t(1), S("ANA"), 10.0, QDateTime(QDate(2024, 3, 1), QTime())},
            {std::int64_t(2), S("BRUNO"), 20.5, QDateTime(QDate(2024, 3, 5), QTime())},
            {std::int64_t(3), S("ANA"), 7.0, QDateTime(QDate(2024, 3, 5), QTime())},
            {std::int64_t(4), S("CARLA"), db::Nulo, QDateTime(QDate(2024, 3, 9), QTime())}};
        const FiltroLinhas f(filtro);
        std::vector<std::int64_t> r;
        for (const auto &l : linhas)
            if (f.aceita(db::Linha(c, l)))
                r.push_back(db::paraInteiro(l[0]));
        return r;
    }
};

LinhaFiltro linha(int cod, int ramo, const char *relacao, const char *campo, int tipoFiltro, int tp1,
                  const char *p1, int tp2 = 0, const char *p2 = "")
{
    LinhaFiltro l;
    l.codFiltro = cod;
    l.ramo = ramo;
    l.tipoRelacao = S(relacao);
    l.campoTabela = S(campo);
    l.tipoFiltro = tipoFiltro;
    l.tipoParam1 = tp1;
    l.parametro1 = S(p1);
    l.tipoParam2 = tp2;
    l.parametro2 = S(p2);
    return l;
}

const ValoresParametros valores = {{S("DataIni"), QDateTime(QDate(2024, 3, 1), QTime())},
                                   {S("EMPRESA"), S("01")},
                                   {S("VENDEDOR"), S("ANA")},
                                   {S("MINIMO"), 10.0},
                                   {S("BRANCO"), S("")}};

TEST(AplicaFiltros, LigacoesEFiltro)
{
    const LinhaFiltro inicio = linha(1, 0, "Qy", "PINICIO", 0, 2, "DATAINI");
    const LinhaFiltro empresa = linha(2, 0, "qy", "pemp", 0, 2, "empresa");
    const struct
    {
        const char *nome;
        std::vector<LinhaFiltro> linhas;
        std::vector<QString> ligados;
        const char *filtro;
        std::vector<std::int64_t> vendas;
    } casos[] = {
        {"only bindings: no filter", {inicio, empresa}, {S("PEMP"), S("PINICIO")}, "", {1, 2, 3, 4}},
        {"a binding whose run-time parameter is missing binds nothing",
         {inicio, linha(2, 0, "Qy", "PEMP", 0, 2, "NENHUM")},
         {S("PINICIO")},
         "",
         {1, 2, 3, 4}},
        {"a run-time text parameter",
         {inicio, linha(3, 0, "", "VENDEDOR", 0, 2, "VENDEDOR")},
         {S("PINICIO")},
         "(VENDEDOR = 'ANA')",
         {1, 3}},
        {"a number, and a blank parameter that switches its condition off",
         {linha(3, 0, "", "VALOR", 5, 2, "MINIMO"), linha(4, 0, "", "VENDEDOR", 0, 2, "BRANCO")},
         {},
         "(VALOR >= '10')",
         {1, 2}},
        {"a date between, month/day/year",
         {linha(3, 0, "", "DATA", 8, 1, "03/02/2024", 1, "03/06/2024")},
         {},
         "(DATA >= '03/02/2024' and DATA <= '03/06/2024')",
         {2, 3}},
        {"or below a row and at the top; like with a wildcard; is Null",
         {empresa, linha(3, 0, "Ou", "VENDEDOR", 6, 0, "B%"), linha(4, 3, "", "VALOR", 10, 0, ""),
          linha(5, 0, "", "VENDA", 4, 0, "3")},
         {S("PEMP")},
         "(VENDEDOR = 'B*') or (VALOR is Null) and (VENDA <= 3)",
         {2}},
    };
    for (const auto &c : casos) {
        ConjuntoGravado q;
        PAplicaFiltros(q, S("VENDAS"), c.linhas, valores);
        std::vector<QString> ligados;
        for (const auto &[n, v] : q.ligados)
            ligados.push_back(n);
        EXPECT_EQ(ligados, c.ligados) << c.nome;
        EXPECT_EQ(q.filtro, S(c.filtro)) << c.nome;
        EXPECT_EQ(q.vendas(), c.vendas) << c.nome;
    }
    ConjuntoGravado q;
    PAplicaFiltros(q, S("VENDAS"), {inicio, empresa}, valores);
    EXPECT_EQ(q.ligados[S("PINICIO")], db::Valor(QDateTime(QDate(2024, 3, 1), QTime())));
    EXPECT_EQ(q.ligados[S("PEMP")], db::Valor(S("01")));
}

TEST(AplicaFiltros, ParametroQueODatasetNaoTem)
{
    // Refused whatever its value, before anything is bound or filtered.
    for (const char *valor : {"EMPRESA", "NENHUM"}) {
        ConjuntoGravado q;
        try {
            PAplicaFiltros(q, S("VENDAS"),
                           {linha(1, 0, "", "VENDEDOR", 0, 0, "'ANA'"),
                            linha(2, 0, "Qy", "PEMP", 0, 2, "EMPRESA"),
                            linha(3, 0, "Qy", "PFIM", 0, 2, valor)},
                           valores);
            ADD_FAILURE() << "bound a parameter the dataset lacks: " << valor;
        } catch (const ErroDefinicao &e) {
            EXPECT_EQ(e.mensagem(), S("A consulta 7 não tem o parâmetro PFIM.")) << valor;
        }
        EXPECT_TRUE(q.ligados.empty()) << valor;
        EXPECT_TRUE(q.filtro.isEmpty()) << valor;
    }
}

} // namespace
