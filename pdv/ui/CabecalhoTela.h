#pragma once

#include "pdv/AtivacaoPdv.h"
#include "pdv/CabecalhoPedido.h"
#include "pdv/LiberacaoRemotaPdv.h"
#include "pdv/ModeloPedido.h"
#include "pdv/ParametrosTelaPedido.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/ui/DisposicaoPDVNFisc.h"
#include "security/LiberaPedido.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace pdv {

// What the header keeps between its fields' checks.
struct EstadoCabecalho
{
    // The release of the save: the remote request (LiberacaoRemotaPedida), the credit stop that makes it
    // a credit release (LimiteExcedido), and a manager's authorisation through Alça&da.
    LiberacaoRemotaPdv liberacaoRemota;
    bool limiteExcedido = false;
    bool liberadoPorSupervisor = false;
    // The service fee of the quote the order came from ("Total + Taxa = …").
    Decimal taxaServico;
    // The sale type last accepted, and the button whose action waits for the release password
    // (empty: BtGravar).
    QString codTVendaAnterior;
    QString botaoGravacao;
    // The UsarPreco of the sale type on the header (none without one): the price type of new lines.
    std::optional<int> usarPrecoTipoVenda;
};

// What the header's part reaches of the screen it sits on: the controls, the header's state, and the
// screen's own steps a header field sets off. The counter screen is one; the header sees no more of it.
class TelaCabecalho : public ControlesPDVNFisc, public EstadoCabecalho
{
public:
    virtual ~TelaCabecalho() = default;
    // The window the header's boxes and dialogs open over.
    virtual QWidget &janela() = 0;
    virtual const ModeloPedido &modelo() const = 0;
    virtual const ParametrosTelaPedido &parametrosTela() const = 0;
    virtual const ParametrosCriacaoPdv &parametrosCriacao() const = 0;
    virtual const std::vector<OperacaoPdv> &operacoes() const = 0;
    // The order as the screen holds it: the header's fields and the keyed lines.
    virtual PedidoBalcao FPedidoDaTela() const = 0;
    // The request text of a release (FMontaDadosRequis) from what the screen shows.
    virtual seguranca::DadosRequisicaoVenda FDadosRequisicao(int codigo) const = 0;
    // The save's price-type check of the combo while it is shown and enabled.
    virtual shell::Recusa FPermitePrecoPadraoTela() = 0;
    // A sale type's UsarPreco 1..7 became the price table: the shown and enabled combo selects
    // its item (6 and 7 none).
    virtual void PSelecionaPrecoPadrao(int usarPreco) = 0;
    // Every line priced again as if keyed now, top to bottom (a changed sale type).
    virtual void PReprecaLinhas() = 0;
    // The term's check passed: a changed term prices again the lines whose price is the system's.
    virtual void PPrazoConfirmado() = 0;
    // TotalGeral again from the lines, the discount and the freight.
    virtual void PAplicaDescontoFrete() = 0;
};

// The header fields of the order screen as the checks see them.
CamposCabecalho FCamposDaTela(const TelaCabecalho &tela);

// Enter leaving a header field of the screen: its check runs over the fields, the corrected texts
// go back and a refusal is shown on the screen. Nothing when `campo` is no checked field; true when
// the field may be left.
std::optional<bool> FSaidaCampoCabecalho(TelaCabecalho &tela, db::Conexao &conexao,
                                         const shell::Sessao &sessao, QWidget *campo);

// The save path (F10, F11): every field's check as reached without Enter (no client defaults, an
// empty operation refilled and refused), then the header's completeness (PARATLM.VALIDACABEC). The
// first refusal is shown, its field enabled and focused; false stops the save. F12 passes its option
// ("I" or "A"): the sale type then follows the client, and the order's number (while typed) and date
// come before the delivery date.
bool FValidaCabecalhoTela(TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao,
                          const std::optional<QString> &opcaoFaturamento = std::nullopt);
// The client's check as the save path runs it (no defaults taken), for a hand-off that needs a valid
// client: a refusal is shown and its field focused; false stops the hand-off.
bool FConfereClienteTela(TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// FProntaEntrega over the screen's header: a ready-delivery sale moves no stock.
bool FProntaEntregaTela(const TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// The original order whose items the code check accepts (FPedidoOriginal); empty for none.
QString FPedidoOriginalTela(const TelaCabecalho &tela);

// The rows the screen's parameters show, the fields each option enables, cleared for a new order,
// and filled from a loaded one.
void PMostraLinhasCabecalho(TelaCabecalho &tela);
void PHabilitaLinhasCabecalho(TelaCabecalho &tela, bool sim);
void PLimpaLinhasCabecalho(TelaCabecalho &tela);
void PMostraLinhasPedido(TelaCabecalho &tela, db::Conexao &conexao, const CabecalhoPedido &cabecalho);
// The descriptions beside the codes of sale type, carrier, professional and second seller, and the
// operation picked in its list.
void PMostraDescricoes(TelaCabecalho &tela, db::Conexao &conexao);
// The operation's list writes its code into CodOper, and follows it; the header's tab stops in
// the order of its rows.
// CodPedidoChange keeps only digits; the observation memo keeps three lines when left; the
// observation and supervisor buttons.
void PLigaLinhasCabecalho(TelaCabecalho &tela, db::Conexao &conexao);
// POrdemTabulacao: the header's tab stops after PARATLM.FOCOPDV (FOrdemTabulacao).
void POrdemTabulacao(TelaCabecalho &tela, int focoPdv);
// PDesabilitaCabecalho: the header an imported reservation or quote locks (PARAFAT.ALTERAPDVIMP);
// with PARATLM.USAVENDEDOR2ORC the second seller too.
void PDesabilitaCabecalho(TelaCabecalho &tela, bool usaVendedor2Orc);
// PInformaObs: "Observações" in the text dialog, three lines of 60; Ok keeps what was typed, Cancel the
// previous text. True on Ok.
bool PInformaObs(TelaCabecalho &tela);
// btAlteraObsClick: the shown order's observations typed again and saved in a transaction of their own;
// a failure keeps the old text with its message.
void btAlteraObsClick(TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// BtSenhaAlcadaClick: a manager's authorisation in the supervisor dialog releases as the right password
// does; a user who is no manager is told so and the dialog comes back.
void BtSenhaAlcadaClick(TelaCabecalho &tela, db::Conexao &conexao);
// PMostraSituacaoFaturamento: the billing label of a shown order, "&Alterar Obs." shown.
void PMostraSituacaoFaturamento(TelaCabecalho &tela, const CabecalhoPedido &cabecalho);
// TotalGeralChange: "Total + Taxa = …" of an order from a quote with a service fee.
void PMostraTotalComTaxa(TelaCabecalho &tela, bool pedidoDeOrcamento);
// The order's operation (FCodOper): the field's when its row shows, else the default one.
QString FCodOperTela(const TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// The release password's row (POcultaSenhaLiberacao hides and clears it).
void PMostraSenhaLiberacao(TelaCabecalho &tela, bool visivel);

} // namespace pdv
