#pragma once

#include "shell/cadastro/Grade.h"

#include <QTableWidget>

#include <functional>
#include <set>

// The string grid of the station's lists (plates, prices, products): typed text in capitals (the
// cell rules read numbers as typed), Enter checks the cell and moves on (adding a row after the
// last), Insert adds a row, Delete asks and removes one, a blank last row goes when the grid is
// left. Rows as the cell rules read them: row 0 the titles.
namespace posto {

class TGradeTexto : public QTableWidget
{
    Q_OBJECT
public:
    TGradeTexto(const QStringList &titulos, QWidget *parent = nullptr);

    // The cell's rule when it is left with Enter; false keeps the cursor there.
    std::function<bool(int linha, int coluna)> validaCelula;
    // The deletion question of a row.
    std::function<QString(int linha)> perguntaExclusao;
    std::set<int> somenteLeitura; // columns never typed in
    int colunaAposCodigo = 1;     // where Enter goes from column 0

    shell::LinhasGrade linhas() const;
    void defineLinhas(const shell::LinhasGrade &linhas); // row 0 (titles) ignored
    void limpa();                                        // one blank row
    QString celula(int linha, int coluna) const;         // data rows from 0
    void defineCelula(int linha, int coluna, const QString &texto);
    void limpaLinha(int linha);
    bool linhaEmBranco(int linha) const;
    // Enter on the current cell, as the clerk presses it.
    void teclaEnter();
    void teclaInsert();
    void teclaDelete();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
};

} // namespace posto
