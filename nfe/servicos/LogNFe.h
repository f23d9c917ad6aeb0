#pragma once

#include <QDate>
#include <QMutex>
#include <QString>

namespace db {
class Conexao;
}

// The one log of the electronic documents (NF-e and NFS-e), shared by every thread of the program.
namespace nfe {

class TLog
{
public:
    // Pasta: where the files go; Ativo: false writes nothing at all.
    TLog(QString nome, QString pasta, bool ativo);
    ~TLog();
    TLog(const TLog &) = delete;
    TLog &operator=(const TLog &) = delete;

    // One line per event; Classe is the source's class name ("" when none). A text's line breaks
    // become blanks, so that one event stays one line.
    void PInfo(const QString &classe, const QString &texto);
    void PErro(const QString &classe, const QString &texto);
    void PInfo(const QString &texto) { PInfo(QString(), texto); }
    void PErro(const QString &texto) { PErro(QString(), texto); }

    bool ativo() const { return m_ativo; }
    // "Log" + name + the day (yyyymmdd) + ".txt" in the folder, for the day of `quando`.
    QString arquivo(const QDate &quando) const;

private:
    void escreve(const char *nivel, const QString &classe, const QString &texto);

    QString m_nome;
    QString m_pasta;
    bool m_ativo;
    QMutex m_escrita;
};

// Creates the one log when none exists yet: Chave "S" turns the writing on. A later call while it
// exists changes nothing. Pasta empty: the program's writable settings folder (where its ini files
// are kept; the program's own folder is read-only once installed).
void PIniciaLog(const QString &nome, const QString &chave, const QString &pasta = QString());
// The log; throws shell::ErroNegocio "Log não inicializado" before PIniciaLog.
TLog &FRetornaLog();
// Closes the log ("**** Log finalizado ****"); the next PIniciaLog starts a new one.
void PFinalizaLog();

// The branch's PARANFE.LOG ("N" when the table, the column or the row is missing).
QString PParamLogNFe(db::Conexao &conexao, const QString &codEmpresa);

} // namespace nfe
