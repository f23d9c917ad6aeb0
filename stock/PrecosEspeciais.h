#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// The special price of a product for a sale, and the ICMS-ST per unit of a purchase invoice.
namespace estoque {

// Whom and what a special price is looked up for.
struct ChavesPrecoEspecial
{
    QString codProd;
    QString codCliente;
    QString codClasseCliente;
    QString codTipoVenda;
    QString codGrade; // one to three characters are read as a number and zero-padded to 4
    QDate data;
};

// The statement the counter order screen prepares: every column of PRECOSESPECIAIS for
// :PCodProd, :PCodClienteStatus, :PCodGrade, valid on :PData.
db::Comando FConsultaPrecoEspecial(db::Conexao &conexao);

// Binds PCodProd, PCodClienteStatus, PData and PCodGrade of the caller's statement and runs it for
// the client, "CLCLI" + the client's class, "TVEN" + the sale type and "ZZZZZZZZ", in that order:
// PRECO of the first row of the first key that finds one; 0 when none does. A grade of one to three
// characters that is no number throws shell::ErroConversao.
Decimal FPrecoEspecial(db::Comando &consulta, const ChavesPrecoEspecial &chaves);
// The same search answering the whole row found (PRECO and MENORPRECO among its columns).
std::optional<db::Linha> FLinhaPrecoEspecial(db::Comando &consulta, const ChavesPrecoEspecial &chaves);

// ICMS-ST per unit of the product on the purchase invoice, all grades together: the sum of the
// items' ST over their total quantity with the control type "2", otherwise the average of the
// items' ST over the total quantity (the formula the callers were built on). 0 without items.
Decimal FValorSubstTribUnitario(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNF,
                                const QString &codFornec, const QString &codProd,
                                const QString &tipoControleSubst);
// ICMS-ST paid outside the invoice per unit: the product's ST row over the total quantity of its
// items. 0 when nothing matches.
Decimal FValorSTForaNFUnitario(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNF,
                               const QString &codFornec, const QString &codProd);

} // namespace estoque
