#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// What the entry's save hands to the writers of the payables, the cost formula, the serials and batches,
// the consignment and returns, and the links of a deleted entry, each installed by its own area. A port that
// is missing refuses the step that needs it (the save is rolled back), never skips it: nothing is taken as
// posted that was not. Every call runs inside the save's transaction.
namespace compras {

// The key of the entry being saved or deleted.
struct ChaveEntrada
{
    QString codEmpresa, codFornec, numeroNf, numOrd;
};

// The payables and their cash movements.
class IPagarEntrada
{
public:
    virtual ~IPagarEntrada() = default;
    // The payables of a saved header or a finalisation (PGeraContasPagarEntrada); its questions ("Deseja
    // alterar o financeiro?", the cash movement's) are answered through `respostas`.
    virtual void PGeraContasPagarEntrada(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const EntradaProdutos &e, const ChaveEntrada &chave,
                                         const shell::Respostas &respostas) = 0;
    // A title of the entry paid in whole or in part (FPagarLiquidado).
    virtual bool FPagarLiquidado(db::Conexao &conexao, const ChaveEntrada &chave) = 0;
    // The payables of the entry's NUMORD, then its cash debits (PExcluiPagarNumOrd, PEstornaCaixaEntrada):
    // raises with their texts when one is liquidated or lies in a closed cash period.
    virtual void PExcluiPagarEntrada(db::Conexao &conexao, const shell::Sessao &sessao,
                                     const ChaveEntrada &chave) = 0;
};

// The cost formula of an item and the ledger's cost rewritten from it.
class ICustoEntrada
{
public:
    virtual ~ICustoEntrada() = default;
    // FPrecoCusto of the header and item on screen for the product's row.
    virtual Decimal FPrecoCusto(db::Conexao &conexao, const EntradaProdutos &e, const db::Linha &produto) = 0;
    // PAtualizaCustoMvGeral: the entry's ledger rows with the cost of its items.
    virtual void PAtualizaCustoMvGeral(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const EntradaProdutos &e, const ChaveEntrada &chave) = 0;
};

// The batches of the entry kept by their dialog.
class ISeriesEntrada
{
public:
    virtual ~ISeriesEntrada() = default;
    // FExisteLoteBaixado: batches of the entry's product (every product when empty) already consumed.
    virtual bool FExisteLoteBaixado(db::Conexao &conexao, const ChaveEntrada &chave,
                                    const QString &codProd) = 0;
    // PGravaLote: the item's batch list written to LOTES; PExcluiLotes: the product's LOTES rows removed.
    // The rows keep the written-off quantity of a stored lot of the same code; `preco` is the item's price.
    virtual void PGravaLotesItem(db::Conexao &conexao, const shell::Sessao &sessao, const ChaveEntrada &chave,
                                 const QString &codProd, const Decimal &preco,
                                 const std::vector<LinhaLoteEntrada> &lotes) = 0;
    virtual void PExcluiLotes(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd) = 0;
};

// The consignment movements of an item, the returns' receivables and the orders that returned the goods.
class IConsignacaoEntrada
{
public:
    virtual ~IConsignacaoEntrada() = default;
    // The consignment steps of every item write (entry, return, billing, their lots); the cost a consignment
    // return leaves for the item (its value over its quantity), none otherwise.
    virtual std::optional<Decimal> PGravaConsignacaoItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                                         const EntradaProdutos &e, const ChaveEntrada &chave,
                                                         const QString &codProd, const QString &codGrade,
                                                         const Decimal &quantidade) = 0;
    // What the reversal of an item undoes of its consignment (raises with the refusals of the reversal). The
    // movement is that of this product and grade, never only the document's first one. `semCompProd`: the
    // product's COMPPROD row was missing before the unit locked (and so made) it. Answers the warnings for
    // the clerk, shown once the unit commits.
    virtual std::vector<shell::Aviso>
    PDesfazConsignacaoItem(db::Conexao &conexao, const shell::Sessao &sessao, const OperacaoEntrada &operacao,
                           const ChaveEntrada &chave, const QString &codProd, const QString &codGrade,
                           const Decimal &quantidade, bool semCompProd) = 0;
    // The return's origin receivables liquidated (FDevolucaoLiquidada); the return's credits taken back
    // (PEstornaDevolucaoReceber, PExcluiCreditoDevolucao).
    virtual bool FDevolucaoLiquidada(db::Conexao &conexao, const ChaveEntrada &chave,
                                     const QString &nfOrigem) = 0;
    virtual void PEstornaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao,
                                   const ChaveEntrada &chave, const QString &nfOrigem) = 0;
    // The return posted on its origin receivables or as a credit (PGravaDevolucao).
    virtual void PGravaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaProdutos &e,
                                 const ChaveEntrada &chave) = 0;
    // The warning the last PGravaDevolucao left for the clerk (the return neither absorbed nor kept as a
    // credit), taken once.
    virtual std::optional<QString> avisoDevolucao() { return std::nullopt; }
    // FNotaComDevolucao: an order (type "01") returns this entry; FProdutoNoPedidoDevolucao: one of them
    // holds the product. Both bound.
    virtual bool FNotaComDevolucao(db::Conexao &conexao, const ChaveEntrada &chave) = 0;
    virtual bool FProdutoNoPedidoDevolucao(db::Conexao &conexao, const ChaveEntrada &chave,
                                           const QString &codProd) = 0;
};

// What a deletion undoes in other areas' tables: the imported NF-e's record (NFEIMPORTADAS) and the mark of
// the sister branch's transfer invoice (NFSAIDC.NFTRANSF, branch 1-2, number 3-10, series 11-12).
class IVinculosEntrada
{
public:
    virtual ~IVinculosEntrada() = default;
    virtual void PExcluiNfeImportada(db::Conexao &conexao, const ChaveEntrada &chave) = 0;
    virtual void PLiberaNotaTransferencia(db::Conexao &conexao, const QString &nfSaidaTransf) = 0;
};

// The ports installed by the program; tests install fakes and put back what was there.
struct PortasGravacao
{
    IPagarEntrada *pagar = nullptr;
    ICustoEntrada *custo = nullptr;
    ISeriesEntrada *series = nullptr;
    IConsignacaoEntrada *consignacao = nullptr;
    IVinculosEntrada *vinculos = nullptr;
};
PortasGravacao &portasGravacao();

} // namespace compras
