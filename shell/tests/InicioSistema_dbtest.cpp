#include "dbupdate/AtualizadorBanco.h"
#include "shell/inicio/InicioSistema.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace shell;
using teste::BancoTeste;

namespace {

// Owner-only, as an installation keeps the files that hold passwords.
void escreve(const QString &arquivo, const QString &texto)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QTextStream(&f) << texto;
}

// The inverse of the ini credentials' unscrambling, to write test files. The alphabet repeats
// a digit, so the pair is searched among the characters that read back as their own index.
QString embaralha(const QString &texto)
{
    static const QString alfabeto = QStringLiteral("0584797612EBCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const char chave[] = "QOPRUZ";
    unsigned estado = 0;
    QString saida;
    for (int n = 1; n <= texto.size(); ++n) {
        const int codigo = texto[n - 1].unicode() & 0xFF;
        const int k = int((estado / 256) % 19);
        const int x = codigo ^ int(estado % 256);
        bool achou = false;
        for (int i1 = 0; i1 < 36 && !achou; ++i1)
            for (int i2 = 0; i2 < 36 && !achou; ++i2)
                if (alfabeto.indexOf(alfabeto[i1]) == i1 && alfabeto.indexOf(alfabeto[i2]) == i2 &&
                    (((i1 - k) + 16 * (i2 - k)) & 0xFF) == x) {
                    saida += alfabeto[i1];
                    saida += alfabeto[i2];
                    achou = true;
                }
        estado ^= unsigned(codigo);
        estado = ((unsigned(chave[n % 6]) + estado) * 17) % 17185;
    }
    return saida;
}

int modo(const QString &arquivo)
{
    struct stat st;
    if (::stat(QFile::encodeName(arquivo).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

const char *kCaminhoErrado =
    "Você passou o caminho errado para o BDE, e será restaurdado a configuração anterior";
const QString kImpossivel = QStringLiteral("Impossível conectar ao banco de dados pelo seguinte motivo: \r");

} // namespace

class InicioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pastaAtual.isValid());
        ASSERT_TRUE(pastaExe.isValid());
        ambiente.pastaAtual = pastaAtual.path();
        ambiente.pastaExecutavel = pastaExe.path();
        ambiente.bancoPadrao = banco.parametros().banco;
        ambiente.atualizaBanco = [this](db::Conexao &c) {
            ++atualizacoes;
            dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
            return a.executar().linhasFalhas();
        };
        ambiente.avisa = gravaAviso();
        credenciais();
    }

    // Through a server the tests need its credentials, as an installation keeps them.
    void credenciais()
    {
        const auto &p = banco.parametros();
        if (BancoTeste::viaServidor())
            escreve(pastaExe.filePath(QStringLiteral("Corvane.ini")),
                    QStringLiteral("[Conexao]\nUsuario=%1\nSenha=%2\n")
                        .arg(embaralha(p.usuario), embaralha(p.senha)));
    }

    // The start's messages, as they arise, in the recorder.
    std::function<void(const Aviso &)> gravaAviso()
    {
        return [this](const Aviso &a) { mensagens.mostrar(a.tipo, a.titulo, a.texto); };
    }

    BancoTeste banco;
    QTemporaryDir pastaAtual, pastaExe;
    AmbienteInicio ambiente;
    int atualizacoes = 0;
    MensageiroGravador mensagens;
};

TEST_F(InicioTest, SemArquivosUsaOBancoPadraoEDefineASessao)
{
    DadosMenuPrin dados(ambiente);
    Sessao antes;
    antes.UsuarioAtual = QStringLiteral("ANA");
    ASSERT_TRUE(dados.FormCreate(antes)) << dados.erroInicio().toStdString();
    EXPECT_TRUE(mensagens.mensagens().empty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(atualizacoes, 1);
    const Sessao &g = dados.sessao();
    EXPECT_EQ(g.UsuarioAtual, QStringLiteral("ANA")); // what the start does not read stays
    EXPECT_EQ(g.CodSistema, QStringLiteral("PST"));
    EXPECT_EQ(g.AnoBase, 50);
    EXPECT_FALSE(g.UsarIntegracao);
    EXPECT_EQ(g.VersaoSistema, QStringLiteral(" CorvanePosto v15.08re"));
    EXPECT_EQ(dados.Caption(), QStringLiteral("Corvane For Windows - CorvanePosto v15.08re"));
    EXPECT_EQ(g.TituloSistema, QStringLiteral("Sistema de Posto v15.08re"));
    EXPECT_EQ(g.ToleranciaTurno, QTime(0, 0));
    EXPECT_TRUE(g.DiretorioExecutavel.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFile::exists(g.DiretorioExecutavel + QStringLiteral("PDVLocal.db")));
    EXPECT_FALSE(g.NomeEmpresaPrincipal.isEmpty());
    EXPECT_TRUE(dados.CnCorvane().conectado());
    EXPECT_EQ(&dados.DbCorvane(), &dados.CnCorvane());
    EXPECT_TRUE(dados.CnCorvaneLocal().conectado());
    EXPECT_FALSE(dados.cnCorvaneFinanceiro().conectado());
    EXPECT_EQ(dados.itensPopEmpresa(), QStringList{QStringLiteral("01 -  Matriz")});
}

TEST_F(InicioTest, BancoPadraoAusenteECriadoComSuaPasta)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "a new database is created only for a local file";
    QTemporaryDir dados;
    ambiente.bancoPadrao = dados.filePath(QStringLiteral("sub/pasta/Corvane.gdb"));
    DadosMenuPrin d(ambiente);
    ASSERT_TRUE(d.FormCreate()) << d.erroInicio().toStdString();
    EXPECT_TRUE(QFile::exists(ambiente.bancoPadrao));
    EXPECT_EQ(modo(ambiente.bancoPadrao), 0600);
    // A second start finds nothing pending.
    DadosMenuPrin outra(ambiente);
    ASSERT_TRUE(outra.FormCreate());
    dbupdate::AtualizadorBanco a(outra.CnCorvane(), dbupdate::passosDoSistema());
    EXPECT_TRUE(a.pendentes().isEmpty());
}

// A new database takes its final name only once its steps are done; what an interrupted
// creation left is removed, never opened.
TEST_F(InicioTest, BancoNovoSoGanhaSeuNomeComOsPassosFeitos)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "a new database is created only for a local file";
    QTemporaryDir dados;
    ambiente.bancoPadrao = dados.filePath(QStringLiteral("Corvane.gdb"));
    const QString temporario = arquivoBancoEmConstrucao(ambiente.bancoPadrao);

    const auto atualizaDeVerdade = ambiente.atualizaBanco;
    ambiente.atualizaBanco = [&](db::Conexao &c) {
        QStringList falhas = atualizaDeVerdade(c);
        EXPECT_TRUE(QFile::exists(temporario));
        EXPECT_FALSE(QFile::exists(ambiente.bancoPadrao));
        return falhas << QStringLiteral("Passo X: falhou");
    };
    DadosMenuPrin falha(ambiente);
    EXPECT_FALSE(falha.FormCreate());
    EXPECT_FALSE(QFile::exists(ambiente.bancoPadrao));
    EXPECT_FALSE(QFile::exists(temporario));
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(kImpossivel));
    EXPECT_TRUE(mensagens.mensagens()[0].texto.contains(QStringLiteral("Passo X: falhou")));

    escreve(temporario, QStringLiteral("metade de um banco"));
    ambiente.atualizaBanco = atualizaDeVerdade;
    mensagens.limpa();
    DadosMenuPrin d(ambiente);
    ASSERT_TRUE(d.FormCreate()) << d.erroInicio().toStdString();
    EXPECT_TRUE(mensagens.mensagens().empty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(ambiente.bancoPadrao));
    EXPECT_FALSE(QFile::exists(temporario));
}

// A local database is copied before its pending steps run and the copy removed when they end;
// nothing is copied when nothing is pending, and a copy that cannot be made is said.
TEST_F(InicioTest, CopiaDoBancoSoDuranteOsPassos)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "only a local file is copied";
    const QString copia =
        arquivoCopiaAntesDaAtualizacao(QFileInfo(banco.parametros().banco).absoluteFilePath());
    struct Caso
    {
        const char *nome;
        bool pendentes, copiaImpossivel, copiaDuranteOsPassos;
    };
    for (const Caso c : {Caso{"pendentes", true, false, true}, Caso{"nada pendente", false, false, false},
                         Caso{"cópia impossível", true, true, false}}) {
        SCOPED_TRACE(c.nome);
        mensagens.limpa();
        // A folder where the copy is first written makes the copy fail.
        if (c.copiaImpossivel) {
            ASSERT_TRUE(QDir().mkpath(arquivoBancoEmConstrucao(copia)));
        }
        bool copiaVista = false, outraConectada = false;
        DadosMenuPrin *dados = nullptr;
        ambiente.temPassosPendentes = [&](db::Conexao &) { return c.pendentes; };
        ambiente.atualizaBanco = [&](db::Conexao &conexao) {
            copiaVista = QFileInfo(copia).size() > 0;
            outraConectada = dados->CnCorvaneLocal().conectado();
            conexao.executar(QStringLiteral("UPDATE PARACAD SET ANOBASE = 77"));
            return QStringList();
        };
        DadosMenuPrin d(ambiente);
        dados = &d;
        ASSERT_TRUE(d.FormCreate()) << d.erroInicio().toStdString();
        EXPECT_EQ(copiaVista, c.copiaDuranteOsPassos);
        EXPECT_TRUE(outraConectada); // attached again before the steps
        EXPECT_FALSE(QFileInfo::exists(copia));
        EXPECT_EQ(d.sessao().AnoBase, 77);
        EXPECT_TRUE(d.CnCorvaneLocal().conectado());
        EXPECT_EQ(
            mensagens.textos()
                .join(QLatin1Char('|'))
                .contains(QStringLiteral("Não foi possível copiar o banco de dados antes da atualização")),
            c.copiaImpossivel)
            << mensagens.textos().join(QLatin1Char('|')).toStdString();
        QDir(arquivoBancoEmConstrucao(copia)).removeRecursively();
    }
}

// Only an update that did not end leaves the copy: the next start puts it back before it
// attaches the file, so the steps run again from where they began.
TEST_F(InicioTest, CopiaDeixadaPorAtualizacaoInterrompidaVolta)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "only a local file is copied";
    const QString arquivo = QFileInfo(banco.parametros().banco).absoluteFilePath();
    const QString copia = arquivoCopiaAntesDaAtualizacao(arquivo);
    ASSERT_TRUE(QFile::copy(arquivo, copia));
    ASSERT_TRUE(QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    {
        auto c = banco.conectar();
        c->executar(QStringLiteral("UPDATE PARACAD SET ANOBASE = 77")); // what the killed steps did
    }
    escreve(arquivoBancoEmConstrucao(copia), QStringLiteral("metade de uma cópia"));
    DadosMenuPrin d(ambiente);
    ASSERT_TRUE(d.FormCreate()) << d.erroInicio().toStdString();
    EXPECT_EQ(d.sessao().AnoBase, 50);
    EXPECT_EQ(modo(arquivo), 0600);
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_FALSE(QFileInfo::exists(arquivoBancoEmConstrucao(copia)));
    EXPECT_EQ(atualizacoes, 1);
}

// Without its lock file no start touches the files of a creation or of a copy another start may
// be working with: the creation and the restoration refuse with the reason, and the copy before
// the steps is left out as any copy that cannot be made.
// The copy waits for whoever still holds the file's lock, as the engine does until it lets go of
// a file it had open; one that never lets go leaves no copy, half or whole, and says why.
TEST(CopiaArquivo, EsperaQuemSeguraOArquivo)
{
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("banco.gdb"));
    const QString destino = pasta.filePath(QStringLiteral("copia.gdb"));
    {
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3 << 20, 'x'));
    }
    const int segura = ::open(QFile::encodeName(origem).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(segura, 0);
    ASSERT_EQ(::flock(segura, LOCK_EX), 0);

    EXPECT_EQ(copiaArquivo(origem, destino, 100),
              QStringLiteral("o arquivo continua aberto pelo banco de dados"));
    EXPECT_FALSE(QFileInfo::exists(destino));
    EXPECT_FALSE(QFileInfo::exists(arquivoBancoEmConstrucao(destino)));

    QElapsedTimer relogio;
    relogio.start();
    std::thread solta([segura] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::close(segura);
    });
    EXPECT_EQ(copiaArquivo(origem, destino, 30000), QString());
    solta.join();
    EXPECT_GE(relogio.elapsed(), 290);
    EXPECT_EQ(QFileInfo(destino).size(), 3 << 20);
    EXPECT_FALSE(QFileInfo::exists(arquivoBancoEmConstrucao(destino)));
}

TEST_F(InicioTest, TravaQueNaoAbreNaoDeixaMexerNosArquivos)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "only a local file is locked";
    QTemporaryDir dados;
    db::Conexao::Parametros novo = banco.parametros();
    novo.banco = QFileInfo(dados.filePath(QStringLiteral("Corvane.gdb"))).absoluteFilePath();
    const QString arquivo = QFileInfo(banco.parametros().banco).absoluteFilePath();
    const QString copia = arquivoCopiaAntesDaAtualizacao(arquivo);
    const struct
    {
        const char *caso;
        QString banco;
        std::function<void()> roda;
        bool recusa;
        int atualizacoes;
        QStringList presentes, ausentes;
    } casos[] = {
        {"criação",
         novo.banco,
         [&] { criaBancoAusente(novo, ambiente.atualizaBanco); },
         true,
         0,
         {},
         {novo.banco, arquivoBancoEmConstrucao(novo.banco)}},
        {"restauração",
         arquivo,
         [&] {
             ASSERT_TRUE(QFile::copy(arquivo, copia));
             restauraCopiaDeAtualizacao(banco.parametros());
         },
         true,
         0,
         {copia},
         {}},
        {"cópia antes dos passos",
         arquivo,
         [&] {
             auto c = banco.conectar();
             atualizaComCopia(
                 *c, {}, [](db::Conexao &) { return true; },
                 [&](db::Conexao &) {
                     ++atualizacoes;
                     EXPECT_FALSE(QFileInfo::exists(copia));
                     return QStringList();
                 },
                 gravaAviso());
         },
         false,
         1,
         {},
         {copia}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.limpa();
        atualizacoes = 0;
        // A folder in its place cannot be opened, even by root.
        const QString trava = arquivoTravaDoBanco(c.banco);
        ASSERT_TRUE(QDir().mkpath(trava));
        const QString motivo =
            QStringLiteral("O arquivo de trava %1, da criação e da atualização do banco de "
                           "dados, não pôde ser aberto: %2")
                .arg(trava, QString::fromLocal8Bit(std::strerror(EISDIR)));
        QString recusa;
        try {
            c.roda();
        } catch (const ErroNegocio &e) {
            recusa = e.texto();
        }
        EXPECT_EQ(recusa, c.recusa ? motivo : QString());
        EXPECT_EQ(mensagens.textos(),
                  c.recusa
                      ? QStringList()
                      : QStringList{QStringLiteral("Não foi possível copiar o banco de dados antes da "
                                                   "atualização (%1); a atualização será feita sem a cópia.")
                                        .arg(motivo)});
        EXPECT_EQ(atualizacoes, c.atualizacoes);
        for (const QString &a : c.presentes)
            EXPECT_TRUE(QFileInfo::exists(a)) << a.toStdString();
        for (const QString &a : c.ausentes)
            EXPECT_FALSE(QFileInfo::exists(a)) << a.toStdString();
        QDir(trava).removeRecursively();
        QFile::remove(copia);
    }
}

TEST_F(InicioTest, CaminhoDirErradoVoltaAoPadraoComAviso)
{
    escreve(pastaAtual.filePath(QStringLiteral("Caminho.Dir")), QStringLiteral("/nao/existe/Corvane.gdb\n"));
    DadosMenuPrin dados(ambiente);
    ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(mensagens.mensagens()[0].texto, QString::fromUtf8(kCaminhoErrado));
    EXPECT_EQ(mensagens.mensagens()[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(dados.CnCorvane().parametros().banco, banco.parametros().banco);
}

// A wrong name in an existing folder is a wrong path too: no new empty database appears there.
TEST_F(InicioTest, CaminhoDirParaArquivoAusenteNaoCriaBanco)
{
    const QString errado = pastaAtual.filePath(QStringLiteral("Corvnae.gdb"));
    escreve(pastaAtual.filePath(QStringLiteral("Caminho.Dir")), errado + QStringLiteral("\n"));
    DadosMenuPrin dados(ambiente);
    ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
    EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(kCaminhoErrado)});
    EXPECT_FALSE(QFile::exists(errado));
    EXPECT_EQ(dados.CnCorvane().parametros().banco, banco.parametros().banco);
}

TEST_F(InicioTest, CaminhoIniParaArquivoAusenteOuIlegivelAvisaSemCriarBanco)
{
    const QString errado = pastaAtual.filePath(QStringLiteral("Corvnae.gdb"));
    const QString ini = pastaAtual.filePath(QStringLiteral("caminho.ini"));
    const struct
    {
        const char *caso;
        std::function<void()> prepara;
        QString motivo;
    } casos[] = {
        {"arquivo ausente",
         [&] {
             escreve(
                 ini,
                 QStringLiteral("[DATABASEESTOQUE]\nCAMINHO=%1\n[DATABASEPAGAR]\nCAMINHO=%1\n").arg(errado));
         },
         QString()},
        // A folder in its place cannot be read, even by root.
        {"caminho.ini ilegível", [&] { ASSERT_TRUE(QDir().mkpath(ini)); },
         QStringLiteral("O arquivo %1 não pôde ser lido.").arg(ini)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(ini);
        QDir(ini).removeRecursively();
        c.prepara();
        mensagens.limpa();
        DadosMenuPrin dados(ambiente);
        EXPECT_FALSE(dados.FormCreate());
        ASSERT_FALSE(mensagens.mensagens().empty());
        EXPECT_EQ(mensagens.mensagens()[0].titulo, QStringLiteral("Informação"));
        EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(kImpossivel))
            << mensagens.mensagens()[0].texto.toStdString();
        if (!c.motivo.isEmpty()) {
            EXPECT_EQ(mensagens.mensagens()[0].texto, kImpossivel + c.motivo);
        }
        EXPECT_FALSE(QFile::exists(errado));
        // Not silently on the default database.
        EXPECT_FALSE(dados.CnCorvane().conectado());
    }
}

TEST_F(InicioTest, CredenciaisSemAcessoAosDadosDizemQueNaoConectou)
{
    escreve(pastaExe.filePath(QStringLiteral("Corvane.ini")),
            QStringLiteral("[Conexao]\nUsuario=%1\nSenha=%2\n")
                .arg(embaralha(QStringLiteral("XQZW")), embaralha(QStringLiteral("lixo"))));
    DadosMenuPrin dados(ambiente);
    EXPECT_FALSE(dados.FormCreate());
    ASSERT_FALSE(mensagens.mensagens().empty());
    // Embedded, the user gets in and is refused the first table; through a server, the login is.
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(kImpossivel))
        << mensagens.textos().join(QLatin1Char('|')).toStdString();
}

TEST_F(InicioTest, CaminhoDirValidoEUsado)
{
    BancoTeste outro;
    escreve(pastaAtual.filePath(QStringLiteral("Caminho.Dir")),
            outro.parametros().banco + QStringLiteral("\n"));
    ambiente.bancoPadrao = pastaAtual.filePath(QStringLiteral("nunca/usado.gdb"));
    DadosMenuPrin dados(ambiente);
    ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(dados.CnCorvane().parametros().banco, outro.parametros().banco);
    EXPECT_EQ(dados.CnCorvaneLocal().parametros().banco, outro.parametros().banco);
}

TEST_F(InicioTest, CaminhoIniSemSecaoPagarAvisaEContinua)
{
    const auto &p = banco.parametros();
    escreve(pastaAtual.filePath(QStringLiteral("caminho.ini")),
            QStringLiteral("[DATABASEESTOQUE]\nCAMINHO=%1\nUSUARIO=%2\nSENHA=%3\n")
                .arg(p.banco, p.usuario, p.senha));
    ambiente.bancoPadrao = pastaAtual.filePath(QStringLiteral("nunca/usado.gdb"));
    DadosMenuPrin dados(ambiente);
    ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
    // Said in Portuguese, naming the file; the financial side takes the stock's database.
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("O arquivo %1 não indica o banco de dados do financeiro (seção "
                                         "[DATABASEPAGAR], chave CAMINHO).\rO sistema usará o mesmo banco de "
                                         "dados do estoque.")
                              .arg(pastaAtual.filePath(QStringLiteral("caminho.ini")))});
    EXPECT_TRUE(dados.CnCorvane().conectado());
    ASSERT_TRUE(dados.CnCorvaneLocal().conectado());
    EXPECT_EQ(dados.CnCorvaneLocal().parametros().banco, p.banco);
}

// The child that holds the database file open, as another program of the workstation would: it
// says so by a file and lets go when the parent's file appears (or after a minute).
TEST(BancoEmUso, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("InicioTest.SegundoProgramaNoBancoEmbutidoAvisaETermina");
    db::Conexao c;
    db::Conexao::Parametros p;
    p.banco = qEnvironmentVariable(teste::kVarBancoFilho);
    c.conectar(p);
    QFile(p.banco + QStringLiteral(".aberto")).open(QIODevice::WriteOnly);
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(p.banco + QStringLiteral(".fim")) && t.elapsed() < 60000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// A second program on a database opened without a server is told, in Portuguese, that another
// program holds it and that a server serves several; the start stops there, said once.
TEST_F(InicioTest, SegundoProgramaNoBancoEmbutidoAvisaETermina)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "o banco embutido; pelo servidor vários programas o abrem";
    const QString arquivo = banco.parametros().banco;
    QProcess filho;
    QProcessEnvironment env = teste::ambienteDoFilho();
    env.insert(QString::fromLatin1(teste::kVarBancoFilho), arquivo);
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                {QStringLiteral("--gtest_filter=BancoEmUso.ProcessoFilho")});
    ASSERT_TRUE(filho.waitForStarted());
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(arquivo + QStringLiteral(".aberto")) && t.elapsed() < 30000)
        filho.waitForFinished(20);
    ASSERT_TRUE(QFile::exists(arquivo + QStringLiteral(".aberto"))) << filho.readAll().toStdString();

    DadosMenuPrin dados(ambiente);
    EXPECT_FALSE(dados.FormCreate());
    EXPECT_TRUE(dados.bancoEmUso());
    const QString texto =
        QStringLiteral("O banco de dados %1 está em uso por outro programa.\rAberto sem servidor, um "
                       "banco de dados atende um programa só; para várias estações ou programas ao "
                       "mesmo tempo, use um servidor Firebird (caminho da forma "
                       "servidor:/pasta/arquivo.fdb).\rO sistema será encerrado.")
            .arg(arquivo);
    EXPECT_EQ(mensagens.textos(), QStringList{texto});
    EXPECT_EQ(dados.erroInicio(), texto);

    QFile(arquivo + QStringLiteral(".fim")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(filho.waitForFinished(30000));
    EXPECT_EQ(filho.exitCode(), 0) << filho.readAll().toStdString();
}

// A caminho.ini of garbage, or without the stock's section, names no database: the start says which
// file and goes on with the default database, as without the file.
TEST_F(InicioTest, CaminhoIniSemOBancoAvisaEUsaOPadrao)
{
    const QString ini = pastaAtual.filePath(QStringLiteral("caminho.ini"));
    for (const QByteArray &conteudo :
         {QByteArray("\x01\x02lixo\xff\xfe sem = secao\n") + QByteArray(1, '\0') + QByteArray("\x1b[0m"),
          QByteArray("[OUTRA]\nCAMINHO=/tmp/x.fdb\n"), QByteArray("[DATABASEESTOQUE]\nUSUARIO=SYSDBA\n")}) {
        SCOPED_TRACE(conteudo.toStdString());
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        mensagens.limpa();
        DadosMenuPrin dados(ambiente);
        ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
        EXPECT_EQ(
            mensagens.textos(),
            QStringList{QStringLiteral("O arquivo %1 não indica o banco de dados (seção [DATABASEESTOQUE], "
                                       "chave CAMINHO).\rO sistema usará o banco de dados padrão.")
                            .arg(ini)});
        EXPECT_EQ(dados.CnCorvane().parametros().banco, banco.parametros().banco);
        EXPECT_TRUE(dados.CnCorvaneLocal().conectado());
    }
}

TEST_F(InicioTest, SemBancoOInicioFalhaSemParecerPronto)
{
    escreve(
        pastaAtual.filePath(QStringLiteral("caminho.ini")),
        QStringLiteral(
            "[DATABASEESTOQUE]\nCAMINHO=/nao/existe/x.fdb\n[DATABASEPAGAR]\nCAMINHO=/nao/existe/x.fdb\n"));
    DadosMenuPrin dados(ambiente);
    EXPECT_FALSE(dados.FormCreate());
    EXPECT_FALSE(dados.pronto());
    EXPECT_FALSE(dados.erroInicio().isEmpty());
    ASSERT_EQ(mensagens.mensagens().size(), 2u);
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(kImpossivel));
    EXPECT_EQ(mensagens.mensagens()[1].tipo, TipoMensagem::Erro);
    EXPECT_EQ(atualizacoes, 0);
    // The same messages stay with the start, in order, for a caller that shows them later.
    ASSERT_EQ(dados.avisos().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(dados.avisos()[i].texto, mensagens.mensagens()[i].texto);
        EXPECT_EQ(dados.avisos()[i].titulo, mensagens.mensagens()[i].titulo);
        EXPECT_EQ(dados.avisos()[i].tipo, mensagens.mensagens()[i].tipo);
    }
    EXPECT_EQ(dados.avisos()[1].texto, dados.erroInicio());
}

TEST_F(InicioTest, FalhasDaAtualizacaoSaoRelatadas)
{
    ambiente.atualizaBanco = [](db::Conexao &) { return QStringList{QStringLiteral("Passo X: falhou")}; };
    DadosMenuPrin dados(ambiente);
    dados.FormCreate();
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_TRUE(mensagens.mensagens()[0].texto.contains(QStringLiteral("Passo X: falhou")));
}

TEST_F(InicioTest, FiliaisToleranciaEParamEcfDoBanco)
{
    {
        auto c = banco.conectar();
        c->executar(QStringLiteral(
            "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('03', 'Posto Sul', 'RS')"));
        c->executar(QStringLiteral(
            "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('02', 'Loja', 'SP')"));
        c->executar(
            QStringLiteral("UPDATE PARAPOSTO SET TOLERANCIATURNOPROG = 'xx', TIPOARREDONDAMENTO = 2"));
        c->executar(QStringLiteral("DELETE FROM PARAMECF"));
        c->executar(
            QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL) VALUES ('01', '007')"));
    }
    DadosMenuPrin dados(ambiente);
    ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
    EXPECT_EQ(dados.itensPopEmpresa(),
              (QStringList{QStringLiteral("01 -  Matriz"), QStringLiteral("02 -  Loja"),
                           QStringLiteral("03 -  Posto Sul")}));
    EXPECT_EQ(dados.sessao().ToleranciaTurno, QTime(0, 0));
    EXPECT_EQ(dados.sessao().TipoArredondamentoPosto, 2);
    EXPECT_EQ(dados.sessao().GrupoCombustivelEcf, QStringLiteral("007"));

    Sessao s = dados.sessao();
    s.CodEmpresaAtual = QStringLiteral("03");
    s.UsuarioAtual = QStringLiteral("ANA");
    s.DataMovAtual = QStringLiteral("27/12/2026");
    const QStringList paineis = dados.paineisStatus(s);
    EXPECT_EQ(paineis[0], s.NomeEmpresaPrincipal + QStringLiteral("/Posto Sul"));
    EXPECT_EQ(paineis[1], QStringLiteral("ANA"));
    EXPECT_EQ(paineis[2], QStringLiteral("27/12/2026"));
    EXPECT_EQ(paineis[3], QStringLiteral("Kvz Informática"));
}

// The tables neither the start nor the login uses are read at their first use, once, and again
// only when asked (recarrega) or at the next start.
TEST_F(InicioTest, TabelasQueOInicioNaoUsaSaoLidasNoPrimeiroUso)
{
    auto c = banco.conectar();
    const auto decimais = [](const DadosMenuPrin &d) {
        return d.ParaFat().primeira().inteiro(u"DECIMAISPRECOSPRODUTO");
    };
    const auto grava = [&](int n) {
        c->executar(QStringLiteral("UPDATE PARAFAT SET DECIMAISPRECOSPRODUTO = :N"),
                    {{QStringLiteral("N"), n}});
    };
    grava(2);
    DadosMenuPrin dados(ambiente);
    ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
    grava(3); // after the start, before the first use
    EXPECT_EQ(decimais(dados), 3);
    grava(4);
    EXPECT_EQ(decimais(dados), 3);
    dados.recarrega(QStringLiteral("PARAFAT"));
    EXPECT_EQ(decimais(dados), 4);
    grava(5);
    ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
    EXPECT_EQ(decimais(dados), 5);
    for (const auto *r :
         {&dados.ParaPesq(), &dados.Acessos(), &dados.RelatorP(), &dados.RlPadrao(), &dados.CdOperc()})
        EXPECT_TRUE(r->colunas() && r->colunas()->quantidade() > 0);
}

TEST_F(InicioTest, ParamEcfAusenteAvisaUmaVez)
{
    {
        auto c = banco.conectar();
        c->executarDireto(QStringLiteral("DROP TABLE PARAMECF"));
    }
    ambiente.atualizaBanco = {};
    DadosMenuPrin dados(ambiente);
    ASSERT_TRUE(dados.FormCreate()) << dados.erroInicio().toStdString();
    EXPECT_FALSE(dados.FExisteParamEcf());
    const QStringList textos = mensagens.textos();
    EXPECT_EQ(textos.count(QStringLiteral(
                  "A tabela de parâmetros PARAMECF não foi encontrada. \rPor favor, atualize a "
                  "Base de Dados.")),
              1);
    EXPECT_TRUE(dados.sessao().GrupoCombustivelEcf.isEmpty());
}

TEST_F(InicioTest, CredenciaisDoCorvaneIni)
{
    escreve(pastaExe.filePath(QStringLiteral("Corvane.ini")),
            QStringLiteral("[Conexao]\nUsuario=%1\nSenha=%2\n")
                .arg(embaralha(QStringLiteral("gerente")), embaralha(QStringLiteral("s3gr3d0"))));
    db::Conexao::Parametros p;
    p.usuario = QStringLiteral("SYSDBA");
    PLeCredenciaisIni(pastaExe.path(), p);
    EXPECT_EQ(p.usuario, QStringLiteral("gerente"));
    EXPECT_EQ(p.senha, QStringLiteral("s3gr3d0"));

    escreve(pastaExe.filePath(QStringLiteral("Corvane.ini")), QStringLiteral("[Conexao]\nUsuario=\n"));
    db::Conexao::Parametros q;
    q.usuario = QStringLiteral("SYSDBA");
    PLeCredenciaisIni(pastaExe.path(), q);
    EXPECT_EQ(q.usuario, QStringLiteral("SYSDBA")); // blank keeps what was there
}

// The passwords of a file group or others may read are refused before any connection; a file
// without them is read whatever its mode.
TEST_F(InicioTest, ArquivoDeSenhasQueOutrosLeemERecusado)
{
    const auto &p = banco.parametros();
    const QString corvaneIni = pastaExe.filePath(QStringLiteral("Corvane.ini"));
    const QString caminhoIni = pastaAtual.filePath(QStringLiteral("caminho.ini"));
    const QString semSenhas =
        QStringLiteral(
            "[DATABASEESTOQUE]\nCAMINHO=%1\nUSUARIO=%2\nSENHA=\n[DATABASEPAGAR]\nCAMINHO=%1\nUSUARIO=%2\n")
            .arg(p.banco, p.usuario);
    const QString comSenha =
        QStringLiteral("[DATABASEESTOQUE]\nCAMINHO=%1\n[DATABASEPAGAR]\nCAMINHO=%1\nUSUARIO=%2\nSENHA=%3\n")
            .arg(p.banco, p.usuario, p.senha.isEmpty() ? QStringLiteral("x") : p.senha);
    const auto recusa = [](const QString &arquivo) {
        return QStringLiteral("O arquivo %1 guarda senhas e pode ser lido por outros usuários; ele deve ser "
                              "restrito ao seu dono (chmod 600 %1).")
            .arg(arquivo);
    };
    const auto exposto = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    const struct
    {
        const char *caso;
        QString arquivo, texto;
        QString recusa; // the first message; none: the file is read
    } casos[] = {
        {"Corvane.ini com as credenciais", corvaneIni,
         QStringLiteral("[Conexao]\nUsuario=%1\nSenha=%2\n").arg(embaralha(p.usuario), embaralha(p.senha)),
         recusa(corvaneIni)},
        {"Corvane.ini só com a senha", corvaneIni,
         QStringLiteral("[Conexao]\nSenha=%1\n").arg(embaralha(QStringLiteral("x"))), recusa(corvaneIni)},
        {"caminho.ini com uma senha", caminhoIni, comSenha, kImpossivel + recusa(caminhoIni)},
        {"caminho.ini sem senhas", caminhoIni, semSenhas, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(caminhoIni);
        credenciais();
        mensagens.limpa();
        escreve(c.arquivo, c.texto);
        ASSERT_TRUE(QFile::setPermissions(c.arquivo, exposto));
        DadosMenuPrin dados(ambiente);
        const bool pronto = dados.FormCreate();
        const QString textos = mensagens.textos().join(u'|');
        if (c.recusa.isEmpty()) {
            EXPECT_FALSE(textos.contains(QStringLiteral("guarda senhas"))) << textos.toStdString();
            // Through a server the file's user needs a password.
            EXPECT_EQ(pronto, !BancoTeste::viaServidor()) << textos.toStdString();
        } else {
            EXPECT_FALSE(pronto);
            ASSERT_FALSE(mensagens.mensagens().empty());
            EXPECT_EQ(mensagens.mensagens()[0].texto, c.recusa);
            EXPECT_FALSE(dados.CnCorvane().conectado());
        }
        QFile::remove(corvaneIni);
    }
}

TEST_F(InicioTest, ImagemDeFundoDoUsuarioOuDeTodos)
{
    DadosMenuPrin dados(ambiente);
    ASSERT_TRUE(dados.FormCreate());
    {
        auto c = banco.conectar();
        c->executar(QStringLiteral("INSERT INTO IMAGEMFUNDO (USUARIO, IMAGEM) VALUES ('ALL', :PIMG)"),
                    {{QStringLiteral("PIMG"), QByteArray("todos")}});
    }
    const QString ana = QStringLiteral("ANA");
    const auto aceita = [](const DadosMenuPrin::ImagemFundo &) { return true; };
    auto img = dados.PCarregaImagemFundo(ana, aceita);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->bytes, QByteArray("todos"));

    const QString arquivo = pastaExe.filePath(QStringLiteral("fundo.bmp"));
    escreve(arquivo, QStringLiteral("da ana"));
    dados.GravaLogotipo(arquivo);
    dados.GravaImagemUsuario(ana, arquivo);
    dados.GravaImagemUsuario(ana, arquivo); // the second time updates the row
    auto c = banco.conectar();
    const db::Resultado r =
        c->consultar(QStringLiteral("SELECT IMAGEM FROM IMAGEMFUNDO WHERE USUARIO = 'ANA'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().bytes(u"IMAGEM"), QByteArray("da ana"));
    // The logo file now wins when it loads.
    img = dados.PCarregaImagemFundo(ana, aceita);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->arquivo, arquivo);
}

// The installation variants are the [Variantes] keys set to "S"; the start puts them in the session.
TEST_F(InicioTest, VariantesDoCorvaneIni)
{
    EXPECT_EQ(FLeVariantesIni(pastaExe.path()), QStringList());
    const QString ini = pastaExe.filePath(QStringLiteral("Corvane.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
    f.write("\n[Variantes]\nUsaTipoProdutoGrupo=S\nMostraEstoqueSegundaFilial=N\nOutra=s\n");
    f.close();
    EXPECT_EQ(FLeVariantesIni(pastaExe.path()),
              (QStringList{QStringLiteral("UsaTipoProdutoGrupo"), QStringLiteral("Outra")}));
    DadosMenuPrin d(ambiente);
    ASSERT_TRUE(d.FormCreate()) << d.erroInicio().toStdString();
    EXPECT_TRUE(d.sessao().variante(QStringLiteral("UsaTipoProdutoGrupo")));
    EXPECT_FALSE(d.sessao().variante(QStringLiteral("MostraEstoqueSegundaFilial")));
}
