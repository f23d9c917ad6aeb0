#pragma once

#include "shell/db/Conexao.h"
#include "station/ListaTurnos.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

namespace posto {

// "Listagem de Turnos em Aberto...": the branch's open shifts, one line per opening. Ok (Enter, a
// double click) answers the line's shift and dates; Cancelar or Esc answers nothing.
class TFListaTurnos : public QDialog
{
    Q_OBJECT
public:
    TFListaTurnos(db::Conexao &conexao, const QString &codEmpresa, QWidget *parent = nullptr);

    void BtOkClick();
    void BtCancelarClick();

    QTableWidget *GridTurnos = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

    // What was chosen (empty when nothing).
    const TurnoEscolhido &escolhido() const { return m_escolhido; }
    // Shows the list modally and answers what was chosen (empty when nothing).
    static TurnoEscolhido escolhe(db::Conexao &conexao, const QString &codEmpresa, QWidget *parent = nullptr);

private:
    std::vector<TurnoAberto> m_turnos;
    TurnoEscolhido m_escolhido;
};

} // namespace posto
