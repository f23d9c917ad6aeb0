#pragma once

#include "products/UltimasEntradas.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <QStringList>

#include <optional>
#include <vector>

// What the items page shows beside the item being typed: the product's last purchase in any
// branch, and the product's three last entries pushed when an item is saved.
namespace compras {

struct DadosUltimaEntrada
{
    QDate data;
    QString fornecedor, nomeFornecedor;
    Decimal quantidade;
    Decimal precoNf; // as stored
    Decimal preco;   // shown: with its IPI when PARACAD.DADOSESTATISTICOSIPINFENT is "S"
};
// The newest entry of the product in every branch (entry date, then NUMORD); nullopt when none.
std::optional<DadosUltimaEntrada> PDadosUltimaEntrada(db::Conexao &conexao, const QString &codProd,
                                                      bool precoComIpi);
// The unit price the item takes from the last entry (PARATLM.PegaPrecoUltimaEntrada "S"): only on an
// item being included, its Ok not focused and no purchase order on the entry.
std::optional<Decimal> FPrecoDaUltimaEntrada(const std::optional<DadosUltimaEntrada> &ultima, bool pegaPreco,
                                             const QString &modoItem, bool okComFoco, const QString &numeroOc,
                                             int decimais);

// A product that shares the typed reference, as the choice grid lists it.
struct ProdutoReferencia
{
    QString referencia, campoLivreFornecedor, descricao, unidadeSaida;
    Decimal preco;
    QString campoLivre1, fabricante, refFabricante, codProd;
    Decimal estoque;
    QString codLocal;
    QString ativo, bloqueado; // ATIVO, PRODBLOQUEADO
};
// The grid's header: the two free captions are the installation's (PARACAD).
QStringList FCabecalhoGridProdRef(const QString &campoLivreForn1, const QString &campoLivreProd1);
// The products the grid offers: active and not blocked. Empty: the first product is taken.
std::vector<ProdutoReferencia> FLinhasGridProdRef(const std::vector<ProdutoReferencia> &encontrados);
// BaseIcm entered on a new item with an ICMS rate: 100; otherwise what was typed.
Decimal FBaseIcmAoEntrar(const QString &modoItem, const Decimal &aliqIcm, const Decimal &baseIcm);

// The item saved pushes its entry onto the product's last entries, in the caller's transaction;
// nothing (and true) for an operation listed in PARAFAT.GravaCusto. False when the product is not
// registered.
bool PEstatisticaProd(db::Conexao &conexao, const QString &gravaCusto, const QString &codOper,
                      const QString &codProd, const produtos::UltimaEntradaProduto &entrada);

} // namespace compras
