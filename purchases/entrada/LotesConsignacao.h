#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The lots of a consignment return or of the supplier's invoicing of consigned goods, as the window
// "Devolução de Lotes na Consignação" lists them and checks what is typed: each open lot of the agent's
// consignments of the product with its balance, the quantity to settle of each, and the lot list (MvLotesTmp)
// the item save writes.
namespace compras {

struct LinhaLoteConsignado
{
    QString codLote;
    QDate fabricacao, validade; // of the lot's receipt (LOTES "01"), invalid when none
    QString documento;          // the consignment's
    Decimal saldo;              // of the lot in that consignment
    std::optional<Decimal> baixar;
};

struct LotesConsignados
{
    shell::Recusa recusa{}; // no consignment, or no lot with a balance
    std::vector<LinhaLoteConsignado> linhas;
};
// FDevLotesConsigActivate's rows: the consignments of the branch, the agent (the supplier's client for a
// return, else the supplier), the product and grade (only the origin invoice's order when `docOrigem` is
// filled); every lot with a balance above zero, with what MvLotesTmp already holds for it.
LotesConsignados FLotesConsignados(db::Conexao &conexao, const OperacaoEntrada &op, const QString &codEmpresa,
                                   const QString &codFornec, const QString &codCliente,
                                   const QString &codProd, const QString &codGrade, const QString &docOrigem,
                                   const std::vector<LinhaLoteEntrada> &mvLotesTmp);

// A quantity typed in "Quant. Baixar" ("." are thousands: "1.500,00" is 1500), read; none when not a number.
std::optional<Decimal> FQuantidadeDigitada(const QString &texto);

// GridLotesKeyDown: the typed quantity of a row against its balance and, with the rows above it, against the
// item's quantity (both to 4 decimals).
shell::Recusa FConfereQuantidadeLote(const QString &texto, const Decimal &saldo, const Decimal &totalAcima,
                                     const Decimal &quantidadeItem);

// BtOkConsigClick: the typed total must equal the item's quantity; then the rows typed become MvLotesTmp
// (movement "01", the invoice's number, the consignment's document as origin).
shell::Recusa FConfirmaLotesConsignados(const std::vector<LinhaLoteConsignado> &linhas,
                                        const Decimal &quantidadeItem, const QString &codEmpresa,
                                        const QString &numeroNf, const QString &codProd,
                                        const QString &codFornec, std::vector<LinhaLoteEntrada> &mvLotesTmp);

} // namespace compras
