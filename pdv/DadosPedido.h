#pragma once

#include "shell/db/EscopoTransacao.h"

#include "orders/Pedidos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

// The small data services of the counter order screen: the product row, the price releases,
// the order query, removing the order's items, the failures of the order's writes, the cash
// account filter and the day totals' report.
namespace pdv {

// The product (padded to 6) with its sale prices, those of the branch with
// PARAFAT.PRECOPORFILIAL "S" (FMontaSqlProduto); nothing when it is not registered.
std::optional<db::Linha> FMontaSqlProduto(db::Conexao &conexao, const QString &filial,
                                          const QString &codProd);

// The LIBERAPRECODESC rows of one product of one sale, oldest authorisation first.
db::Resultado FMontaSqlLibPrecDesc(db::Conexao &conexao, const QString &codVenda, const QString &tipoVenda,
                                   const QString &codProd);

// Removes the items of the order (code padded to 8) inside the caller's transaction, with each
// item's kit components and prescription numbers: an audit row per item (PARACAD.USARLOG "S",
// not for an order from a quote) and an integration row (integration on and
// PARAINT.IMPPDVNAOFISCAL "S"). The number of items removed.
int PExcluiItens(const db::EscopoTransacao &escopo, const shell::Sessao &sessao, const QString &codPedido,
                 bool pedidoDeOrcamento);

// A failed write of an order's row: which table, and whether it inserted or modified.
enum class OperacaoGravacao
{
    Inclusao,
    Alteracao,
    Exclusao
};

// PedidoCUpdateError's text for a failed write of the dataset `nomeDataset` ("PedidoC"): a key
// violation of an insert, a lock conflict, another database error, anything else.
QString FMensagemErroGravacao(const QString &nomeDataset, OperacaoGravacao operacao,
                              const std::exception &erro);

// Runs one write of an order's save inside the caller's transaction; any failure (a key
// violation or a lock conflict on COMPPROD or ENCEFAT included: no row is skipped) is thrown as
// ErroNegocio with FMensagemErroGravacao's text, and the save's owner rolls the whole save back.
void PGravaLinhaPedido(const db::EscopoTransacao &escopo, const QString &nomeDataset,
                       OperacaoGravacao operacao, const std::function<void(db::Conexao &)> &grava);

struct CabecalhoPedido;

// Appends the order's PEDIDOC row (the header's columns) inside the caller's transaction; a key
// already there, a lock or any other failure is thrown as ErroNegocio with PedidoCUpdateError's
// text and nothing of it is written.
void PIncluiPedidoC(const db::EscopoTransacao &escopo, const CabecalhoPedido &cabecalho);
// The columns PIncluiPedidoC writes with their values, for a writer that puts the insertion in a
// block with what follows it.
pedidos::Colunas FColunasInclusaoPedidoC(const CabecalhoPedido &cabecalho);

// Which report "S&omatória" opens (BtSomaDiaClick).
enum class RelatorioSomaDia
{
    FechamentoVendas, // TFRelFechaVd, with PARAFAT.CONTROLESERIE not "N" and PARAPDV.TOTAISPDVCONTSER not "S"
    TotaisPdv         // TFPDVToDia
};
RelatorioSomaDia FRelatorioSomaDia(const QString &controleSerie, const QString &totaisPdvContSer);

} // namespace pdv
