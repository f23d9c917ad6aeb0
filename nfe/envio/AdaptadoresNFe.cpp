#include "nfe/envio/AdaptadoresNFe.h"

#include "nfe/comum/ExecutaAssinador.h"
#include "nfe/comum/SenhaCertificado.h"
#include "nfe/emissao/MontaXmlNFe.h"
#include "nfe/publicacao/DadosNFe.h"
#include "nfe/publicacao/TransmissaoNFe.h"
#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/transmissao/RequisicoesNFe.h"
#include "nfe/transmissao/TransmissaoNFe.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/EsperaTransmissao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace nfe {

MontaXmlPrograma::MontaXmlPrograma(db::Conexao &conexao, QString xsdNFe)
    : m_conexao(conexao), m_xsd(std::move(xsdNFe))
{
}

XmlNFe MontaXmlPrograma::monta(const NotaNFe &nota, const EmissaoNFe &emissao, bool incluiCobranca)
{
    // The document stays nowhere but in memory and COMPLNFE: the folder goes with the call.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível criar a pasta de trabalho da NF-e."));
    XmlNFe r;
    QString erro;
    const ContingenciaNFe contingencia{emissao.tpEmis == kTpEmisNormal ? QDateTime() : emissao.dhCont,
                                       emissao.tpEmis == kTpEmisNormal ? QString() : emissao.xJust};
    if (m_xsd.isEmpty())
        PMontaXMLNFe(m_conexao, nota.codEmpresa, nota.numNf, nota.serie, emissao.tpEmis, pasta.path(),
                     r.chave, incluiCobranca, erro, contingencia);
    else
        PMontaXMLNFe(m_conexao, nota.codEmpresa, nota.numNf, nota.serie, emissao.tpEmis, pasta.path(),
                     r.chave, incluiCobranca, erro, contingencia, m_xsd);
    if (!erro.isEmpty())
        throw shell::ErroNegocio(erro);
    QFile f(QDir(pasta.path()).filePath(QStringLiteral("XML_NFE") + nota.numNf + QStringLiteral(".XML")));
    if (!f.open(QIODevice::ReadOnly))
        throw shell::ErroNegocio(QStringLiteral("O XML da NF-e não foi gravado."));
    r.xml = f.readAll();
    return r;
}

} // namespace nfe

namespace nfe {

namespace {

ProtocoloNFe protocoloDe(const ProtocoloLidoNFe &p)
{
    ProtocoloNFe r;
    r.chNFe = p.chNFe.trimmed();
    r.cStat = p.cStat.trimmed();
    r.xMotivo = p.xMotivo;
    r.nProt = p.nProt.trimmed();
    r.dhRecbto = FDataHoraRecebimento(p.dhRecbto);
    r.xml = p.protNFe;
    return r;
}

RespostaSefaz respostaDe(const RetornoNFe &t)
{
    // A refused proxy password is asked again on the next call.
    if (!t.respondeu)
        FEsqueceSenhaProxyRecusada(t.mensagem);
    RespostaSefaz r;
    r.comunicou = t.respondeu;
    r.erro = t.mensagem;
    r.cStat = t.cStat.trimmed();
    r.xMotivo = t.xMotivo;
    r.xml = t.documento;
    return r;
}

} // namespace

void PPausaComEventos(int ms)
{
    shell::PAguardaComEventos(ms);
}

ContextoNFe FContextoProgramaNFe(db::Conexao &conexao, const QString &codEmpresa,
                                 const QString &pastaTrabalho)
{
    QString nome;
    shell::FNomeCertificadoNFe(conexao, codEmpresa, nome);
    nome = nome.trimmed();
    // No name: the transport's settings refuse it with their own message, nothing is asked.
    const QByteArray senha = nome.isEmpty() ? QByteArray() : FSenhaCertificado(nome).toUtf8();
    transporte::ConfiguracaoTransporte t =
        FConfiguracaoTransporteNFe(conexao, codEmpresa, FPastaCertificadosNFe(), senha, QByteArray());
    // Asked only when the certificate's text names a proxy user.
    t.proxySenha = FSenhaProxy(t.proxyUrl, t.proxyUsuario).toUtf8();
    ContextoNFe c = FContextoNFe(conexao, codEmpresa, std::move(t), pastaTrabalho, FPastaEsquemasNFe());
    c.pausa = PPausaComEventos;
    return c;
}

AssinaturaPrograma::AssinaturaPrograma(FonteContextoNFe contexto) : m_contexto(std::move(contexto)) {}

QByteArray AssinaturaPrograma::assina(const QString &codEmpresa, const QByteArray &xml, const QString &tag)
{
    const ContextoNFe c = m_contexto(codEmpresa);
    try {
        return FAssinaDocumentoNFe(c, xml, tag);
    } catch (const shell::ErroNegocio &e) {
        // A refused password is asked again next time.
        if (e.texto().contains(QLatin1String("senha do certificado digital")) &&
            e.texto().contains(QLatin1String("incorreta")))
            PEsqueceSenhaCertificado();
        throw;
    }
}

TransmissaoPrograma::TransmissaoPrograma(db::Conexao &conexao, FonteContextoNFe contexto)
    : m_conexao(conexao), m_contexto(std::move(contexto))
{
}

bool TransmissaoPrograma::internetDisponivel(const QString &codEmpresa, QString &motivo)
{
    motivo = FVerificaInternetNFe(m_conexao, m_contexto(codEmpresa));
    return motivo.isEmpty();
}

RespostaSefaz TransmissaoPrograma::enviaLote(const QString &codEmpresa, const QByteArray &nfeAssinada)
{
    const ContextoNFe c = m_contexto(codEmpresa);
    m_chaveLote = FChaveDaNFe(nfeAssinada);
    const RetornoLoteNFe t = FEnviaLoteNFe(m_conexao, c, FLoteNFe(m_conexao, c, nfeAssinada));
    RespostaSefaz r = respostaDe(t);
    r.nRec = t.nRec.trimmed();
    return r;
}

RespostaSefaz TransmissaoPrograma::consultaRecibo(const QString &codEmpresa, const QString &nRec)
{
    const ContextoNFe c = m_contexto(codEmpresa);
    const RetornoReciboNFe t = FConsultaReciboNFe(m_conexao, c, nRec, m_chaveLote);
    RespostaSefaz r = respostaDe(t);
    r.nRec = nRec;
    if (t.loteRecusado) {
        // The batch refused as a whole: a rejection of its own.
        r.cStat = t.protocolo.cStat.trimmed();
        r.xMotivo = t.protocolo.xMotivo;
    } else if (t.protocolo.encontrado || t.outro.encontrado) {
        // Another key's protocol goes on to the sending, which tells the mismatch.
        r.temProtocolo = true;
        r.protocolo = protocoloDe(t.protocolo.encontrado ? t.protocolo : t.outro);
    }
    if (t.respondeu && r.cStat == u"105")
        (c.pausa ? c.pausa : PPausaComEventos)(c.pausaReciboMs);
    return r;
}

RespostaSefaz TransmissaoPrograma::consultaNFe(const QString &codEmpresa, const QString &chave)
{
    const RetornoConsultaNFe t = FConsultaChaveNFe(m_conexao, m_contexto(codEmpresa), chave);
    RespostaSefaz r = respostaDe(t);
    if (t.protocolo.encontrado) {
        r.temProtocolo = true;
        r.protocolo = protocoloDe(t.protocolo);
    }
    return r;
}

RespostaSefaz TransmissaoPrograma::enviaDpec(const QString &codEmpresa, const QByteArray &envDpecAssinado)
{
    const RetornoDpecNFe t = FEnviaDpecNFe(m_conexao, m_contexto(codEmpresa), envDpecAssinado);
    RespostaSefaz r = respostaDe(t);
    r.nRegDPEC = t.nRegDPEC;
    r.dhRegDPEC = t.dhRegDPEC;
    return r;
}

RespostaSefaz TransmissaoPrograma::consultaDpec(const QString &codEmpresa, const QString &chave)
{
    const RetornoDpecNFe t = FConsultaDpecNFe(m_conexao, m_contexto(codEmpresa), chave);
    RespostaSefaz r = respostaDe(t);
    r.nRegDPEC = t.nRegDPEC;
    r.dhRegDPEC = t.dhRegDPEC;
    return r;
}

void PPublicaNFeAutorizada(db::Conexao &conexao, const NotaNFe &nota, bool producao,
                           const std::function<void()> &desperta)
{
    TDadosNFe d;
    d.TipoNFe = TTipoNFe::tpNFe;
    d.TipoSincNFe = TTipoSincNFe::tsEMISSAO;
    d.Ambiente = producao ? TAmbienteNFe::taProducao : TAmbienteNFe::taHomologacao;
    d.Data = QDate::currentDate();
    d.SetCodEmpresa(nota.codEmpresa);
    d.SetNumNF(nota.numNf);
    d.SetSerie(nota.serie);
    TClassDisponibilizaNFeWSKvz(conexao).PAdicionaFila(d, true);
    if (desperta)
        desperta();
    else
        TClassTransmissaoNFeWSKvz::PIniciaTransmissao(conexao, nota.codEmpresa, QDate::currentDate());
}

AdaptadoresPrograma::AdaptadoresPrograma(db::Conexao &conexao, FonteContextoNFe contexto)
    : pastaTrabalho(FCriaPastaTrabalhoNFe(QDir::tempPath()))
{
    if (!contexto)
        contexto = [&conexao, pasta = pastaTrabalho](const QString &codEmpresa) {
            return FContextoProgramaNFe(conexao, codEmpresa, pasta);
        };
    xml = std::make_unique<MontaXmlPrograma>(conexao);
    assinatura = std::make_unique<AssinaturaPrograma>(contexto);
    transmissao = std::make_unique<TransmissaoPrograma>(conexao, contexto);
}

AdaptadoresPrograma::~AdaptadoresPrograma()
{
    if (!pastaTrabalho.isEmpty())
        QDir(pastaTrabalho).removeRecursively();
}

} // namespace nfe
