#include "CabecalhoTela.h"

#include "pdv/ui/PDVNFisc.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/ui/MostraRecusa.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pdv {

namespace {

CampoCabecalho campo(const QLineEdit *e)
{
    return CampoCabecalho{e->text(), e->isEnabled(), !e->isHidden()};
}

// The corrected texts back into the fields they came from.
void devolve(TFPDVNFisc &tela, const CamposCabecalho &cab)
{
    const std::pair<QLineEdit *, const CampoCabecalho *> campos[] = {
        {tela.CodCliente2, &cab.cliente},   {tela.CodVendedor, &cab.vendedor},
        {tela.CodPrazo, &cab.prazo},        {tela.PedidoCliente, &cab.pedidoCliente},
        {tela.DataPedido, &cab.dataPedido}, {tela.DataEntrega, &cab.dataEntrega}};
    for (const auto &[e, c] : campos)
        if (e->text() != c->texto)
            e->setText(c->texto);
    tela.MostraCliente2->setText(cab.nomeCliente);
}

} // namespace

CamposCabecalho FCamposDaTela(const TFPDVNFisc &tela)
{
    CamposCabecalho cab;
    cab.opcao = letraEstado(tela.modelo().estado());
    cab.cliente = campo(tela.CodCliente2);
    cab.nomeCliente = tela.MostraCliente2->text();
    cab.vendedor = campo(tela.CodVendedor);
    cab.prazo = campo(tela.CodPrazo);
    cab.pedidoCliente = campo(tela.PedidoCliente);
    cab.dataPedido = campo(tela.DataPedido);
    cab.dataEntrega = campo(tela.DataEntrega);
    cab.btSoGravaVisivel = !tela.BtSoGrava->isHidden();
    // Fields the screen does not have yet pass their checks.
    for (CampoCabecalho *c : {&cab.cliente2, &cab.comissao, &cab.vendedor2, &cab.comissao2, &cab.tipoVenda,
                              &cab.operacao, &cab.transportadora, &cab.profissional, &cab.dataVenPos})
        *c = CampoCabecalho{{}, false, false};
    return cab;
}

std::optional<bool> FSaidaCampoCabecalho(TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao,
                                         QWidget *campo)
{
    if (!campo)
        return std::nullopt;
    const QWidget *const campos[] = {tela.CodCliente2,   tela.CodVendedor, tela.CodPrazo,
                                     tela.PedidoCliente, tela.DataPedido,  tela.DataEntrega};
    if (std::find(std::begin(campos), std::end(campos), campo) == std::end(campos) || !campo->isEnabled())
        return std::nullopt;
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(conexao, sessao.CodEmpresaAtual);
    const ContextoCabecalho c{conexao, sessao, p};
    CamposCabecalho cab = FCamposDaTela(tela);
    shell::Recusa r;
    if (campo == tela.CodCliente2) {
        ResultadoCliente rc = CodCliente2Exit2(c, cab, SaidaCampo::Enter);
        if (rc.abrePesquisa) {
            // Enter on an empty client: the search, then the check of the one chosen.
            const std::optional<shell::ItemPesquisa> escolhido =
                cadastros::TFPesqCliente::FEscolhe(&tela, &conexao);
            if (!escolhido) {
                tela.CodCliente2->clear();
                tela.MostraCliente2->clear();
                tela.CodCliente2->setFocus();
                return false;
            }
            cab.cliente.texto = escolhido->codigo;
            rc = CodCliente2Exit2(c, cab, SaidaCampo::Enter);
        }
        r = rc;
    } else if (campo == tela.CodVendedor)
        r = CodVendedorExit2(c, cab, SaidaCampo::Enter);
    else if (campo == tela.CodPrazo)
        r = CodPrazoExit2(c, cab, false);
    else if (campo == tela.PedidoCliente)
        r = PedidoClienteExit2(c, cab);
    else if (campo == tela.DataPedido)
        r = FDataPedidoExit2(c, cab);
    else
        r = DataEntregaExit2(c, cab);
    devolve(tela, cab);
    return shell::mostraRecusa(&tela, r);
}

} // namespace pdv
