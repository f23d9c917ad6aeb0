#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>
#include <QTime>

// The checks of the closing form's own fields. Each answers a refusal with the field to focus
// (the form's control name); the form shows it, and the values a check completes come back
// beside it. Nothing here writes.
namespace pdv {

inline const QString kMsgAcrescimoMaiorQuePago =
    QStringLiteral("Total da venda e acréscimo maior que valor pago!");
inline const QString kMsgObservacaoLinhas =
    QStringLiteral("A observação não pode conter mais do que 3 linhas.");

// AcrescimoChange: the surcharge typed is no longer the quote term's.
void AcrescimoChange(EstadoEncerramento &e);
// lblTotalComAcres: "Com Acréscimo: " and the total with surcharge; empty without surcharge.
QString FTextoTotalComAcrescimo(const EstadoEncerramento &e);
// AcrescimoExit (whatever the key): a surcharge cleared forgets the term's; then PValorTroco.
void AcrescimoExit(EstadoEncerramento &e);
// AcrescimoExit2 (F12): the amount to pay recomputed; refused while it is above what was paid.
shell::Recusa AcrescimoExit2(EstadoEncerramento &e);

// FValidaObservacao: the text wrapped at 60 columns goes back to the memo; more than 3 lines refused.
struct ObservacaoValidada
{
    QString texto;
    shell::Recusa recusa{};
};
ObservacaoValidada FValidaObservacao(const QString &texto);

// DataEntregaExit2: the date completed; invalid or before the movement date refused and cleared; a
// blank date left with Enter becomes the movement date. The suspicious-year warning comes in avisos.
struct DataEntregaVerificada
{
    QString texto;
    shell::Recusa recusa{};
};
DataEntregaVerificada DataEntregaExit2(const QString &texto, bool habilitado, bool comEnter,
                                       const QDate &dataMovimento, const QDate &hoje, int anoBase);

// HoraEntregaExit2: a blank hour with a date becomes the current time, an hour without a date is
// cleared; `foco` is where the focus goes after a kept or filled hour (empty: stays).
struct HoraEntregaVerificada
{
    QString texto;
    QString foco;
    shell::Recusa recusa{};
};
HoraEntregaVerificada HoraEntregaExit2(const QString &hora, bool dataEmBranco, bool habilitado, bool comEnter,
                                       const QTime &agora, bool usaPrioridadeEntrega);

// CodClienteExit2 of the receivables tab, from the typed code on (the search dialog of a blank code
// is the form's): padded to 8, looked up. A blocked or inactive client is accepted with its warning
// and an empty code: the form clears and focuses the field, and the tab's OK stops there.
struct ClienteReceber : shell::Recusa
{
    QString codigo; // zero-padded; empty when cleared
    QString nome;
    QString codPrazo; // the client's term, to put in CodPrazo when the screen's is empty
};
ClienteReceber CodClienteExit2(db::Conexao &conexao, const QString &codigo, bool habilitado);

// CtaCxaVdVistaExit2: an account of the order screen's cash accounts; disabled or empty passes.
shell::Recusa CtaCxaVdVistaExit2(db::Conexao &conexao, const QString &conta, bool habilitado);

// TipoDoctoExit2: a document type of TIPODOC; empty passes only while its list has the focus.
shell::Recusa TipoDoctoExit2(db::Conexao &conexao, const QString &codigo, bool habilitado, bool listaComFoco);

// FClienteBloqueado: a blocked client may not pay so (information box).
shell::Recusa FClienteBloqueado(db::Conexao &conexao, const QString &codCliente);
// FClienteNaoIdentificado: the walk-in client "00000000".
bool FClienteNaoIdentificado(const QString &codCliente2);

// btRentEncPdvClick: whether the profitability can be computed.
shell::Recusa FVerificaRentabilidade(const EstadoEncerramento &e);

// BtTrocaClick: the exchange needs PARAFAT.TpOpTroca.
shell::Recusa FVerificaTipoOperacaoTroca(const QString &tpOpTroca);

} // namespace pdv
