#include "InstalaPdv.h"

#include "pdv/DadosPedido.h"
#include "pdv/impressao/DocumentosCreditoRotas.h"
#include "pdv/ui/CoPDVNF.h"
#include "pdv/ui/DialogosPdv.h"
#include "pdv/ui/ImpressaoPdvTela.h"
#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/PDVToDia.h"
#include "pdv/ui/RelFechaVd.h"
#include "pdv/ui/RentabilidadeTela.h"
#include "pdv/ui/TrocaPdvVenda.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/JanelasAbertas.h"

#include <QApplication>

namespace pdv {

void instalaFormsPdv()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("NFiscal")] = cadastros::formDoMenu<TFPDVNFisc>();
    // The settings the order screen's Config. <Home> opens, reached by the PDV item as well.
    shell::TMenuPrin::formsDoMenu()[QLatin1String(shell::TMenuPrin::kConfiguracaoPdv)].executa =
        [](shell::TMenuPrin &menu) {
            TFCoPDVNF config(menu.dados().CnCorvane(), shell::sessaoAtual(), &menu);
            config.exec();
        };
    // F12's closing form, on the main window's connection as the order screen is.
    static DialogoEncerramento encerramento(
        []() -> db::Conexao & { return shell::TMenuPrin::MenuPrin()->dados().CnCorvane(); });
    servicosPdv().encerramento = &encerramento;
    servicosPdv().troca = [](QWidget *pai, const ContextoTroca &contexto, const EstadoTroca &atual) {
        return FMostraTrocaPdvVenda(pai, shell::TMenuPrin::MenuPrin()->dados().CnCorvane(),
                                    shell::sessaoAtual(), contexto, atual);
    };
    // The reservation picker behind the screen's dialog port.
    static DialogosPdv dialogos(
        []() -> db::Conexao & { return shell::TMenuPrin::MenuPrin()->dados().CnCorvane(); });
    servicosPdv().dialogos = &dialogos;
    // "S&omatória": the day totals, or the sales closing report under serial control.
    servicosPdv().somatoria = [](QWidget *pai) {
        db::Conexao &cx = shell::TMenuPrin::MenuPrin()->dados().CnCorvane();
        const RelatorioSomaDia qual =
            FRelatorioSomaDia(shell::FValorParametro(cx, "PARAFAT", "CONTROLESERIE").trimmed(),
                              shell::FValorParametro(cx, "PARAPDV", "TOTAISPDVCONTSER").trimmed());
        if (qual == RelatorioSomaDia::TotaisPdv)
            shell::janelaUnica<TFPDVToDia>([] { return new TFPDVToDia; })->mostra();
        else if (servicosPdv().fechamentoVendas)
            servicosPdv().fechamentoVendas(pai);
    };
    servicosPdv().fechamentoVendas = [](QWidget *) {
        TFRelFechaVd::abre(shell::TMenuPrin::MenuPrin()->dados().CnCorvane());
    };
    // The promissory notes and the layout booklet after the order printout.
    PInstalaDocumentosCredito(
        impressoesPedido(),
        {[]() -> db::Conexao & { return shell::TMenuPrin::MenuPrin()->dados().CnCorvane(); },
         [] { return shell::sessaoAtual(); },
         []() -> std::unique_ptr<IDialogosImpressao> {
             return std::make_unique<DialogosImpressaoTela>(shell::TMenuPrin::MenuPrin()->dados().CnCorvane(),
                                                            QApplication::activeWindow());
         }});
    // The profitability buttons of the order screen and the closing form.
    CalculoRentabilidade &rent = calculoRentabilidade();
    rent.custos = [](db::Conexao &conexao) { return FLeCustosRentabilidade(conexao); };
    rent.pedidoGravado = [](db::Conexao &conexao, const QString &codPedido, const CustosRentabilidade &custos,
                            const Decimal &valorTroca) -> std::optional<ResultadoRentabilidade> {
        const shell::Sessao sessao = shell::sessaoAtual();
        const std::optional<CabecalhoRentabilidade> cab =
            FLeCabecalhoRentabilidade(conexao, sessao.CodEmpresaAtual, codPedido);
        if (!cab)
            return std::nullopt;
        return FRentabilidadePedidoGravado(conexao, sessao, *cab, custos, valorTroca);
    };
    rent.encerramento = [](db::Conexao &conexao, const EstadoEncerramento &estado,
                           const VendaRentabilidade &venda, const CustosRentabilidade &custos) {
        return FRentabilidadeEncerramento(conexao, shell::sessaoAtual(), estado, venda, custos);
    };
}

} // namespace pdv
