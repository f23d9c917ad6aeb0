#pragma once

#include "shell/cadastro/PesquisaNome.h"
#include "shell/db/Conexao.h"

#include <QString>

#include <vector>

// The client, supplier and carrier searches: one service behind the three dialogs.
namespace cadastros {

enum class TipoPesquisa
{
    Cliente,        // CLIENTE: CODCLIENTE (8), NOME
    Fornecedor,     // FORNECE: CODFORNEC (6), NOME
    Transportadora, // TRANSPT: CODTRANSPT (4), NOME
};

using ItemPesquisa = shell::ItemPesquisa;

class TPesquisaParceiro
{
public:
    TPesquisaParceiro(db::Conexao &conexao, TipoPesquisa tipo);

    // The partner table belongs to another area: without it the search finds nothing.
    bool disponivel() const;
    // Rows whose name starts with (or, with `contido`, contains) the typed text, ignoring case,
    // and the row whose code is the typed text; ordered by name. The text is only ever bound.
    std::vector<ItemPesquisa> FPesquisa(const QString &texto, bool contido = false) const;
    // The same rows read a page at a time, as the grid scrolls. A text longer than a name can
    // be finds nothing; what is bound always fits the name column (a text whose escaped
    // wildcards would not is cut to the part that does).
    shell::PesquisaPorNome abre(const QString &texto, bool contido = false) const;

    static constexpr int Limite = 500; // rows shown at most

private:
    db::Conexao &m_conexao;
    TipoPesquisa m_tipo;
    mutable int m_larguraNome = 0; // read once
};

// The supplier frame's check: an empty code passes (no supplier); otherwise the code is
// zero-padded to 6 and its name read. False (with `mensagem`) for a supplier that has no row.
bool FValidaFornecedor(db::Conexao &conexao, QString &codigo, QString &nome, QString &mensagem);

} // namespace cadastros
