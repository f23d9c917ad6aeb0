#include "EsperaBloqueio.h"

#include <QElapsedTimer>
#include <QThread>

namespace teste {

bool FOutraConexaoEspera(const BancoTeste &banco, const QString &trecho, int limiteMs)
{
    auto monitor = banco.conectar();
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        monitor->iniciarTransacao();
        const bool esperando =
            !monitor
                 ->consultar(
                     QStringLiteral("SELECT FIRST 1 1 AS X FROM MON$STATEMENTS S WHERE S.MON$STATE = 1 "
                                    "AND S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                    "AND S.MON$SQL_TEXT CONTAINING :TRECHO"),
                     {{QStringLiteral("TRECHO"), trecho}})
                 .vazio();
        monitor->confirmarTransacao();
        if (esperando)
            return true;
        if (relogio.elapsed() >= limiteMs)
            return false;
        QThread::yieldCurrentThread();
    }
}

} // namespace teste
