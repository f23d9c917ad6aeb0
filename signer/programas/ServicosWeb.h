#pragma once

#include "signer/programas/Programa.h"

namespace assinador {

// One web-service operation of a signer program, its files as the command line gave them.
struct PedidoServicoWeb
{
    QString verbo;
    QString endereco;  // NFS-e: the city's web-service address; NF-e: the state (cUF or its letters)
    QString ambiente;  // NF-e: "PRD" / "HOM" (NFS-e: tipoAmb of the ini)
    QString cabecalho; // NFS-e: the header file
    QString pedido;
    QString resposta; // written only when an answer came
};

// The web-service operations; both throw ErroAssinatura with the reason.
void PExecutaServicoNFSe(const Execucao &execucao, const PedidoServicoWeb &pedido);
void PExecutaServicoNFe(const Execucao &execucao, const PedidoServicoWeb &pedido);

} // namespace assinador
