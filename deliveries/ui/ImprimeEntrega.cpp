#include "ImprimeEntrega.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/MostraRecusa.h"

namespace entregas {

bool FImprimeEntrega(db::Conexao &conexao, const PedidoTicketsEntrega &pedido, const QString &opcaoMenu)
{
    shell::Recusa recusa;
    const auto tickets = FMontaTicketsEntrega(conexao, pedido, recusa);
    shell::mostraRecusa(nullptr, recusa);
    if (!tickets || tickets->linhas.empty())
        return false;
    if (!impressao::FExecutaRelatorioTexto(
            conexao, opcaoMenu, [](impressao::TPrintFast &pf) { pf.PageHeader = false; },
            [&](impressao::TPrintFast &pf) {
                PEscreveTicketsEntrega(pf, conexao, shell::sessaoAtual(), *tickets);
            },
            false))
        return false;
    // Only paper counts as distributed; a look at the preview does not.
    if (impressao::estadoImpressao().OpcaoImpressao == QLatin1String("I"))
        PMarcaDistribuicaoImpressa(conexao, pedido);
    return true;
}

} // namespace entregas
