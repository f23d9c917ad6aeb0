#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <vector>

// The coded fields of the client record that point at another register (status, segment, seller,
// carrier, payment term, accounting account, sale type, route, mobile carrier, country): one
// table of what each needs (width, messages, page, next field, register) and the look-up queries
// the client form and the client selection share.
namespace clientes {

struct CampoCodificado
{
    const char16_t *campo;         // code field of the form ("CodClasCli")
    const char16_t *caixa;         // its lookup box ("MostraStatus")
    const char16_t *tabela;        // the register's table
    const char16_t *coluna;        // its key column
    const char16_t *descricao;     // the column shown in the box
    const char16_t *ordem;         // order of the list
    int largura;                   // zero-padded width; 0: an integer, not padded
    const char16_t *invalido;      // not an integer (accounts only)
    const char16_t *naoCadastrado; // no such row
    bool aviso;                    // shown as a warning dialog instead of an alert
    bool limpa;                    // the refused code is emptied
    const char16_t *pagina;        // page brought forward by a refusal ("" leaves it)
    const char16_t *proximo;       // field the focus goes to once accepted ("" stays)
    const char16_t *cadastro;      // the register that adds a missing row ("" none)
    const char16_t *dica;          // hint on entering the code
};

// The ten members, in the form's order.
const std::vector<CampoCodificado> &camposCodificados();
// The member of that code field (any case); nullptr when none.
const CampoCodificado *campoCodificado(QStringView campo);

// A row of a lookup list.
struct ItemLookup
{
    QString codigo, descricao;
};

// The rows the lookup box lists, in its order (sellers only the active ones when VENDEND has the
// column). A register whose table does not exist lists nothing.
std::vector<ItemLookup> FListaLookup(db::Conexao &conexao, const CampoCodificado &campo);

// The code as it is looked up: padded to the width, or the integer's text for the account; an
// account that is not an integer gives "".
QString FCodigoLookup(const CampoCodificado &campo, const QString &texto);

// The description of a code ("" when blank or not registered). Codes are only ever bound.
QString FDescricaoLookup(db::Conexao &conexao, const CampoCodificado &campo, const QString &codigo);
bool FExisteLookup(db::Conexao &conexao, const CampoCodificado &campo, const QString &codigo);

} // namespace clientes
