#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The consignment movements of an invoiced item: goods placed at the client (CDOPERC.SaidConsig),
// taken back from it (DevConsig), bought by it (FaturamentoConsignacao) or returned unsold to the
// supplier (DevConsigNaoVend). Keeps COMPPROD's consignment balances and writes CONSIGNACAO,
// MVCONSIGNACAO and their lot rows, inside the invoicing's transaction. A settlement never takes
// more than the open consignments hold, nor leaves a COMPPROD balance below zero: it is refused.
namespace faturamento {

struct OperacaoConsignacaoFatura
{
    bool saidConsig = false, devConsig = false, faturamentoConsignacao = false, devConsigNaoVend = false;
    bool imprimir = false;     // the invoice is printed in this step: "06", else "07"
    bool controleLote = false; // PARAFAT.CONTROLELOTE "S"
};

// One order item (PEDIDOI) and its client.
struct ItemConsignacaoFatura
{
    QString codEmpresa, codPedido, codCliente;
    QString codFornecCliente; // CLIENTE.CODFORNEC: the supplier of goods consigned to the branch
    QString codProd, codGrade = QStringLiteral("0000");
    Decimal quantidade;               // QTDEUNIDPADRAO
    bool produtoControlaLote = false; // PRODUTO.CONTROLELOTE "S"
};

// "01" and "05" add, the other movements subtract.
Decimal FSaldoConsignacao(db::Conexao &conexao, int idConsignacao);

void PGravaConsignacao(db::Conexao &conexao, const shell::Sessao &sessao,
                       const OperacaoConsignacaoFatura &operacao, const ItemConsignacaoFatura &item);

} // namespace faturamento
