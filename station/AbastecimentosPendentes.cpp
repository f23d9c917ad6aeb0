#include "station/AbastecimentosPendentes.h"

namespace posto {

std::vector<AbastecimentoPendente> FAbastecimentosPendentes(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT DATA, HORA, CODBICO, LITRAGEM FROM MVABAST WHERE MVABAST.EMITIDO = :PEMITIDO"),
        {{QStringLiteral("PEMITIDO"), QStringLiteral("N")}});
    std::vector<AbastecimentoPendente> fills;
    for (const db::Linha &l : r)
        fills.push_back({l.data(u"DATA"), l.texto(u"HORA"), l.texto(u"CODBICO"), l.decimal(u"LITRAGEM")});
    return fills;
}

} // namespace posto
