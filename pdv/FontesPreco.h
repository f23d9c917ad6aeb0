#pragma once

#include "pdv/PedidoBalcao.h"
#include "pdv/PrecosPdv.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// What the price of a counter order line reads beyond the product, from the order's header: the
// surcharges of the payment term and of the sale type, the special price of the client, its class
// or the sale type, the price released for the second sale number, and a kit's components.
namespace pdv {

struct CabecalhoPreco
{
    QString codEmpresa;
    QString codCliente;
    QString codTVenda;
    QString codPrazo;
    QString pedidoCliente; // the second sale number
    QDate dataPedido;
};

struct FontesPreco
{
    AjustesAcrescimo ajustes;
    Decimal taxaAumento; // FTaxaAumentoPreco of the term
    bool temTipoVenda = false;
    Decimal acrescimoTipoVenda; // TIPOVENDA.ACRESCIMOPERC
    QString codClasseCliente;   // CLIENTE.CODCLASCLI
};

// PARAFAT.INFPRAZ, INFTVENDA, ALTERAPRECOPDV and PARATLM.USAACRESCIMOPRECOEDITAVEL.
AjustesAcrescimo FCarregaAjustesAcrescimo(db::Conexao &conexao);
// The header's part of every line's price.
FontesPreco FCarregaFontesPreco(db::Conexao &conexao, const AjustesAcrescimo &ajustes,
                                const CabecalhoPreco &cab);
// FPrecoEspecial of a line: client, "CLCLI" + class, "TVEN" + sale type, "ZZZZZZZZ" on the order
// date; 0 when none.
Decimal FPrecoEspecialLinha(db::Conexao &conexao, const CabecalhoPreco &cab, const QString &codClasseCliente,
                            const QString &codProd, const QString &codGrade);
// The last LIBERAPRECODESC row of type "98" of the second sale number for the product; none
// without a number or a row.
std::optional<Decimal> FPrecoLiberadoSegundoNumero(db::Conexao &conexao, const QString &pedidoCliente,
                                                   const QString &codProd);
// A kit priced by its components (PARAPDV.PRECOKIT not 0): Σ quantity per kit × the component's
// price of that column; none for a product without KITPADRAO rows.
std::optional<Decimal> FPrecoKitPadrao(db::Conexao &conexao, const QString &codEmpresa,
                                       const QString &precoPorFilial, int precoKit, const QString &codProd);
// The freight of the client's neighbourhood (BAIRROS by the client's CODCIDADE and BAIRRO); none
// for a client not registered or a neighbourhood without a row.
std::optional<Decimal> FFreteBairroCliente(db::Conexao &conexao, const QString &codCliente);
// PRODGRADE.PRECOGRADE of the product's grade; 0 without a row.
Decimal FPrecoGradeLinha(db::Conexao &conexao, const QString &codProd, const QString &codGrade);
// The header's sources into a line's price entry.
void PPoeFontesPreco(EntradaPreco &entrada, const FontesPreco &fontes);

} // namespace pdv
