#include "EsperaBloqueio.h"

#include <QElapsedTimer>
#include <QThread>

namespace teste {

bool FOutraConexaoEspera(const BancoTeste &banco, const QString &trecho, int limiteMs)
{
    // MON$STATE 1 is "running", which a statement also is in the moment before it reaches the
    // lock: only the same statement still running a while later is taken as waiting.
    constexpr qint64 kParadoMs = 250;
    auto monitor = banco.conectar();
    QElapsedTimer relogio;
    relogio.start();
    QString visto;
    qint64 vistoEm = 0;
    for (;;) {
        monitor->iniciarTransacao();
        const db::Resultado r = monitor->consultar(
            QStringLiteral("SELECT S.MON$ATTACHMENT_ID AS A, S.MON$STATEMENT_ID AS S, "
                           "S.MON$TIMESTAMP AS T FROM MON$STATEMENTS S WHERE S.MON$STATE = 1 "
                           "AND S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                           "AND S.MON$SQL_TEXT CONTAINING :TRECHO"),
            {{QStringLiteral("TRECHO"), trecho}});
        monitor->confirmarTransacao();
        if (r.vazio()) {
            visto.clear();
        } else {
            const db::Linha &l = r.primeira();
            const QString este = QString::number(l.inteiro(u"A")) + QLatin1Char('/') +
                                 QString::number(l.inteiro(u"S")) + QLatin1Char('/') + l.texto(u"T");
            if (este != visto) {
                visto = este;
                vistoEm = relogio.elapsed();
            } else if (relogio.elapsed() - vistoEm >= kParadoMs) {
                return true;
            }
        }
        if (relogio.elapsed() >= limiteMs)
            return false;
        QThread::msleep(5);
    }
}

} // namespace teste
