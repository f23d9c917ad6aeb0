// The query groups' filter notation: the texts built from definition rows, the values in filter
// form, and the filter evaluated on a fixture row.
#include "reports/generator/consultas/FiltroLinhas.h"
#include "reports/generator/consultas/Filtros.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <map>

using namespace relatorios::consultas;

namespace {

LinhaFiltro condicao(int tipo, const char *p1, const char *p2 = "", int tipo1 = 0, int tipo2 = 0)
{
    LinhaFiltro l;
    l.campoTabela = S("CAMPO");
    l.tipoFiltro = tipo;
    l.tipoParam1 = tipo1;
    l.tipoParam2 = tipo2;
    l.parametro1 = S(p1);
    l.parametro2 = S(p2);
    return l;
}

TEST(Filtros, CondicaoDeCadaTipo)
{
    const struct
    {
        LinhaFiltro linha;
        const char *esperado;
    } casos[] = {
        {condicao(0, "5"), "{{CAMPO = 5}}"},
        {condicao(1, "5"), "{{CAMPO <> 5}}"},
        {condicao(5, "O'X", "", 1), "{{CAMPO >= 'O''X'}}"},
        {condicao(4, "PVALOR", "", 2), "{{CAMPO <= [[PVALOR]]}}"},
        {condicao(0, ""), ""},         // no value, no condition
        {condicao(2, "5", "", 7), ""}, // an unknown way of writing gives no value
        {condicao(6, "%ABC_"), "CAMPO = '*ABC*'"},
        {condicao(7, "A%"), "CAMPO <> 'A*'"},
        {condicao(6, ""), ""},
        {condicao(8, "1", "9"), "{{CAMPO >= 1}} and {{CAMPO <= 9}}"},
        {condicao(8, "1"), "{{CAMPO >= 1}}"},
        {condicao(8, "", "9"), "{{CAMPO <= 9}}"},
        {condicao(8, ""), ""},
        {condicao(9, "1", "9"), "{{CAMPO < 1}} or {{CAMPO > 9}}"},
        {condicao(9, "", "9"), "{{CAMPO > 9}}"},
        {condicao(10, ""), "CAMPO is Null"},
        {condicao(11, ""), "CAMPO is not Null"},
        {condicao(42, "1"), "CAMPO"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FMontaCondicao(c.linha), S(c.esperado)) << c.esperado;
}

LinhaFiltro arvore(int cod, int ramo, const char *relacao, const char *campo)
{
    LinhaFiltro l;
    l.codFiltro = cod;
    l.ramo = ramo;
    l.tipoRelacao = S(relacao);
    l.campoTabela = S(campo);
    l.tipoFiltro = 99; // the field name alone
    return l;
}

TEST(Filtros, ArvoreDeCondicoesELigacoes)
{
    LinhaFiltro ligacao = arvore(9, 0, "Qy", "PCODPROD");
    ligacao.parametro1 = S("PPRODUTO");
    const struct
    {
        std::vector<LinhaFiltro> linhas;
        const char *esperado;
    } casos[] = {
        {{}, ""},
        {{arvore(1, 0, "Ou", "A"), arvore(2, 1, "", "B"), arvore(3, 0, "", "C")}, "(A) or (B) and (C)"},
        {{arvore(1, 0, "E", "A"), arvore(2, 1, "Ou", "B"), arvore(3, 2, "", "C"), arvore(4, 1, "", "D")},
         "(A) and (B) or (C) and (D)"},
        // A parent without a condition of its own: its children still join the text.
        {{arvore(1, 0, "Ou", ""), arvore(2, 1, "", "B")}, " or (B)"},
        {{ligacao, arvore(1, 0, "", "A")}, "PCODPROD=PPRODUTO\\\\(A)"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FMontaFiltros(S("PRINCIPAL"), c.linhas), S(c.esperado)) << c.esperado;
}

TEST(Filtros, CicloDeRamoRecusado)
{
    const std::vector<std::vector<LinhaFiltro>> ciclos = {
        {arvore(0, 0, "E", "A")},
        {arvore(1, 0, "E", "A"), arvore(0, 1, "E", "B")},
    };
    for (const auto &linhas : ciclos) {
        try {
            (void)FMontaFiltros(S("VENDAS"), linhas);
            ADD_FAILURE() << "a cycle was walked";
        } catch (const ErroDefinicao &e) {
            EXPECT_TRUE(e.mensagem().contains(S("VENDAS"))) << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().contains(S("ciclo")));
        }
    }
}

TEST(Filtros, ValorEmFormaDeFiltro)
{
    const struct
    {
        db::Valor valor;
        const char *esperado;
    } casos[] = {
        {db::Nulo, ""},
        {std::int64_t(42), "42"},
        // The filter's decimal point stays and no separator is taken away from the digits.
        {1234.5, "1234.5"},
        {-0.25, "-0.25"},
        {3.0, "3"},
        {Decimal::doTexto(S("1234.50")), "1234.5"},
        {QDate(2024, 3, 5), "03/05/2024"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59)), "12/31/2024"},
        {QTime(14, 5), "14:05"},
        {S("O'X"), "'O''X'"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FValorEmFiltro(c.valor, true), S(c.esperado)) << c.esperado;
    EXPECT_EQ(FValorEmFiltro(S("O'X"), false), S("O'X"));
}

TEST(Filtros, SeparaLigacoesEResolveParametros)
{
    const FiltroSeparado f =
        FSeparaFiltro(S("  PCOD=PGRUPO\\\\SEMIGUAL\\\\ PB = PX \\\\{{DATA = [[PDATA]]}}  "));
    ASSERT_EQ(f.ligacoes.size(), 2u);
    EXPECT_EQ(f.ligacoes[0], std::make_pair(S("PCOD"), S("PGRUPO")));
    EXPECT_EQ(f.ligacoes[1], std::make_pair(S("PB"), S("PX")));
    EXPECT_EQ(f.condicao, S("{{DATA = [[PDATA]]}}"));

    const std::map<QString, db::Valor> grupo = {{S("PDATA"), QDate(2024, 3, 5)},
                                                {S("PVALOR"), 1234.5},
                                                {S("PNOME"), S("D'AVILA")},
                                                {S("PNULO"), db::Nulo}};
    const auto valor = [&](const QString &nome) -> std::optional<db::Valor> {
        const auto it = grupo.find(nome);
        return it == grupo.end() ? std::nullopt : std::optional<db::Valor>(it->second);
    };
    const struct
    {
        const char *condicao, *esperado;
    } casos[] = {
        {"{{DATA = [[PDATA]]}}", "DATA = 03/05/2024"},
        {"({{V >= [[PVALOR]]}}) and (NOME = '*A*') and ({{V >= [[PVALOR]]}})",
         "(V >= 1234.5) and (NOME = '*A*') and (V >= 1234.5)"},
        {"{{NOME = [[PNOME]]}}", "NOME = 'D''AVILA'"},
        {"{{V >= 10}}", "V >= 10"},
        {"{{V >= [[PNULO]]}}", "V >= "},
        {"}} {{A = 1", "}} {{A = 1"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FResolveCondicao(S(c.condicao), valor), S(c.esperado)) << c.condicao;
    try {
        (void)FResolveCondicao(S("{{X = [[PFALTA]]}}"), valor);
        ADD_FAILURE() << "an unknown parameter was accepted";
    } catch (const ErroDefinicao &e) {
        EXPECT_TRUE(e.mensagem().contains(S("PFALTA")));
    }
}

TEST(Filtros, ItensDaRelacaoEFiltroJunto)
{
    const auto itens = FItensRelacao(
        S("FILIAL.CODEMPRESA = PRINCIPAL.CODEMPRESA & X.*PCODPROD = principal.CODPROD &  = A.B & SOLTO"));
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0].campo, S("CODEMPRESA"));
    EXPECT_FALSE(itens[0].ligaParametro());
    EXPECT_EQ(itens[0].aliasOutra, S("PRINCIPAL"));
    EXPECT_EQ(itens[1].campo, S("*PCODPROD"));
    EXPECT_TRUE(itens[1].ligaParametro());
    EXPECT_EQ(itens[1].aliasOutra, S("principal"));
    EXPECT_EQ(itens[1].campoOutra, S("CODPROD"));
    EXPECT_EQ(itens[2].campo, S("SOLTO"));
    EXPECT_TRUE(itens[2].campoOutra.isEmpty());

    EXPECT_EQ(FJuntaFiltros(S("CODEMPRESA='01'"), S("A = 1")), S("(CODEMPRESA='01') and (A = 1)"));
    EXPECT_EQ(FJuntaFiltros(S(""), S("A = 1")), S("A = 1"));
    EXPECT_EQ(FJuntaFiltros(S("CODEMPRESA='01'"), S(" ")), S("CODEMPRESA='01'"));
    EXPECT_EQ(FJuntaFiltros(S(""), S("")), S(""));
}

// The fixture row every evaluation reads.
std::optional<db::Valor> linhaFixa(const QString &nome)
{
    static const std::map<QString, db::Valor> linha = {
        {S("CODEMPRESA"), S("01")},
        {S("VALOR"), 1234.5},
        {S("QTD"), std::int64_t(3)},
        {S("DATA"), QDate(2024, 3, 5)},
        {S("MOMENTO"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {S("NOME"), S("ABCDEF")},
        {S("OBS"), db::Nulo},
        {S("PRECO"), Decimal::doTexto(S("4.99"))}};
    const auto it = linha.find(nome.toUpper());
    return it == linha.end() ? std::nullopt : std::optional<db::Valor>(it->second);
}

TEST(FiltroLinhas, AvaliaNaLinhaFixa)
{
    const struct
    {
        const char *filtro;
        bool aceita;
    } casos[] = {
        {"", true},
        {"VALOR = 1234.5", true},
        {"VALOR = 12345", false},
        {"valor >= 1000 and VALOR < 1234.6", true},
        {"PRECO = 4.99", true},
        {"QTD = '3'", true},
        {"QTD <> 3", false},
        {"CODEMPRESA = '01'", true},
        {"CODEMPRESA = '1'", false},
        {"DATA = 03/05/2024", true},
        {"DATA > 3/4/2024", true},
        {"DATA < 03/05/2024", false},
        {"MOMENTO = 03/05/2024", true},
        {"DATA = '03/05/2024'", true},
        {"NOME = '*CD*'", true},
        {"NOME = 'ABC*'", true},
        {"NOME = '*X*'", false},
        {"NOME <> '*CD*'", false},
        {"NOME = 'ABC'", false},
        {"NOME > 'ABB'", true},
        {"OBS is Null", true},
        {"OBS is not Null", false},
        {"OBS = 'x' or OBS <> 'x'", false},
        {"NOME is Null", false},
        {"QTD = 1 or QTD = 3 and NOME = 'Z'", false},
        {"(QTD = 1 or QTD = 3) and NOME = 'ABCDEF'", true},
        {"not (QTD = 3)", false},
        {"(CODEMPRESA='01') and ((DATA = 03/05/2024))", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FiltroLinhas(S(c.filtro)).aceita(linhaFixa), c.aceita) << c.filtro;
}

TEST(FiltroLinhas, TextosQueNaoSaoFiltroRecusados)
{
    // A null numeric parameter leaves "V >= " behind; the filter says so instead of passing every row.
    for (const char *texto : {"VALOR >= ", "NOME = 'abc", "(QTD = 3", "QTD 3", "QTD = 3)",
                              "DATA = 13/45/2024", "QTD = 1.2.3", "= 3", "QTD = 3 and", "NOME = ABC"})
        EXPECT_THROW((void)FiltroLinhas(S(texto)), ErroDefinicao) << texto;
    const QString fundo = QString(500, QLatin1Char('(')) + S("QTD = 3") + QString(500, QLatin1Char(')'));
    EXPECT_THROW((void)FiltroLinhas(fundo), ErroDefinicao);
    EXPECT_THROW((void)FiltroLinhas(S("FALTA = 1")).aceita(linhaFixa), ErroDefinicao);
}

} // namespace
