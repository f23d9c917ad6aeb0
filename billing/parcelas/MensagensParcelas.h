#pragma once

#include <QString>

// Texts of the invoicing's small dialogs: the typed instalments, the walk-in recipient, the
// observation texts.
namespace faturamento {

inline const QString kTituloParcelasRec = QStringLiteral("Vencimento de Parcelas");
inline const QString kMsgInformeVencimentoParcela = QStringLiteral("Informe o vencimento da parcela %1.");
inline const QString kMsgInformeValorParcela = QStringLiteral("Informe o valor da parcela %1.");
inline const QString kMsgValorParcelaInvalido = QStringLiteral("Valor inválido na parcela %1.");
inline const QString kMsgVencimentoAntesEmissao =
    QStringLiteral("O vencimento da parcela %1 é anterior à data de emissão.");
inline const QString kMsgInformeUmaParcela = QStringLiteral("Informe ao menos uma parcela.");
inline const QString kMsgSomaParcelasDifere =
    QStringLiteral("A soma das parcelas (%1) difere do total a receber (%2).");
inline const QString kMsgLimiteCreditoExcedido =
    QStringLiteral("Limite de crédito do cliente excedido.\rCrédito disponível: %1\rValor a receber: %2");
inline const QString kMsgInformeSenhaLiberacao = QStringLiteral("\rInforme a senha de liberação.");
inline const QString kMsgSenhaLiberacaoInvalida = QStringLiteral("Senha de liberação inválida.");

inline const QString kMsgNomeDestinatarioEmBranco = QStringLiteral("Nome não pode ficar em branco.");
inline const QString kMsgCepInvalido = QStringLiteral("CEP inválido.");

inline const QString kMsgTextoObservacaoLongo =
    QStringLiteral("O texto da observação pode ter no máximo %1 caracteres.");
inline const QString kMsgTextoDadosAdicLongo =
    QStringLiteral("O texto dos dados adicionais pode ter no máximo %1 caracteres.");

inline const QString kMsgNotaBaixaEmBranco = QStringLiteral("Campo nota fiscal em branco.");
inline const QString kMsgNotaBaixaNaoEncontrada = QStringLiteral("Nota fiscal não encontrada.");
inline const QString kMsgErroBaixaAbastecimentos =
    QStringLiteral("Erro ao atualizar a tabela MVAbast.\rMotivo: ");
inline const QString kMsgAbastecimentoJaFaturado =
    QStringLiteral("O abastecimento de %1 %2 do bico %3 já não está pendente nesta filial.");

} // namespace faturamento
