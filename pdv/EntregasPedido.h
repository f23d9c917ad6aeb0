#pragma once

#include "pdv/TransacaoPdv.h"

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The delivery plan of a counter order belongs to the deliveries area, which the counter does not
// include: the composition root gives the counter its face (app/Areas.cpp). Without it there is no
// plan to touch.
namespace pdv {

class IEntregasPedido
{
public:
    virtual ~IEntregasPedido() = default;
    // FUsaControleEntrega: plans are kept for the counter's sales.
    virtual bool usaControleEntrega(db::Conexao &conexao) = 0;
    // FExcluiEntrega inside the caller's transaction: refused while items of the plan are in delivery.
    virtual shell::Recusa excluiEntrega(const EscopoTransacao &escopo, const QString &documento,
                                        const QString &tipo, const QString &codEmpresa) = 0;
    // PIncluiItemTrocaEntrega inside the caller's transaction: a returned product's "D" line on the
    // plan of the sale (type "55"), when the sale has one and the plan settings ask for it.
    // A face without plans writes nothing.
    virtual void incluiItemTroca(const EscopoTransacao & /*escopo*/, const QString & /*codPedidoVenda*/,
                                 const QString & /*codProd*/, const Decimal & /*quantidade*/,
                                 const QString & /*codEmpresa*/)
    {
    }
};

// The face in use; null when none was given.
IEntregasPedido *&entregasPedido();

} // namespace pdv
