#pragma once

#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

// The program-wide state that the start and the login set and every form reads: who works, in
// which branch, on which movement date. One set per running program, GUI thread only.
namespace shell {

// The session's values, and the state the forms share beyond it.
struct Globais : Sessao
{
    // The open shift the PDV item found (FVerificaTurnoAberto).
    QString CodTurnoAtual;
    QString ControleTurnoAtual;
    QString DescricaoTurnoAtual;
    // Shared lists of the product, grade, purchase-entry and invoicing forms.
    QStringList ListaGrades;
    QStringList ListaLotesEntrada;
    QStringList LinhasLotes;
};

Globais &globais();
// The session of the running program, for the logic a form calls.
inline Sessao sessaoAtual()
{
    return globais();
}
// Whether this installation has the named variant on.
bool FVarianteInstalacao(const QString &nome);

} // namespace shell
