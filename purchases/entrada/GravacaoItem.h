#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

// One item row of an entry written with its stock-ledger row, serials and audit rows, or reversed and
// deleted. Every routine works inside the caller's unit of work (shell::exigeTransacao first) and throws
// to roll it back; none commits.
namespace compras {

inline const QString kMsgInclusaoMvGeralCancelada =
    QStringLiteral("A última inclusão no arquivo MvGeral foi cancelada.");
inline const QString kMsgAlteracaoMvGeralCancelada =
    QStringLiteral("A última alteração no arquivo MvGeral foi cancelada.");
inline const QString kMsgConsignacaoNaoInstalada =
    QStringLiteral("A movimentação de consignação da entrada não está instalada; nada foi gravado.");
inline const QString kMsgSeriesNaoInstaladas =
    QStringLiteral("O controle de séries e lotes da entrada não está instalado; nada foi gravado.");
inline const QString kMsgLotesMovimentados = QStringLiteral(
    "Existem movimentos de lotes dos produtos desta nota fiscal.\rOs dados não podem ser excluídos.");

// One row of an item as it is written: the product, the grade and the quantity, price and discount in the
// entry's unit, with the item's conversion factor ("M" or "D").
struct LinhaItemEntrada
{
    QString codProd, codGrade, unidEnt;
    Decimal quantidade, preco, desconto;
    Decimal fator;
    QString operacaoFator;
};

// What the writes of one button share: the stock letter ("I", "A", "E" as ModoTela), whether the batches
// are checked, the clerk's answer to the cost return (asked before the unit), the products whose previous
// cost was not found and the warnings met on the way.
struct EstadoGravacaoItem
{
    shell::ModoTela operacaoEstoque = shell::ModoTela::Inclusao;
    bool conferirLotes = true;
    bool retornaCusto = false;
    QString semCustoAnterior; // " Cód.: X | Grade.: 0000; " per product
    std::vector<shell::Aviso> avisos;
    // Branch, product and grade (FChaveCompProd) of the consignment items' COMPPROD rows that were missing
    // before the grades were locked (the lock makes them).
    QStringList semCompProd;
};

// The item's quantity, price and discount in the stock unit: the product's unit conversion, then the
// item's own factor ("M" multiplies the quantity and divides price and discount, "D" the reverse).
struct ItemEmEstoque
{
    QString codProd;
    Decimal quantidade, preco, desconto;
};
ItemEmEstoque FConverteItemEntrada(db::Conexao &conexao, const LinhaItemEntrada &l);

// FCustoEntradaItem: the ledger's cost of the item on screen (the cost formula through its port; the
// branch's COMPPROD cost for an operation listed in PARAFAT.GravaCusto), a cost above 1 rounded to
// PARACAD.DECIMAISPRECOCUSTO; 0 for a product that is not registered.
Decimal FCustoEntradaItem(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd,
                          const QString &codGrade, const PortasGravacao &portas);

// PGravaCamposNfEntrI: the NFENTRI row of the product and grade, made or rewritten.
void PGravaCamposNfEntrI(db::Conexao &conexao, const EntradaProdutos &e, const LinhaItemEntrada &l,
                         const ItemEmEstoque &convertido);

// PGravaSeriesItem: the item's serials (`e.seriesItem` of this product) replace its CONTSER rows; a
// failing insert is "Não foi possível gravar o número de série " + number + "\r" + reason.
void PGravaSeriesItem(db::Conexao &conexao, EntradaProdutos &e, const QString &codProd);

// FGravaItem: writes the row (PGravaItemEstoque) or, in item mode Exclusão, reverses and deletes the stored
// row `armazenada` (PDesfazItem).
void FGravaItem(db::Conexao &conexao, EntradaProdutos &e, const LinhaItemEntrada &l, bool movimentaSeries,
                bool movimentaEstoque, EstadoGravacaoItem &estado, const PortasGravacao &portas,
                const db::Linha *armazenada = nullptr);
// PGravaItemEstoque: the consignment steps, the serials, the row, the ledger row with its cost (agent "F",
// type "01", the invoice number; grade "0000" for a product of GRADE 2), the audit, integration and the
// product's last entries.
void PGravaItemEstoque(db::Conexao &conexao, EntradaProdutos &e, const LinhaItemEntrada &l,
                       bool movimentaEstoque, EstadoGravacaoItem &estado, const PortasGravacao &portas);
// PDesfazItem: what the stored row did is undone (serials, batches, consignment, the order reopened, the
// ledger row, the previous cost on the clerk's answer with the margins) and the row deleted.
void PDesfazItem(db::Conexao &conexao, EntradaProdutos &e, const db::Linha &armazenada, bool movimentaSeries,
                 EstadoGravacaoItem &estado, const PortasGravacao &portas);

// Before the grades of a consignment entry are locked: which COMPPROD rows the lock will have to make, kept
// in `estado.semCompProd` for the consignment's reversal.
void PAnotaCompProdAusentes(db::Conexao &conexao, const EntradaProdutos &e,
                            const std::vector<shell::MovimentoEstoque> &movimentos,
                            EstadoGravacaoItem &estado);
QString FChaveCompProd(const QString &codEmpresa, const QString &codProd, const QString &codGrade);

// The ledger rows the item's grades will move, for shell::PTravaGradesEmOrdem.
shell::MovimentoEstoque FMovimentoItem(const EntradaProdutos &e, const QString &codProd,
                                       const QString &codGrade);

// "Não foi possível retornar o custo para o(s) produto(s): \r" + list + "\r" + "Provavelmente pela
// inexistência de outra nf de entrada anterior a esta."; empty for an empty list.
QString FMensagemSemCustoAnterior(const QString &lista);

} // namespace compras
