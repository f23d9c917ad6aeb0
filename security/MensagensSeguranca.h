#pragma once

#include <QString>

// Messages the area shows in several places.
namespace seguranca {

inline const QString kMsgDigitalNaoConfere = QStringLiteral("Digital não confere com digital anterior.");
inline const QString kMsgSemUsuarios = QStringLiteral("Não existe nenhum usuário cadastrado!");
inline const QString kMsgReativacaoFeita = QStringLiteral("Reativação feita com sucesso.");
// The question of a verification whose finger matched none of the stored ones.
inline const QString kTituloAtualizarDigitais = QStringLiteral("Confirmação");
inline const QString kMsgAtualizarDigitais =
    QStringLiteral("Há a necessidade de atualizar as digitais. \rDeseja realizar este procedimento?");

inline const QString kMsgAdminNaoAlteravel =
    QStringLiteral("Usuário ADMIN não pode ser alterado nem excluído!");
inline const QString kMsgCapturaRealizada = QStringLiteral("Captura realizada com sucesso.");
inline const QString kMsgDigitaisComparadas = QStringLiteral("Digitais comparadas com sucesso.");
inline const QString kMsgDigitaisNaoConferem = QStringLiteral("Digitais não conferem.");
inline const QString kMsgLeitorBiometricoNaoEncontrado =
    QStringLiteral("Não foi encontrado leitor biomêtrico para ativar.\rVerifique se o leitor esta instalado "
                   "corretamente e reinicie o sistema.");
inline const QString kMsgNovaSenhaEmBranco = QStringLiteral("Nova Senha não pode ficar em Branco !!!");
inline const QString kMsgPermissaoNaoConcedida = QStringLiteral("Permissão não concedida.");
inline const QString kMsgPosicioneDedo3Vezes = QStringLiteral("Posicione o dedo 3 vezes.");
inline const QString kMsgReativacaoNaoRealizada =
    QStringLiteral("Reativação não realizada.\rVerifique se o leitor esta instalado corretamente.");
inline const QString kMsgSemPermissaoOperacao =
    QStringLiteral("Você não tem permissão para realizar esta operação!");
inline const QString kMsgSenhaConfirmacaoDiferenteNovaSenha =
    QStringLiteral("Senha de Confirmação diferente da Nova Senha !!!");
inline const QString kMsgSenhaConfirmacaoEmBranco =
    QStringLiteral("Senha de Confirmação não pode ficar em Branco !!!");
inline const QString kMsgUsuarioDesativado = QStringLiteral("Usuário desativado!");
inline const QString kMsgUsuarioEmBranco = QStringLiteral("Usuário não pode ficar em branco!");
inline const QString kMsgUsuarioNaoEUmGerente = QStringLiteral("O usuário não é um gerente!");
inline const QString kMsgUsuarioNaoGerente = QStringLiteral("Usuário não é gerente!");

} // namespace seguranca
