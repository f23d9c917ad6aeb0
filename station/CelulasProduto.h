#pragma once

#include "shell/cadastro/Grade.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>

// The cell rules of the station's product grids (a client's promotional prices and authorised
// products, a segment's promotional prices): a typed product code looked up, a price or maximum
// reformatted. Row 0 of the grids is the title row.
namespace posto {

enum class ListaProdutos
{
    PrecoCliente, // any group; the product's price proposed when none was typed
    Autorizados,  // anything but fuel
    PrecoSegmento // fuel only; the product's price replaces the typed one
};

// Refused in the "Informação" box, the row then cleared.
struct ProdutoDaCelula : shell::Recusa
{
    QString codigo, descricao;
    std::optional<QString> preco; // the price cell's new text, when the rule sets it
};

// A code typed in a product cell, looked up among active products by the search keys (Enter's
// key); an empty result when blank or not found.
db::Resultado FProdutoDigitado(db::Conexao &conexao, const QString &digitado);

// A non-blank code typed in column 0 of `linha`: looked up among active products by the search
// keys, its group checked against the fuel group, repeated codes refused.
ProdutoDaCelula FProdutoDaCelula(db::Conexao &conexao, const QString &digitado, ListaProdutos lista,
                                 const QString &grupoCombustivel, const shell::LinhasGrade &linhas, int linha,
                                 const QString &precoAtual);

// A number cell after its rule: the text it shows, also when refused (in the "Informação" box).
struct CelulaNumero : shell::Recusa
{
    QString celula;
};

// A promotional price: greater than 0. `mascara` "0.000" for a client's, "###,##0.000" for a
// segment's; `semPreco` the text a price of 0 or less becomes ("1,000" or "1,00").
CelulaNumero FCelulaPreco(const QString &texto, const QString &mascara, const QString &semPreco);
// A quantity or value maximum: 0 or more, blank 0. `lista` picks the texts of the two grids.
CelulaNumero FCelulaMaximo(const QString &texto, ListaProdutos lista, bool quantidade);

// Delete on a data row of a string grid (row 0 the titles): the rows below move up whole and the
// last goes, while more than one data row remains; a single row is left blank.
void PExcluiLinhaGrade(shell::LinhasGrade &linhas, int linha);

// A cell's number, typed or as the grids write it, read by shell::FLeNumeroDigitado with the
// grids' three decimals ("1.250,500", "2.5"); blank is 0, throws shell::ErroConversao for no number.
Decimal FValorCelula(const QString &texto);

} // namespace posto
