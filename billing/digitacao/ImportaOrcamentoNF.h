#pragma once

#include "billing/digitacao/CfopItensPedido.h"
#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/regras/EstoqueEntrada.h"
#include "stock/ColecoesLotes.h"
#include "stock/ImportaOrcamento.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A quote turned into a new order of the entry (FImportaOrcamento): its checks against the header,
// the items it will write with their taxes, CFOP and stock rules, the lots asked before anything is
// written, then one transaction with the header, items, kit components, instalments, descriptions,
// serial reservations and lots, the quote's reservation released and its mark.
namespace faturamento {

// The release prompt's answer for a quantity short of stock: the text typed, only compared, never kept
// nor logged; none when the prompt was cancelled.
struct LiberacaoImportacao
{
    QuantidadeProduto quantidade;
    std::optional<QString> senha;
};

struct PassosImportacao
{
    // Stock rule "S": what the clerk answered at the release prompt for each quantity a run stopped at
    // (ResultadoImportacao::pedeLiberacao). A quote's item not released stays out; a counter order's list
    // not released is not imported.
    std::vector<LiberacaoImportacao> liberacoes;
    // The lot dialog over the entry's lot table (its lot-controlled items); none: left without lots.
    std::function<std::unique_ptr<estoque::TColProdsLotes>(DigitacaoPedido &)> informaLotes;
    // PARANF.IMPORTACFOPORCPDV with two CFOPs per header field: whether the clerk confirms the CST and
    // CFOP of the items (one row per product) against the header's CFOPs before anything is written (a
    // run stops with them in ResultadoImportacao::pedeCfops); off: as proposed.
    bool confirmaCfops = false;
    // The rows as the clerk left them in that dialog, for the run again.
    std::optional<std::vector<ItemCfop>> cfopsConfirmados;
    // Tests: runs inside the import's transaction, after its writes.
    std::function<void()> falhaTeste;
};

struct ResultadoImportacao : shell::Recusa
{
    bool importado = false;
    bool cancelaCabecalho = false; // the header's "&Cancelar" follows the message
    // Stock rule "S": the quantity (a counter order's: the first of its list) that needs the release
    // password; nothing was written. The form asks it and runs the import again with the answer in
    // PassosImportacao::liberacoes.
    std::optional<QuantidadeProduto> pedeLiberacao;
    // The items' CST and CFOP rows, as proposed, for the clerk to confirm; nothing was written. The form
    // shows them and runs the import again with PassosImportacao::cfopsConfirmados.
    std::optional<std::vector<ItemCfop>> pedeCfops;
};

// The answer given for `q`, if any.
const LiberacaoImportacao *FLiberacaoDada(const PassosImportacao &passos, const QuantidadeProduto &q);
// What a run refuses with when `q` needs the release password.
ResultadoImportacao FPedeLiberacao(const QuantidadeProduto &q);

// "Importa Or&ç.": refused before the dialog for an operation, date or number not given yet.
shell::Recusa FPodeImportarOrcamento(DigitacaoPedido &e);

ResultadoImportacao FImportaOrcamento(DigitacaoPedido &e, const estoque::TOrcamentoImportado &escolha,
                                      const PassosImportacao &passos = {});

inline const QString kMsgErroImportacaoOrcamento =
    QStringLiteral("Ocorreu um erro durante a importação do orçamento:\r");

} // namespace faturamento
