// The band tree of a layout: fields' running figures and printed texts, band heights, and how the
// band rows become report header, summary and sections.
#include "reports/generator/bandas/Bandas.h"

#include "reports/generator/expr/Literais.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>

using namespace relatorios::bandas;
namespace expr = relatorios::expr;

namespace {

const bool kLocale = (QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)), true);

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The current record: names as the parser hands them (upper case) to values.
struct Registro
{
    std::map<QString, db::Valor> valores;
    ContextoCampos contexto{nullptr, [this](const QString &nome, expr::PParametros &) -> expr::PExpressao {
                                const auto v = valores.find(nome);
                                if (v == valores.end())
                                    return nullptr;
                                return expr::FLiteralDoValor(v->second, 5);
                            }};
};

TEST(Bandas, AlturaDaBanda)
{
    const struct
    {
        const char *imprime;
        int altura, sup, inf, esperado;
    } casos[] = {
        {"S", 2, 0, 2, 3}, {"S", 2, 1, 0, 4},
        {"S", 1, 2, 2, 1}, {"S", 0, 0, 0, 2}, // an empty ALTURABANDA with empty rules: rules only
        {"N", 5, 0, 0, 0}, {"", 5, 2, 2, 0},
    };
    for (const auto &c : casos) {
        TBanda b;
        PCarregaBanda(b, {1, 0, 1000, S(c.imprime), c.altura, c.sup, c.inf}, {}, nullptr);
        EXPECT_EQ(b.FAltura(), c.esperado) << c.imprime << c.altura << c.sup << c.inf;
    }
    EXPECT_EQ(TBanda().FAltura(), 0); // not printed until loaded
}

TEST(Bandas, FigurasETextoDosCampos)
{
    // Each field fed the values 2, 4.5 and 3 of Q.V (or the texts of Q.T) and printed.
    const struct
    {
        const char *campo, *operacao, *tipo, *mascara, *esperado;
    } casos[] = {
        {"Q.V", "S", "N", "", "9,5"},
        {"Q.V", "A", "N", "##0.00", "9,50"},
        {"Q.V", "C", "N", "", "3"},
        {"Q.V", "M", "N", "0.000", "3,167"},
        {"Q.V", "X", "N", "", "4,5"},
        {"Q.V", "N", "N", "", "2"},
        {"Q.V", "", "N", "", "3"},
        {"Q.V", "V", "N", "##0.00", "3,00"},
        {"Q.V", "S", "T", "##0.00", "9,5"}, // a text field shows the plain sum, whatever the mask
        {"Q.V", "C", "T", "", "3"},
        {"Q.V", "S", "N", "###,###,##0.00", "9,50"},
        {"Q.T", "N", "T", "", "Z"}, // character order: "Z" before "a"
        {"Q.T", "X", "T", "", "a"},
        {"Q.T", "", "T", "", "Z"},
        {"Q.D", "", "D", "dd/mm/yyyy", "05/03/2024"},
        {"Q.D", "", "D", "", "05/03/2024"},
        {"Q.D", "X", "D", "dd/mm/yyyy hh:nn", "05/03/2024 00:00"},
    };
    const std::vector<std::map<QString, db::Valor>> registros = {
        {{S("Q.V"), 2.0}, {S("Q.T"), S("a")}, {S("Q.D"), QDate(2024, 3, 1)}},
        {{S("Q.V"), 4.5}, {S("Q.T"), S("Z")}, {S("Q.D"), QDate(2024, 3, 5)}},
        {{S("Q.V"), std::int64_t(3)}, {S("Q.T"), S("Z")}, {S("Q.D"), QDate(2024, 3, 5)}},
    };
    for (const auto &c : casos) {
        Registro r;
        const int tipo = S(c.tipo) == QLatin1String("D") ? 1 : S(c.tipo) == QLatin1String("N") ? 2 : 0;
        TCampoBanda f(nullptr, tipo, S(c.campo), S(c.operacao).isEmpty() ? QChar(' ') : S(c.operacao)[0],
                      S(c.mascara), &r.contexto);
        for (const auto &valores : registros) {
            r.valores = valores;
            f.PAvalia();
        }
        EXPECT_EQ(f.FTextoImpressao(), S(c.esperado)) << c.campo << " " << c.operacao << " " << c.tipo;
    }
}

TEST(Bandas, CampoSemRegistro)
{
    Registro r;
    // 9.9E100 is "99" and 99 zeros; grouped in thousands, "99" then 33 groups of three.
    QString milhares = S("99");
    for (int i = 0; i < 33; ++i)
        milhares += S(".000");
    const struct
    {
        char operacao;
        int tipo;
        const char *mascara;
        QString esperado;
    } casos[] = {
        {'M', 2, "##0.00", QString()},
        {'X', 2, "##0.00", S("-99") + QString(99, QLatin1Char('0')) + S(",00")},
        {'N', 2, "#,##0", milhares},
        {'C', 2, "", S("0")},
        {'N', 0, "", QString()}, // nothing computed: no text, not the clearing's marker
        {' ', 2, "", QString()},
    };
    for (const auto &c : casos) {
        TCampoBanda f(nullptr, c.tipo, S("Q.V"), QChar(c.operacao), S(c.mascara), &r.contexto);
        EXPECT_EQ(f.FTextoImpressao(), c.esperado) << c.operacao << c.tipo;
    }
}

TEST(Bandas, ZerarLimpaFigurasEValorDeQuebra)
{
    Registro r;
    r.valores = {{S("Q.V"), 7.0}};
    TCampoBanda f(nullptr, 2, S("Q.V"), QLatin1Char('S'), {}, &r.contexto);
    f.PAvalia();
    f.PGuardaValor();
    EXPECT_FALSE(f.FMudouValor());
    r.valores = {{S("Q.V"), 8.0}};
    EXPECT_TRUE(f.FMudouValor());
    f.PZera();
    EXPECT_EQ(f.FTextoImpressao(), S("0"));
    EXPECT_EQ(f.Expressao, nullptr);
    EXPECT_TRUE(f.FMudouValor()); // the cleared break value matches no text
}

TEST(Bandas, NomeDesconhecidoFalhaAoAvaliar)
{
    Registro r;
    TCampoBanda f(nullptr, 0, S("X.NADA"), QLatin1Char(' '), {}, &r.contexto);
    try {
        f.PAvalia();
        FAIL() << "an unknown name must not compute";
    } catch (const expr::EExpression &e) {
        EXPECT_TRUE(e.mensagem().contains(S("Identificador desconhecido"))) << e.mensagem().toStdString();
    }
}

// One layout's band rows: the report header 10 (after a section, so that section misses its fields),
// two sections, a summary, ignored top-level kinds, a band 0 and sub-bands of every kind.
DefinicaoBandas fixtura()
{
    DefinicaoBandas d;
    d.bandas = {
        {1, 0, 1000, S("S"), 1, 2, 2},  // section A
        {2, 1, 0, S("S"), 1, 2, 2},     // A's group header, replaced by 3
        {3, 1, 0, S("S"), 2, 2, 2},     // A's group header
        {4, 1, 4, S("S"), 1, 2, 2},     // A's detail
        {5, 4, 4, S("S"), 1, 2, 2},     // the detail's detail
        {6, 1, 2, S("S"), 1, 0, 2},     // A's page header
        {7, 1, 3, S("S"), 2, 2, 2},     // A's page footer
        {8, 1, 9, S("S"), 1, 2, 2},     // another kind under A: ignored
        {10, 0, 0, S("S"), 1, 2, 2},    // report header
        {11, 0, 1500, S("S"), 1, 2, 2}, // section B
        {12, 0, 1, S("S"), 1, 2, 2},    // report summary
        {13, 0, 2, S("S"), 1, 2, 2},    // top-level kinds 2, 3, 4, 2000: ignored
        {14, 0, 3, S("S"), 1, 2, 2},    {15, 0, 4, S("S"), 1, 2, 2},
        {16, 0, 2000, S("S"), 1, 2, 2}, {0, 0, 1001, S("S"), 1, 2, 2}, // band 0: a section without sub-bands
    };
    auto campo = [](int banda, const char *abrev, const char *campo, const char *op) {
        LinhaCampoBanda c;
        c.codBanda = banda;
        c.abrevQuery = S(abrev);
        c.campo = S(campo);
        c.operacao = S(op);
        c.linha = c.coluna = c.altura = 1;
        c.largura = 20;
        return c;
    };
    d.campos = {campo(1, "Q", "CLIENTE", "V"),    campo(4, "*TEXTO", "O'Brien", ""),
                campo(5, "*FORMULA", "1+1", "S"), campo(10, "Q", "TOTAL", "A"),
                campo(12, "Q", "TOTAL", "S"),     campo(11, "Q", "DATA", "V"),
                campo(2, "Q", "PERDIDO", "")};
    d.agrupamentos = {{1, S("Q.VENDEDOR")}, {4, S("Q.PRODUTO")}};
    return d;
}

TEST(Bandas, MontagemDasBandas)
{
    const DefinicaoBandas d = fixtura();
    const BandasRelatorio r = PMontaBandas(d, nullptr);
    ASSERT_NE(r.CabecalhoRelatorio, nullptr);
    ASSERT_NE(r.SumarioRelatorio, nullptr);
    ASSERT_EQ(r.Secoes.size(), 3u); // 1, 11 and band 0; kinds 2, 3, 4 and 2000 at the top are ignored
    const TBanda &a = *r.Secoes[0];
    EXPECT_EQ(a.TipoBanda, 1000);
    ASSERT_NE(a.Cabecalho, nullptr);
    EXPECT_EQ(a.Cabecalho->AlturaBanda, 2); // the later of two group headers
    EXPECT_TRUE(a.Cabecalho->Campos.empty());
    ASSERT_NE(a.CabecalhoPagina, nullptr);
    EXPECT_EQ(a.CabecalhoPagina->FAltura(), 2);
    ASSERT_NE(a.RodapePagina, nullptr);
    EXPECT_EQ(a.Rodape, nullptr);
    ASSERT_NE(a.Detalhe, nullptr);
    ASSERT_NE(a.Detalhe->Detalhe, nullptr);
    EXPECT_EQ(a.Detalhe->BandaPai, &a);
    ASSERT_EQ(a.Niveis.size(), 3u);
    EXPECT_EQ(a.Niveis[2], a.Detalhe->Detalhe.get());

    auto campos = [](const std::vector<TCampoBanda *> &lista) {
        QStringList s;
        for (const TCampoBanda *c : lista)
            s << c->Campo;
        return s;
    };
    // Section A came before the report header's and the summary's rows: only its own tree.
    EXPECT_EQ(campos(a.CamposCalculo), QStringList({S("Q.CLIENTE"), S("'O''Brien'"), S("1+1")}));
    EXPECT_EQ(campos(a.Quebras), QStringList({S("Q.CLIENTE"), S("Q.PRODUTO"), S("Q.VENDEDOR")}));
    // Section B: the header's fields first, then its own (the summary's row comes after it).
    const TBanda &b = *r.Secoes[1];
    EXPECT_EQ(campos(b.CamposCalculo), QStringList({S("Q.TOTAL"), S("Q.DATA")}));
    EXPECT_EQ(b.CamposCalculo[0]->Operacao, QLatin1Char('A'));
    EXPECT_EQ(campos(b.Quebras), QStringList({S("Q.DATA")}));
    // Band 0 names no sub-bands although rows give 0 as their parent.
    const TBanda &zero = *r.Secoes[2];
    EXPECT_EQ(zero.Cabecalho, nullptr);
    EXPECT_EQ(zero.Detalhe, nullptr);
    EXPECT_EQ(zero.Niveis.size(), 1u);
    ASSERT_EQ(zero.CamposCalculo.size(), 2u); // the header's and the summary's
    EXPECT_EQ(zero.CamposCalculo[1]->Operacao, QLatin1Char('S'));
}

TEST(Bandas, TextoFixoComAspas)
{
    const BandasRelatorio r = PMontaBandas(fixtura(), nullptr);
    TCampoBanda &texto = *r.Secoes[0]->Detalhe->Campos[0];
    texto.PAvalia();
    EXPECT_EQ(texto.FTextoImpressao(), S("O'Brien"));
}

} // namespace
