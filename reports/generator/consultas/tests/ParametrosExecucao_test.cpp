// The run-time parameters' kinds, checks, messages and values.
#include "reports/generator/consultas/ParametrosExecucao.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace relatorios::consultas;

namespace {

TEST(ParametrosExecucao, TipoETamanhoDaLinha)
{
    const struct
    {
        const char *tipo, *tamanho;
        TipoCampoParametro esperado;
        int tamanhoEsperado;
    } casos[] = {
        {"C", "6", TipoCampoParametro::Codigo, 6},
        {"Data", "0", TipoCampoParametro::Data, 0},
        {"n", "2", TipoCampoParametro::Numero, 2},
        {"T", "30", TipoCampoParametro::Texto, 30},
        {"", "10", TipoCampoParametro::Texto, 10},
        // An empty or unreadable size takes 0 instead of stopping the fields being built.
        {"C", "", TipoCampoParametro::Codigo, 0},
        {"N", "x", TipoCampoParametro::Numero, 0},
    };
    for (const auto &c : casos) {
        const DefinicaoParametro d =
            FDefinicaoParametro(S(" PCOD "), S(c.tipo), S(c.tamanho), S("Código"), {}, {}, {});
        EXPECT_EQ(d.tipo, c.esperado) << c.tipo;
        EXPECT_EQ(d.tamanho, c.tamanhoEsperado) << c.tamanho;
        EXPECT_EQ(d.nome, S("PCOD"));
        EXPECT_FALSE(d.temLista());
    }
    EXPECT_TRUE(FDefinicaoParametro(S("P"), S("C"), S("6"), S(""), S("CLIENTE"), S(""), S("")).temLista());
}

TEST(ParametrosExecucao, ConferenciasEMensagens)
{
    const QStringList chaves = {S("000045"), S("ANA"), S("05/03/2024")};
    const QDate hoje(2024, 3, 5);
    const struct
    {
        const char *nome;
        ConferenciaParametro obtido;
        bool aceito;
        const char *texto, *mensagem;
    } casos[] = {
        {"code filled to its size", FConfereCodigo(S(" 45 "), 6, std::nullopt), true, "000045", ""},
        {"code in the list", FConfereCodigo(S("45"), 6, chaves), true, "000045", ""},
        {"blank code accepted", FConfereCodigo(S("   "), 6, chaves), true, "", ""},
        {"code of letters", FConfereCodigo(S("4A"), 6, std::nullopt), false, "",
         "4A não é um código válido!"},
        {"code not in the list", FConfereCodigo(S("46"), 6, chaves), false, "", "Código não encontrado!"},
        {"code without a size kept", FConfereCodigo(S("123"), 0, std::nullopt), true, "123", ""},
        {"text in the list", FConfereTexto(S("ANA"), S("Cliente"), chaves), true, "ANA", ""},
        {"text not in the list", FConfereTexto(S("BIA"), S("Cliente"), chaves), false, "",
         "Cliente não encontrado(a)!"},
        {"blank text", FConfereTexto(S(" "), S("Cliente"), chaves), true, " ", ""},
        {"blank date is today", FConfereData(S("  /  /    "), hoje, 50, std::nullopt), true, "05/03/2024",
         ""},
        {"date completed", FConfereData(S("5/3"), hoje, 50, chaves), true, "05/03/2024", ""},
        {"date not read", FConfereData(S("31/02/2024"), hoje, 50, std::nullopt), false, "",
         "31/02/2024 não é uma data válida!"},
        {"date not in the list", FConfereData(S("06/03/2024"), hoje, 50, chaves), false, "",
         "Data não encontrada!"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(c.obtido.aceito, c.aceito) << c.nome;
        EXPECT_EQ(c.obtido.texto, S(c.texto)) << c.nome;
        EXPECT_EQ(c.obtido.mensagem, S(c.mensagem)) << c.nome;
    }
}

TEST(ParametrosExecucao, ValoresPorTipoEAbas)
{
    const auto def = [](const char *tipo, const char *tamanho) {
        return FDefinicaoParametro(S("P"), S(tipo), S(tamanho), {}, {}, {}, {});
    };
    EXPECT_EQ(FValorDigitado(def("N", "2"), S("12,75")), db::Valor(12.75));
    EXPECT_EQ(FValorDigitado(def("N", "0"), S("12,75")), db::Valor(std::int64_t(12)));
    EXPECT_EQ(FValorDigitado(def("N", "0"), S("")), db::Valor(std::int64_t(0)));
    EXPECT_EQ(FValorDigitado(def("D", "0"), S("05/03/2024")),
              db::Valor(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    EXPECT_TRUE(db::ehNulo(FValorDigitado(def("D", "0"), S("  /  /    "))));
    EXPECT_EQ(FValorDigitado(def("C", "6"), S("000045")), db::Valor(S("000045")));
    EXPECT_EQ(FValorDigitado(def("T", "10"), S("ANA")), db::Valor(S("ANA")));

    // The generator's panel of 188 pixels holds 7 parameters; 8 go on tab sheets.
    EXPECT_FALSE(FPrecisaAbas(188, 7));
    EXPECT_TRUE(FPrecisaAbas(188, 8));
    EXPECT_FALSE(FPrecisaAbas(188, 0));
}

} // namespace
