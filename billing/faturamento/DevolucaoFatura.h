#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The settlement of an invoiced return inside the invoicing's transaction. A sales return (CDOPERC.
// DevVenda "S") abates its value from the open receivables of the returned sale, or gives the client
// a credit, or pays it back in cash; a purchase return (DevCmp and AbateFinanceiroDevolucaoNF "S")
// abates it from the open payables of the returned purchase invoice in proportion. The questions
// are asked before the transaction (FConfirmaCreditoDevolucao, FPerguntasDevolucao) and their answers
// passed in; the titles are locked while they are settled, so two workstations never abate the same
// open amount twice. The values a settlement overwrites are kept in the invoicing's journal.
namespace faturamento {

inline const QString kMsgFalhaReceberDevolucao = QStringLiteral(
    "Atenção! Não conseguiu gerar Contas a Receber/Crédito para esta Devolução, devido ao seguinte Erro:\r");
inline const QString kMsgFalhaPagarDevolucao =
    QStringLiteral("Atenção! Não conseguiu gerar desconto no Contas a Pagar para esta Devolução, devido ao "
                   "seguinte Erro:\r");
inline const QString kMsgBotaoCancelarSelecionado = QStringLiteral("Botão cancelar selecionado.");
inline const QString kMsgPagarDevolucaoInsuficiente = QStringLiteral(
    "Não será possível abater o valor desta devolução das Contas a Pagar da Entrada de Produtos\rque está "
    "sendo devolvida, pois não há Contas a Pagar em aberto ou o valor em aberto destas\ré inferior ao valor "
    "total da devolução.\r\rInforme a senha alçada para realizar a devolução.\rA liquidação do contas a "
    "pagar gerado não será alterada.");
// The returned sale's titles or the purchase's payables changed between the question and the write.
inline const QString kMsgDevolucaoMudou =
    QStringLiteral("Os títulos do documento devolvido foram alterados por outra estação enquanto a devolução "
                   "era confirmada.\rConfirme o faturamento novamente.");

// The settings a settlement reads.
struct ParametrosDevolucao
{
    bool devolSempreCredito = false;   // PARATLM.DevolSempreCredito "S" (when the column exists)
    QString codOperProntaEntreDev;     // PARATLM.CodOperProntaEntreDev
    bool geraLancTroco = false;        // PARAFAT.GERALANTROCO "S"
    QString contaCxTroco;              // PARAFAT.CONTACXTROCO
    bool contaTrocoCadastrada = false; // that account is one of the cash accounts (PCONTAS)
};
ParametrosDevolucao FCarregaParametrosDevolucao(db::Conexao &conexao);

// What the invoicing hands the settlement.
struct EntradaDevolucao
{
    QString codEmpresa; // the current branch
    QString codPedido;  // the order being invoiced
    QString codCliente, codOper;
    // The returned order's type and number (a sales return), or the returned purchase invoice's
    // number in `codPedidoDevol` (a purchase return).
    QString tipoPedidoDevol, codPedidoDevol;
    QString codFornec; // the supplier of the client (CLIENTE.CodFornec), for a purchase return
    bool devVenda = false, devCmp = false, abateFinanceiroDevolucaoNF = false;
    bool imprimir = false; // the invoice is printed ("Imprimir")
    Decimal valorNotaFiscal;
    QDate dtEmissao;
    int decimaisValorNF = 2;
    ParametrosDevolucao parametros;
};

// FValorPedidoDevolvido: of a returned "51" order its invoice's TotalNf when one is not cancelled,
// else (and for other types) the order's TotalPedido (same branch and client); 0 when none.
Decimal FValorPedidoDevolvido(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                              const QString &codPedido, const QString &codCliente);
// FCreditosDevolucoesAnteriores: the credits ("C") already given to the orders of the branch and
// client that return the same order.
Decimal FCreditosDevolucoesAnteriores(db::Conexao &conexao, const QString &codEmpresa,
                                      const QString &tipoPedido, const QString &codPedido,
                                      const QString &codCliente);

// FConfirmaCreditoDevolucao (phase A, before the transaction): a sales return whose credit with the
// earlier returns' would exceed the returned order refuses with the question until the clerk's Yes
// comes back as `confirmado`; anything else accepts.
shell::Recusa FConfirmaCreditoDevolucao(db::Conexao &conexao, const EntradaDevolucao &entrada,
                                        bool confirmado);

// The questions the settlement will ask, read before the transaction; empty ones are not asked.
struct PerguntasDevolucao
{
    QString abatimento;         // "O sistema irá abater ...": Yes abates, No gives a credit
    QString creditoAlternativo; // no receivables: Yes gives a credit, No pays back in cash
    QString alcada;             // a purchase return that cannot be abated: the warning, then the supervisor

    bool nenhuma() const { return abatimento.isEmpty() && creditoAlternativo.isEmpty() && alcada.isEmpty(); }
};
PerguntasDevolucao FPerguntasDevolucao(db::Conexao &conexao, const EntradaDevolucao &entrada);

// The clerk's answers, each for its question; an answer missing where the write needs it fails the
// write with kMsgDevolucaoMudou (the titles changed since the questions were read).
struct RespostasDevolucao
{
    std::optional<bool> abater{};
    std::optional<bool> gerarCredito{};
    bool alcadaAutorizada = false; // the supervisor released the purchase return without abatement
};

struct ResultadoDevolucaoFatura
{
    bool gerada = false; // DevolucaoGerada: the receivables of the order are not made again
    Decimal abatido, credito, troco;
    QString numOrd;                   // the receivables' (or the first payable's) operation number
    std::vector<shell::Aviso> avisos; // shown after the commit ("O sistema gerou um crédito ...")
};

// PGerarReceberDevol (phase B step 5, CDOPERC.DevVenda "S"). Failures throw ErroNegocio after
// kMsgFalhaReceberDevolucao; lock conflicts go through for the invoicing's unit to run again.
ResultadoDevolucaoFatura PGerarReceberDevol(db::Conexao &conexao, const shell::Sessao &sessao,
                                            const EntradaDevolucao &entrada,
                                            const RespostasDevolucao &respostas);
// PGerarDescontoPagarDevol (phase B step 5, DevCmp and AbateFinanceiroDevolucaoNF "S"). Failures
// throw ErroNegocio after kMsgFalhaPagarDevolucao; a supervisor refused throws
// kMsgBotaoCancelarSelecionado alone.
ResultadoDevolucaoFatura PGerarDescontoPagarDevol(db::Conexao &conexao, const shell::Sessao &sessao,
                                                  const EntradaDevolucao &entrada,
                                                  const RespostasDevolucao &respostas);

// The share of `valor` each open amount takes: in proportion to it (rounded to `decimais`, at most
// the amount and what is left), then what rounding left on the first ones with room.
std::vector<Decimal> FDistribuiAbatimento(const std::vector<Decimal> &emAberto, const Decimal &valor,
                                          int decimais);

} // namespace faturamento
