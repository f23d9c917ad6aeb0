#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>

// The field rules that limit what an order of the entry may carry: the item's and the header's
// discount, the grouped product and the agreement of grouped items, the item's CST, the sale type's
// term and the terms released for the client. Each answers a refusal the form shows.
namespace faturamento {

// DescPercExit2: the item's discount %; accepted with the discount per unit in `descVlr`.
struct DescontoItem
{
    shell::Recusa recusa;
    Decimal descVlr;
};
DescontoItem DescPercExit2(const Decimal &descPerc, const Decimal &precoNf, const Decimal &percMaxDescNf,
                           bool devolucaoCompra);

// DescontoPercExit2: the header's discount % (PARATLM.PERCMAXDESCNF, 0 no limit).
shell::Recusa DescontoPercExit2(const Decimal &descontoPerc, const Decimal &percMaxDescNf);

// FExisteGrupo: PARAFAT.GRUPOSAGRUPAVEIS "*.*" admits every group, empty none, otherwise the
// three-character codes at positions 1, 5, 9 ...
bool FExisteGrupo(const QString &gruposAgrupaveis, const QString &codGrupo);

// CodProdAgrupExit2 from what it read: the grouped product (none when not registered) and the
// item's. Empty `codAgrupado`: no grouping.
struct ProdutoAgrupado
{
    QString codProd, codGrupo, descricao;
};
struct Agrupamento
{
    shell::Recusa recusa;
    QString descricao; // shown beside the code when accepted
};
Agrupamento CodProdAgrupExit2(const QString &codAgrupado, const QString &codProdItem,
                              const std::optional<ProdutoAgrupado> &agrupado, const QString &codGrupoItem,
                              const QString &imprimeQtd1Agrupaveis, const QString &gruposAgrupaveis);

// FChecaAgrupamento: the item against the first stored combination of the items grouped under the
// same product (none: accepted).
struct DadosAgrupados
{
    QString codGrade, codTribut, unidadeSaida, mensagemTrib, cfop;
};
shell::Recusa FChecaAgrupamento(const std::optional<DadosAgrupados> &primeiro, const DadosAgrupados &item);

// FCSTConfereTributacao: every CST is taxed but 030, 040, 041 and 060, which are only while the item
// has neither an ICMS rate nor a base above 0.
bool FCSTConfereTributacao(const QString &cst, const Decimal &aliqIcm, const Decimal &baseIcm);

// CTExit2: the CST padded to three in `cst`; refused when blank or not registered (`cadastrado`
// tells); a taxed code of an untaxed item passes with the notice.
struct CstItem
{
    shell::Recusa recusa;
    QString cst;
};
CstItem CTExit2(const QString &texto, bool cadastrado, const Decimal &aliqIcm, const Decimal &baseIcm);

// TipoVendaExit2's checks: an empty sale type passes; a missing one is refused; a header term must be
// one of the sale type's. Accepted with the sale type's discount % to put into the header (0 none).
struct TipoVenda
{
    QString codTVenda;
    Decimal descPerc;
};
struct TipoVendaPedido
{
    shell::Recusa recusa;
    Decimal descontoPerc;
    QString codTVenda; // padded to four
};
TipoVendaPedido TipoVendaExit2(const QString &texto, const std::optional<TipoVenda> &tipo,
                               const QString &codPrazo, bool prazoDoTipo);

// FLocPrazo: the client's PRAZOPGTOLIBERADO, blank for every term, holds the term's code.
bool FLocPrazo(const QString &prazoPgtoLiberado, const QString &codPrazo);

} // namespace faturamento
