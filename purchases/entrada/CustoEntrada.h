#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/FormulasEntrada.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"

#include <optional>

// The cost formula of an entry's items over what is stored: the header row, the item row, the product and
// the branch's COMPPROD, read inside the caller's transaction, and the ledger's cost rewritten from it.
namespace compras {

// The formulas' values of the stored rows.
CabecalhoFormula FCabecalhoFormula(const db::Linha &nfEntrC);
ItemFormula FItemFormula(db::Conexao &conexao, const db::Linha &nfEntrC, const db::Linha &nfEntrI,
                         const QString &tipoControleSubst);
ProdutoFormula FProdutoFormula(db::Conexao &conexao, const db::Linha &produto, const QString &codEmpresa,
                               const QString &codGrade);

// The product's own values (no COMPPROD).
ProdutoFormula FProdutoDaLinha(const db::Linha &produto);

// The cost of one stored item row: FPrecoCusto over the variables PCarregaVariaveisCusto loads (the purchase
// order's under PARAFAT.CUSTOPELAOC "S").
Decimal FPrecoCustoItem(db::Conexao &conexao, const EntradaProdutos &e, VarianteCusto variante,
                        const db::Linha &nfEntrC, const db::Linha &nfEntrI, const db::Linha &produto);

// "Pr. Custo" typed, not computed: a return (the entry has an origin invoice, or it is a sales return of a
// supplier linked to a client) whose operation PARAFAT.GravaCusto does not list. Its items keep the cost
// typed; the formula rewrites the cost of any other entry.
bool FPrecoCustoDigitado(const EntradaProdutos &e);

// The port the item save and the header save call: the installation's formula (or its variant).
class CustoPelaFormula : public ICustoEntrada
{
public:
    explicit CustoPelaFormula(VarianteCusto variante = VarianteCusto::Formula) : m_variante(variante) {}
    // The item on screen: its stored row of the product (the first grade); 0 while the entry or the row is
    // not stored.
    Decimal FPrecoCusto(db::Conexao &conexao, const EntradaProdutos &e, const db::Linha &produto) override;
    // The cost of every ledger row of the entry rewritten (operation "A"), unless the operation moves no
    // stock, is listed in PARAFAT.GravaCusto or its costs are typed (FPrecoCustoDigitado); "Erro na
    // atualização do preço de custo.\r" + the reason on a failure.
    void PAtualizaCustoMvGeral(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaProdutos &e,
                               const ChaveEntrada &chave) override;

private:
    VarianteCusto m_variante;
};

// COMPPROD.PRECOCUSTO of every grade the entry moved, in its branch: the cost of the grade's newest entry in
// the ledger (by date, then the ledger's sequence), so entries finalised at once on several workstations
// leave the cost of the latest whatever order they commit in. The grades are the caller's, locked first.
void PAtualizaCustoCompProd(db::Conexao &conexao, const ChaveEntrada &chave);

// PCustoAntFiliais: the cost written into every branch's COMPPROD row of the product and grade, as a cost
// kept the same in all branches (PARAFAT.PRECOCUSTOINT "S") is returned when an entry is deleted. In the
// caller's transaction.
void PCustoAntFiliais(db::Conexao &conexao, const QString &codProd, const QString &codGrade,
                      const Decimal &custo);

// Puts CustoPelaFormula in the save's ports (once, at start).
void instalaCustoEntrada(VarianteCusto variante = VarianteCusto::Formula);

} // namespace compras
