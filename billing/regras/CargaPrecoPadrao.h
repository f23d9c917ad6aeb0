#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Conexao;
}

// What the item's default price (FPrecoPadrao) reads of the database for a product and grade:
// its prices (the branch's with PARAFAT.PRECOPORFILIAL "S"), the grade's price, the promotion, the
// price the order's sale type prescribes, the payment term's surcharge and the SUS flag.
namespace faturamento {

struct EntradaPrecoPadrao; // billing/regras/ChecagensItem.h

struct ContextoPrecoPadrao
{
    QString codEmpresa, precoPorFilial;
    QDate dataMovimento;
    QString codTVenda, codPrazo; // the header's, blank when none
    int nivelPreco = 0;          // the price level the clerk picked, 0 none
    std::optional<QString> usaSusNf;
};

// FPrecoPadrao's input into `entrada`; false when the product is not registered. Without unit
// conversion: the price of the sale unit.
bool FCarregaPrecoPadrao(db::Conexao &conexao, const ContextoPrecoPadrao &ctx, const QString &codProd,
                         const QString &codGrade, EntradaPrecoPadrao &entrada);
// The default price itself; none when the product is not registered.
std::optional<Decimal> FPrecoPadraoDoItem(db::Conexao &conexao, const ContextoPrecoPadrao &ctx,
                                          const QString &codProd, const QString &codGrade);

} // namespace faturamento
