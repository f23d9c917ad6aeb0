#pragma once

#include <QLabel>
#include <QWidget>

namespace fornecedores {

// A field of the register shown or hidden together with its caption.
inline void mostraComRotulo(QWidget *area, QWidget *editor, bool visivel)
{
    if (!editor)
        return;
    editor->setVisible(visivel);
    for (QLabel *l : area->findChildren<QLabel *>())
        if (l->buddy() == editor)
            l->setVisible(visivel);
}

} // namespace fornecedores
