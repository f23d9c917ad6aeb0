#include "products/EspelhoMercadoria.h"
#include "products/IcmsEmpresa.h"
#include "products/NumeracaoProduto.h"
#include "products/Precos.h"
#include "shell/estoque/MvGeral.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/Valores.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace produtos;

TEST(Precos, PrecoPeloLucro)
{
    const struct
    {
        const char *calc, *base, *medio, *custo, *sugestao, *dvv, *lucro;
        int decimais;
        const char *preco; // nullptr: left as it is
    } casos[] = {
        {"S", "N", "0", "10.00", "0", "5", "30", 3, "13.650"},
        {"S", "N", "0", "10.00", "0", "0", "25", 2, "12.50"},
        {"S", "S", "0", "10.00", "0", "0", "30", 3, nullptr}, // average cost 0
        {"S", "S", "8", "10.00", "0", "0", "50", 3, "12.000"},
        {"S", "U", "0", "10.00", "20", "0", "10", 3, "22.000"},
        {"S", "N", "0", "10.00", "0", "0", "0", 3, nullptr},  // profit 0
        {"S", "X", "0", "10.00", "0", "0", "30", 3, nullptr}, // unknown base
        {"N", "N", "0", "10.00", "0", "0", "30", 3, nullptr}, // off
        {"S", "N", "0", "3.333", "0", "0", "10", 2, "3.67"},  // 3.6663 rounded
    };
    for (const auto &c : casos) {
        const ParametrosPreco p{QString::fromLatin1(c.calc), QString::fromLatin1(c.base), {}};
        const auto r =
            PCalcPrecoVenda(p, D(c.medio), D(c.custo), D(c.sugestao), D(c.dvv), D(c.lucro), c.decimais);
        if (c.preco) {
            ASSERT_TRUE(r.has_value()) << c.preco;
            EXPECT_EQ(r->texto(c.decimais), QString::fromLatin1(c.preco));
        } else {
            EXPECT_FALSE(r.has_value()) << c.base << " " << c.lucro;
        }
    }
    // PARACAD without the column: no computation.
    EXPECT_FALSE(PCalcPrecoVenda({QStringLiteral("S"), std::nullopt, {}}, D("0"), D("10"), D("0"), D("0"),
                                 D("30"), 3));
}

TEST(Precos, LucroPeloPreco)
{
    EXPECT_EQ(*FLucroPeloPreco(QStringLiteral("S"), D("12.00"), D("10.00")), D("20"));
    // Unrounded: the edit shows two decimals.
    EXPECT_EQ(*FLucroPeloPreco(QStringLiteral("S"), D("10"), D("3")), D("233.333333333333333300"));
    EXPECT_FALSE(FLucroPeloPreco(QStringLiteral("S"), D("12.00"), D("0")));
    EXPECT_FALSE(FLucroPeloPreco(QStringLiteral("S"), D("0"), D("10")));
    EXPECT_FALSE(FLucroPeloPreco(QStringLiteral("N"), D("12.00"), D("10.00")));
}

TEST(Precos, PermissaoDeAlterar)
{
    const QString texto = QStringLiteral("13C");
    const bool esperado[] = {true, false, true, false, true};
    for (int faixa = 1; faixa <= 5; ++faixa)
        EXPECT_EQ(FPodeAlterarPreco(texto, faixa), esperado[faixa - 1]) << faixa;
    EXPECT_FALSE(FPodeAlterarPreco(QString(), 1));
    EXPECT_FALSE(FPodeAlterarPreco(QStringLiteral("1234C"), 6));
}

TEST(Precos, CustoAditivoEAcumulativo)
{
    // P, Dp, Dv, IPI, Od, Op, Fp, Fv, Ip, Di, Fn
    const struct
    {
        const char *e[11];
        const char *aditivo, *acumulativo;
    } casos[] = {
        {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "0", "0"},
        {{"100", "10", "0", "10", "0", "0", "5", "0", "0", "0", "0"}, "103.5", "103.95"},
        {{"100", "0", "0", "0", "0", "0", "0", "10", "10", "0", "0"}, "111", "111"},
        {{"100", "0", "10", "0", "5", "0", "0", "0", "0", "0", "2"}, "96.8", "96.9"},
        {{"100", "0", "0", "10", "0", "0", "10", "0", "10", "0", "0"}, "121", "122.1"},
    };
    for (const auto &c : casos) {
        const EntradaCusto e{D(c.e[0]), D(c.e[1]), D(c.e[2]), D(c.e[3]), D(c.e[4]), D(c.e[5]),
                             D(c.e[6]), D(c.e[7]), D(c.e[8]), D(c.e[9]), D(c.e[10])};
        EXPECT_EQ(FCalculaNovoCusto(e, false), D(c.aditivo)) << c.aditivo;
        EXPECT_EQ(FCalculaNovoCusto(e, true), D(c.acumulativo)) << c.acumulativo;
    }
}

TEST(Precos, PrecoPelaMargemDoCusto)
{
    EXPECT_EQ(FPrecoPelaMargem(D("10.001"), D("25"))->texto(3), QStringLiteral("12.501"));
    EXPECT_FALSE(FPrecoPelaMargem(D("10.001"), D("0")));
    EXPECT_FALSE(FPrecoPelaMargem(D("10.001"), D("-5")));
}

TEST(NumeracaoProduto, CodigosPorModo)
{
    EXPECT_EQ(FEsquemaCodigo(QStringLiteral("S")), 1);
    EXPECT_EQ(FEsquemaCodigo(QStringLiteral("M")), 2);
    EXPECT_EQ(FEsquemaCodigo(QStringLiteral("E")), 3);
    EXPECT_EQ(FEsquemaCodigo(QStringLiteral("X")), 0);
    EXPECT_EQ(FEsquemaCodigo(QString()), 0);
    EXPECT_EQ(FCodigoProdutoFilial(1, QStringLiteral("01"), 38), QStringLiteral("010038"));
    EXPECT_EQ(FCodigoProdutoFilial(3, QStringLiteral("05"), 123), QStringLiteral("500123"));
    EXPECT_EQ(FCodigoProdutoFilial(1, QStringLiteral("01"), 12345),
              QStringLiteral("012345")); // rightmost digits
    EXPECT_EQ(FCodigoProdutoGeral(QString()), QStringLiteral("000001"));
    EXPECT_EQ(FCodigoProdutoGeral(QStringLiteral("000041")), QStringLiteral("000042"));
    EXPECT_THROW(FCodigoProdutoGeral(QStringLiteral("ABC")), std::exception);
}

TEST(EspelhoMercadoria, AliquotaESituacao)
{
    const struct
    {
        const char *tipo, *substrib, *reg00, *pdv, *iss, *base;
        std::optional<const char *> isento;
        const char *figura, *situacao;
    } casos[] = {
        {"S", "N", "18", "0", "5", "0", {}, "0500", "S"},
        {"V", "N", "12", "0", "0", "0", {}, "1200", "T"},
        {"V", "N", "12", "7", "0", "0", {}, "0700", "T"},
        {"V", "S", "18", "18", "0", "0", {}, "0000", "F"},
        {"V", "N", "0", "0", "0", "0", {}, "0000", "N"},
        {"V", "N", "0", "0", "0", "100", {}, "0000", "I"},
        {"V", "N", "0", "0", "0", "100", {"1"}, "0000", "N"},
        {"V", "N", "0", "0", "0", "0", {"0"}, "0000", "I"},
        {"V", "N", "0", "0", "0", "100", {""}, "0000", "I"}, // an empty ISENTOOUTRAS is not filled
        {"V", "N", "7.25", "0", "0", "0", {}, "0725", "T"},
    };
    for (const auto &c : casos) {
        const QString figura = FAliquotaEspelho(S(c.tipo), S(c.substrib), D(c.reg00), D(c.pdv), D(c.iss));
        EXPECT_EQ(figura, S(c.figura)) << c.figura;
        std::optional<QString> isento;
        if (c.isento)
            isento = S(*c.isento);
        EXPECT_EQ(FSituacaoTributariaEspelho(S(c.tipo), S(c.substrib), D(c.base), figura, isento),
                  S(c.situacao))
            << c.figura << c.situacao;
    }
}

TEST(EspelhoMercadoria, TextoIgualEmQualquerLocal)
{
    const QByteArray esperado = QByteArray("--------------------------------------------\r\n"
                                           "Codigo Mercadoria: 000001\r\n"
                                           "Descricao Mercadoria: SERVI\xc7O\r\n"
                                           "ST Mercadoria: S\r\n"
                                           "Aliquota: 500,00\r\n"
                                           "Valor Unit\xe1rio: 13,650\r\n");
    const QLocale antes;
    for (const QLocale::Language l : {QLocale::English, QLocale::Portuguese, QLocale::German}) {
        QLocale::setDefault(QLocale(l));
        EXPECT_EQ(textoEspelhoMercadoria(QStringLiteral("000001"), S("SERVIÇO"), QStringLiteral("S"),
                                         QStringLiteral("0500"), D("13.65")),
                  esperado);
    }
    QLocale::setDefault(antes);
    const QString md5 = shell::FMD5Espelho(esperado);
    EXPECT_EQ(md5.size(), 32);
    // A price 0.001 higher is another digest.
    EXPECT_NE(
        shell::FMD5Espelho(textoEspelhoMercadoria(QStringLiteral("000001"), S("SERVIÇO"), QStringLiteral("S"),
                                                  QStringLiteral("0500"), D("13.651"))),
        md5);
}

TEST(IcmsEmpresa, Percentuais)
{
    const QString nome = S("Alíquota de ICMS");
    EXPECT_EQ(FValidaPercentual(D("100"), nome), QString());
    EXPECT_EQ(FValidaPercentual(D("0"), nome), QString());
    EXPECT_EQ(FValidaPercentual(D("100.01"), nome), nome + S(" não pode ser maior que 100."));
    EXPECT_EQ(FValidaPercentual(D("-0.01"), nome), nome + S(" não pode ser menor que zero."));
}
