#include "RegistroEncerramento.h"

#include "pdv/PedidoBalcao.h"

#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDateTime>

#include <vector>

namespace pdv {

namespace {

QString filialAtual(const shell::Sessao &s)
{
    return shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
}

std::vector<shell::CampoIntegracao> campos(const db::Linha &l)
{
    std::vector<shell::CampoIntegracao> v;
    for (int i = 0; i < l.quantidade(); ++i)
        v.push_back({l.valor(i), false});
    return v;
}

} // namespace

QString FObservacaoEncerramento(const QStringList &linhas)
{
    QString t = linhas.join(u'\n').trimmed();
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t.left(60);
}

EncerramentoPdv FRegistroEncerramento(const shell::Sessao &sessao, const DadosRegistroEncerramento &d)
{
    EncerramentoPdv e;
    e.codEmpresa = filialAtual(sessao);
    e.tipoPedido = kTipoPedidoPdv;
    e.codPedido = shell::FZeroEsquerda(d.codPedido.trimmed(), 8);
    e.dtMovimento = d.dataPedido.isValid() ? d.dataPedido : sessao.dataMovimento();
    e.codVendedor = d.codVendedor;
    e.vlrCheque = d.totalChVista;
    e.vlrChPredatado = d.totalChPreDatado;
    e.vlrConvenio = d.totalConvenio;
    e.vlrDinheiro = d.totalDinheiro;
    e.vlrReceber = d.totalReceber;
    e.vlrCartao = Decimal(); // the closing takes no card
    e.vlrTroco = d.troco;
    e.vlrDesconto = d.desconto;
    e.vlrAcrescimo = d.acrescimo;
    if (d.financiamentoInformado) {
        e.vlrFinanc = d.vlrFinanciar;
        e.vlrFinLiq = d.vlrFinanciamentoLiquido;
    }
    e.observacao = FObservacaoEncerramento(d.observacao);
    e.codCliente = d.codClienteReceber.trimmed().isEmpty() ? QStringLiteral("00000000") : d.codClienteReceber;
    if (!d.codClienteCheque.trimmed().isEmpty())
        e.codCliente = d.codClienteCheque;
    e.convenio = d.convenio;
    e.codPrazo = d.pagamentoAVista ? QStringLiteral("000") : d.codPrazo;
    return e;
}

void PGravaEncerra(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                   const DadosRegistroEncerramento &d, const TurnoPdv &turno,
                   const std::optional<QDate> &faturaEm)
{
    PGravaEnceFatComPosto(escopo, FRegistroEncerramento(sessao, d), turno, faturaEm);
}

bool FIntegraPdv(db::Conexao &conexao, const shell::Sessao &sessao)
{
    return sessao.UsarIntegracao &&
           shell::FValorParametro(conexao, QStringLiteral("PARAINT"), QStringLiteral("IMPPDVNAOFISCAL"))
                   .trimmed()
                   .toUpper() == u"S";
}

void PIntegraLinha(db::Conexao &conexao, const QString &tabela, const db::Resultado &linhas,
                   const QString &chave)
{
    if (!linhas.vazio())
        shell::PGravaMvInteg(conexao, tabela, chave, QStringLiteral("I"), campos(linhas.primeira()), tabela);
}

void PGeraIntegracaoPdv(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                        const ChavePedido &pedido, const QString &modoPedido)
{
    db::Conexao &c = escopo.conexao();
    if (!FIntegraPdv(c, sessao))
        return;
    const QString filial = shell::FZeroEsquerda(pedido.codEmpresa.trimmed(), 2);
    const QString numero = shell::FZeroEsquerda(pedido.codPedido.trimmed(), 8);
    const db::Resultado ped = shell::FAbrePedidoC(c, filial, pedido.tipoPedido, numero, {});
    if (ped.vazio())
        throw shell::ErroNegocio(QStringLiteral("Pedido ") + numero + QStringLiteral(" não encontrado."));
    const db::Linha &h = ped.primeira();
    const QString cliente = h.texto(u"CODCLIENTE");
    shell::PGravaMvInteg(
        c, QStringLiteral("PEDIDOC"), QStringList{filial, pedido.tipoPedido, numero, cliente}.join(u';'),
        modoPedido == u"A" ? QStringLiteral("A") : QStringLiteral("I"), campos(h), QStringLiteral("PedidoC"));
    const db::Resultado enc = shell::FAbreEncefat(c, filial, pedido.tipoPedido, numero, {});
    if (!enc.vazio())
        shell::PGravaMvInteg(c, QStringLiteral("ENCEFAT"),
                             QStringList{filial, pedido.tipoPedido, numero}.join(u';'), QStringLiteral("I"),
                             campos(enc.primeira()), QStringLiteral("EnceFat"));
    for (const db::Linha &i : shell::FAbrePedidoI(c, filial, pedido.tipoPedido, numero, {}, {}, {}))
        shell::PGravaMvInteg(c, QStringLiteral("PEDIDOI"),
                             QStringList{filial, pedido.tipoPedido, numero, i.texto(u"CODCLIENTE"),
                                         i.texto(u"CODPROD"), i.texto(u"CODGRADE")}
                                 .join(u';'),
                             QStringLiteral("I"), campos(i), QStringLiteral("Pedidoi"));
}

void PGravaLogEntrega(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                      const ChavePedido &pedido, const QDateTime &agora)
{
    escopo.conexao().executar(
        QStringLiteral(
            "INSERT INTO LOGPEDIDOENTREGA (CODLOG, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
            "CODSTATUS, DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) VALUES (GEN_ID(G_LOGPEDIDOENTREGA, "
            "1), :PCODEMPRESA, :PCODPEDIDO, :PTIPOPEDIDO, :PCODCLIENTE, '', :PDESCSTATUS, :PHISTORICO, "
            ":PDATA, :PHORA, :PUSUARIO)"),
        {{QStringLiteral("PCODEMPRESA"), shell::FZeroEsquerda(pedido.codEmpresa.trimmed(), 2)},
         {QStringLiteral("PCODPEDIDO"), shell::FZeroEsquerda(pedido.codPedido.trimmed(), 8)},
         {QStringLiteral("PTIPOPEDIDO"), pedido.tipoPedido},
         {QStringLiteral("PCODCLIENTE"), pedido.codCliente},
         {QStringLiteral("PDESCSTATUS"), QStringLiteral("Em separação")},
         {QStringLiteral("PHISTORICO"), QStringLiteral("Pedido faturado")},
         {QStringLiteral("PDATA"), agora.date().toString(QStringLiteral("dd.MM.yyyy"))},
         {QStringLiteral("PHORA"), agora.time().toString(QStringLiteral("HH:mm"))},
         {QStringLiteral("PUSUARIO"), sessao.UsuarioAtual}});
}

} // namespace pdv
