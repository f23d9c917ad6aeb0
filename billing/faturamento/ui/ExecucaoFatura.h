#pragma once

#include "billing/faturamento/ExecucaoFaturamento.h"

// The invoicing transaction as the form's OK runs it: its questions in boxes over the window in front,
// the manager's release of a numbering gap in its dialog, the steps of the other areas through the
// ports they install (until then the default ones).
namespace faturamento {

// The program's own steps where the run leaves them to a form: the return's questions in their boxes and
// the credit limit with its messages and release dialog over the open invoicing form.
class PassosFaturaTela : public PassosFatura
{
public:
    std::optional<RespostasDevolucao> perguntaDevolucao(db::Conexao &conexao,
                                                        const EntradaDevolucao &e) override;
    shell::Recusa limiteCredito(const ModeloFatura &f) override;
};

// The credit limit with its messages and release dialog over the open invoicing form, whatever the
// variant says of where it is checked; silently refused when the form stops there.
shell::Recusa FChecaLimiteCreditoFatura(const ModeloFatura &f);

// The program's own steps after the commit, each in its dialog over the window in front: the
// cost-centre apportionment of the receivables written, and the pump fills the clerk ticks for an
// invoice of fuel (marked invoiced in a transaction of their own). The others are the program's
// installer's (app/PosFaturamentoForms).
class PosFaturamentoTela : public PosFaturamento
{
public:
    void rateio(const ModeloFatura &f, const QString &tipoDocto, const QString &numOrd,
                const QString &codCliente) override;
    void marcaAbastecimentos(const ModeloFatura &f, const QString &numNf, const QString &serie) override;
};

class ExecucaoFatura : public IExecutaFaturamento, private PerguntasFatura
{
public:
    ExecucaoFatura(PassosFatura &passos, PosFaturamento &pos);
    shell::Recusa executa(ModeloFatura &fatura) override { return m_run.executa(fatura); }

    // The one the program's forms use, over the steps and ports installed in `passos()` and `pos()`;
    // with no `pos()` installed every step after the commit refuses (kMsgPassoFaturamentoNaoInstalado).
    static ExecucaoFatura &programa();
    static PassosFatura *&passos();
    static PosFaturamento *&pos();

private:
    bool confirma(const QString &texto) override;
    bool liberaSaltoNumeracao(db::Conexao &nf, const ContextoNumeracaoNF &contexto,
                              const QString &serie) override;
    void informa(const shell::Aviso &aviso) override;

    ExecucaoFaturamento m_run;
};

} // namespace faturamento
