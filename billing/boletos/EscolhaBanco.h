#pragma once

#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Conexao;
}

// What the bank choice of an invoice's boletos reads: the branch's collection parameters
// (PARAMREM) for bank boletos, the pre-printed layouts (CADBOLC) for forms, the default bank and
// portfolio of PARAFAT.BANCOCARTBOLETANF and the portfolio check.
namespace boletos {

inline const QString kMsgCarteiraEmBranco = QStringLiteral("Código da carteira não pode ficar em branco.");
inline const QString kMsgCarteiraNaoCadastrada = QStringLiteral("Código da carteira não cadastrado.");
inline const QString kMsgBancoInvalido = QStringLiteral("Banco, agencia e/ou conta inválidos.");

// Bank code, portfolio, agency text ("agency-digit") and account text ("account-digit").
struct TDadosBanco
{
    QString CodBanco, Carteira, Agencia, Conta;
};

// The chosen row: PARAMREM's columns (mode 0) or CADBOLC's in the same shape (mode 1).
struct ParametroBanco
{
    QString CodBanco, Agencia, DigAgen, Conta, DigConta, VariacaoCarteira, NoConvenio;
    int Modelo = 0;
};

// The default bank and portfolio: the bank is characters 1-3 trimmed, "0" in front ("104" gives
// "0104"; "0" gives none); the portfolio characters 4-6 trimmed. Both empty when unreadable.
TDadosBanco FPadraoBanco(db::Conexao &conexao);
TDadosBanco FPadraoBancoDoTexto(const QString &bancoCartBoletaNF);

// The first row matching each non-empty value of `dados` (the agency and account by their texts).
std::optional<ParametroBanco> FAbreParamRem(db::Conexao &conexao, const QString &codEmpresa,
                                            const TDadosBanco &dados);
// CADBOLC by bank only (any bank when it is empty).
std::optional<ParametroBanco> FAbreCadBolC(db::Conexao &conexao, const QString &codBanco);

// The lists of the cascade: banks (mode 0 PARAMREM of the branch, mode 1 CADBOLC), the agency
// texts of a bank and the account texts of a bank's agency (both PARAMREM of the branch).
QStringList FBancosBoleta(db::Conexao &conexao, const QString &codEmpresa, int modo);
QStringList FAgenciasBanco(db::Conexao &conexao, const QString &codEmpresa, const QString &codBanco);
QStringList FContasAgencia(db::Conexao &conexao, const QString &codEmpresa, const QString &codBanco,
                           const QString &agencia);

// The information shown when the default bank has no row in the mode's table.
QString FMsgSemParametrosBanco(int modo, const QString &codBanco);

// The typed portfolio: not blank, in CARTEIR.
shell::Recusa FValidaCarteira(db::Conexao &conexao, const QString &carteira);

// Portfolio keys: digits only, the Backspace character included, as the dialog's field takes them.
bool FAceitaTeclaCarteira(QChar c);

} // namespace boletos
