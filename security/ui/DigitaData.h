#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

namespace seguranca {

// The period the station forms ask before their queries: "dd/mm/yyyy" texts, both empty unless
// the dialog was confirmed.
QString &PeriodoInicial();
QString &PeriodoFinal();

// "Digite um período": a modal dialog that hands the period back through the two globals.
class TFDigitaData : public QDialog
{
    Q_OBJECT
public:
    explicit TFDigitaData(QWidget *parent = nullptr);
    ~TFDigitaData() override;

    QLineEdit *DataIni = nullptr;
    QLineEdit *DataFim = nullptr;
    QPushButton *BtOK = nullptr;
    QPushButton *BtCancelar = nullptr;

    bool DataIniExit2();
    bool DataFimExit2();
    void BtOKClick();
    void BtCancelarClick();
};

// The dialog's global: set while one is open.
QPointer<TFDigitaData> &FDigitaData();

// What the callers do: create the dialog when there is none, show it modally; true when both
// texts came back filled.
bool FPedePeriodo(QWidget *parent = nullptr);

} // namespace seguranca
