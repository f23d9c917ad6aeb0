#include "pdv/printing/DocumentosCreditoRotas.h"

#include "pdv/printing/CarneLayout.h"
#include "pdv/printing/Promissorias.h"

namespace pdv {

PortaDocumentoCredito FPortaDasRotas(IDialogosImpressao &dialogos)
{
    PortaDocumentoCredito porta;
    porta.destino = [&dialogos](const QString &relatorio, const QString &titulo) {
        return dialogos.destino(relatorio, titulo);
    };
    porta.estado = &dialogos.estado();
    porta.mensagem = [&dialogos](shell::TipoMensagem tipo, const QString &, const QString &texto) {
        dialogos.mensagem(tipo, texto);
    };
    return porta;
}

void PInstalaDocumentosCredito(ImpressoesPedido &impressoes, db::Conexao &conexao,
                               const shell::Sessao &sessao, IDialogosImpressao &dialogos)
{
    impressoes.promissorias = [&conexao, sessao, &dialogos](const PedidoImpressao &pedido,
                                                            const QString &codCliente) {
        TDmPromissoria(conexao, sessao, FPortaDasRotas(dialogos))
            .PImprimePromissorias(pedido.codEmpresa, codCliente, pedido.codPedido, pedido.tipoPedido);
    };
    impressoes.carneLayout = [&conexao, sessao, &dialogos](const PedidoImpressao &pedido,
                                                           const QString &codCliente, int copias) {
        shell::Sessao s = sessao;
        s.CodEmpresaAtual = pedido.codEmpresa;
        TDmImpTabCarne(conexao, s, FPortaDasRotas(dialogos))
            .PImprimeCarne(copias, pedido.tipoPedido, codCliente, pedido.codPedido);
    };
}

} // namespace pdv
