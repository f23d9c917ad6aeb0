#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

struct sqlite3;

namespace platform {

// A failure of the local table's file (folder missing, file unreadable, disk full).
class ErroPdvLocal : public std::runtime_error
{
public:
    explicit ErroPdvLocal(const std::string &texto, bool danificado = false)
        : std::runtime_error(texto), m_danificado(danificado)
    {
    }
    // The file is no database the table can live in (garbage, or a damaged one).
    bool danificado() const { return m_danificado; }

private:
    bool m_danificado = false;
};

// One row of PDVLocal, the per-workstation state of the fiscal sale screens. Texts longer
// than their field are cut on writing, as the fixed-width local format stores them.
struct RegistroPdvLocal
{
    QString FechouRel;  // 1
    QString ImpComp;    // 1
    QString UsouComp;   // 1
    QString UsouCancel; // 1
    QString ImpCancel;  // 1
    QString UsouLote;   // 1
    QString ImpLote;    // 1
    QString Bandeira;   // 3
    QString Operador;   // 20
    QString CupomAnt;   // 6
    double VendaAnt = 0;
    QString Rede;     // 30
    QString NumTrans; // 30
    QString DtTrans;  // 12
    QString HrTrans;  // 12
    double VlrTrans = 0;
    QString DataAnt; // 12
    QString HoraAnt; // 12
    QString PDV;     // 4

    bool operator==(const RegistroPdvLocal &) const = default;
};

// The table PDVLocal in the file "PDVLocal.db" of a folder (the executable's). Every write
// reaches the disk before the call returns, so a crash of the sale screen loses nothing.
class PdvLocal
{
public:
    // Opens the file, creating it and the table when missing; a table of an older layout
    // (without PDV or ImpLote) is replaced by an empty one. The file and a journal left beside it
    // are made the owner's only (0600). A file that is no database (damaged, garbage) is kept aside
    // as "PDVLocal.db.danificado" and a new, empty table made in its place, which aviso() tells.
    // Throws ErroPdvLocal.
    static PdvLocal prepara(const QString &pasta);
    // What prepara did that the user is told: empty unless a damaged file was put aside.
    const QString &aviso() const { return m_aviso; }

    PdvLocal(PdvLocal &&outro) noexcept;
    PdvLocal &operator=(PdvLocal &&outro) noexcept;
    PdvLocal(const PdvLocal &) = delete;
    PdvLocal &operator=(const PdvLocal &) = delete;
    ~PdvLocal();

    static QString nomeArquivo() { return QStringLiteral("PDVLocal.db"); }
    const QString &caminho() const { return m_caminho; }

    // The table's row (the first, should there be more); none in an empty table.
    std::optional<RegistroPdvLocal> le() const;
    // Writes over the row, or adds it to an empty table.
    void grava(const RegistroPdvLocal &r);

private:
    PdvLocal(sqlite3 *db, QString caminho) : m_db(db), m_caminho(std::move(caminho)) {}

    static PdvLocal abre(const QString &caminho);

    sqlite3 *m_db = nullptr;
    QString m_caminho;
    QString m_aviso;
};

} // namespace platform
