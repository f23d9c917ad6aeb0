#include "shell/texto/Decimal.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QDate>

#include <gtest/gtest.h>

#include <optional>

using teste::BancoTeste;

namespace {

struct Linha
{
    Decimal quantidade, precoCusto, precoEntrada;
    QString turno;
    std::int64_t sequencia;
};

class MvGeralMatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>();
        cx = banco->conectar();
        cx->executarDireto(QStringLiteral("INSERT INTO MATERIAIS (CODMAT) VALUES ('M00001')"));
        cx->iniciarTransacao();
    }

    // One call on the fixed key (branch 01, supplier F/0000000001, document NF1, grade 000,
    // 10/03/2025) varying the movement type.
    void grava(const char *op, const char *tipo, const char *quant, const char *custo, const char *entrada,
               const char *turno, const char *codMat = "M00001")
    {
        cx->executar(
            QStringLiteral("EXECUTE PROCEDURE PGRAVA_MVGERALMAT(:E, :TA, :A, :DOC, :M, :G, :DT, :T, :Q, "
                           ":PC, :PE, :NO, :TU, :OP)"),
            {{QStringLiteral("E"), QStringLiteral("01")},
             {QStringLiteral("TA"), QStringLiteral("F")},
             {QStringLiteral("A"), QStringLiteral("0000000001")},
             {QStringLiteral("DOC"), QStringLiteral("NF1")},
             {QStringLiteral("M"), QString::fromLatin1(codMat)},
             {QStringLiteral("G"), QStringLiteral("000")},
             {QStringLiteral("DT"), QDate(2025, 3, 10)},
             {QStringLiteral("T"), QString::fromLatin1(tipo)},
             {QStringLiteral("Q"), D(quant)},
             {QStringLiteral("PC"), D(custo)},
             {QStringLiteral("PE"), D(entrada)},
             {QStringLiteral("NO"), QStringLiteral("000000000001")},
             {QStringLiteral("TU"), QString::fromLatin1(turno)},
             {QStringLiteral("OP"), QString::fromLatin1(op)}});
    }

    std::optional<Linha> linha(const char *tipo)
    {
        const db::Resultado r = cx->consultar(
            QStringLiteral("SELECT QUANTIDADE, PRECOCUSTO, PRECOENTRADA, TURNO, SEQUENCIA FROM MVGERALMAT "
                           "WHERE CODMAT = 'M00001' AND TIPOMOV = :T"),
            {{QStringLiteral("T"), QString::fromLatin1(tipo)}});
        if (r.vazio())
            return std::nullopt;
        const auto &l = r.primeira();
        return Linha{l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOCUSTO"), l.decimal(u"PRECOENTRADA"),
                     l.texto(u"TURNO"), l.inteiro(u"SEQUENCIA")};
    }

    // The database exception a call raises; empty when it succeeds.
    QString excecao(const char *op, const char *tipo, const char *quant, const char *codMat = "M00001")
    {
        try {
            grava(op, tipo, quant, "1", "1", "1", codMat);
        } catch (const db::ErroBanco &e) {
            return e.nomeExcecao();
        }
        return {};
    }

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(MvGeralMatTest, InclusaoSomaNaLinhaExistenteEPrecoDeCustoSoNoTipo01)
{
    grava("I", "01", "10", "2", "2.5", "1");
    auto l = linha("01");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->quantidade, D("10"));
    EXPECT_EQ(l->sequencia, 1);
    grava("I", "01", "5", "3", "2.8", "2");
    l = linha("01");
    EXPECT_EQ(l->quantidade, D("15"));
    EXPECT_EQ(l->precoCusto, D("3"));
    EXPECT_EQ(l->precoEntrada, D("2.8"));
    EXPECT_EQ(l->turno, QStringLiteral("2"));

    // Another type keeps the cost price of its first write; entry price and shift follow.
    grava("I", "55", "4", "7", "7", "1");
    grava("I", "55", "1", "9", "9", "3");
    l = linha("55");
    EXPECT_EQ(l->quantidade, D("5"));
    EXPECT_EQ(l->precoCusto, D("7"));
    EXPECT_EQ(l->precoEntrada, D("9"));
    EXPECT_EQ(l->turno, QStringLiteral("3"));
}

TEST_F(MvGeralMatTest, AlteracaoSubstituiAQuantidade)
{
    grava("I", "51", "10", "2", "2", "1");
    grava("A", "51", "4", "5", "6", "2");
    const auto l = linha("51");
    EXPECT_EQ(l->quantidade, D("4"));
    EXPECT_EQ(l->precoCusto, D("2"));
    EXPECT_EQ(l->precoEntrada, D("6"));
    EXPECT_EQ(l->turno, QStringLiteral("2"));
}

TEST_F(MvGeralMatTest, ExclusaoParcialOuDaLinha)
{
    grava("I", "51", "10", "2", "2", "1");
    grava("E", "51", "3", "2", "2", "1");
    EXPECT_EQ(linha("51")->quantidade, D("7"));
    grava("E", "51", "7", "2", "2", "1");
    EXPECT_FALSE(linha("51"));

    // More than there is, or no quantity, removes the row as well.
    grava("I", "51", "2", "2", "2", "1");
    grava("E", "51", "5", "2", "2", "1");
    EXPECT_FALSE(linha("51"));
    grava("I", "51", "2", "2", "2", "1");
    grava("E", "51", "0", "2", "2", "1");
    EXPECT_FALSE(linha("51"));
}

TEST_F(MvGeralMatTest, Erros)
{
    struct Caso
    {
        const char *op, *tipo, *quant, *codMat, *excecao;
    };
    grava("I", "01", "10", "2", "2", "1");
    for (const Caso &c : {Caso{"A", "51", "1", "M00001", "NAO_ENCONTROU_MVGERALMAT"},
                          Caso{"E", "51", "1", "M00001", "NAO_ENCONTROU_MVGERALMAT"},
                          Caso{"I", "01", "1", "M99999", "NAO_ACHOU_CODMAT"},
                          Caso{"X", "01", "1", "M00001", "EOPERACAO_MVGERALMAT"},
                          Caso{"", "01", "1", "M00001", "EOPERACAO_MVGERALMAT"}})
        EXPECT_EQ(excecao(c.op, c.tipo, c.quant, c.codMat), QString::fromLatin1(c.excecao)) << c.op << c.tipo;
    // A failed call leaves the row as it was.
    EXPECT_EQ(linha("01")->quantidade, D("10"));
}

TEST_F(MvGeralMatTest, OutrosGravadoresRecebemSequenciaDoGerador)
{
    cx->executar(QStringLiteral(
        "INSERT INTO MVGERALMAT (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODMAT, CODGRADE, "
        "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'F', '1', 'INV', 'M00001', '000', '2025-03-10', "
        "'99', 1)"));
    const auto l = linha("99");
    ASSERT_TRUE(l);
    EXPECT_GT(l->sequencia, 0);
}
