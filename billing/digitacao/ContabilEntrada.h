#pragma once

#include "shell/db/Conexao.h"
#include "shell/financeiro/Contabil.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>

// What invoicing's accounting asks of the entry: the integration of an operation, an account's
// analytic code; the accounting entries of an invoice written and deleted with the
// accounts' monthly balances kept in step; and the repair message of a duplicate invoice number.
namespace faturamento {

// The integration of an operation is read as the purchase entry reads it.
using shell::FLocaliza_IntContabil;
// FLocaliza_ContaCt: the analytic code of the reduced account; true when found.
bool FLocaliza_ContaCt(db::Conexao &conexao, std::int64_t contaRedu, QString &contaAnal);

// One LANCCTB row as the invoice's accounting writes it.
struct LinhaLancCtb
{
    QString codEmpresa;
    std::int64_t numeroLanc = 0, sequencia = 0, contaRedu = 0;
    QString contaAnal, tipoLanc, codDocto, natureza, codigoHis, usuario, dataHora, numOrd, historico;
    QDate dtLanc;
    Decimal valorLanc;
};

inline const QString kMsgLancCtbIncluida =
    QStringLiteral("Atenção!!! A integração contábil dessa nota não poderá ser incluída. Motivo:\r");
inline const QString kMsgLancCtbExcluida =
    QStringLiteral("Atenção!!! A integração contábil dessa nota não poderá ser excluída. Motivo:\r");

// Inside the caller's transaction: the entry's balances (ATUALIZA_SALDOSCB "I") and then the row.
// A refusal of the database throws ErroNegocio with the inclusion's notice and the reason; a lock
// conflict goes through as its typed error, for the caller's unit to run again.
void PIncluiLancCtb(db::Conexao &conexao, const LinhaLancCtb &linha);
// Inside the caller's transaction: every row of the entry number taken out of the balances ("E")
// and deleted; the deletion's notice on a refusal.
void PExcluiLancCtb(db::Conexao &conexao, const QString &codEmpresa, std::int64_t numeroLanc);

// The next number of series "U" free in the branch after `numNf` (zero-padded to eight), read on
// the invoices' database.
QString FProximaNfLivre(db::Conexao &conexaoNf, const QString &codEmpresa, const QString &numNf);
QString FMensagemNfDuplicada(const QString &numNf, const QString &proxima);
// NfSaidCUpdateError: runs the invoice header's insertion; when the key is already taken, throws
// ErroNegocio naming the number and the next free one. Other errors go through unchanged.
void PInsereNfSaidC(db::Conexao &conexaoNf, const QString &codEmpresa, const QString &numNf,
                    const std::function<void()> &insere);

} // namespace faturamento
