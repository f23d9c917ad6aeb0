#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

namespace teste {

// The user schema of a database as text lines, one fact a line, in a fixed order: domains; each
// table or view with its columns, keys and indexes; generators; exceptions; procedures; functions;
// packages; triggers. Sources are kept line by line, without trailing blanks. Nothing that two
// databases built by the same steps may differ in appears: no owners, file paths, positions,
// generator values, the sequences made per branch (GEN_RECEITA<branch>, GENPDV<branch>), nor the names
// Firebird makes up for constraints, their indexes and the columns' own types (a constraint is told by its
// table and columns, a column by its type).
QStringList descricaoEsquema(db::Conexao &conexao);

// The lines as the text of a file: one per line, each ended by a line feed.
QString textoDescricao(const QStringList &linhas);
QStringList linhasDescricao(const QString &texto);

// A listing of the differences between two descriptions, in the form of a unified diff ("-" only
// in the expected, "+" only in the current, a few lines of context around each change), at most
// maxLinhas lines. Empty when they are equal.
QString diferencaDescricoes(const QStringList &esperado, const QStringList &atual, int maxLinhas = 120);

} // namespace teste
