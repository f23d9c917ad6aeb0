#include "billing/impressao/ui/ImpressaoFaturamento.h"

#include "billing/digitacao/ui/DialogosEntrada.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace faturamento {

namespace {

// A job whose printout failed midway still ends, so what was written is not left in the spool.
bool executa(db::Conexao &conexao, const QString &relatorio, int largura,
             const std::function<void(impressao::TPrintFast &)> &corpo,
             const std::function<void(impressao::TPrintFast &)> &padrao = {})
{
    return impressao::FExecutaRelatorioTexto(
        conexao, relatorio,
        [largura, &padrao](impressao::TPrintFast &pf) {
            pf.PageHeader = false;
            pf.PageWidth = largura;
            if (padrao)
                padrao(pf);
        },
        [&](impressao::TPrintFast &pf) {
            try {
                corpo(pf);
            } catch (...) {
                pf.PFinaliza();
                throw;
            }
        },
        false);
}

} // namespace

bool FImprimeNotaFatura(db::Conexao &conexao, const PedidoParaImprimir &pedido)
{
    const DadosImpressaoNota dados = FCarregaImpressaoNota(conexao, pedido);
    return executa(conexao, QStringLiteral("FFatura"), 1000, [&](impressao::TPrintFast &pf) {
        SaidaPrintFast s(pf);
        PImprimeNota(s, dados);
    });
}

bool FImprimeNotasVariosPedidos(db::Conexao &conexao, const NotasVariosPedidos &run)
{
    const DadosImpressaoNota dados = FCarregaImpressaoVariosPedidos(conexao, run);
    return executa(
        conexao, QStringLiteral("FNfVarPedPosto"), 160,
        [&](impressao::TPrintFast &pf) {
            SaidaPrintFast s(pf);
            PImprimeNota(s, dados);
        },
        // The form's own printer until its saved settings say otherwise: the 24-pin matrix, 60 lines.
        [](impressao::TPrintFast &pf) {
            pf.PrinterName = impressao::pfEpson24pinos;
            pf.PrinterPort = QStringLiteral("LPT1");
            pf.QtLines = 60;
        });
}

bool FImprimePropostaFatura(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                            const QDate &dataMovimento)
{
    const DadosProposta dados = FCarregaProposta(conexao, codEmpresa, codPedido, dataMovimento);
    return executa(conexao, QStringLiteral("FFatura"), 1000, [&](impressao::TPrintFast &pf) {
        SaidaPrintFast s(pf);
        PImpNFComProp(s, dados);
    });
}

bool FImprimePedidoFatura(db::Conexao &conexao, PedidoParaListar pedido)
{
    if (pedido.copias == 0) {
        QInputDialog pergunta(QApplication::activeWindow());
        pergunta.setWindowTitle(QStringLiteral("Informe o número de vias do pedido"));
        pergunta.setLabelText(QStringLiteral("No. Vias: "));
        pergunta.setTextValue(QStringLiteral("1"));
        // Wide enough for its caption.
        if (auto *campo = pergunta.findChild<QLineEdit *>())
            campo->setMinimumWidth(360);
        const bool ok = pergunta.exec() == QDialog::Accepted;
        const ViasPedido vias = FViasInformadas(ok ? pergunta.textValue() : QStringLiteral("1"));
        if (!vias.aviso.isEmpty())
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), vias.aviso);
        pedido.copias = vias.vias;
    }
    const DadosImpressaoPedido dados = FCarregaImpressaoPedido(conexao, pedido);
    if (dados.layout.empty())
        throw shell::ErroNegocio(kMsgTabulacaoPedidoVazia);
    return executa(conexao, QStringLiteral("PEDIDO51"), 1000, [&](impressao::TPrintFast &pf) {
        SaidaPrintFast s(pf);
        ImprimePedido(s, dados);
    });
}

bool PEmiteDuplicata(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                     const QDate &dataMovimento)
{
    const DadosDuplicatas dados = FCarregaDuplicatas(conexao, codEmpresa, codPedido, dataMovimento);
    for (const QString &aviso : dados.avisos)
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), aviso);
    if (dados.duplicatas.empty())
        return false;
    return executa(conexao, QStringLiteral("DUPLINF"), 130, [&](impressao::TPrintFast &pf) {
        SaidaPrintFast s(pf);
        PImprimeDuplicatas(s, dados);
    });
}

void PImprimeVariosPedidos(db::Conexao &conexao, const QString &codEmpresa, const QDate &dataMovimento,
                           const ImpressaoPedidosPeriodo &pedidos)
{
    QStringList codigos;
    for (const PedidoDoPeriodo &p : pedidos.pedidos)
        codigos << p.codPedido;
    executa(conexao, QStringLiteral("FFatura"), 1000, [&](impressao::TPrintFast &pf) {
        SaidaPrintFast s(pf);
        PImprimePedidosPeriodo(s, conexao, codEmpresa, dataMovimento, codigos, pedidos.umPorPagina,
                               pedidos.avanca, pedidos.atual);
    });
}

void instalaImpressoesFaturamento()
{
    TFConPedVend::imprimePedidos() = [](const ImpressaoPedidosPeriodo &pedidos) {
        db::Conexao *conexao = impressao::conexaoImpressao() ? impressao::conexaoImpressao()() : nullptr;
        if (!conexao)
            throw shell::ErroNegocio(QStringLiteral("Conexão com o banco de dados não está aberta."));
        const shell::Sessao sessao = shell::sessaoAtual();
        PImprimeVariosPedidos(*conexao, sessao.CodEmpresaAtual, sessao.dataMovimento(), pedidos);
    };
}

} // namespace faturamento
