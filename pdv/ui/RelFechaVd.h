#pragma once

#include "pdv/relatorios/FechamentoVendas.h"

#include "shell/ui/FrmBasico.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

// "Relatório de Fechamento de Vendas": the filters of the sales closing report and its printing.
namespace pdv {

class TFRelFechaVd : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFRelFechaVd(db::Conexao &conexao, QWidget *parent = nullptr);

    // The one open report, else a new one, shown.
    static TFRelFechaVd *abre(db::Conexao &conexao);

    QLineEdit *CodEmpresa1 = nullptr, *CodEmpresa2 = nullptr, *Dataini = nullptr, *DataFim = nullptr,
              *Usuario = nullptr;
    QComboBox *MostraEmpresa1 = nullptr, *MostraEmpresa2 = nullptr;
    QLabel *LbEmpresa = nullptr, *LbEmpresaUnica = nullptr;
    QPushButton *BtImp = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    QStatusBar *StatusBar = nullptr;
    QProgressBar *Gauge = nullptr;
    QLabel *PainelStatus = nullptr;

    FiltroFechaVd filtro() const;
    bool CodEmpresaExit(int lado);
    bool DataExit(const QString &qual);
    void BtImpClick();
    void BtLimparClick();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    bool exibe(const shell::Recusa &r);
    std::optional<FilialUnica> m_unica;
};

} // namespace pdv
