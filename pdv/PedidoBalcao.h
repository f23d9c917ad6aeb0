#pragma once

#include "pdv/MatrizTroca.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"
#include "stock/ContextoPedido.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The counter order in memory: what the order screen shows and edits of one order (its header,
// the item grid with the cells it hides, kits, lots, prescription numbers, the exchange and the
// links to a quote or reservation), and its loading from the database.
namespace pdv {

inline const QString kTipoPedidoPdv = QStringLiteral("55");

// The PEDIDOC columns the screen reads, with the names of what they point to.
struct CabecalhoPedido
{
    QString codEmpresa;
    QString tipoPedido = kTipoPedidoPdv;
    QString codPedido; // 8 digits
    QDate dataPedido, dataPosPago, dataEntrega;
    QString codTVenda, codOper, codPrazo;
    QString codCliente, nomeCliente;   // CODCLIENTE (CodCliente and CodCliente2 on the screen)
    QString codCliente2, nomeCliente2; // CODCLIENTE2, the second client (CodCliente3)
    QString codStatusPedido;
    QString codVendedor, codVendedor2;
    Decimal comissao, comissao2;
    QString codTranspt;
    QString ocCliente;       // the client's own order number
    QString codProfissional; // COMPPEDIDOC.CODPROF
    Decimal descontoPerc, descontoVlr, frete, qtdFrete;
    QString codLocal;
    QStringList observacoes; // OBSERVACAO1..3, always three lines
    QString usuario;
    QString faturado;       // "S" billed, "X" cancelled, anything else not billed
    QString pedidoCliente;  // second sale number
    QString codPedidoVenda; // filled on the internal order of an exchange
    QString codPedidoTroca;
    QString numCupom; // coupon of the fiscal-printer front end
    QString codOrc, codEmpresaOrc;

    bool faturadoSim() const { return faturado == u"S"; }
    bool cancelado() const { return faturado == u"X"; }
    bool importadoEcf() const { return !numCupom.trimmed().isEmpty(); }
};

// One grid line; the cells the grid hides are named fields.
struct ItemPedido
{
    QString codProd;
    QString descricao; // the PRDNCAD lines for a product not in the register
    QString unidade;
    QString codGrade;   // "0000" for a product without grades
    QString textoGrade; // cell 4: code, " | ", description
    Decimal quantidade;
    Decimal precoUnit;
    QString referencia;
    QString tipoPreco;          // cell 20, PEDIDOI.TIPOPRECO
    bool naoCadastrado = false; // cell 21 "S": a PRDNCAD row of the order describes it
    bool controlaLote = false;  // lots are chosen for it (PARAFAT and the product's CONTROLELOTE)
    bool ehKit = false;         // its kit entry has components

    Decimal total() const { return quantidade * precoUnit; }
    bool operator==(const ItemPedido &) const = default;
};

// A kit component per kit unit (cdsComponentesKit / PEDIDOIKIT).
struct ComponenteKitPedido
{
    QString codProd;
    QString descricao;
    Decimal quantidade;
    Decimal precoUnit;
    bool operator==(const ComponenteKitPedido &) const = default;
};

// Every item of a loaded order has one, empty for a product that is not a kit.
struct KitPedido
{
    QString codKit;
    std::vector<ComponenteKitPedido> componentes;
};

// A row of the lot-change table (LotesModTmp).
struct LinhaLoteMod
{
    QString codProd, descProd, codLote;
    Decimal qtdeLote;   // what the lot holds, less what was taken from it
    Decimal qtdePedido; // what the order took from it
    QDate dtFabricacao, dtValidade;
    Decimal quantidade; // what the order takes now
};

// A prescription record number of an item (PEDIDOIRECEITUARIO).
struct ReceituarioItem
{
    QString codProd, codGrade, numReceituario;
    QString descricao = {}; // shown beside the code in the record dialog
};

struct ItemTroca
{
    QString codProd, codGrade;
    Decimal quantidade, precoUnit;
};

// The exchange order tied to the sale by CODPEDIDOTROCA (PCarregaTroca).
struct TrocaPedido
{
    bool carregada = false;
    QString codPedidoTroca, codPedidoOriginal, codCliente, codVendedor;
    QString dataPedido; // "dd/mm/yyyy"
    Decimal totalPedido;
    Decimal percentual; // of the order total
    std::vector<ItemTroca> itens;
};

// What the stock ledger already took for the order (EstBaixado).
struct BaixaEstoque
{
    QString codProd, codGrade;
    Decimal quantidade;
};

struct VinculoOrcamento
{
    bool pedidoDeOrcamento = false;
    QString codOrc, codEmpresaOrc;
    QString codForma;                        // ORCCABE.CODFORMA: the payment form the quote was made for
    Decimal totalOrcamento{}, taxaServico{}; // ORCCABE.TOTALORCAMENTO and TAXASERVICO
    // ORCCABE.DESCPROMOCAO as the import took it: while above 0 the order's percentage stands in its
    // discount value. A stored order is loaded without it (its DESCONTOPERC was written as 0).
    Decimal descPromocaoOrc{};
};

struct VinculoReserva
{
    QString codReservaImportada;
    bool reservaImportada = false;
};

struct PedidoBalcao
{
    CabecalhoPedido cabecalho;
    std::vector<ItemPedido> itens;
    std::vector<ItemPedido> itensOriginais; // the grid as loaded (GradeOriginal)
    std::vector<KitPedido> kits;
    std::vector<estoque::LinhaLoteTmp> mvLotesTmp;
    std::vector<LinhaLoteMod> lotesModTmp;
    std::vector<ReceituarioItem> receituarios;
    TrocaPedido troca;      // the exchange order as stored
    EstadoTroca dadosTroca; // the exchange the order carries (MatrizTroca and its companions)
    std::vector<BaixaEstoque> estBaixado;
    VinculoOrcamento orcamento;
    VinculoReserva reserva;

    QString codTVendaAnterior; // the sale type as loaded
    Decimal percDescontoVenda; // DESCONTOPERC less the sale type's own discount
    Decimal vlrDescontoVenda, freteVenda, qtdFreteVenda;
    QString codLocalVenda;
    Decimal descontoTipoVenda; // TIPOVENDA.DESCPERC of the sale type shown
    Decimal taxaAumento;       // the payment term's surcharge rate built into prices, or 0
    bool naoInsereFrete = false;
    Decimal totalGeral;
    bool carregado = false; // PedidoCarregado

    // The kit entry of that code; null when none.
    const KitPedido *kit(const QString &codKit) const;
    // DESCONTOPERC as written: the sale type's and the order's own, 0 for a quote's promotion order.
    Decimal FDescontoPercGravado() const;
    // TotalGeral from the lines (PAplicaDescontoFrete): each line rounded to cents, less the discount,
    // plus the freight; what the order's stored total and its closing hold.
    Decimal FTotalGeral() const;
    // Whether the item differs from the grid as loaded, or was not on it (FItemAlterado).
    bool FItemAlterado(const QString &codProd) const;
};

// What loading takes from the screen.
struct OpcoesCarga
{
    bool tipoVendaVisivel = false; // the sale type's discount comes off DESCONTOPERC only when shown
};

// The order as PMostraDados puts it on the screen: the header with its client names and
// professional, one line per PEDIDOI row (PRDNCAD descriptions, grade texts, kit components as
// sold, lots of lot-controlled products), the exchange (PCarregaTroca), the stock already taken
// (PCarregaBaixas, with PARATLM.BAIXAESTGRVPDV "S"), the prescription numbers and the total.
// Throws ErroNegocio "Número do PDV não cadastrado." when the order is not there.
PedidoBalcao FCarregaPedidoBalcao(db::Conexao &conexao, const QString &filial, const QString &codPedido,
                                  const OpcoesCarga &opcoes = {});

// PCarregaBaixas: one EstBaixado row per ledger row of the order (its branch, type, number and
// client); none unless PARATLM.BAIXAESTGRVPDV is "S".
std::vector<BaixaEstoque> FCarregaBaixas(db::Conexao &conexao, const CabecalhoPedido &cabecalho);

// The grid text of a grade (cell 4): "0000 | GRADE PADRÃO" for a product without grades, else
// the code, " | " and FDescricaoGrade (kinds 1 and 2 the grade's description; kind 3 the two
// sub-grades' joined by a blank; empty when the product has no such grade).
QString FTextoGradePdv(db::Conexao &conexao, const QString &codProd, const QString &codGrade);

} // namespace pdv
