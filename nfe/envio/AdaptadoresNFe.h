#pragma once
// The sending's ports over the system's own pieces, as the program installs them.

#include "nfe/envio/EnvioNFe.h"
#include "nfe/transmissao/ContextoNFe.h"

#include <QDate>

#include <functional>
#include <memory>

namespace db {
class Conexao;
}

namespace nfe {

// The builder's document of the invoice (PMontaXMLNFe), built into a private folder of the run and
// read back; its MsgErro thrown as shell::ErroNegocio. xsdNFe: the main schema (the installed
// package's when empty).
class MontaXmlPrograma : public IMontaXmlNFe
{
public:
    explicit MontaXmlPrograma(db::Conexao &conexao, QString xsdNFe = {});
    XmlNFe monta(const NotaNFe &nota, const EmissaoNFe &emissao, bool incluiCobranca) override;

private:
    db::Conexao &m_conexao;
    QString m_xsd;
};

// The branch's context for the calls to the authority and for the signing.
using FonteContextoNFe = std::function<ContextoNFe(const QString &codEmpresa)>;

// The program's: the certificate NFECERT names, in FPastaCertificadosNFe(), its password through
// FSenhaCertificado (asked once per run, kept in memory only), the installed schemas, the given work
// folder, and the receipt's pause waiting with the window's events going on.
ContextoNFe FContextoProgramaNFe(db::Conexao &conexao, const QString &codEmpresa,
                                 const QString &pastaTrabalho);
// Waits ms milliseconds while the program's windows are repainted; a stop asked ends it early.
void PPausaComEventos(int ms);

// The signing in process with the branch's A1 certificate, the road the transmission signs its own
// requests on; a refused password is forgotten, so that the next signing asks it again.
class AssinaturaPrograma : public IAssinaNFe
{
public:
    explicit AssinaturaPrograma(FonteContextoNFe contexto);
    QByteArray assina(const QString &codEmpresa, const QByteArray &xml, const QString &tag) override;

private:
    FonteContextoNFe m_contexto;
};

// The authority's services over nfe/transmissao's steps; nothing is kept here (the sending keeps
// what it needs). A receipt still in processing waits the context's pause before it answers, so that
// the next query comes after it.
class TransmissaoPrograma : public ITransmissaoNFe
{
public:
    TransmissaoPrograma(db::Conexao &conexao, FonteContextoNFe contexto);
    bool internetDisponivel(const QString &codEmpresa, QString &motivo) override;
    RespostaSefaz enviaLote(const QString &codEmpresa, const QByteArray &nfeAssinada) override;
    RespostaSefaz consultaRecibo(const QString &codEmpresa, const QString &nRec) override;
    RespostaSefaz consultaNFe(const QString &codEmpresa, const QString &chave) override;
    RespostaSefaz enviaDpec(const QString &codEmpresa, const QByteArray &envDpecAssinado) override;
    RespostaSefaz consultaDpec(const QString &codEmpresa, const QString &chave) override;

private:
    db::Conexao &m_conexao;
    FonteContextoNFe m_contexto;
    QString m_chaveLote; // the key of the batch sent last, whose protocol the receipt picks
};

// The publication of an authorised NF-e to the maker's web service: queued on its COMPLNFE row and
// the publication thread woken.
// desperta: the thread's wake-up (PIniciaTransmissao when empty).
void PPublicaNFeAutorizada(db::Conexao &conexao, const NotaNFe &nota, bool producao,
                           const std::function<void()> &desperta = {});

// The program's ports, each over the system's pieces, made once and kept for the run: the builder,
// the signing and the transmission on the program's connection and a work folder of the run. The
// DANFE's port is the window's (nfe/envio/ui).
struct AdaptadoresPrograma
{
    explicit AdaptadoresPrograma(db::Conexao &conexao, FonteContextoNFe contexto = {});
    ~AdaptadoresPrograma();
    AdaptadoresPrograma(const AdaptadoresPrograma &) = delete;
    AdaptadoresPrograma &operator=(const AdaptadoresPrograma &) = delete;

    QString pastaTrabalho;
    std::unique_ptr<MontaXmlPrograma> xml;
    std::unique_ptr<AssinaturaPrograma> assinatura;
    std::unique_ptr<TransmissaoPrograma> transmissao;
};

} // namespace nfe
