#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

#include <functional>
#include <vector>

// "Confirmação de cfop´s dos itens": the CST and CFOP of every item of an order, confirmed after an
// import. The rows are read once; the confirmation checks each CFOP and writes the rows changed in
// one transaction (every grade of a product takes its row's values).
namespace faturamento {

inline const QString kMsgCfopsAlterados = QStringLiteral("Alteração realizada com sucesso.");

struct ItemCfop
{
    QString codProd, descricao, cst, cfop;
};

struct ChavePedidoCfop
{
    QString codEmpresa, tipoPedido, codCliente, codPedido;
};

// PCarregaItens: the order's items by product (one row per product).
std::vector<ItemCfop> FItensCfopPedido(db::Conexao &conexao, const ChavePedidoCfop &chave);

// The check of one row, against the operation's two "9999/9999" fields; `campo` of the refusal is "CFOP".
shell::Recusa FValidaItemCfop(db::Conexao &conexao, const ItemCfop &item, const QString &nop,
                              const QString &nop2);

struct ConfirmacaoCfop
{
    shell::Recusa recusa;
    int linha = -1;    // the row refused
    int alteradas = 0; // rows written
};
// Every row checked in order; the first refused stops it (its `linha`).
ConfirmacaoCfop FConfereCfops(db::Conexao &conexao, const std::vector<ItemCfop> &editados, const QString &nop,
                              const QString &nop2);
// "&Ok": every row checked in order (the first refused stops it), then the rows that differ from
// `lidos` written in one transaction; a failure is refused with "Ocorreu o seguinte erro durante a
// gravação :\r" + the reason, nothing written. `falhaTeste` runs inside the transaction.
ConfirmacaoCfop FConfirmaCfops(db::Conexao &conexao, const ChavePedidoCfop &chave,
                               const std::vector<ItemCfop> &lidos, const std::vector<ItemCfop> &editados,
                               const QString &nop, const QString &nop2,
                               const std::function<void()> &falhaTeste = {});

} // namespace faturamento
