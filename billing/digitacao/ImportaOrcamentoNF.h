#pragma once

#include "billing/digitacao/CfopItensPedido.h"
#include "billing/digitacao/DigitacaoPedido.h"
#include "stock/ColecoesLotes.h"
#include "stock/ImportaOrcamento.h"

#include <functional>
#include <memory>

// A quote turned into a new order of the entry (FImportaOrcamento): its checks against the header,
// the items it will write with their taxes, CFOP and stock rules, the lots asked before anything is
// written, then one transaction with the header, items, kit components, instalments, descriptions,
// serial reservations and lots, the quote's reservation released and its mark.
namespace faturamento {

struct PassosImportacao
{
    // Stock rule "S": the release password for the quantity; false leaves the item out.
    std::function<bool(const QString &codProd, const QString &codGrade, const Decimal &quantidade)>
        autorizaQuantidade;
    // The lot dialog over the entry's lot table (its lot-controlled items); none: left without lots.
    std::function<std::unique_ptr<estoque::TColProdsLotes>(DigitacaoPedido &)> informaLotes;
    // PARANF.IMPORTACFOPORCPDV with two CFOPs per header field: the CST and CFOP of the items
    // (one row per product) confirmed against the header's CFOPs before anything is written; the rows
    // left as the clerk confirmed them. None: as proposed.
    std::function<void(std::vector<ItemCfop> &linhas, const QString &nop, const QString &nop2)> confirmaCfops;
    // Tests: runs inside the import's transaction, after its writes.
    std::function<void()> falhaTeste;
};

struct ResultadoImportacao : shell::Recusa
{
    bool importado = false;
    bool cancelaCabecalho = false; // the header's "&Cancelar" follows the message
};

// "Importa Or&ç.": refused before the dialog for an operation, date or number not given yet.
shell::Recusa FPodeImportarOrcamento(DigitacaoPedido &e);

ResultadoImportacao FImportaOrcamento(DigitacaoPedido &e, const estoque::TOrcamentoImportado &escolha,
                                      const PassosImportacao &passos = {});

inline const QString kMsgErroImportacaoOrcamento =
    QStringLiteral("Ocorreu um erro durante a importação do orçamento:\r");

} // namespace faturamento
