#include "station/AbastecimentosPendentes.h"

namespace posto {

namespace {

// MVABAST keeps no branch: a fill is the branch's whose nozzle dispensed it.
const QString kDaFilial = QStringLiteral(" AND (CAST(:PEMPRESA AS VARCHAR(2)) = '' OR EXISTS (SELECT 1 FROM "
                                         "BOMBAS WHERE BOMBAS.CODEMPRESA = :PEMPRESA AND BOMBAS.CODBICO = "
                                         "MVABAST.CODBICO))");

} // namespace

std::vector<AbastecimentoPendente> FAbastecimentosPendentes(db::Conexao &conexao, const QString &empresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT DATA, HORA, CODBICO, LITRAGEM FROM MVABAST WHERE MVABAST.EMITIDO = :PEMITIDO") +
            kDaFilial,
        {{QStringLiteral("PEMITIDO"), QStringLiteral("N")}, {QStringLiteral("PEMPRESA"), empresa.trimmed()}});
    std::vector<AbastecimentoPendente> fills;
    for (const db::Linha &l : r)
        fills.push_back({l.data(u"DATA"), l.texto(u"HORA"), l.texto(u"CODBICO"), l.decimal(u"LITRAGEM")});
    return fills;
}

int PMarcaAbastecimentosFaturados(db::Conexao &conexao, const std::vector<AbastecimentoPendente> &fills,
                                  const QString &numNf, const QString &serie, const QString &empresa)
{
    int marcados = 0;
    for (const AbastecimentoPendente &a : fills)
        marcados += conexao.executar(
            QStringLiteral("UPDATE MVABAST SET EMITIDO = 'F', NUMNF = :PNUMNF, SERIE = :PSERIE WHERE DATA = "
                           ":PDATA AND HORA = :PHORA AND CODBICO = :PCODBICO AND EMITIDO = 'N'") +
                kDaFilial,
            {{QStringLiteral("PEMPRESA"), empresa.trimmed()},
             {QStringLiteral("PNUMNF"), numNf},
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
