#pragma once

#include "pdv/CabecalhoPedido.h"
#include "pdv/PedidoBalcao.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The commission written on each item of a counter order (PEDIDOI.COMISSAOPERC).
namespace pdv {

// With PARAMPDV.PRECOESPECIALCOMGRADE "S" of the branch, an item's commission follows its price
// level against the product's reference prices (the special price for the order's client, client
// class, sale type or everybody, else PRODUTO.PRECO and PRECO4); otherwise it is 0.
class ComissaoItemPdv
{
public:
    ComissaoItemPdv(db::Conexao &conexao, const QString &codEmpresa, const CabecalhoPedido &cabecalho);

    bool ativa() const { return m_ativa; }
    Decimal FComissaoItem(const QString &codProd, const QString &codGrade, const Decimal &precoProduto,
                          const Decimal &preco4, const Decimal &vendido) const;

private:
    db::Conexao &m_conexao;
    const CabecalhoPedido &m_cabecalho;
    bool m_ativa = false;
    ParametrosCabecalho m_parametros; // only the three level commissions are read
    QString m_codClasseCliente;
};

} // namespace pdv
