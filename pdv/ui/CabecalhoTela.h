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
// first refusal is shown, its field enabled and focused; false stops the save.
bool FValidaCabecalhoTela(TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao);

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
void PLigaLinhasCabecalho(TFPDVNFisc &tela);
// The order's operation (FCodOper): the field's when its row shows, else the default one.
QString FCodOperTela(const TFPDVNFisc &tela, db::Conexao &conexao, const shell::Sessao &sessao);
// The release password's row (POcultaSenhaLiberacao hides and clears it).
void PMostraSenhaLiberacao(TFPDVNFisc &tela, bool visivel);

} // namespace pdv
