#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

// What the entry's save hands to the writers of the payables, the cost formula, the serials, the
// consignment and the accounting, each installed by its own area. A port that is missing refuses the
// step that needs it (the save is rolled back), never skips it: nothing is taken as posted that was
// not. Every call runs inside the save's transaction.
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
    // The payables of a saved header (PGeraContasPagarEntrada).
    virtual void PGeraContasPagarEntrada(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const EntradaProdutos &e, const ChaveEntrada &chave) = 0;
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

// The serials of the entry kept by their dialog.
class ISeriesEntrada
{
public:
    virtual ~ISeriesEntrada() = default;
    // FApagaSerie: the item's serials removed; false when one of them cannot be (sold or deactivated).
    virtual bool FApagaSerie(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd) = 0;
};

// The consignment movements of an item and the returns' receivables.
class IConsignacaoEntrada
{
public:
    virtual ~IConsignacaoEntrada() = default;
    // The consignment steps of every item write (entry, return, billing, their lots).
    virtual void PGravaConsignacaoItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const EntradaProdutos &e, const ChaveEntrada &chave,
                                       const QString &codProd, const QString &codGrade,
                                       const Decimal &quantidade) = 0;
    // What the reversal of an item undoes of its consignment (raises with the Part's refusals). The movement
    // is that of this product and grade.
    virtual void PDesfazConsignacaoItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                        const OperacaoEntrada &operacao, const ChaveEntrada &chave,
                                        const QString &codProd, const QString &codGrade,
                                        const Decimal &quantidade) = 0;
    // The return's origin receivables liquidated (FDevolucaoLiquidada); the return's credits taken back.
    virtual bool FDevolucaoLiquidada(db::Conexao &conexao, const ChaveEntrada &chave,
                                     const QString &nfOrigem) = 0;
    virtual void PEstornaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao,
                                   const ChaveEntrada &chave, const QString &nfOrigem) = 0;
    // The return posted on its origin receivables or as a credit (PGravaDevolucao).
    virtual void PGravaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaProdutos &e,
                                 const ChaveEntrada &chave) = 0;
};

// The entry's accounting (LANCCTB and CONTABILIZACAOFUTURA of its NUMORD).
class IContabilEntrada
{
public:
    virtual ~IContabilEntrada() = default;
    virtual void PExcluiContabilEntrada(db::Conexao &conexao, const ChaveEntrada &chave) = 0;
};

// The ports installed by the program; tests install fakes and put back what was there.
struct PortasGravacao
{
    IPagarEntrada *pagar = nullptr;
    ICustoEntrada *custo = nullptr;
    ISeriesEntrada *series = nullptr;
    IConsignacaoEntrada *consignacao = nullptr;
    IContabilEntrada *contabil = nullptr;
};
PortasGravacao &portasGravacao();

} // namespace compras
