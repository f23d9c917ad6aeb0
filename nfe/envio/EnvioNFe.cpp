#include "nfe/envio/EnvioNFe.h"

#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/DpecNFe.h"
#include "shell/nucleo/ErroNegocio.h"

namespace nfe {

namespace {

const QString kTagNFe = QStringLiteral("infNFe");
const QString kCStatRecebido = QStringLiteral("103");
const QString kCStatProcessado = QStringLiteral("104");
const QString kCStatEmProcessamento = QStringLiteral("105");
const QString kCStatAutorizada = QStringLiteral("100");
const QString kCStatNaoConsta = QStringLiteral("217");

// Denied: the number is used and the document will never be authorised.
bool denegada(const QString &cStat)
{
    return cStat == u"110" || cStat == u"301" || cStat == u"302";
}

QString textoRejeicao(const QString &cStat, const QString &xMotivo)
{
    return kPrefixoRejeicao + cStat.trimmed() + QStringLiteral(" - ") + xMotivo.trimmed();
}

bool autorizadaNaResposta(const RespostaSefaz &r, const QString &chave)
{
    return r.comunicou && r.temProtocolo && r.protocolo.cStat == kCStatAutorizada &&
           r.protocolo.chNFe == chave;
}

QString motivoDaResposta(const RespostaSefaz &r)
{
    if (!r.comunicou)
        return r.erro;
    return r.cStat + QStringLiteral(" - ") + r.xMotivo;
}

} // namespace

QString FValidaJustificativaContingencia(const QString &xJust)
{
    const int n = xJust.trimmed().size();
    if (n < kMinJustificativa || n > kMaxJustificativa)
        return QStringLiteral("A justificativa da contingência deve ter de %1 a %2 caracteres.")
            .arg(kMinJustificativa)
            .arg(kMaxJustificativa);
    return {};
}

QString FTextoSemRejeicao(const QString &texto)
{
    return texto.startsWith(kPrefixoRejeicao) ? texto.mid(kPrefixoRejeicao.size()) : texto;
}

struct EnvioNFe::Envio
{
    NotaNFe nota;
    bool imprimeDanfe = true, incluiCobranca = true;
    XmlNFe montado;
    QByteArray assinado;
    bool transmitido = false; // the batch was handed to the transport: the authority may hold it
};

EnvioNFe::EnvioNFe(db::Conexao &conexao, const PortasEnvioNFe &portas, IInteracaoEnvio &interacao)
    : m_conexao(conexao), m_portas(portas), m_interacao(interacao)
{
}

QString EnvioNFe::PEnviarNFe(const NotaNFe &nota, bool imprimeDanfe, bool incluiCobranca)
{
    Envio e{nota, imprimeDanfe, incluiCobranca, {}, {}, false};
    m_interacao.passo(kPassoGerandoXml);
    try {
        e.montado = m_portas.xml->monta(nota, EmissaoNFe{}, incluiCobranca);
    } catch (const shell::ErroNegocio &erro) {
        m_interacao.mensagem(kMsgErroGerarXml + erro.texto());
        return erro.texto();
    }
    try {
        e.assinado = m_portas.assinatura->assina(nota.codEmpresa, e.montado.xml, kTagNFe);
    } catch (const shell::ErroNegocio &erro) {
        m_interacao.mensagem(kMsgErroAssinatura + erro.texto());
        return erro.texto();
    }
    PGravaEmissaoNFe(m_conexao, nota, e.montado, e.assinado, kTpEmisNormal);

    if (interrompido())
        return pendente(e);
    if (QString motivo; !m_portas.transmissao->internetDisponivel(nota.codEmpresa, motivo))
        return interrompido() ? pendente(e) : contingencia(e, motivo.isEmpty() ? kMsgSemInternet : motivo);
    if (interrompido())
        return pendente(e);

    m_interacao.passo(kPassoTransmitindoXml);
    e.transmitido = true;
    const RespostaSefaz lote = m_portas.transmissao->enviaLote(nota.codEmpresa, e.assinado);
    if (!lote.comunicou && interrompido())
        return pendente(e);
    if (!lote.comunicou) {
        // The batch may have arrived though its answer did not: a document the authority holds is
        // never issued again in contingency.
        m_interacao.passo(kPassoConsultandoNFe);
        const RespostaSefaz c = m_portas.transmissao->consultaNFe(nota.codEmpresa, e.montado.chave);
        if (autorizadaNaResposta(c, e.montado.chave)) {
            autorizada(e, c.protocolo, c.xml);
            m_interacao.mensagem(kMsgAutorizadaNaConsulta.arg(c.protocolo.nProt));
            imprime(nota, e.assinado, &c.protocolo, imprimeDanfe);
            return {};
        }
        if (interrompido())
            return pendente(e);
        return contingencia(e, lote.erro);
    }
    if (lote.cStat != kCStatRecebido) {
        const QString texto = FTextoSemRejeicao(textoRejeicao(lote.cStat, lote.xMotivo));
        PGravaRecusaNFe(m_conexao, nota, lote.cStat, texto, lote.xml);
        m_interacao.mensagem(kMsgRejeicaoNFe + texto);
        return texto;
    }

    m_interacao.passo(kPassoConferindoProtocolo);
    RespostaSefaz recibo;
    for (int i = 0; i < std::max(1, tentativasRecibo); ++i) {
        if (interrompido())
            return pendente(e);
        recibo = m_portas.transmissao->consultaRecibo(nota.codEmpresa, lote.nRec);
        if (!recibo.comunicou || recibo.cStat != kCStatEmProcessamento)
            break;
    }
    if ((!recibo.comunicou || recibo.cStat == kCStatEmProcessamento) && interrompido())
        return pendente(e);
    if (!recibo.comunicou || recibo.cStat == kCStatEmProcessamento)
        return consultaAntesDeDesistir(e, kResultadoInconsistencia, motivoDaResposta(recibo));
    if (recibo.cStat != kCStatProcessado) {
        const QString texto = FTextoSemRejeicao(textoRejeicao(recibo.cStat, recibo.xMotivo));
        PGravaRecusaNFe(m_conexao, nota, recibo.cStat, texto, recibo.xml);
        m_interacao.mensagem(kMsgRejeicaoNFe + texto);
        return texto;
    }
    if (!recibo.temProtocolo)
        return consultaAntesDeDesistir(e, kResultadoInconsistencia, motivoDaResposta(recibo));
    const ProtocoloNFe &p = recibo.protocolo;
    if (p.chNFe != e.montado.chave) {
        PGravaRecusaNFe(m_conexao, nota, {}, QStringLiteral("Chave do retorno: ") + p.chNFe, recibo.xml);
        m_interacao.mensagem(kMsgInconsistenciaChave.arg(e.montado.chave, p.chNFe));
        return kResultadoChave;
    }
    if (p.cStat == kCStatAutorizada) {
        autorizada(e, p, recibo.xml);
        imprime(nota, e.assinado, &p, imprimeDanfe);
        return {};
    }
    if (denegada(p.cStat))
        return consultaAntesDeDesistir(e, kResultadoInconsistencia,
                                       p.cStat + QStringLiteral(" - ") + p.xMotivo);

    // A rejection: the authority may still hold an earlier document of this key (a duplicate).
    const QString texto = FTextoSemRejeicao(textoRejeicao(p.cStat, p.xMotivo));
    // Stopped before the query that tells a duplicate: left for the consultation to settle.
    if (interrompido())
        return pendente(e);
    m_interacao.passo(kPassoConsultandoNFe);
    const RespostaSefaz c = m_portas.transmissao->consultaNFe(nota.codEmpresa, e.montado.chave);
    if (autorizadaNaResposta(c, e.montado.chave)) {
        autorizada(e, c.protocolo, c.xml);
        m_interacao.mensagem(kMsgAutorizadaNaConsulta.arg(c.protocolo.nProt));
        imprime(nota, e.assinado, &c.protocolo, imprimeDanfe);
        return {};
    }
    PGravaRecusaNFe(m_conexao, nota, p.cStat, texto, recibo.xml);
    m_interacao.mensagem(kMsgRejeicaoNFe + texto);
    return texto;
}

QString EnvioNFe::pendente(Envio &e)
{
    PGravaPendenteNFe(m_conexao, e.nota, kMotivoEnvioInterrompido);
    m_interacao.mensagem(kMsgEnvioInterrompido);
    return kResultadoPendente;
}

QString EnvioNFe::consultaAntesDeDesistir(Envio &e, const QString &resultado, const QString &motivo)
{
    if (interrompido())
        return pendente(e);
    m_interacao.passo(kPassoConsultandoNFe);
    const RespostaSefaz c = m_portas.transmissao->consultaNFe(e.nota.codEmpresa, e.montado.chave);
    if (autorizadaNaResposta(c, e.montado.chave)) {
        autorizada(e, c.protocolo, c.xml);
        m_interacao.mensagem(kMsgAutorizadaNaConsulta.arg(c.protocolo.nProt));
        imprime(e.nota, e.assinado, &c.protocolo, e.imprimeDanfe);
        return {};
    }
    if (!c.comunicou && interrompido())
        return pendente(e);
    if (c.comunicou && (c.cStat == kCStatNaoConsta || denegada(c.cStat))) {
        const QString razao = c.cStat == kCStatNaoConsta ? motivo : motivoDaResposta(c);
        PGravaRecusaNFe(m_conexao, e.nota, c.cStat, razao, c.xml);
        m_interacao.mensagem(kMsgNFeNaoAutorizada.arg(razao));
        return resultado;
    }
    // Nothing can be said of the document: the invoice stays, pending transmission.
    const QString razao = c.comunicou ? motivoDaResposta(c) : c.erro;
    PGravaPendenteNFe(m_conexao, e.nota, razao);
    m_interacao.mensagem(kMsgSituacaoDesconhecida.arg(razao));
    return kMsgSituacaoDesconhecida.arg(razao);
}

QString EnvioNFe::contingencia(Envio &e, const QString &motivo)
{
    OpcoesContingencia opcoes = FContingenciasDaFilial(m_conexao, e.nota.codEmpresa);
    opcoes.motivo = motivo;
    for (;;) {
        const EscolhaContingencia escolha = m_interacao.escolheContingencia(opcoes);
        if (escolha.cancelada()) {
            // A batch that left may have arrived: the invoice waits for the authority's answer.
            if (e.transmitido)
                PGravaPendenteNFe(m_conexao, e.nota, motivo);
            else
                PDescartaEmissaoNFe(m_conexao, e.nota);
            return kResultadoCancelar;
        }
        const bool dpec = escolha.tpEmis == kTpEmisDpec;
        if ((dpec && !opcoes.dpec) || (escolha.tpEmis == kTpEmisFsda && !opcoes.fsda) ||
            (!dpec && escolha.tpEmis != kTpEmisFsda))
            throw shell::ErroNegocio(QStringLiteral("Forma de contingência não permitida para a filial."));
        if (const QString recusa = FValidaJustificativaContingencia(escolha.xJust); !recusa.isEmpty()) {
            m_interacao.mensagem(recusa);
            continue;
        }

        EmissaoNFe emissao{escolha.tpEmis, QDateTime::currentDateTime(), escolha.xJust.simplified()};
        emissao.dhCont.setTime(QTime(emissao.dhCont.time().hour(), emissao.dhCont.time().minute(),
                                     emissao.dhCont.time().second()));
        m_interacao.passo(kPassoGerandoXml);
        RegistroContingencia r;
        try {
            const XmlNFe montado = m_portas.xml->monta(e.nota, emissao, e.incluiCobranca);
            r.chave = montado.chave;
            r.assinado = m_portas.assinatura->assina(e.nota.codEmpresa, montado.xml, kTagNFe);
        } catch (const shell::ErroNegocio &erro) {
            m_interacao.mensagem(kMsgErroGerarXml + erro.texto());
            return erro.texto();
        }
        r.chaveNormal = e.montado.chave;
        r.tpEmis = emissao.tpEmis;
        r.dhCont = emissao.dhCont;
        r.xJust = emissao.xJust;

        if (dpec) {
            if (interrompido())
                return pendente(e);
            m_interacao.passo(kPassoRegistrandoDpec);
            RespostaSefaz resposta;
            try {
                r.xmlDpec =
                    m_portas.assinatura->assina(e.nota.codEmpresa, FMontaEnvDPEC(r.assinado), kTagDpec);
                resposta = m_portas.transmissao->enviaDpec(e.nota.codEmpresa, r.xmlDpec);
            } catch (const shell::ErroNegocio &erro) {
                resposta.erro = erro.texto();
            }
            if (!resposta.comunicou && interrompido())
                return pendente(e);
            if (!resposta.comunicou || resposta.cStat != kCStatDpecRegistrado) {
                opcoes.motivo = kMsgFalhaDpec.arg(motivoDaResposta(resposta));
                m_interacao.mensagem(opcoes.motivo);
                continue;
            }
            r.nRegDPEC = resposta.nRegDPEC;
            r.dhRegDPEC = resposta.dhRegDPEC;
        }
        PGravaContingenciaNFe(m_conexao, e.nota, r);
        imprime(e.nota, r.assinado, nullptr, e.imprimeDanfe);
        return {};
    }
}

void EnvioNFe::autorizada(Envio &e, const ProtocoloNFe &protocolo, const QByteArray &retorno)
{
    PGravaAutorizacaoNFe(m_conexao, e.nota, e.assinado, protocolo, retorno);
    if (!m_portas.danfe)
        return;
    // The authorisation stands whatever the publication does.
    try {
        m_portas.danfe->publica(e.nota);
    } catch (const shell::ErroNegocio &erro) {
        m_interacao.mensagem(kMsgFalhaPublicacao.arg(erro.texto()));
    } catch (const std::exception &erro) {
        m_interacao.mensagem(kMsgFalhaPublicacao.arg(QString::fromUtf8(erro.what())));
    }
}

void EnvioNFe::imprime(const NotaNFe &nota, const QByteArray &xml, const ProtocoloNFe *protocolo,
                       bool imprimeDanfe)
{
    if (!imprimeDanfe || !m_portas.danfe)
        return;
    m_interacao.passo(kPassoImprimindoDanfe);
    try {
        m_portas.danfe->imprimeEEnvia(nota, xml, protocolo);
    } catch (const shell::ErroNegocio &erro) {
        m_interacao.mensagem(kMsgFalhaDanfe.arg(erro.texto()));
    } catch (const std::exception &erro) {
        m_interacao.mensagem(kMsgFalhaDanfe.arg(QString::fromUtf8(erro.what())));
    }
}

} // namespace nfe

namespace nfe {

PortasProgramaNFe &PortasProgramaNFe::programa()
{
    static PortasProgramaNFe p;
    return p;
}

} // namespace nfe
