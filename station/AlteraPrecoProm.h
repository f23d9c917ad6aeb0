#pragma once

#include "shell/cadastro/Grade.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "station/CelulasProduto.h"

#include <QString>

#include <functional>
#include <vector>

// The bulk change of the promotional prices in the contract clients' CLIENTEPROM: the products of
// the fuel group and the clients with a contract listed, then every pair updated in one
// transaction, by a new price or a percentage of the current one.
namespace posto {

enum class TipoAtualizacaoPreco
{
    PorPreco,       // the typed value is the new price
    PorPorcentagem, // the current price moved by the typed percentage
};

enum class FormaAtualizacaoPreco
{
    SomenteAlteracao,   // only the contract rows that exist change
    InclusaoEAlteracao, // a missing row is inserted at the typed price
};

// A client typed in the list: refused in the "Informação" box (the row then cleared) when not
// an active client, already in another row of the list or without a fuel-supply contract.
struct ClienteDaLista : shell::Recusa
{
    QString codigo, nome;
};
ClienteDaLista FClienteDaLista(db::Conexao &conexao, const QString &digitado,
                               const shell::LinhasGrade &linhas, int linha);

// The value cell of a product row: a number, and in "Por preço" greater than 0; blank is refused
// too (it would set the prices to 0). The text it shows, "1,000" when refused.
CelulaNumero FCelulaValorProm(const QString &texto, TipoAtualizacaoPreco tipo);

struct ItemListaProm
{
    QString codigo, descricao;
};
// Every product of the fuel group, by code.
std::vector<ItemListaProm> FProdutosCombustivel(db::Conexao &conexao, const QString &grupoCombustivel);
// Every active client with a contract, by code.
std::vector<ItemListaProm> FClientesComContrato(db::Conexao &conexao);

struct ProdutoValorProm
{
    QString codProd;
    Decimal valor;
};

struct ResultadoPrecoProm
{
    int alterados = 0, incluidos = 0;
};

// Told as each client row of each product row is taken: the product row (from 1) and the client row of
// this product (from 1, again for each product; 0 for a product row without code). Only told; it
// answers nothing.
using ProgressoPrecoProm = std::function<void(int produtos, int clientes)>;

// Every pair of a listed product and a listed client (rows without code skipped), in one unit of
// work: rolled back whole and reported as ErroNegocio on any failure. A percentage moves only the
// rows that exist, never inserting one priced from nothing; the price is kept exact, unrounded.
// A run again after a lock conflict tells its progress from the start again.
ResultadoPrecoProm PAlteraDados(db::Conexao &conexao, const std::vector<ProdutoValorProm> &produtos,
                                const QStringList &clientes, TipoAtualizacaoPreco tipo,
                                FormaAtualizacaoPreco forma, const ProgressoPrecoProm &progresso = {});

} // namespace posto
