#pragma once

#include "pdv/GravaPedido.h"
#include "pdv/PedidoBalcao.h"

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The port between the order screen's F12 and the closing form "Finalizar Venda": the screen fills
// DadosEncerramento once its checks passed and hands it over; the form collects the payments and,
// on its confirm, writes the order and the whole payment in one transaction. Logic only: the form
// (pdv/ui) implements the port, the tests put a fake in its place.
namespace pdv {

// The key of one counter order.
struct ChavePedido
{
    QString codEmpresa;
    QString tipoPedido = kTipoPedidoPdv;
    QString codPedido;
    QString codCliente;
};

// The cash payment term: the closing compares agreements' terms with it.
inline const QString kCodPrazoAVista = QStringLiteral("000");

// What F12 hands the closing form, filled before it is shown.
struct DadosEncerramento
{
    ChavePedido chave;
    QString codPrazoAVista = kCodPrazoAVista;
    Decimal totalVenda; // after the order's discount, with the freight
    Decimal totalGeral; // that total plus the discount
    // The discount value (DescontoCalculado), with the exchange's value when the order comes from
    // a quote or carries an exchange; then `recalculaTroco` asks the closing for its change again
    // (PValorTroco) before it is shown.
    Decimal desconto;
    bool recalculaTroco = false;
    Decimal vlrTroca, percDescontoTroca; // the exchange's value and its share of the total
    QString codCliente, nomeCliente;     // the client field and its name
    bool clienteVisivel = true;          // the client field is shown on the order screen
    QString codPrazo, nomePrazo;         // the payment term and its description
    QStringList observacoes;             // LinhasObservacao
    QDate dataReceber;                   // FDataReceber: the receivables' issue date
    // The order as keyed on the screen and how its writer runs (BotaoGravacao F12, the option);
    // the closing writes it inside its own transaction.
    PedidoBalcao pedido;
    GravacaoPedido gravacao;
    // Billing again (BtRefaturarClick): the closing undoes the order's earlier billing inside its own
    // transaction (ICancelamentoFaturamento::FCancelaFaturamento) before it bills anew.
    bool refatura = false;
    // Esc on the closing form clears the screen's release password when it is shown, so a password
    // typed for this F12 does not release the next one by itself.
    std::function<void()> limpaSenhaLiberacao;
    // The closing changed the order's client or term (receivables Ok, a cheque client's credit):
    // the screen shows this data's client and term again.
    std::function<void(const DadosEncerramento &)> recebeClientePrazo;
};

// What the closing answers in place of the flags it used to set on the screen.
struct ResultadoEncerramento
{
    bool vendaEncerrada = false;  // the closing completed and saved the order (VendaEncerrada)
    bool iniciarInclusao = false; // the closing cleared itself: start a new order (IniciarInclusao)
    QString numero;               // the order written, 8 digits; empty when nothing was written
};

// The sale closing form (TFPDVEnc). `encerra` shows it modally over the active window, created once
// and kept, and returns when it is closed; a left or refused closing wrote nothing.
class IDialogoEncerramento
{
public:
    virtual ~IDialogoEncerramento() = default;
    virtual ResultadoEncerramento encerra(const DadosEncerramento &dados) = 0;
};

} // namespace pdv
