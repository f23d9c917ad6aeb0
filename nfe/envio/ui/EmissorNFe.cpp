#include "nfe/envio/ui/EmissorNFe.h"

#include "nfe/emissao/MontaXmlNFe.h"
#include "nfe/emissao/VerificaCadastrosNFe.h"
#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/ui/DanfeEnvio.h"
#include "nfe/envio/ui/EnviarNFE.h"
#include "nfe/transmissao/TransmissaoNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QLineEdit>

namespace nfe {

struct EmissorNFe::Programa
{
    explicit Programa(db::Conexao &c) : conexao(&c), adaptadores(c), danfe(c, adaptadores.pastaTrabalho) {}
    db::Conexao *conexao;
    AdaptadoresPrograma adaptadores;
    DanfePrograma danfe;
};

EmissorNFe::EmissorNFe(std::function<db::Conexao &()> conexao) : m_conexao(std::move(conexao))
{
    m_contexto = [this](const QString &codEmpresa) {
        Programa &p = programa();
        return FContextoProgramaNFe(*p.conexao, codEmpresa, p.adaptadores.pastaTrabalho);
    };
}

EmissorNFe::EmissorNFe(std::function<db::Conexao &()> conexao, const PortasEnvioNFe &portas,
                       FonteContextoNFe contexto)
    : m_conexao(std::move(conexao)), m_portasProprias(true), m_portas(portas), m_contexto(std::move(contexto))
{
}

EmissorNFe::~EmissorNFe() = default;

EmissorNFe::Programa &EmissorNFe::programa()
{
    db::Conexao &c = m_conexao();
    if (!m_programa || m_programa->conexao != &c) {
        m_programa.reset();
        m_programa = std::make_unique<Programa>(c);
    }
    return *m_programa;
}

PortasEnvioNFe EmissorNFe::portas()
{
    if (m_portasProprias)
        return m_portas;
    Programa &p = programa();
    return {p.adaptadores.xml.get(), p.adaptadores.assinatura.get(), p.adaptadores.transmissao.get(),
            &p.danfe};
}

ContextoNFe EmissorNFe::contexto(const QString &codEmpresa)
{
    if (!m_contexto)
        throw shell::ErroNegocio(kMsgEnvioIndisponivel);
    return m_contexto(codEmpresa);
}

QString EmissorNFe::PVerificaCadastrosNFe(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &codCliente, const QString &numNf,
                                          const QString &serie)
{
    QString mensagem;
    nfe::PVerificaCadastrosNFe(conexao, codEmpresa, codCliente, numNf, serie, mensagem);
    return mensagem;
}

QString EmissorNFe::PEnviarNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                               bool imprimeDanfe, bool incluiCobranca)
{
    QString resultado;
    try {
        GuardaEnviarNFE guarda;
        TfEnviarNFE &f = guarda.form();
        f.ENumNF->setText(numNf);
        f.ESerie->setText(serie);
        const PortasEnvioNFe p = portas();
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
            switch (FConsultaSituacaoNFe(m_conexao(), m_contexto(codEmpresa), numNf, serie)) {
            case SituacaoNFe::Autorizada:
                return SituacaoAutoridade::Autorizada;
            case SituacaoNFe::NaoEncontrada:
                // The invoicing undoes it: no longer pending, nothing for the contingency routine to send.
                PDescartaEmissaoNFe(m_conexao(), {codEmpresa, numNf, serie});
                return SituacaoAutoridade::NaoRecebida;
            case SituacaoNFe::Denegada:
                return SituacaoAutoridade::NaoRecebida;
            default:
                return SituacaoAutoridade::Desconhecida;
            }
        } catch (const std::exception &) {
            return SituacaoAutoridade::Desconhecida;
        }
    }
    const PortasEnvioNFe p = portas();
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
    const RespostaSefaz c = p.transmissao->consultaNFe(codEmpresa, chave);
    if (!c.comunicou)
        return SituacaoAutoridade::Desconhecida;
    if (c.temProtocolo && c.protocolo.cStat == u"100" && c.protocolo.chNFe == chave)
        return SituacaoAutoridade::Autorizada;
    if (c.cStat == u"217") {
        // The invoicing undoes it: no longer pending, nothing for the contingency routine to send.
        PDescartaEmissaoNFe(m_conexao(), {codEmpresa, numNf, serie});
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
    QString chave, erro;
    nfe::PMontaXMLNFe(conexao, codEmpresa, numNf, serie, tipoEmissao, pasta, chave, incluiCobranca, erro);
    if (!erro.isEmpty())
        throw shell::ErroNegocio(erro);
}

void EmissorNFe::cancelaNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                            const QString &motivo)
{
    const ResultadoCancelamento r = PCancelaNFe(m_conexao(), contexto(codEmpresa), numNf, serie, motivo);
    if (!r.aceito && !r.nadaACancelar)
        throw shell::ErroNegocio(
            QStringLiteral("A NF-e %1 não foi cancelada na SEFAZ.\r\nMotivo: %2").arg(numNf, r.mensagem));
}

} // namespace nfe
