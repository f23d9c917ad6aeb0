#pragma once

#include "pdv/FaturamentoPdv.h"
#include "pdv/GravaPedido.h"
#include "pdv/PedidoBalcao.h"

#include "security/LiberaPedido.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The save of the counter order behind F10, F11 and the exchange button (BtGravarClick): the
// order's checks (overdue client, credit limit with the release password, a supervisor or an
// approved remote request, the delivery date, the items, the operation's stock), then the writing
// sequence in one transaction: the order, the shift stamp, F11's quick billing and the check of
// what it recorded. Nothing is shown here: the screen shows the refusal and does what it asks.
namespace pdv {

// The settings of the save, read once per save.
struct ParametrosGravacaoPdv
{
    int clienteAtrasoPdv = 0;   // PARAFAT.CLIENTEATRASOPDV: 1 warn, 2 refuse, 3 ask the release password
    QString checaLimiteCliente; // PARAFAT.CHECALIMITECLIENTE: "S", "P" or other
    bool permitirVendaCliBloq = false; // PARAPDV.PERMITIRVENDACLIBLOQ
    bool infVend = false;              // PARAFAT.INFVEND: F11 needs the seller
    bool gerarRecDataEntrega = false;  // PARATLM.GERARRECDATAENTREGA
    bool gerarRecDataFatura =
        false;                     // PARATLM.GERARRECDATAFATURA: F11's receivables issued on the working date
    bool baixaEstGrvPdv = false;   // PARATLM.BAIXAESTGRVPDV
    bool validarMultiplos = false; // PARAPDV.VALIDARMULTIPLOS
    bool avisaLimCredF10 = false;  // PARAPDV.AVISALIMCREDF10: the client's credit data shown first
    bool controleReceituario = false; // PARAFAT.CONTROLERECEITUARIO: F11 needs the prescription records
    ParametrosFaturamentoPdv faturamento;
};
ParametrosGravacaoPdv FCarregaParametrosGravacao(db::Conexao &conexao, const shell::Sessao &sessao);

// What the screen does after a refused check.
enum class AcaoGravacao
{
    Nenhuma,
    MostraLiberacao, // the release controls shown, focus on the release password
    FocaSenha,       // the release password cleared and focused
    CancelaPedido,   // TotalGeral 0 and the order cancelled
    FocaCliente,
    FocaVendedor,
    FocaGrade, // at `linha`, the quantity column
    FocaDataEntrega,
};

struct ResultadoGravacao : shell::Recusa
{
    AcaoGravacao acao = AcaoGravacao::Nenhuma;
    bool limiteExcedido = false; // LimiteExcedido "S": the release button asks for reason "06"
    int linha = -1;
    QString numero; // the order written, 8 digits
};

// What the screen does once the checks passed, before anything is written: the change panel of a
// new order (PARAFAT.INFTROCO), then the observations (PARAFAT.INFOBSERV).
enum class PassoAntesDeGravar
{
    Desiste,        // the change panel left with Esc: nothing written, nothing shown
    Grava,          // the writing sequence
    GravaPeloTroco, // the change panel's Ok: the writing sequence, its failures reported as its own
};

// What the screen hands the save besides the order.
struct PedidoAGravar
{
    PedidoBalcao pedido;
    GravacaoPedido gravacao;
    QString codPedidoCampo; // the order number field as shown
    QString senhaLiberacao; // the SenhaLib edit as typed
    // A release by a supervisor who is a manager (the screen's Alçada dialog).
    bool liberadoPorSupervisor = false;
    // The remote request written by the release button (LiberacaoRemotaPedida), and its reason.
    std::optional<seguranca::ChaveLiberacao> liberacaoRemota;
    QString motivoLiberacao; // "02" or "06"
    bool dataEntregaVisivel = false;
    bool vendedorVisivel = true;
    TurnoPdv turno;
    // The quick billing's extra data.
    std::vector<ParcelaDigitada> parcelas;
    bool consumoProprio = false;
    Decimal taxaAumento; // the term's surcharge on the freight
    // The answers to the quick billing's questions (the walk-in client's receivables, PGeraCxa's
    // cash): a question without one refuses the save (Recusa::perguntaSimNao), written nothing.
    shell::Respostas respostas;
    // Run once, after the checks; it may complete the order's observations. Unset: Grava. A save
    // run again after a question keeps its first answer.
    std::function<PassoAntesDeGravar(PedidoBalcao &pedido)> antesDeGravar;
};

// The save checks of a new or changed order, before anything is written. Warnings of an
// accepted order (the overdue client under ClienteAtrasoPdv 1) come back in `avisos`.
ResultadoGravacao FChecaGravacaoPdv(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const ParametrosGravacaoPdv &p, const PedidoAGravar &g);

// BtGravarClick without its widgets: the checks, then the writing sequence in one transaction
// (run again whole after a lock conflict). A failure rolls back and comes as a refusal
// "Não conformidade durante a inclusão do pedido:\r" (or "...alteração...") + reason, or the
// reason alone when it is the whole message; a question met inside comes as a refusal with it
// (Recusa::perguntaSimNao), nothing written, and the form runs the save again with its answer in
// `g.respostas`. On success the order in memory holds the stock its rows now take.
ResultadoGravacao BtGravarClick(db::Conexao &conexao, const shell::Sessao &sessao, PedidoAGravar &g);
ResultadoGravacao BtGravarClick(db::Conexao &conexao, const shell::Sessao &sessao,
                                const ParametrosGravacaoPdv &p, PedidoAGravar &g);

} // namespace pdv
