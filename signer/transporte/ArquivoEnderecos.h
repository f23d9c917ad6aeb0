#pragma once

#include <QString>

namespace transporte {

// The web-service address table a signer program is given ("arquivoEnderecos" of its ini): one line
// per address, "servico;uf;ambiente;url" (the state by letters or code, the environment "PRD" or
// "HOM"), "#" starting a comment. The URL of the service for that state and environment, "" when the
// file or the line is missing.
QString FUrlDoArquivoEnderecos(const QString &arquivo, const QString &servico, const QString &uf,
                               const QString &ambiente);
// The state's letters of a code ("35" -> "SP") or the letters themselves, upper-cased.
QString FSiglaUF(const QString &uf);
// The code of a state's letters ("SP" -> "35"), or the code itself; "" when unknown.
QString FCodigoDaUF(const QString &uf);

} // namespace transporte
