#pragma once

#include "purchases/entrada/ListagemNotas.h"
#include "shell/ui/FrmBasico.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace compras {

// "Listagem de Notas": the filters of the purchase entries and the four text reports. One window,
// created by the entry form's "&Lista" and F6 and shown again while it is open.
class TFFiltroNFEntC : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFFiltroNFEntC(db::Conexao &conexao, QWidget *parent = nullptr);
    ~TFFiltroNFEntC() override;

    QButtonGroup *RgTipoRel = nullptr, *rgOrdem = nullptr;
    QLineEdit *CodEmpresa1 = nullptr, *CodEmpresa2 = nullptr, *CodFornec = nullptr, *NumeroNF = nullptr;
    QComboBox *MostraEmpresa1 = nullptr, *MostraEmpresa2 = nullptr, *MostraFornec = nullptr;
    QLineEdit *EmissaoIni = nullptr, *EmissaoFim = nullptr, *EntradaIni = nullptr, *EntradaFim = nullptr;
    QListWidget *ListOper = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CbNfNaoFinalizada = nullptr, *RefProd = nullptr, *RefFabr = nullptr;
    QPushButton *BtImp = nullptr, *BtNovoRel = nullptr, *BtConfig = nullptr, *BtSair = nullptr;
    QProgressBar *ProgressEnt = nullptr;

    void BtImpClick();
    void BtNovoRelClick();
    void BtConfigClick();
    void RgTipoRelClick();
    void PCamposLimpa();
    // The filters as typed (codes and dates as the edits hold them).
    FiltroListagemNotas filtro() const;
    // The field's check as Enter runs it; false when refused (shown, field focused).
    bool confere(QWidget *campo);
    bool ColunasConfiguradas() const { return m_configurou; }

protected:
    bool FTeclaEnter(int &tecla) override;

private:
    bool confereData(QLineEdit *ed);
    void aplicaCodigos(const FiltroListagemNotas &f);
    bool recusa(const shell::Recusa &r);
    // Config only for ADMIN, MESTRE or a manager, and only for the synthetic variant.
    bool podeConfigurar() const;

    db::Conexao &m_cx;
    std::unique_ptr<shell::TListagemConfigurada> m_colunas;
    bool m_configurou = false;
    bool m_gerente = false;
};

// Opens the one listing window (installed as the entry form's listing).
TFFiltroNFEntC *abreListagemNotas(db::Conexao &conexao);
// Installs it on the entry form's "&Lista" and F6.
void instalaListagemNotasEntrada();

} // namespace compras
