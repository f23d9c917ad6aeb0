#include "shell/estoque/SeriesLotes.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

class SeriesLotesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        cx->iniciarTransacao();
        for (const char *sql : {
                 "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                 "ULTIMOMOV, "
                 "MOVATUAL) VALUES ('01', 'S1', '000001', '01', 'NF1', 'F1', 1, 'N')",
                 "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                 "ULTIMOMOV, "
                 "MOVATUAL) VALUES ('01', 'S1', '000001', '51', 'PD1', 'C1', 2, 'S')",
                 "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                 "ULTIMOMOV, "
                 "MOVATUAL) VALUES ('01', 'S2', '000002', '01', 'NF1', 'F1', 0, 'S')",
                 "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                 "ULTIMOMOV, "
                 "MOVATUAL) VALUES ('01', 'S3', '000002', '01', 'NF1', 'F1', 5, 'S')",
             })
            cx->executarDireto(QString::fromLatin1(sql));
    }
    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(SeriesLotesTest, UltimoMovimentoEExclusao)
{
    EXPECT_EQ(FUltimoMovSerie(*cx, sessao, QStringLiteral("S1"), QStringLiteral("000001")), 2);
    EXPECT_EQ(FUltimoMovSerie(*cx, sessao, QStringLiteral("S9"), QStringLiteral("000001")), 0);
    EXPECT_FALSE(FExcluiUltimoMovSerie(*cx, sessao, QStringLiteral("S2"), QStringLiteral("000002"), 0));
    EXPECT_FALSE(FExcluiUltimoMovSerie(*cx, sessao, QStringLiteral("S1"), QStringLiteral("000001"), 1));
    EXPECT_TRUE(FExcluiUltimoMovSerie(*cx, sessao, QStringLiteral("S1"), QStringLiteral("000001"), 2));
    EXPECT_EQ(FUltimoMovSerie(*cx, sessao, QStringLiteral("S1"), QStringLiteral("000001")), 1);
}

TEST_F(SeriesLotesTest, SeriesDoDocumento)
{
    const SeriesDocumento s = PListaSeriesDocumento(*cx, {}, QStringLiteral("01"), QStringLiteral("01"),
                                                    QStringLiteral("NF1"), QStringLiteral("F1"), false);
    EXPECT_EQ(s.quantidade, 3);
    EXPECT_EQ(s.series, (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_EQ(s.produtos, (QStringList{QStringLiteral("000001"), QStringLiteral("000002")}));
    const SeriesDocumento so2 =
        PListaSeriesDocumento(*cx, {QStringLiteral("000002")}, QStringLiteral("01"), QStringLiteral("01"),
                              QStringLiteral("NF1"), QStringLiteral("F1"), false);
    EXPECT_EQ(so2.quantidade, 2);
    EXPECT_EQ(so2.series, QStringList{QStringLiteral("S2")});
}

TEST_F(SeriesLotesTest, FaixasDeSeries)
{
    // Characters 18-25: first number; 28-35: last.
    const QString faixa = QStringLiteral("FAIXA            00000010  00000019");
    cx->executar(QStringLiteral(
                     "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                     "ULTIMOMOV, MOVATUAL) VALUES ('01', :S, '000003', '01', 'NF2', 'F1', 1, 'S')"),
                 {{QStringLiteral("S"), faixa}});
    EXPECT_EQ(PListaSeriesDocumento(*cx, {}, QStringLiteral("01"), QStringLiteral("01"),
                                    QStringLiteral("NF2"), QStringLiteral("F1"), true)
                  .quantidade,
              10);
}

TEST_F(SeriesLotesTest, TextoDosLotes)
{
    for (const char *sql : {
             "INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) VALUES "
             "('01', '51', '123', '000001', 'L1', 2)",
             "INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) VALUES "
             "('01', '51', '123', '000001', 'L2', 1)",
             "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
             "DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '01', 'F1', 'NF9', '000001', 'L1', 10, '2012-01-02', "
             "'2013-01-02')",
         })
        cx->executarDireto(QString::fromLatin1(sql));
    EXPECT_EQ(PMontaTextoLotes(*cx, sessao, QStringLiteral("123"), QStringLiteral("000001"),
                               QStringLiteral("V"), true, 2, false),
              QStringList{QStringLiteral("Lote(s): L1(2,00) / L2(1,00)")});
    EXPECT_EQ(PMontaTextoLotes(*cx, sessao, QStringLiteral("123"), QStringLiteral("000001"),
                               QStringLiteral("V"), true, 2, true),
              QStringList{QStringLiteral("L1 / L2")});
    const QStringList detalhe = PMontaTextoLotes(*cx, sessao, QStringLiteral("123"), QStringLiteral("000001"),
                                                 QStringLiteral("V"), false, 3, false);
    ASSERT_EQ(detalhe.size(), 2);
    EXPECT_EQ(detalhe[0],
              QStringLiteral("L1                    Qtde.: 2,000  F.: 02/01/2012  V.: 02/01/2013"));
    EXPECT_TRUE(PMontaTextoLotes(*cx, sessao, QStringLiteral("999"), QStringLiteral("000001"),
                                 QStringLiteral("V"), true, 2, false)
                    .isEmpty());
}
