#pragma once

#include "shell/db/Conexao.h"

#include <QObject>
#include <QString>

#include <map>

namespace shell {

// Runs one stored procedure of the database: the parameter list comes from the database's own
// description of the procedure when its name is set; outputs are read with ParamByName after
// ExecProc.
class TStoredProcBdeDbExpress
{
public:
    // Throws ErroNegocio "Objeto de conexão inválido" for anything but a database connection.
    explicit TStoredProcBdeDbExpress(QObject *conexao);

    // Throws ErroNegocio when the database has no procedure of that name.
    void StoredProcName(const QString &nome);
    const QString &StoredProcName() const { return m_nome; }
    // Kept for callers that declare their parameters: the description of the database wins.
    void AddParam(const QString &nome) { (void)nome; }
    void ExecProc();
    // Input before ExecProc, output after it; throws ErroNegocio for an unknown name.
    db::Valor &ParamByName(const QString &nome);

private:
    db::Conexao *m_conexao = nullptr;
    QString m_nome;
    QStringList m_entradas;
    QStringList m_saidas;
    std::map<QString, db::Valor> m_valores;
};

} // namespace shell
