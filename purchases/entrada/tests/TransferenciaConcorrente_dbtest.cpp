// Two workstations receiving the same sister branch's transfer invoice at once, through the server.
#include "purchases/entrada/Transferencias.h"

#include "shell/db/Conexao.h"
#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString kChave = QStringLiteral("02000000011");

// Each child receives the invoice in one unit: the claim, then the entry's own rows (a row of RECEBIDAS
// stands for them), held a while so that the other child's claim meets it.
TEST(TransferenciaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("UmaEstacaoRecebeAOutraSabe");
    auto c = teste::conexaoDoFilho();
    bool recebida = false;
    ASSERT_NO_THROW(shell::PExecutaUnidade(*c, [&] {
        recebida = compras::FMarcaNotaRecebida(*c, kChave);
        if (!recebida)
            return;
        c->executar(QStringLiteral("INSERT INTO RECEBIDAS (FILHO) VALUES (:F)"),
                    {{QStringLiteral("F"), teste::numeroDoFilho()}});
        QThread::msleep(400);
    }));
}

// One workstation receives it (one entry's rows, the invoice marked), the other is told it is received:
// no error, nothing of its own written.
TEST(TransferenciaConcorrente, UmaEstacaoRecebeAOutraSabe)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executarDireto(QStringLiteral("CREATE TABLE RECEBIDAS (FILHO INTEGER)"));
    c->executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO) VALUES ('02', "
                               "'00000001', '1', '51')"));
    teste::rodaFilhos(QStringLiteral("TransferenciaConcorrente.ProcessoFilho"), banco.parametros().banco, 2,
                      1);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM RECEBIDAS")).primeira().inteiro(u"N"),
              1);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT NFTRANSF FROM NFSAIDC")).primeira().texto(u"NFTRANSF"),
              QStringLiteral("S"));
}

} // namespace
