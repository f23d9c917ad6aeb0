#include "signer/programas/ServicosWeb.h"

#include "signer/Assinatura.h"

namespace assinador {

// The transport is not in this build of the signers yet: every web-service verb fails plainly.
void PExecutaServicoNFSe(const Execucao &, const PedidoServicoWeb &pedido)
{
    throw ErroAssinatura(
        QStringLiteral(
            "A operação %1 (comunicação com o webservice) não está disponível nesta versão do assinador.")
            .arg(pedido.verbo));
}

void PExecutaServicoNFe(const Execucao &, const PedidoServicoWeb &pedido)
{
    throw ErroAssinatura(
        QStringLiteral(
            "A operação %1 (comunicação com o webservice) não está disponível nesta versão do assinador.")
            .arg(pedido.verbo));
}

} // namespace assinador
