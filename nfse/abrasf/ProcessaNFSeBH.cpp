#include "ProcessaNFSeBH.h"

#include "clients/AcessoCliente.h"
#include "nfe/servicos/LogNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/abrasf/DocumentoServico.h"
#include "nfse/ligacao/MecanismoNFSe.h"
#include "nfse/ligacao/RetCancelamentoNFSE.h"
#include "nfse/ligacao/RetLoteNFSE.h"
#include "orders/Pedidos.h"

namespace nfse {

namespace {

const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

template <class Lista> QString errosDe(Lista *lista)
{
    QString texto;
    for (int i = 0; i < lista->Count(); ++i) {
        auto *m = lista->Items(i);
        texto += m->Codigo() + QStringLiteral(" - ") + m->Mensagem() + u'\r';
    }
    return texto;
}

void registraLog(const QString &texto)
{
    try {
        nfe::FRetornaLog().PInfo(texto);
    } catch (const std::exception &) {
        // No log open: nothing to write to.
    }
}

} // namespace

TClassProcessaNFSeBH::TClassProcessaNFSeBH(db::Conexao &conexao, const QString &codEmpresa,
                                           shell::Sessao sessao)
    : TClassProcessaNFSe(conexao, codEmpresa), m_cx(conexao), m_empresa(codEmpresa),
      m_sessao(std::move(sessao))
{
}

QString TClassProcessaNFSeBH::retornoGravado(int lote, const QString &semLote)
{
    const db::Resultado r = m_cx.consultar(
        QStringLiteral("SELECT RETORNOXML FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
        {{QStringLiteral("PCODEMPRESA"), m_empresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    if (r.vazio())
        throw shell::ErroNegocio(semLote);
    return r.primeira().texto(u"RETORNOXML");
}

void TClassProcessaNFSeBH::PProcessaRetornoEnvioLote(int lote)
{
    const QString texto =
        retornoGravado(lote, QStringLiteral("Não foi encontrado o número do lote na tabela COMPLNFSE"));
    PAtualizaStatus(lote, 0, {}, {}, status::kEmProcesso, true);
    auto resposta = LoadEnviarLoteRpsResposta(texto);
    if (resposta->ListaMensagemRetorno()->Count() == 0) {
        PGravaProtocolo(lote, resposta->Protocolo(), true);
        return;
    }
    // A batch of receivable titles too: the caller must know the city refused it.
    const QString erros = errosDe(resposta->ListaMensagemRetorno());
    PGravaListaErros(lote, erros, true);
    throw shell::ErroNegocio(erros);
}

void TClassProcessaNFSeBH::PProcessaRetornoConsultaSituacao(int lote)
{
    auto resposta = LoadConsultarSituacaoLoteRpsResposta(
        retornoGravado(lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!")));
    if (resposta->ListaMensagemRetorno()->Count() == 0)
        PAtualizaStatus(lote, 0, {}, {}, resposta->Situacao(), true);
    else
        PGravaListaErros(lote, errosDe(resposta->ListaMensagemRetorno()), true);
}

namespace {

struct ChaveRps
{
    QString numero, serie, tipo;
};

ChaveRps chaveDe(TXMLTRetTcCompNfse *comp)
{
    TXMLTRetTcIdentificacaoRps *id = comp->Nfse()->InfNfse()->IdentificacaoRps();
    return {QString::fromUtf8(id->Numero()), id->Serie(), QString::number(id->Tipo())};
}

} // namespace

// The RPS row of one NFS-e of the document road: its title, and nothing when the row already has its
// invoice (an answer processed again) or never had a title.
std::optional<RpsDocumento> TClassProcessaNFSeBH::rpsDocumento(TXMLTRetTcCompNfse *comp)
{
    const ChaveRps k = chaveDe(comp);
    const db::Resultado r = m_cx.consultar(
        QStringLiteral("SELECT CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOPEDIDO, CODPEDIDO, NUMNF FROM LOTENFSE "
                       "WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = :PNUMERORPS AND SERIERPS = "
                       ":PSERIERPS AND TIPORPS = :PTIPORPS"),
        {{QStringLiteral("PCODEMPRESA"), m_empresa},
         {QStringLiteral("PNUMERORPS"), k.numero},
         {QStringLiteral("PSERIERPS"), k.serie},
         {QStringLiteral("PTIPORPS"), k.tipo}});
    if (r.vazio())
        throw shell::ErroNegocio(
            QStringLiteral("O RPS %1 da NFS-e %2 não foi encontrado nesta filial.")
                .arg(k.numero + k.serie + k.tipo, QString::fromUtf8(comp->Nfse()->InfNfse()->Numero())));
    const db::Linha &l = r.primeira();
    if (l.texto(u"CODDOCTO").trimmed().isEmpty() || !l.texto(u"NUMNF").trimmed().isEmpty())
        return std::nullopt;
    RpsDocumento d;
    d.codEmpresa = m_empresa;
    d.codCliente = l.texto(u"CODCLIENTE").trimmed();
    d.tipoDocto = l.texto(u"TIPODOCTO").trimmed();
    d.codDocto = l.texto(u"CODDOCTO").trimmed();
    d.codPedido = l.texto(u"CODPEDIDO").trimmed();
    return d;
}

QString TClassProcessaNFSeBH::parametroFaturamento(const char *coluna)
{
    const QString c = QString::fromLatin1(coluna);
    const db::Resultado r = m_cx.consultar(QStringLiteral("SELECT FIRST 1 %1 FROM PARATLM").arg(c));
    return r.vazio() ? QString() : r.primeira().texto(c).trimmed();
}

void TClassProcessaNFSeBH::PGeraPedidoServico(TXMLTRetListaNfse *lista)
{
    const QString dentroDoEstado = parametroFaturamento("CODOPERNFSERVDENTROEST");
    const QString foraDoEstado = parametroFaturamento("CODOPERNFSERVFORAEST");
    const QString estadoFilial = FEstadoFilial();
    for (int i = 0; i < lista->Count(); ++i) {
        TXMLTRetTcCompNfse *comp = lista->Items(i);
        std::optional<RpsDocumento> rps = rpsDocumento(comp);
        if (!rps)
            continue;
        const db::Resultado cliente = clientes::registroCliente(m_cx, rps->codCliente);
        const QString estado = cliente.vazio() ? QString() : cliente.primeira().texto(u"ESTADO").trimmed();
        rps->codOper = estado != estadoFilial ? foraDoEstado : dentroDoEstado;
        rps->nop = FNaturezaOperacao(rps->codOper);
        const ValoresNFServico v = FValoresNFServico(comp);
        nfse::PGravaPedidoServico(m_cx, m_sessao, *rps, v, PBuscaIntegracaoDocumento(m_cx, *rps), m_agora);
        const ChaveRps k = chaveDe(comp);
        PAtualizaRPS(k.numero, k.serie, k.tipo, rps->codCliente, {}, {}, QStringLiteral("51"), rps->codPedido,
                     {}, {}, {}, {}, {}, {});
    }
}

void TClassProcessaNFSeBH::PGeraNFServico(TXMLTRetListaNfse *lista)
{
    for (int i = 0; i < lista->Count(); ++i) {
        TXMLTRetTcCompNfse *comp = lista->Items(i);
        std::optional<RpsDocumento> rps = rpsDocumento(comp);
        if (!rps)
            continue;
        const db::Resultado pedido =
            pedidos::FLe(m_cx, pedidos::Tabela::Cabecalho, {m_empresa, QStringLiteral("51"), rps->codPedido},
                         {{QStringLiteral("CODCLIENTE"), rps->codCliente}});
        if (pedido.vazio())
            throw shell::ErroNegocio(
                QStringLiteral("O pedido %1 do RPS não foi encontrado.").arg(rps->codPedido));
        rps->codOper = pedido.primeira().texto(u"CODOPER").trimmed();
        rps->nop = FNaturezaOperacao(rps->codOper);
        const ValoresNFServico v = FValoresNFServico(comp);
        // Read only when the NFS-e carries an IRRF: an empty setting then fails the conversion.
        const Decimal aliqIrrf = v.temIrrf ? FValorNFSe(parametroFaturamento("ALIQIRRF")) : Decimal();
        const QString numNf = FProximoNumeroNFServico();
        const QString serie = FSerieNFServico();
        nfse::PGravaNFServico(m_cx, m_sessao, *rps, v, numNf, serie, aliqIrrf, m_agora);
        const ChaveRps k = chaveDe(comp);
        PAtualizaRPS(k.numero, k.serie, k.tipo, rps->codCliente, QStringLiteral("NF"), numNf, {}, {}, numNf,
                     serie, {}, {}, {}, {});
    }
}

void TClassProcessaNFSeBH::geraDocumentos(int lote, TXMLTRetListaNfse *lista)
{
    if (lista->Count() == 0 || !FLotePossuiDocumento(lote))
        return;
    m_agora = QDateTime::currentDateTime();
    PGeraPedidoServico(lista);
    PGeraNFServico(lista);
}

void TClassProcessaNFSeBH::PProcessaRetornoConsultaLote(int lote)
{
    nfe::PIniciaLog(QStringLiteral("NFe"), Log());
    auto resposta = LoadConsultarLoteRpsResposta(
        retornoGravado(lote, QStringLiteral("Lote não encontrado ao processar Retorno de Consulta!")));
    registraLog(QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, MRetorno.ListaMensagemRetorno.Count: %2  "
                               "MRetorno.ListaMensagemRetornoLote.Count: %3")
                    .arg(lote)
                    .arg(resposta->ListaMensagemRetorno()->Count())
                    .arg(resposta->ListaMensagemRetornoLote()->Count()));
    if (resposta->ListaMensagemRetorno()->Count() > 0) {
        const QString erros = errosDe(resposta->ListaMensagemRetorno());
        PGravaListaErros(lote, erros, true);
        throw shell::ErroNegocio(erros);
    }
    if (resposta->ListaMensagemRetornoLote()->Count() > 0) {
        const QString erros = errosDe(resposta->ListaMensagemRetornoLote());
        PGravaListaErros(lote, erros, true);
        throw shell::ErroNegocio(erros);
    }
    db::Transacao t(m_cx);
    try {
        geraDocumentos(lote, resposta->ListaNfse());
        registraLog(QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, PGravaNFSE").arg(lote));
        PGravaNFSE(lote, resposta->ListaNfse());
        registraLog(QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, PAtualizaStatus").arg(lote));
        PAtualizaStatus(lote, 0, {}, {}, status::kNFSeGravada, false);
        t.confirmar();
    } catch (const std::exception &e) {
        const QString motivo = FTextoDoErro(e);
        registraLog(QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, Erro:%2").arg(lote).arg(motivo));
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + motivo);
    }
}

void TClassProcessaNFSeBH::PProcessaRetornoGerarNFSe(int lote)
{
    const QString texto =
        retornoGravado(lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
    PAtualizaStatus(lote, 0, {}, {}, status::kEmProcesso, true);
    auto resposta = LoadGerarNfseResposta(texto);
    // Errors stop every batch at status 3, one of receivable titles too: never recorded as issued.
    for (const QString &erros :
         {errosDe(resposta->ListaMensagemRetorno()), errosDe(resposta->ListaMensagemRetornoLote())}) {
        if (erros.isEmpty())
            continue;
        PGravaListaErros(lote, erros, true);
        throw shell::ErroNegocio(erros);
    }
    PGravaProtocolo(lote, resposta->Protocolo(), true);
    db::Transacao t(m_cx);
    try {
        geraDocumentos(lote, resposta->ListaNfse());
        PGravaNFSE(lote, resposta->ListaNfse());
        PAtualizaStatus(lote, 0, {}, {}, status::kNFSeGravada, false);
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + FTextoDoErro(e));
    }
}

void TClassProcessaNFSeBH::PGravaNFSE(int lote, TXMLTRetListaNfse *lista)
{
    for (int i = 0; i < lista->Count(); ++i) {
        TXMLTRetTcCompNfse *comp = lista->Items(i);
        TXMLTRetTcInfNfse *inf = comp->Nfse()->InfNfse();
        const QString numeroRps = QString::fromUtf8(inf->IdentificacaoRps()->Numero());
        const QString serieRps = inf->IdentificacaoRps()->Serie();
        const QString tipoRps = QString::number(inf->IdentificacaoRps()->Tipo());
        const QString numeroNfse = QString::fromUtf8(inf->Numero());
        const QString codigo = inf->CodigoVerificacao();
        const QString xml = kDeclaracao + FXmlOriginalDoNo(comp);
        PAtualizaRPS(numeroRps, serieRps, tipoRps, {}, {}, {}, {}, {}, {}, {}, numeroNfse, codigo, xml, {});
        const db::Resultado r = m_cx.consultar(
            QStringLiteral(
                "SELECT NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = "
                ":PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS"),
            {{QStringLiteral("PCODEMPRESA"), m_empresa},
             {QStringLiteral("PNUMERORPS"), numeroRps},
             {QStringLiteral("PSERIERPS"), serieRps},
             {QStringLiteral("PTIPORPS"), tipoRps}});
        const QString numNf = r.vazio() ? QString() : r.primeira().texto(u"NUMNF").trimmed();
        const QString serieNf = r.vazio() ? QString() : r.primeira().texto(u"SERIENF").trimmed();
        m_cx.executar(
            QStringLiteral("UPDATE NFSAIDC SET NUMERONFSE = :PNUMERONFSE WHERE CODEMPRESA = :PCODEMPRESA "
                           "AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
            {{QStringLiteral("PNUMERONFSE"), numeroNfse},
             {QStringLiteral("PCODEMPRESA"), m_empresa},
             {QStringLiteral("PNUMNF"), numNf},
             {QStringLiteral("PSERIE"), serieNf}});
        PAdicionaFilaSincronizacao(TipoSinc::tsEMISSAO, m_empresa, serieNf, numNf);
    }
    m_cx.executar(QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :PNFSEGERADA, RETORNOXML = NULL WHERE "
                                 "CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
                  {{QStringLiteral("PNFSEGERADA"), FXmlOriginalDoNo(lista)},
                   {QStringLiteral("PCODEMPRESA"), m_empresa},
                   {QStringLiteral("PLOTE"), std::int64_t(lote)}});
}

void TClassProcessaNFSeBH::PProcessaRetornoCancelamento(const QString &numeroNFSe, const QString &numNF,
                                                        const QString &arquivoRetorno, const QString &serieNF)
{
    const db::Resultado r = m_cx.consultar(
        QStringLiteral(
            "SELECT LOTE, NUMERORPS, SERIERPS, TIPORPS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA "
            "AND NUMERONFSE = :PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF"),
        {{QStringLiteral("PCODEMPRESA"), m_empresa},
         {QStringLiteral("PNUMERONFSE"), numeroNFSe},
         {QStringLiteral("PNUMNF"), numNF},
         {QStringLiteral("PSERIENF"), serieNF}});
    if (r.vazio())
        throw shell::ErroNegocio(
            QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!"));
    const db::Linha &l = r.primeira();
    auto resposta = LoadCancelarNfseResposta(arquivoRetorno);
    if (resposta->ListaMensagemRetorno()->Count() > 0)
        throw shell::ErroNegocio(errosDe(resposta->ListaMensagemRetorno()));
    const QString numeroRps = l.texto(u"NUMERORPS").trimmed(), serieRps = l.texto(u"SERIERPS").trimmed(),
                  tipoRps = l.texto(u"TIPORPS").trimmed();
    PAtualizaStatus(int(l.texto(u"LOTE").toLongLong()), numeroRps.toLongLong(), serieRps, tipoRps,
                    status::kCancelada, false);
    PAtualizaRPS(numeroRps, serieRps, tipoRps, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                 kDeclaracao + FXmlOriginalDoNo(resposta.get()));
    PAdicionaFilaSincronizacao(TipoSinc::tsCANCELAMENTO, m_empresa, serieNF, numNF);
}

} // namespace nfse
