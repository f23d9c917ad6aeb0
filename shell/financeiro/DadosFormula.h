#pragma once

#include "shell/db/Conexao.h"
#include "shell/financeiro/Contabil.h"

#include <QString>
#include <QStringList>

#include <map>

namespace shell {

// The names an area's accounting formulas may use.
struct RegistroFormula
{
    QStringList nomes;        // the data sets a formula names, in upper case
    QStringList soContas;     // sets the accounts' "AT" aliases read and no formula names
    QString erroForaRegistro; // the misuse error's text, the name after it
    // Names taken trimmed and without any "TAB_" (the invoicing's aliases write their tables so).
    bool semPrefixo = false;
};

// The rows the accounting's formulas and account aliases read, each data set on its current row.
// Only the names of the registry are taken, so a formula reaches nothing else of the database or
// the program.
class DadosFormula
{
public:
    explicit DadosFormula(RegistroFormula registro);

    const QStringList &nomes() const { return m_registro.nomes; }
    // The data set on its first row (none when empty); a name outside the registry throws db::ErroUso.
    void define(const QString &nome, const db::Resultado &linhas);
    void defineLinha(const QString &nome, const db::Linha &linha);
    void remove(const QString &nome);
    // A set the formulas name; null when it has no row.
    const db::Linha *linha(const QString &nome) const;
    // TAB_<data set>.<field> over the rows above.
    IdentificadorFormula identificador() const;
    // The mapping rows' "AT" fields: the sets above and those of the aliases only.
    CampoDoForm campoDoForm() const;

private:
    QString chave(const QString &nome) const;
    bool registrado(const QString &chave) const;

    RegistroFormula m_registro;
    std::map<QString, db::Linha> m_linhas;
};

} // namespace shell
