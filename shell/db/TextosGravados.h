#pragma once

#include "shell/db/Valor.h"
#include "shell/texto/Validacao.h"

#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace db {
class Conexao;
}

namespace shell {

// A row's texts about to be written, by the rule of every text field (shell/texto/Validacao.h):
// the `memos` (remarks) lose their control characters and keep their line breaks, the `intocadas`
// (scrambled secrets) stay as they are, any other text holding a control character is refused with
// ErroNegocio naming the field by `rotulos` (else by its column); so is a date outside the years a
// station can mean ("<campo>: data inválida!", FDataGravavel).
void PConfereTextosGravados(std::map<QString, db::Valor> &valores, const QStringList &memos,
                            const std::map<QString, QString> &rotulos = {},
                            const QStringList &intocadas = {});

// The integer and NUMERIC columns of TABELA with their room, from the catalogue (floating-point
// columns, which any amount fits, are left out).
std::map<QString, CapacidadeNumerica> FCapacidadesNumericas(db::Conexao &conexao, const QString &tabela);

// A row's amounts about to be written into TABELA, by the one rule of stored amounts
// (FRecusaValorForaDoCampo): a number, or a text that reads as one, that does not fit its column
// is refused with ErroNegocio naming the field by `rotulos` (else by its column), before anything
// is written. Other values and columns are left to the writer.
void PConfereNumerosGravados(db::Conexao &conexao, const QString &tabela,
                             const std::vector<std::pair<QString, db::Valor>> &valores,
                             const std::map<QString, QString> &rotulos = {});
void PConfereNumerosGravados(db::Conexao &conexao, const QString &tabela,
                             const std::map<QString, db::Valor> &valores,
                             const std::map<QString, QString> &rotulos = {});

} // namespace shell
