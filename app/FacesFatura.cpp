#include "FacesFatura.h"

#include "billing/cancelamento/CancelaFatur.h"
#include "billing/faturamento/ConclusaoFatura.h"
#include "deliveries/LogPedidoEntrega.h"
#include "nfe/publicacao/TransmissaoNFe.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/MenuPrin.h"
#include "station/AbastecimentosPendentes.h"

#include <QCoreApplication>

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
    // The publication resumes, on the program's own database, once a cancellation is committed.
    faturamento::facesCancelamento().retomaPublicacao = [] {
        shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        if (!menu)
            return;
        const shell::Sessao sessao = shell::sessaoAtual();
        try {
            nfe::TClassTransmissaoNFeWSKvz::PIniciaTransmissao(
                menu->dados().CnCorvane(), sessao.CodEmpresaAtual, sessao.dataMovimento());
        } catch (const std::exception &) {
            // The cancellation is committed; its notes wait for the next wake-up.
        }
    };
    // The thread ends before the program's connections do.
    if (QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [] { nfe::TClassTransmissaoNFeWSKvz::PFinalizaTransmissao(); });
}

} // namespace app
