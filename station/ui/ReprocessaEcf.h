#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace shell {
class EditorData;
}

namespace posto {

// "Reprocessa ECF": the coupons of a period rebuilt as orders (and stock exits on request) by
// PReprocessaEcf. A window of its own, centred on the screen, freed when closed; it cannot be
// closed while a run goes on, and a failed run leaves it as it was before Iniciar.
class TFReprocessaECF : public QDialog
{
    Q_OBJECT
public:
    explicit TFReprocessaECF(db::Conexao &conexao, QWidget *parent = nullptr);

    QLabel *LbTexto = nullptr;
    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox *CkGerarEstoque = nullptr;
    QPushButton *BtOk = nullptr, *BtSair = nullptr;
    QProgressBar *BarraProgresso = nullptr;

    // The date checks, run when the field is left with Enter and again by Iniciar.
    bool DataIniExit2();
    bool DataFimExit2();
    void BtOkClick();

    // The menu's one instance: created when missing, then shown in front.
    static TFReprocessaECF *abre(db::Conexao &conexao);

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void reject() override;

private:
    void habilita(bool sim);

    db::Conexao &m_conexao;
    bool m_executando = false;
    bool m_centrado = false;
};

} // namespace posto
