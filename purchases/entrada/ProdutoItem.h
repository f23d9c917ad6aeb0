#pragma once

#include "purchases/entrada/Itens.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// The item's product and quantity as the clerk leaves them with Enter: what the readers found of
// the product, its stock in consignment, the entry's item and the purchase order is passed in;
// each check answers its refusal and what it puts into the item.
namespace compras {

struct ProdutoDoItem
{
    QString codProd{};
    QString ativo{}, bloqueado{}; // ATIVO, PRODBLOQUEADO
    bool kit = false;             // KITPADRAO has rows of it
    QString codProdBaixa{};       // the product whose stock it lowers
    Decimal fatorConvBaixa{};
    QString multDivBaixa{};
};
// COMPPROD of the branch and the working grade.
struct ConsignadoDoProduto
{
    Decimal estoqueEmConsig{}, estoqueConsig{}, quantBloqueada{};
};
// The purchase order's rows of the product (sums).
struct OrdemDoProduto
{
    Decimal pedida{}, entregue{};
};

struct EntradaProdutoItem
{
    std::optional<ProdutoDoItem> produto; // nullopt: not found by any key
    QString modoItem;                     // "I", "A", "E" or "CItens"
    bool okComFoco = false;
    QString atualEst, devConsig, fatMercConsig; // of the header's operation
    std::optional<ConsignadoDoProduto> consignado;
    QString nfOrigem;                    // a return's origin invoice, when shown and filled
    std::optional<Decimal> devolvivel;   // what is still returnable of it
    bool itemExiste = false;             // the entry already holds the product (this grade)
    bool comOrdem = false;               // NumeroOc filled
    std::optional<OrdemDoProduto> ordem; // nullopt: the order does not list the product
    int prodNaoCadOC = 0;
    int decimaisQuantidade = 2;
};
struct ProdutoChecado
{
    shell::Recusa recusa{};
    std::vector<shell::Aviso> avisos{};
    bool limpaItem = false;                     // PLimpaItens
    std::optional<Decimal> quantidadeDaOrdem{}; // ordered − delivered, the item pre-filled from the order
};
ProdutoChecado CodProdExit2(const EntradaProdutoItem &e);

struct EntradaQuantidade
{
    bool habilitado = true;
    QString codProd;
    QString modoItem;
    Decimal quantidade;
    int decimais = 2;
    bool okComFoco = false;
    std::optional<int> seriesDigitadas;     // a serial-controlled product under serial control
    std::optional<Decimal> saldoConsignado; // an operation that returns or bills consigned goods
    bool devConsig = false;                 // else it bills them (FATMERCCONSIG)
    std::optional<Decimal> loteConsumido;   // Alteração under batch control
    Decimal quantidadeGravada;              // the stored row's
    QString nfOrigem;
    std::optional<Decimal> devolvivel;
    std::optional<QuantidadeOrdem> ordem;
};
// The fractions rule (FValidaFracionado) reads the product's unit and is the caller's, before this.
ItemChecado QuantidadeExit2(const EntradaQuantidade &q);

} // namespace compras
