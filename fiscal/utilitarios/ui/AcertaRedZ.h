#pragma once

#include "shell/ui/FrmBasico.h"

#include <QTableWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace fiscal {

// The grid of the Z readings: Enter checks the cell and moves on (from the last column to a new row),
// Insert adds a row, Delete removes the current one.
class GradeAcerto : public QTableWidget
{
    Q_OBJECT
public:
    explicit GradeAcerto(QWidget *parent = nullptr);
    // The cell's check; false keeps the cursor on it.
    std::function<bool(int linha, int coluna)> validaCelula;
    QString celula(int linha, int coluna) const;
    void defineCelula(int linha, int coluna, const QString &texto);
    void teclaEnter();
    // The open cell editor's text kept, or dropped (Esc).
    void confirmaEdicao();
    void cancelaEdicao();
    bool editando() const { return state() == QAbstractItemView::EditingState; }
    void novaLinha();
    void excluiLinha();
    void limpa();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
};

// "Acerta Relatório Gerencial": the movement date of the fiscal coupons of each Z reading typed.
class TFAcertaRedZ : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFAcertaRedZ(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    GradeAcerto *GridAcerta = nullptr;
    QLabel *Aviso = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr, *BtLimpar = nullptr;
    QProgressBar *PB = nullptr;

    // Checks and normalises one cell; on failure the message, the cell emptied and focused.
    bool FFormataGrid(int coluna, int linha);
    // "&Ok"; true when the lines were applied.
    bool BtOkClick();
    void BtLimparClick();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    void habilitaBotoes(bool sim);
    QString m_nivel;
};

} // namespace fiscal
