// Several workstations writing off one credit at the same moment through the server: each use
// waits for the credit's row, so together they never use more than the credit holds.
#include "clients/Creditos.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

// What each child process of the test below does; skipped when run on its own.
TEST(CreditosConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.UsuarioAtual = QStringLiteral("ADMIN");
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        EntradaCredito e;
        e.modo = shell::ModoTela::Inclusao;
        e.codCliente = QStringLiteral("00000001");
        e.tipoDocumento = QStringLiteral("99");
        e.documento = QStringLiteral("NF1");
        e.baixa = true;
        e.tipoDocumentoBaixa = QStringLiteral("99");
        e.documentoBaixa = QStringLiteral("P%1-%2").arg(filho).arg(i);
        e.data = QStringLiteral("10/12/2026");
        e.valor = D("1.00");
        try {
            PGravaCredito(*c, sessao, e);
        } catch (const shell::ErroNegocio &erro) {
            // Only the balance may refuse: anything else is a fault of the race.
            EXPECT_EQ(erro.texto(), S("O total do crédito aproveitado é maior que o crédito gerado!"));
        }
    }
}

// Write-offs of 0,755 from several workstations: each is 0,76, the balance of 3,00 takes three.
TEST(CreditosConcorrentes, ProcessoFilhoCentavos)
{
    TESTE_SO_COMO_FILHO_DE("CentavosPeloServidor");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.UsuarioAtual = QStringLiteral("ADMIN");
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        EntradaCredito e;
        e.modo = shell::ModoTela::Inclusao;
        e.codCliente = QStringLiteral("00000001");
        e.tipoDocumento = QStringLiteral("99");
        e.documento = QStringLiteral("NF1");
        e.baixa = true;
        e.tipoDocumentoBaixa = QStringLiteral("99");
        e.documentoBaixa = QStringLiteral("C%1-%2").arg(teste::numeroDoFilho()).arg(i);
        e.data = QStringLiteral("10/12/2026");
        e.valor = D("0.755");
        try {
            PGravaCredito(*c, sessao, e);
        } catch (const shell::ErroNegocio &erro) {
            EXPECT_EQ(erro.texto(), S("O total do crédito aproveitado é maior que o crédito gerado!"));
        }
    }
}

TEST(CreditosConcorrentes, CentavosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'JOSE')"));
    c->executar(QStringLiteral(
        "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
        "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO) "
        "VALUES ('01', '99', 'NF1', '00000001', 'C', '0', '00000000', '2026-12-01', 3, 0)"));
    teste::rodaFilhos(QStringLiteral("CreditosConcorrentes.ProcessoFilhoCentavos"), banco.parametros().banco,
                      4, 2);
    const db::Linha r = c->consultar(QStringLiteral("SELECT COUNT(*) AS N, SUM(VALORMOVIMENTO) AS USADO, "
                                                    "MIN(VALORMOVIMENTO) AS MENOR FROM CREDITOS WHERE "
                                                    "TIPOREGISTRO = 'M'"))
                            .primeira();
    EXPECT_EQ(r.inteiro(u"N"), 3);
    EXPECT_EQ(r.decimal(u"USADO"), D("2.28"));
    EXPECT_EQ(r.decimal(u"MENOR"), D("0.76"));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"))
                  .primeira()
                  .decimal(u"VALORAPROVEITADO"),
              D("2.28"));
}

TEST(CreditosConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'JOSE')"));
    c->executar(QStringLiteral(
        "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
        "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO) "
        "VALUES ('01', '99', 'NF1', '00000001', 'C', '0', '00000000', '2026-12-01', 30, 0)"));
    constexpr int kProcessos = 4, kTentativas = 10; // 40 uses of 1.00 for a credit of 30.00
    teste::rodaFilhos(QStringLiteral("CreditosConcorrentes.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kTentativas);
    const db::Linha r =
        c->consultar(QStringLiteral("SELECT COUNT(*) AS N, SUM(VALORMOVIMENTO) AS USADO FROM CREDITOS WHERE "
                                    "TIPOREGISTRO = 'M'"))
            .primeira();
    EXPECT_EQ(r.inteiro(u"N"), 30);
    EXPECT_EQ(r.decimal(u"USADO"), D("30"));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"))
                  .primeira()
                  .decimal(u"VALORAPROVEITADO"),
              D("30"));
}
