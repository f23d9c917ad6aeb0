#include "shell/financeiro/Caixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

class CaixaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.DataMovAtual = QStringLiteral("20/03/2012");
        sessao.UsuarioAtual = QStringLiteral("ANA");
        cx->iniciarTransacao();
    }
    void saldo(const char *empresa, const char *data, const char *valor)
    {
        cx->executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES (:E, :D, :S)"),
                     {{QStringLiteral("E"), QString::fromLatin1(empresa)},
                      {QStringLiteral("D"),
                       QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy"))},
                      {QStringLiteral("S"), D(valor)}});
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    Sessao sessao;
};

} // namespace

TEST_F(CaixaTest, LancamentoComMascaraVaziaEEmpresaDaDespesa)
{
    MovimentoCaixa m;
    m.codEmpresa = QStringLiteral("01");
    m.dtMovimento = QStringLiteral("  /  /    ");
    m.contaCx = QStringLiteral("1001");
    m.historico = QStringLiteral("Baixa de Crédito");
    m.numOrd = QStringLiteral("000000000001");
    m.dc = QStringLiteral("C");
    m.valorMov = D("12.5");
    m.codTurno = QStringLiteral("1");
    try {
        PGravaMoviMenTurno(*cx, sessao, m);
        FAIL();
    } catch (const ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  QStringLiteral(
                      "Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!"));
    }
    saldo("01", "01/03/2012", "0");
    PGravaMoviMenTurno(*cx, sessao, m);
    m.numOrd = QStringLiteral("000000000002");
    m.dtMovimento = QStringLiteral("21/03/2012");
    m.codEmpresaDespesa = QStringLiteral("02");
    PGravaMoviMen(*cx, sessao, m);
    const db::Resultado r = cx->consultar(QStringLiteral(
        "SELECT DT_MOVIMENTO, CODEMPRESADESPESA, CODTURNO, USUARIO, VALORMOV FROM MOVIMEN ORDER BY NUMORD"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[0].data(u"DT_MOVIMENTO"), QDate(2012, 3, 20));
    EXPECT_EQ(r[0].texto(u"CODEMPRESADESPESA"), QStringLiteral("01"));
    EXPECT_EQ(r[0].texto(u"CODTURNO"), QStringLiteral("1"));
    EXPECT_EQ(r[0].texto(u"USUARIO"), QStringLiteral("ANA"));
    EXPECT_EQ(r[1].texto(u"CODEMPRESADESPESA"), QStringLiteral("02"));
    EXPECT_EQ(r[1].texto(u"CODTURNO"), QString());
    m.dtMovimento = QStringLiteral("32/01/2012");
    EXPECT_ANY_THROW(PGravaMoviMen(*cx, sessao, m));
}

TEST_F(CaixaTest, SaldoDoCaixa)
{
    EXPECT_EQ(FSaldoCaixa(*cx, QStringLiteral("01"), QStringLiteral("02/04/2012")), D("0"));
    saldo("01", "15/03/2012", "150");
    saldo("02", "01/01/2012", "7");
    EXPECT_EQ(FSaldoCaixa(*cx, QStringLiteral("01"), QStringLiteral("02/04/2012")), D("150"));
    EXPECT_EQ(FSaldoCaixa(*cx, QStringLiteral("01"), QStringLiteral("15/03/2012")), D("150"));
    EXPECT_EQ(FSaldoCaixa(*cx, QStringLiteral("01"), QStringLiteral("14/03/2012")), D("0"));
    saldo("03", "01/03/2012", "30");
    saldo("03", "10/04/2012", "40");
    EXPECT_EQ(FSaldoCaixa(*cx, QStringLiteral("03"), QStringLiteral("02/04/2012")), D("0"));
}

TEST_F(CaixaTest, SaldoBancario)
{
    const SaldoBancario invalida =
        PSaldoContaBancaria(*cx, QStringLiteral("01"), QStringLiteral("001"), QStringLiteral("1"),
                            QStringLiteral("9"), QStringLiteral("32/01/2012"), QString());
    EXPECT_TRUE(invalida.saldo.zero() && invalida.saldoConciliado.zero());
    for (const char *sql : {
             "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV, "
             "CONCILIADO) "
             "VALUES ('01', '001', '1', '9', '2012-01-10', '1', 'C', 100, 'S')",
             "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV, "
             "CONCILIADO) "
             "VALUES ('01', '001', '1', '9', '2012-01-20', '2', 'D', 30, 'N')",
             "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV, "
             "CONCILIADO) "
             "VALUES ('01', '001', '1', '9', '2012-02-20', '3', 'C', 5, 'S')",
         })
        cx->executarDireto(QString::fromLatin1(sql));
    const SaldoBancario s =
        PSaldoContaBancaria(*cx, QStringLiteral("01"), QStringLiteral("001"), QStringLiteral("1"),
                            QStringLiteral("9"), QStringLiteral("31/01/2012"), QString());
    EXPECT_EQ(s.saldo, D("70"));
    EXPECT_EQ(s.saldoConciliado, D("100"));
}

// Numbers drawn ahead go out first and in order; one left unused is skipped, never handed out
// later; another connection's draws never meet them.
TEST_F(CaixaTest, NumerosDeOrdemReservados)
{
    auto outra = banco.conectar();
    const auto numero = [](const QString &n) { return n.toLongLong(); };
    const qint64 antes = numero(FProximoNumOrd(*cx));
    std::vector<qint64> dados;
    {
        const ReservaNumOrd reserva(*cx, 3);
        dados.push_back(numero(FProximoNumOrd(*outra)));
        dados.push_back(numero(FProximoNumOrd(*cx)));
        dados.push_back(numero(FProximoNumOrd(*cx)));
    }
    dados.push_back(numero(FProximoNumOrd(*cx)));
    {
        const ReservaNumOrd vazia(*cx, 0);
        dados.push_back(numero(FProximoNumOrd(*cx)));
    }
    EXPECT_EQ(dados, (std::vector<qint64>{antes + 4, antes + 1, antes + 2, antes + 5, antes + 6}));
    EXPECT_EQ(FProximoNumOrd(*cx).size(), 12);
}
