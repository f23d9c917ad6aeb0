#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/financial/FluxoSintetico.h"
#include "reports/financial/ui/RlFluAn.h"
#include "shell/ui/FrmBasico.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace shell {
class EditorData;
}

namespace relatorios {

// "Relatório de Fluxo de Caixa Sintético": the branch range (hidden with one branch), the client class,
// the period and the balance options; Imprimir asks for the destination, gathers and prints, then
// clears the form. Enter checks the field it leaves and moves on, Up goes back, Esc stops or closes.
class TFRlFluSi : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFRlFluSi(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodEmpresa1 = nullptr, *CodEmpresa2 = nullptr, *CodClasCli = nullptr;
    QComboBox *MostraEmpresa1 = nullptr, *MostraEmpresa2 = nullptr, *MostraStatus = nullptr;
    QLabel *EditMatriz = nullptr;
    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox *CheckDblLine = nullptr;
    GrupoSimNao *ConsPreData = nullptr, *ChPreData = nullptr, *ConsSaldoAnt = nullptr,
                *ConsSaldoBan = nullptr, *ConsSaldoCxa = nullptr, *ConsSaldoEst = nullptr;
    QGroupBox *ConsPreco = nullptr;
    QRadioButton *PrecoCusto = nullptr, *PrecoMedio = nullptr, *PrecoVenda = nullptr;
    QPushButton *BtImp = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    QProgressBar *Progress = nullptr;
    QStatusBar *BarraStatus = nullptr;
    QLabel *Status = nullptr; // the status bar's first panel

    bool EmProcessamento = false;
    bool PararRelatorio = false;

    bool FValidaEmpresa1();
    bool FValidaEmpresa2();
    bool FValidaClasCli();
    bool FValidaDataIni();
    bool FValidaDataFim();
    void BtImpClick();
    void BtLimparClick();
    void ConsSaldoEstClick();
    // The filters as the logic takes them (branches as they stand).
    FiltrosFluxoSintetico filtros() const;
    Desfecho ultimoDesfecho() const { return m_desfecho; }
    bool umaFilial() const { return m_filiais.size() == 1; }

    // Where the runs write: the engine by default; a test records the pages.
    using FabricaPagina = std::function<std::unique_ptr<Pagina>(const QString &opcao)>;
    static FabricaPagina &fabricaPagina();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void PImprime();
    void PGeraRelatorio(const QString &opcao);
    void mostraChave(QComboBox *lista, const QString &codigo);
    void moveAdiante(QWidget *de);
    void habilitaListasFiliais();

    db::Conexao &m_cx;
    std::vector<ItemLista> m_filiais, m_classes;
    Desfecho m_desfecho = Desfecho::SemDados;
};

} // namespace relatorios
