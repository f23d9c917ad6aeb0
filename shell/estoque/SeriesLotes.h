#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

// Serial numbers (CONTSER) and lots (LOTES, LOTEMOVBAIXA) of the documents, in the current
// branch. Database errors reach the caller.
namespace shell {

// ULTIMOMOV of the serial's latest row in the session's branch; 0 when none.
int FUltimoMovSerie(db::Conexao &conexao, const Sessao &sessao, const QString &numSerie,
                    const QString &codProd);
// Removes the serial's latest movement when UltimoMov is it (never for 0); true when removed.
bool FExcluiUltimoMovSerie(db::Conexao &conexao, const Sessao &sessao, const QString &numSerie,
                           const QString &codProd, int ultimoMov);

struct SeriesDocumento
{
    QStringList series;
    QStringList produtos; // the product of each serial
    int quantidade = 0;
};
// The serials of a document that are not the current movement of their serial (ULTIMOMOV 0 or
// MOVATUAL not "S"), of the products given (all when empty). Quantidade counts the document's
// serials; for entries with Faixa each row is a range (characters 18-25 first, 28-35 last
// number) and the sizes of all range rows are added.
SeriesDocumento PListaSeriesDocumento(db::Conexao &conexao, const QStringList &produtos,
                                      const QString &codEmpresa, const QString &tipoMov,
                                      const QString &documento, const QString &codigoAgente, bool faixa);

// The lot lines of a document item of the session's branch (a form keeps them in
// globais().LinhasLotes): the lots it consumed (tipo other than "A") or created ("A"); one summary
// line with Resumido.
QStringList PMontaTextoLotes(db::Conexao &conexao, const Sessao &sessao, const QString &documento,
                             const QString &codProd, const QString &tipo, bool resumido, int decimais,
                             bool soCodigos);

} // namespace shell
