#include "EmissoresNota.h"

#include "billing/cancellation/CancelaFatur.h"
#include "billing/invoicing/EmissoresFalsos.h"
#include "nfe/issuing/MontaXmlNFe.h"
#include "nfe/issuing/VerificaCadastrosNFe.h"
#include "nfse/campinas/GeraXMLNFSeCMP.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"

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

// The register check and the XML of the NF-e are the real ones; the sending, the status query and the
// cancellation stay with the stand-in until the NF-e sending is installed here.
class EmissorNfeSemTransmissao : public faturamento::EmissorNfeFalso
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
    // Stand-ins until the NF-e sending and the NFS-e areas install their issuers here.
    static EmissorNfeSemTransmissao nfe;
    static faturamento::EmissorNfseFalso nfse;
    static DesfazPorCancelamento desfaz;
    faturamento::EmissoresNota &em = faturamento::EmissoresNota::programa();
    em.nfe = &nfe;
    em.nfse = &nfse;
    em.desfaz = &desfaz;
    nfse::registraGeradorNFSeSP();
    nfse::registraGeradorNFSeCMP();
}

} // namespace app
