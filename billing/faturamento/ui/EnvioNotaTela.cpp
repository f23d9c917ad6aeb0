#include "EnvioNotaTela.h"

#include "billing/faturamento/EnvioNota.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

namespace faturamento {

namespace {

void informa(const QString &texto)
{
    if (!texto.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, texto);
}

// A later invoice of the order is not undone alone: the order's undo would take the authorised ones.
class SemDesfazer : public IDesfazFaturamento
{
public:
    bool FCancelaFaturamento(db::Conexao &, const ArgumentosCancelamento &) override
    {
        throw shell::ErroNegocio(
            QStringLiteral("a NF-e de uma nota anterior deste pedido já foi autorizada."));
    }
};

IDesfazFaturamento &pendente()
{
    static SemDesfazer s;
    return s;
}

} // namespace

bool FEnviaNFeTela(const ModeloFatura &f, const EstadoFaturamento &e)
{
    const EmissoresNota &em = EmissoresNota::programa();
    if (!em.nfe || !em.desfaz)
        return true;
    const CabecalhoNf &cab = f.entrada().cabecalho();
    for (int k = 0; k < e.notas.size(); ++k) {
        EntradaEnvioNota n;
        n.codEmpresa = f.sessao().CodEmpresaAtual;
        n.numNf = e.notas.at(k);
        n.serie = e.serie;
        n.codPedido = cab.pedido.texto.trimmed();
        n.emiteNFe = f.EmiteNFe;
        n.serieD = f.serieD;
        n.imprimir = f.Imprimir;
        n.cfopCabec = cab.cfopCabec;
        n.cfopCabec2 = cab.cfopCabec2;
        n.ufEmbarque = f.UfEmbarque;
        n.localEmbarque = f.LocalEmbarque;
        // An undo takes the whole order: once an earlier invoice went through, a later failure is left
        // pending instead.
        const ResultadoEnvio r = FEnviaNFe(f.conexao(), n, *em.nfe, k == 0 ? *em.desfaz : pendente());
        informa(r.mensagem);
        if (!r.continua)
            return false;
    }
    return true;
}

bool FGeraNFSeTela(const ModeloFatura &f, const EstadoFaturamento &e)
{
    const EmissoresNota &em = EmissoresNota::programa();
    if (!em.nfse || !em.desfaz || e.notas.isEmpty())
        return true;
    const CabecalhoNf &cab = f.entrada().cabecalho();
    EntradaNFSe n;
    n.codEmpresa = f.sessao().CodEmpresaAtual;
    n.numNf = e.notas.last();
    n.serie = e.serie;
    n.codPedido = cab.pedido.texto.trimmed();
    n.codCliente = cab.cliente.texto.trimmed();
    n.emissao = QDateTime(f.sessao().dataMovimento(), QTime::currentTime());
    const ResultadoEnvio r = FGeraNFSe(f.conexao(), n, *em.nfse, *em.desfaz);
    informa(r.mensagem);
    return r.continua;
}

void PEnviaImprimeNFSeTela(const ModeloFatura &f, const EstadoFaturamento &e)
{
    const EmissoresNota &em = EmissoresNota::programa();
    if (!em.nfse || e.notas.isEmpty())
        return;
    const bool email = shell::confirma(kTituloEnviarEmailNFSe, kMsgEnviarEmailNFSe);
    PEnviaImprimeNFSe(f.conexao(), f.sessao().CodEmpresaAtual, e.notas.last(), e.serie, email, *em.nfse);
}

MontaXmlNota FMontaXmlTela(const ModeloFatura &f)
{
    IEmissorNFe *nfe = EmissoresNota::programa().nfe;
    if (!nfe)
        return {};
    db::Conexao *cx = &f.conexao();
    const QString empresa = f.sessao().CodEmpresaAtual;
    return [nfe, cx, empresa](const QString &numNf, const QString &serie, const QString &pasta) {
        nfe->PMontaXMLNFe(*cx, empresa, numNf, serie, QStringLiteral("1"), pasta, true);
    };
}

} // namespace faturamento
