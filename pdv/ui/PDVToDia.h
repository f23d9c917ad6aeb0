#pragma once

#include "pdv/relatorios/TotaisDia.h"
#include "shell/ui/FrmBasico.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

// "Lista Totais do PDV": the filters and options of the counter's day totals, printed by
// RelatorioTotaisDia. Opened by the counter screen's "S&omatória".
namespace pdv {

class TFPDVToDia : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFPDVToDia(db::Conexao *conexao = nullptr, QWidget *parent = nullptr);

    QLineEdit *DataIni = nullptr, *DataFim = nullptr, *CodVendedor = nullptr, *Usuario = nullptr;
    QComboBox *MostraVendedor = nullptr;
    QCheckBox *SalvarFiltros = nullptr, *AutorizaDesc = nullptr, *CheckBox1 = nullptr, *Liquidados = nullptr,
              *Cheques = nullptr, *ChecaAusentes = nullptr, *CaixaDia = nullptr, *ChkImpDevVenda = nullptr,
              *FiltraDtFatur = nullptr, *ckbImpTotalPorUsuario = nullptr, *ImpCreditos = nullptr,
              *ChBDesconsideraLiqCartao = nullptr, *CkVendasECF = nullptr, *ckImpBancos = nullptr;
    QLabel *LFormasPgto = nullptr, *LblPDVS = nullptr, *LblLiquid = nullptr;
    QListWidget *CkFormasPgto = nullptr;
    QGroupBox *rdPDVExcluidos = nullptr;
    QRadioButton *rdExcluidosSim = nullptr, *rdExcluidosNao = nullptr;
    QProgressBar *ProgressPDV = nullptr, *ProgressLiq = nullptr;
    QPushButton *BtOk = nullptr, *BtSair = nullptr;
    QWidget *painel = nullptr; // the filters, disabled while printing

    // The filters as the controls hold them.
    FiltrosTotaisDia filtros() const;
    bool imprimindo() const { return m_contexto.executando; }

    void BtOKClick();
    bool FValidaDataIni();
    bool FValidaDataFim();
    bool FValidaVendedor();
    bool FValidaUsuario();
    void PHabilitaChecaAusentes();
    void LiquidadosClick();
    void PCarregaFiltros();
    void PSalvaFiltros();

protected:
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;
    // The form keeps no window state: its options are kept only with SalvarFiltros.
    void PLeEstadoJanela() override {}
    void PGravaEstadoJanela() override {}

private:
    void PImprime();
    void PPreencheFormas(const QStringList &marcadas);
    void PReinicia();
    bool listaAberta() const;

    ParametrosTotaisDia m_parametros;
    ContextoTotaisDia m_contexto;
};

} // namespace pdv
