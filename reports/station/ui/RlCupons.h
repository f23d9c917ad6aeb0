#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/VendasEcf.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The coupon report forms on the report frame, each bound to its menu item
// (instalaFormsRelatoriosCupons).
namespace relatorios {

// "Vendas ECF por Período / Turno": the period, one shift or an hour window, one group or all, the
// group and product summaries, or the summaries alone.
class TFRlVendasECFPer : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlVendasECFPer(db::Conexao &conexao, QWidget *parent = nullptr);
    QRadioButton *RbTurno = nullptr, *RbHoras = nullptr;
    QLabel *LbOpcao = nullptr;
    ParCodigo *turno = nullptr, *grupo = nullptr;
    QLineEdit *HoraIni = nullptr, *HoraFim = nullptr;
    QCheckBox *CkProdutos = nullptr, *CkGrupos = nullptr, *CkApenasResumo = nullptr;

    bool HoraIniExit2();
    bool HoraFimExit2();
    FiltrosVendasEcf filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    bool FTeclaEnter(int &tecla) override;

private:
    void RGOpcaoFiltroClick();
    void CkProdutosClick();
};

// "Rel00011", "LisServ", "Rel00019", "RelBrind" (hidden in the menu) and "Rel00022" of the menu.
void instalaFormsRelatoriosCupons();

} // namespace relatorios
