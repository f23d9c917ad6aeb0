#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/RelatoriosGerencia.h"

class QCheckBox;
class QRadioButton;

// The station's management report forms on the report frame, each bound to its menu item
// (instalaFormsRelatoriosGerencia).
namespace relatorios {

// "Relatório de Carta Frete" (A style): the period and one client or all, for the login branch.
class TFRlMvCartaFrete : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlMvCartaFrete(db::Conexao &conexao, QWidget *parent = nullptr);
    CampoCodigo *cliente = nullptr;
    FiltrosCartaFrete filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Listagem de Contratos de Abastecimentos": the period, one client or all, the order, a page per
// client.
class TFRlContratos : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlContratos(db::Conexao &conexao, QWidget *parent = nullptr);
    CampoCodigo *cliente = nullptr;
    QRadioButton *RbCodigo = nullptr, *RbNome = nullptr;
    QCheckBox *CkCliePagina = nullptr;
    FiltrosContratos filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Relatório de Estoque por Grupo": the period, one group or all, analytic or synthetic.
class TFRlEstGrup : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlEstGrup(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *grupo = nullptr;
    QRadioButton *RbAnalitico = nullptr, *RbSintetico = nullptr;
    FiltrosEstoqueGrupo filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "RelCFret", "Rel00018" (TFRlComprasPer), "Rel00020", "Rel00021" (TFRlResumoOper) and "Rel00025" of
// the menu, and "VdPrePra" (TFConsVendaPreco).
void instalaFormsRelatoriosGerencia();

} // namespace relatorios
