#pragma once

#include "shell/db/Conexao.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The one picture of a product (PRODIMG), kept as the bytes its file held (a bitmap or a JPEG);
// the code "ZZZZZZ" holds the picture shown for products without one.
namespace produtos {

inline const QString CodigoImagemPadrao = QStringLiteral("ZZZZZZ");

// The product's description; nothing when there is no such product.
std::optional<QString> FDescricaoProdutoFoto(db::Conexao &conexao, const QString &codProd);
// The stored picture; empty when the product has none.
QByteArray FLeFotoProduto(db::Conexao &conexao, const QString &codProd);
// Replaces the product's picture (empty bytes: removes it) in one transaction. A failure keeps
// the picture stored before and is thrown as ErroNegocio
// "Erro ao gravar a imagem do produto:\rMotivo: " + the cause.
void PGravaFotoProduto(db::Conexao &conexao, const QString &codProd, const QByteArray &foto);
// The picture left behind by a product that no longer exists.
void AtualizaProdImg(db::Conexao &conexao, const QString &codProd);

} // namespace produtos
