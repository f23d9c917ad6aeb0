#include "ListaTurnos.h"

#include "shell/db/Resultado.h"

namespace posto {

std::vector<TurnoAberto> FTurnosAbertos(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT MVTURNO.DTMOVIMENTO, MVTURNO.HRABERTURA, MVTURNO.DTTERMINO, MVTURNO.HRTERMINO, "
            "MVTURNO.NUMORD, MVTURNO.CODTURNO, TURNOS.DESCRICAO FROM MVTURNO "
            "LEFT JOIN TURNOS ON (MVTURNO.CODTURNO = TURNOS.CODTURNO) "
            "WHERE (MVTURNO.CODEMPRESA = :PCODEMPRESA) AND "
            "(MVTURNO.STATUS = 'N' OR MVTURNO.STATUS IS NULL OR MVTURNO.STATUS = '') "
            "GROUP BY MVTURNO.DTMOVIMENTO, MVTURNO.HRABERTURA, MVTURNO.DTTERMINO, "
            "MVTURNO.HRTERMINO, MVTURNO.NUMORD, MVTURNO.CODTURNO, TURNOS.DESCRICAO "
            "ORDER BY MVTURNO.DTMOVIMENTO, MVTURNO.HRABERTURA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    std::vector<TurnoAberto> turnos;
    for (const db::Linha &l : r) {
        TurnoAberto t;
        t.dtMovimento = l.nulo(u"DTMOVIMENTO") ? QDate() : l.data(u"DTMOVIMENTO");
        t.hrAbertura = l.nulo(u"HRABERTURA") ? QTime() : l.hora(u"HRABERTURA");
        t.dtTermino = l.nulo(u"DTTERMINO") ? QDate() : l.data(u"DTTERMINO");
        t.hrTermino = l.nulo(u"HRTERMINO") ? QTime() : l.hora(u"HRTERMINO");
        t.numOrd = l.nulo(u"NUMORD") ? QString() : l.texto(u"NUMORD");
        t.codTurno = l.nulo(u"CODTURNO") ? QString() : l.texto(u"CODTURNO");
        t.descricao = l.nulo(u"DESCRICAO") ? QString() : l.texto(u"DESCRICAO");
        turnos.push_back(t);
    }
    return turnos;
}

TurnoEscolhido FTurnoEscolhido(const TurnoAberto &turno)
{
    const auto data = [](const QDate &d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    return {turno.codTurno, data(turno.dtMovimento), data(turno.dtTermino)};
}

} // namespace posto
