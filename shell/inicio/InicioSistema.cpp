#include "shell/inicio/InicioSistema.h"

#include "platform/ArquivoIni.h"
#include "platform/PdvLocal.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Senhas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

const QString kTituloAplicacao = QStringLiteral("CorvanePosto");

QString juntaPasta(const QString &pasta, const QString &arquivo)
{
    return QDir(pasta.isEmpty() ? QStringLiteral(".") : pasta).filePath(arquivo);
}

QString mensagemDe(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const ErroNegocio *>(&e))
        return n->texto();
    if (const auto *b = dynamic_cast<const db::ErroBanco *>(&e))
        return b->mensagem();
    return QString::fromUtf8(e.what());
}

const QString kImpossivelConectar =
    QStringLiteral("Impossível conectar ao banco de dados pelo seguinte motivo: \r");
const QString kMsgBancoEmUso =
    QStringLiteral("O banco de dados %1 está em uso por outro programa.\rAberto sem servidor, um banco de "
                   "dados atende um programa só; para várias estações ou programas ao mesmo tempo, use um "
                   "servidor Firebird (caminho da forma servidor:/pasta/arquivo.fdb).\rO sistema será "
                   "encerrado.");
const QString kMsgCaminhoIniSemSecao =
    QStringLiteral("O arquivo %1 não indica o banco de dados (seção [DATABASEESTOQUE], chave CAMINHO).\rO "
                   "sistema usará o banco de dados padrão.");
const QString kMsgCaminhoIniSemPagar =
    QStringLiteral("O arquivo %1 não indica o banco de dados do financeiro (seção [DATABASEPAGAR], chave "
                   "CAMINHO).\rO sistema usará o mesmo banco de dados do estoque.");

} // namespace

namespace {

void sincronizaPasta(const QString &arquivo)
{
    const int pasta =
        ::open(QFile::encodeName(QFileInfo(arquivo).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
}

// The database files this program makes or puts back are its owner's only, whatever mode the
// engine or the umask would give them.
QString restringeAoDono(const QString &arquivo)
{
    if (::chmod(QFile::encodeName(arquivo).constData(), 0600) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

} // namespace

QString copiaArquivo(const QString &origem, const QString &destino, int esperaMs)
{
    const QString parcial = arquivoBancoEmConstrucao(destino);
    const int de = ::open(QFile::encodeName(origem).constData(), O_RDONLY | O_CLOEXEC);
    if (de < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // The embedded engine holds this lock while the file is open, and a detach can return before
    // it has let go: a copy read meanwhile could mix pages from before and after its last writes.
    // Held through the copy, it also keeps the engine out until the copy is whole.
    for (int esperado = 0;;) {
        if (::flock(de, LOCK_EX | LOCK_NB) == 0)
            break;
        const int e = errno;
        if (e == EINTR)
            continue;
        if (e != EWOULDBLOCK || esperado >= esperaMs) {
            ::close(de);
            return e == EWOULDBLOCK ? QStringLiteral("o arquivo continua aberto pelo banco de dados")
                                    : QString::fromLocal8Bit(std::strerror(e));
        }
        ::usleep(10 * 1000);
        esperado += 10;
    }
    const int para =
        ::open(QFile::encodeName(parcial).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (para < 0) {
        const int e = errno;
        ::close(de);
        return QString::fromLocal8Bit(std::strerror(e));
    }
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    int erro = 0;
    for (;;) {
        const ssize_t lidos = ::read(de, bloco.data(), size_t(bloco.size()));
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos <= 0) {
            erro = lidos < 0 ? errno : 0;
            break;
        }
        for (ssize_t feito = 0; feito < lidos && !erro;) {
            const ssize_t n = ::write(para, bloco.constData() + feito, size_t(lidos - feito));
            if (n < 0 && errno != EINTR)
                erro = errno;
            else if (n > 0)
                feito += n;
        }
        if (erro)
            break;
    }
    if (!erro && ::fsync(para) != 0)
        erro = errno;
    ::close(de);
    if (::close(para) != 0 && !erro)
        erro = errno;
    if (!erro &&
        ::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(destino).constData()) != 0)
        erro = errno;
    if (erro) {
        QFile::remove(parcial);
        return QString::fromLocal8Bit(std::strerror(erro));
    }
    sincronizaPasta(destino);
    return {};
}

namespace {

QString arquivoLocal(const db::Conexao::Parametros &parametros)
{
    const QString banco = parametros.banco.trimmed();
    if (banco.isEmpty() || !db::Conexao::ehLocal(banco))
        return {};
    return QFileInfo(banco).absoluteFilePath();
}

// Held while a start creates the database or keeps a copy of it beside it, so that another
// start waits instead of taking those files for what a killed one left. The file stays: removing
// it would let two starts lock two different files. The kernel lets go of a killed holder's lock.
class TravaDoBanco
{
public:
    explicit TravaDoBanco(const QString &arquivo)
    {
        const QString trava = arquivoTravaDoBanco(arquivo);
        // Not inherited by the programs this one starts, which would hold it after it ends.
        m_descritor = ::open(QFile::encodeName(trava).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        int erro = m_descritor < 0 ? errno : 0;
        while (!erro && ::flock(m_descritor, LOCK_EX) != 0)
            if (errno != EINTR)
                erro = errno;
        if (erro) {
            if (m_descritor >= 0)
                ::close(m_descritor);
            throw ErroNegocio(QStringLiteral("O arquivo de trava %1, da criação e da atualização do banco de "
                                             "dados, não pôde ser aberto: %2")
                                  .arg(trava, QString::fromLocal8Bit(std::strerror(erro))));
        }
    }
    ~TravaDoBanco() { ::close(m_descritor); }
    TravaDoBanco(const TravaDoBanco &) = delete;
    TravaDoBanco &operator=(const TravaDoBanco &) = delete;

private:
    int m_descritor = -1;
};

} // namespace

QString arquivoTravaDoBanco(const QString &arquivo)
{
    return arquivo + QStringLiteral(".trava");
}

QString arquivoBancoEmConstrucao(const QString &arquivo)
{
    return arquivo + QStringLiteral(".criando");
}

bool criaBancoAusente(const db::Conexao::Parametros &parametros,
                      const std::function<QStringList(db::Conexao &)> &atualiza, const QString &copiaEsquema,
                      const QString &bancoPronto, const std::function<void(db::Conexao &)> &iniciaBancoNovo)
{
    if (parametros.banco.trimmed().isEmpty() || !db::Conexao::ehLocal(parametros.banco))
        return false;
    const QFileInfo arquivo(parametros.banco.trimmed());
    const QString final = arquivo.absoluteFilePath();
    const QString temporario = arquivoBancoEmConstrucao(final);
    QDir().mkpath(arquivo.absolutePath());
    // A start that comes while another creates the database waits here and then finds it made.
    const TravaDoBanco trava(final);
    // With the lock held, a temporary file is what an interrupted creation left, never a
    // database to open.
    if (QFileInfo::exists(temporario) && !QFile::remove(temporario))
        throw ErroNegocio(
            QStringLiteral("O arquivo %1, de uma criação interrompida do banco de dados, não pôde "
                           "ser removido.")
                .arg(temporario));
    if (QFileInfo::exists(final))
        return false;
    // Built under a temporary name and renamed only once its steps are done: a kill or a full
    // disk halfway leaves no half-made database under the final name.
    db::Conexao::Parametros p = parametros;
    p.banco = temporario;
    bool restaurado = false;
    // The ready file is copied byte for byte and synced (a restore writes every page again, and
    // builds every index); one the engine cannot open, of an older on-disk format or damaged,
    // leaves it to the restore.
    if (!bancoPronto.isEmpty() && QFileInfo::exists(bancoPronto) &&
        copiaArquivo(bancoPronto, temporario).isEmpty()) {
        try {
            db::Conexao::defineEscritaForcada(p);
            restaurado = true;
        } catch (const db::ErroBanco &) {
            QFile::remove(temporario);
        }
    }
    if (!restaurado && !copiaEsquema.isEmpty() && QFileInfo::exists(copiaEsquema)) {
        try {
            db::Conexao::restaurarBanco(copiaEsquema, p);
            restaurado = true;
        } catch (const db::ErroBanco &) {
            // An unreadable copy: the steps build the schema as they do without one.
            QFile::remove(temporario);
        }
    }
    if (!restaurado)
        db::Conexao::criarBanco(p);
    try {
        if (const QString erro = restringeAoDono(temporario); !erro.isEmpty())
            throw ErroNegocio(QStringLiteral("O banco de dados novo %1 não pôde ser restrito ao seu dono: %2")
                                  .arg(temporario, erro));
        QStringList falhas;
        if (atualiza || iniciaBancoNovo) {
            db::Conexao c;
            c.conectar(p);
            if (atualiza)
                falhas = atualiza(c);
            if (falhas.isEmpty() && iniciaBancoNovo)
                iniciaBancoNovo(c);
            c.desconectar();
        }
        if (!falhas.isEmpty())
            throw ErroNegocio(QStringLiteral("A criação da base de dados não concluiu os passos abaixo.\r") +
                              falhas.join(QLatin1Char('\r')));
        if (::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(final).constData()) != 0)
            throw ErroNegocio(QStringLiteral("O banco de dados novo não pôde ser posto em %1: %2")
                                  .arg(final, QString::fromLocal8Bit(std::strerror(errno))));
    } catch (...) {
        QFile::remove(temporario);
        throw;
    }
    // The new name survives a power cut too.
    sincronizaPasta(final);
    return true;
}

QString arquivoCopiaAntesDaAtualizacao(const QString &arquivo)
{
    return arquivo + QStringLiteral(".antes-da-atualizacao");
}

bool restauraCopiaDeAtualizacao(const db::Conexao::Parametros &parametros)
{
    const QString arquivo = arquivoLocal(parametros);
    if (arquivo.isEmpty())
        return false;
    const QString copia = arquivoCopiaAntesDaAtualizacao(arquivo);
    const QString parcial = arquivoBancoEmConstrucao(copia);
    if (!QFileInfo::exists(copia) && !QFileInfo::exists(parcial))
        return false;
    // A copy another start is making or updating under is not left over: wait for it to end.
    const TravaDoBanco trava(arquivo);
    // A copy killed halfway: the database itself was not touched yet.
    QFile::remove(parcial);
    if (!QFileInfo::exists(copia))
        return false;
    if (::rename(QFile::encodeName(copia).constData(), QFile::encodeName(arquivo).constData()) != 0)
        throw ErroNegocio(
            QStringLiteral("A cópia %1, feita antes de uma atualização interrompida do banco de "
                           "dados, não pôde ser restaurada: %2")
                .arg(copia, QString::fromLocal8Bit(std::strerror(errno))));
    // One mode for the database whatever the copy had.
    restringeAoDono(arquivo);
    sincronizaPasta(arquivo);
    return true;
}

QStringList atualizaComCopia(db::Conexao &conexao, const std::vector<db::Conexao *> &outras,
                             const std::function<bool(db::Conexao &)> &temPassosPendentes,
                             const std::function<QStringList(db::Conexao &)> &atualiza,
                             const std::function<void(const Aviso &)> &avisa)
{
    const QString arquivo = arquivoLocal(conexao.parametros());
    QString copia;
    // Held from before the copy until it is removed, so that no other start puts it back meanwhile.
    std::optional<TravaDoBanco> trava;
    QString erroCopia;
    if (!arquivo.isEmpty() && temPassosPendentes && temPassosPendentes(conexao)) {
        try {
            trava.emplace(arquivo);
        } catch (const ErroNegocio &e) {
            erroCopia = e.texto();
        }
    }
    if (trava) {
        // The engine writes everything out and lets the file go only once no attachment is left.
        const db::Conexao::Parametros principal = conexao.parametros();
        std::vector<std::pair<db::Conexao *, db::Conexao::Parametros>> reabrir;
        for (db::Conexao *c : outras)
            if (c && c != &conexao && c->conectado() && arquivoLocal(c->parametros()) == arquivo) {
                reabrir.emplace_back(c, c->parametros());
                c->desconectar();
            }
        conexao.desconectar();
        copia = arquivoCopiaAntesDaAtualizacao(arquivo);
        erroCopia = copiaArquivo(arquivo, copia);
        conexao.conectar(principal);
        for (auto &[c, p] : reabrir)
            c->conectar(p);
        if (!erroCopia.isEmpty())
            copia.clear();
    }
    if (!erroCopia.isEmpty() && avisa)
        avisa({TipoMensagem::Aviso,
               QStringLiteral("Não foi possível copiar o banco de dados antes da atualização (%1); "
                              "a atualização será feita sem a cópia.")
                   .arg(erroCopia),
               QStringLiteral("Atenção!")});
    struct RemoveCopia
    {
        const QString &copia;
        ~RemoveCopia()
        {
            if (!copia.isEmpty() && QFile::remove(copia))
                sincronizaPasta(copia);
        }
    } removeCopia{copia};
    return atualiza(conexao);
}

QString bancoPadraoDoUsuario()
{
    const QString env = qEnvironmentVariable("CORVANE_BANCO");
    if (!env.isEmpty())
        return env;
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (pasta.isEmpty())
        pasta = QDir::homePath() + QStringLiteral("/.local/share");
    return pasta + QStringLiteral("/CorvanePosto/Corvane.gdb");
}

void PLeCredenciaisIni(const QString &pastaExecutavel, db::Conexao::Parametros &parametros)
{
    const platform::ArquivoIni ini(juntaPasta(pastaExecutavel, QStringLiteral("Corvane.ini")));
    if (!ini.existe())
        return;
    const QString usuario = ini.valor(QStringLiteral("Conexao"), QStringLiteral("Usuario"));
    const QString senha = ini.valor(QStringLiteral("Conexao"), QStringLiteral("Senha"));
    if (!usuario.trimmed().isEmpty() || !senha.trimmed().isEmpty())
        if (const QString recusa = ini.recusaSenhas(); !recusa.isEmpty())
            throw ErroNegocio(recusa);
    if (!usuario.trimmed().isEmpty())
        parametros.usuario = FDesembaralhaIni(usuario);
    if (!senha.trimmed().isEmpty())
        parametros.senha = FDesembaralhaIni(senha);
}

QStringList FLeVariantesIni(const QString &pastaExecutavel)
{
    const platform::ArquivoIni ini(juntaPasta(pastaExecutavel, QStringLiteral("Corvane.ini")));
    QStringList ligadas;
    if (!ini.existe())
        return ligadas;
    const QString secao = QStringLiteral("Variantes");
    for (const QString &chave : ini.chaves(secao))
        if (ini.valor(secao, chave).trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
            ligadas << chave.trimmed();
    return ligadas;
}

DadosMenuPrin::DadosMenuPrin(AmbienteInicio ambiente)
    : m_ambiente(std::move(ambiente)), m_cnCorvane(std::make_unique<db::Conexao>()),
      m_cnCorvaneLocal(std::make_unique<db::Conexao>()),
      m_cnCorvaneFinanceiro(std::make_unique<db::Conexao>())
{
    m_cnCorvane->setObjectName(QStringLiteral("CnCorvane"));
    m_cnCorvaneLocal->setObjectName(QStringLiteral("CnCorvaneLocal"));
    m_cnCorvaneFinanceiro->setObjectName(QStringLiteral("cnCorvaneFinanceiro"));
}

DadosMenuPrin::~DadosMenuPrin() = default;

void DadosMenuPrin::avisa(TipoMensagem tipo, const QString &titulo, const QString &texto)
{
    m_avisos.push_back({tipo, texto, titulo});
    if (m_ambiente.avisa)
        m_ambiente.avisa(m_avisos.back());
}

void DadosMenuPrin::conectaBancoPrincipal()
{
    // The installation's credentials: SYSDBA and the password of the setting, replaced by the
    // ones of "Corvane.ini" when it has them.
    m_parametrosBde.banco = m_ambiente.bancoPadrao;
    m_parametrosBde.usuario = qEnvironmentVariable("CORVANE_USUARIO_BANCO", QStringLiteral("SYSDBA"));
    m_parametrosBde.senha = qEnvironmentVariable("CORVANE_SENHA_BANCO");
    PLeCredenciaisIni(m_ambiente.pastaExecutavel, m_parametrosBde);

    const QString caminhoDir = juntaPasta(m_ambiente.pastaAtual, QStringLiteral("Caminho.Dir"));
    if (!QFile::exists(caminhoDir))
        return;
    try {
        QFile f(caminhoDir);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw ErroNegocio(f.errorString());
        QTextStream in(&f);
        const QString primeiraLinha = in.readLine();
        m_cnCorvane->desconectar();
        m_parametrosBde.banco = primeiraLinha;
        // A missing file here is a wrong path, never a new database.
        restauraCopiaDeAtualizacao(m_parametrosBde);
        m_cnCorvane->conectar(m_parametrosBde);
    } catch (const db::ErroBancoEmUso &) {
        m_cnCorvane->desconectar();
        avisaBancoEmUso(m_parametrosBde.banco);
    } catch (const std::exception &) {
        m_cnCorvane->desconectar();
        m_parametrosBde.banco = m_ambiente.bancoPadrao;
        avisa(TipoMensagem::Erro, QStringLiteral("Atenção"),
              QStringLiteral("Você passou o caminho errado para o BDE, e será restaurdado a configuração "
                             "anterior"));
        // The default is tried by the connection step; its failure is reported there.
    }
}

void DadosMenuPrin::PConfiguraConexoesDbx()
{
    try {
        const QString caminhoIni = juntaPasta(m_ambiente.pastaAtual, QStringLiteral("caminho.ini"));
        const platform::ArquivoIni ini(caminhoIni);
        if (!ini.existe() && QFileInfo::exists(caminhoIni))
            throw ErroNegocio(QStringLiteral("O arquivo %1 não pôde ser lido.").arg(caminhoIni));
        // A file that names no database (garbage, or without its section) is not one to open: the
        // program says which file and goes on as without it.
        const auto semCaminho = [&](const char *secao) {
            return ini.valor(QLatin1String(secao), QStringLiteral("CAMINHO")).trimmed().isEmpty();
        };
        const bool usaIni = ini.existe() && !semCaminho("DATABASEESTOQUE");
        if (ini.existe() && !usaIni)
            avisa(TipoMensagem::Aviso, QStringLiteral("Atenção"), kMsgCaminhoIniSemSecao.arg(caminhoIni));
        if (usaIni) {
            // Its passwords are kept in the clear.
            if (const QString recusa = ini.recusaSenhas(); !recusa.isEmpty())
                for (const char *secao : {"DATABASEESTOQUE", "DATABASEPAGAR"})
                    if (!ini.valor(QLatin1String(secao), QStringLiteral("SENHA")).isEmpty())
                        throw ErroNegocio(recusa);
            const auto parametros = [&](const QString &secao) {
                db::Conexao::Parametros p;
                p.banco = ini.valor(secao, QStringLiteral("CAMINHO"));
                p.usuario = ini.valor(secao, QStringLiteral("USUARIO"));
                p.senha = ini.valor(secao, QStringLiteral("SENHA"));
                return p;
            };
            const db::Conexao::Parametros estoque = parametros(QStringLiteral("DATABASEESTOQUE"));
            m_cnCorvane->desconectar();
            restauraCopiaDeAtualizacao(estoque);
            m_cnCorvane->conectar(estoque);
            m_cnCorvaneLocal->desconectar();
            if (semCaminho("DATABASEPAGAR")) {
                avisa(TipoMensagem::Aviso, QStringLiteral("Atenção"), kMsgCaminhoIniSemPagar.arg(caminhoIni));
                m_cnCorvaneLocal->conectar(m_cnCorvane->parametros());
            } else {
                m_cnCorvaneLocal->conectar(parametros(QStringLiteral("DATABASEPAGAR")));
            }
        } else {
            if (!m_cnCorvane->conectado()) {
                restauraCopiaDeAtualizacao(m_parametrosBde);
                if (m_parametrosBde.banco == m_ambiente.bancoPadrao)
                    criaBancoAusente(m_parametrosBde, m_ambiente.atualizaBanco, m_ambiente.copiaEsquema,
                                     m_ambiente.bancoPronto, m_ambiente.iniciaBancoNovo);
                m_cnCorvane->conectar(m_parametrosBde);
            }
            m_cnCorvaneLocal->desconectar();
            m_cnCorvaneLocal->conectar(m_cnCorvane->parametros());
        }
    } catch (const db::ErroBancoEmUso &) {
        avisaBancoEmUso(m_cnCorvane->parametros().banco);
    } catch (const std::exception &e) {
        avisa(TipoMensagem::Informacao, QStringLiteral("Informação"), kImpossivelConectar + mensagemDe(e));
    }
}

void DadosMenuPrin::avisaBancoEmUso(const QString &banco)
{
    if (m_bancoEmUso)
        return;
    m_bancoEmUso = true;
    m_erroInicio = kMsgBancoEmUso.arg(banco);
    avisa(TipoMensagem::Erro, QStringLiteral("Atenção"), m_erroInicio);
}

void DadosMenuPrin::abreTabelas()
{
    m_avisouParamEcf = false;
    // The others are read at their first use: the start and the login need only these.
    m_lidas.clear();
    for (const char *nome : {"PARACAD", "EMPRESA", "CADUSUA", "FILIAIS"})
        recarrega(QLatin1String(nome));
}

const db::Resultado &DadosMenuPrin::sobDemanda(const char *tabela, const db::Resultado &membro) const
{
    const QString nome = QLatin1String(tabela);
    if (!m_lidas.contains(nome))
        const_cast<DadosMenuPrin *>(this)->recarrega(nome);
    return membro;
}

void DadosMenuPrin::recarrega(const QString &tabela)
{
    const QString t = tabela.trimmed().toUpper();
    db::Conexao &c = *m_cnCorvane;
    if (t == QLatin1String("RELATORP")) {
        // Opened with empty keys: the printer set-up fills them per report.
        m_relatorP =
            c.consultar(QStringLiteral("SELECT * FROM RELATORP WHERE SISTEMA = :PSistema AND OPCAOMENU = "
                                       ":POpcaoMenu AND CONFIGLOCAL = :PConfigLocal"),
                        {{QStringLiteral("PSistema"), QString()},
                         {QStringLiteral("POpcaoMenu"), QString()},
                         {QStringLiteral("PConfigLocal"), QString()}});
        m_lidas.insert(t);
        return;
    }
    static const struct
    {
        const char *nome;
        const char *sql;
        db::Resultado DadosMenuPrin::*membro;
    } tabelas[] = {
        {"PARACAD", "Select * From ParaCad", &DadosMenuPrin::m_paraCad},
        {"PARAPESQ", "SELECT * FROM PARAPESQ", &DadosMenuPrin::m_paraPesq},
        {"EMPRESA", "SELECT * FROM EMPRESA", &DadosMenuPrin::m_empresa},
        {"ACESSOS", "SELECT * FROM ACESSOS", &DadosMenuPrin::m_acessos},
        {"RLPADRAO", "SELECT * FROM RLPADRAO", &DadosMenuPrin::m_rlPadrao},
        {"CADUSUA", "SELECT * FROM CADUSUA", &DadosMenuPrin::m_cadUsua},
        {"PARAFAT", "SELECT * FROM PARAFAT", &DadosMenuPrin::m_paraFat},
        {"FILIAIS", "SELECT * FROM FILIAIS ORDER BY CODEMPRESA", &DadosMenuPrin::m_filiais},
        {"PARAMECF", "Select * from ParamEcf", &DadosMenuPrin::m_paramEcf},
        {"CDOPERC", "select * from CdOperc", &DadosMenuPrin::m_cdOperc},
        {"PARAPOSTO", "SELECT * FROM PARAPOSTO", &DadosMenuPrin::m_paraPosto},
    };
    for (const auto &tb : tabelas)
        if (t == QLatin1String(tb.nome)) {
            this->*tb.membro = c.consultar(QString::fromLatin1(tb.sql));
            m_lidas.insert(t);
            return;
        }
    throw ErroNegocio(QStringLiteral("Tabela de parâmetros desconhecida: %1").arg(tabela));
}

bool DadosMenuPrin::FExisteParamEcf()
{
    if (FExisteTabela(*m_cnCorvane, QStringLiteral("PARAMECF")))
        return true;
    if (!m_avisouParamEcf) {
        avisa(TipoMensagem::Informacao, QStringLiteral("Informação"),
              QStringLiteral("A tabela de parâmetros PARAMECF não foi encontrada. \rPor favor, atualize a "
                             "Base de Dados."));
        m_avisouParamEcf = true;
    }
    return false;
}

bool DadosMenuPrin::FormCreate(Sessao sessao)
{
    m_sessao = std::move(sessao);
    Sessao &g = m_sessao;
    m_pronto = false;
    m_bancoEmUso = false;
    m_erroInicio.clear();
    m_avisos.clear();
    try {
        conectaBancoPrincipal();
        if (!m_bancoEmUso)
            PConfiguraConexoesDbx();
        // Said once, in its own words: nothing else of the start can run on it.
        if (m_bancoEmUso)
            return false;
        if (m_cnCorvane->conectado() && m_ambiente.atualizaBanco) {
            QStringList falhas;
            try {
                falhas = atualizaComCopia(*m_cnCorvane, {m_cnCorvaneLocal.get(), m_cnCorvaneFinanceiro.get()},
                                          m_ambiente.temPassosPendentes, m_ambiente.atualizaBanco,
                                          [this](const Aviso &a) { avisa(a.tipo, a.titulo, a.texto); });
            } catch (const std::exception &e) {
                // The steps' own register cannot be read: these credentials do not reach the data.
                throw ErroNegocio(kImpossivelConectar + mensagemDe(e));
            }
            if (!falhas.isEmpty())
                avisa(TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                      QStringLiteral("A atualização da base de dados não concluiu os passos abaixo; eles "
                                     "serão tentados de novo na próxima abertura do sistema.\r") +
                          falhas.join(QLatin1Char('\r')));
        }
        PCarregaNiveisAcesso();
        abreTabelas();
        // Read at once: the catalogue is asked only when the table is missing, to say so.
        try {
            recarrega(QStringLiteral("PARAMECF"));
            if (!m_paramEcf.vazio())
                g.GrupoCombustivelEcf = m_paramEcf.primeira().texto(u"GRUPOCOMBUSTIVEL");
        } catch (const db::ErroObjetoInexistente &) {
            if (FExisteParamEcf())
                throw;
        }
        g.VersaoSistema = QString::fromUtf8(TextoVersao);
        m_caption = QStringLiteral("Corvane For Windows -") + g.VersaoSistema;
        g.NomeEmpresaPrincipal = m_empresa.vazio() ? QString() : m_empresa.primeira().texto(u"EMPRESA");
        const qsizetype posto = m_caption.toUpper().indexOf(QStringLiteral("POSTO"));
        g.TituloSistema = QStringLiteral("Sistema de ") + m_caption.mid(posto < 0 ? 0 : posto).trimmed();
        if (!m_paraCad.vazio()) {
            const db::Linha &p = m_paraCad.primeira();
            g.AnoBase = int(p.inteiro(u"ANOBASE"));
            g.UsarIntegracao = p.texto(u"USARINTEG") == QLatin1String("S");
        }
        g.CodSistema = QStringLiteral("PST");
        g.VariantesInstalacao = FLeVariantesIni(m_ambiente.pastaExecutavel);
        g.DiretorioExecutavel = QDir(m_ambiente.pastaExecutavel).absolutePath() + QLatin1Char('/');
        m_pdvLocal.reset();
        m_pdvLocal.emplace(platform::PdvLocal::prepara(g.DiretorioExecutavel));
        if (!m_pdvLocal->aviso().isEmpty())
            avisa(TipoMensagem::Aviso, QStringLiteral("Atenção"), m_pdvLocal->aviso());
        recarrega(QStringLiteral("PARAPOSTO"));
        g.ToleranciaTurno = QTime(0, 0);
        g.TipoArredondamentoPosto = 0;
        if (!m_paraPosto.vazio()) {
            const db::Linha &p = m_paraPosto.primeira();
            const db::Valor &v = p.valor(u"TOLERANCIATURNOPROG");
            QTime t = std::holds_alternative<QTime>(v) ? std::get<QTime>(v) : QTime();
            if (!t.isValid())
                t = QTime::fromString(db::paraTexto(v).trimmed(), QStringLiteral("H:mm"));
            if (!t.isValid())
                t = QTime::fromString(db::paraTexto(v).trimmed(), QStringLiteral("H:mm:ss"));
            g.ToleranciaTurno = t.isValid() ? t : QTime(0, 0);
            g.TipoArredondamentoPosto = int(p.inteiro(u"TIPOARREDONDAMENTO"));
        }
        m_pronto = true;
    } catch (const std::exception &e) {
        m_erroInicio = mensagemDe(e);
        avisa(TipoMensagem::Erro, kTituloAplicacao, m_erroInicio);
    }
    return m_pronto;
}

QStringList DadosMenuPrin::itensPopEmpresa() const
{
    QStringList itens;
    for (const db::Linha &f : m_filiais)
        itens << f.texto(u"CODEMPRESA") + QStringLiteral(" -  ") + f.texto(u"NOMEEMPRESA");
    return itens;
}

QStringList DadosMenuPrin::paineisStatus(const Sessao &g) const
{
    QString filial;
    for (const db::Linha &f : m_filiais)
        if (f.texto(u"CODEMPRESA") == g.CodEmpresaAtual) {
            filial = f.texto(u"NOMEEMPRESA");
            break;
        }
    return {g.NomeEmpresaPrincipal + QLatin1Char('/') + filial, g.UsuarioAtual, g.DataMovAtual,
            QStringLiteral("Kvz Informática"), QStringLiteral("KVZ Informática")};
}

bool DadosMenuPrin::usuarioPresoAFilial(const QString &usuario) const
{
    for (const db::Linha &u : m_cadUsua)
        if (u.texto(u"USUARIO").trimmed() == usuario.trimmed())
            return !u.texto(u"CODEMPRESA").trimmed().isEmpty();
    return false;
}

std::optional<DadosMenuPrin::ImagemFundo>
DadosMenuPrin::PCarregaImagemFundo(const QString &usuarioAtual,
                                   const std::function<bool(const ImagemFundo &)> &carrega)
{
    try {
        const QString logotipo = m_paraCad.vazio() ? QString() : m_paraCad.primeira().texto(u"LOGOTIPO");
        if (!logotipo.trimmed().isEmpty()) {
            ImagemFundo arquivo{logotipo, {}};
            if (carrega(arquivo) && logotipo.toUpper().contains(QStringLiteral(".BMP")))
                return arquivo;
        }
        for (const QString &usuario : {usuarioAtual, QStringLiteral("ALL")}) {
            const db::Resultado r =
                m_cnCorvane->consultar(QStringLiteral("select * from ImagemFundo where Usuario = :PUsuario"),
                                       {{QStringLiteral("PUsuario"), usuario}});
            if (r.vazio())
                continue;
            if (r.primeira().nulo(u"IMAGEM"))
                return std::nullopt;
            ImagemFundo banco{{}, r.primeira().bytes(u"IMAGEM")};
            if (carrega(banco))
                return banco;
            return std::nullopt;
        }
    } catch (const std::exception &) {
        // A background that cannot be read leaves the picture as it was.
    }
    return std::nullopt;
}

void DadosMenuPrin::GravaLogotipo(const QString &arquivo)
{
    m_cnCorvane->executar(QStringLiteral("update paracad set logotipo = :plogotipo"),
                          {{QStringLiteral("plogotipo"), arquivo}});
    recarrega(QStringLiteral("PARACAD"));
}

void DadosMenuPrin::GravaImagemUsuario(const QString &usuario, const QString &arquivo)
{
    try {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw ErroNegocio(f.errorString());
        const QByteArray bytes = f.readAll();
        db::Transacao tx(*m_cnCorvane);
        const int alterados = m_cnCorvane->executar(
            QStringLiteral("update ImagemFundo set Imagem = :PImagem where Usuario = :PUsuario"),
            {{QStringLiteral("PImagem"), bytes}, {QStringLiteral("PUsuario"), usuario}});
        if (alterados == 0)
            m_cnCorvane->executar(
                QStringLiteral("insert into ImagemFundo (Usuario, Imagem) values (:PUsuario, :PImagem)"),
                {{QStringLiteral("PImagem"), bytes}, {QStringLiteral("PUsuario"), usuario}});
        tx.confirmar();
    } catch (const std::exception &e) {
        throw ErroNegocio(
            QStringLiteral("Atenção: Ocorreu um erro ao tentar salvar a imagem de fundo no banco de "
                           "dados:\r") +
            mensagemDe(e));
    }
}

} // namespace shell
