#pragma once

#include "shell/nucleo/MensagensComuns.h"

#include <QString>

// Texts of the PDV shown from more than one file.
namespace pdv {

inline const QString kMsgCodificacaoEmBranco =
    QStringLiteral("Valor Inválido\rValor da codificação em branco.");
inline const QString kMsgCodificacaoRepetida =
    QStringLiteral("Valor Inválido\rValor repetido para a codificação do desconto");
inline const QString kMsgContaCaixaInvalida = shell::kMsgContaCaixaNaoCadastrada;
inline const QString kMsgContaNaoNumerica = QStringLiteral("Conta inválida (caracteres não numéricos)!");
inline const QString kMsgContaNaoCadastrada = QStringLiteral("Conta não cadastrada!");
inline const QString kMsgInformeParcela = QStringLiteral("Informe a parcela!");
inline const QString kMsgInformeConta = QStringLiteral("Informa a conta contabil!");
inline const QString kMsgContaJaIncluida = QStringLiteral("Conta já incluida para essa parcela!");
inline const QString kMsgSuporte = QStringLiteral("Favor entrar em contato com o suporte.");
inline const QString kMsgErroGravacao =
    QStringLiteral("Ocorreu um erro durante a gravação dos parâmetros:\r");
inline const QString kMsgFaturadoSemAlteracao =
    QStringLiteral("Pedido já faturado. Não é permitido alteração ou cancelamento do mesmo.");
// A sale without an operation would close without its cash entry: refused before anything is written.
inline const QString kMsgOperacaoVendaNaoCadastrada = QStringLiteral(
    "Tipo de operação não cadastrado.\rA venda não foi encerrada: informe a operação do pedido "
    "ou a operação padrão nas configurações do PDV (Config. <Home>, usuários ADMIN e "
    "MESTRE).");
inline const QString kMsgReiniciarPdv =
    QStringLiteral("As alterações feitas nas configurações exigem que a tela do PDV seja reiniciada.");

} // namespace pdv
