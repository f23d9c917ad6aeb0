// The recompute of grown tables' statistics waits for the user to pause, runs once a day, and
// never without a database open.
#include "app/RecalculoOcioso.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool registrada(db::Conexao &c)
{
    return !c.consultar(QStringLiteral("SELECT 1 FROM ESTATISTICASBD WHERE TABELA = 'CRESCE'")).vazio();
}

TEST(RecalculoOcioso, SoDepoisDaPausaDoUsuarioUmaVezPorDia)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    const std::unique_ptr<db::Conexao> c = banco.conectar();
    c->executarDireto(QStringLiteral("CREATE TABLE CRESCE (ID INTEGER NOT NULL PRIMARY KEY)"));
    c->executarDireto(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                       "I = I + 1; INSERT INTO CRESCE (ID) VALUES (:I); END END"));
    bool aberto = false;
    app::RecalculoOcioso r(
        [&]() -> std::optional<db::Conexao::Parametros> {
            if (!aberto)
                return std::nullopt;
            return banco.parametros();
        },
        300);
    QSignalSpy fim(&r, &app::RecalculoOcioso::terminado);

    // Idle, but no database open yet.
    QThread::msleep(350);
    r.confere();
    EXPECT_FALSE(r.rodando());
    EXPECT_FALSE(r.feitoHoje());

    // A key the user pressed starts the wait again.
    aberto = true;
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&r, &tecla);
    r.confere();
    EXPECT_FALSE(r.rodando());
    EXPECT_FALSE(registrada(*c));

    QThread::msleep(350);
    r.confere();
    ASSERT_TRUE(r.rodando() || fim.count() == 1);
    ASSERT_TRUE(fim.count() == 1 || fim.wait(20000));
    EXPECT_TRUE(r.feitoHoje());
    EXPECT_TRUE(registrada(*c));

    // Once a day: the next pause does not count again.
    c->executar(QStringLiteral("DELETE FROM ESTATISTICASBD"));
    QThread::msleep(350);
    r.confere();
    EXPECT_FALSE(r.rodando());
    EXPECT_FALSE(registrada(*c));
}

} // namespace
