#include "EmissoresNota.h"

#include "billing/cancelamento/CancelaFatur.h"
#include "billing/digitacao/ui/DigEmNf.h"
#include "nfe/envio/ui/EmissorNFe.h"
#include "nfe/transmissao/TransmissaoNFe.h"
#include "nfse/abrasf/GeraXMLNFSeABRASF.h"
#include "nfse/campinas/GeraXMLNFSeCMP.h"
#include "nfse/emissor/EmissorNFSe.h"
#include "nfse/ui/ProgressoNFSe.h"
#include "nfse/ui/StatusNFSe.h"
#include "nfse/ui/TelasNFSe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

namespace app {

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
    static nfe::EmissorNFe nfe(conexao);
    nfe::PortasProgramaNFe::programa().fonte = [] { return nfe.portas(); };
    // The NFS-e of the branch's city on the program's database, by who is logged in.
    static nfse::EmissorNFSe nfse(conexao, [] { return shell::sessaoAtual(); });
    static faturamento::DesfazPorCancelamento desfaz([] { return shell::sessaoAtual(); });
    faturamento::EmissoresNota &em = faturamento::EmissoresNota::programa();
    em.nfe = &nfe;
    em.nfse = &nfse;
    em.desfaz = &desfaz;
    // The order entry checks an NF-e's registers as the issuer will.
    faturamento::TFDigEmNf::verificaCadastrosNFe() = [](db::Conexao &c, const QString &codEmpresa,
                                                        const QString &codCliente) {
        return nfe.PVerificaCadastrosNFe(c, codEmpresa, codCliente, {}, {});
    };
    // "&Status do Serviço NF-e" of the NF-e menu: the authority's status service for the current branch.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("StatNFe")].executa = [](shell::TMenuPrin &) {
        const nfe::AvisoStatusServicoNFe a =
            nfe::FAvisoStatusServicoNFe(conexao(), nfe.contexto(shell::sessaoAtual().CodEmpresaAtual));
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
    // "&Status NFS-e" of the NFS-e menu: the batches the city may hold, consulted again.
    nfse::TFStatusNFSe::instala();
}

} // namespace app
