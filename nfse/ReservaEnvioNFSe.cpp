#include "nfse/ReservaEnvioNFSe.h"

#include "platform/NomeComputador.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

namespace nfse {

QString FEstacaoEnvioNFSe()
{
    return platform::nomeComputador();
}

ReservaEnvioNFSe::ReservaEnvioNFSe(db::Conexao &conexao, const QString &codEmpresa, int lote, bool reenvio)
    : m_conexao(conexao), m_codEmpresa(codEmpresa), m_lote(lote)
{
    const QString estacao = FEstacaoEnvioNFSe();
    QString outra;
    shell::PExecutaUnidade(m_conexao, [&] {
        outra.clear();
        m_reservado =
            m_conexao.executar(
                QStringLiteral(
                    "UPDATE COMPLNFSE SET ESTACAOENVIO = :PESTACAO, DT_INICIOENVIO = CURRENT_TIMESTAMP "
                    "WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE AND (ESTACAOENVIO IS NULL OR "
                    "DT_INICIOENVIO IS NULL OR DT_INICIOENVIO < DATEADD(:PMINUTOS MINUTE TO "
                    "CURRENT_TIMESTAMP))"),
                {{QStringLiteral("PESTACAO"), estacao},
                 {QStringLiteral("PCODEMPRESA"), m_codEmpresa},
                 {QStringLiteral("PLOTE"), std::int64_t(m_lote)},
                 {QStringLiteral("PMINUTOS"), std::int64_t(-kMinutosReservaEnvioNFSe)}}) > 0;
        if (m_reservado)
            return;
        const db::Resultado r = m_conexao.consultar(
            QStringLiteral(
                "SELECT ESTACAOENVIO FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
            {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(m_lote)}});
        // No batch row: nothing recorded to send; the generator refuses it itself.
        if (!r.vazio() && !r.primeira().nulo(u"ESTACAOENVIO"))
            outra = r.primeira().texto(u"ESTACAOENVIO").trimmed();
    });
    if (!outra.isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral("O lote %1 está sendo %2 por outra estação (%3).\rAguarde e consulte o lote "
                           "novamente dentro de alguns minutos.")
                .arg(lote)
                .arg(reenvio ? QStringLiteral("enviado") : QStringLiteral("consultado"), outra));
}

ReservaEnvioNFSe::~ReservaEnvioNFSe()
{
    if (m_reservado)
        PLiberaReservaEnvioNFSe(m_conexao, m_codEmpresa, m_lote);
}

void PLiberaReservaEnvioNFSe(db::Conexao &conexao, const QString &codEmpresa, int lote) noexcept
{
    try {
        const QString estacao = FEstacaoEnvioNFSe();
        shell::PExecutaUnidade(conexao, [&] {
            conexao.executar(
                QStringLiteral("UPDATE COMPLNFSE SET ESTACAOENVIO = NULL, DT_INICIOENVIO = NULL WHERE "
                               "CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE AND ESTACAOENVIO = :PESTACAO"),
                {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                 {QStringLiteral("PLOTE"), std::int64_t(lote)},
                 {QStringLiteral("PESTACAO"), estacao}});
        });
    } catch (...) {
        // Left behind, the claim lapses by itself.
    }
}

} // namespace nfse
