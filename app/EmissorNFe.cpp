#include "EmissorNFe.h"

#include "nfe/sending/ComplNFe.h"
#include "nfe/sending/ui/DanfeEnvio.h"
#include "nfe/sending/ui/EnviarNFE.h"
#include "nfe/transmission/TransmissaoNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QLineEdit>

namespace app {

EmissorNFe::EmissorNFe(faturamento::INfeIssuer &base, std::function<db::Conexao &()> conexao,
                       const nfe::PortasEnvioNFe *portas, nfe::FonteContextoNFe contexto)
    : m_base(base), m_conexao(std::move(conexao)), m_portasProprias(portas != nullptr),
      m_contexto(std::move(contexto))
{
    if (portas)
        m_portas = *portas;
}

nfe::PortasEnvioNFe EmissorNFe::portas() const
{
    return m_portasProprias ? m_portas : nfe::PortasProgramaNFe::programa().portas;
}

QString EmissorNFe::PVerificaCadastrosNFe(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &codCliente, const QString &numNf,
                                          const QString &serie)
{
    return m_base.PVerificaCadastrosNFe(conexao, codEmpresa, codCliente, numNf, serie);
}

QString EmissorNFe::PEnviarNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                               bool imprimeDanfe, bool incluiCobranca)
{
    QString resultado;
    try {
        nfe::GuardaEnviarNFE guarda;
        nfe::TfEnviarNFE &f = guarda.form();
        f.ENumNF->setText(numNf);
        f.ESerie->setText(serie);
        const nfe::PortasEnvioNFe p = portas();
        f.defineEnvio(m_conexao(), codEmpresa, &p);
        f.PEnviarNFe(imprimeDanfe, incluiCobranca, resultado);
    } catch (const shell::ErroNegocio &erro) {
        resultado = erro.texto();
    } catch (const std::exception &erro) {
        resultado = QString::fromUtf8(erro.what());
    }
    return resultado;
}

faturamento::SituacaoAutoridade EmissorNFe::situacaoNFe(const QString &codEmpresa, const QString &numNf,
                                                        const QString &serie)
{
    using faturamento::SituacaoAutoridade;
    if (m_contexto) {
        try {
            switch (nfe::FConsultaSituacaoNFe(m_conexao(), m_contexto(codEmpresa), numNf, serie)) {
            case nfe::SituacaoNFe::Autorizada:
                return SituacaoAutoridade::Autorizada;
            case nfe::SituacaoNFe::NaoEncontrada:
                // The invoicing undoes it: no longer pending, nothing for the contingency routine to send.
                nfe::PDescartaEmissaoNFe(m_conexao(), {codEmpresa, numNf, serie});
                return SituacaoAutoridade::NaoRecebida;
            case nfe::SituacaoNFe::Denegada:
                return SituacaoAutoridade::NaoRecebida;
            default:
                return SituacaoAutoridade::Desconhecida;
            }
        } catch (const std::exception &) {
            return SituacaoAutoridade::Desconhecida;
        }
    }
    const nfe::PortasEnvioNFe p = portas();
    QString chave;
    try {
        const db::Resultado r = m_conexao().consultar(
            QStringLiteral(
                "SELECT CHAVEACESSO FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                "AND SERIE = :PSERIE"),
            {{QStringLiteral("PCODEMPRESA"), codEmpresa},
             {QStringLiteral("PNUMNF"), numNf},
             {QStringLiteral("PSERIE"), serie}});
        if (!r.vazio())
            chave = r.primeira().texto(u"CHAVEACESSO").trimmed();
    } catch (const std::exception &) {
        return SituacaoAutoridade::Desconhecida;
    }
    // No document was ever built for it: nothing can have reached the authority.
    if (chave.isEmpty())
        return SituacaoAutoridade::NaoRecebida;
    if (!p.transmissao)
        return SituacaoAutoridade::Desconhecida;
    const nfe::RespostaSefaz c = p.transmissao->consultaNFe(codEmpresa, chave);
    if (!c.comunicou)
        return SituacaoAutoridade::Desconhecida;
    if (c.temProtocolo && c.protocolo.cStat == u"100" && c.protocolo.chNFe == chave)
        return SituacaoAutoridade::Autorizada;
    if (c.cStat == u"217") {
        // The invoicing undoes it: no longer pending, nothing for the contingency routine to send.
        nfe::PDescartaEmissaoNFe(m_conexao(), {codEmpresa, numNf, serie});
        return SituacaoAutoridade::NaoRecebida;
    }
    if (c.cStat == u"110" || c.cStat == u"301" || c.cStat == u"302")
        return SituacaoAutoridade::NaoRecebida;
    return SituacaoAutoridade::Desconhecida;
}

void EmissorNFe::PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                              const QString &serie, const QString &tipoEmissao, const QString &pasta,
                              bool incluiCobranca)
{
    m_base.PMontaXMLNFe(conexao, codEmpresa, numNf, serie, tipoEmissao, pasta, incluiCobranca);
}

void EmissorNFe::cancelaNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                            const QString &motivo)
{
    if (!m_contexto) {
        m_base.cancelaNFe(codEmpresa, numNf, serie, motivo);
        return;
    }
    const nfe::ResultadoCancelamento r =
        nfe::PCancelaNFe(m_conexao(), m_contexto(codEmpresa), numNf, serie, motivo);
    if (!r.aceito && !r.nadaACancelar)
        throw shell::ErroNegocio(
            QStringLiteral("A NF-e %1 não foi cancelada na SEFAZ.\r\nMotivo: %2").arg(numNf, r.mensagem));
}

struct PortasNFePrograma::Feitos
{
    Feitos(db::Conexao &c) : conexao(&c), adaptadores(c), danfe(c, adaptadores.pastaTrabalho) {}
    db::Conexao *conexao;
    nfe::AdaptadoresPrograma adaptadores;
    nfe::DanfePrograma danfe;
};

PortasNFePrograma::PortasNFePrograma(std::function<db::Conexao &()> conexao) : m_conexao(std::move(conexao))
{
}

PortasNFePrograma::~PortasNFePrograma() = default;

PortasNFePrograma::Feitos &PortasNFePrograma::feitos()
{
    db::Conexao &c = m_conexao();
    if (!m_feitos || m_feitos->conexao != &c) {
        m_feitos.reset();
        m_feitos = std::make_unique<Feitos>(c);
    }
    return *m_feitos;
}

nfe::PortasEnvioNFe PortasNFePrograma::portas()
{
    return {this, this, this, this};
}

nfe::ContextoNFe PortasNFePrograma::contexto(const QString &codEmpresa)
{
    Feitos &f = feitos();
    return nfe::FContextoProgramaNFe(*f.conexao, codEmpresa, f.adaptadores.pastaTrabalho);
}

nfe::XmlNFe PortasNFePrograma::monta(const nfe::NotaNFe &nota, const nfe::EmissaoNFe &emissao,
                                     bool incluiCobranca)
{
    return feitos().adaptadores.xml->monta(nota, emissao, incluiCobranca);
}

QByteArray PortasNFePrograma::assina(const QString &codEmpresa, const QByteArray &xml, const QString &tag)
{
    return feitos().adaptadores.assinatura->assina(codEmpresa, xml, tag);
}

bool PortasNFePrograma::internetDisponivel(const QString &codEmpresa, QString &motivo)
{
    return feitos().adaptadores.transmissao->internetDisponivel(codEmpresa, motivo);
}

nfe::RespostaSefaz PortasNFePrograma::enviaLote(const QString &codEmpresa, const QByteArray &nfeAssinada)
{
    return feitos().adaptadores.transmissao->enviaLote(codEmpresa, nfeAssinada);
}

nfe::RespostaSefaz PortasNFePrograma::consultaRecibo(const QString &codEmpresa, const QString &nRec)
{
    return feitos().adaptadores.transmissao->consultaRecibo(codEmpresa, nRec);
}

nfe::RespostaSefaz PortasNFePrograma::consultaNFe(const QString &codEmpresa, const QString &chave)
{
    return feitos().adaptadores.transmissao->consultaNFe(codEmpresa, chave);
}

nfe::RespostaSefaz PortasNFePrograma::enviaDpec(const QString &codEmpresa, const QByteArray &envDpecAssinado)
{
    return feitos().adaptadores.transmissao->enviaDpec(codEmpresa, envDpecAssinado);
}

nfe::RespostaSefaz PortasNFePrograma::consultaDpec(const QString &codEmpresa, const QString &chave)
{
    return feitos().adaptadores.transmissao->consultaDpec(codEmpresa, chave);
}

void PortasNFePrograma::imprimeEEnvia(const nfe::NotaNFe &nota, const QByteArray &nfeAssinada,
                                      const nfe::ProtocoloNFe *protocolo)
{
    feitos().danfe.imprimeEEnvia(nota, nfeAssinada, protocolo);
}

void PortasNFePrograma::publica(const nfe::NotaNFe &nota)
{
    feitos().danfe.publica(nota);
}

} // namespace app
