#pragma once

#include "pdv/encerramento/DadosDeposito.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/FormasOrcamento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// The closing's payment by a deposit into one of the store's bank accounts: the tab's checks, its
// confirmation on the closing state and the bank movement the closing transaction writes.
namespace pdv {

// PARAFAT.TIPOLANDEPOSITOPDV and its TIPOLAN row.
struct TipoLanDeposito : shell::Recusa
{
    QString codigo, dc;
};
TipoLanDeposito FTipoLanDeposito(db::Conexao &conexao);

// BtDepositoClick: the totals worked out, the movement type, the quote's payment form and the open
// amount checked; accepted, `valor` is the amount proposed (the open amount plus a deposit already
// confirmed).
struct AberturaDeposito : shell::Recusa
{
    Decimal valor;
};
AberturaDeposito BtDepositoClick(db::Conexao &conexao, EstadoEncerramento &e, const FormasOrcamento &formas);

// The field checks; `noOk`: reached by OK, where an empty field is refused.
struct CodigoDeposito : shell::Recusa
{
    QString codigo; // padded
    QString nome;
};
CodigoDeposito CodBancoDepExit2(db::Conexao &conexao, const QString &texto, bool noOk);
CodigoDeposito CodAgenDepExit2(db::Conexao &conexao, const QString &banco, const QString &texto, bool noOk);

struct ContaDeposito
{
    QString conta, codEmpresa;
    std::optional<int> contaRedu;
};
// The accounts offered for the bank and agency: the branch's and those of every branch ("ZZ").
std::vector<ContaDeposito> FContasDeposito(db::Conexao &conexao, const QString &filial, const QString &banco,
                                           const QString &agencia);
struct ContaDepositoVerificada : shell::Recusa
{
    ContaDeposito conta;
};
ContaDepositoVerificada ContaDepExit2(db::Conexao &conexao, const QString &filial, const QString &banco,
                                      const QString &agencia, const QString &texto, bool noOk);
shell::Recusa ValorDepositoExit2(const Decimal &valor);
shell::Recusa NumDocExit2(const QString &texto);

// BtOkDepositoClick's last part: the deposit replaces an earlier one in what was paid.
void PConfirmaDeposito(EstadoEncerramento &e, const Decimal &valor);
// PCancelaDeposito: the deposit taken back out of what was paid.
void PCancelaDeposito(EstadoEncerramento &e);

// The closing's writer: one MOVIBAN row of the deposit in the closing's transaction.
PassoPagamento FPassoDeposito(const DadosDeposito &deposito);

} // namespace pdv
