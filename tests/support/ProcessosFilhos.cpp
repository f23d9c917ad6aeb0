#include "tests/support/ProcessosFilhos.h"

#include "shell/db/UnidadeTrabalho.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

namespace teste {

QProcessEnvironment ambienteDoFilho()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        env.remove(QString::fromLatin1(v));
    return env;
}

void rodaFilhos(const QString &filtro, const QString &banco, int processos, int gravacoes)
{
    std::vector<std::unique_ptr<QProcess>> filhos;
    for (int i = 0; i < processos; ++i) {
        auto f = std::make_unique<QProcess>();
        QProcessEnvironment env = ambienteDoFilho();
        env.insert(QString::fromLatin1(kVarBancoFilho), banco);
        env.insert(QString::fromLatin1(kVarNumeroFilho), QString::number(i));
        env.insert(QString::fromLatin1(kVarGravacoesFilho), QString::number(gravacoes));
        f->setProcessEnvironment(env);
        f->setProcessChannelMode(QProcess::MergedChannels);
        f->start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                 {QStringLiteral("--gtest_filter=") + filtro});
        filhos.push_back(std::move(f));
    }
    for (auto &f : filhos) {
        ASSERT_TRUE(f->waitForFinished(900000));
        EXPECT_EQ(f->exitCode(), 0) << f->readAll().toStdString();
    }
}

bool ehFilho()
{
    return !qEnvironmentVariableIsEmpty(kVarBancoFilho);
}

std::unique_ptr<db::Conexao> conexaoDoFilho()
{
    db::Conexao::Parametros p;
    p.banco = qEnvironmentVariable(kVarBancoFilho);
    p.usuario = qEnvironmentVariable("CORVANE_TESTE_USUARIO", QStringLiteral("SYSDBA"));
    p.senha = qEnvironmentVariable("CORVANE_TESTE_SENHA");
    // Lock waits as the program's: until the holder ends, a crossing broken by the engine.
    auto c = std::make_unique<db::Conexao>();
    c->conectar(p);
    // A clerk asked "Deseja continuar tentando?" goes on: on a loaded server a unit may be
    // outrun for more than the 10 s before the question; a real livelock still ends in 2 min.
    shell::perguntaRetentativaInstalada() = [inicio = QDateTime::currentMSecsSinceEpoch()](int) {
        return QDateTime::currentMSecsSinceEpoch() - inicio < 120000;
    };
    return c;
}

int numeroDoFilho()
{
    return qEnvironmentVariableIntValue(kVarNumeroFilho);
}

int gravacoesDoFilho()
{
    return qEnvironmentVariableIntValue(kVarGravacoesFilho);
}

} // namespace teste
