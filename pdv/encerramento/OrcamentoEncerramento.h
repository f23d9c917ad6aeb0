#pragma once

#include "pdv/OrcamentoPdv.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/FormasOrcamento.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The closing of an order made from a quote starts with the quote's payment: its client, agreement,
// post-dated cheque or receivables with the instalments moved to the sale date, its exchange and its
// service fee; the cash is then refused where the quote was made for another form.
namespace pdv {

struct ParametrosOrcamentoEncerramento
{
    bool importaFormaPagamento = false; // PARATLM.PDVIMPORTAFORMAPAGORC "S"
    FormasOrcamento formas;
};
ParametrosOrcamentoEncerramento FCarregaParametrosOrcamentoEncerramento(db::Conexao &conexao);

// What the order screen says of the order.
struct PedidoOrcamentoEncerramento
{
    QString codCliente, nomeCliente; // CodCliente2, MostraCliente2
    Decimal totalGeral;              // the order screen's TotalGeral
    Decimal totalOrcamento;          // TotalOrcamentoImportado
    Decimal taxaServico;             // TaxaServicoOrcamento
    QString codPrazo;                // the order's term
    Decimal aumentoPrecoPrazo;       // CONDPAG.AUMENTOPRECO1 of that term
    Decimal taxaAumentoPreco;        // FTaxaAumentoPreco of the order
    QString codPedido, codVendedor;
    QString dataPedido; // "dd/mm/yyyy"
    QDate dataMovimento;
    TrocaPedido troca; // the exchange the sale carries already
    QString descForma; // FORPGTO.DESCFORMA of the quote's form, empty when not found
};

// What the form shows in the tabs' fields afterwards (the state gets the rest).
struct PreenchimentoOrcamento
{
    QString codCliente, nomeCliente;
    Decimal valorConv, valorCh, valorRec;
    std::optional<QString> codPrazo; // set (or cleared) in the receivables tab
    bool parcelasInformadas = false; // the quote's instalments stand as the tab's own
    QDate dtEmissao, dtEntrada;      // the cheque tab's dates, when the quote was for cheques
    bool acrescimoHabilitado = true;
    std::optional<TrocaPedido> troca; // the exchange rebuilt from the quote
};

// Steps A to E. `financiamento` tries the quote's financing (true when taken over).
PreenchimentoOrcamento PPreencheOrcamento(EstadoEncerramento &e, const CabecalhoOrcamentoPdv &orc,
                                          const PedidoOrcamentoEncerramento &pedido,
                                          const ParametrosOrcamentoEncerramento &param,
                                          const std::vector<LinhaOrcItem> &itensTroca,
                                          const std::function<bool()> &financiamento = {});

// The cash refused for a quote made for cheques, agreements or receivables; none otherwise.
shell::Recusa FRecusaDinheiroOrcamento(const QString &codForma, const ParametrosOrcamentoEncerramento &param);
// The agreement tab refused for a quote made for cheques or receivables.
shell::Recusa FRecusaConvenioOrcamento(const QString &codForma, const ParametrosOrcamentoEncerramento &param);

} // namespace pdv
