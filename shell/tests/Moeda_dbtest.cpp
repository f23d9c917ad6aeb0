#include "shell/financeiro/Moeda.h"

#include "shell/nucleo/Sessao.h"
#include "shell/texto/Funcoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;
using teste::BancoTeste;

class MoedaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        banco = new BancoTeste();
        conexao = banco->conectar().release();
        auto moeda = [](const char *cod, const char *multDiv) {
            conexao->executar(QStringLiteral("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES (:C, :M)"),
                              {{QStringLiteral("C"), S(cod)}, {QStringLiteral("M"), S(multDiv)}});
        };
        auto cotacao = [](const char *cod, const char *data, const char *valor) {
            conexao->executar(QStringLiteral("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) "
                                             "VALUES (:C, :D, :V)"),
                              {{QStringLiteral("C"), S(cod)},
                               {QStringLiteral("D"), textoParaData(S(data))},
                               {QStringLiteral("V"), D(valor)}});
        };
        moeda("02", "M"); // dollar: amount times quotation
        moeda("03", "D"); // divided by the quotation
        moeda("04", "M"); // no quotation at all
        moeda("05", "M"); // a quotation that rounds to 0
        cotacao("02", "01/03/2024", "2.0");
        cotacao("02", "10/03/2024", "2.5");
        cotacao("03", "01/01/2024", "4");
        cotacao("05", "01/01/2024", "0.00004");
    }
    static void TearDownTestSuite()
    {
        delete conexao;
        delete banco;
    }
    static inline BancoTeste *banco = nullptr;
    static inline db::Conexao *conexao = nullptr;
};

TEST_F(MoedaTest, ConversionsThroughTheBaseCurrency)
{
    struct Caso
    {
        const char *nome;
        const char *origem;
        const char *destino;
        const char *data;
        const char *valor;
        const char *esperado;
    };
    const Caso casos[] = {
        {"dollars to base", "02", "01", "05/03/2024", "100", "200"},
        {"base to dollars", "01", "02", "05/03/2024", "200", "100"},
        {"the latest quotation on or before the date", "02", "01", "10/03/2024", "100", "250"},
        {"before any quotation: 1", "02", "01", "29/02/2024", "100", "100"},
        {"divided currency to base", "03", "01", "05/03/2024", "100", "25"},
        {"base to divided currency", "01", "03", "05/03/2024", "25", "100"},
        {"between two foreign currencies", "02", "03", "05/03/2024", "100", "800"},
        {"no quotation: 1", "04", "01", "05/03/2024", "7.5", "7.5"},
        {"a quotation that rounds to 0: 1", "05", "01", "05/03/2024", "7.5", "7.5"},
        {"unknown currency divides", "09", "01", "05/03/2024", "9", "9"},
        {"no rounding", "01", "02", "10/03/2024", "1", "0.4"},
        {"base to a divided currency multiplies", "01", "03", "05/03/2024", "1", "4"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(FConverteMoeda(*conexao, shell::Sessao(), S(c.origem), S(c.destino), S(c.data), D(c.valor)),
                  D(c.esperado));
    }
    EXPECT_EQ(FConverteMoedaValor(*conexao, shell::Sessao(), S("01"), S("02"), S("05/03/2024"), D("3")),
              D("1.5"));
    EXPECT_EQ(FMultDivMoeda(*conexao, S("03")), S("D"));
    EXPECT_EQ(FMultDivMoeda(*conexao, S("99")), S(""));
}

TEST_F(MoedaTest, EmptyDateIsTheMovementDate)
{
    shell::Sessao doDia;
    doDia.DataMovAtual = S("15/03/2024");
    EXPECT_EQ(FConverteMoeda(*conexao, doDia, S("02"), S("01"), QString(), D("10")), D("25"));
    EXPECT_THROW(FConverteMoeda(*conexao, shell::Sessao(), S("02"), S("01"), S("31/02/2024"), D("10")),
                 ErroConversao);
}

TEST(Moeda, SameOrEmptyCodesDoNotReadTheDatabase)
{
    BancoTeste vazio(BancoTeste::Conteudo::Vazio); // no currency tables: any read would fail
    auto c = vazio.conectar();
    EXPECT_EQ(FConverteMoeda(*c, shell::Sessao(), S("01"), S("01"), S("05/03/2024"), D("12.34")), D("12.34"));
    EXPECT_EQ(FConverteMoeda(*c, shell::Sessao(), S("02"), S("02"), S("xx"), D("5")), D("5"));
    EXPECT_EQ(FConverteMoeda(*c, shell::Sessao(), S(""), S("02"), S("05/03/2024"), D("5")), D("5"));
    EXPECT_EQ(FConverteMoeda(*c, shell::Sessao(), S("02"), S(""), S("05/03/2024"), D("5")), D("5"));
}
