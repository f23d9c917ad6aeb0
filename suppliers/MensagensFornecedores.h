#pragma once

#include <QString>

// Messages the area shows in several places.
namespace fornecedores {

inline const QString kMsgFornecedorNaoCadastrado = QStringLiteral("Fornecedor não cadastrado!");
inline const QString kMsgCnpjJaInformado = QStringLiteral("CNPJ já informado!");
inline const QString kMsgContaNaoCadastrada = QStringLiteral("Conta não cadastrada!");

inline const QString kMsgCnpjCpfIncompleto = QStringLiteral("CNPJ/CPF incompleto!");
inline const QString kMsgCodigoCidadeNaoCadastrado = QStringLiteral("Código da cidade não cadastrado!");
inline const QString kMsgCodigoFornecedorNaoCadastrado =
    QStringLiteral("Código do fornecedor não cadastrado!");
inline const QString kMsgComissaoJaCadastradaValidade =
    QStringLiteral("Já existe comissão cadastrada para a validade informada.");
inline const QString kMsgContaNaoNumerica = QStringLiteral("Conta inválida (caracteres não numéricos)!");
inline const QString kMsgEstadoEmBranco = QStringLiteral("O estado não pode ficar em branco!");
inline const QString kMsgEstadoNaoCadastrado = QStringLiteral("O estado não está cadastrado!");
inline const QString kMsgFimAlmocoInvalido = QStringLiteral("Horário do fim de almoço inválido!");
inline const QString kMsgFornecedorEmBranco = QStringLiteral("Fornecedor não pode ficar em branco!");
inline const QString kMsgInicioAlmocoInvalido = QStringLiteral("Horário de inínio de almoço inválido!");
inline const QString kMsgInscricaoEstadualEmBranco =
    QStringLiteral("Inscrição estadual não pode ficar em branco!");
inline const QString kMsgFuncaoSoNaRetaguardaWeb =
    QStringLiteral("Função indisponível neste módulo\rFavor utilizar o módulo BrisoltWEB!");

} // namespace fornecedores
