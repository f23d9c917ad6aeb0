#pragma once

#include "pdv/GravacaoPdv.h"
#include "pdv/PedidoBalcao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"

// The counter order saved as its F10/F11 buttons save it (BtGravarClick), for the tests that write
// orders: a refusal is thrown as the order's failure.
namespace teste {

// The order in memory left as the screen keeps it after the save.
inline QString gravaPdv(db::Conexao &c, const shell::Sessao &s, pdv::PedidoBalcao &p,
                        const pdv::GravacaoPedido &g = {})
{
    pdv::PedidoAGravar a;
    a.pedido = p;
    a.gravacao = g;
    const pdv::ResultadoGravacao r = pdv::BtGravarClick(c, s, a);
    if (r.recusada())
        throw shell::ErroNegocio(r.texto);
    p = std::move(a.pedido);
    return r.numero;
}

inline QString gravaPdv(db::Conexao &c, const shell::Sessao &s, const pdv::PedidoBalcao &p,
                        const pdv::GravacaoPedido &g = {})
{
    pdv::PedidoBalcao copia = p;
    return gravaPdv(c, s, copia, g);
}

} // namespace teste
