#pragma once
// Placing a field's text in the lines of a band: word wrap at the field's width, right or left
// alignment, at most the field's height in lines, never past the page width; later fields
// overwrite earlier ones where they meet.

#include <QString>
#include <QStringList>

namespace relatorios::bandas {

// The text split at its own line breaks, each part wrapped at `largura` columns after the last
// blank, "-" or tab before the limit (the break character ends the line); never inside quotes; a
// word longer than the width stays whole.
QStringList FQuebraTexto(const QString &texto, int largura);

// Writes the text into `linhas` (each as long as the page) from `linha` (1 = the band's first) and
// `coluna` (1 = the line's first character), `altura` lines of `largura` characters at most.
void PPosicionaTexto(QStringList &linhas, int linha, int coluna, int altura, int largura, bool direita,
                     const QString &texto);

} // namespace relatorios::bandas
