#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The payable titles (DOCUPAG) and their movements (MOVIPAG) as the documents that made them see
// them: the titles of an operation number, the look-ups by key, their removal. The titles are
// written by TCondicaoPagamentoDAO. Every value is bound; the writers join the caller's
// transaction and never commit.
namespace cadastros {

inline const QString kMsgTitulosLiquidados =
    QStringLiteral("Já existem Documentos Liquidados!\rEstorne os documentos antes de executar esta opção.");

// One title of an operation number.
struct TituloPagar
{
    QString codEmpresa, tipoDocto, codDocto, codFornec;
    qint64 codProj = 0;
    Decimal valorDocto;
    QDate dtEmissao, dtVencimento;
    QString centroCusto, contaCxa, historico;
};

// An operation number (PGERANUMORD) is one document's, whatever branch its titles are booked in, so
// these read and remove by the number alone.
// The titles of the operation number, in key order; none for an empty number.
std::vector<TituloPagar> FTitulosDoNumOrd(db::Conexao &conexao, const QString &numOrd);
// Whether a title of the operation number is liquidated in whole or in part (SITUACAO "2" or "3").
bool FTituloLiquidadoNumOrd(db::Conexao &conexao, const QString &numOrd);
// Whether the title of this key exists.
bool FExisteTituloPagar(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                        const QString &codDocto, const QString &codFornec);
// Of the documents given, those that are already titles of the supplier with that type, in the
// order given.
QStringList FTitulosPagarExistentes(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                                    const QString &codFornec, const QStringList &documentos);
// The sum of the operation number's titles due on their issue date (what is paid in cash).
Decimal FTotalPagarAVista(db::Conexao &conexao, const QString &numOrd);

// Removes the titles of the operation number with their movements: refused with
// kMsgTitulosLiquidados when one is liquidated; each title leaves a MOVLOG row (PARACAD.USARLOG "S")
// and, with the session's integration on and PARAINT.IMPCONTASPAGAR "S", an MVINTEG row. `manter`
// keeps the titles it answers true for. Nothing for an empty number.
void PExcluiTitulosNumOrd(db::Conexao &conexao, const shell::Sessao &sessao, const QString &numOrd,
                          const std::function<bool(const TituloPagar &)> &manter = {});

// Whether the term of this code is a cash term (every PRAZO1..PRAZO13 0 or less); none when the term
// is not registered.
std::optional<bool> FPrazoAVista(db::Conexao &conexao, const QString &codPrazo);

} // namespace cadastros
