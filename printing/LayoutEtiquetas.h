#pragma once

#include "printing/ImpressaoEtiquetas.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Conexao;
}

namespace impressao {

// The columns of `tabela` as the database catalogue reports them, in name order, each as
// prefixo + name, leaving out the columns in `excluidas` (bare column names). The table name
// is bound, never spliced into the SQL.
QStringList colunasDisponiveis(db::Conexao &conexao, const QString &tabela, const QString &prefixo,
                               const QStringList &excluidas = {});

// The tables a product or salesperson layout offers, in the order of the table choice.
const QStringList &tabelasEtiquetaProduto();
// True when the field's column (TABELA.COLUNA, the last offered table it names counting) is an
// integer or floating-point column.
bool FCampoNumerico(db::Conexao &conexao, const QString &campo);

// The codification typed in its twelve one-character edits (digits 0..9, "," and "-"): refused
// on the edit to focus ("CL0".."CL11"), in the "Atenção" box.
struct RecusaCodificacao : shell::Recusa
{
    QString codificacao; // empty (none) or twelve characters; set only when accepted
};
RecusaCodificacao FValidaCodificacao(const std::array<QString, 12> &edits);

// The settings row of one field of a layout; nothing when the field has none.
std::optional<TCampo> carregaConfigCampo(db::Conexao &conexao, const QString &codEtiq, const QString &campo);
// Inserts or updates the row (CODETIQ, CAMPO) in one transaction; throws on a database error
// after rolling back. A codification other than twelve characters is stored empty.
void gravaConfigCampo(db::Conexao &conexao, const QString &codEtiq, const TCampo &campo);

// Layouts of one kind whose name starts with `nome` (all when empty), by name: (code, name).
std::vector<std::pair<QString, QString>> pesquisaEtiquetas(db::Conexao &conexao, const QString &tabela,
                                                           const QString &nome);

// An edit mask ("##.###-###") filled with the characters of `valor`; missing places show "*".
// Designed labels format a field whose mask has no "," through it.
QString aplicaMascaraEdicao(const QString &mascara, const QString &valor);

} // namespace impressao
