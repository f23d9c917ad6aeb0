#pragma once

#include "billing/faturamento/DadosFatura.h"

// The ICMS substitution of an invoice: summed from the items when the operation types it, else
// computed item by item from the product's parameters of the client's ICMS region.
namespace faturamento {

struct StNota
{
    Decimal baseCalculada{}, valorCalculado{}; // BaseSubsTribCalculada, ValorSubsTribCalculado
    Decimal baseNota{}, valorNota{};           // BaseSubsTribNota, ValorSubsTribNota
    Decimal somaPercBase{}, somaPercIcms{};
};

// One item's answer: the running totals after it, the sums of the rates and its own base and value.
struct ResultadoStItem
{
    Decimal somaPercBase{}, somaPercIcms{}, valorAcumulado{}, baseAcumulada{}, baseItem{}, valorItem{};
};

struct ContextoSt
{
    const OperacaoFatura &operacao;
    const ParametrosFatura &parametros;
    const ClienteFatura &cliente;
    const std::vector<ItemFatura> &itens;
    Decimal descontoPerc{};
    bool imprimir = true;         // CheckImprimir
    bool notaComplemento = false; // FNotaComplemento
    bool devolucaoComImpostos = false;
};

ResultadoStItem PCalculaSubsTribItem(const ItemFatura &item, const ContextoSt &c, StNota &st);

struct ResultadoSt
{
    bool manual = false;             // FSubsTribManual answered: the items' typed ST
    bool edicaoStHabilitada = false; // IcmsSubsTrib and BaseCalcSubsTrib enabled (typed ST only)
};
// Adds the ST to `valorNotaFiscal`. `desmarcandoImprimir`: the clerk is just unticking "Imprimir",
// so the value already in the total comes off it.
ResultadoSt PCalculaSubsTrib(const ContextoSt &c, StNota &st, Decimal &valorNotaFiscal,
                             bool desmarcandoImprimir = false);

} // namespace faturamento
