#pragma once

#include "pdv/PortasPedido.h"
#include "shell/nucleo/Sessao.h"

// The counter's billing-again port over the engine: inside the closing's transaction, which it never
// ends, so that a failing new billing leaves the old one in place.
namespace faturamento {

class CancelamentoPdv : public pdv::IBillingCancellation
{
public:
    explicit CancelamentoPdv(shell::Sessao sessao) : m_sessao(std::move(sessao)) {}
    shell::Recusa FVerificaCancelamento(const db::EscopoTransacao &escopo,
                                        const pdv::ChavePedido &pedido) override;
    void FCancelaFaturamento(const db::EscopoTransacao &escopo, const pdv::ChavePedido &pedido) override;

private:
    shell::Sessao m_sessao;
};

} // namespace faturamento
