#pragma once

#include "billing/digitacao/EtiquetasVolume.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}
namespace shell {
class EditorData;
class TecladoDialogo;
} // namespace shell

// "Emissão de Etiquetas de Volume de NF": the invoices searched, marked, their volumes corrected and
// the labels printed (billing/digitacao/EtiquetasVolume.h).
namespace faturamento {

class TFEtqVol : public QDialog
{
    Q_OBJECT
public:
    TFEtqVol(db::Conexao &conexao, shell::Sessao sessao, QWidget *parent = nullptr);

    shell::EditorData *Dataini = nullptr, *DataFim = nullptr;
    QLineEdit *CodClienteEtq = nullptr, *MostraClienteEtq = nullptr, *NumNf = nullptr;
    QCheckBox *ckEtiquetas = nullptr;
    QTableWidget *GridNf = nullptr;
    QPushButton *BtFiltrar = nullptr, *BtEmiteEtq = nullptr, *BtMarcarEtq = nullptr, *BtLimparEtq = nullptr,
                *BtSairEtq = nullptr;
    QLabel *Status = nullptr;
    const EtiquetasVolume &etiquetas() const { return m_etq; }

    void BtFiltrarClick();
    void BtMarcarEtqClick();
    void BtLimparEtqClick();
    void BtEmiteEtqClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool DatainiExit2();
    bool DataFimExit2();
    bool CodClienteEtqExit2();
    void mostraGrade();
    void alternaMarca(int linha);
    void confirmaVolume();
    bool mostra(const shell::Recusa &r);

    db::Conexao &m_cx;
    shell::Sessao m_sessao;
    EtiquetasVolume m_etq;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace faturamento
