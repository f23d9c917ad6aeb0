#pragma once

#include "pdv/FaturamentoPdv.h"
#include "pdv/GravacaoPdv.h"
#include "pdv/LiberacaoRemotaPdv.h"
#include "pdv/ModeloPedido.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/PortasPedido.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// The counter order as the screen holds it, without its widgets: the form copies its fields into
// these values, and the order and the save's input are made from them here.
namespace pdv {

// The header's fields as typed (and whether the rows the parameters may hide show), every grid
// row, and what the screen keeps beside them.
struct CamposPedidoTela
{
    EstadoPedido estado = EstadoPedido::Ocioso;
    // The order loaded: an alteration starts from it, keeping what the screen does not show.
    std::optional<PedidoBalcao> carregado;
    QString codEmpresa;
    QString dataMovimento; // "dd/MM/yyyy": the date of a new order whose date field is no date
    QString codPedido, dataPedido, dataEntrega;
    QString codCliente, nomeCliente;
    bool cliente2Visivel = false;
    QString codCliente2, nomeCliente2;
    QString codVendedor, codPrazo, pedidoCliente, codTVenda, codOper, codTranspt, codProfissional,
        codVendedor2;
    QString comissao, comissao2;
    bool dataVenPosVisivel = false;
    QString dataVenPos;
    QString observacao;
    std::vector<ItemPedido> linhas; // the rows without a product are no items
    DadosDescontoFrete descontoFrete;
    Decimal descontoTipoVenda; // FDescontoTipoVenda of the sale type shown
    Decimal taxaAumento;       // the term's surcharge on the freight
    EstadoTroca troca;
    // The quote being imported into a new order, and the exchange it brings.
    VinculoOrcamento orcamento;
    TrocaPedido trocaOrcamento;
    std::vector<KitPedido> kits;
    QString codReservaImportada;
};

// The order of the fields: the header's texts as values (dates "dd/MM/yyyy"; the second client and
// the contract date only while shown; three observation lines), the items, the discount and
// freight, the total as the screen shows it, the kits, and the quote, its exchange and the
// reservation of a new order.
PedidoBalcao FPedidoDosCampos(const CamposPedidoTela &campos);

// The order's kits, and each line marked when its product is a kit with components.
void PMarcaKits(PedidoBalcao &pedido, const std::vector<KitPedido> &kits);

// What the save takes of the screen besides the order.
struct CamposGravacaoTela
{
    bool alteracao = false;
    BotaoGravacao botao = BotaoGravacao::SoGrava;
    bool prontaEntrega = false;
    QString codPedido; // the number field as shown
    bool profissionalVisivel = false;
    bool senhaVisivel = false;
    QString senhaLib;
    bool liberadoPorSupervisor = false;
    LiberacaoRemotaPdv liberacaoRemota;
    bool dataEntregaVisivel = false;
    TurnoPdv turno;
};

// The save's input: the order with its exchange's share of the total, the option and button, the
// release password only while its row shows, the release obtained and the shift. The questions
// and the step before writing are the form's to set.
PedidoAGravar FPedidoAGravar(PedidoBalcao pedido, const CamposGravacaoTela &campos);

} // namespace pdv
