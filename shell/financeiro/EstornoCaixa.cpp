#include "shell/financeiro/EstornoCaixa.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

namespace shell {

void PEstornaCaixaNumOrd(db::Conexao &conexao, const QString &codEmpresa, const QString &numOrd,
                         const QString &dc)
{
    exigeTransacao(conexao, QStringLiteral("PEstornaCaixaNumOrd"));
    if (numOrd.trimmed().isEmpty())
        return;
    const db::Resultado mov =
        conexao.consultar(QStringLiteral("SELECT DT_MOVIMENTO FROM MOVIMEN WHERE NUMORD = :N AND DC = :D"),
                          {{QStringLiteral("N"), numOrd.trimmed()}, {QStringLiteral("D"), dc}});
    if (mov.vazio())
        return;
    const db::Resultado p =
        conexao.consultar(QStringLiteral("SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :E"),
                          {{QStringLiteral("E"), codEmpresa}});
    const QDate ini = p.vazio() ? QDate() : p.primeira().data(u"DATAINI");
    const QDate fim = p.vazio() ? QDate() : p.primeira().data(u"DATAFIM");
    for (const db::Linha &l : mov) {
        const QDate d = l.data(u"DT_MOVIMENTO");
        if (!ini.isValid() || !fim.isValid() || d < ini || d > fim)
            throw ErroNegocio(kMsgEstornoCaixaPeriodoFechado);
    }
    conexao.executar(QStringLiteral("DELETE FROM MOVIMEN WHERE NUMORD = :N AND DC = :D"),
                     {{QStringLiteral("N"), numOrd.trimmed()}, {QStringLiteral("D"), dc}});
}

} // namespace shell
