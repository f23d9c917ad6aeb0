#pragma once

#include "pdv/CabecalhoPedido.h"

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

} // namespace pdv
