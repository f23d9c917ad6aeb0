#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/ResumoOperacoes.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace relatorios {

// "Resumo de Operações": one branch, the period, one product group or all, analytic or synthetic
// (with the receipts per shift when "Totalizar Turnos" is ticked).
class TFRlResumoOper : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlResumoOper(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresa = nullptr, *grupo = nullptr;
    QGroupBox *RGTpRel = nullptr;
    QRadioButton *RbAnalitico = nullptr, *RbSintetico = nullptr;
    QCheckBox *CkTotTurnos = nullptr;

    FiltrosResumoOper filtros() const;
    void PLimpaCampos() override;
    bool DataFimExit2() override;
    // Enter on the group: a blank code opens its list; a typed one is zero-filled and looked up.
    bool CodGrupoExit2();
    void RGTpRelClick();

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    // At printing a typed group is looked up too, so that what the clerk typed is never taken
    // for a group that does not exist.
    bool confereGrupo(bool focoNaLista);
};

} // namespace relatorios
