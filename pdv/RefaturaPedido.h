#pragma once

#include "pdv/PortasPedido.h"
#include "pdv/encerramento/PortaEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

// Billing a billed counter order again: the billing cancellation is asked first whether the order's
// billing may be undone; the closing then undoes it inside its own transaction and bills anew.
namespace pdv {

inline const QString kMsgCancelamentoNaoInstalado =
    QStringLiteral("O cancelamento do faturamento não está instalado: não é possível refaturar o pedido.");

// BtRefaturarClick's first step: FVerificaCancelamento for the order's key, in a transaction of its
// own that only asks (rolled back, so nothing it reads or locks is held). The right to press the
// button is the screen's.
shell::Recusa FVerificaRefaturamento(db::Conexao &conexao, ICancelamentoFaturamento &cancelamento,
                                     const ChavePedido &pedido);

} // namespace pdv
