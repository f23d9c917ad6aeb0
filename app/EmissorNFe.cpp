#include "EmissorNFe.h"

#include "nfe/sending/ComplNFe.h"
#include "nfe/sending/ui/EnviarNFE.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QLineEdit>

namespace app {

EmissorNFe::EmissorNFe(faturamento::INfeIssuer &base, std::function<db::Conexao &()> conexao,
                       const nfe::PortasEnvioNFe *portas)
    : m_base(base), m_conexao(std::move(conexao)), m_portasProprias(portas != nullptr)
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
    m_base.cancelaNFe(codEmpresa, numNf, serie, motivo);
}

} // namespace app
