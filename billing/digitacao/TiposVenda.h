#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace db {
class Conexao;
}

// The sale type register "Cadastro Tipo de Venda" (TIPOVENDA with the payment terms each type
// allows, PRAZOSTIPOVENDA): the price column a sale uses, a discount or a surcharge, the commission,
// the cash-sale and gift marks, the seller of installations that name one.
namespace faturamento {

inline const QString kMsgCodigoTipoVendaEmBranco =
    QStringLiteral("Código do tipo de venda não pode ficar em branco.");
inline const QString kMsgCodigoTipoVendaInvalido = QStringLiteral("Código inválido.");
inline const QString kMsgDescricaoTipoVendaEmBranco = QStringLiteral("Descrição não pode ficar em branco.");
inline const QString kMsgDescontoTipoVendaAcimaDe100 =
    QStringLiteral("Valor do desconto não pode ser maior que 100%.");
inline const QString kMsgAcrescimoDesconsiderado =
    QStringLiteral("Não é possível cadastrar acréscimo e desconto no mesmo tipo de venda.\rO acréscimo será "
                   "desconsiderado.");
inline const QString kMsgDescontoDesconsiderado = QStringLiteral(
    "Não é possível cadastrar acréscimo e desconto no mesmo tipo de venda.\rO desconto será desconsiderado.");
inline const QString kMsgVendedorTipoVendaNaoCadastrado =
    QStringLiteral("Código do Vendedor não cadastrado.");

// The installation variant under which a sale type names its seller.
inline const QString kVarianteTipoVendaComVendedor = QStringLiteral("TipoVendaComVendedor");

const shell::DescricaoCadastro &descricaoTipoVenda();
// The area's registers in the one list (the structural check reads them there).
void registraCadastros();

// The code after the last one in key order, four digits ("0001" on an empty table).
QString FProximoTipoVenda(db::Conexao &conexao);

// USARPRECO's captions in the order the choice shows them, and the stored code of each ("4" is
// "Nenhum", "5" "Preço 4").
const QStringList &valoresUsarPreco();
const QStringList &legendasUsarPreco();

// Discount and surcharge exclude each other. Leaving the discount: above 100 is refused (nothing
// changes); both above zero zero the surcharge with its notice. Leaving the surcharge (and Ok): both
// above zero zero the discount with its notice.
struct DescontoAcrescimo
{
    Decimal desconto, acrescimo;
    QString aviso;  // the notice shown
    QString recusa; // the discount refused
};
DescontoAcrescimo FSaidaDesconto(const Decimal &desconto, const Decimal &acrescimo);
DescontoAcrescimo FSaidaAcrescimo(const Decimal &desconto, const Decimal &acrescimo);

// The row check of Ok: the surcharge wins over the discount (the notice among the warnings), then
// a discount above 100 is refused; the cash sale unchecked is kept empty, never "N".
shell::Recusa FValidaTipoVenda(db::Conexao &conexao, const shell::DescricaoCadastro &d,
                               shell::RegistroCadastro &r);

// Every payment term as the "Prazos" list shows it: code " - " description, by code.
std::vector<std::pair<QString, QString>> FPrazosParaTipoVenda(db::Conexao &conexao);
// The terms a sale type allows (none: it restricts none).
QStringList FPrazosDoTipoVenda(db::Conexao &conexao, const QString &codTVenda);
// Inside the save's transaction: the sale type's terms rewritten whole (deleted, then one row per
// checked term), its empty cash-sale mark kept empty.
void PGravaPrazosTipoVenda(db::Conexao &conexao, const QString &codTVenda, const QStringList &prazos);
// Inside the deletion's transaction: the sale type's terms.
void PExcluiPrazosTipoVenda(db::Conexao &conexao, const QString &codTVenda);

} // namespace faturamento
