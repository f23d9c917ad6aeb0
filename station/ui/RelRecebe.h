#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace shell {
class TecladoDialogo;
}

// "Relatório de Recebimento": which model of a fuel receipt's record is printed.
namespace posto {

class TFRelRecebe : public QDialog
{
    Q_OBJECT
public:
    explicit TFRelRecebe(QWidget *pai = nullptr);

    // Shows a new dialog modally: 5 or 6 after "&Imprimir" by the choice ("Modelo 5" chosen on
    // opening), 0 after "&Sair", Esc or the close box.
    static int FEscolheModelo(QWidget *pai);

    QRadioButton *Modelo5 = nullptr, *Modelo6 = nullptr; // RGModelo
    QPushButton *BtImprime = nullptr, *BtSair = nullptr;

private:
    int m_modelo = 0;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace posto
