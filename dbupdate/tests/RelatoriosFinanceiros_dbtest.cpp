// The tables the financial reports read and the program never writes: a pre-liquidation table made
// outside the program is kept with its rows, and the collection expenses take their keys themselves.
#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <algorithm>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

TEST(RelatoriosFinanceiros, PreLiquidacaoFeitaForaFicaComSuasLinhas)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto corte = std::find_if(todos.begin(), todos.end(), [](const dbupdate::Passo &p) {
        return p.nome == QLatin1String("RelatoriosFinanceiros_ChequesPreLiquidacao");
    });
    ASSERT_NE(corte, todos.end());
    BancoTeste antigo(BancoTeste::Conteudo::Vazio);
    {
        auto cx = antigo.conectar();
        ASSERT_TRUE(AtualizadorBanco(*cx, {todos.begin(), corte}).executar().ok());
        // As the pre-liquidation outside the program made it: fewer columns, one of its own.
        cx->executarDireto(S("CREATE TABLE PRELIQCHE (NUMPRELIQ INTEGER NOT NULL, CODBANCO VARCHAR(4), "
                             "NUMCHEQUE VARCHAR(10), VALOR NUMERIC(15,2), LOTE VARCHAR(5))"));
        cx->executar(
            S("INSERT INTO PRELIQCHE (NUMPRELIQ, CODBANCO, NUMCHEQUE, VALOR, LOTE) VALUES (3, '001', "
              "'77', 10.5, 'A')"));
    }
    auto cx = antigo.conectar();
    const auto r = AtualizadorBanco(*cx, todos).executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    const db::Resultado linhas =
        cx->consultar(S("SELECT NUMPRELIQ, LOTE, VALOR, SACADO, DT_ENTRADA, AGENCIA FROM PRELIQCHE"));
    ASSERT_EQ(linhas.quantidade(), 1);
    EXPECT_EQ(linhas[0].texto(u"LOTE"), S("A"));
    EXPECT_EQ(linhas[0].decimal(u"VALOR"), Decimal::doTexto(S("10.5")));
    EXPECT_TRUE(linhas[0].nulo(u"SACADO"));
}

TEST(RelatoriosFinanceiros, DespesasDeCobrancaTomamAChaveDoGerador)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    for (int i = 0; i < 3; ++i)
        cx->executar(
            S("INSERT INTO DESPESASDECOBRANCA (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, DATA, VALOR) "
              "VALUES ('01', '100', 'DP', '00000001', '2026-03-01', 2.5)"));
    QList<qint64> ids;
    for (const db::Linha &l : cx->consultar(S("SELECT ID FROM DESPESASDECOBRANCA ORDER BY ID")))
        ids << l.inteiro(u"ID");
    ASSERT_EQ(ids.size(), 3);
    EXPECT_GT(ids[0], 0);
    EXPECT_EQ(ids[1], ids[0] + 1);
    EXPECT_EQ(ids[2], ids[1] + 1);
}
