#pragma once

#include "clients/Creditos.h"
#include "shell/db/Conexao.h"

#include <QString>

#include <vector>

// The credit settings: the cash accounts of the write-offs and the receipt after a new credit.
namespace clientes {

struct ContaCaixaCredito
{
    QString conta, descricao;
};

// The analytic accounts (seven characters) of a nature ("D" or "C"), by description.
std::vector<ContaCaixaCredito> FContasAnaliticas(db::Conexao &conexao, const QString &dc);
bool FContaDebitoValida(db::Conexao &conexao, const QString &conta);
bool FContaCreditoValida(db::Conexao &conexao, const QString &conta);
// Empty when the account may be kept (blank included), else the message.
QString FValidaContaInclusao(db::Conexao &conexao, const QString &conta);
QString FValidaContaExclusao(db::Conexao &conexao, const QString &conta);

// Saves the three settings in one transaction. ErroNegocio for an invalid account (its message),
// for one account without the other ("Não é possivel informar apenas uma Conta Caixa") and, after
// the rollback, "Ocorreu um erro durante a gravação das configurações:\r" + the cause.
void PGravaConfiguracaoCredito(db::Conexao &conexao, const ConfiguracaoCredito &c);

} // namespace clientes
