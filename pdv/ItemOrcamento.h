#pragma once

#include "pdv/CodigoProduto.h"
#include "pdv/EntradaItem.h"
#include "pdv/PedidoBalcao.h"

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A quote's line placed into the counter order through the grid's own item steps (code, grade,
// quantity, price), so that it passes every check a typed line passes.
namespace pdv {

// The quote's item (OrcItem).
struct LinhaOrcItem
{
    QString codEmpresa, codProd, codGrade, tipoPreco;
    Decimal quantidade, precoUnit, descontoVlr;
};

struct CargaItemOrcamento
{
    bool precoDoOrcamento = true;   // LinhaLimitePreco is not below the line
    bool importaPrecoAtual = false; // PARAPDV.ImportaOrcPrecoAtual "S": the product's current price
    Decimal taxaAcrescimo;          // TaxaAcrescimo, a percentage over the quote's price
    bool permiteLoteNoPdv = false;
    // Quantidades: the quantity to place for the product and grade; none takes the quote's.
    std::function<std::optional<Decimal>(const QString &codProd, const QString &codGrade)> quantidade;
    // FDescricaoGrade of the product and grade; empty when the product has no such grade.
    std::function<QString(const QString &codProd, const QString &codGrade)> descricaoGrade;
    // PPreenchePreco of the product and grade, for ImportaOrcPrecoAtual; without it the price the
    // code step found.
    std::function<Decimal(const ProdutoPdv &produto, const QString &codGrade)> precoAtual;
    // The quantity and price rules of the product (multiples, price editability, decimals);
    // without it the product's multiple and a price the system fills.
    std::function<RegrasLinha(const ProdutoPdv &produto)> regras;
};

struct ResultadoItemOrcamento
{
    bool aceito = false;
    bool linhaRecusada = false; // the resolution refused the product itself (LinhaRecusada)
    bool semEstoque = false;
    shell::Recusa recusa; // the step's reason, for the import to show when it shows messages
    std::vector<shell::Aviso> avisos;
};

// FCarregaItemOrcamento: the quote's item into the last line (a new one after a completed line):
// code, grade, quantity (Quantidades or the quote's), price type and, for lines up to the price
// limit, the quote's price less its discount with the surcharge (or the current price); then the
// quantity and, where the price may be edited, the price checks. Any refusal ends it; the line
// stays as the refusing step left it.
ResultadoItemOrcamento FCarregaItemOrcamento(std::vector<ItemPedido> &itens, const LinhaOrcItem &orcItem,
                                             IConsultaProdutos &consulta, ContextoCodigo contexto,
                                             const CargaItemOrcamento &carga);

} // namespace pdv
