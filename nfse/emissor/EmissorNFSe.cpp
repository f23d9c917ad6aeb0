#include "EmissorNFSe.h"

#include "clients/AcessoCliente.h"
#include "nfse/ProcessaNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/impressao/TelasNFSe.h"
#include "registers/AcessoCadastros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/EsperaTransmissao.h"

namespace nfse {

namespace {

QString municipioDaCidade(db::Conexao &cx, const QString &codCidade)
{
    const auto m = cadastros::FMunicipioDaCidade(cx, codCidade.trimmed());
    return m ? m->codMunicipio.trimmed() : QString();
}

} // namespace

std::unique_ptr<TClassGeraXMLNFSe> EmissorNFSe::gerador(db::Conexao &conexao, const QString &codEmpresa)
{
    std::unique_ptr<TClassGeraXMLNFSe> g = FRetornaClasseGeraXMLNFSe(conexao, codEmpresa);
    if (m_sessao)
        g->defineSessao(m_sessao());
    return g;
}

QString EmissorNFSe::PGeraNFSe(db::Conexao &conexao, const QString &codEmpresa,
                               const faturamento::TObjRPS &rps)
{
    // One Cancel for the whole send: its runs, pauses and consultations.
    const shell::EscopoOperacaoEspera operacao;
    const std::unique_ptr<TClassGeraXMLNFSe> g = gerador(conexao, codEmpresa);
    g->FAdicionaRPS(std::make_unique<faturamento::TObjRPS>(rps));
    g->PGeraNFSe();
    return g->avisos().join(QLatin1Char('\r'));
}

void EmissorNFSe::PEnviaEmailNFSe(const QString &codEmpresa, const QString &lote, const QString &numeroNfse,
                                  const QString &numNf, const QString &serie)
{
    ITelasNFSe *telas = telasNFSe();
    if (!telas)
        throw shell::ErroNegocio(
            QStringLiteral("O envio da NFS-e por e-mail não está disponível nesta versão."));
    ::nfse::PEnviaEmailNFSe(m_conexao(), codEmpresa, lote, numeroNfse, numNf, serie, *telas);
}

void EmissorNFSe::PImprimeNFSe(const QString &codEmpresa, const QString &lote, const QString &numeroNfse,
                               const QString &numNf, const QString &serie)
{
    ITelasNFSe *telas = telasNFSe();
    if (!telas)
        throw shell::ErroNegocio(QStringLiteral("A impressão da NFS-e não está disponível nesta versão."));
    TDmImprimeNFSe(m_conexao()).PImprimeNFSe(codEmpresa, lote, numeroNfse, numNf, serie, *telas);
}

QString EmissorNFSe::statusLote(const QString &codEmpresa, const QString &numeroNfse)
{
    const db::Resultado r = m_conexao().consultar(
        QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONFSE = "
                       ":PNUMERONFSE ORDER BY LOTE DESC"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PNUMERONFSE"), numeroNfse}});
    return r.vazio() ? QString() : r.primeira().texto(u"STATUS").trimmed();
}

bool EmissorNFSe::tomadorDeOutroMunicipio(const QString &codEmpresa, const QString &codCliente)
{
    const db::Resultado cliente = clientes::registroCliente(m_conexao(), codCliente);
    const db::Resultado filial =
        m_conexao().consultar(QStringLiteral("SELECT CODCIDADE FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                              {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (cliente.vazio() || filial.vazio())
        return false;
    const QString doCliente = municipioDaCidade(m_conexao(), cliente.primeira().texto(u"CODCIDADE"));
    const QString daFilial = municipioDaCidade(m_conexao(), filial.primeira().texto(u"CODCIDADE"));
    return !doCliente.isEmpty() && !daFilial.isEmpty() && doCliente != daFilial;
}

void EmissorNFSe::PCancelaNFSe(const QString &codEmpresa, const QString &numeroNfse, const QString &)
{
    const db::Resultado r = m_conexao().consultar(
        QStringLiteral(
            "SELECT FIRST 1 NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONFSE = "
            ":PNUMERONFSE ORDER BY LOTE DESC"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PNUMERONFSE"), numeroNfse}});
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral("NFS-e %1 não encontrada.").arg(numeroNfse));
    const shell::EscopoOperacaoEspera operacao;
    const std::unique_ptr<TClassGeraXMLNFSe> g = gerador(m_conexao(), codEmpresa);
    g->PCancelaNFSe(numeroNfse, r.primeira().texto(u"NUMNF").trimmed(),
                    r.primeira().texto(u"SERIENF").trimmed());
}

void EmissorNFSe::PForcaCancelamento(const QString &codEmpresa, const QString &numeroNfse,
                                     const QString &numNf, const QString &serie)
{
    TClassProcessaNFSe(m_conexao(), codEmpresa).PForcaCancelamento(numeroNfse, numNf, serie);
}

} // namespace nfse
