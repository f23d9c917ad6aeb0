// A start killed at any moment (by a logout, a crash, a power switch) must leave a database that
// the next start opens and completes. Each case runs child processes of this test program, kills
// them at random moments and then starts each database once more in another child. Two starts
// at once on one new database must both end on the finished one.
#include "dbupdate/AtualizadorBanco.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/InicioSistema.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include <csignal>

namespace {

const char *kVarArquivo = "CORVANE_INTERROMPE_BANCO";
const char *kVarModo = "CORVANE_INTERROMPE_MODO";
const char *kVarEsperado = "CORVANE_INTERROMPE_ESQUEMA";
const char *kVarMorte = "CORVANE_INTERROMPE_APOS";
const char *kVarSinal = "CORVANE_INTERROMPE_SINAL";

// What a child of the simultaneous starts prints.
const char *kMarcaCriou = "[inicio] criou o banco";
const char *kMarcaAchou = "[inicio] achou o banco pronto";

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

// `sinal`: a file whose appearance the child's creation steps wait for.
QProcess *iniciaFilho(const QString &arquivo, const QString &modo, QObject *dono, int morreApos,
                      const QString &esperado = {}, const QString &sinal = {})
{
    auto *p = new QProcess(dono);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVarArquivo), arquivo);
    env.insert(QString::fromLatin1(kVarModo), modo);
    env.insert(QString::fromLatin1(kVarEsperado), esperado);
    env.insert(QString::fromLatin1(kVarMorte), morreApos < 0 ? QString() : QString::number(morreApos));
    env.insert(QString::fromLatin1(kVarSinal), sinal);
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

bool esperaAte(const std::function<bool()> &condicao, int ms)
{
    const QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A loaded machine only makes a child slower: the parent waits as long as the child works and
// calls it stuck only after this long without using the processor (a wait on the disk counts as
// work), or after the limit.
constexpr int kParadoMs = 60000;
constexpr int kLimiteMs = 15 * 60 * 1000;

// The fields of /proc/<pid>[/task/<tid>]/stat after the command's name: [0] the state, [11] and
// [12] the user and system time.
QList<QByteArray> camposStat(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray s = f.readAll();
    return s.mid(s.lastIndexOf(')') + 2).split(' ');
}

// Each thread's state and the kernel function it sleeps in: where a stuck child is.
QString tarefas(qint64 pid)
{
    QStringList r;
    const QString pasta = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(pasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(pasta + u'/' + tid + QStringLiteral("/wchan"));
        const QByteArray onde = wchan.open(QIODevice::ReadOnly) ? wchan.readAll() : QByteArray();
        r << tid + u' ' +
                 QString::fromLatin1(camposStat(pasta + u'/' + tid + QStringLiteral("/stat")).value(0)) +
                 u' ' + QString::fromLatin1(onde);
    }
    return r.join(QStringLiteral(", "));
}

// Polls `condicao` while `filho` runs and works (see kParadoMs); empty once it holds, else why not.
QString esperaEnquantoTrabalha(QProcess *filho, const std::function<bool()> &condicao)
{
    const QDeadlineTimer limite(kLimiteMs);
    QDeadlineTimer parado(kParadoMs);
    QByteArray tempo;
    for (;;) {
        if (condicao())
            return {};
        if (filho->state() == QProcess::NotRunning)
            return filho->error() == QProcess::FailedToStart
                       ? QStringLiteral("não iniciou: ") + filho->errorString()
                       : QStringLiteral("terminou antes");
        const QList<QByteArray> c = camposStat(QStringLiteral("/proc/%1/stat").arg(filho->processId()));
        const QByteArray usado = c.value(11) + ' ' + c.value(12);
        if (usado != tempo || c.value(0) == "D") {
            tempo = usado;
            parado.setRemainingTime(kParadoMs);
        }
        if (parado.hasExpired() || limite.hasExpired())
            return QStringLiteral("ainda rodando após %1; tarefas: %2")
                .arg(limite.hasExpired()
                         ? QStringLiteral("%1 s").arg(kLimiteMs / 1000)
                         : QStringLiteral("%1 s sem usar o processador").arg(kParadoMs / 1000),
                     tarefas(filho->processId()));
        filho->waitForFinished(20);
    }
}

// Waits for the child to end (see kParadoMs); empty when it did, else why not.
QString esperaFim(QProcess *filho)
{
    const QString r =
        esperaEnquantoTrabalha(filho, [filho] { return filho->state() == QProcess::NotRunning; });
    if (r.isEmpty() && filho->error() == QProcess::FailedToStart)
        return QStringLiteral("não iniciou: ") + filho->errorString();
    return r;
}

// How a child ended and all it printed, for a failure's message; killed if still running.
QString relato(QProcess *filho, const QString &espera)
{
    QString como = espera;
    if (como.isEmpty())
        como = filho->exitStatus() == QProcess::CrashExit
                   ? QStringLiteral("morto pelo sinal %1").arg(filho->exitCode())
                   : QStringLiteral("saiu com o código %1").arg(filho->exitCode());
    if (filho->state() != QProcess::NotRunning) {
        filho->kill();
        filho->waitForFinished(-1);
    }
    const QString saida = QString::fromUtf8(filho->readAll());
    // From the test's own lines on, the framework's banner left out.
    const qsizetype inicio = saida.indexOf(QLatin1String("[ RUN      ]"));
    return como + QStringLiteral("; saída:\n") + saida.mid(inicio < 0 ? 0 : inicio).right(8000);
}

// The kernel lists a process blocked on a flock(2) lock as a "->" line with its pid.
bool esperandoTrava(qint64 pid)
{
    QFile f(QStringLiteral("/proc/locks"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QRegularExpression bloqueado(QStringLiteral("->\\s+FLOCK\\s+\\S+\\s+WRITE\\s+%1\\s").arg(pid));
    return bloqueado.match(QString::fromLatin1(f.readAll())).hasMatch();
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
    std::vector<bool> mortos;
    std::vector<QProcess *> filhos;
    for (int i = 0; i < quantos; ++i) {
        arquivos.push_back(pasta.filePath(QStringLiteral("banco%1.gdb").arg(i)));
        if (modo == QLatin1String("atualiza"))
            QFile::copy(vazio, arquivos.back());
        momentos.push_back(int(QRandomGenerator::global()->bounded(0, i < quantos / 4 ? 200 : ate)));
        filhos.push_back(iniciaFilho(arquivos.back(), modo, &dono, momentos.back()));
    }
    for (size_t i = 0; i < filhos.size(); ++i) {
        // A next start must never meet a child still working on its database.
        const QString espera = esperaFim(filhos[i]);
        mortos.push_back(espera.isEmpty() && filhos[i]->exitStatus() == QProcess::CrashExit);
        if (!espera.isEmpty())
            r.falhas << QStringLiteral("primeiro início, morte marcada aos %1 ms: ").arg(momentos[i]) +
                            relato(filhos[i], espera);
        else if (mortos.back())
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
        const QString espera = esperaFim(f);
        if (!espera.isEmpty() || f->exitStatus() != QProcess::NormalExit || f->exitCode() != 0) {
            const QString linha = QStringLiteral("%1 aos %2 ms, início seguinte %3")
                                      .arg(mortos[i] ? QStringLiteral("morto") : QStringLiteral("não morto"))
                                      .arg(momentos[i])
                                      .arg(relato(f, espera));
            (linha.contains(QLatin1String("internal Firebird consistency check")) ? r.danificados : r.falhas)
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
    if (qEnvironmentVariable(kVarModo) == QLatin1String("simultaneo")) {
        const QString sinal = qEnvironmentVariable(kVarSinal);
        const auto atualizaAposSinal = [&sinal](db::Conexao &c) {
            // Keeps the creation under way until the parent saw the other start arrive.
            esperaAte([&sinal] { return sinal.isEmpty() || QFileInfo::exists(sinal); }, kLimiteMs);
            return atualiza(c);
        };
        bool criou = false;
        try {
            criou = shell::criaBancoAusente(p, atualizaAposSinal);
        } catch (const std::exception &e) {
            FAIL() << e.what();
        }
        std::cout << (criou ? kMarcaCriou : kMarcaAchou) << std::endl;
        return;
    }
    if (qEnvironmentVariable(kVarModo) != QLatin1String("atualiza"))
        shell::criaBancoAusente(p, atualiza);
    db::Conexao c;
    c.conectar(p);
    const QStringList falhas = shell::atualizaComCopia(
        c, {},
        [](db::Conexao &c) {
            return dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).temPendencias();
        },
        atualiza, [](const shell::Aviso &a) { std::cout << a.texto.toStdString() << std::endl; });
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

// The second start arrives while the first builds the new database: it waits for that creation
// to end and finds the finished database, and neither removes the other's files.
TEST(Interrupcao, SegundoInicioEsperaACriacaoDoPrimeiro)
{
    if (teste::BancoTeste::viaServidor())
        GTEST_SKIP() << "cria um arquivo embutido; corre sem o servidor";
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/corvane-simultaneo-XXXXXX"));
    QObject dono;
    const QString arquivo = pasta.filePath(QStringLiteral("banco.gdb"));
    const QString temporario = shell::arquivoBancoEmConstrucao(QFileInfo(arquivo).absoluteFilePath());
    const QString sinal = pasta.filePath(QStringLiteral("segundo-chegou"));

    QProcess *primeiro = iniciaFilho(arquivo, QStringLiteral("simultaneo"), &dono, -1, {}, sinal);
    QByteArray saidaPrimeiro, saidaSegundo;
    QString espera = esperaEnquantoTrabalha(primeiro, [&] { return QFileInfo::exists(temporario); });
    ASSERT_TRUE(espera.isEmpty()) << relato(primeiro, espera).toStdString();
    QProcess *segundo = iniciaFilho(arquivo, QStringLiteral("simultaneo"), &dono, -1);
    espera = esperaEnquantoTrabalha(segundo, [&] { return esperandoTrava(segundo->processId()); });
    EXPECT_TRUE(espera.isEmpty()) << relato(segundo, espera).toStdString();
    EXPECT_FALSE(QFileInfo::exists(arquivo)); // the first is still building
    {
        QFile f(sinal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    for (auto [filho, saida] : {std::pair{primeiro, &saidaPrimeiro}, std::pair{segundo, &saidaSegundo}}) {
        espera = esperaFim(filho);
        EXPECT_TRUE(espera.isEmpty()) << relato(filho, espera).toStdString();
        *saida += filho->readAll();
        EXPECT_EQ(filho->exitStatus(), QProcess::NormalExit) << saida->toStdString();
        EXPECT_EQ(filho->exitCode(), 0) << saida->toStdString();
    }
    EXPECT_TRUE(saidaPrimeiro.contains(kMarcaCriou)) << saidaPrimeiro.toStdString();
    EXPECT_TRUE(saidaSegundo.contains(kMarcaAchou)) << saidaSegundo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(temporario));

    db::Conexao c;
    c.conectar(parametrosDe(arquivo));
    EXPECT_TRUE(shell::FExisteTabela(c, QStringLiteral("PARACAD")));
    EXPECT_FALSE(dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).temPendencias());
}
