#pragma once

#include "shell/db/Conexao.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// The stock-ledger rows of an invoiced order of the entry (type "51"): each item takes its goods out
// of stock (or puts them back for a return), a kit through its components, and the used goods the
// client handed in exchange come in. Inside the invoicing's transaction; every failure throws and
// the invoicing rolls back.
namespace faturamento {

// What the invoicing knows of the order, its operation and settings when it writes the ledger.
struct EntradaEstoqueFatura
{
    QString codEmpresa;   // the current branch
    QString codCliente;   // the order header's
    QString codPedido;    // the order header's: the ledger document of the items
    QString numOrdem;     // the invoicing's order number: the document of the exchange rows
    QString dtMovimento;  // "dd/mm/yyyy", FDataBaixaEstoque
    Decimal descontoPerc; // the invoice's general discount, percent
    // CDOPERC of the order.
    bool atualEst = false;
    QString tpOperacao;
    bool devVenda = false;
    bool baixaEstoqueNFAuto = false; // PARATLM.BaixaEstoqueNFAuto "S": stock moved at entry
    bool controleSerie = false;      // PARAFAT.ControleSerie "S"
    // The returned sale (its cost under VarianteCustoDevolucaoVenda).
    QString codPedidoDevol, tipoPedidoDevol;
};

// One order item (a PEDIDOI row).
struct ItemEstoqueFatura
{
    QString codEmpresa, tipoPedido = QStringLiteral("51"), codPedido;
    QString codProd, codGrade = QStringLiteral("0000"), unidadeSaida;
    Decimal quantidade, precoUnit, descontoVlr;
};

// PARATLM.TipoBaixaEstDigEmNF 1: the order's date; anything else: the issue date.
QString FDataBaixaEstoque(int tipoBaixaEstDigEmNF, const QString &dataPedido, const QString &dtEmissao);

// The stock rows of one item: none when the operation moves no stock or the entry already moved it,
// for a service without serial control or a product typed without a code ("P..."); a kit writes its
// components instead.
void PBaixaEstoqueItem(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaEstoqueFatura &entrada,
                       const ItemEstoqueFatura &item);
// One ledger row of a product (agent "C", the order's client; "06" for an entry by own document or
// a sales return, else "51"; grade "0000" for a product kept without grades).
void PGravaMvGeral(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaEstoqueFatura &entrada,
                   const QString &codProd, const QString &codGrade, const Decimal &quantidade,
                   const Decimal &precoUnit, const Decimal &descontoVlr, const QString &unidadeSaida);
// The exchange rows ("07") of the used goods taken in for one new product, one per used product
// that is no service, its quantity the number of its serials; only under serial control and when the
// operation moves stock (also when the entry moved the items' stock).
void PGravaMvGeral_Permuta(db::Conexao &conexao, const shell::Sessao &sessao,
                           const EntradaEstoqueFatura &entrada, const QString &codProdNovo);

// The rows PBaixaEstoqueItem and PGravaMvGeral_Permuta would write, without writing them.
std::vector<shell::MovimentoEstoque> FMovimentosEstoqueItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                                            const EntradaEstoqueFatura &entrada,
                                                            const ItemEstoqueFatura &item);
std::vector<shell::MovimentoEstoque>
FMovimentosPermuta(db::Conexao &conexao, const EntradaEstoqueFatura &entrada, const QString &codProdNovo);
// Locks every grade the order's items and their exchanged goods will move, in the one order of
// shell::PTravaGradesEmOrdem: the invoicing runs it before its first stock row, so two invoicings
// of the same products wait for each other instead of crossing.
void PTravaEstoqueFatura(db::Conexao &conexao, const shell::Sessao &sessao,
                         const EntradaEstoqueFatura &entrada, const std::vector<ItemEstoqueFatura> &itens);

// The text of the goods taken in exchange for a product and their total value, for the printouts
// and the invoice's exchange total (the order of type `tipoPedido`).
struct TextoPermuta
{
    QString texto;
    Decimal valor;
};
TextoPermuta FRetPermuta(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                         const QString &codProdNovo, const QString &tipoPedido = QStringLiteral("51"));

} // namespace faturamento
