#include "printing/EtiquetasFolha.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace impressao;

namespace {
RegistroEtiqueta produto(const char *cod, const char *ref = "")
{
    return {{QStringLiteral("CODPROD"), QString::fromLatin1(cod)},
            {QStringLiteral("DESCRICAO"), QStringLiteral("OLEO LUBRIFICANTE 20W50 DE UM LITRO E MEIO")},
            {QStringLiteral("REFERENCIA"), QString::fromLatin1(ref)},
            {QStringLiteral("PRECO"), QVariant::fromValue(D("1234.5"))}};
}
std::vector<OperacaoEtiqueta> do_tipo(const std::vector<OperacaoEtiqueta> &ops, OperacaoEtiqueta::Tipo t)
{
    std::vector<OperacaoEtiqueta> r;
    for (const auto &o : ops)
        if (o.tipo == t)
            r.push_back(o);
    return r;
}
} // namespace

TEST(EtiquetasFolha, PaginasPosicoesEPosicoesSaltadas)
{
    // Kind 3 holds 5 x 13 labels a sheet: 65 fill one page without an empty one behind, 66 need two.
    for (const auto &[n, paginas] : std::vector<std::pair<int, int>>{{65, 0}, {66, 1}, {130, 1}}) {
        const std::vector<RegistroEtiqueta> regs(size_t(n), produto("000001"));
        EXPECT_EQ(do_tipo(planejaEtiquetasFolha(EtqCodPreco, regs), OperacaoEtiqueta::NovaPagina).size(),
                  size_t(paginas))
            << n;
    }
    // Two skipped positions: the first label is drawn in the third column of the first row.
    std::vector<RegistroEtiqueta> regs{{}, {}, produto("000007")};
    const auto textos = do_tipo(planejaEtiquetasFolha(EtqDeskJet, regs), OperacaoEtiqueta::Texto);
    ASSERT_EQ(textos.size(), 3u);
    const auto primeiro =
        do_tipo(planejaEtiquetasFolha(EtqDeskJet, {produto("000007")}), OperacaoEtiqueta::Texto);
    EXPECT_NEAR(textos[0].x - primeiro[0].x, 2 * 6.45, 1e-9);
    EXPECT_EQ(textos[0].y, primeiro[0].y);
    EXPECT_EQ(textos[0].texto, QStringLiteral("000007"));
    EXPECT_EQ(textos[1].texto.size(), 30); // long descriptions are cut to the label
    EXPECT_EQ(textos[2].texto, QStringLiteral("R$ 1.234,50"));
    // Every digit of a large price, no matter what a double would keep.
    RegistroEtiqueta caro = produto("000008");
    caro.insert(QStringLiteral("PRECO"), QVariant::fromValue(D("12345678901234.565")));
    EXPECT_EQ(do_tipo(planejaEtiquetasFolha(EtqDeskJet, {caro}), OperacaoEtiqueta::Texto)[2].texto,
              QStringLiteral("R$ 12.345.678.901.234,57"));
    EXPECT_TRUE(planejaEtiquetasFolha(0, regs).empty());
    EXPECT_TRUE(planejaEtiquetasFolha(8, regs).empty());
}

TEST(EtiquetasFolha, ValorESimbologiaDoCodigoDeBarras)
{
    struct Caso
    {
        int tipo;
        bool referencia;
        const char *cod, *ref, *barras;
    } casos[] = {
        {EtqModelo1, false, "000001", "7891234567895", "7891234567895"}, // the reference when there is one
        {EtqModelo1, false, "000001", "", "000001"},
        {EtqModelo3, false, "000001", "7891234567895", "000001"}, // kind 5 prints the chosen field
        {EtqModelo3, true, "000001", "7891234567895", "7891234567895"},
        {EtqModelo3, true, "000001", "", nullptr}, // no reference: no bar code
    };
    for (const Caso &c : casos) {
        const auto b = do_tipo(planejaEtiquetasFolha(c.tipo, {produto(c.cod, c.ref)}, c.referencia),
                               OperacaoEtiqueta::CodigoBarras);
        if (!c.barras) {
            EXPECT_TRUE(b.empty()) << c.tipo;
            continue;
        }
        ASSERT_EQ(b.size(), 1u) << c.tipo << c.ref;
        EXPECT_EQ(b[0].texto, QString::fromLatin1(c.barras)) << c.tipo;
    }
    for (const auto &[valor, modelo] : std::vector<std::pair<const char *, int>>{{"789123456789", 0},
                                                                                 {"7891234567895", 0},
                                                                                 {"7891234567890", 1},
                                                                                 {"000001", 1},
                                                                                 {"PST-1", 1},
                                                                                 {"", 1}})
        EXPECT_EQ(modeloCodigoBarras(QString::fromLatin1(valor)), modelo) << valor;
}
