#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/Lucratividade.h"

class QCheckBox;
class QLabel;
class QRadioButton;

// "Lucratividade de Produtos": a branch, the period, one product or all, which products (fuels, the
// other products of one group or all, or everything), analytic or synthetic (optionally one line per
// product over the period), and the averages with a forecast range.
namespace relatorios {

class TFRlLucratividade : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlLucratividade(db::Conexao &conexao, QWidget *parent = nullptr);

    ParCodigo *empresa = nullptr, *grupo = nullptr;
    CampoCodigo *produto = nullptr;
    QRadioButton *RbCombustiveis = nullptr, *RbVendas = nullptr, *RbTodos = nullptr;
    QRadioButton *RbAnalitico = nullptr, *RbSintetico = nullptr;
    QCheckBox *CkImprimeMedia = nullptr, *CkAgrupa = nullptr;
    QLabel *LbPrevisionar = nullptr, *LbA = nullptr;
    shell::EditorData *DataIniPrev = nullptr, *DataFimPrev = nullptr;

    FiltrosLucratividade filtros() const;
    // The group pair's check, and under "Vendas" the fuel group refused; a disabled group passes.
    bool CodGrupoExit2();
    // A disabled forecast date passes; an enabled one must be a date.
    bool DataIniPrevExit2();
    bool DataFimPrevExit2();

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    QString mensagemSemDados() const override;
    bool FTeclaEnter(int &tecla) override;

private:
    bool recusaGrupoCombustivel();
    ImprimeLucratividade imprime() const;
};

// "Rel00013" of the menu.
void instalaFormRelLucratividade();

} // namespace relatorios
