// The database layer over Firebird's client library (its object interface). Everything that
// touches fbclient lives in this file.
#include "shell/db/Conexao.h"
#include "shell/db/AmbienteFirebird.h"
#include "shell/db/Medidas.h"
#include "shell/db/SemContagem.h"
#include "shell/db/TransacaoDistribuida.h"

#include <firebird/Interface.h>
#include <ibase.h>
#include <iberror.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// The engine looks for the ICU library under every version name it knows, one after the other and
// each name many times over: some 450 searches of the library folders, half of the first attach.
// A name of it not found is not searched for again in this process; any other load goes through.
extern "C" void *dlopen(const char *arquivo, int modo)
{
    using Carrega = void *(*)(const char *, int);
    static const auto carrega = reinterpret_cast<Carrega>(dlsym(RTLD_NEXT, "dlopen"));
    if (!arquivo || std::strchr(arquivo, '/') || std::strncmp(arquivo, "libicu", 6) != 0)
        return carrega(arquivo, modo);
    static std::mutex trava;
    static auto *ausentes = new std::set<std::string>; // left to the exit, as loads may come late
    {
        const std::lock_guard<std::mutex> g(trava);
        // A path that cannot exist fails at once and leaves dlerror() set, as the search would.
        if (ausentes->count(arquivo))
            return carrega("/dev/null/ausente", modo);
    }
    void *biblioteca = carrega(arquivo, modo);
    if (!biblioteca) {
        const std::lock_guard<std::mutex> g(trava);
        ausentes->insert(arquivo);
    }
    return biblioteca;
}

using namespace Firebird;

namespace db {

namespace {

IMaster *mestre()
{
    static IMaster *m = [] {
        prepararAmbienteFirebird();
        return fb_get_master_interface();
    }();
    return m;
}

IUtil *util()
{
    return mestre()->getUtilInterface();
}

IProvider *provedor()
{
    static IProvider *p = mestre()->getDispatcher();
    return p;
}

bool contem(const std::vector<long> &codigos, std::initializer_list<long> procurados)
{
    for (long c : codigos)
        for (long p : procurados)
            if (c == p)
                return true;
    return false;
}

std::vector<long> codigosDoStatus(IStatus *status)
{
    std::vector<long> codigos;
    const ISC_STATUS *v = status->getErrors();
    while (v && *v != isc_arg_end) {
        const ISC_STATUS arg = *v++;
        switch (arg) {
        case isc_arg_gds:
            codigos.push_back(long(*v++));
            break;
        case isc_arg_cstring:
            v += 2;
            break;
        default: // string, number, interpreted, sql state, warnings...: one value
            ++v;
            break;
        }
    }
    return codigos;
}

[[noreturn]] void lancaErro(IStatus *status, bool conectando = false)
{
    char buf[4096];
    util()->formatStatus(buf, sizeof buf, status);
    const QString mensagem = QString::fromUtf8(buf);
    const std::vector<long> c = codigosDoStatus(status);
    if (conectando && contem(c, {isc_already_opened}))
        throw ErroBancoEmUso(mensagem, c);
    if (conectando)
        throw ErroConexao(mensagem, c);
    if (contem(c, {isc_unique_key_violation, isc_no_dup}))
        throw ErroChaveDuplicada(mensagem, c);
    if (contem(c, {isc_deadlock, isc_lock_conflict, isc_update_conflict, isc_lock_timeout}))
        throw ErroDeadlock(mensagem, c);
    if (contem(c, {isc_foreign_key}))
        throw ErroChaveEstrangeira(mensagem, c);
    if (contem(c, {isc_except, isc_except2})) {
        ErroExcecaoBanco e(mensagem, c);
        // Second line of the text: "-NAME" of the raised exception.
        const QStringList linhas = mensagem.split(QLatin1Char('\n'));
        if (linhas.size() > 1)
            e.defineNomeExcecao(linhas[1].mid(1).trimmed());
        throw e;
    }
    if (contem(c, {isc_string_truncation})) {
        // Said in the user's words, whatever text the engine found too long.
        static const QRegularExpression esperado(QStringLiteral("expected length (\\d+)"));
        const QRegularExpressionMatch m = esperado.match(mensagem);
        throw ErroBanco(m.hasMatch()
                            ? QStringLiteral("Texto maior que o tamanho do campo (%1 caracteres no máximo).")
                                  .arg(m.captured(1))
                            : QStringLiteral("Texto maior que o tamanho do campo."),
                        c);
    }
    if (contem(c,
               {isc_dsql_field_err, isc_dsql_relation_err, isc_dsql_procedure_err, isc_dsql_table_not_found}))
        throw ErroObjetoInexistente(mensagem, c);
    // A server's end of the attachment shows at the next request as a failed read or write.
    if (contem(c, {isc_network_error, isc_unavailable, isc_login, isc_io_error, isc_bad_db_format,
                   isc_shutdown, isc_att_shutdown, isc_conn_lost, isc_net_read_err, isc_net_write_err}))
        throw ErroConexao(mensagem, c);
    throw ErroBanco(mensagem, c);
}

// Runs a call of the client library and turns its failures into our typed errors.
template <typename F> auto chamar(F &&f, bool conectando = false)
{
    try {
        return f();
    } catch (const FbException &e) {
        lancaErro(e.getStatus(), conectando);
    }
}

// One status object per thread, reused: the wrapper throws at the first error, so no error
// state outlives a call and nested users can share it.
IStatus *statusDaThread()
{
    struct Dono
    {
        IStatus *s = mestre()->getStatus();
        ~Dono() { s->dispose(); }
    };
    static thread_local Dono dono;
    return dono.s;
}

struct Status
{
    Status() : status(statusDaThread()), wrapper(status) { status->init(); }
    IStatus *status;
    ThrowStatusWrapper wrapper;
    ThrowStatusWrapper *operator&() { return &wrapper; }
};

// The statements are looked up by their texts, which come again and again as the same shared
// text (made once): a long one's hash is kept by where its characters are, beside a copy that keeps
// them there unchanged, so that a block of thousands of characters is not read whole at every run.
struct HashTexto
{
    std::size_t operator()(const QString &sql) const noexcept
    {
        if (sql.size() < 512)
            return qHash(sql);
        struct Visto
        {
            QString texto;
            std::size_t hash = 0;
        };
        thread_local std::array<Visto, 64> vistos;
        const auto endereco = reinterpret_cast<std::uintptr_t>(sql.constData());
        Visto &v = vistos[((endereco >> 4) ^ std::size_t(sql.size())) % vistos.size()];
        if (v.texto.constData() != sql.constData() || v.texto.size() != sql.size()) {
            v.texto = sql;
            v.hash = qHash(sql);
        }
        return v.hash;
    }
};

} // namespace

struct EstadoConexao
{
    IAttachment *att = nullptr;
    ITransaction *tra = nullptr; // the connection's explicit transaction
    // While `tra` spans this database and another one (TransacaoDistribuida): the other's state,
    // which the commit or rollback of either ends too.
    std::weak_ptr<EstadoConexao> parceira;
    std::uint64_t numeroTransacao = 0;
    std::uint64_t idasEVoltas = 0;               // db::idasEVoltas
    std::vector<PassoGravado> *passos = nullptr; // db::gravaPassos
    std::vector<std::function<void()>> antesDeConfirmar;
    int esperaBloqueio = 0;
    int unidades = 0;          // units of work running on the connection
    std::set<void *> comandos; // live prepared statements, freed before detaching
    // Reads kept for the connection's life, and their read-only transaction (read committed,
    // which the engine counts as committed: kept open, it holds back no garbage collection).
    // Keyed by texts of thousands of characters that share long beginnings: hashed, not ordered.
    std::unordered_map<QString, std::unique_ptr<Comando>, HashTexto> leituras;
    ITransaction *traLeitura = nullptr;
    // GuardaComandos: the statements kept, each with when it was last used.
    int guardaComandos = 0;
    std::unordered_map<QString, std::pair<std::unique_ptr<Comando>, std::uint64_t>, HashTexto> guardados;
    std::uint64_t usoGuardados = 0;
    // SELECTs the read-only transaction refused: outside the explicit one they run in their own.
    std::set<QString> escrevemAoLer;
    // The update steps' record as the kept statements last saw it; empty when the database has
    // none to read, and the statements then live only for the outermost scope.
    QString marcaEsquema;
    // A kept statement holds its tables, procedures and indexes: another workstation's step
    // that drops one waits for it. A connection idle for a moment frees them, and the next
    // outermost scope prepares them again before the sale takes any lock.
    std::unique_ptr<QTimer> ocioso;
    std::vector<QString> aPreparar;
    // Conexao::consultarLembrando: rows by text and values, with the tables they came from and the
    // transaction they were read in (0: none); and each such table's count and newest row version as
    // the last outermost scope found them (empty: not read yet).
    struct Lembrada
    {
        Resultado linhas;
        QStringList tabelas;
        std::uint64_t transacao = 0;
    };
    std::map<QString, Lembrada> lembradas;
    std::map<QString, QString> versoesTabelas;
    std::uint64_t geracaoTabelas = 1; // moves whenever versoesTabelas gains or loses a table

    void liberaGuardados()
    {
        guardados.clear();
        aPreparar.clear();
        lembradas.clear();
        versoesTabelas.clear();
        ++geracaoTabelas;
    }
    // What a transaction rolled back had read may be its own writes: forgotten with it.
    void esqueceLembradas(std::uint64_t transacao)
    {
        std::erase_if(lembradas, [&](const auto &l) { return l.second.transacao == transacao; });
    }
    // The remembered tables a statement's upper-cased text names as whole words.
    std::vector<QString> tabelasNomeadas(const QString &sqlMaiusculo) const
    {
        const auto palavra = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
        std::vector<QString> nomeadas;
        for (const auto &[tabela, versao] : versoesTabelas)
            for (qsizetype i = sqlMaiusculo.indexOf(tabela); i >= 0;
                 i = sqlMaiusculo.indexOf(tabela, i + 1)) {
                const qsizetype fim = i + tabela.size();
                if ((i == 0 || !palavra(sqlMaiusculo[i - 1])) &&
                    (fim >= sqlMaiusculo.size() || !palavra(sqlMaiusculo[fim]))) {
                    nomeadas.push_back(tabela);
                    break;
                }
            }
        return nomeadas;
    }
    // A statement of this connection that may write (anything but a plain SELECT) and names a
    // remembered table: its rows are read again, so this connection sees its own writes at once.
    // The tables a prepared statement names are found once per change of the remembered ones.
    void esqueceEscritas(const QString &sqlMaiusculo, std::vector<QString> &nomeadas, std::uint64_t &geracao)
    {
        if (geracao != geracaoTabelas) {
            nomeadas = tabelasNomeadas(sqlMaiusculo);
            geracao = geracaoTabelas;
        }
        for (const QString &tabela : nomeadas)
            std::erase_if(lembradas, [&](const auto &l) { return l.second.tabelas.contains(tabela); });
    }

    ITransaction *leitura()
    {
        if (!traLeitura) {
            Status st;
            IXpbBuilder *tpb = util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
            tpb->insertTag(&st, isc_tpb_read_committed);
            tpb->insertTag(&st, isc_tpb_rec_version);
            tpb->insertTag(&st, isc_tpb_read);
            tpb->insertTag(&st, isc_tpb_nowait);
            try {
                ++idasEVoltas;
                traLeitura = att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
            } catch (...) {
                tpb->dispose();
                throw;
            }
            tpb->dispose();
        }
        return traLeitura;
    }

    // One read-only snapshot: every statement sees the database as it stood when it began.
    ITransaction *iniciarInstantanea()
    {
        Status st;
        IXpbBuilder *tpb = util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(&st, isc_tpb_concurrency);
        tpb->insertTag(&st, isc_tpb_read);
        tpb->insertTag(&st, isc_tpb_nowait);
        ++idasEVoltas;
        ITransaction *t = att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        tpb->dispose();
        return t;
    }

    ITransaction *iniciar()
    {
        Status st;
        IXpbBuilder *tpb = util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(&st, isc_tpb_read_committed);
        tpb->insertTag(&st, isc_tpb_rec_version);
        tpb->insertTag(&st, isc_tpb_write);
        tpb->insertTag(&st, isc_tpb_wait);
        if (esperaBloqueio > 0)
            tpb->insertInt(&st, isc_tpb_lock_timeout, esperaBloqueio);
        ++idasEVoltas;
        ITransaction *t = att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        tpb->dispose();
        return t;
    }
};

namespace {

void exigeConectado(const std::shared_ptr<EstadoConexao> &e)
{
    if (!e || !e->att)
        throw ErroUso(QStringLiteral("Conexão com o banco de dados não está aberta."));
}

IXpbBuilder *montaDpb(ThrowStatusWrapper *st, const Conexao::Parametros &p, bool criando)
{
    IXpbBuilder *dpb = util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
    const QByteArray usuario =
        (p.usuario.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : p.usuario.trimmed()).toUtf8();
    dpb->insertString(st, isc_dpb_user_name, usuario.constData());
    if (!p.senha.isEmpty())
        dpb->insertString(st, isc_dpb_password, p.senha.toUtf8().constData());
    dpb->insertString(st, isc_dpb_lc_ctype, "UTF8");
    if (p.esperaConexaoSegundos > 0)
        dpb->insertInt(st, isc_dpb_connect_timeout, p.esperaConexaoSegundos);
    if (p.esperaDeadlockSegundos > 0 && Conexao::ehLocal(p.banco))
        dpb->insertString(
            st, isc_dpb_config,
            QByteArray("DeadlockTimeout = " + QByteArray::number(p.esperaDeadlockSegundos)).constData());
    if (criando) {
        dpb->insertInt(st, isc_dpb_page_size, 16384);
        dpb->insertString(st, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        if (!p.escritaForcada)
            dpb->insertInt(st, isc_dpb_force_write, 0);
    }
    return dpb;
}

} // namespace

// ---------------------------------------------------------------------------------------------
Conexao::Conexao(QObject *parent) : QObject(parent) {}

Conexao::~Conexao()
{
    try {
        desconectar();
    } catch (...) {
    }
}

void Conexao::conectar(const Parametros &parametros)
{
    desconectar();
    m_parametros = parametros;
    auto estado = std::make_shared<EstadoConexao>();
    estado->esperaBloqueio = parametros.esperaBloqueioSegundos;
    chamar(
        [&] {
            Status st;
            IXpbBuilder *dpb = montaDpb(&st, parametros, false);
            const QByteArray banco = parametros.banco.toUtf8();
            try {
                ++estado->idasEVoltas;
                estado->att = provedor()->attachDatabase(&st, banco.constData(), dpb->getBufferLength(&st),
                                                         dpb->getBuffer(&st));
            } catch (...) {
                dpb->dispose();
                throw;
            }
            dpb->dispose();
        },
        true);
    m_estado = estado;
}

void Conexao::desconectar()
{
    if (!m_estado)
        return;
    auto estado = m_estado;
    m_estado.reset();
    // The kept reads hold the state themselves: freed here, before the detach.
    estado->leituras.clear();
    estado->liberaGuardados();
    estado->ocioso.reset();
    Status st;
    if (estado->traLeitura) {
        try {
            estado->traLeitura->commit(&st);
        } catch (const FbException &) {
            estado->traLeitura->release();
        }
        estado->traLeitura = nullptr;
    }
    if (estado->tra) {
        try {
            estado->tra->rollback(&st);
        } catch (const FbException &) {
        }
        estado->tra = nullptr;
        estado->antesDeConfirmar.clear();
    }
    if (estado->att) {
        try {
            estado->att->detach(&st);
        } catch (const FbException &) {
            // Lost connection: drop it.
            estado->att->release();
        }
        estado->att = nullptr;
    }
}

bool Conexao::conectado() const
{
    return m_estado && m_estado->att;
}

void Conexao::criarBanco(const Parametros &parametros)
{
    chamar(
        [&] {
            Status st;
            IXpbBuilder *dpb = montaDpb(&st, parametros, true);
            const QByteArray banco = parametros.banco.toUtf8();
            IAttachment *att = nullptr;
            try {
                att = provedor()->createDatabase(&st, banco.constData(), dpb->getBufferLength(&st),
                                                 dpb->getBuffer(&st));
            } catch (...) {
                dpb->dispose();
                throw;
            }
            dpb->dispose();
            att->detach(&st);
        },
        true);
}

namespace {

// One backup or restore by the engine's service manager, run to its end. Only local files: the
// service runs in this process, as the embedded engine does.
void executaServico(const Conexao::Parametros &parametros,
                    const std::function<void(ThrowStatusWrapper *, IXpbBuilder *)> &monta)
{
    Status st;
    IXpbBuilder *anexo = util()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    const QByteArray usuario =
        (parametros.usuario.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : parametros.usuario.trimmed())
            .toUtf8();
    anexo->insertString(&st, isc_spb_user_name, usuario.constData());
    if (!parametros.senha.isEmpty())
        anexo->insertString(&st, isc_spb_password, parametros.senha.toUtf8().constData());
    IService *servico = nullptr;
    try {
        servico = provedor()->attachServiceManager(&st, "service_mgr", anexo->getBufferLength(&st),
                                                   anexo->getBuffer(&st));
    } catch (...) {
        anexo->dispose();
        throw;
    }
    anexo->dispose();
    try {
        IXpbBuilder *inicio = util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
        try {
            monta(&st, inicio);
            servico->start(&st, inicio->getBufferLength(&st), inicio->getBuffer(&st));
        } catch (...) {
            inicio->dispose();
            throw;
        }
        inicio->dispose();
        // The action ends with its output; a failure comes back from the query that meets it.
        const unsigned char pedido[] = {isc_info_svc_line};
        unsigned char resposta[1024];
        for (;;) {
            servico->query(&st, 0, nullptr, sizeof pedido, pedido, sizeof resposta, resposta);
            if (resposta[0] != isc_info_svc_line)
                break;
            const unsigned tamanho = unsigned(resposta[1]) | (unsigned(resposta[2]) << 8);
            if (tamanho == 0)
                break;
        }
        servico->detach(&st);
    } catch (...) {
        servico->release();
        throw;
    }
}

void exigeLocal(const Conexao::Parametros &parametros, const char *acao)
{
    if (!Conexao::ehLocal(parametros.banco))
        throw ErroUso(
            QStringLiteral("%1: só um banco local (%2).").arg(QString::fromLatin1(acao), parametros.banco));
}

} // namespace

void Conexao::copiarBanco(const Parametros &parametros, const QString &arquivoCopia)
{
    exigeLocal(parametros, "copiarBanco");
    chamar([&] {
        executaServico(parametros, [&](ThrowStatusWrapper *st, IXpbBuilder *spb) {
            spb->insertTag(st, isc_action_svc_backup);
            spb->insertString(st, isc_spb_dbname, parametros.banco.trimmed().toUtf8().constData());
            spb->insertString(st, isc_spb_bkp_file, arquivoCopia.toUtf8().constData());
        });
    });
}

void Conexao::restaurarBanco(const QString &arquivoCopia, const Parametros &parametros)
{
    exigeLocal(parametros, "restaurarBanco");
    chamar([&] {
        executaServico(parametros, [&](ThrowStatusWrapper *st, IXpbBuilder *spb) {
            spb->insertTag(st, isc_action_svc_restore);
            spb->insertString(st, isc_spb_bkp_file, arquivoCopia.toUtf8().constData());
            spb->insertString(st, isc_spb_dbname, parametros.banco.trimmed().toUtf8().constData());
            spb->insertInt(st, isc_spb_options, isc_spb_res_create);
        });
    });
    // Restored as the copy was made (without forced writes, which makes it quick); the database
    // then writes as it was asked to.
    defineEscritaForcada(parametros);
}

void Conexao::defineEscritaForcada(const Parametros &parametros)
{
    exigeLocal(parametros, "defineEscritaForcada");
    chamar([&] {
        Status st;
        IXpbBuilder *dpb = montaDpb(&st, parametros, false);
        IAttachment *att = nullptr;
        try {
            dpb->insertInt(&st, isc_dpb_force_write, parametros.escritaForcada ? 1 : 0);
            att = provedor()->attachDatabase(&st, parametros.banco.trimmed().toUtf8().constData(),
                                             dpb->getBufferLength(&st), dpb->getBuffer(&st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
        att->detach(&st);
    });
}

bool Conexao::ehLocal(const QString &banco)
{
    // "host:path" and "host/port:path" name a server; a path of its own starts with '/' or '.'.
    const QString s = banco.trimmed();
    return s.startsWith(QLatin1Char('/')) || s.startsWith(QLatin1Char('.')) || !s.contains(QLatin1Char(':'));
}

QString Conexao::caminhoArquivo(const QString &banco)
{
    const QString s = banco.trimmed();
    if (ehLocal(s))
        return s;
    return s.mid(s.indexOf(QLatin1Char(':')) + 1);
}

bool Conexao::emTransacao() const
{
    return m_estado && m_estado->tra;
}

void Conexao::iniciarTransacao()
{
    exigeConectado(m_estado);
    if (m_estado->tra)
        return;
    m_estado->tra = chamar([&] { return m_estado->iniciar(); });
    ++m_estado->numeroTransacao;
    m_estado->antesDeConfirmar.clear();
}

void Conexao::iniciarTransacaoInstantanea()
{
    exigeConectado(m_estado);
    if (m_estado->tra)
        throw ErroUso(QStringLiteral("iniciarTransacaoInstantanea: já há uma transação ativa."));
    m_estado->tra = chamar([&] { return m_estado->iniciarInstantanea(); });
    ++m_estado->numeroTransacao;
    m_estado->antesDeConfirmar.clear();
}

namespace {
// By index: an action may leave another one behind it.
void executaAntesDeConfirmar(EstadoConexao &e)
{
    for (size_t i = 0; i < e.antesDeConfirmar.size(); ++i) {
        const std::function<void()> acao = e.antesDeConfirmar[i];
        acao();
    }
}
} // namespace

void Conexao::confirmarTransacao()
{
    if (!emTransacao())
        return;
    const std::shared_ptr<EstadoConexao> parceira = m_estado->parceira.lock();
    executaAntesDeConfirmar(*m_estado);
    if (parceira && parceira->tra == m_estado->tra)
        executaAntesDeConfirmar(*parceira);
    ITransaction *t = m_estado->tra;
    // Over two databases the engine prepares both before it commits either.
    ++m_estado->idasEVoltas;
    chamar([&] {
        Status st;
        t->commit(&st);
    });
    m_estado->tra = nullptr;
    m_estado->antesDeConfirmar.clear();
    m_estado->parceira.reset();
    if (m_estado->passos)
        m_estado->passos->push_back({PassoGravado::Tipo::Confirmacao, {}, {}, false, true, false});
    if (parceira && parceira->tra == t) {
        parceira->tra = nullptr;
        parceira->antesDeConfirmar.clear();
        parceira->parceira.reset();
    }
}

void Conexao::antesDeConfirmar(std::function<void()> acao)
{
    if (!emTransacao())
        throw ErroUso(QStringLiteral("antesDeConfirmar: nenhuma transação ativa."));
    m_estado->antesDeConfirmar.push_back(std::move(acao));
}

bool Conexao::emUnidade() const
{
    return m_estado && m_estado->unidades > 0;
}

Conexao::MarcaUnidade::MarcaUnidade(Conexao &conexao) : m_estado(conexao.estado())
{
    if (m_estado)
        ++m_estado->unidades;
}

Conexao::MarcaUnidade::~MarcaUnidade()
{
    if (m_estado)
        --m_estado->unidades;
}

std::uint64_t Conexao::numeroTransacao() const
{
    return m_estado ? m_estado->numeroTransacao : 0;
}

void Conexao::desfazerTransacao()
{
    if (!emTransacao())
        return;
    ITransaction *t = m_estado->tra;
    m_estado->tra = nullptr;
    m_estado->antesDeConfirmar.clear();
    m_estado->esqueceLembradas(m_estado->numeroTransacao);
    if (m_estado->passos)
        m_estado->passos->push_back({PassoGravado::Tipo::Desfazimento, {}, {}, false, true, false});
    if (const std::shared_ptr<EstadoConexao> parceira = m_estado->parceira.lock();
        parceira && parceira->tra == t) {
        parceira->esqueceLembradas(parceira->numeroTransacao);
        parceira->tra = nullptr;
        parceira->antesDeConfirmar.clear();
        parceira->parceira.reset();
    }
    m_estado->parceira.reset();
    ++m_estado->idasEVoltas;
    chamar([&] {
        Status st;
        try {
            t->rollback(&st);
        } catch (...) {
            t->release();
            throw;
        }
    });
}

Comando Conexao::preparar(const QString &sql)
{
    return Comando(*this, sql);
}

Comando &Conexao::leitura(const QString &sql)
{
    exigeConectado(m_estado);
    std::unique_ptr<Comando> &c = m_estado->leituras[sql];
    if (!c) {
        try {
            c = std::make_unique<Comando>(*this, sql, true);
        } catch (...) {
            m_estado->leituras.erase(sql);
            throw;
        }
    }
    return *c;
}

namespace {
void bindTodos(Comando &c, ListaParametros parametros)
{
    for (const auto &[nome, valor] : parametros)
        c.bind(nome, valor);
}

constexpr std::size_t kMaxGuardados = 160;

// The kept statement of that text, with every parameter back to NULL; null outside a
// GuardaComandos. With no explicit transaction only a plain SELECT is kept: it reads in the
// connection's read-only transaction (read committed, as a transaction of its own would be), so
// through a server the read costs neither a prepare nor a transaction started and committed
// around it. A SELECT the read-only transaction refused (a procedure that writes) runs as before.
Comando *guardado(Conexao &conexao, EstadoConexao &e, const QString &sql)
{
    if (e.guardaComandos == 0 || (!e.tra && e.escrevemAoLer.count(sql)))
        return nullptr;
    auto it = e.guardados.find(sql);
    if (it == e.guardados.end()) {
        if (e.guardados.size() >= kMaxGuardados)
            e.guardados.erase(
                std::min_element(e.guardados.begin(), e.guardados.end(), [](const auto &a, const auto &b) {
                    return a.second.second < b.second.second;
                }));
        it = e.guardados.emplace(sql, std::pair{std::make_unique<Comando>(conexao, sql, true), 0}).first;
    }
    Comando *c = it->second.first.get();
    if (!e.tra && !c->consultaSimples())
        return nullptr;
    it->second.second = ++e.usoGuardados;
    c->limparParametros();
    return c;
}

const QString kMarcaPassos =
    QStringLiteral("SELECT COUNT(*) || '|' || COALESCE(CAST(MAX(EXECUTADO) AS VARCHAR(30)), '') || '|' || "
                   "COALESCE(MAX(IIF(NOME STARTING WITH 'Rotinas_', NOME, NULL)), '') FROM ATUALIZACAOBD");

// What the update runner leaves in its record (a step adds a row, a new text of the routines
// replaces theirs) and, in the same round trip, each table whose rows the connection remembers:
// its count and newest row version (the number of the transaction that wrote it), which any
// insert, change or removal committed there moves. Read in the connection's read-only
// transaction. Empty when the record cannot be read; a remembered table that cannot (dropped) is
// forgotten with its rows.
QString marcaDoEsquema(Conexao &conexao, EstadoConexao &e)
{
    QString sql = QStringLiteral("SELECT (") + kMarcaPassos + QStringLiteral(") AS M");
    int k = 0;
    for (const auto &[tabela, versao] : e.versoesTabelas)
        sql += QStringLiteral(
                   ", (SELECT COUNT(*) || ':' || COALESCE(MAX(RDB$RECORD_VERSION), 0) FROM %1) AS T%2")
                   .arg(tabela)
                   .arg(k++);
    sql += QStringLiteral(" FROM RDB$DATABASE");
    try {
        const Resultado r = conexao.leitura(sql).executar();
        const Linha &l = r.primeira();
        k = 0;
        for (auto &[tabela, versao] : e.versoesTabelas) {
            const QString agora = l.texto(QStringLiteral("T%1").arg(k++));
            // A named reference: clang before 16 cannot capture a structured binding (the fuzzing build).
            const auto &nomeTabela = tabela;
            if (versao != agora)
                std::erase_if(e.lembradas,
                              [&](const auto &m) { return m.second.tabelas.contains(nomeTabela); });
            versao = agora;
        }
        return l.texto(u"M");
    } catch (const ErroBanco &) {
        if (e.versoesTabelas.empty())
            return {};
        e.lembradas.clear();
        e.versoesTabelas.clear();
        ++e.geracaoTabelas;
        return marcaDoEsquema(conexao, e);
    }
}
} // namespace

Conexao::GuardaComandos::GuardaComandos(Conexao &conexao) : m_estado(conexao.estado())
{
    if (!m_estado || m_estado->guardaComandos++ > 0)
        return;
    EstadoConexao &e = *m_estado;
    if (e.ocioso)
        e.ocioso->stop();
    // Kept from one sale to the next while no update step ran: the engine would go on running
    // a table's or a procedure's old definition after another workstation's step.
    const QString marca = marcaDoEsquema(conexao, e);
    if (marca.isEmpty() || marca != e.marcaEsquema)
        e.liberaGuardados();
    e.marcaEsquema = marca;
    // Those an idle moment freed, prepared again here, before any lock is taken; one that no
    // longer prepares is left for its next use to report.
    const std::vector<QString> aPreparar = std::move(e.aPreparar);
    e.aPreparar.clear();
    for (const QString &sql : aPreparar)
        try {
            e.guardados.emplace(sql,
                                std::pair{std::make_unique<Comando>(conexao, sql, true), ++e.usoGuardados});
        } catch (const ErroBanco &) {
        }
}

Conexao::GuardaComandos::~GuardaComandos()
{
    if (!m_estado || --m_estado->guardaComandos > 0)
        return;
    EstadoConexao &e = *m_estado;
    // Without the steps' record a change could not be told: kept no longer than the scope.
    if (e.marcaEsquema.isEmpty()) {
        e.liberaGuardados();
        return;
    }
    // Only the program's own thread runs the event loop that would free them.
    if (e.guardados.empty() || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (!e.ocioso) {
        e.ocioso = std::make_unique<QTimer>();
        e.ocioso->setSingleShot(true);
        e.ocioso->setInterval(1000);
        QObject::connect(e.ocioso.get(), &QTimer::timeout, [fraco = std::weak_ptr<EstadoConexao>(m_estado)] {
            const auto e = fraco.lock();
            if (!e || e->guardaComandos > 0)
                return;
            std::vector<QString> textos;
            for (const auto &[sql, comando] : e->guardados)
                textos.push_back(sql);
            e->guardados.clear();
            e->aPreparar = std::move(textos);
        });
    }
    e.ocioso->start();
}

namespace {
// A statement run from the kept ones when a GuardaComandos allows it, else prepared for this run.
template <typename Liga>
Resultado rodaComando(Conexao &conexao, EstadoConexao *e, const QString &sql, Liga &&liga, int *afetadas)
{
    if (e)
        if (Comando *g = guardado(conexao, *e, sql)) {
            try {
                liga(*g);
                Resultado r = g->executar();
                if (afetadas)
                    *afetadas = g->linhasAfetadas();
                return r;
            } catch (const ErroDeadlock &) {
                throw;
            } catch (const ErroBanco &erro) {
                // Prepared again on its next use: the failure may be a definition changed meanwhile.
                e->guardados.erase(sql);
                if (e->tra || !erro.tem(isc_read_only_trans))
                    throw;
                e->escrevemAoLer.insert(sql);
            }
        }
    Comando c(conexao, sql);
    liga(c);
    Resultado r = c.executar();
    if (afetadas)
        *afetadas = c.linhasAfetadas();
    return r;
}
} // namespace

Resultado Conexao::consultar(const QString &sql, ListaParametros parametros)
{
    return rodaComando(
        *this, m_estado.get(), sql, [&](Comando &c) { bindTodos(c, parametros); }, nullptr);
}

Resultado Conexao::consultarComPresentes(const QString &sql,
                                         const std::vector<std::pair<QString, Valor>> &parametros)
{
    return rodaComando(
        *this, m_estado.get(), sql, [&](Comando &c) { c.bindPresentes(parametros); }, nullptr);
}

Resultado Conexao::consultarLembrando(const QString &sql, ListaParametros parametros,
                                      const QStringList &tabelas)
{
    exigeConectado(m_estado);
    EstadoConexao &e = *m_estado;
    if (e.guardaComandos == 0)
        return consultar(sql, parametros);
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    QStringList nomes;
    for (const QString &t : tabelas) {
        if (!nome.match(t.trimmed()).hasMatch())
            throw ErroUso(QStringLiteral("consultarLembrando: \"%1\" não é o nome de uma tabela.").arg(t));
        nomes << t.trimmed().toUpper();
    }
    QString chave = sql;
    for (const auto &[n, valor] : parametros)
        chave += QLatin1Char('\x1f') + n.toUpper() + QLatin1Char('=') + QString::number(valor.index()) +
                 QLatin1Char(':') + paraTexto(valor);
    if (const auto it = e.lembradas.find(chave); it != e.lembradas.end())
        return it->second.linhas;
    Resultado r = consultar(sql, parametros);
    // The scope's mark stands for the schema only: a table first read now is told apart from its
    // changes from the next mark on, so what was read before that mark is read again after it.
    for (const QString &t : nomes)
        if (e.versoesTabelas.try_emplace(t).second)
            ++e.geracaoTabelas;
    e.lembradas[chave] = {r, nomes, e.tra ? e.numeroTransacao : 0};
    return r;
}

int Conexao::executar(const QString &sql, ListaParametros parametros)
{
    int afetadas = 0;
    rodaComando(
        *this, m_estado.get(), sql, [&](Comando &c) { bindTodos(c, parametros); }, &afetadas);
    return afetadas;
}

void executarSemContagem(Conexao &conexao, const QString &sql, ListaParametros parametros)
{
    rodaComando(
        conexao, conexao.estado().get(), sql, [&](Comando &c) { bindTodos(c, parametros); }, nullptr);
}

void Conexao::executarDireto(const QString &sql)
{
    exigeConectado(m_estado);
    // A kept statement would hold its tables against this connection's own DDL.
    m_estado->liberaGuardados();
    const QByteArray texto = sql.toUtf8();
    const bool propria = !m_estado->tra;
    if (m_estado->passos)
        m_estado->passos->push_back({PassoGravado::Tipo::Comando, texto, {}, false, !propria, false});
    ITransaction *t = propria ? chamar([&] { return m_estado->iniciar(); }) : m_estado->tra;
    try {
        chamar([&] {
            Status st;
            m_estado->idasEVoltas += propria ? 2 : 1;
            m_estado->att->execute(&st, t, 0, texto.constData(), 3, nullptr, nullptr, nullptr, nullptr);
            if (propria)
                t->commit(&st);
        });
    } catch (...) {
        if (propria) {
            Status st;
            try {
                t->rollback(&st);
            } catch (const FbException &) {
            }
        }
        throw;
    }
}

std::int64_t Conexao::gerador(const QString &nome, std::int64_t incremento)
{
    static const QRegularExpression nomeValido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!nomeValido.match(nome).hasMatch())
        throw ErroUso(QStringLiteral("Nome de gerador inválido: %1").arg(nome));
    Comando c(
        *this,
        QStringLiteral("SELECT GEN_ID(%1, CAST(:PINC AS BIGINT)) AS VALOR FROM RDB$DATABASE").arg(nome));
    c.bind(u"PINC", incremento);
    return c.executar().primeira().inteiro(u"VALOR");
}

bool existeSequencia(Conexao &conexao, const QString &nome)
{
    return !conexao
                .consultar(
                    QStringLiteral("SELECT 1 AS X FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :PNOME"),
                    {{QStringLiteral("PNOME"), nome.toUpper()}})
                .vazio();
}

void garanteSequencia(Conexao &conexao, const QString &nome)
{
    // An object name cannot be bound; identifiers hold 31 characters and the guard takes four.
    static const QRegularExpression nomeValido(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,26}$"));
    if (!nomeValido.match(nome).hasMatch())
        throw ErroUso(QStringLiteral("Nome de sequência inválido: %1").arg(nome));
    const QString sequencia = nome.toUpper();
    if (existeSequencia(conexao, sequencia))
        return;
    // While a CREATE SEQUENCE is uncommitted the engine already resolves GEN_ID of that name to it,
    // in every attachment: a workstation that lost the race would lend its short-lived copy to the
    // winner's draws, and those numbers come again from the real one. So creations take turns, each
    // holding a guard (a sequence created and never committed) while it checks again and creates.
    const QString guarda = QStringLiteral("CREATE SEQUENCE ") + sequencia + QStringLiteral("_VEZ");
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    Conexao vez;
    vez.conectar(conexao.parametros());
    for (;;) {
        vez.iniciarTransacao();
        try {
            vez.executarDireto(guarda); // waits while another workstation holds it
            break;
        } catch (const std::exception &) {
            vez.desfazerTransacao();
            if (existeSequencia(conexao, sequencia))
                return;
            if (std::chrono::steady_clock::now() > prazo)
                throw;
        }
    }
    if (existeSequencia(conexao, sequencia))
        return; // the guard's rollback lets the next one in
    const QString ddl = QStringLiteral("CREATE SEQUENCE ") + sequencia;
    try {
        if (!conexao.emTransacao()) {
            conexao.executarDireto(ddl);
        } else {
            // DDL would wait for the caller's transaction: a short attachment of its own commits it now.
            Conexao lateral;
            lateral.conectar(conexao.parametros());
            lateral.executarDireto(ddl);
        }
    } catch (const std::exception &) {
        // A program that creates it without taking turns.
        if (!existeSequencia(conexao, sequencia))
            throw;
    }
}

// ---------------------------------------------------------------------------------------------
namespace {

struct Traducao
{
    QByteArray sql;
    QStringList nomes; // one per marker, upper-cased; empty for a plain '?'
};

// Where a quoted text, a quoted identifier or a comment starting at i ends (the index of its last
// character); -1 when none starts there.
qsizetype fimDeTrecho(const QString &sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n && sql[j] != c)
            ++j;
        return std::min(j, n - 1);
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
        qsizetype j = i;
        while (j < n && sql[j] != QLatin1Char('\n'))
            ++j;
        return std::min(j, n - 1);
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
        const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
        return fim < 0 ? n - 1 : fim + 1;
    }
    return -1;
}

// Where the markers of an EXECUTE BLOCK end: past its list of input parameters, the ":name" of the
// block's body are its own variables and are left alone. The whole text for any other statement;
// 0 for a block without inputs.
qsizetype fimDosMarcadores(const QString &sql)
{
    static const QRegularExpression bloco(QStringLiteral(R"(^\s*EXECUTE\s+BLOCK\b\s*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = bloco.match(sql);
    if (!m.hasMatch())
        return sql.size();
    qsizetype i = m.capturedEnd();
    if (i >= sql.size() || sql[i] != QLatin1Char('('))
        return 0;
    int nivel = 0;
    for (; i < sql.size(); ++i) {
        if (const qsizetype fim = fimDeTrecho(sql, i); fim >= 0) {
            i = fim;
            continue;
        }
        if (sql[i] == QLatin1Char('('))
            ++nivel;
        else if (sql[i] == QLatin1Char(')') && --nivel == 0)
            return i + 1;
    }
    return sql.size();
}

// Named markers ":PNome" become '?'; quoted texts, quoted identifiers and comments are skipped, and
// so is the body of an EXECUTE BLOCK: only its declared inputs take markers.
Traducao traduzParametros(const QString &sql)
{
    Traducao t;
    QString saida;
    saida.reserve(sql.size());
    const qsizetype n = fimDosMarcadores(sql);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (const qsizetype fim = fimDeTrecho(sql, i); fim >= 0) {
            saida += sql.mid(i, fim - i + 1);
            i = fim;
            continue;
        }
        if (c == QLatin1Char('?')) {
            t.nomes << QString();
            saida += c;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < n &&
                   (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_') || sql[j] == QLatin1Char('$')))
                ++j;
            t.nomes << sql.mid(i + 1, j - i - 1).toUpper();
            saida += QLatin1Char('?');
            i = j - 1;
            continue;
        }
        saida += c;
    }
    saida += QStringView(sql).mid(n);
    t.sql = saida.toUtf8();
    return t;
}

int bytesPorCaractere(unsigned charset)
{
    switch (charset & 0xFF) {
    case 4: // UTF8
        return 4;
    case 3: // UNICODE_FSS
        return 3;
    default:
        return 1;
    }
}

struct Campo
{
    unsigned tipo = 0;
    int escala = 0;
    unsigned tamanho = 0;
    unsigned deslocamento = 0;
    unsigned deslocamentoNulo = 0;
    unsigned charset = 0;
    int subtipo = 0;
};

std::vector<Campo> descreve(ThrowStatusWrapper *st, IMessageMetadata *meta)
{
    std::vector<Campo> campos;
    if (!meta)
        return campos;
    const unsigned n = meta->getCount(st);
    for (unsigned i = 0; i < n; ++i) {
        Campo c;
        c.tipo = meta->getType(st, i) & ~1u;
        c.escala = meta->getScale(st, i);
        c.tamanho = meta->getLength(st, i);
        c.deslocamento = meta->getOffset(st, i);
        c.deslocamentoNulo = meta->getNullOffset(st, i);
        c.charset = meta->getCharSet(st, i);
        c.subtipo = meta->getSubType(st, i);
        campos.push_back(c);
    }
    return campos;
}

QString textoDeBytes(const char *p, unsigned len, unsigned charset)
{
    if ((charset & 0xFF) == 21 || (charset & 0xFF) == 53) // ISO8859_1, WIN1252
        return QString::fromLatin1(p, len);
    return QString::fromUtf8(p, len);
}

// The round trips of the blobs a statement reads or writes, counted on its connection: an open or
// a create and a close each (a small blob's segments come with the answers).
thread_local std::uint64_t *idasDosBlobs = nullptr;

struct ContaBlobs
{
    explicit ContaBlobs(std::uint64_t &contador) : anterior(idasDosBlobs) { idasDosBlobs = &contador; }
    ~ContaBlobs() { idasDosBlobs = anterior; }
    ContaBlobs(const ContaBlobs &) = delete;
    ContaBlobs &operator=(const ContaBlobs &) = delete;
    std::uint64_t *anterior;
};

QByteArray leBlob(ThrowStatusWrapper *st, IAttachment *att, ITransaction *tra, ISC_QUAD *id)
{
    if (idasDosBlobs)
        *idasDosBlobs += 2;
    QByteArray dados;
    IBlob *blob = att->openBlob(st, tra, id, 0, nullptr);
    char buf[32768];
    for (;;) {
        unsigned lidos = 0;
        const int r = blob->getSegment(st, sizeof buf, buf, &lidos);
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
            dados.append(buf, lidos);
        else
            break;
    }
    blob->close(st);
    return dados;
}

void gravaBlob(ThrowStatusWrapper *st, IAttachment *att, ITransaction *tra, ISC_QUAD *id,
               const QByteArray &dados)
{
    if (idasDosBlobs)
        *idasDosBlobs += 2;
    IBlob *blob = att->createBlob(st, tra, id, 0, nullptr);
    qsizetype pos = 0;
    while (pos < dados.size()) {
        const qsizetype parte = std::min<qsizetype>(32768, dados.size() - pos);
        blob->putSegment(st, unsigned(parte), dados.constData() + pos);
        pos += parte;
    }
    blob->close(st);
}

Valor decodifica(ThrowStatusWrapper *st, IAttachment *att, ITransaction *tra, const Campo &c,
                 const unsigned char *buf)
{
    if (*reinterpret_cast<const short *>(buf + c.deslocamentoNulo))
        return Nulo;
    const unsigned char *p = buf + c.deslocamento;
    const auto escalado = [&](std::int64_t v) -> Valor {
        if (c.escala < 0)
            return Decimal::deEscalado(v, -c.escala);
        if (c.escala > 0) {
            std::int64_t m = v;
            for (int i = 0; i < c.escala; ++i)
                m *= 10;
            return m;
        }
        return v;
    };
    switch (c.tipo) {
    case SQL_TEXT: {
        if ((c.charset & 0xFF) == 1) // OCTETS
            return QByteArray(reinterpret_cast<const char *>(p), c.tamanho);
        QString s = textoDeBytes(reinterpret_cast<const char *>(p), c.tamanho, c.charset);
        const int caracteres = int(c.tamanho) / bytesPorCaractere(c.charset);
        if (s.size() > caracteres)
            s.truncate(caracteres);
        return s;
    }
    case SQL_VARYING: {
        const unsigned short len = *reinterpret_cast<const unsigned short *>(p);
        if ((c.charset & 0xFF) == 1)
            return QByteArray(reinterpret_cast<const char *>(p + 2), len);
        return textoDeBytes(reinterpret_cast<const char *>(p + 2), len, c.charset);
    }
    case SQL_SHORT:
        return escalado(*reinterpret_cast<const short *>(p));
    case SQL_LONG:
        return escalado(*reinterpret_cast<const ISC_LONG *>(p));
    case SQL_INT64:
        return escalado(*reinterpret_cast<const ISC_INT64 *>(p));
    case SQL_FLOAT:
        return double(*reinterpret_cast<const float *>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return *reinterpret_cast<const double *>(p);
    case SQL_BOOLEAN:
        return *p != 0;
    case SQL_TYPE_DATE: {
        unsigned a, m, d;
        util()->decodeDate(*reinterpret_cast<const ISC_DATE *>(p), &a, &m, &d);
        return QDate(int(a), int(m), int(d));
    }
    case SQL_TYPE_TIME: {
        unsigned h, mi, s, f;
        util()->decodeTime(*reinterpret_cast<const ISC_TIME *>(p), &h, &mi, &s, &f);
        return QTime(int(h), int(mi), int(s), int(f / 10));
    }
    case SQL_TIMESTAMP: {
        const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(p);
        unsigned a, m, d, h, mi, s, f;
        util()->decodeDate(ts->timestamp_date, &a, &m, &d);
        util()->decodeTime(ts->timestamp_time, &h, &mi, &s, &f);
        return QDateTime(QDate(int(a), int(m), int(d)), QTime(int(h), int(mi), int(s), int(f / 10)));
    }
    case SQL_BLOB: {
        ISC_QUAD id = *reinterpret_cast<const ISC_QUAD *>(p);
        QByteArray dados = leBlob(st, att, tra, &id);
        if (c.subtipo == 1)
            return QString::fromUtf8(dados);
        return dados;
    }
    case SQL_NULL:
        return Nulo;
    default:
        throw ErroUso(QStringLiteral("Tipo de coluna não suportado: %1").arg(c.tipo));
    }
}

ISC_DATE codificaData(const QDate &d)
{
    return util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
}

ISC_TIME codificaHora(const QTime &t)
{
    return util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                              unsigned(t.msec() * 10));
}

QDate dataDeValor(const Valor &v)
{
    if (const auto *s = std::get_if<QString>(&v)) {
        QDate d = QDate::fromString(s->trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            d = QDate::fromString(s->trimmed(), Qt::ISODate);
        if (!d.isValid())
            throw ErroUso(QStringLiteral("Data inválida: %1").arg(*s));
        return d;
    }
    return paraData(v);
}

void codifica(ThrowStatusWrapper *st, IAttachment *att, ITransaction *tra, const Campo &c, unsigned char *buf,
              const Valor &v)
{
    short *nulo = reinterpret_cast<short *>(buf + c.deslocamentoNulo);
    unsigned char *p = buf + c.deslocamento;
    if (ehNulo(v)) {
        *nulo = -1;
        return;
    }
    *nulo = 0;
    const auto inteiroEscalado = [&]() -> std::int64_t {
        if (const auto *d = std::get_if<Decimal>(&v))
            return d->escalado(-c.escala);
        if (const auto *r = std::get_if<double>(&v))
            return Decimal::doDouble(*r).escalado(-c.escala);
        if (const auto *s = std::get_if<QString>(&v))
            return Decimal::doTexto(*s).escalado(-c.escala);
        if (const auto *b = std::get_if<bool>(&v))
            return *b ? 1 : 0;
        return Decimal(paraInteiro(v)).escalado(-c.escala);
    };
    switch (c.tipo) {
    case SQL_VARYING: {
        if (const auto *s = std::get_if<QString>(&v)) {
            // Plain ASCII goes straight into the message, without a conversion buffer.
            const qsizetype n = s->size();
            if (unsigned(n) <= c.tamanho / unsigned(bytesPorCaractere(c.charset))) {
                const QChar *dados = s->constData();
                qsizetype i = 0;
                while (i < n && dados[i].unicode() < 0x80) {
                    p[2 + i] = static_cast<unsigned char>(dados[i].unicode());
                    ++i;
                }
                if (i == n) {
                    *reinterpret_cast<unsigned short *>(p) = static_cast<unsigned short>(n);
                    return;
                }
            }
        }
        QByteArray bytes;
        if (const auto *b = std::get_if<QByteArray>(&v))
            bytes = *b;
        else
            bytes = paraTexto(v).toUtf8();
        // The column's width counts characters: a text of more characters than that is refused
        // here even when its bytes fit the message.
        const unsigned maximo = c.tamanho / unsigned(bytesPorCaractere(c.charset));
        const qsizetype caracteres =
            maximo == c.tamanho
                ? bytes.size()
                : std::count_if(bytes.cbegin(), bytes.cend(), [](char b) { return (b & 0xC0) != 0x80; });
        if (unsigned(bytes.size()) > c.tamanho || unsigned(caracteres) > maximo)
            throw ErroBanco(QStringLiteral("Texto maior que o tamanho do campo (%1 caracteres no máximo): %2")
                                .arg(maximo)
                                .arg(QString::fromUtf8(bytes.left(60))));
        *reinterpret_cast<unsigned short *>(p) = static_cast<unsigned short>(bytes.size());
        std::memcpy(p + 2, bytes.constData(), size_t(bytes.size()));
        return;
    }
    case SQL_SHORT:
        *reinterpret_cast<short *>(p) = static_cast<short>(inteiroEscalado());
        return;
    case SQL_LONG:
        *reinterpret_cast<ISC_LONG *>(p) = static_cast<ISC_LONG>(inteiroEscalado());
        return;
    case SQL_INT64:
        *reinterpret_cast<ISC_INT64 *>(p) = inteiroEscalado();
        return;
    case SQL_FLOAT:
        *reinterpret_cast<float *>(p) =
            float(std::holds_alternative<QString>(v) ? Decimal::doTexto(std::get<QString>(v)).paraDouble()
                                                     : paraReal(v));
        return;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        *reinterpret_cast<double *>(p) = std::holds_alternative<QString>(v)
                                             ? Decimal::doTexto(std::get<QString>(v)).paraDouble()
                                             : paraReal(v);
        return;
    case SQL_BOOLEAN:
        *p = std::holds_alternative<bool>(v) ? (std::get<bool>(v) ? 1 : 0) : (paraInteiro(v) != 0 ? 1 : 0);
        return;
    case SQL_TYPE_DATE:
        *reinterpret_cast<ISC_DATE *>(p) = codificaData(dataDeValor(v));
        return;
    case SQL_TYPE_TIME: {
        QTime t = std::holds_alternative<QString>(v) ? QTime::fromString(std::get<QString>(v).trimmed())
                                                     : paraHora(v);
        *reinterpret_cast<ISC_TIME *>(p) = codificaHora(t);
        return;
    }
    case SQL_TIMESTAMP: {
        QDateTime dt = std::holds_alternative<QDate>(v) || std::holds_alternative<QString>(v)
                           ? QDateTime(dataDeValor(v), QTime(0, 0))
                           : paraDataHora(v);
        auto *ts = reinterpret_cast<ISC_TIMESTAMP *>(p);
        ts->timestamp_date = codificaData(dt.date());
        ts->timestamp_time = codificaHora(dt.time());
        return;
    }
    case SQL_BLOB: {
        const QByteArray dados =
            std::holds_alternative<QByteArray>(v) ? std::get<QByteArray>(v) : paraTexto(v).toUtf8();
        gravaBlob(st, att, tra, reinterpret_cast<ISC_QUAD *>(p), dados);
        return;
    }
    case SQL_NULL:
        return;
    default:
        throw ErroUso(QStringLiteral("Tipo de parâmetro não suportado: %1").arg(c.tipo));
    }
}

} // namespace

QStringList nomesParametrosSql(const QString &sql)
{
    QStringList nomes;
    for (const QString &n : traduzParametros(sql).nomes)
        if (!n.isEmpty() && !nomes.contains(n))
            nomes << n;
    return nomes;
}

struct Comando::Impl
{
    std::shared_ptr<EstadoConexao> estado;
    Conexao *conexao = nullptr;
    QString sqlOriginal;
    QByteArray sqlPosicional; // as prepared, for a recording
    IStatement *stmt = nullptr;
    IMessageMetadata *metaEntrada = nullptr;
    IMessageMetadata *metaSaida = nullptr;
    std::vector<Campo> entrada, saida;
    std::vector<unsigned char> bufEntrada, bufSaida;
    QStringList nomes; // marker names, one per position
    QStringList nomesUnicos;
    IndiceNomes indiceNomes, indiceUnicos;
    std::vector<Valor> valores;
    // bindPresentes: the names it was last given, in order, and the positions each took (those of
    // name k from inicioPresentes[k]); a sale's statements come again with the same names.
    std::vector<QString> presentes;
    std::vector<int> posicoesPresentes;
    std::vector<std::size_t> inicioPresentes;
    std::shared_ptr<const Colunas> colunas;
    unsigned tipo = 0;
    int afetadas = 0;
    bool leitura = false;
    // An INSERT of one VALUES row changes exactly that row when it runs at all: its count needs
    // no round trip to the server.
    bool umaLinha = false;
    // Upper-cased text of a statement that may write (EstadoConexao::esqueceEscritas); empty for a
    // plain SELECT. The remembered tables it names, as of the connection's `geracaoTabelas`.
    QString escrita;
    std::vector<QString> tabelasNomeadas;
    std::uint64_t geracaoNomeadas = 0;

    // The transaction a run outside the explicit one uses, and whether it is its own to end.
    ITransaction *transacao(bool &propria) const
    {
        propria = !estado->tra && !leitura;
        if (estado->tra)
            return estado->tra;
        return leitura ? estado->leitura() : estado->iniciar();
    }

    void libera()
    {
        if (estado)
            estado->comandos.erase(this);
        Status st;
        if (stmt) {
            if (estado && estado->att) {
                try {
                    stmt->free(&st);
                } catch (const FbException &) {
                    stmt->release();
                }
            } else {
                stmt->release();
            }
            stmt = nullptr;
        }
        if (metaEntrada)
            metaEntrada->release();
        if (metaSaida)
            metaSaida->release();
        metaEntrada = metaSaida = nullptr;
    }
};

Comando::Comando(Conexao &conexao, const QString &sql, bool leitura) : m(std::make_unique<Impl>())
{
    m->leitura = leitura;
    m->estado = conexao.estado();
    m->conexao = &conexao;
    m->sqlOriginal = sql;
    {
        static const QRegularExpression leituraSimples(QStringLiteral("^\\s*SELECT\\b"),
                                                       QRegularExpression::CaseInsensitiveOption);
        const QString maiusculo = sql.toUpper();
        if (!leituraSimples.match(sql).hasMatch() || maiusculo.contains(QLatin1String("FOR UPDATE")) ||
            maiusculo.contains(QLatin1String("WITH LOCK")))
            m->escrita = maiusculo;
    }
    exigeConectado(m->estado);
    const Traducao t = traduzParametros(sql);
    m->sqlPosicional = t.sql;
    m->nomes = t.nomes;
    for (const QString &n : t.nomes)
        if (!n.isEmpty() && !m->nomesUnicos.contains(n))
            m->nomesUnicos << n;
    EstadoConexao *e = m->estado.get();
    chamar([&] {
        Status st;
        bool propria = false;
        ITransaction *tra = m->transacao(propria);
        try {
            e->idasEVoltas += propria ? 2 : 1;
            m->stmt =
                e->att->prepare(&st, tra, 0, t.sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        } catch (...) {
            if (propria)
                tra->rollback(&st);
            throw;
        }
        if (propria)
            tra->commit(&st);
        m->tipo = m->stmt->getType(&st);
        static const QRegularExpression insercaoDeUmaLinha(
            QStringLiteral(
                R"(^\s*(UPDATE\s+OR\s+)?INSERT\s+INTO\s+("[^"]+"|[\w$]+)\s*(\([^)]*\))?\s*(DEFAULT\s+)?VALUES\b)"),
            QRegularExpression::CaseInsensitiveOption);
        m->umaLinha = m->tipo == isc_info_sql_stmt_insert && insercaoDeUmaLinha.match(sql).hasMatch();
        IMessageMetadata *entrada = m->stmt->getInputMetadata(&st);
        // Fixed-length texts go in as VARCHAR: the engine pads them, and too long a text is
        // its own truncation error instead of a silent cut.
        if (entrada->getCount(&st) > 0) {
            IMetadataBuilder *b = entrada->getBuilder(&st);
            for (unsigned i = 0; i < entrada->getCount(&st); ++i)
                if ((entrada->getType(&st, i) & ~1u) == SQL_TEXT)
                    b->setType(&st, i, SQL_VARYING + 1);
                else
                    b->setType(&st, i, entrada->getType(&st, i) | 1u);
            m->metaEntrada = b->getMetadata(&st);
            b->release();
            entrada->release();
        } else {
            m->metaEntrada = entrada;
        }
        m->metaSaida = m->stmt->getOutputMetadata(&st);
        m->entrada = descreve(&st, m->metaEntrada);
        m->saida = descreve(&st, m->metaSaida);
        m->bufEntrada.assign(m->metaEntrada->getMessageLength(&st), 0);
        m->bufSaida.assign(m->metaSaida->getMessageLength(&st), 0);
        QStringList nomesColunas;
        for (unsigned i = 0; i < m->saida.size(); ++i) {
            const char *alias = m->metaSaida->getAlias(&st, i);
            nomesColunas << QString::fromUtf8(alias).trimmed().toUpper();
        }
        m->colunas = std::make_shared<Colunas>(nomesColunas);
    });
    if (m->entrada.size() != size_t(m->nomes.size()))
        m->nomes = QStringList(QList<QString>(qsizetype(m->entrada.size())));
    m->indiceNomes = IndiceNomes(m->nomes);
    m->indiceUnicos = IndiceNomes(m->nomesUnicos);
    m->valores.assign(m->entrada.size(), Nulo);
    e->comandos.insert(m.get());
}

Comando::~Comando()
{
    if (m)
        m->libera();
}

Comando::Comando(Comando &&) noexcept = default;
Comando &Comando::operator=(Comando &&o) noexcept
{
    if (this != &o) {
        if (m)
            m->libera();
        m = std::move(o.m);
    }
    return *this;
}

Comando &Comando::bind(QStringView nome, const Valor &valor)
{
    // The positions spelt as the caller does, else those equal to it in any case.
    const std::vector<int> posicoes = m->indiceNomes.todos(nome);
    const bool exata = std::any_of(posicoes.begin(), posicoes.end(),
                                   [&](int i) { return QStringView(m->nomes[i]) == nome; });
    for (const int i : posicoes)
        if (!exata || QStringView(m->nomes[i]) == nome)
            m->valores[size_t(i)] = valor;
    if (posicoes.empty())
        throw ErroUso(QStringLiteral("Parâmetro %1 não existe no comando: %2")
                          .arg(nome.toString().toUpper(), m->sqlOriginal.left(200)));
    return *this;
}

Comando &Comando::bind(int indice, const Valor &valor)
{
    if (indice < 0 || size_t(indice) >= m->valores.size())
        throw ErroUso(QStringLiteral("Parâmetro %1 não existe no comando: %2")
                          .arg(indice)
                          .arg(m->sqlOriginal.left(200)));
    m->valores[size_t(indice)] = valor;
    return *this;
}

void Comando::bindPresentes(const std::vector<std::pair<QString, Valor>> &parametros)
{
    Impl &i = *m;
    bool mesmos = i.presentes.size() == parametros.size();
    for (std::size_t k = 0; mesmos && k < parametros.size(); ++k)
        mesmos = i.presentes[k] == parametros[k].first;
    if (!mesmos) {
        i.presentes.clear();
        i.posicoesPresentes.clear();
        i.inicioPresentes.clear();
        for (const auto &par : parametros) {
            const auto &nome = par.first; // a structured binding cannot be captured by clang's lambdas
            i.presentes.push_back(nome);
            i.inicioPresentes.push_back(i.posicoesPresentes.size());
            // As bind: the positions spelt as the caller does, else those equal to it in any case.
            const std::vector<int> posicoes = i.indiceNomes.todos(nome);
            const bool exata = std::any_of(posicoes.begin(), posicoes.end(),
                                           [&](int p) { return QStringView(i.nomes[p]) == nome; });
            for (const int p : posicoes)
                if (!exata || QStringView(i.nomes[p]) == nome)
                    i.posicoesPresentes.push_back(p);
        }
        i.inicioPresentes.push_back(i.posicoesPresentes.size());
    }
    for (std::size_t k = 0; k < parametros.size(); ++k)
        for (std::size_t j = i.inicioPresentes[k]; j < i.inicioPresentes[k + 1]; ++j)
            i.valores[std::size_t(i.posicoesPresentes[j])] = parametros[k].second;
}

bool Comando::temParametro(QStringView nome) const
{
    return m->indiceUnicos.primeiro(nome) >= 0;
}

void Comando::limparParametros()
{
    std::fill(m->valores.begin(), m->valores.end(), Nulo);
}

int Comando::linhasAfetadas() const
{
    // Asked only when wanted: through a server it costs a round trip.
    if (m->afetadas < 0 && m->stmt && m->estado && m->estado->att) {
        ++m->estado->idasEVoltas;
        m->afetadas = chamar([&] {
            Status st;
            return int(m->stmt->getAffectedRecords(&st));
        });
    }
    return m->afetadas < 0 ? 0 : m->afetadas;
}

bool Comando::consultaSimples() const
{
    return m->tipo == isc_info_sql_stmt_select;
}

QStringList Comando::colunas() const
{
    return m->colunas->nomes();
}

QString Comando::plano() const
{
    if (!m->stmt || !m->estado || !m->estado->att)
        throw ErroUso(QStringLiteral("Conexão com o banco de dados não está aberta."));
    ++m->estado->idasEVoltas;
    return chamar([&] {
        Status st;
        return QString::fromUtf8(m->stmt->getPlan(&st, false)).simplified();
    });
}

Resultado Comando::executar()
{
    EstadoConexao *e = m->estado.get();
    if (!e->att || !m->stmt)
        throw ErroUso(QStringLiteral("Conexão com o banco de dados não está aberta."));
    bool propria = false;
    std::vector<Linha> linhas;
    if (!m->escrita.isEmpty() && !e->lembradas.empty())
        e->esqueceEscritas(m->escrita, m->tabelasNomeadas, m->geracaoNomeadas);
    if (e->passos)
        e->passos->push_back(
            {PassoGravado::Tipo::Comando, m->sqlPosicional, m->valores,
             m->tipo == isc_info_sql_stmt_select || m->tipo == isc_info_sql_stmt_select_for_upd,
             e->tra != nullptr, m->leitura && !e->tra});
    ITransaction *tra = chamar([&] { return m->transacao(propria); });
    try {
        chamar([&] {
            Status st;
            const ContaBlobs contaBlobs(e->idasEVoltas);
            for (size_t i = 0; i < m->entrada.size(); ++i)
                codifica(&st, e->att, tra, m->entrada[i], m->bufEntrada.data(), m->valores[i]);
            const bool temSaida = !m->saida.empty();
            e->idasEVoltas += propria ? 2 : 1;
            if (m->tipo == isc_info_sql_stmt_select || m->tipo == isc_info_sql_stmt_select_for_upd) {
                IResultSet *cursor =
                    m->stmt->openCursor(&st, tra, m->metaEntrada, m->bufEntrada.data(), m->metaSaida, 0);
                try {
                    while (cursor->fetchNext(&st, m->bufSaida.data()) == IStatus::RESULT_OK) {
                        std::vector<Valor> valores;
                        valores.reserve(m->saida.size());
                        for (const Campo &c : m->saida)
                            valores.push_back(decodifica(&st, e->att, tra, c, m->bufSaida.data()));
                        linhas.emplace_back(m->colunas, std::move(valores));
                    }
                    cursor->close(&st);
                } catch (...) {
                    cursor->release();
                    throw;
                }
                m->afetadas = int(linhas.size());
            } else {
                m->stmt->execute(&st, tra, m->metaEntrada, m->bufEntrada.data(),
                                 temSaida ? m->metaSaida : nullptr, temSaida ? m->bufSaida.data() : nullptr);
                if (temSaida) {
                    std::vector<Valor> valores;
                    for (const Campo &c : m->saida)
                        valores.push_back(decodifica(&st, e->att, tra, c, m->bufSaida.data()));
                    linhas.emplace_back(m->colunas, std::move(valores));
                }
                m->afetadas = m->umaLinha ? 1 : -1;
            }
            if (propria)
                tra->commit(&st);
        });
    } catch (...) {
        if (propria) {
            Status st;
            try {
                tra->rollback(&st);
            } catch (const FbException &) {
            }
        }
        throw;
    }
    return Resultado(m->colunas, std::move(linhas));
}

// ---------------------------------------------------------------------------------------------
Transacao::Transacao(Conexao &conexao) : m_conexao(conexao)
{
    if (!conexao.emTransacao()) {
        conexao.iniciarTransacao();
        m_dona = true;
    }
}

Transacao::~Transacao()
{
    if (m_dona && !m_terminada) {
        try {
            m_conexao.desfazerTransacao();
        } catch (...) {
        }
    }
}

void Transacao::confirmar()
{
    if (m_dona && !m_terminada) {
        // A failed commit leaves the transaction open: the destructor then rolls it back.
        m_conexao.confirmarTransacao();
        m_terminada = true;
    }
}

void Transacao::desfazer()
{
    if (m_dona && !m_terminada) {
        m_terminada = true;
        m_conexao.desfazerTransacao();
    }
}

// ---------------------------------------------------------------------------------------------
TransacaoDistribuida::TransacaoDistribuida(Conexao &principal, Conexao &outra) : m_principal(principal)
{
    const std::shared_ptr<EstadoConexao> a = principal.estado(), b = outra.estado();
    exigeConectado(a);
    exigeConectado(b);
    if (a == b)
        throw ErroUso(QStringLiteral("Transação distribuída: as duas conexões são a mesma."));
    if (a->tra || b->tra)
        throw ErroUso(QStringLiteral("Transação distribuída: uma das conexões já está em transação."));
    // Each attachment's own transaction as the connection starts it, then joined into one.
    ITransaction *t = chamar([&] {
        Status st;
        ITransaction *ta = a->iniciar();
        ITransaction *tb = nullptr;
        try {
            tb = b->iniciar();
            return mestre()->getDtc()->join(&st, ta, tb);
        } catch (...) {
            Status desfaz;
            for (ITransaction *x : {ta, tb})
                if (x)
                    try {
                        x->rollback(&desfaz);
                    } catch (...) {
                        x->release();
                    }
            throw;
        }
    });
    for (const auto &e : {a, b}) {
        e->tra = t;
        ++e->numeroTransacao;
        e->antesDeConfirmar.clear();
    }
    a->parceira = b;
    b->parceira = a;
}

TransacaoDistribuida::~TransacaoDistribuida()
{
    if (!m_terminada) {
        try {
            desfazer();
        } catch (...) {
        }
    }
}

void TransacaoDistribuida::confirmar()
{
    if (m_terminada)
        return;
    // A failed commit leaves it open: the destructor then rolls both back.
    m_principal.confirmarTransacao();
    m_terminada = true;
}

void TransacaoDistribuida::desfazer()
{
    if (m_terminada)
        return;
    m_terminada = true;
    m_principal.desfazerTransacao();
}

// ---------------------------------------------------------------------------------------------
std::uint64_t idasEVoltas(const Conexao &conexao)
{
    return conexao.estado() ? conexao.estado()->idasEVoltas : 0;
}

void gravaPassos(Conexao &conexao, std::vector<PassoGravado> *passos)
{
    exigeConectado(conexao.estado());
    conexao.estado()->passos = passos;
}

} // namespace db
