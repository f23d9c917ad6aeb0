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

int PMarcaAbastecimentosFaturados(db::Conexao &conexao, const std::vector<AbastecimentoPendente> &fills,
                                  const QString &numNf, const QString &serie)
{
    int marcados = 0;
    for (const AbastecimentoPendente &a : fills)
        marcados += conexao.executar(
            QStringLiteral("UPDATE MVABAST SET EMITIDO = 'F', NUMNF = :PNUMNF, SERIE = :PSERIE WHERE DATA = "
                           ":PDATA AND HORA = :PHORA AND CODBICO = :PCODBICO AND EMITIDO = 'N'"),
            {{QStringLiteral("PNUMNF"), numNf},
             {QStringLiteral("PSERIE"), serie},
             {QStringLiteral("PDATA"), a.data},
             {QStringLiteral("PHORA"), a.hora},
             {QStringLiteral("PCODBICO"), a.codBico}});
    return marcados;
}

int PDesmarcaAbastecimentosFaturados(db::Conexao &conexao, const QString &numNf, const QString &serie)
{
    return conexao.executar(
        QStringLiteral("UPDATE MVABAST SET EMITIDO = 'N', NUMNF = NULL, SERIE = NULL WHERE EMITIDO = 'F' AND "
                       "NUMNF = :PNUMNF AND SERIE = :PSERIE"),
        {{QStringLiteral("PNUMNF"), numNf}, {QStringLiteral("PSERIE"), serie}});
}

} // namespace posto
