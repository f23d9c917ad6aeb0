#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <utility>
#include <vector>

// What the printouts' loaders share: their rows read with only the columns the database has, and the
// join that keeps a reading to the order printed.
namespace faturamento {

using ParametrosLeitura = std::vector<std::pair<QString, db::Valor>>;

inline std::vector<db::Linha> FLinhasLeitura(db::Conexao &conexao, const QString &sql,
                                             const ParametrosLeitura &p)
{
    std::vector<db::Linha> v;
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p))
        v.push_back(l);
    return v;
}

inline std::vector<db::Linha> FLinhasLeitura(const db::Resultado &r)
{
    return {r.begin(), r.end()};
}

inline const QString kJuncaoDoPedido = QStringLiteral(
    " JOIN PEDIDOC P ON P.CODEMPRESA = :PCODEMPRESA AND P.TIPOPEDIDO = '51' AND P.CODPEDIDO = :PCODPEDIDO");

} // namespace faturamento
