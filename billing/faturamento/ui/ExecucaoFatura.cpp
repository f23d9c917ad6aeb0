#include "billing/faturamento/ui/ExecucaoFatura.h"

#include "billing/faturamento/ui/DevolucaoFaturaTela.h"
#include "billing/faturamento/ui/Fatura.h"
#include "billing/faturamento/ui/LiberaSaltoNF.h"
#include "billing/faturamento/ui/PagamentosTela.h"
#include "billing/parcelas/ui/MVAbast.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Rateio.h"

#include <QApplication>

namespace faturamento {

namespace {

// The steps after the commit when the program installed none: each refuses, so the invoicing stays
// pending with the step named instead of passing as printed, sent or issued.
class PosNaoInstalado final : public PosFaturamento
{
public:
    bool imprimePedido(const ModeloFatura &) override { recusa("impressão do pedido"); }
    void rateio(const ModeloFatura &, const QString &, const QString &, const QString &) override
    {
        recusa("rateio");
    }
    void marcaAbastecimentos(const ModeloFatura &, const QString &, const QString &) override
    {
        recusa("abastecimentos");
    }
    MontaXmlNota montaXml(const ModeloFatura &) override { recusa("XML da transferência"); }
    bool enviaNFe(const ModeloFatura &, const EstadoFaturamento &) override { recusa("NF-e"); }
    bool geraNFSe(const ModeloFatura &, const EstadoFaturamento &) override { recusa("NFS-e"); }
    void enviaImprimeNFSe(const ModeloFatura &, const EstadoFaturamento &) override
    {
        recusa("envio da NFS-e");
    }
    bool imprime(const ModeloFatura &, const EstadoFaturamento &) override { recusa("impressão"); }
    void boletos(ModeloFatura &, const EstadoFaturamento &) override { recusa("boletos"); }
    void duplicatas(const ModeloFatura &, const EstadoFaturamento &) override { recusa("duplicatas"); }

private:
    [[noreturn]] static void recusa(const char *passo)
    {
        throw shell::ErroNegocio(kMsgPassoFaturamentoNaoInstalado.arg(QString::fromUtf8(passo)));
    }
};

} // namespace

ExecucaoFatura::ExecucaoFatura(PassosFatura &passos, PosFaturamento &pos) : m_run(*this, passos, pos) {}

bool ExecucaoFatura::confirma(const QString &texto)
{
    return shell::confirma(QString(), texto);
}

bool ExecucaoFatura::liberaSaltoNumeracao(db::Conexao &nf, const ContextoNumeracaoNF &contexto,
                                          const QString &serie)
{
    return FPedeLiberacaoSaltoNF(nf, contexto, serie, QApplication::activeWindow());
}

void ExecucaoFatura::informa(const shell::Aviso &aviso)
{
    shell::mostraMensagem(aviso.tipo, aviso.titulo, aviso.texto);
}

PassosFatura *&ExecucaoFatura::passos()
{
    static PassosFatura *p = nullptr;
    return p;
}

PosFaturamento *&ExecucaoFatura::pos()
{
    static PosFaturamento *p = nullptr;
    return p;
}

void PosFaturamentoTela::rateio(const ModeloFatura &f, const QString &tipoDocto, const QString &numOrd,
                                const QString &codCliente)
{
    shell::TfrmRateio rateio(f.conexao(), QApplication::activeWindow());
    rateio.PCarregaDocumentoReceber(f.sessao().CodEmpresaAtual, tipoDocto, QString(), codCliente, numOrd);
    rateio.exec();
}

void PosFaturamentoTela::marcaAbastecimentos(const ModeloFatura &f, const QString &numNf,
                                             const QString &serie)
{
    TFrmMVAbast picker(QApplication::activeWindow(), f.conexao());
    const std::unique_ptr<TColMvAbastecimento> escolhidos = picker.FSelecionaAbastecimentos();
    std::vector<AbastecimentoFaturado> fills;
    for (int i = 0; i < escolhidos->count(); ++i) {
        const TMvAbastecimento &a = escolhidos->FRetornaItem(i);
        fills.push_back({a.FRetornaData(), a.FRetornaHora(), a.FRetornaCodBico()});
    }
    if (fills.empty())
        return;
    db::Conexao &cx = f.conexao();
    shell::PExecutaUnidade(cx, [&] { PMarcaAbastecimentosFaturados(cx, fills, numNf, serie); });
}

std::optional<RespostasDevolucao> PassosFaturaTela::perguntaDevolucao(db::Conexao &conexao,
                                                                      const EntradaDevolucao &e)
{
    return FPerguntaDevolucao(conexao, e, QApplication::activeWindow());
}

shell::Recusa PassosFaturaTela::limiteCredito(const ModeloFatura &f)
{
    if (!FLimiteCreditoNoOk(f.sessao()))
        return {};
    return FChecaLimiteCreditoFatura(f);
}

shell::Recusa FChecaLimiteCreditoFatura(const ModeloFatura &f)
{
    TFFatura *form = TFFatura::aberto();
    if (!form)
        return {};
    const CabecalhoNf &cab = f.entrada().cabecalho();
    EntradaLimiteCredito e;
    e.codEmpresa = f.sessao().CodEmpresaAtual;
    e.codPedido = cab.pedido.texto;
    e.codCliente = cab.cliente.texto;
    e.nomeCliente = cab.nomeCliente;
    e.codPrazo = cab.prazo.texto.trimmed();
    const ParcelaInformada &primeira = f.parcelasInformadas.parcelas.front();
    e.parcelaDigitada = primeira.vencimento != kVencimentoVazio && primeira.valor != Decimal(0);
    e.geraRec = f.operacao().geraRec;
    e.valorNotaFiscal = f.totais.ValorNotaFiscal;
    e.dataMovimento = f.sessao().dataMovimento();
    e.parametros = FCarregaParametrosLimiteCredito(f.conexao());
    const QChar virgula(QLatin1Char(','));
    const EntradaRequisicaoFatura r{e.codEmpresa,
                                    e.codPedido,
                                    e.codCliente,
                                    e.codPrazo,
                                    f.sessao().UsuarioAtual,
                                    f.totais.DescontoVlr.texto(2, virgula),
                                    f.totais.DescontoPerc.texto(2, virgula),
                                    e.valorNotaFiscal.texto(2, virgula),
                                    e.dataMovimento};
    if (FChecaLimiteCreditoTela(*form, e, r))
        return {};
    // The messages and the release dialog were shown there.
    shell::Recusa recusa;
    recusa.silenciosa = true;
    return recusa;
}

ExecucaoFatura &ExecucaoFatura::programa()
{
    static PassosFaturaTela passosPadrao;
    static PosNaoInstalado posPadrao;
    static ExecucaoFatura e(passos() ? *passos() : passosPadrao, pos() ? *pos() : posPadrao);
    return e;
}

} // namespace faturamento
