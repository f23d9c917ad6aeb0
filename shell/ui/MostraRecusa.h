#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"

class QWidget;

namespace shell {

// Shows what a check answered, on the form `form`: the warnings first (they came while the check
// went on), then the refusal's box of its kind and title (the program's name when it has none);
// the page that holds the field comes forward, the field is cleared when asked and focused. A
// silent refusal only focuses; an accepted answer shows only its warnings. The boxes go through
// the installed messenger. True when accepted.
bool mostraRecusa(QWidget *form, const Recusa &recusa);
// The warnings alone, in order, each in its box.
void mostraAvisos(const std::vector<Aviso> &avisos);

// A refusal that is a question (Recusa::perguntaSimNao) asked in a Yes/No box, "Confirmação" unless the
// refusal names its caption, through the installed messenger; the answer is kept in `respostas` for
// the unit's next run. False when the refusal is no question.
bool respondePergunta(const Recusa &recusa, Respostas &respostas);
// Runs `unidade` again until it stops at no question, asking each question it stops at.
template <class Unidade> auto respondendo(Respostas &respostas, Unidade &&unidade) -> decltype(unidade())
{
    for (;;) {
        auto r = unidade();
        if (!respondePergunta(r, respostas))
            return r;
    }
}

// The question of a unit of work that keeps meeting lock conflicts, as a box through the installed
// messenger (shell::perguntaRetentativaInstalada); installed at start.
void instalaPerguntaRetentativa();

// The widget `campo` names inside `form` (its object name, which is the column for the register
// editors); nullptr when none.
QWidget *campoDaRecusa(QWidget *form, const QString &campo);

} // namespace shell
