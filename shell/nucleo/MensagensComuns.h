#pragma once

#include <QString>

// Messages several areas show with the same words.
namespace shell {

inline const QString kMsgCodigoNaoCadastradoPonto = QStringLiteral("Código não cadastrado.");
inline const QString kMsgCodigoNaoCadastrado = QStringLiteral("Código não cadastrado!");
inline const QString kMsgCodigoNaoCadastradoEspaco = QStringLiteral("Código não cadastrado !");
inline const QString kMsgDataInvalida = QStringLiteral("Data inválida.");
inline const QString kMsgConfirmaExclusao = QStringLiteral("Confirma exclusão?");
inline const QString kMsgCodigoEmBranco = QStringLiteral("Código não pode ficar em branco!");
inline const QString kMsgCodigoJaCadastrado = QStringLiteral("Código já cadastrado!");
inline const QString kMsgClienteNaoCadastradoEspaco = QStringLiteral("Cliente não cadastrado !");
inline const QString kMsgAbortaOperacao = QStringLiteral("Deseja realmente abortar esta operação?");
inline const QString kMsgFornecedorNaoCadastradoEspaco = QStringLiteral("Fornecedor não cadastrado !");
inline const QString kMsgProdutoNaoCadastrado = QStringLiteral("Produto não cadastrado!");
inline const QString kMsgInscricaoInvalidaParaEstado =
    QStringLiteral("Inscrição estadual inválida para o estado!");
inline const QString kMsgTipoInvalido = QStringLiteral("Tipo inválido!");
inline const QString kMsgSenhaInvalida = QStringLiteral("Senha inválida!");
inline const QString kMsgUsuarioNaoCadastrado = QStringLiteral("Usuário não cadastrado!");

} // namespace shell
