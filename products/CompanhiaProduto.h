#pragma once

#include "products/ProdutoModelo.h"

#include <QString>

// What a companion dialog of the product form (supplier links, pictures, stock by location, ...)
// sees of the product being shown: never the form's widgets. The form hands one out on each
// activation of a companion, so the companion follows the current product.
namespace produtos {

struct ProdutoEmFoco
{
    QString codProd;                       // the product shown; empty while a new one is typed
    const ProdutoModelo *modelo = nullptr; // the form's model of it (null when none is shown)
    QString opcao;                         // the form's mode: "I", "A", "C", "P", "E" or empty
    // Modes "C" (consultation) and "P" (search) show without changing.
    bool somenteLeitura() const { return opcao == QLatin1String("C") || opcao == QLatin1String("P"); }
};

// A companion dialog: told the product in focus whenever it is activated or the form moves on.
class CompanhiaProduto
{
public:
    virtual ~CompanhiaProduto() = default;
    virtual void segueProduto(const ProdutoEmFoco &produto) = 0;
};

} // namespace produtos
