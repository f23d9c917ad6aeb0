#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The station's management reports: freight letters, supply contracts and the others of the
// management menu. Each is a filters struct and a routine that runs its bound statements and
// writes its pages.
namespace relatorios {

// The A style's opening of the page: "DATA...: ", "HORA...: ", a rule of the page's width, two
// empty lines and the period as typed.
void PAberturaEstiloA(Pagina &pagina, int largura, const QDateTime &agora, const QString &textoIni,
                      const QString &textoFim);

// "Relatório de Carta Frete": one branch's freight letters per day (the used value summed), then
// apart the letters taken in payment-form exchanges (every client of the branch).
struct FiltrosCartaFrete
{
    QString empresa;    // the login branch
    QString codCliente; // empty: every client; else as typed
    QDate dataIni, dataFim;
    QString textoIni, textoFim;
    QDateTime agora; // the opening block's date and time
};
// Always prints (an empty period gives the opening, the headings and a zero total); SemImpressora
// when the job does not open.
Desfecho PImprimeCartaFrete(db::Conexao &conexao, const FiltrosCartaFrete &f, Pagina &pagina);

} // namespace relatorios
