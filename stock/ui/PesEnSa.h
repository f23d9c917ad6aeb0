#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {
class EditorData;
}

namespace estoque {

// The filter the stock in/out form searches with.
struct FiltroEntSai
{
    QString dataIni, dataFim; // "dd/mm/yyyy"
    QString tipo;             // "E", "S", "C", "T" or empty
    bool cancelada = true;
};

// "Pesquisa Entradas/Saídas": collects a period and a kind; the form runs the search.
class TFPesEnSa : public QDialog
{
    Q_OBJECT
public:
    TFPesEnSa(bool controleSerie, QWidget *parent = nullptr);

    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QLineEdit *TipoMov = nullptr;
    QComboBox *MostraMovimento = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;

    // The checks of leaving each field; false keeps the focus there.
    bool DataIniExit2();
    bool DataFimExit2();
    bool TipoMovExit2();
    void BtOkClick();
    void BtSairClick();
    void BtLimparClick();

    const FiltroEntSai &filtro() const { return m_filtro; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void tipoMudou(const QString &t);
    FiltroEntSai m_filtro;
};

} // namespace estoque
