#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace cadastros;

namespace {

class AcessoCadastrosTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { banco = new teste::BancoTeste; }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override
    {
        c = banco->conectar();
        for (const char *t :
             {"CIDADES", "ESTADOS", "CONDPAG", "CFOP", "CAUSINV", "CADSEGM", "TIPOFOR", "CLASCLI"})
            c->executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const char *uf : {"SP", "MG"})
            c->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES (:P)"),
                        {{QStringLiteral("P"), QString::fromLatin1(uf)}});
        for (const auto &[codigo, nome, uf] : {std::tuple{"00002", "SANTOS", "SP"},
                                               {"00001", "CAMPINAS", "SP"},
                                               {"00003", "UBERABA", "MG"},
                                               {"00004", "SANTOS", "MG"}})
            c->executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES (:C, :N, :E)"),
                        {{QStringLiteral("C"), QString::fromLatin1(codigo)},
                         {QStringLiteral("N"), QString::fromLatin1(nome)},
                         {QStringLiteral("E"), QString::fromLatin1(uf)}});
    }
    void condicao(const char *codigo, const char *descricao, const db::Valor &tipoVenda, const char *convenio)
    {
        c->executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA, UTILIZACONVENIO) "
                                   "VALUES (:C, :D, :T, :U)"),
                    {{QStringLiteral("C"), QString::fromLatin1(codigo)},
                     {QStringLiteral("D"), QString::fromLatin1(descricao)},
                     {QStringLiteral("T"), tipoVenda},
                     {QStringLiteral("U"), QString::fromLatin1(convenio)}});
    }

    static inline teste::BancoTeste *banco = nullptr;
    std::unique_ptr<db::Conexao> c;
};

TEST_F(AcessoCadastrosTest, EstadosECidades)
{
    EXPECT_TRUE(FEstadoCadastrado(*c, QStringLiteral("SP")));
    EXPECT_FALSE(FEstadoCadastrado(*c, QStringLiteral("RJ")));
    EXPECT_FALSE(FEstadoCadastrado(*c, QString()));
    EXPECT_EQ(FEstados(*c), (QStringList{QStringLiteral("MG"), QStringLiteral("SP")}));

    // A city is registered only in its own state.
    EXPECT_TRUE(FCidadeNoEstado(*c, QStringLiteral("00001"), QStringLiteral("SP")));
    EXPECT_FALSE(FCidadeNoEstado(*c, QStringLiteral("00001"), QStringLiteral("MG")));
    EXPECT_FALSE(FCidadeNoEstado(*c, QStringLiteral("00099"), QStringLiteral("SP")));

    const auto cidades = FCidadesDoEstado(*c, QStringLiteral("SP"));
    ASSERT_EQ(cidades.size(), 2u);
    EXPECT_EQ(cidades[0].codigo, QStringLiteral("00001"));
    EXPECT_EQ(cidades[0].nome, QStringLiteral("CAMPINAS"));
    EXPECT_EQ(cidades[0].estado, QStringLiteral("SP"));
    EXPECT_EQ(cidades[1].nome, QStringLiteral("SANTOS"));
    EXPECT_TRUE(FCidadesDoEstado(*c, QStringLiteral("RJ")).empty());

    // The same name in two states: the state chooses.
    EXPECT_EQ(FCodigoCidade(*c, QStringLiteral("SANTOS"), QStringLiteral("MG")), QStringLiteral("00004"));
    EXPECT_EQ(FCodigoCidade(*c, QStringLiteral("SANTOS"), QStringLiteral("SP")), QStringLiteral("00002"));
    EXPECT_EQ(FCodigoCidade(*c, QStringLiteral("SANTOS"), QStringLiteral("RJ")), QString());
}

TEST_F(AcessoCadastrosTest, CondicoesDePagamento)
{
    condicao("002", "B 30 DIAS", 1, "N");
    condicao("001", "A VISTA", 0, "N");
    condicao("003", "CONVENIO", 2, "S");
    condicao("004", "SEM TIPO", db::Nulo, "N");

    EXPECT_TRUE(FCondicaoCadastrada(*c, QStringLiteral("001")));
    EXPECT_FALSE(FCondicaoCadastrada(*c, QStringLiteral("009")));

    const auto lista = FCondicoesPorDescricao(*c);
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0], (std::pair{QStringLiteral("001"), QStringLiteral("A VISTA")}));
    EXPECT_EQ(lista[1], (std::pair{QStringLiteral("002"), QStringLiteral("B 30 DIAS")}));

    const auto ambas = FVendaDasCondicoes(*c, QStringLiteral("002"), QStringLiteral("003"));
    ASSERT_EQ(ambas.size(), 2u);
    std::vector<std::pair<std::int64_t, QString>> lidas;
    for (const auto &v : ambas)
        lidas.emplace_back(v.tipoVenda, v.utilizaConvenio);
    std::sort(lidas.begin(), lidas.end());
    EXPECT_EQ(lidas, (std::vector<std::pair<std::int64_t, QString>>{{1, QStringLiteral("N")},
                                                                    {2, QStringLiteral("S")}}));
    // A blank second term, a term not registered, and a term without a sale type (read as 0).
    ASSERT_EQ(FVendaDasCondicoes(*c, QStringLiteral("004"), QString()).size(), 1u);
    EXPECT_EQ(FVendaDasCondicoes(*c, QStringLiteral("004"), QString())[0].tipoVenda, 0);
    EXPECT_TRUE(FVendaDasCondicoes(*c, QStringLiteral("009"), QStringLiteral("008")).empty());
}

TEST_F(AcessoCadastrosTest, CodigosCadastrados)
{
    struct Caso
    {
        const char *insere, *codigo;
        std::function<bool(db::Conexao &, const QString &)> cadastrado;
    };
    const Caso casos[] = {
        {"INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA')", "5102", FCfopCadastrado},
        {"INSERT INTO CAUSINV (CODCAUSA, DESCRICAO) VALUES ('001', 'PERDA')", "001",
         FCausaInventarioCadastrada},
        {"INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('010', 'FROTAS')", "010", FSegmentoCadastrado},
        {"INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('003', 'SERVICOS')", "003",
         FTipoFornecedorCadastrado},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.insere);
        const QString codigo = QString::fromLatin1(caso.codigo);
        EXPECT_FALSE(caso.cadastrado(*c, codigo));
        c->executar(QString::fromLatin1(caso.insere));
        EXPECT_TRUE(caso.cadastrado(*c, codigo));
        EXPECT_FALSE(caso.cadastrado(*c, QStringLiteral("999")));
    }
}

TEST_F(AcessoCadastrosTest, ClassesENomeDoSegmento)
{
    c->executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('002', 'BLOQUEADO ')"));
    c->executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('001', 'ATIVO')"));
    EXPECT_EQ(FClassesCliente(*c), (CodigosDescricoes{{QStringLiteral("001"), QStringLiteral("ATIVO")},
                                                      {QStringLiteral("002"), QStringLiteral("BLOQUEADO")}}));

    c->executar(QStringLiteral("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('010', 'FROTAS')"));
    EXPECT_EQ(shell::nomePorCodigo(*c, pesquisaSegmentos(), QStringLiteral("010")), QStringLiteral("FROTAS"));
    EXPECT_EQ(shell::nomePorCodigo(*c, pesquisaSegmentos(), QStringLiteral("011")), QString());
}

} // namespace
