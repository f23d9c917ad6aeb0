// The filters a layout sets on its datasets from the run-time parameter values.
#include "reports/generator/consultas/FiltroLinhas.h"
#include "reports/generator/consultas/FiltrosLayout.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace relatorios::consultas;

namespace {

const ValoresParametros kValores = {{S("PDATA"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                                    {S("pnome"), S("D'AVILA")},
                                    {S("PBRANCO"), S("  ")},
                                    {S("PVAZIA"), db::Nulo},
                                    {S("PVALOR"), 1234.5},
                                    {S("PQTD"), std::int64_t(7)}};

LinhaFiltro linha(int tipo, int t1, const char *p1, int t2 = 0, const char *p2 = "")
{
    LinhaFiltro l;
    l.campoTabela = S("F");
    l.tipoFiltro = tipo;
    l.tipoParam1 = t1;
    l.parametro1 = S(p1);
    l.tipoParam2 = t2;
    l.parametro2 = S(p2);
    return l;
}

TEST(FiltrosLayout, CondicoesComValoresDosParametros)
{
    const struct
    {
        LinhaFiltro linha;
        const char *esperado;
    } casos[] = {
        {linha(0, 2, "PDATA"), "F = 03/05/2024"},
        {linha(0, 2, "PNOME"), "F = 'D''AVILA'"},
        {linha(5, 2, "PVALOR"), "F >= '1234.5'"},
        {linha(0, 2, "PQTD"), "F = '7'"},
        {linha(0, 2, "PBRANCO"), ""}, // a blank parameter switches its condition off
        {linha(0, 2, "PVAZIA"), ""},  // so does a blank date
        {linha(0, 2, "PFALTA"), ""},
        {linha(1, 0, "5"), "F <> 5"},
        {linha(8, 1, "V1"), "F >= 'V1'"},
        {linha(8, 0, "", 0, "9"), "F <= 9"},
        {linha(8, 0, "1", 0, "9"), "F >= 1 and F <= 9"},
        {linha(9, 0, "1", 0, "9"), "F < 1 or F > 9"},
        {linha(6, 0, "AB%"), "F = 'AB*'"},
        {linha(7, 0, "_X"), "F <> '*X'"},
        {linha(10, 0, ""), "F is Null"},
        {linha(11, 0, ""), "F is not Null"},
        {linha(20, 0, ""), "F"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FCondicaoFiltro(c.linha, kValores), S(c.esperado)) << c.esperado;
}

LinhaFiltro no(int cod, int ramo, const char *relacao, const char *campo)
{
    LinhaFiltro l;
    l.codFiltro = cod;
    l.ramo = ramo;
    l.tipoRelacao = S(relacao);
    l.campoTabela = S(campo);
    l.tipoFiltro = *campo ? 11 : 0; // "is not Null", or no condition for a row without field
    return l;
}

TEST(FiltrosLayout, ArvoreSemConjuncaoSolta)
{
    LinhaFiltro qy;
    qy.codFiltro = 9;
    qy.tipoRelacao = S("Qy");
    qy.campoTabela = S("PCOD");
    qy.parametro1 = S("PQTD");
    const struct
    {
        std::vector<LinhaFiltro> linhas;
        const char *esperado;
    } casos[] = {
        {{no(1, 0, "Ou", "A"), no(2, 1, "", "B"), no(3, 1, "", "C"), no(4, 0, "", "D")},
         "(A is not Null) or (B is not Null) or (C is not Null) and (D is not Null)"},
        // A parent without a condition of its own: its first sub-condition takes the parent's place.
        {{no(1, 0, "Ou", ""), no(2, 1, "", "B"), no(3, 1, "", "C")}, "(B is not Null) or (C is not Null)"},
        {{no(5, 0, "", "X"), no(1, 0, "Ou", ""), no(2, 1, "", "B"), no(3, 1, "", "C")},
         "(X is not Null) and (B is not Null) or (C is not Null)"},
        {{no(1, 0, "E", "A"), no(2, 1, "Ou", ""), no(3, 2, "", "C")}, "(A is not Null) and (C is not Null)"},
        {{qy, no(1, 0, "", "A")}, "(A is not Null)"},
    };
    for (const auto &c : casos) {
        const QString texto = FMontaFiltroLayout(S("QVENDAS"), c.linhas, kValores);
        EXPECT_EQ(texto, S(c.esperado));
        EXPECT_NO_THROW(FiltroLinhas{texto}) << texto.toStdString();
    }
    EXPECT_THROW((void)FMontaFiltroLayout(S("QVENDAS"), {no(0, 0, "E", "A")}, kValores), ErroDefinicao);

    const auto ligacoes = FLigacoesLayout({qy, no(1, 0, "", "A")}, kValores);
    ASSERT_EQ(ligacoes.size(), 1u);
    EXPECT_EQ(ligacoes[0].first, S("PCOD"));
    EXPECT_EQ(ligacoes[0].second, db::Valor(std::int64_t(7)));
    qy.parametro1 = S("PFALTA");
    EXPECT_TRUE(FLigacoesLayout({qy}, kValores).empty());
}

} // namespace
