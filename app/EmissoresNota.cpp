#include "EmissoresNota.h"

#include "EmissorNFe.h"

#include "billing/cancellation/CancelaFatur.h"
#include "billing/invoicing/EmissoresFalsos.h"
#include "nfe/issuing/MontaXmlNFe.h"
#include "nfe/issuing/VerificaCadastrosNFe.h"
#include "nfe/transmission/TransmissaoNFe.h"
#include "nfse/abrasf/GeraXMLNFSeABRASF.h"
#include "nfse/campinas/GeraXMLNFSeCMP.h"
#include "nfse/emissor/EmissorNFSe.h"
#include "nfse/ui/ProgressoNFSe.h"
#include "nfse/ui/TelasNFSe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

namespace app {

namespace {

// The undo of an invoice its electronic document refused: the billing cancellation in a
// transaction of its own (the invoicing is committed by then).
class DesfazPorCancelamento : public faturamento::IDesfazFaturamento
{
public:
    bool FCancelaFaturamento(db::Conexao &conexao, const faturamento::ArgumentosCancelamento &a) override
    {
        faturamento::TCancelaFatur c(true, conexao, shell::sessaoAtual());
        const faturamento::EmissoresNota &em = faturamento::EmissoresNota::programa();
        c.defineNfe(em.nfe);
        c.defineNfse(em.nfse);
        return c.FCancelaFaturamento(a);
    }
};

// The register check and the XML of the NF-e under the program's issuer (app::EmissorNFe), which
// sends, asks and cancels at the authority itself.
class BaseEmissorNFe : public faturamento::EmissorNfeFalso
{
public:
    QString PVerificaCadastrosNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                                  const QString &numNf, const QString &serie) override
    {
        QString mensagem;
        nfe::PVerificaCadastrosNFe(conexao, codEmpresa, codCliente, numNf, serie, mensagem);
        return mensagem;
    }
    void PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                      const QString &serie, const QString &tipoEmissao, const QString &pasta,
                      bool incluiCobranca) override
    {
        QString chave, erro;
        nfe::PMontaXMLNFe(conexao, codEmpresa, numNf, serie, tipoEmissao, pasta, chave, incluiCobranca, erro);
        if (!erro.isEmpty())
            throw shell::ErroNegocio(erro);
    }
};

} // namespace

void instalaEmissoresNota()
{
    // The NF-e on the program's database: the main window's connection, the invoicing's.
    static const std::function<db::Conexao &()> conexao = []() -> db::Conexao & {
        shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        if (!menu)
            throw shell::ErroNegocio(
                QStringLiteral("A NF-e só é transmitida com a janela principal aberta."));
        return menu->dados().CnCorvane();
    };
    static PortasNFePrograma portas(conexao);
    static BaseEmissorNFe base;
    static EmissorNFe nfe(base, conexao, nullptr,
                          [](const QString &codEmpresa) { return portas.contexto(codEmpresa); });
    nfe::PortasProgramaNFe::programa().portas = portas.portas();
    // The NFS-e of the branch's city on the program's database, by who is logged in.
    static nfse::EmissorNFSe nfse(conexao, [] { return shell::sessaoAtual(); });
    static DesfazPorCancelamento desfaz;
    faturamento::EmissoresNota &em = faturamento::EmissoresNota::programa();
    em.nfe = &nfe;
    em.nfse = &nfse;
    em.desfaz = &desfaz;
    // "&Status do Serviço NF-e" of the NF-e menu: the authority's status service for the current branch.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("StatNFe")].executa = [](shell::TMenuPrin &) {
        const nfe::AvisoStatusServicoNFe a =
            nfe::FAvisoStatusServicoNFe(conexao(), portas.contexto(shell::sessaoAtual().CodEmpresaAtual));
        shell::mostraMensagem(a.emOperacao         ? shell::TipoMensagem::Informacao
                              : a.falhaTransmissao ? shell::TipoMensagem::Erro
                                                   : shell::TipoMensagem::Aviso,
                              QStringLiteral("Status do Serviço NF-e"), a.texto);
    };
    nfse::registraGeradorNFSeABRASF();
    nfse::registraGeradorNFSeSP();
    nfse::registraGeradorNFSeCMP();
    nfse::instalaProgressoJanelaNFSe();
    nfse::instalaTelasJanelaNFSe();
}

} // namespace app
