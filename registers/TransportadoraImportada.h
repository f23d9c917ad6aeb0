#pragma once
// The carrier of an imported document (an NF-e's transport group), registered or completed in TRANSPT.
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"

#include <QString>

namespace cadastros {

// The carrier registered with `dados.cgcCpf` (digits): its blank columns completed (NOME, ENDERECO,
// INSCEST, CODCIDADE, ESTADO, PESSOA_FJ; filled ones, the city among them, stay); none: a new carrier
// under the next code (the greatest plus one, 4 digits; a code another workstation saved first is passed
// over), each value cut to its column. Answers its code; empty for a blank document. Inside the caller's
// transaction; values bound.
QString PGravaTransportadoraImportada(db::Conexao &conexao, const TransportadoraNFe &dados);

} // namespace cadastros
