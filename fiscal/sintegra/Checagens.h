#pragma once

#include "fiscal/sintegra/Registros.h"

#include <QString>

#include <functional>

// The checks that accompany the gathering of issued invoices; their findings are warnings of the run.
namespace sintegra {

// What the CFOP check reads of the current invoice.
struct NotaAtual
{
    QString UFAtual, NumNfAtual, SerieAtual;
};

// An issued invoice's CFOP against the addressee's state: a CFOP of the other side of the border gets
// its first digit corrected (5 <-> 6, 1 <-> 2) and a warning. Nothing when AvisarNOPErro is "N".
void PVerificaCFOPEstado(TDMSintegra &dm, const QString &avisarNOPErro, const NotaAtual &nota, QString &cfop);

// The gaps in the numbers of the issued invoices (record 50 rows of emitter "P"), per series, series
// "D" left out; the missing numbers are listed as warnings of 120 characters.
// `passo` shows the step in the form's status bar.
void PVerificaSequenciaNotas(TDMSintegra &dm, const std::function<void(const QString &)> &passo = {});

// The text as warnings of 120 characters each (leading blanks removed), then a line of 120 "-".
void PListaNotasFaltantes(TDMSintegra &dm, const QString &notasFaltantes);

} // namespace sintegra
