#pragma once

#include "pdv/CodigoProduto.h"
#include "pdv/LiberacaoRemotaPdv.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/PrecosPdv.h"
#include "pdv/encerramento/PortaEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// F12's last checks before the order goes to the closing form, and the totals the form receives.
// Nothing is shown here: the screen shows the refusal and does what it asks.
namespace pdv {

// The closing's totals from the lines (FDesconto): the discount off the lines' sum at the order's
// percentage, to 2 decimals; then the freight with the term's surcharge on it, unless the freight
// stays out of the total (PARAFAT.NAOINSEREFRETE).
struct TotaisEncerramento
{
    Decimal descontoCalculado; // DescontoCalculado
    Decimal totalVenda;        // what the client pays: the lines less the discount, with the freight
    Decimal totalGeral;        // the closing's TotalGeral: totalVenda plus the discount
};
TotaisEncerramento FTotaisEncerramento(const std::vector<Decimal> &totaisLinhas,
                                       const DescontoPedido &desconto, const Decimal &frete,
                                       const Decimal &taxaAumento, bool naoInsereFrete);
// The same from the order as keyed or loaded.
TotaisEncerramento FTotaisEncerramento(const PedidoBalcao &pedido, bool naoInsereFrete);

// The lines' checks of F12, each over every line and the first refusal ending them: the quantity a
// multiple of the product's (PARAPDV.VALIDARMULTIPLOS), then the serial and lot controlled products.
// `linha` is the refused line's index.
struct LinhasEncerramento : shell::Recusa
{
    int linha = -1;
};
LinhasEncerramento FChecaLinhasEncerramento(IConsultaProdutos &consulta, const std::vector<ItemPedido> &itens,
                                            bool validarMultiplos, bool permiteLoteNoPdv);

// Whether the term makes a sale on credit: its days or its instalments. An empty term is the cash
// term's instalments alone.
bool FVendaAPrazo(db::Conexao &conexao, const QString &codPrazo);

// What the screen does after the credit limit stopped F12.
enum class AcaoLimiteEncerramento
{
    Nenhuma,
    MostraLiberacao, // the release controls shown, LiberacaoCredito "S", focus on the release password
    FocaSenha,       // the release password cleared and focused
    CancelaPedido,   // the screen's total 0 and the order abandoned through its cancel button
};

struct EntradaLimiteEncerramento
{
    QString checaLimiteCliente; // PARAFAT.CHECALIMITECLIENTE
    QString codCliente;         // the client field
    QString nomeCliente;
    QString codPrazo;
    bool prazoVisivel = true;
    bool pedidoDeOrcamento = false;
    Decimal totalGeral;     // the screen's total
    QString senhaLiberacao; // the release field as typed
    // The manager already released this order (the supervisor, or a remote approval taken earlier).
    bool liberado = false;
    LiberacaoRemotaPdv liberacaoRemota; // the request pending, if any
};

struct LimiteEncerramento : shell::Recusa
{
    AcaoLimiteEncerramento acao = AcaoLimiteEncerramento::Nenhuma;
    // The pending remote request was approved: the order counts as released and the request's
    // reason is done with.
    bool liberadoRemoto = false;
};

// F12's credit limit of a sale on credit under CHECALIMITECLIENTE "S" or "P", through
// PCREDITODISPONIVEL. An order from a quote on a term with agreements or of sale type 3 is not
// checked. Warnings of an accepted order (the remote approval's text) come back in `avisos`.
LimiteEncerramento FChecaLimiteEncerramento(db::Conexao &conexao, const shell::Sessao &sessao,
                                            const EntradaLimiteEncerramento &e);

void PTrocaClientePrazoEncerramento(DadosEncerramento &d, const QString &codCliente,
                                    const QString &nomeCliente, const QString &codPrazo,
                                    const QString &nomePrazo);

} // namespace pdv
