#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

// A sales or consignment return and the invoice it returns: the receivables of the origin reduced by the
// return (shell/financeiro/DevolucaoReceber.h) or the return kept as the client's credit, the refusals once
// the origin was paid, what may still be returned of a product and the orders that sent the entry's goods
// back. Writers inside the save's transaction; every value bound.
namespace compras {

inline constexpr const char *kMsgDevolucaoNaoEstornada =
    "Documentos não foram estornados do contas a receber.\rAvisar Cobrança.";
inline constexpr const char *kMsgCreditosNaoInstalados =
    "O crédito de clientes da devolução não está instalado. Nada foi gravado.";

// The return's credit (CREDITOS "99"/"C"/"0"/"00000000"), written by the clients' area: installed by the
// program, a test's fake otherwise.
struct CreditoDevolucao
{
    QString codEmpresa, documento, codCliente;
    QDate data;
    Decimal valor;
};
class CreditosDevolucao
{
public:
    virtual ~CreditosDevolucao() = default;
    // The row deleted and written again (PGravaCreditoDevolucao).
    virtual void PGravaCreditoDevolucao(db::Conexao &conexao, const shell::Sessao &sessao,
                                        const CreditoDevolucao &c) = 0;
    // PExcluiCreditoDevolucao: the row of the key, when there is one; one already used refuses.
    virtual void PExcluiCreditoDevolucao(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const CreditoDevolucao &chave) = 0;
};

// What the save of a return's header posts: none without an origin reference or when the origin generated no
// receivables; the open titles reduced when they hold the return; else the credit with PARAFAT.UsarCredito
// "S" (`creditos` missing refuses), or the warning kMsgDevolucaoNaoEstornada, which is returned and nothing
// changes.
std::optional<QString> PGravaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const EntradaProdutos &e, const ChaveEntrada &chave,
                                       CreditosDevolucao *creditos);
// What a deleted return undoes: its reductions of the origin's titles and its credit.
void PEstornaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao, const ChaveEntrada &chave,
                       const QString &codCliente, const QString &nfOrigem, CreditosDevolucao *creditos);

// FQtdeItemDevolucao: the product's quantity on the origin invoice less what the other entries of any branch
// returned of it (this entry, same number and supplier, left out).
Decimal FQtdeItemDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &nfOrigem,
                           const QString &codProd, const QString &numeroNf, const QString &codFornec);

// The orders ("01") that return the entry's goods: whether one exists, whether one holds the product, and
// how much of the product and grade they hold (FValidaQtdePedidoDevolucao's least quantity).
bool FNotaComDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                       const QString &codCliente);
Decimal FQtdePedidoDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                             const QString &codCliente, const QString &codProd, const QString &codGrade);

// What the item's product and quantity checks read of consignment and returns for the product on screen:
// the consignment balance of an operation that returns or bills consigned goods (every branch, the origin
// invoice's order when NFOrigem is filled), what the origin invoice still lets return, and how much the
// orders that return this entry hold of it.
struct SaldosItemDevolucao
{
    std::optional<Decimal> saldoConsignado;
    bool devConsig = false;
    QString nfOrigem;
    std::optional<Decimal> devolvivel;
    Decimal pedidoDevolucao;
};
SaldosItemDevolucao FLeSaldosItem(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd,
                                  const QString &codGrade);

// FValidaQtdePedidoDevolucao: a quantity below what the return orders hold is refused and put back to it.
struct QuantidadeMinimaDevolucao
{
    shell::Recusa recusa;
    std::optional<Decimal> quantidade;
};
QuantidadeMinimaDevolucao FValidaQtdePedidoDevolucao(const QString &codProd, const QString &descricao,
                                                     const Decimal &quantidade, const Decimal &pedido);

// The consignment and returns port of the save, installed by the program with the clients' credits.
std::unique_ptr<IConsignacaoEntrada> FNovaConsignacaoEntrada(std::unique_ptr<CreditosDevolucao> creditos);
void instalaConsignacaoEntrada(std::unique_ptr<CreditosDevolucao> creditos);

} // namespace compras
