#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/financial/FluxoAnalitico.h"
#include "shell/ui/FrmBasico.h"

#include <QGroupBox>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace shell {
class EditorData;
}

namespace relatorios {

// An option group of the financial reports: "Sim" (index 0) and "Não" (index 1) in two columns.
class GrupoSimNao : public QGroupBox
{
    Q_OBJECT
public:
    GrupoSimNao(const QString &nome, const QString &titulo, bool sim, QWidget *parent);
    bool sim() const;
    void defineSim(bool sim);
    QRadioButton *Sim = nullptr, *Nao = nullptr;
Q_SIGNALS:
    void clicado();
};

// "Relatório de Fluxo de Caixa Analítico": the branch range (hidden with one branch), the client
// class, the period and the options; Imprimir gathers, asks for the destination and prints. Enter
// checks the field it leaves and moves on, Up goes back, Esc stops a run or closes.
class TFRlFluAn : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFRlFluAn(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodEmpresa1 = nullptr, *CodEmpresa2 = nullptr, *CodClasCli = nullptr;
    QComboBox *MostraEmpresa1 = nullptr, *MostraEmpresa2 = nullptr, *MostraStatus = nullptr;
    QLabel *EditMatriz = nullptr;
    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox *ChkNaoListarReceber = nullptr;
    GrupoSimNao *ConsSaldoAnt = nullptr, *ConsSaldoCxa = nullptr, *ConsSaldoBan = nullptr;
    GrupoSimNao *ConsPreData = nullptr, *ChPreData = nullptr, *VisuCheques = nullptr;
    QToolButton *SBExcel = nullptr;
    QPushButton *BtImp = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    QProgressBar *Barra = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *Status = nullptr; // the status bar's second panel

    bool EmProcessamento = false;
    bool PararRelatorio = false;

    bool FValidaEmpresa1();
    bool FValidaEmpresa2();
    bool FValidaDataIni();
    bool FValidaDataFim();
    bool FValidaClasCli();
    void PAjustaVisuCheques();
    void BtImpClick();
    void SBExcelClick();
    void BtLimparClick();
    // The filters as the logic takes them (branches as typed).
    FiltrosFluxoAnalitico filtros() const;
    // What the last run ended with (the tests read it).
    Desfecho ultimoDesfecho() const { return m_desfecho; }
    bool umaFilial() const { return m_filiais.size() == 1; }

    // Where the runs write: the engine by default; a test records the pages.
    using FabricaPagina = std::function<std::unique_ptr<Pagina>(const QString &opcao)>;
    static FabricaPagina &fabricaPagina();
    // What opens the written sheet: the desktop's default application unless a test sets it.
    static std::function<void(const QString &arquivo)> &abrePlanilha();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void PImprimeRelatorio();
    void PExportaExcel();
    void executa(void (TFRlFluAn::*saida)());
    // The gathering: the checks again, the blank branches filled, the rows; nothing when stopped.
    std::optional<std::vector<LinhaFluxo>> PMontaFluxoCaixa();
    Andamento andamento();
    void habilitaBotoes(bool sim);
    void mostraChave(QComboBox *lista, const QString &codigo);
    void moveAdiante(QWidget *de);

    db::Conexao &m_cx;
    std::vector<ItemLista> m_filiais, m_classes;
    Desfecho m_desfecho = Desfecho::SemDados;
};

// "RelS0003" (the analytic cash flow), "RelS0004" (the synthetic one) and "RelS0005" (the realised one) of
// the menu.
void instalaFormsFluxoCaixa();

} // namespace relatorios
