#include "clients/Cep.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

// Six postal codes in four states, BH registered in CIDADES for MG only.
class CepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')"));
        cx->executar(QStringLiteral(
            "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BELO HORIZONTE', 'MG')"));
        const char *linhas[][5] = {
            {"32210161", "RUA DAS FLORES", "CENTRO", "BELO HORIZONTE", "MG"},
            {"30110000", "AVENIDA AFONSO PENA", "FUNCIONARIOS", "BELO HORIZONTE", "MG"},
            {"65000000", "RUA DO SOL", "CENTRO", "SAO LUIS", "MA"},
            {"79000000", "RUA DOS IPES", "JARDIM", "CAMPO GRANDE", "MS"},
            {"78000000", "RUA D'AGUA", "PORTO", "CUIABA", "MT"},
            {"01000000", "PRACA DA SE", "SE", "SAO PAULO", "SP"},
        };
        for (const auto &l : linhas)
            cx->executar(QStringLiteral(
                             "INSERT INTO CEP (CEP, RUA, BAIRRO1, CIDADE, UF) VALUES (:C, :R, :B, :CI, :U)"),
                         {{QStringLiteral("C"), QString::fromUtf8(l[0])},
                          {QStringLiteral("R"), QString::fromUtf8(l[1])},
                          {QStringLiteral("B"), QString::fromUtf8(l[2])},
                          {QStringLiteral("CI"), QString::fromUtf8(l[3])},
                          {QStringLiteral("U"), QString::fromUtf8(l[4])}});
    }

    QString ceps(const CriteriosCep &c)
    {
        QStringList s;
        for (const LinhaCep &l : FPesquisaCep(*cx, c))
            s << l.cep;
        return s.join(u',');
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(CepTest, CriteriosSaoPrefixosNaOrdemEscolhida)
{
    struct Caso
    {
        const char *nome;
        CriteriosCep criterios;
        const char *esperado;
    };
    const Caso casos[] = {
        {"only the initial state: its codes by street", {{}, {}, {}, "MG", {}}, "30110000,32210161"},
        {"state M: MA, MG, MS and MT",
         {{}, {}, {}, "M", {}, OrdemCep::Estado},
         "65000000,30110000,32210161,79000000,78000000"},
        {"nothing typed: the whole table",
         {{}, {}, {}, {}, {}, OrdemCep::Cep},
         "01000000,30110000,32210161,65000000,78000000,79000000"},
        {"blank criteria are not applied",
         {"  ", " ", {}, " ", {}, OrdemCep::Cep},
         "01000000,30110000,32210161,65000000,78000000,79000000"},
        {"street prefix in lower case", {"rua d", {}, {}, {}, {}}, "78000000,32210161,65000000,79000000"},
        {"street and district together",
         {"RUA", "CENTRO", {}, {}, {}, OrdemCep::Bairro},
         "32210161,65000000"},
        {"city prefix ordered by city", {{}, {}, "SAO", {}, {}, OrdemCep::Cidade}, "65000000,01000000"},
        {"postal-code prefix", {{}, {}, {}, {}, "3"}, "30110000,32210161"},
        {"a prefix, not a part", {"FLORES", {}, {}, {}, {}}, ""},
        {"a quote is a character", {"RUA D'", {}, {}, {}, {}}, "78000000"},
        {"a percent sign is a character", {"%", {}, {}, {}, {}}, ""},
        {"text past the edit limit is cut to it", {{}, {}, {}, "MGX", {}}, "30110000,32210161"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ceps(c.criterios), QString::fromUtf8(c.esperado)) << c.nome;
}

TEST_F(CepTest, RespostaDaLinhaComCodigoDaCidade)
{
    const auto linhas = FPesquisaCep(*cx, {"rua das", {}, {}, {}, {}});
    ASSERT_EQ(linhas.size(), 1u);
    const REndereco e = FEnderecoDaLinha(*cx, linhas[0]);
    EXPECT_EQ(e.Rua, QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(e.Bairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(e.CodCidade, QStringLiteral("00001"));
    EXPECT_EQ(e.UF, QStringLiteral("MG"));
    EXPECT_EQ(e.Cep, QStringLiteral("32210161"));

    // A city CIDADES lacks for the row's state answers no code, the rest filled.
    const REndereco sp = FEnderecoDaLinha(*cx, {"praca da se", "se", "sao paulo", "sp", "01000000"});
    EXPECT_EQ(sp.CodCidade, QString());
    EXPECT_EQ(sp.Rua, QStringLiteral("PRACA DA SE"));
    EXPECT_EQ(sp.UF, QStringLiteral("SP"));
    EXPECT_EQ(sp.Cep, QStringLiteral("01000000"));
    EXPECT_EQ(PBuscaCodCidade(*cx, {"", "", "BELO HORIZONTE", "SP", ""}),
              QString()); // same name, other state
    EXPECT_EQ(PBuscaCodCidade(*cx, {"", "", "belo horizonte", "mg", ""}), QStringLiteral("00001"));
    EXPECT_EQ(PBuscaCodCidade(*cx, {"", "", QString(35, u'A'), "MG", ""}), QString()); // longer than any city
}

// The address of a typed code: the kind of street in front, a second row's state and city.
TEST_F(CepTest, EnderecoDoCepDigitado)
{
    cx->executar(QStringLiteral("UPDATE CEP SET TIPOLOC = 'AV' WHERE CEP = '30110000'"));
    const auto av = FBuscaCep(*cx, QStringLiteral("30110000"));
    ASSERT_TRUE(av);
    EXPECT_EQ(av->Rua, QStringLiteral("AV. AVENIDA AFONSO PENA"));
    EXPECT_EQ(av->Bairro, QStringLiteral("FUNCIONARIOS"));
    EXPECT_EQ(av->UF, QStringLiteral("MG"));
    EXPECT_EQ(av->CodCidade, QStringLiteral("00001"));
    EXPECT_EQ(FBuscaCep(*cx, QStringLiteral("32210161"))->Rua, QStringLiteral("RUA DAS FLORES")); // no kind
    EXPECT_FALSE(FBuscaCep(*cx, QStringLiteral("99999999")));
    EXPECT_FALSE(FBuscaCep(*cx, QString()));

    cx->executar(
        QStringLiteral("INSERT INTO CEP (CEP, RUA, BAIRRO1, CIDADE, UF) VALUES ('65000000', 'RUA DO SOL', "
                       "'CENTRO', 'BELO HORIZONTE', 'MG')"));
    const auto dois = FBuscaCep(*cx, QStringLiteral("65000000"));
    ASSERT_TRUE(dois);
    EXPECT_EQ(dois->UF, QStringLiteral("MG")); // the second row's
    EXPECT_EQ(dois->CodCidade, QStringLiteral("00001"));
}

} // namespace
