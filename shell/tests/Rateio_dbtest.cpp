#include "shell/financeiro/Rateio.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

class RateioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *cc : {"0101000", "0101001", "0101002"})
            cx->executar(QStringLiteral("INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES (:C, :D)"),
                         {{QStringLiteral("C"), QString::fromLatin1(cc)},
                          {QStringLiteral("D"), QStringLiteral("Centro ") + QLatin1String(cc)}});
        const struct
        {
            const char *conta, *dc;
        } contas[] = {{"1010001", "D"}, {"1010002", "C"}, {"10100", "D"}};
        for (const auto &c : contas)
            cx->executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES (:C, :D, :N)"),
                         {{QStringLiteral("C"), QString::fromLatin1(c.conta)},
                          {QStringLiteral("D"), QStringLiteral("Conta ") + QLatin1String(c.conta)},
                          {QStringLiteral("N"), QString::fromLatin1(c.dc)}});
    }
    int linhas(const QString &filtro = QStringLiteral("1 = 1"))
    {
        return int(
            cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM RATEIOCXACENTROCUSTO WHERE ") + filtro)
                .primeira()
                .inteiro(u"N"));
    }
    TDadosDocRateio doc(const QString &documento, int origem = 1)
    {
        TDadosDocRateio d;
        d.Documento = documento;
        d.TipoDocto = QStringLiteral("NF");
        d.CodEmpresa = QStringLiteral("01");
        d.CodAgente = QStringLiteral("000010");
        d.TipoOrigem = origem;
        d.Contas = {{QStringLiteral("0101001"), QStringLiteral("1010001"), Decimal::doTexto(u"60.00")},
                    {QStringLiteral("0101002"), QStringLiteral("1010001"), Decimal::doTexto(u"40.00")}};
        return d;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(RateioTest, OpcoesSemNiveisDeGrupoContasCurtasNemNaturezaErrada)
{
    QStringList centros;
    for (const auto &o : FCentrosCustoRateio(*cx))
        centros << o.Codigo;
    EXPECT_EQ(centros, (QStringList{"0101001", "0101002"}));
    const struct
    {
        int origem;
        const char *conta;
    } casos[] = {{1, "1010001"}, {2, "1010002"}, {3, "1010001"}, {4, "1010002"}};
    for (const auto &c : casos) {
        const auto contas = FContasCaixaRateio(*cx, c.origem);
        ASSERT_EQ(contas.size(), 1u) << c.origem;
        EXPECT_EQ(contas[0].Codigo, QLatin1String(c.conta)) << c.origem;
    }
    EXPECT_EQ(FLetraOrigem(0), QString());
    EXPECT_EQ(FLetraOrigem(2), QStringLiteral("R"));
    EXPECT_EQ(FDescricaoContaCaixa(*cx, QStringLiteral("1010002")), QStringLiteral("Conta 1010002"));
    EXPECT_TRUE(FDescricaoCentroCusto(*cx, QStringLiteral("9999999")).isEmpty());
}

TEST_F(RateioTest, GravacaoSozinhaOuDentroDaTransacaoDoChamador)
{
    PGravaRateio(*cx, {doc(QStringLiteral("000001"))});
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(linhas(), 2);
    const auto lidas = FConsultaRateio(*cx, doc(QStringLiteral("000001")));
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[0].Valor, Decimal::doTexto(u"60.00"));

    // Inside the caller's transaction: never committed by the writer, undone with the caller.
    cx->iniciarTransacao();
    auto outro = doc(QStringLiteral("000001"));
    outro.Contas.pop_back();
    PGravaRateio(*cx, {outro});
    EXPECT_TRUE(cx->emTransacao());
    EXPECT_EQ(linhas(), 1);
    cx->desfazerTransacao();
    EXPECT_EQ(linhas(), 2);

    // A line whose cost centre left its table is not read back.
    cx->executar(QStringLiteral("DELETE FROM CENTROCUSTO WHERE CENTROCUSTO = '0101002'"));
    EXPECT_EQ(FConsultaRateio(*cx, doc(QStringLiteral("000001"))).size(), 1u);
}

TEST_F(RateioTest, ExclusaoPorNumOrd)
{
    PGravaRateio(*cx, {doc(QStringLiteral("000001")), doc(QStringLiteral("000002")),
                       doc(QStringLiteral("000003"), 2)});
    cx->executar(QStringLiteral("INSERT INTO DOCUPAG (CODEMPRESA, CODDOCTO, TIPODOCTO, CODFORNEC, NUMORD) "
                                "VALUES ('01', '000001', 'NF', '000010', '000000000077')"));
    for (const char *vazio : {"", "   "}) {
        PExcluiRateio(*cx, QStringLiteral("01"), QStringLiteral("NF"), QString(), QStringLiteral("000010"),
                      {}, {}, QStringLiteral("P"), QString::fromLatin1(vazio));
        EXPECT_EQ(linhas(), 6) << "NumOrd '" << vazio << "'";
    }
    // The titles still there name the lines (the callers delete their titles afterwards).
    PExcluiRateio(*cx, QStringLiteral("01"), QStringLiteral("NF"), QString(), QStringLiteral("000010"), {},
                  {}, QStringLiteral("P"), QStringLiteral("000000000077"));
    EXPECT_EQ(linhas(QStringLiteral("DOCUMENTO = '000001'")), 0);
    EXPECT_EQ(linhas(), 4);
    // Titles gone, empty Documento: the one delete matches nothing.
    PExcluiRateio(*cx, QStringLiteral("01"), QStringLiteral("NF"), QString(), QStringLiteral("000010"), {},
                  {}, QStringLiteral("P"), QStringLiteral("000000000088"));
    EXPECT_EQ(linhas(), 4);
    // Named document narrowed by cost centre.
    PExcluiRateio(*cx, QStringLiteral("01"), QStringLiteral("NF"), QStringLiteral("000002"),
                  QStringLiteral("000010"), QStringLiteral("0101002"), {}, QStringLiteral("P"),
                  QStringLiteral("000000000088"));
    EXPECT_EQ(linhas(QStringLiteral("DOCUMENTO = '000002'")), 1);
    // A value that tries to be SQL is only a value.
    PExcluiRateio(*cx, QStringLiteral("01"), QStringLiteral("NF"), QStringLiteral("x' OR '1'='1"),
                  QStringLiteral("000010"), {}, {}, QStringLiteral("P"), QStringLiteral("1"));
    EXPECT_EQ(linhas(), 3);
}

} // namespace
