#pragma once

#include <QString>

// Messages the area shows in several places.
namespace clientes {

inline const QString kMsgNomeEmBranco = QStringLiteral("O nome não pode ficar em branco.");
inline const QString kMsgEstadoEmBranco = QStringLiteral("O estado não pode ficar em branco.");
inline const QString kMsgFornecedorInvalido = QStringLiteral("Fornecedor inválido.");
inline const QString kMsgClienteNaoCadastrado = QStringLiteral("Cliente não cadastrado.");
inline const QString kMsgClienteEmBranco = QStringLiteral("Cliente não pode ficar em branco.");
inline const QString kMsgDataFinalMenorQueInicial =
    QStringLiteral("Data final não pode ser menor que a inicial.");

inline const QString kMsgAlteracaoBaixaCreditoNaoPermitida =
    QStringLiteral("Alteração de Baixa de Crédito não permitida!");
inline const QString kMsgAproveitadoMaiorQueGerado =
    QStringLiteral("O total do crédito aproveitado é maior que o crédito gerado!");
inline const QString kMsgCodigoOperadoraCelularInvalido =
    QStringLiteral("Código de operadora de celular inválido.");
inline const QString kMsgContaContabilInvalida = QStringLiteral("Conta contábil inválida.");
inline const QString kMsgDataAdmissaoFutura =
    QStringLiteral("A Data de admissão não pode ser maior que a data atual.");
inline const QString kMsgDataFutura = QStringLiteral("A Data não pode ser maior que a data atual.");
inline const QString kMsgEtiquetaNaoCadastrada = QStringLiteral("Etiqueta não cadastrada.");
inline const QString kMsgOperadoraCelularNaoCadastrada =
    QStringLiteral("Operadora de celular não cadastrada.");
inline const QString kMsgRotaNaoCadastradaPonto = QStringLiteral("Rota não cadastrada.");
inline const QString kMsgTipoPessoaInvalido = QStringLiteral("Tipo de pessoa inválido.");

} // namespace clientes
