#include "shell/texto/Funcoes.h"
#include "stock/PrecosEspeciais.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class PrecoEspecialTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    void preco(const char *cliente, const char *grade, const char *valor, QDate de = QDate(2026, 1, 1),
               QDate ate = QDate(2026, 12, 31))
    {
        cx->executar(
            QStringLiteral("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, CODGRADE, DATAINICIAL, "
                           "DATAFINAL, PRECO) VALUES ('000001', :C, :G, :DI, :DF, :P)"),
            {{QStringLiteral("C"), QLatin1String(cliente)},
             {QStringLiteral("G"), QLatin1String(grade)},
             {QStringLiteral("DI"), de},
             {QStringLiteral("DF"), ate},
             {QStringLiteral("P"), D(valor)}});
    }
    static ChavesPrecoEspecial chaves(const char *grade, QDate data)
    {
        ChavesPrecoEspecial c;
        c.codProd = QStringLiteral("000001");
        c.codCliente = QStringLiteral("00000042");
        c.codClasseCliente = QStringLiteral("A1");
        c.codTipoVenda = QStringLiteral("03");
        c.codGrade = QLatin1String(grade);
        c.data = data;
        return c;
    }
    Decimal consulta(const char *grade = "0007", QDate data = QDate(2026, 6, 15))
    {
        db::Comando q = FConsultaPrecoEspecial(*cx);
        return FPrecoEspecial(q, chaves(grade, data));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(PrecoEspecialTest, ClienteAntesDaClasseDoTipoDeVendaEDeTodos)
{
    EXPECT_EQ(consulta(), D("0"));
    preco("ZZZZZZZZ", "0007", "9");
    EXPECT_EQ(consulta(), D("9"));
    preco("TVEN03", "0007", "8");
    EXPECT_EQ(consulta(), D("8"));
    preco("CLCLIA1", "0007", "7");
    EXPECT_EQ(consulta(), D("7"));
    preco("00000042", "0007", "6.55");
    EXPECT_EQ(consulta(), D("6.55"));
}

TEST_F(PrecoEspecialTest, GradeCurtaLidaComoNumeroEDataDentroDaValidade)
{
    preco("CLCLIA1", "0007", "7", QDate(2026, 6, 1), QDate(2026, 6, 30));
    const struct
    {
        const char *grade;
        QDate data;
        const char *preco;
    } casos[] = {{"7", QDate(2026, 6, 15), "7"},    {"07", QDate(2026, 6, 1), "7"},
                 {"007", QDate(2026, 6, 30), "7"},  {"0007", QDate(2026, 7, 1), "0"},
                 {"0008", QDate(2026, 6, 15), "0"}, {"", QDate(2026, 6, 15), "0"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(consulta(c.grade, c.data), D(c.preco));
    }
    EXPECT_THROW(consulta("A"), shell::ErroConversao);
}

class SubstituicaoTributariaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        item("0001", "1", "10");
        item("0002", "1", "30");
        // Another invoice of the same product does not count.
        cx->executar(QStringLiteral(
            "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
            "QUANTIDADE, VALORSUBSTRIB) VALUES ('01', '999', '000009', '000001', '0000', 5, 500)"));
    }
    void item(const char *grade, const char *quantidade, const char *st)
    {
        cx->executar(
            QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                           "QUANTIDADE, VALORSUBSTRIB) VALUES ('01', '123', '000009', '000001', :G, :Q, :S)"),
            {{QStringLiteral("G"), QLatin1String(grade)},
             {QStringLiteral("Q"), D(quantidade)},
             {QStringLiteral("S"), D(st)}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(SubstituicaoTributariaTest, PorUnidadeDentroDaNota)
{
    const struct
    {
        const char *modo;
        const char *valor;
    } casos[] = {{"2", "20"}, {"1", "10"}, {"", "10"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        // Codes come zero-padded: "1" is branch "01", "9" supplier "000009".
        EXPECT_EQ(FValorSubstTribUnitario(*cx, QStringLiteral("1"), QStringLiteral("123"),
                                          QStringLiteral("9"), QStringLiteral("1"), QLatin1String(c.modo)),
                  D(c.valor));
    }
    EXPECT_EQ(FValorSubstTribUnitario(*cx, QStringLiteral("01"), QStringLiteral("124"),
                                      QStringLiteral("000009"), QStringLiteral("000001"),
                                      QStringLiteral("2")),
              D("0"));
}

TEST_F(SubstituicaoTributariaTest, ForaDaNotaSobreAQuantidadeDeTodasAsGrades)
{
    EXPECT_EQ(FValorSTForaNFUnitario(*cx, QStringLiteral("01"), QStringLiteral("123"),
                                     QStringLiteral("000009"), QStringLiteral("000001")),
              D("0"));
    cx->executar(
        QStringLiteral("INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, VALORSTFORANF) "
                       "VALUES ('01', '123', '000009', '000001', 8)"));
    EXPECT_EQ(FValorSTForaNFUnitario(*cx, QStringLiteral("1"), QStringLiteral("123"), QStringLiteral("9"),
                                     QStringLiteral("1")),
              D("4"));
}

} // namespace
