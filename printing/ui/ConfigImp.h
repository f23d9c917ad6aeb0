#pragma once

#include "printing/ConfiguracaoImpressao.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace impressao {

// "Configurar Impressão": the printer settings of one report, stored for this workstation, as
// the default of every workstation, or kept for the next printout only.
class TConfigImp : public QDialog
{
    Q_OBJECT
public:
    TConfigImp(db::Conexao &conexao, const QString &relatorio, QWidget *parent = nullptr);

    void PCarregaDados();
    void BtPadraoClick();
    void BtOKClick();
    ValoresConfigImp valores() const;
    void mostra(const ValoresConfigImp &v);

    QComboBox *MostraImpressoras, *MostraPorta;
    QSpinBox *Linhas, *Cabecalho, *Rodape;
    QButtonGroup *RGCompressao;
    QCheckBox *CheckNegrito, *CheckExpandido, *Check8Linhas, *ChkImpWindows, *ckImprimePaisagem, *CheckPadrao,
        *CheckLocal;
    QLabel *Panel1;

private:
    db::Conexao &m_conexao;
    QString m_relatorio;
    // Read once: every look at the queues asks the print system.
    std::vector<ItemLista> m_portas;
    bool m_paisagemDaLinha = false;
};

} // namespace impressao
