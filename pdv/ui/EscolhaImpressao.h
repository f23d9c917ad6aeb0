#pragma once

#include "shell/db/Conexao.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace shell {
class EditorData;
class TecladoDialogo;
} // namespace shell

namespace pdv {

// "Impressão do PDV": the copies, the models and the validity date of an order's laser printout.
class TFEscolhaImpressao : public QDialog
{
    Q_OBJECT
public:
    TFEscolhaImpressao(db::Conexao &conexao, const QDate &hoje, int anoBase, QWidget *parent = nullptr);

    // Shows the incoming validity; OK answers the spin's copies, the models ticked and the validity
    // with model 1 (else empty); a cancel the spin's copies, no model and no date.
    bool PExecuta(int &copias, bool &modelo1, bool &modelo2, QString &validade, const QDate &dataPedido);
    void BtOkClick();
    bool FValidaDataValidade();
    // PARAFAT.ALTNUMCOP "S"; also true where the column is missing.
    static bool FPodeAlterarCopias(db::Conexao &conexao);

    QSpinBox *SpinEditNCopias = nullptr;
    QCheckBox *ckModelo1 = nullptr;
    QCheckBox *ckModelo2 = nullptr;
    shell::EditorData *DtValidade = nullptr;
    QPushButton *BtOk = nullptr;

private:
    void ckModelo1Click();

    QDate m_hoje, m_dataPedido;
    int m_anoBase;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
