#pragma once

#include <QTableWidget>

#include <functional>

// A string grid of the entry's companion dialogs: Enter on a cell (typed or not) runs `aoEnter` once the
// editor has handed its text over, so Enter checks and moves as in the fields; other keys the dialog
// wants (Insert, Delete) go to `aoTecla` first (true: used); `podeEditar` may refuse to open the editor.
namespace compras {

class GradeDigitavel : public QTableWidget
{
public:
    GradeDigitavel(int linhas, int colunas, QWidget *pai = nullptr);
    std::function<void()> aoEnter;
    std::function<bool(int tecla)> aoTecla;
    std::function<bool(int linha, int coluna)> podeEditar;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint dica) override;
    bool edit(const QModelIndex &indice, EditTrigger gatilho, QEvent *evento) override;
};

} // namespace compras
