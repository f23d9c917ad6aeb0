#pragma once

#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The quantities released by password while an entry stays open, and what stock an item of the
// order may still take: its own, that of the product it lowers, a kit's by its components, less what
// the order's other lines take.
namespace faturamento {

inline const QString kMsgSenhaLiberacaoIncorreta = QStringLiteral("Senha de liberação incorreta!");

struct QuantidadeProduto
{
    QString codProd, codGrade;
    Decimal quantidade;
};

// ProdutosAutoriz (and ProdutosSemEst): one quantity per product and grade.
class ProdutosAutorizados
{
public:
    // PLogaQuantProd: the row of the product and grade takes the quantity.
    void PLogaQuantProd(const QString &codProd, const Decimal &quantidade, const QString &codGrade);
    std::optional<Decimal> quantidade(const QString &codProd, const QString &codGrade) const;
    std::vector<QuantidadeProduto> linhas() const;
    bool vazia() const { return m_linhas.empty(); }

    // FQteProdAutorizada: a kit always; else the released quantity equals this one at `decimais`.
    bool FQteProdAutorizada(const QString &codProd, const QString &codGrade, const Decimal &quantidade,
                            int decimais, bool kit) const;
    // FAutorizQteProd: released already, or now by the release password (`liberada`: its caller
    // compared what the clerk typed at the prompt); recorded. False: the release is still needed.
    bool FAutorizQteProd(const QString &codProd, const QString &codGrade, const Decimal &quantidade,
                         int decimais, bool kit, bool liberada);
    // FAutorizQteProds: every row of the list, one password for all; `kit` tells the kits.
    bool FAutorizQteProds(const std::vector<QuantidadeProduto> &lista, int decimais,
                          const std::function<bool(const QString &)> &kit, bool liberada);

private:
    std::map<std::pair<QString, QString>, Decimal> m_linhas;
};

// One unit of a product that lowers another's stock (CODPRODBAIXA) in units of that product:
// MULTDIVBAIXA "M" multiplies by FATORCONVBAIXA, "D" divides. Another letter, or a factor of 0 with
// "D", is a register error: shell::ErroNegocio with the product named.
Decimal FConverteParaBaixa(const QString &codProd, const Decimal &quantidade, const Decimal &fator,
                           const QString &multDiv);
// The other way: stock of the lowered product in units of the product.
Decimal FConverteDaBaixa(const QString &codProd, const Decimal &estoque, const Decimal &fator,
                         const QString &multDiv);

// The stock row as the availability reads it: ESTOQUE less QUANTBLOQUEADA, ESTOQUE alone with
// PARATLM.ESTOQUEEMTRANSITO "S".
Decimal FEstoqueLivre(const Decimal &estoque, const Decimal &bloqueada, bool estoqueEmTransito);

// A line of the order as FDescontaItensPedido reads it.
struct LinhaPedidoEstoque
{
    QString codProd;
    Decimal quantidade;
    QString codProdBaixa, multDivBaixa;
    Decimal fatorConvBaixa;
};
// FDescontaItensPedido in units of `base`: its own lines as they are, a line of another product that
// lowers it converted into its units.
Decimal FDescontaItensPedido(const QString &base, const Decimal &estoqueBase,
                             const std::vector<LinhaPedidoEstoque> &outrasLinhas);

// FEstoqueDisponivel of a product that is no kit: its own stock row, or, when it lowers another
// product's stock (and the caller has not converted the quantity yet), that product's row; less what
// the order's other lines take (a product kept per grade, off grade "0000", is not reduced); in the
// product's units. `outrasLinhas` are the order's lines of grade "0000" (every grade when the stock
// product keeps one row for all, GRADE 2), the line being changed left out.
struct ProdutoEstoque
{
    QString codProd, codProdBaixa, multDivBaixa;
    Decimal fatorConvBaixa;
    int grade = 0; // PRODUTO.GRADE of the stock product
};
Decimal FEstoqueDisponivel(const ProdutoEstoque &produto, const Decimal &estoque, const Decimal &bloqueada,
                           bool estoqueEmTransito, const QString &codGrade, bool jaConvertido,
                           const std::vector<LinhaPedidoEstoque> &outrasLinhas);

} // namespace faturamento
