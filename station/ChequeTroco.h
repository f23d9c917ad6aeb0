#pragma once

#include "printing/PrintFast.h"
#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The change cheques of the branch's own accounts (CHEQUETROCO): registered blank, one row per
// sheet, never altered or deleted once issued; the shift closing lists them by the shift's control.
namespace posto {

struct ChequeTroco
{
    QString banco, agencia, conta, numero; // bank padded to 4, agency to 5, account and number as typed
    QDate cadastro;
    QString emitido; // "N" registered; "S" issued
};

// The key fields as Enter leaves them, each with the ones before it: the bank padded to 4 and
// registered ("Código Inválido !"), the agency padded to 5 and the bank's ("Agência Inválida !"), the
// account the branch's at that agency ("Conta Inválida !"). Blank passes (the look-up list follows)
// unless `exigido` (Ok): "O Banco deve ser informada." and so on. The padded codes in `cheque`.
shell::Recusa FConfereContaCheque(db::Conexao &conexao, const QString &empresa, ChequeTroco &cheque,
                                  bool exigido);

// The number in a mode, read fresh: Inclusão refuses one already registered or a pre-dated cheque of
// the branch with the same bank, agency, account and number; the others need it registered, and
// Alteração and Exclusão refuse an issued one. The cheque registered, when found.
struct ChequeDoNumero : shell::Recusa
{
    std::optional<ChequeTroco> registrado;
};
ChequeDoNumero FConfereNumeroCheque(db::Conexao &conexao, const QString &empresa, const ChequeTroco &cheque,
                                    shell::ModoTela modo);

// One unit of work each: the cheque written as registered ("N") with the shift's control aligned to
// 20, or deleted; an issued or missing one, or a key another workstation took first, refused with
// ErroNegocio and nothing written.
void PGravaChequeTroco(db::Conexao &conexao, const QString &empresa, const ChequeTroco &cheque,
                       const QString &controleTurno, bool inclusao);
void PExcluiChequeTroco(db::Conexao &conexao, const QString &empresa, const ChequeTroco &cheque);

// The look-up lists of the key fields: code and the name shown (the account's own number).
struct OpcaoCheque
{
    QString codigo, nome;
};
std::vector<OpcaoCheque> FBancosCheque(db::Conexao &conexao);
std::vector<OpcaoCheque> FAgenciasCheque(db::Conexao &conexao, const QString &banco);
// The branch's accounts at that bank and agency.
std::vector<OpcaoCheque> FContasCheque(db::Conexao &conexao, const QString &empresa, const QString &banco,
                                       const QString &agencia);

// Every branch's cheques by number, as the list prints them.
std::vector<ChequeTroco> FChequesTroco(db::Conexao &conexao);
// "Relatorio de Cheques Troco" (width 80) into a started job: its header set before by
// `PPreparaListaCheques`.
void PPreparaListaCheques(impressao::TPrintFast &pf, const QString &nomeFilial, const QString &tituloSistema);
void PImprimeListaCheques(impressao::TPrintFast &pf, const std::vector<ChequeTroco> &cheques);

} // namespace posto
