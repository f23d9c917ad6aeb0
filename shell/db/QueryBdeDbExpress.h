#pragma once

#include "shell/db/Conexao.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace shell {

// A field of the current row of a TQueryBdeDbExpress, read in the caller's type.
class CampoConsulta
{
public:
    explicit CampoConsulta(const db::Valor &valor) : m_valor(valor) {}
    bool IsNull() const { return db::ehNulo(m_valor); }
    QString AsString() const { return db::paraTexto(m_valor); }
    std::int64_t AsInteger() const { return db::paraInteiro(m_valor); }
    Decimal AsDecimal() const { return db::paraDecimal(m_valor); }
    double AsFloat() const { return db::paraReal(m_valor); }
    QDate AsDate() const { return db::paraData(m_valor); }
    QDateTime AsDateTime() const { return db::paraDataHora(m_valor); }
    QByteArray AsBytes() const { return db::paraBytes(m_valor); }
    const db::Valor &Value() const { return m_valor; }

private:
    const db::Valor &m_valor;
};

// One query over the main window's connections: code written against it runs on whichever
// connection its caller holds. Open always closes first and runs the statement again.
class TQueryBdeDbExpress
{
public:
    // Throws ErroNegocio "Objeto de conexão não informado" for nullptr and
    // "Objeto de conexão inválido" for an object that is no database connection.
    explicit TQueryBdeDbExpress(QObject *conexao);
    ~TQueryBdeDbExpress();

    db::Conexao *Conexao() const { return m_conexao; }
    QStringList &SQL() { return m_sql; }
    // Parameter values by name (":PNome" in the text); the names come from the current SQL.
    std::map<QString, db::Valor> &Params();
    // Throws ErroNegocio when the current SQL has no parameter of that name.
    db::Valor &ParamByName(const QString &nome);

    void Open();
    void Close();
    bool Active() const { return m_resultado.has_value(); }
    bool IsEmpty() const;
    CampoConsulta FieldByName(const QString &nome) const;
    void First();
    void Next();
    bool Eof() const;
    int RecordCount() const;

private:
    void sincronizaParametros();
    db::Comando &comando();

    db::Conexao *m_conexao = nullptr;
    QStringList m_sql;
    QString m_sqlPreparado;
    std::map<QString, db::Valor> m_params;
    QString m_sqlDosParametros;
    std::unique_ptr<db::Comando> m_comando;
    std::optional<db::Resultado> m_resultado;
    int m_posicao = 0;
};

} // namespace shell
