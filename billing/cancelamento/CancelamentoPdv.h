#pragma once

#include "pdv/PortasPedido.h"
#include "shell/nucleo/Sessao.h"

#include <functional>

// The counter's billing-again port over the engine: inside the closing's transaction, which it never
// ends, so that a failing new billing leaves the old one in place.
namespace faturamento {

class CancelamentoPdv : public pdv::ICancelamentoFaturamento
{
public:
    explicit CancelamentoPdv(shell::Sessao sessao) : m_sessao([s = std::move(sessao)] { return s; }) {}
    // The program's: by who is working at the moment of each call.
    explicit CancelamentoPdv(std::function<shell::Sessao()> sessao) : m_sessao(std::move(sessao)) {}
    shell::Recusa FVerificaCancelamento(const db::EscopoTransacao &escopo,
                                        const pdv::ChavePedido &pedido) override;
    void FCancelaFaturamento(const db::EscopoTransacao &escopo, const pdv::ChavePedido &pedido) override;

private:
    std::function<shell::Sessao()> m_sessao;
};

} // namespace faturamento
