#include "PdvLocal.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct Campo
{
    const char *nome;
    int tamanho; // characters of a text field; 0 for a float
    std::variant<QString RegistroPdvLocal::*, double RegistroPdvLocal::*> membro;
};

// The layout, in field order.
const std::array<Campo, 19> campos = {{
    {"FechouRel", 1, &RegistroPdvLocal::FechouRel},
    {"ImpComp", 1, &RegistroPdvLocal::ImpComp},
    {"UsouComp", 1, &RegistroPdvLocal::UsouComp},
    {"UsouCancel", 1, &RegistroPdvLocal::UsouCancel},
    {"ImpCancel", 1, &RegistroPdvLocal::ImpCancel},
    {"UsouLote", 1, &RegistroPdvLocal::UsouLote},
    {"ImpLote", 1, &RegistroPdvLocal::ImpLote},
    {"Bandeira", 3, &RegistroPdvLocal::Bandeira},
    {"Operador", 20, &RegistroPdvLocal::Operador},
    {"CupomAnt", 6, &RegistroPdvLocal::CupomAnt},
    {"VendaAnt", 0, &RegistroPdvLocal::VendaAnt},
    {"Rede", 30, &RegistroPdvLocal::Rede},
    {"NumTrans", 30, &RegistroPdvLocal::NumTrans},
    {"DtTrans", 12, &RegistroPdvLocal::DtTrans},
    {"HrTrans", 12, &RegistroPdvLocal::HrTrans},
    {"VlrTrans", 0, &RegistroPdvLocal::VlrTrans},
    {"DataAnt", 12, &RegistroPdvLocal::DataAnt},
    {"HoraAnt", 12, &RegistroPdvLocal::HoraAnt},
    {"PDV", 4, &RegistroPdvLocal::PDV},
}};

[[noreturn]] void falha(sqlite3 *db, const QString &caminho)
{
    const int codigo = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
    const bool danificado = codigo == SQLITE_NOTADB || codigo == SQLITE_CORRUPT;
    const QString motivo = danificado ? QStringLiteral("o arquivo está danificado ou não é uma tabela local")
                           : db       ? QString::fromUtf8(sqlite3_errmsg(db))
                                      : QStringLiteral("sem memória");
    throw ErroPdvLocal(QStringLiteral("Erro na tabela local %1: %2").arg(caminho, motivo).toStdString(),
                       danificado);
}

void executa(sqlite3 *db, const QString &caminho, const QString &sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        falha(db, caminho);
}

// A prepared statement that finalises itself.
class Comando
{
public:
    Comando(sqlite3 *db, const QString &caminho, const QString &sql) : m_db(db), m_caminho(caminho)
    {
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_stmt, nullptr) != SQLITE_OK)
            falha(db, caminho);
    }
    ~Comando() { sqlite3_finalize(m_stmt); }
    Comando(const Comando &) = delete;
    Comando &operator=(const Comando &) = delete;

    // True while there is a row.
    bool passo()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            falha(m_db, m_caminho);
        return rc == SQLITE_ROW;
    }
    sqlite3_stmt *stmt() const { return m_stmt; }

private:
    sqlite3 *m_db;
    const QString &m_caminho;
    sqlite3_stmt *m_stmt = nullptr;
};

QString listaCampos()
{
    QStringList nomes;
    for (const Campo &c : campos)
        nomes << QLatin1String(c.nome);
    return nomes.join(QStringLiteral(", "));
}

QString marcadores()
{
    QStringList m;
    for (std::size_t i = 0; i < campos.size(); ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

void criaTabela(sqlite3 *db, const QString &caminho)
{
    QStringList definicoes;
    for (const Campo &c : campos)
        definicoes << (c.tamanho > 0
                           ? QStringLiteral("%1 VARCHAR(%2)").arg(QLatin1String(c.nome)).arg(c.tamanho)
                           : QStringLiteral("%1 DOUBLE").arg(QLatin1String(c.nome)));
    executa(db, caminho,
            QStringLiteral("CREATE TABLE PDVLocal (%1)").arg(definicoes.join(QStringLiteral(", "))));
}

void ligaCampos(sqlite3_stmt *stmt, const RegistroPdvLocal &r)
{
    for (int i = 0; i < int(campos.size()); ++i) {
        const Campo &c = campos[i];
        if (c.tamanho > 0) {
            const QByteArray texto = (r.*std::get<0>(c.membro)).left(c.tamanho).toUtf8();
            sqlite3_bind_text(stmt, i + 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_double(stmt, i + 1, r.*std::get<1>(c.membro));
        }
    }
}

// The file made, or found, its owner's only: the sale screens' state is no one else's to read or
// change. SQLite gives a new journal the mode of the file; one a crash left is tightened too.
void restringeArquivo(const QString &caminho, bool cria)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_RDWR | O_CLOEXEC | O_NOFOLLOW | (cria ? O_CREAT : 0), 0600);
    if (fd < 0 && !cria && errno == ENOENT)
        return;
    struct stat st
    {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0 || ((st.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0)) {
        const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        throw ErroPdvLocal(QStringLiteral("Erro na tabela local %1: %2").arg(caminho, motivo).toStdString());
    }
    ::close(fd);
}

} // namespace

PdvLocal PdvLocal::prepara(const QString &pasta)
{
    const QString caminho = QDir(pasta).filePath(nomeArquivo());
    try {
        return abre(caminho);
    } catch (const ErroPdvLocal &e) {
        if (!e.danificado())
            throw;
    }
    // The damaged file is kept for whoever looks into it, never deleted; its journal goes with it.
    const QString guardado = caminho + QStringLiteral(".danificado");
    QFile::remove(guardado);
    QFile::remove(guardado + QStringLiteral("-journal"));
    if (!QFile::rename(caminho, guardado))
        throw ErroPdvLocal(
            QStringLiteral("Erro na tabela local %1: o arquivo está danificado e não pôde ser renomeado.")
                .arg(caminho)
                .toStdString(),
            true);
    QFile::rename(caminho + QStringLiteral("-journal"), guardado + QStringLiteral("-journal"));
    PdvLocal tabela = abre(caminho);
    tabela.m_aviso = QStringLiteral("O arquivo %1 estava danificado (não é uma tabela local) e foi guardado "
                                    "como %2.\rUma tabela local nova, vazia, foi criada.")
                         .arg(caminho, guardado);
    return tabela;
}

PdvLocal PdvLocal::abre(const QString &caminho)
{
    restringeArquivo(caminho, true);
    restringeArquivo(caminho + QStringLiteral("-journal"), false);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(caminho.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        try {
            falha(db, caminho);
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
    }
    PdvLocal tabela(db, caminho); // closes the file should the rest fail

    executa(db, caminho, QStringLiteral("PRAGMA synchronous = FULL"));
    QStringList existentes;
    {
        Comando info(db, caminho, QStringLiteral("SELECT name FROM pragma_table_info('PDVLocal')"));
        while (info.passo())
            existentes << QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(info.stmt(), 0)));
    }
    if (existentes.isEmpty()) {
        criaTabela(db, caminho);
    } else if (!existentes.contains(QStringLiteral("PDV"), Qt::CaseInsensitive) ||
               !existentes.contains(QStringLiteral("ImpLote"), Qt::CaseInsensitive)) {
        executa(db, caminho, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            executa(db, caminho, QStringLiteral("DROP TABLE PDVLocal"));
            criaTabela(db, caminho);
            executa(db, caminho, QStringLiteral("COMMIT"));
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    return tabela;
}

PdvLocal::PdvLocal(PdvLocal &&outro) noexcept
    : m_db(std::exchange(outro.m_db, nullptr)), m_caminho(std::move(outro.m_caminho)),
      m_aviso(std::move(outro.m_aviso))
{
}

PdvLocal &PdvLocal::operator=(PdvLocal &&outro) noexcept
{
    if (this != &outro) {
        sqlite3_close(m_db);
        m_db = std::exchange(outro.m_db, nullptr);
        m_caminho = std::move(outro.m_caminho);
        m_aviso = std::move(outro.m_aviso);
    }
    return *this;
}

PdvLocal::~PdvLocal()
{
    sqlite3_close(m_db);
}

std::optional<RegistroPdvLocal> PdvLocal::le() const
{
    Comando sel(m_db, m_caminho,
                QStringLiteral("SELECT %1 FROM PDVLocal ORDER BY rowid LIMIT 1").arg(listaCampos()));
    if (!sel.passo())
        return std::nullopt;
    RegistroPdvLocal r;
    for (int i = 0; i < int(campos.size()); ++i) {
        const Campo &c = campos[i];
        if (c.tamanho > 0)
            r.*std::get<0>(c.membro) =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(sel.stmt(), i)));
        else
            r.*std::get<1>(c.membro) = sqlite3_column_double(sel.stmt(), i);
    }
    return r;
}

void PdvLocal::grava(const RegistroPdvLocal &r)
{
    executa(m_db, m_caminho, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        bool alterou = false;
        {
            Comando upd(m_db, m_caminho,
                        QStringLiteral(
                            "UPDATE PDVLocal SET (%1) = (%2) WHERE rowid = (SELECT min(rowid) FROM PDVLocal)")
                            .arg(listaCampos(), marcadores()));
            ligaCampos(upd.stmt(), r);
            upd.passo();
            alterou = sqlite3_changes(m_db) > 0;
        }
        if (!alterou) {
            Comando ins(
                m_db, m_caminho,
                QStringLiteral("INSERT INTO PDVLocal (%1) VALUES (%2)").arg(listaCampos(), marcadores()));
            ligaCampos(ins.stmt(), r);
            ins.passo();
        }
        executa(m_db, m_caminho, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace platform
