#include "EntregasPedido.h"

namespace pdv {

IEntregasPedido *&entregasPedido()
{
    static IEntregasPedido *face = nullptr;
    return face;
}

} // namespace pdv
