// The application object is made once per process: each case runs in a child process of this
// test program, as the program itself would.
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Aplicacao.h"
#include "tests/support/BancoTeste.h"

#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using namespace shell;

namespace {

const char *kVarModo = "CORVANE_APLICACAO_MODO";
const char *kVarBanco = "CORVANE_APLICACAO_BANCO";
const char *kVarMarca = "CORVANE_APLICACAO_MARCA";

QProcess *iniciaFilho(const QString &modo, const QMap<QString, QString> &extras, QObject *dono)
{
    auto *p = new QProcess(dono);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVarModo), modo);
    for (auto it = extras.cbegin(); it != extras.cend(); ++it)
        env.insert(it.key(), it.value());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
             {QStringLiteral("--gtest_filter=AplicacaoCorvane.ProcessoFilho")});
    return p;
}

// A child window that, as the forms do, keeps its state when it closes.
class JanelaComEstado : public QWidget
{
public:
    explicit JanelaComEstado(QString marca) : m_marca(std::move(marca)) {}

protected:
    void closeEvent(QCloseEvent *e) override
    {
        QFile f(m_marca);
        if (f.open(QIODevice::WriteOnly))
            f.write("estado gravado");
        QWidget::closeEvent(e);
    }

private:
    QString m_marca;
};

int excecoes(int argc, char **argv)
{
    AplicacaoCorvane app(argc, argv);
    MensageiroGravador mensagens;
    QLineEdit busca;
    // What a search does with a text it cannot take.
    QObject::connect(&busca, &QLineEdit::textChanged, [](const QString &t) {
        if (t.size() > 3)
            throw db::ErroBanco(QStringLiteral("Texto maior que o tamanho do campo"));
    });
    busca.show();
    QTimer::singleShot(0, [] { throw ErroNegocio(QStringLiteral("falhou no temporizador")); });
    QTimer::singleShot(0, [] { throw std::runtime_error("sem tipo"); });
    QTimer::singleShot(0, [&] { QTest::keyClicks(&busca, QStringLiteral("%%%%%")); });
    QTimer::singleShot(0, [&] {
        // Still running, and the field kept what was typed.
        for (const QString &t : mensagens.textos())
            std::printf("mensagem: %s\n", t.toUtf8().constData());
        std::printf("campo: %s\n", busca.text().toUtf8().constData());
        std::fflush(stdout);
        QCoreApplication::exit(7);
    });
    return QApplication::exec();
}

int sinal(int argc, char **argv)
{
    AplicacaoCorvane::reservaSinaisDeFim();
    AplicacaoCorvane app(argc, argv);
    db::Conexao::Parametros p;
    p.banco = qEnvironmentVariable(kVarBanco);
    p.usuario = qEnvironmentVariable("CORVANE_TESTE_USUARIO", QStringLiteral("SYSDBA"));
    p.senha = qEnvironmentVariable("CORVANE_TESTE_SENHA");
    db::Conexao c;
    c.conectar(p);
    // Work not yet saved.
    c.iniciarTransacao();
    c.executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    app.terminaPorSinais();

    QMainWindow principal;
    auto *area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    area->addSubWindow(new JanelaComEstado(qEnvironmentVariable(kVarMarca)))->show();
    principal.show();
    // The signal comes while a modal dialog waits, as the first login does.
    QTimer::singleShot(0, [&principal] {
        QDialog pergunta(&principal);
        QTimer::singleShot(0, [] {
            std::printf("pronto\n");
            std::fflush(stdout);
        });
        pergunta.exec();
    });
    const int r = QApplication::exec();
    std::printf("fim %d\n", r);
    std::fflush(stdout);
    return r;
}

} // namespace

// What each child does; it runs only when started by the cases below.
TEST(AplicacaoCorvane, ProcessoFilho)
{
    const QString modo = qEnvironmentVariable(kVarModo);
    if (modo.isEmpty())
        GTEST_SKIP() << "só como processo filho dos casos da aplicação";
    static int argc = 1;
    static char nome[] = "corvane_teste";
    static char *argv[] = {nome, nullptr};
    std::_Exit(modo == QLatin1String("excecao") ? excecoes(argc, argv) : sinal(argc, argv));
}

// The program gives its name alone: a display name, once set, is appended by Qt to every window's
// title and no longer follows the name.
TEST(AplicacaoCorvane, NomeSemNomeDeExibicao)
{
    const QString antes = QCoreApplication::applicationName();
    AplicacaoCorvane::nomeia();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("CorvanePosto"));
    QCoreApplication::setApplicationName(QStringLiteral("Outro"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Outro"));
    QCoreApplication::setApplicationName(antes);
}

TEST(AplicacaoCorvane, ExcecaoQueEscapaDeUmEventoViraMensagemEOProgramaSegue)
{
    QObject dono;
    QProcess *f = iniciaFilho(QStringLiteral("excecao"), {}, &dono);
    ASSERT_TRUE(f->waitForFinished(20000));
    const QString saida = QString::fromUtf8(f->readAll());
    EXPECT_EQ(f->exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(f->exitCode(), 7) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("mensagem: falhou no temporizador\n"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("mensagem: sem tipo\n"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("mensagem: Texto maior que o tamanho do campo\n")))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("campo: %%%%%\n"))) << saida.toStdString();
}

TEST(AplicacaoCorvane, SigtermESigintTerminamComoFecharAJanela)
{
    for (const int sinalEnviado : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sinalEnviado == SIGTERM ? "SIGTERM" : "SIGINT");
        teste::BancoTeste banco(teste::BancoTeste::Conteudo::Vazio);
        banco.conectar()->executarDireto(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)"));
        QTemporaryDir pasta;
        const QString marca = pasta.filePath(QStringLiteral("estado"));
        QObject dono;
        QProcess *f = iniciaFilho(QStringLiteral("sinal"),
                                  {{QString::fromLatin1(kVarBanco), banco.parametros().banco},
                                   {QString::fromLatin1(kVarMarca), marca}},
                                  &dono);
        QByteArray saida;
        QElapsedTimer espera;
        espera.start();
        while (!saida.contains("pronto\n") && espera.elapsed() < 20000 && f->waitForReadyRead(20000))
            saida += f->readAll();
        ASSERT_TRUE(saida.contains("pronto\n")) << saida.toStdString();

        QElapsedTimer fim;
        fim.start();
        ::kill(pid_t(f->processId()), sinalEnviado);
        ASSERT_TRUE(f->waitForFinished(2000)) << "ainda rodando 2 s depois do sinal";
        EXPECT_LT(fim.elapsed(), 2000);
        saida += f->readAll();
        EXPECT_EQ(f->exitStatus(), QProcess::NormalExit) << saida.toStdString();
        EXPECT_EQ(f->exitCode(), 0) << saida.toStdString();
        EXPECT_TRUE(saida.contains("fim 0\n")) << saida.toStdString();
        EXPECT_TRUE(QFile::exists(marca));
        // The unsaved row was rolled back, and the database opens again.
        auto c = banco.conectar();
        EXPECT_TRUE(c->consultar(QStringLiteral("SELECT ID FROM T")).vazio());
    }
}
