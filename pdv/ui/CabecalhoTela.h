#pragma once

#include "pdv/CabecalhoPedido.h"
#include "pdv/PedidoBalcao.h"

#include <optional>

class QWidget;

namespace pdv {

class TFPDVNFisc;

// The header fields of the order screen as the checks see them.
CamposCabecalho FCamposDaTela(const TFPDVNFisc &tela);

// Enter leaving a header field of the screen: its check runs over the fields, the corrected texts
// go back and a refusal is shown on the screen. Nothing when `campo` is no checked field; true when
// the field may be left.
std::optional<bool> FSaidaCampoCabecalho(TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao,
                                         QWidget *campo);

// The save path (F10, F11): every field's check as reached without Enter (no client defaults, an
// empty operation refilled and refused), then the header's completeness (PARATLM.VALIDACABEC). The
// first refusal is shown, its field enabled and focused; false stops the save. F12 passes its option
// ("I" or "A"): the sale type then follows the client, and the order's number (while typed) and date
// come before the delivery date.
bool FValidaCabecalhoTela(TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao,
                          const std::optional<QString> &opcaoFaturamento = std::nullopt);
// The client's check as the save path runs it (no defaults taken), for a hand-off that needs a valid
// client: a refusal is shown and its field focused; false stops the hand-off.
bool FConfereClienteTela(TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// FProntaEntrega over the screen's header: a ready-delivery sale moves no stock.
bool FProntaEntregaTela(const TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// The original order whose items the code check accepts (FPedidoOriginal); empty for none.
QString FPedidoOriginalTela(const TFPDVNFisc &tela);

// The rows the screen's parameters show, the fields each option enables, cleared for a new order,
// and filled from a loaded one.
void PMostraLinhasCabecalho(TFPDVNFisc &tela);
void PHabilitaLinhasCabecalho(TFPDVNFisc &tela, bool sim);
void PLimpaLinhasCabecalho(TFPDVNFisc &tela);
void PMostraLinhasPedido(TFPDVNFisc &tela, db::Conexao &conexao, const CabecalhoPedido &cabecalho);
// The descriptions beside the codes of sale type, carrier, professional and second seller, and the
// operation picked in its list.
void PMostraDescricoes(TFPDVNFisc &tela, db::Conexao &conexao);
// The operation's list writes its code into CodOper, and follows it; the header's tab stops in
// the order of its rows.
// CodPedidoChange keeps only digits; the observation memo keeps three lines when left; the
// observation and supervisor buttons.
void PLigaLinhasCabecalho(TFPDVNFisc &tela, db::Conexao &conexao);
// POrdemTabulacao: the header's tab stops after PARATLM.FOCOPDV (FOrdemTabulacao).
void POrdemTabulacao(TFPDVNFisc &tela, int focoPdv);
// PDesabilitaCabecalho: the header an imported reservation or quote locks (PARAFAT.ALTERAPDVIMP);
// with PARATLM.USAVENDEDOR2ORC the second seller too.
void PDesabilitaCabecalho(TFPDVNFisc &tela, bool usaVendedor2Orc);
// PInformaObs: "Observações" in the text dialog, three lines of 60; Ok keeps what was typed, Cancel the
// previous text. True on Ok.
bool PInformaObs(TFPDVNFisc &tela);
// btAlteraObsClick: the shown order's observations typed again and saved in a transaction of their own;
// a failure keeps the old text with its message.
void btAlteraObsClick(TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// BtSenhaAlcadaClick: a manager's authorisation in the supervisor dialog releases as the right password
// does; a user who is no manager is told so and the dialog comes back.
void BtSenhaAlcadaClick(TFPDVNFisc &tela, db::Conexao &conexao);
// PMostraSituacaoFaturamento: the billing label of a shown order, "&Alterar Obs." shown.
void PMostraSituacaoFaturamento(TFPDVNFisc &tela, const CabecalhoPedido &cabecalho);
// TotalGeralChange: "Total + Taxa = …" of an order from a quote with a service fee.
void PMostraTotalComTaxa(TFPDVNFisc &tela, bool pedidoDeOrcamento);
// The order's operation (FCodOper): the field's when its row shows, else the default one.
QString FCodOperTela(const TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// The release password's row (POcultaSenhaLiberacao hides and clears it).
void PMostraSenhaLiberacao(TFPDVNFisc &tela, bool visivel);

} // namespace pdv
