#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The consignment movements of an entry item, by the operation's flags: goods received from the supplier
// (ENTCONSIG, "05"), invoiced by it (FATMERCCONSIG, "08"), returned by the client linked to the supplier
// (DEVCONSIG, "02"). The ledger's rows and balance are shell's (shell/estoque/Consignacao.h), shared with
// invoicing. The writers run inside the item save's transaction; a settlement never takes more than the
// open consignments hold: it is refused.
namespace compras {

// One grade line of the item as the writers take it.
struct ItemConsignacaoEntrada
{
    QString codEmpresa, codFornec, numeroNf;
    QString codCliente; // the supplier's client (FORNECE.CODCLIENTE)
    QString nomeFornec, descricaoProduto;
    QString codProd, codGrade = QStringLiteral("0000");
    Decimal quantidade;                    // in the stock unit
    Decimal precoUnit;                     // the invoice's unit price (LOTES.PRECO)
    QDate data;                            // DataMovAtual
    QString docOrigem;                     // the origin invoice's order (CODPEDIDO) when NFOrigem is filled
    bool controlaLote = false;             // PARAFAT.CONTROLELOTE and PRODUTO.CONTROLELOTE "S"
    std::vector<LinhaLoteEntrada> lotes;   // ENTCONSIG: ListaLotes (stock units)
    std::vector<LinhaLoteEntrada> mvLotes; // DEVCONSIG, FATMERCCONSIG: MvLotesTmp
    bool semCompProd = false;              // the product's row was missing before the unit locked it
};

// The agent whose consignments the operation settles: "C" and the client for DEVCONSIG, "F" and the
// supplier for FATMERCCONSIG; none for other operations.
struct AgenteConsignacao
{
    QString tipo, codigo;
};
std::optional<AgenteConsignacao> FAgenteConsignacao(const OperacaoEntrada &op, const QString &codFornec,
                                                    const QString &codCliente);

// FSaldoConsignacao: what the agent still holds of the product in consignment, every branch when
// `codEmpresa` is empty, every grade when `codGrade` is empty, only the origin's order when
// `docOrigem` is filled; none for an operation that settles no consignment.
std::optional<Decimal> FSaldoConsignacao(db::Conexao &conexao, const OperacaoEntrada &op,
                                         const QString &codEmpresa, const QString &codFornec,
                                         const QString &codCliente, const QString &codProd,
                                         const QString &codGrade, const QString &docOrigem);

// The writers of one grade line, in their order: the lots moved (MVLOTES), the supplier's invoicing, and
// with ATUALEST the entry and the client's return; then the return's LOTES rows. True when a return was
// written (DevolucaoConsigGravada).
bool PGravaConsignacaoLinha(db::Conexao &conexao, const OperacaoEntrada &op, const ItemConsignacaoEntrada &i);

void PGravaMvLotesConsignacao(db::Conexao &conexao, const OperacaoEntrada &op,
                              const ItemConsignacaoEntrada &i);
void PGravaEntradaConsignacao(db::Conexao &conexao, const ItemConsignacaoEntrada &i);
void PGravaFaturamentoConsignacao(db::Conexao &conexao, const ItemConsignacaoEntrada &i);
// Raises "Nenhum Cliente foi associado ao Fornecedor…" without the supplier's client.
void PGravaDevolucaoConsignacao(db::Conexao &conexao, const ItemConsignacaoEntrada &i);
void PGravaLotesConsignacao(db::Conexao &conexao, const ItemConsignacaoEntrada &i);

// The item's consignment undone (its reversal or deletion): its movements and their lots deleted, the
// consignments' situation set again from their balance, COMPPROD given back; a received consignment that
// was already settled in part refuses. A returned or invoiced consignment whose product row is (or was,
// `semCompProd`) missing makes the row, and says so in the warning it answers; a received one takes nothing
// from a missing row.
std::vector<shell::Aviso> PDesfazConsignacaoLinha(db::Conexao &conexao, const OperacaoEntrada &op,
                                                  const ItemConsignacaoEntrada &i);
// "Atenção! Não localizou o registro do produto "X" no arquivo CompProd."
QString FMensagemSemCompProd(const QString &codProd);

} // namespace compras
