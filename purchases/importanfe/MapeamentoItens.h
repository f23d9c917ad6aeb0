#pragma once
// The mapping of an imported NF-e's items to our products, without widgets: the grid's rows as the clerk
// filled them and the check run when the mapping is confirmed.
#include "purchases/importanfe/ImportaNFe.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace compras {

// One row of the grid, item i of the file in row i: our product, its fiscal type and the unit value and
// quantity in our entry unit, as typed.
struct LinhaMapeamento
{
    QString codigo, tipoFiscal, valorUnitario, quantidade;
};

// The columns a refusal of the grid names.
inline constexpr const char *kColunaCodigo = "Código";
inline constexpr const char *kColunaTipoFiscal = "Tipo Fiscal";
inline constexpr const char *kColunaValorUnitario = "Valor Unitário";

// What the mapping looks up in our registers: a product by its code (zero-padded to 6), a CFOP.
class ICadastrosMapeamento
{
public:
    virtual ~ICadastrosMapeamento() = default;
    virtual bool FExisteProduto(const QString &codProd) = 0;
    virtual bool FCfopCadastrado(const QString &cfop) = 0;
    // Our product the supplier's code names for that supplier (RELPRFO); empty when not linked.
    virtual QString FProdutoVinculado(const QString &codProdFornec, const QString &codFornec) { return {}; }
    // The product's entry unit; empty when not registered.
    virtual QString FUnidadeEntrada(const QString &codProd) { return {}; }
    // A tax situation (origin and CST) in table CST; the CFOPs CST_CFOP admits for it (none: any).
    virtual bool FCstCadastrado(const QString &cst) { return true; }
    virtual QStringList FCfopsDoCst(const QString &cst) { return {}; }
};

// The check of the grid before the mapping is confirmed, row by row, the first failure refused with the
// column to focus in `campo` and the row (from 0) in `linha`: a code filled, registered (written back
// padded to 6) and on no other row; a fiscal type; unit value and quantity filled; and their product within
// 0.01 of the item's vUnCom × qCom (a quantity in another unit passes while the total holds). The typed
// numbers are read by the one rule for typed numbers.
struct RecusaGrade : shell::Recusa
{
    int linha = -1;
    bool voltaAlteracao = false; // the refusal puts the form back into alteration
};
RecusaGrade FValidaGrid(std::vector<LinhaMapeamento> &linhas, TClassNFeImportaXML &leitor,
                        ICadastrosMapeamento &cadastros);

// The entry CFOPs the mapping starts with: the items' entry CFOPs (each once, in item order) in the two
// fields of two codes each, a blank code as four spaces ("1102/2102", "1403/    "); further codes are not
// shown. A shown code that is not registered cancels the import: an item CFOP of an entry (the list begins
// with "-") as a warning that the file is not an outgoing invoice, any other as information naming it.
struct CfopsIniciais : shell::Recusa
{
    QString ccfop, ccfop2;
};
CfopsIniciais FCFOPsIniciais(TClassNFeImportaXML &leitor, ICadastrosMapeamento &cadastros);

} // namespace compras
