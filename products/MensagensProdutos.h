#pragma once

#include <QString>

// Messages the area shows in several places.
namespace produtos {

inline const QString kMsgProdutoBaixarNaoCadastrado =
    QStringLiteral("Código do produto a baixar não cadastrado.");
inline const QString kMsgPrecoPorZero = QStringLiteral("\"Preço Por\" não pode ser zero.");
inline const QString kMsgPrecoCheioZero = QStringLiteral("\"Preço Cheio\" não pode ser zero.");
inline const QString kMsgSemCodigoProdutoLivre =
    QStringLiteral("Não há mais códigos de produto livres: o código 999999 já está em uso.");
inline const QString kMsgCodigoProdutoEmBranco =
    QStringLiteral("Código do produto não pode ficar em branco.");
inline const QString kMsgConfirmaAlteracoes = QStringLiteral("Deseja confirmar as alterações efetuadas?");

inline const QString kMsgCodigoBarraMais20 =
    QStringLiteral("Atenção: O código de barra informado possui mais de 20 caracteres.");
inline const QString kMsgCodigoInvalido = QStringLiteral("Código inválido!");
inline const QString kMsgCodigoJaCadastradoPonto = QStringLiteral("Código já cadastrado.");
inline const QString kMsgFabricanteNaoCadastrado = QStringLiteral("Fabricante não cadastrado!");
inline const QString kMsgFatorMultiplicaOuDivide = QStringLiteral(
    "Digite M -> Multiplica pelo fator de conversão ou ,\rD -> Divide pelo fator de conversão.");
inline const QString kMsgGradeInvalida = QStringLiteral("Grade inválida!");
inline const QString kMsgGradeJaSelecionada = QStringLiteral("Grade já selecionada!");
inline const QString kMsgGrupoNaoCadastrado = QStringLiteral("Grupo não cadastrado!");
inline const QString kMsgPreco1MaiorQuePreco2 = QStringLiteral("Preço 1 não pode ser superior ao preço 2.");
inline const QString kMsgSubgrupoNaoCadastrado = QStringLiteral("Subgrupo não cadastrado!");
inline const QString kMsgSubgrupoNaoCadastradoGrupo = QStringLiteral("Subgrupo não cadastrado para grupo.");
inline const QString kMsgUnidadeSaidaNaoCadastrada = QStringLiteral("Unidade de saída não cadastrada !");

} // namespace produtos
