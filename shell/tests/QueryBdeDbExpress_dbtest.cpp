#include "shell/db/QueryBdeDbExpress.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"

#include <gtest/gtest.h>

using namespace shell;
using teste::BancoTeste;

namespace {

} // namespace

class WrappersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        banco = new BancoTeste(BancoTeste::Conteudo::Vazio);
        auto c = banco->conectar();
        c->executarDireto(
            QStringLiteral("CREATE TABLE PARAMECF (CODEMPRESA VARCHAR(2), GRUPOCOMBUSTIVEL VARCHAR(3))"));
        c->executarDireto(QStringLiteral("CREATE SEQUENCE G_NUMORD"));
        c->executarDireto(QStringLiteral("CREATE PROCEDURE PGERANUMORD RETURNS (NUM INTEGER) AS "
                                         "BEGIN NUM = GEN_ID(G_NUMORD, 1); END"));
        c->executarDireto(
            QStringLiteral("CREATE PROCEDURE PDOBRO (PVALOR NUMERIC(18,4)) RETURNS (PSVALOR NUMERIC(18,4)) "
                           "AS BEGIN PSVALOR = :PVALOR * 2; END"));
    }
    static void TearDownTestSuite() { delete banco; }
    void SetUp() override
    {
        cx = banco->conectar();
        cx->executar(QStringLiteral("DELETE FROM PARAMECF"));
    }
    static BancoTeste *banco;
    std::unique_ptr<db::Conexao> cx;
};

BancoTeste *WrappersTest::banco = nullptr;

TEST_F(WrappersTest, ConexaoAusenteOuInvalidaRecusada)
{
    EXPECT_EQ(teste::erroDe([] { TQueryBdeDbExpress q(nullptr); }),
              QStringLiteral("Objeto de conexão não informado"));
    QObject outro;
    EXPECT_EQ(teste::erroDe([&] { TQueryBdeDbExpress q(&outro); }),
              QStringLiteral("Objeto de conexão inválido"));
}

TEST_F(WrappersTest, OpenReexecutaENavega)
{
    TQueryBdeDbExpress q(cx.get());
    EXPECT_EQ(q.Conexao(), cx.get());
    q.SQL() << QStringLiteral(
        "select CodEmpresa from ParamEcf where GrupoCombustivel = :PGrupo order by CodEmpresa");
    q.ParamByName(QStringLiteral("PGrupo")) = QStringLiteral("001");
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof());
    cx->executar(QStringLiteral("INSERT INTO PARAMECF VALUES ('02', '001')"));
    cx->executar(QStringLiteral("INSERT INTO PARAMECF VALUES ('01', '001')"));
    q.Open(); // already open: runs again
    ASSERT_FALSE(q.IsEmpty());
    QStringList vistos;
    for (q.First(); !q.Eof(); q.Next())
        vistos << q.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
    EXPECT_EQ(vistos, QStringList({QStringLiteral("01"), QStringLiteral("02")}));
    EXPECT_EQ(teste::erroDe([&] { q.ParamByName(QStringLiteral("PNada")); }),
              QStringLiteral("Parâmetro 'PNada' não encontrado"));
}

TEST_F(WrappersTest, TransacaoAninhadaDaConexao)
{
    const QString grava = QStringLiteral("insert into ParamEcf (CodEmpresa) values ('01')");
    PIniciaTransacao(*cx);
    PIniciaTransacao(*cx); // joins the open one
    cx->executar(grava);
    PDesfazTransacao(*cx);
    PDesfazTransacao(*cx); // nothing left to roll back
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT * FROM PARAMECF")).vazio());

    PIniciaTransacao(*cx);
    cx->executar(grava);
    PConfirmaTransacao(*cx);
    EXPECT_FALSE(cx->emTransacao());
    PConfirmaTransacao(*cx);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT * FROM PARAMECF")).quantidade(), 1);
}

TEST_F(WrappersTest, SondasDeEsquema)
{
    EXPECT_TRUE(FExisteTabela(*cx, QStringLiteral("paramecf")));
    EXPECT_FALSE(FExisteTabela(*cx, QStringLiteral("naoexiste")));
    EXPECT_TRUE(FExisteCampo(*cx, QStringLiteral("ParamEcf"), QStringLiteral("grupocombustivel")));
    EXPECT_FALSE(FExisteCampo(*cx, QStringLiteral("ParamEcf"), QStringLiteral("naoexiste")));
    EXPECT_FALSE(FExisteCampo(*cx, QStringLiteral("naoexiste"), QStringLiteral("codempresa")));
}

// A setting of a single-row parameter table: its value trimmed, empty for a column the
// installation lacks and for a table without its row.
TEST_F(WrappersTest, ValorDeParametro)
{
    cx->executar(QStringLiteral("DELETE FROM PARAMECF"));
    cx->executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL) VALUES ('01', '07 ')"));
    EXPECT_EQ(FValorParametro(*cx, QStringLiteral("PARAMECF"), QStringLiteral("GRUPOCOMBUSTIVEL")),
              QStringLiteral("07"));
    EXPECT_EQ(FValorParametro(*cx, QStringLiteral("PARAMECF"), QStringLiteral("COLUNAQUENAOEXISTE")),
              QString());
    cx->executar(QStringLiteral("DELETE FROM PARAMECF"));
    EXPECT_EQ(FValorParametro(*cx, QStringLiteral("PARAMECF"), QStringLiteral("GRUPOCOMBUSTIVEL")),
              QString());
}

// A yes/no setting: "S" in either case, or only the capital letter for the settings read that way;
// a missing column or row is no.
TEST_F(WrappersTest, ParametroSim)
{
    struct Caso
    {
        const char *valor; // nullptr: no row
        bool qualquerCaixa, soMaiuscula;
    } casos[] = {
        {"S", true, true},   {" S ", true, true}, {"s", true, false},
        {"N", false, false}, {"", false, false},  {nullptr, false, false},
    };
    for (const Caso &c : casos) {
        cx->executar(QStringLiteral("DELETE FROM PARAMECF"));
        if (c.valor)
            cx->executar(QStringLiteral("INSERT INTO PARAMECF (GRUPOCOMBUSTIVEL) VALUES (:V)"),
                         {{QStringLiteral("V"), QString::fromLatin1(c.valor)}});
        const char *nome = c.valor ? c.valor : "(sem linha)";
        EXPECT_EQ(FParametroSim(*cx, "PARAMECF", "GRUPOCOMBUSTIVEL"), c.qualquerCaixa) << nome;
        EXPECT_EQ(FParametroSim(*cx, "PARAMECF", "GRUPOCOMBUSTIVEL", LeituraSim::SoMaiuscula), c.soMaiuscula)
            << nome;
        EXPECT_FALSE(FParametroSim(*cx, "PARAMECF", "COLUNAQUENAOEXISTE", LeituraSim::SoMaiuscula)) << nome;
    }
}
