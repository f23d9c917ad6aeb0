#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The lines an order's printout writes under a kit item, one per component, whichever table the
// order keeps its components in (the counter's PEDIDOIKIT or the standard kit, the order/NF entry's
// BAIXANF): the component's description and unit come from the product register.
namespace estoque {

struct ComponenteKitImpresso
{
    QString codProd;
    Decimal quantidade;           // for the whole item
    std::optional<Decimal> preco; // printed only when given
};

// "- ", the description (cut or padded to 50), " ", the quantity "#,#00.00" right-aligned in 7 (a
// wider quantity is printed whole), " ", the unit (3) and, when given, " R$" and the price.
QString FLinhaComponenteKit(const QString &descricao, const Decimal &quantidade, const QString &unidade,
                            const std::optional<Decimal> &preco, const QString &mascaraPreco);

// One line per component, in the order given; an unknown product prints a blank description and unit.
QStringList FLinhasComponentesKit(db::Conexao &conexao, const std::vector<ComponenteKitImpresso> &componentes,
                                  const QString &mascaraPreco = {});

} // namespace estoque
