#pragma once

#include <QString>

// Messages the area shows in several places.
namespace posto {

inline const QString kMsgSegmentoEmBranco = QStringLiteral("O segmento não pode ficar em branco !");
inline const QString kMsgSemPrecosPromocionais =
    QStringLiteral("Não há registro de preços promocionais cadastrados !");
inline const QString kMsgClienteEmBranco = QStringLiteral("O campo cliente não pode ficar em branco !");
// A new installation has no fuel group until the station parameters name one.
inline const QString kMsgGrupoCombustivelNaoConfigurado =
    QStringLiteral("O grupo de combustíveis desta filial não está configurado: informe-o no campo \"Grupo de "
                   "Combustíveis\" dos parâmetros do posto (página Geral)!");
inline const QString kMsgTanqueNaoCadastrado = QStringLiteral("O tanque não cadastrado !");
inline const QString kMsgSemEncerramentoNaData =
    QStringLiteral("Não existe encerramento do turno na data digitada!");
inline const QString kMsgSemMedicaoFisica = QStringLiteral("Não há nenhuma medição física cadastrada !");

inline const QString kMsgCampoDescricaoEmBranco =
    QStringLiteral("O campo descrição não pode ficar em branco !");
inline const QString kMsgCampoTanqueEmBranco = QStringLiteral("O campo tanque não pode ficar em branco !");
inline const QString kMsgCodigoCausaInvalida = QStringLiteral("Código da Causa inválida !");
inline const QString kMsgCodigoProdutoEmBranco =
    QStringLiteral("O código do produto não pode ficar em branco!");
inline const QString kMsgComprimentoTanqueZero =
    QStringLiteral("O comprimento do tanque tem que ser maior que 0 !");
inline const QString kMsgDataFinalEmBranco = QStringLiteral("A data final não pode ficar em branco!");
inline const QString kMsgDataFinalMenorQueInicial =
    QStringLiteral("A data final não pode ser menor que a data inicial!");
inline const QString kMsgDataInicialEmBranco = QStringLiteral("A data inicial não pode ficar em branco!");
inline const QString kMsgDiametroTanqueZero =
    QStringLiteral("O diâmetro do tanque tem que ser maior que 0 !");
inline const QString kMsgExclusaoMvGeralCancelada =
    QStringLiteral("A última exclusão na MvGeral foi cancelada !");
inline const QString kMsgFilialEmBranco = QStringLiteral("A filial não pode ficar em branco !");
inline const QString kMsgMedicaoFisicaJaCadastradaData =
    QStringLiteral("Medição Física já cadastrada nesta data!");
inline const QString kMsgMedicaoFisicaJaCadastradaTurno =
    QStringLiteral("Medição Física já cadastrada neste turno!");
inline const QString kMsgMedicaoFisicaNaoCadastradaData =
    QStringLiteral("Medição Física não cadastrada nesta data!");
inline const QString kMsgMedicaoFisicaNaoCadastradaTurno =
    QStringLiteral("Medição Física não cadastrada neste turno!");
inline const QString kMsgPrecoPromocionalZero = QStringLiteral("O Preço Promocional deve ser maior que 0!");
inline const QString kMsgSemBombas = QStringLiteral("Não há bombas cadastradas!");
inline const QString kMsgSemClienteAutorizado = QStringLiteral("Não há nenhum cliente autorizado !");
inline const QString kMsgSemFrentista = QStringLiteral("Nenhum frentista foi selecionado!");
inline const QString kMsgSemProdutoNaLista = QStringLiteral("Não há nenhum produto na lista!");
inline const QString kMsgTurno00Reservado =
    QStringLiteral("O turno 00 é o da medição diária e não pode ser cadastrado !");
inline const QString kMsgTurnoMovimentoEmBranco =
    QStringLiteral("O turno do movimento não pode ficar em branco!");
inline const QString kMsgTurnoNaoCadastrado = QStringLiteral("Turno não cadastrado!");

inline const QString kMsgPrecoPromEmBranco = QStringLiteral("Informe o preço promocional do produto!");
inline const QString kMsgPercentualEmBranco =
    QStringLiteral("Informe a porcentagem de alteração do produto!");

} // namespace posto
