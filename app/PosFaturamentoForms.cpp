#include "PosFaturamentoForms.h"
#include "EmissoresNota.h"
#include "SenhaCertificadoTela.h"

#include "billing/boletos/ui/EmissaoBoletas.h"
#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/faturamento/CargaFatura.h"
#include "billing/faturamento/ConclusaoFatura.h"
#include "billing/faturamento/LimiteCreditoFatura.h"
#include "billing/faturamento/ModeloFatura.h"
#include "billing/faturamento/TextosNota.h"
#include "billing/faturamento/ui/EnvioNotaTela.h"
#include "billing/faturamento/ui/ExecucaoFatura.h"
#include "billing/impressao/ui/ImpressaoFaturamento.h"
#include "billing/variospedidos/ui/NfVarPedPosto.h"
#include "clients/AcessoCliente.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QCheckBox>

namespace app {

namespace {

class PosImpressao : public faturamento::PosFaturamentoTela
{
public:
    // PImprimePedidoFatura: where the credit is checked at the printout, an order over the limit is
    // not printed and the form stays open.
    bool imprimePedido(const faturamento::ModeloFatura &f) override
    {
        if (!faturamento::FLimiteCreditoNoOk(f.sessao()) &&
            faturamento::FChecaLimiteCreditoFatura(f).recusada())
            return false;
        faturamento::FImprimePedidoFatura(f.conexao(), pedido(f, 0)); // 0: asks how many copies
        return true;
    }

    bool imprime(const faturamento::ModeloFatura &f, const faturamento::EstadoFaturamento &e) override
    {
        // Printing off prints the order by its own layout ("PEDIDO51"); a station selling from written
        // proposals prints its invoices in the proposal's fixed form. Each asks the print prompt; a
        // cancelled prompt prints nothing.
        const faturamento::DocumentoImpresso documento =
            faturamento::FImprimeDocumento(QStringLiteral("I"), f.Imprimir,
                                           sim(f, "PARATLM", "ORCCOMPROPOSTA"), false)
                .documento;
        if (documento == faturamento::DocumentoImpresso::Pedido)
            return faturamento::FImprimePedidoFatura(f.conexao(), pedido(f, f.NoCopias));
        if (documento == faturamento::DocumentoImpresso::NotaComProposta)
            return faturamento::FImprimePropostaFatura(f.conexao(), f.sessao().CodEmpresaAtual,
                                                       f.entrada().cabecalho().pedido.texto,
                                                       f.sessao().dataMovimento());
        faturamento::PedidoParaImprimir p;
        p.codEmpresa = f.sessao().CodEmpresaAtual;
        p.codPedido = f.entrada().cabecalho().pedido.texto;
        p.tabelaLayout = f.tabelaLayout;
        p.serieLayout = e.serie;
        p.dataMovimento = f.sessao().dataMovimento();
        p.descontoVlr = f.totais.DescontoVlr;
        p.descontoPerc = f.totais.DescontoPerc;
        p.descRec = f.DescRec;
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
        p.vencimentosSemReceber = e.vencimentosSemReceber;
        return faturamento::FImprimeNotaFatura(f.conexao(), p);
    }

    void boletos(faturamento::ModeloFatura &f, const faturamento::EstadoFaturamento &e) override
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

    // The electronic documents (billing/faturamento/ui/EnvioNotaTela).
    faturamento::MontaXmlNota montaXml(const faturamento::ModeloFatura &f) override
    {
        return faturamento::FMontaXmlTela(f);
    }
    bool enviaNFe(const faturamento::ModeloFatura &f, const faturamento::EstadoFaturamento &e) override
    {
        return faturamento::FEnviaNFeTela(f, e);
    }
    bool geraNFSe(const faturamento::ModeloFatura &f, const faturamento::EstadoFaturamento &e) override
    {
        return faturamento::FGeraNFSeTela(f, e);
    }
    void enviaImprimeNFSe(const faturamento::ModeloFatura &f,
                          const faturamento::EstadoFaturamento &e) override
    {
        faturamento::PEnviaImprimeNFSeTela(f, e);
    }

    // PEmiteDuplicata: one duplicata per receivable of the order.
    void duplicatas(const faturamento::ModeloFatura &f, const faturamento::EstadoFaturamento &) override
    {
        if (sim(f, "PARATLM", "EMITEDUPLICATANANF"))
            faturamento::PEmiteDuplicata(f.conexao(), f.sessao().CodEmpresaAtual,
                                         f.entrada().cabecalho().pedido.texto, f.sessao().dataMovimento());
    }

private:
    static bool sim(const faturamento::ModeloFatura &f, const char *tabela, const char *coluna)
    {
        return shell::FValorParametro(f.conexao(), tabela, coluna).trimmed() == QLatin1String("S");
    }

    static faturamento::PedidoParaListar pedido(const faturamento::ModeloFatura &f, int copias)
    {
        faturamento::PedidoParaListar p;
        p.codEmpresa = f.sessao().CodEmpresaAtual;
        p.codPedido = f.entrada().cabecalho().pedido.texto;
        p.dataMovimento = f.sessao().dataMovimento();
        p.descontoVlr = f.totais.DescontoVlr;
        p.descontoPerc = f.totais.DescontoPerc;
        p.descRec = f.DescRec;
        p.copias = copias;
        return p;
    }
};

} // namespace

void instalaPosFaturamento()
{
    static PosImpressao pos;
    instalaEmissoresNota();
    instalaSenhaCertificado();
    faturamento::ExecucaoFatura::pos() = &pos;
}

faturamento::NotasVariosPedidos FNotasDoRun(const faturamento::JanelaVariosPedidos &janela,
                                            const faturamento::ResultadoVariosPedidos &run,
                                            bool pedidosNaObservacao, const shell::Sessao &sessao)
{
    faturamento::NotasVariosPedidos n;
    n.codEmpresa = sessao.CodEmpresaAtual;
    n.serie = janela.serie;
    n.numeroInicial = run.numeros.value(0);
    n.numeroFinal = run.numeros.isEmpty() ? QString() : run.numeros.last();
    n.dataMovimento = sessao.dataMovimento();
    n.descontoPerc = janela.descontoPerc;
    n.tipoArredondamento = sessao.TipoArredondamentoPosto;
    n.observacao = janela.observacao;
    n.dadosAdic = janela.dadosAdic;
    n.pedidosNaObservacao = pedidosNaObservacao;
    for (const faturamento::LinhaItens &l : run.linhas)
        n.textos.push_back({l.codProd, l.codGrade, l.series, l.permutas});
    return n;
}

void instalaImpressaoVariosPedidos()
{
    faturamento::TFNfVarPedPosto::imprimeNotas() = [](faturamento::TFNfVarPedPosto &f,
                                                      const faturamento::ResultadoVariosPedidos &run) {
        if (run.numeros.isEmpty())
            return false;
        // The invoices are committed whatever the printout does: a layout error is reported, and the
        // window keeps its memos.
        try {
            return faturamento::FImprimeNotasVariosPedidos(
                f.conexao(), FNotasDoRun(f.janela(), run, f.CkPedObs->isChecked(), shell::sessaoAtual()));
        } catch (const shell::ErroNegocio &e) {
            shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
            return false;
        }
    };
}

} // namespace app
