#pragma once

#include "billing/faturamento/ConclusaoFatura.h"
#include "billing/faturamento/DevolucaoFatura.h"
#include "billing/faturamento/LayoutNota.h"
#include "billing/faturamento/ModeloFatura.h"
#include "billing/faturamento/NumeroNota.h"
#include "billing/faturamento/PagamentosFatura.h"
#include "shell/db/Conexao.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The invoicing of an order, once the form's OK passed its own checks: every check that needs the
// order's rows or the clerk's answer first (nothing written, the form stays open), then one
// transaction that numbers and writes the invoices with everything they take along (stock, lots,
// serials, consignment, receivables, the order's status), committed over the main and the remote NF
// database together, and last the steps that need the committed invoice (apportionment, pump fills,
// transfer XML, NF-e, printing, boletos, duplicatas), each through a port.
namespace faturamento {

inline const QString kMsgOperacaoCancelada = QStringLiteral("A operação será cancelada.\rMotivo: ");
inline const QString kMsgIcmsFreteOutrasDespesas = QStringLiteral(
    "Informe o valor do ICMS sobre o frete em outras despesas. Esse valor encontra-se disponível nos dados "
    "adicionais na aba comentários.");
inline const QString kMsgOutrasDespesasAlteradas =
    QStringLiteral("Valor de outras despesas foi alterado, deseja continuar?");
inline const QString kMsgComplementoSemValores =
    QStringLiteral("Informe um dos valores a ser complementado para a Nota Fiscal Eletrônica.");
inline const QString kMsgIcmsStMaiorBase = QStringLiteral("Valor do ICMS ST não pode ser maior que a base.");
inline const QString kMsgIcmsMaiorBase = QStringLiteral("Valor do ICMS não pode ser maior que a base.");
inline const QString kMsgDataFechamentoEstoque =
    QStringLiteral("Atenção!\rA data da movimentação atual está inferior a data do fechamento de "
                   "estoque.\rO sistema não irá faturar este pedido.");
inline const QString kMsgEnderecoClienteEmBranco =
    QStringLiteral("Não é possível imprimir essa NF porque o endereço, estado ou código da cidade do cliente "
                   "está em branco!");
inline const QString kMsgValorNotaNegativo = QStringLiteral("Valor da nota fiscal não pode ser negativo.");
// After the commit no step undoes the invoicing: a failed one is said so, and OK runs it again.
inline const QString kMsgFaturamentoGravado =
    QStringLiteral("O faturamento foi gravado (nota(s) %1), mas não foi possível concluir %2.\rMotivo: "
                   "%3\rPressione OK para executar novamente o que falta.");
// The same when the order was invoiced without invoice ("Imprimir" unticked): no number to name.
inline const QString kMsgFaturamentoGravadoSemNota =
    QStringLiteral("O faturamento do pedido %1 foi gravado sem nota fiscal, mas não foi possível concluir "
                   "%2.\rMotivo: %3\rPressione OK para executar novamente o que falta.");
inline const QString kMsgTransacaoAberta = QStringLiteral(
    "Alerta: Falha no controle de transação: a transação ficou aberta!\rEla foi desfeita; nada dela "
    "foi gravado.");
inline const QString kMsgSemNumerNF =
    QStringLiteral("Não achou o registro na tabela NumerNF para a empresa %1\rChamar suporte!");

// What the run asks the clerk before its transaction starts (the form answers; never while the
// transaction holds its locks).
class PerguntasFatura
{
public:
    virtual ~PerguntasFatura() = default;
    // A Yes/No question; true is Yes.
    virtual bool confirma(const QString &texto) = 0;
    // The manager's release of the gap the next number leaves (its password asked); true released.
    virtual bool liberaSaltoNumeracao(db::Conexao &nf, const ContextoNumeracaoNF &contexto,
                                      const QString &serie) = 0;
    // A message that does not stop the run (the missing NumerNF row).
    virtual void informa(const shell::Aviso &aviso) = 0;
};

// The settings and operation flags the run reads once, before its transaction.
struct ParametrosExecucao
{
    // CDOPERC of the order's operation.
    QString tpOperacao, nop, intCxa, nfeAjuste;
    bool atualEst = false, geraRec = false, geraCtb = false, devVenda = false, devCmp = false;
    bool saidConsig = false, devConsig = false, faturamentoConsignacao = false, devConsigNaoVend = false;
    bool gravaCusto = false, outrasDespesasTributadas = false, geraLivros = false, geraLivroIpi = false;
    bool abateFinanceiroDevolucaoNF = false, geraPagar = false;
    QString transfEntreFiliais;
    QString geraLivrosTexto, geraLivroIpiTexto;
    // PARAFAT.
    QString gruposAgrupaveis, tipoNumRec, tipoDoctoNf;
    bool controleSerie = false, controleLote = false, umReceberPorNota = false, usaAnvisa = false;
    int decimaisPrecoDigNf = 0;
    std::optional<QDate> dtMovBloqueio;
    // PARANF, PARATLM, PARAINT.
    QString tipoDoctoNfS;
    bool geraReceberBaseCfop = false;
    bool usaRateioCentroCusto = false; // PARANF.UsaRateioCxaCentroCusto "S"
    int tipoBaixaEstDigEmNF = 0;
    bool baixaEstoqueNFAuto = false;
    int numFormulario = 0;
    bool orcComProposta = false; // PARATLM.OrcComProposta "S": quotes printed with their proposal
    bool integraNfSaida = false;
    bool usaConfCegaPdv = false; // PARAPDV.UsaConfCegaPdv "S"
    // The TABULANF row "NFSAIDC;TOTALNF" Decimais, 0 when none.
    int decimaisTotalNf = 0;
};
ParametrosExecucao FCarregaParametrosRun(db::Conexao &conexao, const QString &codOper);

// The price decimals of the run's money rounding: PARAFAT.DecimaisPrecoDigNf when not 0, else the
// layout's decimals of the invoice total, else 2.
int FDecimaisPrecoRun(int decimaisPrecoDigNf, int decimaisTotalNf);

// What a return's settlement and its questions are given of the invoicing.
EntradaDevolucao FEntradaDevolucao(const ModeloFatura &fatura, const ParametrosExecucao &parametros);

// PVerificaTransacaoAberta: a transaction a step left open on the connection is rolled back and
// said, never committed with whatever it holds.
void PVerificaTransacaoAberta(db::Conexao &conexao, std::vector<shell::Aviso> &avisos);

// Phase A's own checks, in their order (each answers its refusal; a question asked through
// `perguntas` and No refuses silently).
// Autonomous freight: the other expenses hold the freight's ICMS (within 0.01).
shell::Recusa FConfereFreteAutonomo(const TotaisNota &totais, PerguntasFatura &perguntas);
// A complement NF-e needs one of the values it complements (unless its operation is an entry "A").
shell::Recusa FConfereValoresComplemento(const TotaisNota &totais, const QString &tpOperacaoDoPedido);
// The typed ICMS ST and ICMS of a complement NF-e are not above their bases.
shell::Recusa FConfereImpostosComplemento(const TotaisNota &totais, bool stHabilitado, bool icmHabilitado);
// The order's date not after the stock closing (PARAFAT.DT_MOVBLOQUEIO).
shell::Recusa FConfereDataFechamentoEstoque(const std::optional<QDate> &dataPedido,
                                            const std::optional<QDate> &bloqueio);
// A printed invoice needs the recipient's address, state and city.
shell::Recusa FConfereEnderecoCliente(const DestinatarioNota &destinatario, bool imprimir);

shell::Recusa FConfereValorNota(const Decimal &valorNotaFiscal);

// The titles' document type: what the run writes them with (the typed CodDocto's, or PARAFAT.TipoDoctoNf
// / PARANF.TipoDoctoNfS when numbered by the invoice) must not be blank, or each title would read "/0".
struct EntradaTipoDocumento
{
    bool geraRec = false, imprimir = false;
    QString codDocto, tpOperacao, tipoNumRec, tipoDoctoNf, tipoDoctoNfS;
};
inline const QString kMsgTipoDoctoEmBranco =
    QStringLiteral("O tipo de documento do receber não está configurado.\rPreencha \"%1\" (%2) nos "
                   "parâmetros, grupo Notas Fiscais, antes de faturar.");
shell::Recusa FConfereTipoDocumento(const EntradaTipoDocumento &e);

// The working values of one run, kept from the checks for the transaction and the steps after.
struct EstadoFaturamento
{
    ParametrosExecucao parametros{};
    int decimais = 2;
    bool retemIss = false;
    bool saltoLiberado = false;
    QString numeroSerieD; // the typed series-D number, checked before the transaction
    bool notaComplemento = false;
    // The return's answers, asked before the transaction (none: not a return).
    std::optional<RespostasDevolucao> respostasDevolucao;
    // The PDV order the order was imported from.
    QString codPedidoImportado, tipoPedidoImportado;
    // Set inside the transaction.
    QString numOrd;      // the order's operation number (its receivables, the order path)
    QStringList notas;   // the invoices written, in order
    QStringList numOrds; // each invoice's own NUMORD
    QString serie, primeiraNota;
    bool devolucaoGerada = false;
    bool receberGerado = false;
    std::vector<shell::Parcela> vencimentosSemReceber; // printed where no receivable is stored
    std::vector<shell::Aviso> avisos;                  // shown once the invoicing is committed
};

// The steps other parts of invoicing run at their place in the invoicing. The credit limit and the
// return's questions are the program's to install (the ui's PassosFaturaTela); the embarkation check
// and each invoice's COMPLNF are this area's own.
class PassosFatura
{
public:
    virtual ~PassosFatura() = default;
    // Checks before the transaction, in the run's order: an export's state and place of embarkation
    // (FValidaEmbarque).
    virtual shell::Recusa embarque(const ModeloFatura &f);
    virtual shell::Recusa limiteCredito(const ModeloFatura &f) = 0;
    // A return's questions (the credit beyond the returned order, the abatement, the supervisor):
    // the answers, or none when the clerk stopped.
    virtual std::optional<RespostasDevolucao> perguntaDevolucao(db::Conexao &conexao,
                                                                const EntradaDevolucao &e) = 0;
    // Writes inside the transaction (`conexao` is the main database's).
    // Each invoice once its header is written (the recipient's COMPLNF, PGravaComplNF).
    virtual void complementoDaNota(db::Conexao &conexao, const ModeloFatura &f, const QString &numNf,
                                   const QString &serie);
};

// The steps after the commit, each a port its owner implements and the program installs (the tests
// their fakes). A step that throws leaves the invoicing committed; the form runs the steps left again.
class PosFaturamento
{
public:
    virtual ~PosFaturamento() = default;
    // Print mode of the entry: OK only prints the order; false keeps the form open.
    virtual bool imprimePedido(const ModeloFatura &f) = 0;
    // The cost-centre apportionment of the receivables written (shell/ui/Rateio).
    virtual void rateio(const ModeloFatura &f, const QString &tipoDocto, const QString &numOrd,
                        const QString &codCliente) = 0;
    // The pump fills of an invoice with fuel, ticked in the picker and marked invoiced
    // (PMarcaAbastecimentosFaturados).
    virtual void marcaAbastecimentos(const ModeloFatura &f, const QString &numNf, const QString &serie) = 0;
    // What builds an invoice's unsigned XML for a transfer between own branches (the NF-e's); none
    // leaves the invoices without it.
    virtual MontaXmlNota montaXml(const ModeloFatura &f) = 0;
    // The NF-e hand-off: false when it was refused (the invoicing was undone there).
    virtual bool enviaNFe(const ModeloFatura &f, const EstadoFaturamento &e) = 0;
    // The NFS-e: false when it failed.
    virtual bool geraNFSe(const ModeloFatura &f, const EstadoFaturamento &e) = 0;
    virtual void enviaImprimeNFSe(const ModeloFatura &f, const EstadoFaturamento &e) = 0;
    // The print prompt of the invoices: false when the clerk cancelled it.
    virtual bool imprime(const ModeloFatura &f, const EstadoFaturamento &e) = 0;
    // Non-const: the form's GerandoBoletos is on while the bank boletos are made.
    virtual void boletos(ModeloFatura &f, const EstadoFaturamento &e) = 0;
    virtual void duplicatas(const ModeloFatura &f, const EstadoFaturamento &e) = 0;
};

// What the form learns of a run.
struct ResultadoFaturamento
{
    shell::Recusa recusa;  // refused or rolled back (the form stays open, OK enabled again)
    bool gravado = false;  // the transaction committed
    bool fecha = false;    // the form closes
    bool pendente = false; // committed, an after-step failed: OK runs the steps left again
    EstadoFaturamento estado{};
};

class ExecucaoFaturamento : public IExecutaFaturamento
{
public:
    ExecucaoFaturamento(PerguntasFatura &perguntas, PassosFatura &passos, PosFaturamento &pos);

    shell::Recusa executa(ModeloFatura &fatura) override;
    ResultadoFaturamento fatura(ModeloFatura &fatura);

    // Phase A: the checks, in their order; the working values for the transaction.
    shell::Recusa confereAntes(ModeloFatura &fatura, EstadoFaturamento &estado);
    // Phase B: one unit of work (both databases when the remote NF one is configured), run again
    // whole after a lock conflict; throws its failure after rolling back.
    void grava(ModeloFatura &fatura, EstadoFaturamento &estado);

    // The form's OK while the transaction runs (disabled) and after a rollback (enabled).
    std::function<void(bool)> habilitaOk;
    // Tests: after each invoice's rows, before the next (a failure injected in the loop).
    std::function<void(db::Conexao &nf, int k)> aposNota;

private:
    void gravaUmaVez(ModeloFatura &fatura, EstadoFaturamento &estado, db::Conexao &nf);
    ResultadoFaturamento depois(ModeloFatura &fatura, ResultadoFaturamento r, int desde);

    PerguntasFatura &m_perguntas;
    PassosFatura &m_passos;
    PosFaturamento &m_pos;
    // A committed invoicing whose after-steps stopped: the next OK on it resumes there.
    struct Pendente
    {
        const ModeloFatura *fatura = nullptr;
        QString pedido; // a later model at the same address is another invoicing
        ResultadoFaturamento resultado;
        int etapa = 0;
    };
    std::optional<Pendente> m_pendente;
};

} // namespace faturamento
