#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

// What the cancel form asks before the engine runs: the order types the user may cancel and the
// fields typed.
namespace faturamento {

inline const QString kMsgInformeFilial = QStringLiteral("Informe a filial.");
inline const QString kMsgTipoNaoPermitido =
    QStringLiteral("Você não tem permissão para cancelar o faturamento deste tipo de pedido.");
inline const QString kMsgInformePedidoOuNota =
    QStringLiteral("Informe o número do pedido ou o número e a série da nota fiscal.");
inline const QString kMsgInformeSerie = QStringLiteral("Informe a série da nota fiscal.");
inline const QString kMsgInformeMotivo = QStringLiteral("Informe o motivo do cancelamento.");
inline const QString kMsgConfirmaCancelamento = QStringLiteral("Confirma o cancelamento do faturamento?");
inline const QString kMsgCancelamentoConcluido = QStringLiteral("Cancelamento de faturamento concluído.");

// The order types ("51", "55", "56") of CADUSUA.TIPOSPEDIDOCANCELA; ADMIN and MESTRE all of them,
// a user without a row none.
QStringList FTiposPedidoCancela(db::Conexao &conexao, const QString &usuario);

struct EntradaCancelamento
{
    QString codEmpresa, tipoPedido, codPedido, numNf, serie, motivo;
};
// The fields' check, the field to focus named by its object name.
shell::Recusa FConfereEntradaCancelamento(const EntradaCancelamento &e, const QStringList &tiposPermitidos);

} // namespace faturamento
