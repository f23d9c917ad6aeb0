#pragma once

#include "billing/faturamento/ExecucaoFaturamento.h"

// The run's steps a test installs when it does not look at them: the credit limit passes, a return
// asks nothing, and after the commit nothing is printed, sent or apportioned, every step answering
// as done. A test derives from them to watch or fail a step.
namespace teste {

template <class Base = faturamento::PassosFatura> class PassosFaturaFalsosSobre : public Base
{
public:
    shell::Recusa limiteCredito(const faturamento::ModeloFatura &) override { return {}; }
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
    bool imprimePedido(const faturamento::ModeloFatura &) override { return false; }
    faturamento::MontaXmlNota montaXml(const faturamento::ModeloFatura &) override { return {}; }
    bool enviaNFe(const faturamento::ModeloFatura &, const faturamento::EstadoFaturamento &) override
    {
        return true;
    }
    bool geraNFSe(const faturamento::ModeloFatura &, const faturamento::EstadoFaturamento &) override
    {
        return true;
    }
    void enviaImprimeNFSe(const faturamento::ModeloFatura &, const faturamento::EstadoFaturamento &) override
    {
    }
    bool imprime(const faturamento::ModeloFatura &, const faturamento::EstadoFaturamento &) override
    {
        return true;
    }
    void boletos(faturamento::ModeloFatura &, const faturamento::EstadoFaturamento &) override {}
    void duplicatas(const faturamento::ModeloFatura &, const faturamento::EstadoFaturamento &) override {}
};

class PosFaturamentoFalso : public PosFaturamentoFalsoSobre<>
{
public:
    void rateio(const faturamento::ModeloFatura &, const QString &, const QString &, const QString &) override
    {
    }
    void marcaAbastecimentos(const faturamento::ModeloFatura &, const QString &, const QString &) override {}
};

} // namespace teste
