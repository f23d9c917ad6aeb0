#pragma once

#include "billing/invoicing/InvoicingRun.h"

// The run's steps a test installs when it does not look at them: the credit limit passes, a return
// asks nothing, and after the commit nothing is printed, sent or apportioned, every step answering
// as done. A test derives from them to watch or fail a step.
namespace teste {

template <class Base = faturamento::PassosFatura> class PassosFaturaFalsosSobre : public Base
{
public:
    shell::Recusa limiteCredito(const faturamento::Invoicing &) override { return {}; }
    std::optional<faturamento::RespostasDevolucao>
    perguntaDevolucao(db::Conexao &, const faturamento::EntradaDevolucao &) override
    {
        return faturamento::RespostasDevolucao{};
    }
};
using PassosFaturaFalsos = PassosFaturaFalsosSobre<>;

// Over faturamento::PosFaturamento, or over the program's own steps (PosFaturamentoTela) with only the
// others faked.
template <class Base = faturamento::PosFaturamento> class PosFaturamentoFalsoSobre : public Base
{
public:
    bool imprimePedido(const faturamento::Invoicing &) override { return false; }
    faturamento::MontaXmlNota montaXml(const faturamento::Invoicing &) override { return {}; }
    bool enviaNFe(const faturamento::Invoicing &, const faturamento::EstadoFaturamento &) override
    {
        return true;
    }
    bool geraNFSe(const faturamento::Invoicing &, const faturamento::EstadoFaturamento &) override
    {
        return true;
    }
    void enviaImprimeNFSe(const faturamento::Invoicing &, const faturamento::EstadoFaturamento &) override {}
    bool imprime(const faturamento::Invoicing &, const faturamento::EstadoFaturamento &) override
    {
        return true;
    }
    void boletos(faturamento::Invoicing &, const faturamento::EstadoFaturamento &) override {}
    void duplicatas(const faturamento::Invoicing &, const faturamento::EstadoFaturamento &) override {}
};

class PosFaturamentoFalso : public PosFaturamentoFalsoSobre<>
{
public:
    void rateio(const faturamento::Invoicing &, const QString &, const QString &, const QString &) override {}
    void marcaAbastecimentos(const faturamento::Invoicing &, const QString &, const QString &) override {}
};

} // namespace teste
