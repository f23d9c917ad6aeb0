#pragma once

#include <QString>

#include <optional>

namespace pdv {

inline const QString kHistoricoDeposito = QStringLiteral("REF. PAGAMENTO VIA BANCO ");

// The closing's deposit tab as confirmed: what its bank movement is written with.
struct DadosDeposito
{
    QString codBanco, codAgen, conta;
    QString codEmpresaConta; // the account's branch, "ZZ" for an account of every branch
    std::optional<int> ctContab;
    QString numDoc;
    QString historico = kHistoricoDeposito;
};

} // namespace pdv
