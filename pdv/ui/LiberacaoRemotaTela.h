#pragma once

#include "shell/db/Conexao.h"

namespace pdv {

class TelaCabecalho;

// BtLiberacaoClick ("&Libera"): the order's request written for the manager, its code shown in LbSenha
// and looked up at once; the focus back on the release password.
void BtLiberacaoClick(TelaCabecalho &tela, db::Conexao &conexao);

// ChecaLibRemota on the screen: the approval's message shown; true when the manager approved.
bool FChecaLibRemotaTela(TelaCabecalho &tela, db::Conexao &conexao);

} // namespace pdv
