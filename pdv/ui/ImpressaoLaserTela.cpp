#include "pdv/ui/ImpressaoLaserTela.h"

#include "orders/Pedidos.h"
#include "pdv/impressao/CarneGrafico.h"
#include "pdv/impressao/ImpressaoLaser.h"
#include "pdv/ui/ImpressaoPdvTela.h"
#include "printing/ui/ImprimeModelo.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

#include <QApplication>

namespace pdv {

namespace {

void avisa(const QStringList &avisos)
{
    if (!avisos.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              avisos.join(QLatin1Char('\r')));
}

} // namespace

bool FImprimeLaserPedido(db::Conexao &conexao, const shell::Sessao &sessao, const QString &modelo, int copias,
                         const PedidoImpressao &pedido, bool telaFaturamento)
{
    // The screen's order client: the carrier and city views are read by it.
    const std::optional<db::Linha> cab = pedidos::FLeCabecalho(
        conexao, {pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido}, {QStringLiteral("CODCLIENTE")});
    const QString cliente = cab ? cab->texto(u"CODCLIENTE") : QString();
    const ResultadoLaser r = TFPDVLaser::PImprime(conexao, sessao, pedido.codEmpresa, pedido.codPedido,
                                                  pedido.tipoPedido, cliente, modelo, telaFaturamento);
    try {
        const impressao::ModeloRelatorio m = impressao::FCarregaModelo(
            impressao::FPastaRelatorios(sessao.DiretorioExecutavel), r.modelo, modelosLaserPadrao());
        avisa(r.avisos);
        avisa(impressao::PImprimeModelo(m, r.dados, copias, true).avisos);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), e.texto());
        return false;
    }
    return true;
}

void PImprimeCarneGrafico(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoImpressao &pedido,
                          const std::function<QString()> &destino)
{
    const auto r =
        TFImprimirCarne::PImprime(conexao, sessao, pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido);
    if (!r)
        return;
    try {
        if (!r->modeloGravado.isEmpty()) {
            const impressao::ModeloRelatorio m = impressao::FCarregaModelo(
                impressao::FPastaRelatorios(sessao.DiretorioExecutavel), r->modeloGravado);
            avisa(impressao::PImprimeModelo(m, r->dados, 1, true).avisos);
            return;
        }
        const QString opcao = destino ? destino() : QStringLiteral("V");
        if (opcao == u"C")
            return;
        impressao::PImprimeModelo(impressao::FLeModelo(QStringLiteral("Carnê"), modeloCarnePadrao()),
                                  r->dados, 1, opcao == u"V");
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), e.texto());
    }
}

void instalaImpressoesModelo()
{
    ImpressoesPedido &imp = impressoesPedido();
    imp.laser = [](const QString &modelo, int copias, const PedidoImpressao &pedido) {
        shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        if (!menu)
            return false;
        // Invoicing's own window marks no order code.
        const bool faturamento = menu->windowTitle().toUpper().contains(QStringLiteral("FATURAMENTO"));
        return FImprimeLaserPedido(menu->dados().CnCorvane(), shell::sessaoAtual(), modelo, copias, pedido,
                                   faturamento);
    };
    imp.carneGrafico = [](const PedidoImpressao &pedido) {
        shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        if (!menu)
            return;
        db::Conexao &conexao = menu->dados().CnCorvane();
        PImprimeCarneGrafico(conexao, shell::sessaoAtual(), pedido, [&conexao] {
            DialogosImpressaoTela dialogos(conexao, QApplication::activeWindow());
            return dialogos.destino(QStringLiteral("FImprimirCarne"), QStringLiteral("Você deseja?"));
        });
    };
}

} // namespace pdv
