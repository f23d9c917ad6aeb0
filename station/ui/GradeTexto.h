#pragma once

#include "shell/cadastro/Grade.h"
#include "shell/ui/EditorGrade.h"

#include <QTableWidget>

#include <functional>
#include <set>

// The string grid of the station's lists (plates, prices, products), edited by the shared grid
// editor with the lists' options: typed text in capitals (the cell rules read numbers as typed),
// Enter checks the cell and moves on (adding a row after the last with its code), Insert adds a
// row, Delete asks and removes one, a blank last row goes when the grid is left, no row undo.
// Rows and columns from 0; as the cell rules read them (linhas()) row 0 is the titles.
namespace posto {

class TGradeTexto : public QTableWidget
{
    Q_OBJECT
public:
    TGradeTexto(const QStringList &titulos, QWidget *parent = nullptr);
    ~TGradeTexto() override;

    // The cell's rule when it is left with Enter; false keeps the cursor there.
    std::function<bool(int linha, int coluna)> validaCelula;
    // The deletion question of a row.
    std::function<QString(int linha)> perguntaExclusao;
    std::set<int> somenteLeitura; // columns never typed in
    // The editor's options (where Enter goes from the code: colunaAposChave, 1 unless set).
    shell::OpcoesEditorGrade &opcoes();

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
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    shell::TGerenciadorStringGrid *m_editor = nullptr;
    bool m_fechandoEditor = false;
};

} // namespace posto
