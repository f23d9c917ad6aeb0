// A start killed at any moment (by a logout, a crash, a power switch) must leave a database that
// the next start opens and completes. Each case runs child processes of this test program, kills
// them at random moments and then starts each database once more in another child.
#include "dbupdate/AtualizadorBanco.h"
#include "shell/inicio/InicioSistema.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <csignal>

namespace {

const char *kVarArquivo = "CORVANE_INTERROMPE_BANCO";
const char *kVarModo = "CORVANE_INTERROMPE_MODO";
const char *kVarEsperado = "CORVANE_INTERROMPE_ESQUEMA";
const char *kVarMorte = "CORVANE_INTERROMPE_APOS";

db::Conexao::Parametros parametrosDe(const QString &arquivo)
{
    db::Conexao::Parametros p;
    p.banco = arquivo;
    p.usuario = QStringLiteral("SYSDBA");
    return p;
}

QStringList atualiza(db::Conexao &c)
{
    dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
    return a.executar().linhasFalhas();
}

QProcess *iniciaFilho(const QString &arquivo, const QString &modo, QObject *dono, int morreApos,
                      const QString &esperado = {})
{
    auto *p = new QProcess(dono);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVarArquivo), arquivo);
    env.insert(QString::fromLatin1(kVarModo), modo);
    env.insert(QString::fromLatin1(kVarEsperado), esperado);
    env.insert(QString::fromLatin1(kVarMorte), morreApos < 0 ? QString() : QString::number(morreApos));
    // The engine's shared lock files of a killed process stay behind: each database gets a lock
    // folder of its own, which its next start meets as a restarted program would, and no other
    // test ever waits on what a killed child held.
    const QString bloqueio = arquivo + QStringLiteral(".bloqueio");
    QDir().mkpath(bloqueio);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), bloqueio);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
             {QStringLiteral("--gtest_filter=Interrupcao.ProcessoFilho")});
    return p;
}

struct Resultado
{
    int interrompidos = 0;
    QStringList falhas; // one line per database the next start did not complete
    // Of those, the files the engine itself found damaged ("internal … consistency check"), which
    // a kill during a step can leave unless the copy made before the steps goes back.
    QStringList danificados;
};

// `quantos` children run `modo` on databases of their own and are killed at random moments of
// their work, up to `ate` ms (a quarter of them within 200 ms); then each database is started
// once more, normally, and must end with every step done and the schema of a new database.
Resultado interrompe(const QString &modo, int quantos, int ate)
{
    Resultado r;
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/corvane-interrompe-XXXXXX"));
    QObject dono;
    // An installation's database that gets its steps: an empty one, as an older version made it,
    // so that the kills hit the steps themselves.
    const QString vazio = pasta.filePath(QStringLiteral("vazio.gdb"));
    if (modo == QLatin1String("atualiza"))
        db::Conexao::criarBanco(parametrosDe(vazio));
    std::vector<QString> arquivos;
    std::vector<int> momentos;
    std::vector<QProcess *> filhos;
    for (int i = 0; i < quantos; ++i) {
        arquivos.push_back(pasta.filePath(QStringLiteral("banco%1.gdb").arg(i)));
        if (modo == QLatin1String("atualiza"))
            QFile::copy(vazio, arquivos.back());
        momentos.push_back(int(QRandomGenerator::global()->bounded(0, i < quantos / 4 ? 200 : ate)));
        filhos.push_back(iniciaFilho(arquivos.back(), modo, &dono, momentos.back()));
    }
    for (QProcess *f : filhos) {
        f->waitForFinished(60000);
        if (f->exitStatus() == QProcess::CrashExit)
            ++r.interrompidos;
    }

    // The next starts, each comparing its schema with a new database's.
    const QString esperado = pasta.filePath(QStringLiteral("esperado.txt"));
    {
        teste::BancoTeste limpo;
        auto c = limpo.conectar();
        QFile f(esperado);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(teste::textoDescricao(teste::descricaoEsquema(*c)).toUtf8()) < 0)
            r.falhas << QStringLiteral("sem a descrição esperada");
    }
    std::vector<QProcess *> seguintes;
    for (const QString &a : arquivos)
        seguintes.push_back(iniciaFilho(a, QStringLiteral("inicio"), &dono, -1, esperado));
    for (size_t i = 0; i < seguintes.size(); ++i) {
        QProcess *f = seguintes[i];
        if (!f->waitForFinished(60000) || f->exitStatus() != QProcess::NormalExit || f->exitCode() != 0) {
            const QString saida = QString::fromUtf8(f->readAll());
            const QString linha = QStringLiteral("morto aos %1 ms: ").arg(momentos[i]) +
                                  saida.section(QStringLiteral("[ RUN      ]"), 1).left(1500);
            (saida.contains(QLatin1String("internal Firebird consistency check")) ? r.danificados : r.falhas)
                << linha;
        }
    }
    return r;
}

} // namespace

// What each child does; it runs only when started by the cases below.
TEST(Interrupcao, ProcessoFilho)
{
    const QString arquivo = qEnvironmentVariable(kVarArquivo);
    if (arquivo.isEmpty())
        GTEST_SKIP() << "só como processo filho dos casos de interrupção";
    const db::Conexao::Parametros p = parametrosDe(arquivo);
    // Killed from within, so that the moment counts from the start of the work itself.
    bool morre = false;
    const int apos = qEnvironmentVariableIntValue(kVarMorte, &morre);
    if (morre)
        std::thread([apos] {
            std::this_thread::sleep_for(std::chrono::milliseconds(apos));
            ::raise(SIGKILL);
        }).detach();
    // As the program starts: a copy an interrupted update left goes back first.
    shell::restauraCopiaDeAtualizacao(p);
    if (qEnvironmentVariable(kVarModo) != QLatin1String("atualiza"))
        shell::criaBancoAusente(p, atualiza);
    db::Conexao c;
    c.conectar(p);
    const QStringList falhas = shell::atualizaComCopia(
        c, {},
        [](db::Conexao &c) {
            return !dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).pendentes().isEmpty();
        },
        atualiza);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    const QString esperado = qEnvironmentVariable(kVarEsperado);
    if (!esperado.isEmpty()) {
        QFile f(esperado);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString dif = teste::diferencaDescricoes(teste::linhasDescricao(QString::fromUtf8(f.readAll())),
                                                       teste::descricaoEsquema(c), 30);
        EXPECT_TRUE(dif.isEmpty()) << dif.toStdString();
    }
}

TEST(Interrupcao, PrimeiroInicioMortoNaoDeixaBancoQuebrado)
{
    if (teste::BancoTeste::viaServidor())
        GTEST_SKIP() << "mata o motor embutido; corre sem o servidor";
    const Resultado r = interrompe(QStringLiteral("inicio"), 20, 1400);
    EXPECT_GE(r.interrompidos, 10);
    EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.size() << " de 20:\n"
                                    << r.falhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.danificados.isEmpty()) << r.danificados.join(QLatin1Char('\n')).toStdString();
}

TEST(Interrupcao, PassoMortoECompletadoNoInicioSeguinte)
{
    if (teste::BancoTeste::viaServidor())
        GTEST_SKIP() << "mata o motor embutido; corre sem o servidor";
    const Resultado r = interrompe(QStringLiteral("atualiza"), 20, 1400);
    EXPECT_GE(r.interrompidos, 10);
    EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.size() << " de 20:\n"
                                    << r.falhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.danificados.isEmpty()) << r.danificados.join(QLatin1Char('\n')).toStdString();
}
