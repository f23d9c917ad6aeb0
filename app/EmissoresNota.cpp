#include "EmissoresNota.h"

#include "billing/cancellation/CancelaFatur.h"
#include "billing/invoicing/EmissoresFalsos.h"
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

} // namespace

void instalaEmissoresNota()
{
    // Stand-ins until the NF-e and NFS-e areas install their issuers here.
    static faturamento::EmissorNfeFalso nfe;
    static faturamento::EmissorNfseFalso nfse;
    static DesfazPorCancelamento desfaz;
    faturamento::EmissoresNota &em = faturamento::EmissoresNota::programa();
    em.nfe = &nfe;
    em.nfse = &nfse;
    em.desfaz = &desfaz;
}

} // namespace app
