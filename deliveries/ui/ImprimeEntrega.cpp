#include "ImprimeEntrega.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"

namespace entregas {

bool FImprimeEntrega(db::Conexao &conexao, const PedidoTicketsEntrega &pedido, const QString &opcaoMenu)
{
    const auto tickets = FMontaTicketsEntrega(conexao, pedido);
    if (!tickets || tickets->linhas.empty())
        return false;
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = opcaoMenu;
    tela->exec();
    const QString destino = impressao::globaisImpressao().OpcaoImpressao;
    if (destino == QLatin1String("C"))
        return false;
    impressao::TPrintFast pf;
    pf.Preview = destino == QLatin1String("V");
    pf.PageHeader = false;
    if (!impressao::PConfiguraImpressora(pf, opcaoMenu, conexao))
        return false;
    PEscreveTicketsEntrega(pf, conexao, *tickets);
    pf.PFinaliza();
    // Only paper counts as distributed; a look at the preview does not.
    if (destino == QLatin1String("I"))
        PMarcaDistribuicaoImpressa(conexao, pedido);
    return true;
}

} // namespace entregas
