#pragma once

// Typing over the focused field in the station's form tests.
#include <QApplication>
#include <QLineEdit>

namespace testeposto {

// Empties the focused line edit (a mask keeps its blanks), cursor at the start. `editado`: the
// clearing is an edit the form hears of (textEdited), as Delete on a selection is; otherwise
// the text is only set empty.
inline void esvaziaCampoFocado(bool editado)
{
    auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!e)
        return;
    e->selectAll();
    if (editado) {
        e->del();
        e->setCursorPosition(0);
    } else {
        e->setCursorPosition(0);
        e->clear();
    }
}

} // namespace testeposto
