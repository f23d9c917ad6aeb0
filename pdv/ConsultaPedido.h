#pragma once

#include "pdv/ModeloPedido.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

// Reaching a counter order: the cash checks before an option, the order number typed in an
// option, the search list and the total shown for a loaded order.
namespace pdv {

// The cash checks of F2, F3 and F4 (BtInc, BtAlt, BtExc): inclusion is refused on a closed
// checkout day (PARAPDV.FINANCEIROSEMCAIXACHECKOUT "S"); the three need the user's one open cash
// of the working date (PARAFAT.USAABERTURACAIXA "S"). Other commands pass.
shell::Recusa FVerificaCaixaPdv(db::Conexao &conexao, const shell::Sessao &sessao, ComandoPedido comando);

// The typed order number as the field shows it (10 digits) and as the key holds it (8); longer
// input keeps its rightmost digits.
struct NumeroPedido
{
    QString campo;
    QString chave;
};
NumeroPedido FNumeroPedido(const QString &digitado);

// What the number check found of the order.
struct VerificacaoNumeroPedido : shell::Recusa
{
    NumeroPedido numero;
    bool encontrado = false;
    QString faturado; // "S" billed, "X" cancelled
    QString numCupom; // coupon of the fiscal-printer front end
    QString codOrc, codEmpresaOrc;
};

// CodPedidoExit2's checks for option `opcao` ("I", "A", "E", "C", "L"): blank, already there in
// an inclusion, missing elsewhere, an exchange's internal order, cancelled, billed (except in a
// listing), and an order imported by the fiscal-printer front end in "A" and "E".
VerificacaoNumeroPedido CodPedidoExit2(db::Conexao &conexao, const QString &filial, const QString &opcao,
                                       const QString &digitado);

// The search filter (TFDlgPesqPDVNFisc); empty dates are the widest period.
struct FiltroPedidos
{
    QDate inicio, fim;
    QString cliente;       // client code, 8 digits, or empty
    QString pedidoCliente; // second sale number, or empty
    bool somenteNaoFaturados = false;
};

struct LinhaPesquisaPedido
{
    QString codEmpresa, tipoPedido, codPedido, cliente, vendedor, observacao1, faturado;
    QString codCliente, codVendedor;
    QDate dataPedido, dataEntrega;
    Decimal descontoVlr, totalVenda;
};

// The branch's counter orders of the filter, by number: cancelled orders and the exchanges'
// internal orders are never listed.
std::vector<LinhaPesquisaPedido> FPesquisaPedidos(db::Conexao &conexao, const QString &filial,
                                                  const FiltroPedidos &filtro);

// The order total of the screen (PAplicaDescontoFrete): the lines' totals less the discount
// percentage (rounded to cents), plus the freight and its term surcharge unless the freight stays out.
Decimal FTotalPedidoTela(const std::vector<Decimal> &totaisLinhas, const Decimal &descontoPerc,
                         const Decimal &frete, const Decimal &taxaAumento, bool naoInsereFrete);

// The filter dialog's date checks. `foco` names the edit to clear and focus on a refusal
// ("DataIni" or "DataFim").
struct DatasFiltro
{
    QString dataIni, dataFim; // rewritten as "dd/mm/yyyy"
    shell::Recusa recusa{};
    bool ok() const { return recusa.aceita(); }
};
DatasFiltro FVerificaDataInicial(const QString &dataIni, const QString &dataFim, const QDate &hoje,
                                 int anoBase);
DatasFiltro FVerificaDataFinal(const QString &dataIni, const QString &dataFim, const QDate &hoje,
                               int anoBase);

} // namespace pdv
