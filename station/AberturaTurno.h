#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

// The shift opening: which attendants work which shift over which period. One opening is one
// MVTURNO row per attendant, all with one NUMORD, each with its own CONTROLE, STATUS "N". The checks
// answer a refusal (accepted when it has no text) naming the form's field; the write is one transaction. The
// list of the open openings is posto::FTurnosAbertos (station/ListaTurnos.h).
namespace posto {

struct AberturaTurno
{
    QString codEmpresa;
    QDate dtInicio;
    QTime hrInicio;
    QDate dtTermino;
    QTime hrTermino;
    QString codTurno;
    QStringList vendedores; // seller codes, in list order
};

// An opening as stored: its number and its rows (by CONTROLE).
struct AberturaGravada
{
    QString numOrd;
    QString codTurno;
    QStringList vendedores;
    QStringList controles;
    bool vazia() const { return controles.isEmpty(); }
};

// Where a refused check sends the focus: the opening form's controls by name.
struct CampoAbertura
{
    static inline const QString Nenhum{};
    static inline const QString DataInicio = QStringLiteral("DataIni");
    static inline const QString HoraInicio = QStringLiteral("HoraIni");
    static inline const QString DataFim = QStringLiteral("DataFim");
    static inline const QString HoraFim = QStringLiteral("HoraFim");
    static inline const QString Turno = QStringLiteral("CodTurno");
    static inline const QString Frentistas = QStringLiteral("ListaFrentistas");
};

// A typed time ("14", "14:5", "14:05:30", blanks of the mask allowed); nullopt when it is none.
std::optional<QTime> FHoraDigitada(const QString &texto);

// The period's own order: end date before start date, or on the same day an end time before the
// start time.
shell::Recusa FConferePeriodo(const AberturaTurno &a);

// The opening of the branch with exactly this period (any status); empty when there is none.
AberturaGravada FAberturaDoPeriodo(db::Conexao &conexao, const QString &codEmpresa, const QDate &dtInicio,
                                   const QTime &hrInicio, const QDate &dtTermino, const QTime &hrTermino);

// Before an inclusion: an identical period (even closed), an open opening ending at or after the
// new start, and with BLOQCAIXADIA "S" a closing of the branch on the start date (of the typed shift,
// or of any shift while none is typed).
shell::Recusa FConfereInclusao(db::Conexao &conexao, const AberturaTurno &a);

// Rows of this branch with the shift code on a date inside the period, leaving out the rows of
// the opening `numOrdProprio` (the one being altered).
bool FVerificaTurnoDia(db::Conexao &conexao, const QString &codEmpresa, const QDate &dtInicio,
                       const QDate &dtTermino, const QString &codTurno, const QString &numOrdProprio = {});

// The shift code: filled, registered, not yet used by this branch inside the period.
shell::Recusa FConfereTurno(db::Conexao &conexao, const AberturaTurno &a, const QString &numOrdProprio = {});

// A coupon of the branch was issued under one of the controls: the opening may not change any more.
bool FExistemMovimentos(db::Conexao &conexao, const QString &codEmpresa, const QStringList &controles);
// Its statement for that many controls (:PE, :PC0, :PC1 ...).
QString FSqlExistemMovimentos(int controles);
extern const char *const kMsgAberturaComMovimentos;

// Writes the opening in one transaction: a new NUMORD, one CONTROLE per attendant in list order.
// With `anterior` (an alteration) its rows are replaced in the same transaction, refused while it
// has coupons. Any failure leaves the database as it was and throws ErroNegocio
// "Erro ao gravar a abertura do turno\rMotivo: " + the reason.
AberturaGravada PGravaAbertura(db::Conexao &conexao, const AberturaTurno &a,
                               const AberturaGravada *anterior = nullptr);

// Deletes the opening (by branch and NUMORD) in one transaction, refused while it has coupons.
void PExcluiAbertura(db::Conexao &conexao, const QString &codEmpresa, const AberturaGravada &abertura);

} // namespace posto
