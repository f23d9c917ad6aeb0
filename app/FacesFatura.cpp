#include "FacesFatura.h"

#include "billing/cancellation/CancelaFatur.h"
#include "billing/invoicing/ConclusaoFatura.h"
#include "deliveries/LogPedidoEntrega.h"
#include "station/AbastecimentosPendentes.h"

namespace app {

void instalaFacesFatura()
{
    faturamento::FacesConclusao &f = faturamento::facesConclusao();
    f.marcaAbastecimentos = [](db::Conexao &conexao,
                               const std::vector<faturamento::AbastecimentoFaturado> &fills,
                               const QString &numNf, const QString &serie) {
        std::vector<posto::AbastecimentoPendente> chaves;
        for (const faturamento::AbastecimentoFaturado &a : fills)
            chaves.push_back({a.data, a.hora, a.codBico, {}});
        posto::PMarcaAbastecimentosFaturados(conexao, chaves, numNf, serie);
    };
    f.gravaLogEntrega = [](db::Conexao &conexao, const faturamento::LogEntregaNota &l) {
        entregas::PGravaLogPedidoEntrega(conexao,
                                         {l.codEmpresa, l.codPedido, l.tipoPedido, l.codCliente, l.codStatus,
                                          l.descStatus, l.historico, l.quando, l.usuario});
    };
    faturamento::facesCancelamento().desmarcaAbastecimentos = [](db::Conexao &conexao, const QString &numNf,
                                                                 const QString &serie) {
        return posto::PDesmarcaAbastecimentosFaturados(conexao, numNf, serie);
    };
}

} // namespace app
