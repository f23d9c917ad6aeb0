#include "ProcessaNFSeBH.h"

#include "nfe/servicos/LogNFe.h"
#include "nfse/bindings/RetCancelamentoNFSE.h"
#include "nfse/bindings/RetLoteNFSE.h"
#include "nfse/bindings/RuntimeNFSe.h"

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

TClassProcessaNFSeBH::TClassProcessaNFSeBH(db::Conexao &conexao, const QString &codEmpresa)
    : TClassProcessaNFSe(conexao, codEmpresa), m_cx(conexao), m_empresa(codEmpresa)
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
    const QString erros = errosDe(resposta->ListaMensagemRetorno());
    PGravaListaErros(lote, erros, true);
    if (!FLotePossuiDocumento(lote))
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

void TClassProcessaNFSeBH::geraDocumentos(int lote, TXMLTRetListaNfse *lista)
{
    if (lista->Count() > 0 && FLotePossuiDocumento(lote))
        throw shell::ErroNegocio(QStringLiteral(
            "O lote tem RPS de títulos a receber: a geração do pedido e da nota de serviço a partir da NFS-e "
            "não está disponível nesta versão."));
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
    const bool documento = FLotePossuiDocumento(lote);
    auto resposta = LoadGerarNfseResposta(texto);
    for (const QString &erros :
         {errosDe(resposta->ListaMensagemRetorno()), errosDe(resposta->ListaMensagemRetornoLote())}) {
        if (erros.isEmpty())
            continue;
        PGravaListaErros(lote, erros, true);
        if (!documento)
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
