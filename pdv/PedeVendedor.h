#pragma once

#include "pdv/CabecalhoPedido.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

#include <vector>

// The seller prompt of the counter order ("Informe o Vendedor"): who makes the sale, by code or by
// the seller's badge (PARAFAT.INFCODBARRASVEND).
namespace pdv {

// The active sellers of the branch or of no branch, by name.
std::vector<VendedorPdv> FVendedoresDaFilial(db::Conexao &conexao, const QString &codEmpresa);

// The typed code or badge: `codigo` is what the field shows afterwards (the code zero-padded to 4, the
// badge's seller's code); `fecha`: a badge was found and the prompt closes at once.
struct VendedorDigitado : shell::Recusa
{
    QString codigo;
    bool fecha = false;
};
inline const QString kMsgVendedorEmBranco = QStringLiteral("Código do vendedor não pode ficar em branco!");
VendedorDigitado FValidaVendedorDigitado(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &texto, bool codigoDeBarras);

} // namespace pdv
