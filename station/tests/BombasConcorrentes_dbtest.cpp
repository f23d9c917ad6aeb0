// Several workstations saving nozzles at the same moment through the server: the concentrator
// address and the nozzle number stay unique and the tank takes no more nozzles than it has places.
#include "shell/nucleo/ErroNegocio.h"
#include "station/Bombas.h"
#include "station/Tanques.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

// Child k's nozzle: pump k, nozzle 10 + k, always concentrator 001, on the tank with two places.
posto::BicoGravacao bicoDoFilho(int filho, int vez)
{
    posto::BicoGravacao b;
    b.bico = {{QStringLiteral("CODEMPRESA"), QStringLiteral("01")},
              {QStringLiteral("CODBICO"),
               QStringLiteral("%1/%2").arg(filho, 2, 10, QLatin1Char('0')).arg(10 + vez)},
              {QStringLiteral("CODTANQUE"), QStringLiteral("01/01")},
              {QStringLiteral("DESCRICAO"), QStringLiteral("BICO")},
              {QStringLiteral("VIRABOMBA"), D("999999")},
              {QStringLiteral("ENCERRANTEINI"), D("0")},
              {QStringLiteral("CODCONCENTRADOR"), QStringLiteral("%1").arg(vez % 2 ? 100 + filho : 1)}};
    b.dadosBomba = {QStringLiteral("SN"), QStringLiteral("F"), QStringLiteral("M"), 0};
    return b;
}

} // namespace

TEST(BombasConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    const shell::Sessao sessao;
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        c->iniciarTransacao();
        try {
            posto::PGravaBico(*c, sessao, bicoDoFilho(filho, i), shell::ModoTela::Inclusao);
            c->confirmarTransacao();
        } catch (const shell::ErroNegocio &) {
            c->desfazerTransacao(); // refused: taken by another workstation first
        } catch (const std::exception &e) {
            c->desfazerTransacao();
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(BombasConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000045', 'GASOLINA', '007')"));
    c->executarDireto(
        QStringLiteral("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, DESCRICAO, NUMBICOS, CODPROD) "
                       "VALUES ('01', '01/01', 'GASOLINA', 3, '000045')"));
    teste::rodaFilhos(QStringLiteral("BombasConcorrentes.ProcessoFilho"), banco.parametros().banco, 4, 4);
    const auto n = [&c](const char *sql) {
        return c->consultar(QString::fromLatin1(sql)).primeira().inteiro(u"N");
    };
    EXPECT_EQ(n("SELECT COUNT(*) AS N FROM BOMBAS"), 3); // the tank's places, all taken
    EXPECT_EQ(n("SELECT COUNT(*) AS N FROM BOMBAS WHERE CODCONCENTRADOR = '001'"), 1);
    EXPECT_EQ(n("SELECT COUNT(DISTINCT SUBSTRING(CODBICO FROM 4 FOR 2)) AS N FROM BOMBAS"), 3);
}
