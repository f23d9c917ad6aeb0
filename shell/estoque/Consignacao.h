#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <cstdint>

// The consignment ledger (CONSIGNACAO, MVCONSIGNACAO and their lot rows), written by invoicing (goods
// placed at a client and settled) and by the purchase entry (goods received from a supplier, returned by
// a client, invoiced by the supplier). One balance rule and one writer per row, so both sides agree on
// what a consignment still holds. Every writer runs inside its caller's transaction.
namespace shell {

// A consignment's balance: its movements "01" and "05" add, every other type subtracts.
Decimal FSaldoIdConsignacao(db::Conexao &conexao, std::int64_t idConsignacao);
// The same sum over one lot's movements of the consignment.
Decimal FSaldoLoteConsignacao(db::Conexao &conexao, std::int64_t idConsignacao, const QString &codLote);

struct NovaConsignacao
{
    QString codEmpresa, tipoAgente, codigoAgente, documento, codProd, codGrade;
    Decimal quantidade;
    QString situacao = QStringLiteral("0");
};
// The new IDCONSIGNACAO (GEN_IDCONSIGNACAO).
std::int64_t FGravaConsignacao(db::Conexao &conexao, const NovaConsignacao &c);

struct MovimentoConsignacao
{
    std::int64_t idConsignacao = 0;
    QString tipoMov, documento, tipoAgente, codigoAgente;
    QDate data; // invalid: no date
    Decimal quantidade;
};
// The new IDMVCONSIGNACAO (GEN_IDMVCONSIGNACAO).
std::int64_t FGravaMvConsignacao(db::Conexao &conexao, const MovimentoConsignacao &m);

void PGravaConsignacaoLote(db::Conexao &conexao, std::int64_t idConsignacao, const QString &codLote,
                           const Decimal &quantidade);
void PGravaMvConsignacaoLote(db::Conexao &conexao, std::int64_t idMvConsignacao, const QString &codLote,
                             const Decimal &quantidade);

// SITUACAO "0" created, "1" partly settled, "2" settled.
void PSituacaoConsignacao(db::Conexao &conexao, std::int64_t idConsignacao, const QString &situacao);

} // namespace shell
