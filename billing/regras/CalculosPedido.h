#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The computations the entry runs over its order: the CFOP nature against the client's state, the
// total by CFOP, the consignment balance, the lots of an item and the cash period.
namespace faturamento {

// FValidaNaturezaCliente.
struct NaturezaCliente
{
    QString tpOperacao, nop; // the operation's type and its "9999/9999" CFOP text
    QString estadoCliente, ufFilial;
    bool clienteAvulsoGeraNf = false; // PARAFAT.GERANFCLIENTEAV "S" (the column present)
    QString clienteAv, codCliente;    // PARAFAT.CLIENTEAV and the order's client
    bool avisarNopErro = false;       // PARAFAT.AVISARNOPERRO "S": the warning blocks
    QString notaImportacao;           // the import's note, empty outside an import
};
inline const QString kMsgNaturezaErrada =
    QStringLiteral("O campo natureza a imprimir da operação escolhida aparentemente esta\rerrado. Se o "
                   "cliente é da própria UF "
                   "onde a empresa esta instalada este\rcampo começa com 5 ou 1, se a operação é "
                   "interestadual começa com 6 ou "
                   "2,\re se a operação é internacional começa com 7 ou 3!\r");
// Accepted, with the nature message as a notice when it only warns; refused on CodCliente when it
// blocks.
shell::Recusa FValidaNaturezaCliente(const NaturezaCliente &n);

// FTotalPedidoPorCFOP over the order's items.
struct ItemTotal
{
    Decimal quantidade, qtAuxRecPorCfop, precoUnit, descontoVlr;
};
// The order entry passes the invoice's decimals (shell::FDecimaisValorNota), so the total shown is
// the one each invoice of the order is written with.
struct TotalPorCfop
{
    int decimais = 0;          // 0: PARAFAT.DECIMAISPRECOSPRODUTO
    int decimaisParametro = 0; // PARAFAT.DECIMAISPRECOSPRODUTO
    QString tipoFrete;
    Decimal valor1, valor2, valor3, valor4, descontoValor, descontoPerc;
    bool aplicaDesconto = false;
};
Decimal FTotalPedidoPorCFOP(const std::vector<ItemTotal> &itens, const TotalPorCfop &t);

// FSaldoConsignacao's balance from the agent's movements: "01" and "05" add, the others subtract;
// with `estoque` (the return of unsold goods) capped by the stock on hand.
struct MovimentoConsignacao
{
    QString tipoMov;
    Decimal quantidade;
};
Decimal FSaldoConsignacao(const std::vector<MovimentoConsignacao> &movimentos,
                          const std::optional<Decimal> &estoque);

// FLotesSuficientes: the quantity, to two decimals, not above what the lots hold, to two decimals.
bool FLotesSuficientes(const Decimal &quantidade, const Decimal &saldoLotes);

// FDataNoPeriodoCaixa: the branch's PERICXA row (none: false) holds the date.
struct PeriodoCaixa
{
    QDate dataIni, dataFim;
};
bool FDataNoPeriodoCaixa(const std::optional<PeriodoCaixa> &periodo, const QDate &data);
// What the refusal adds: the dates the branch's period has (or that it has none) and the movement
// date, so that the clerk sees which side is wrong.
QString FTextoPeriodoCaixa(const std::optional<PeriodoCaixa> &periodo, const QDate &data);

} // namespace faturamento
