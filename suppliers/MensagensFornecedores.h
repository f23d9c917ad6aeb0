#pragma once

#include <QString>

// Messages the area shows in several places.
namespace fornecedores {

inline const QString kMsgFornecedorNaoCadastrado = QStringLiteral("Fornecedor não cadastrado!");
inline const QString kMsgCnpjJaInformado = QStringLiteral("CNPJ já informado!");
inline const QString kMsgContaNaoCadastrada = QStringLiteral("Conta não cadastrada!");

} // namespace fornecedores
