#pragma once

#include "billing/digitacao/DigitacaoPedido.h"
#include "shell/nucleo/Respostas.h"

#include <functional>

// The header of an order of the entry: one check per field (run when the field is left with Enter
// and again by "&OK"), the save of "&OK" and the deletion. A check corrects the header it is given
// (codes zero-padded, the client's defaults) and answers a refusal naming the control to focus;
// it never writes a row. The save and the deletion each run in one transaction.
namespace faturamento {

// How a check was reached: the field left with Enter, or the save ("&OK" focused).
enum class SaidaCampo
{
    Enter,
    Gravacao
};

// A field check's answer: the refusal (its `campo` the control to focus), or where the focus goes
// on when accepted, and what the form does next.
struct ResultadoCampo : shell::Recusa
{
    QString proximo;
    bool abrePesquisa = false;           // Enter on an empty client: the client search first
    AcaoOpcao acao = AcaoOpcao::Nenhuma; // the order number in options "E" and "L"
};

ResultadoCampo CodOperExit2(DigitacaoPedido &e, SaidaCampo saida);
ResultadoCampo DataPedidoExit2(DigitacaoPedido &e, SaidaCampo saida);
ResultadoCampo CodPedidoExit2(DigitacaoPedido &e, SaidaCampo saida);
ResultadoCampo CodClienteExit2(DigitacaoPedido &e, SaidaCampo saida);
// The client chosen in the client search (Enter on an empty client): refused when blocked for an
// operation that makes receivables or inactive; else its code and name go into the header.
ResultadoCampo FClientePesquisado(DigitacaoPedido &e, const QString &codCliente);
ResultadoCampo CodPrazoExit2(DigitacaoPedido &e, SaidaCampo saida);
// The payment terms released for the order's client (CLIENTE.PRAZOPGTOLIBERADO, three-character codes
// one apart): the codes the term list offers; empty: every term.
QStringList FPrazosLiberados(const DigitacaoPedido &e);
// PFiltraPrazosCliente, on leaving the client: the released terms, the term typed cleared when outside them.
QStringList PFiltraPrazosCliente(DigitacaoPedido &e);
ResultadoCampo CodVendedorExit2(DigitacaoPedido &e, SaidaCampo saida);
// The second seller: active ones only; Enter takes the seller's commission into Comissao2.
ResultadoCampo CodVendedor2Exit2(DigitacaoPedido &e, SaidaCampo saida);
// ComissaoExit / Comissao2Exit, on any exit: a negative commission is refused and cleared, the focus
// back to it (to the sale type when it is disabled).
ResultadoCampo ComissaoExit2(DigitacaoPedido &e, bool segunda);
ResultadoCampo CodTransptExit2(DigitacaoPedido &e, SaidaCampo saida);
ResultadoCampo DescontoPercExit2(DigitacaoPedido &e, SaidaCampo saida);
// The project (PARAFAT.USACONTROLEPROJETOS "S"): of the branch, open and of the order's client; a
// refused one becomes 0; the accepted one's name goes into the field's hint.
ResultadoCampo CodProjExit2(DigitacaoPedido &e, SaidaCampo saida);
ResultadoCampo TipoVendaExit2(DigitacaoPedido &e, SaidaCampo saida);
ResultadoCampo FDescontoVlrValido(DigitacaoPedido &e);
ResultadoCampo FValidaVendaAVista(DigitacaoPedido &e);

// What follows a saved header.
enum class AposGravar
{
    Nada,
    Itens,   // the items half of the new order
    Faturar, // complement notes and adjustment operations go straight to invoicing
};
struct ResultadoGravacao : shell::Recusa
{
    AposGravar depois = AposGravar::Nada;
};

// "&OK": the checks in order, the save of the header in one transaction, the state after it. A new
// order of a return whose returned order was not given refuses with the question whether to give it
// (Recusa::perguntando) until `respostas` holds the clerk's answer: Yes goes back to the field, No
// saves without it.
ResultadoGravacao BtOkCabClick(DigitacaoPedido &e, const shell::Respostas &respostas = {});

// The header row (append in "I", edit in "A") with its complement, audit and integration rows,
// inside the caller's transaction, under the number in the order field.
void PGravaCamposPedidoC(DigitacaoPedido &e);

// PAtualizaPrecosTipoVenda, inside the caller's transaction: every stored item of the order in the
// header (branch, "51", client, order) gets the default price of its product and grade under the
// header's sale type (lines without a product register keep theirs). A product no longer registered
// throws, so nothing of the re-pricing stays.
void PAtualizaPrecosTipoVenda(DigitacaoPedido &e);
// The save re-prices the stored items: an altered order whose sale type is not the stored one.
bool FRepreciaPorTipoVenda(const DigitacaoPedido &e);

// PCopiaProfissionalDevolucao (operations of type "A"), inside the header's transaction: the professional
// and commission of the returned order's COMPPEDIDOC into this order's row, written when missing.
void PCopiaProfissionalDevolucao(DigitacaoPedido &e);

// The deletion of the loaded order with everything that belongs to it, in one transaction;
// throws "Ocorreu um erro na exclusão.\r" + the reason, everything rolled back. `falhaTeste` runs
// inside the transaction just before the header goes (tests inject a failure there).
void PExcluiCab(DigitacaoPedido &e, const std::function<void()> &falhaTeste = {});

} // namespace faturamento
