#include "PosFaturamentoForms.h"
#include "EmissoresNota.h"

#include "billing/boletos/ui/EmissaoBoletas.h"
#include "billing/invoicing/CargaFatura.h"
#include "billing/invoicing/Invoicing.h"
#include "billing/invoicing/TextosNota.h"
#include "billing/invoicing/ui/EnvioNotaTela.h"
#include "billing/invoicing/ui/ExecucaoFatura.h"
#include "billing/orderentry/OrderEntry.h"
#include "billing/printing/ui/ImpressaoFaturamento.h"
#include "clients/AcessoCliente.h"

#include <QApplication>

namespace app {

namespace {

class PosImpressao : public faturamento::PosFaturamento
{
public:
    void imprimePedido(const faturamento::Invoicing &f) override
    {
        faturamento::PedidoParaListar p;
        p.codEmpresa = f.sessao().CodEmpresaAtual;
        p.codPedido = f.entrada().cabecalho().pedido.texto;
        p.dataMovimento = f.sessao().dataMovimento();
        p.descontoVlr = f.totais.DescontoVlr;
        p.descontoPerc = f.totais.DescontoPerc;
        p.copias = 0; // asks how many
        faturamento::FImprimePedidoFatura(f.conexao(), p);
    }

    bool imprime(const faturamento::Invoicing &f, const faturamento::EstadoFaturamento &e) override
    {
        faturamento::PedidoParaImprimir p;
        p.codEmpresa = f.sessao().CodEmpresaAtual;
        p.codPedido = f.entrada().cabecalho().pedido.texto;
        p.tabelaLayout = f.tabelaLayout;
        p.serieLayout = e.serie;
        p.dataMovimento = f.sessao().dataMovimento();
        p.descontoVlr = f.totais.DescontoVlr;
        p.descontoPerc = f.totais.DescontoPerc;
        p.geraReceberPorNota = e.parametros.umReceberPorNota;
        // The texts as the form prints them, by the chosen layout's observation and additional-data rows.
        const faturamento::LayoutTextos layout =
            faturamento::FCarregaLayoutTextos(f.conexao(), f.tabelaLayout, p.codEmpresa);
        faturamento::Memo observacao = f.textos.Observacao, dadosAdic = f.textos.DadosAdic;
        const faturamento::ObservacaoImpressa obs = faturamento::PFormataMemoObservacao(observacao, layout);
        p.textoObservacao = obs.texto;
        p.linhasObservacao = obs.linhas;
        p.colunaObservacao = layout.colunaObs;
        p.linhasAdicionais = faturamento::PFormataMemoDadosAdic(dadosAdic, layout, f.EmiteNFe);
        p.notaComplemento = e.notaComplemento;
        p.devVenda = e.parametros.devVenda;
        return faturamento::FImprimeNotaFatura(f.conexao(), p);
    }

    void boletos(faturamento::Invoicing &f, const faturamento::EstadoFaturamento &e) override
    {
        const faturamento::CabecalhoNf &cab = f.entrada().cabecalho();
        boletos::PedidoBoletas p;
        p.codEmpresa = f.sessao().CodEmpresaAtual;
        p.numOrdem = cab.pedido.texto.trimmed();
        p.codPrazo = cab.prazo.texto.trimmed();
        p.codCliente = cab.cliente.texto.trimmed();
        p.geraBoleto = e.parametros.geraRec && e.receberGerado;
        boletos::PEmiteBoletas(f.conexao(), f.sessao(), p, f.GerandoBoletos, clientes::registroCliente,
                               QApplication::activeWindow());
    }

    // The electronic documents (billing/invoicing/ui/EnvioNotaTela).
    faturamento::MontaXmlNota montaXml(const faturamento::Invoicing &f) override
    {
        return faturamento::FMontaXmlTela(f);
    }
    bool enviaNFe(const faturamento::Invoicing &f, const faturamento::EstadoFaturamento &e) override
    {
        return faturamento::FEnviaNFeTela(f, e);
    }
    bool geraNFSe(const faturamento::Invoicing &f, const faturamento::EstadoFaturamento &e) override
    {
        return faturamento::FGeraNFSeTela(f, e);
    }
    void enviaImprimeNFSe(const faturamento::Invoicing &f, const faturamento::EstadoFaturamento &e) override
    {
        faturamento::PEnviaImprimeNFSeTela(f, e);
    }
};

} // namespace

void instalaPosFaturamento()
{
    static PosImpressao pos;
    instalaEmissoresNota();
    faturamento::ExecucaoFatura::pos() = &pos;
}

} // namespace app
