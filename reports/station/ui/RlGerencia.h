#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/RelatoriosGerencia.h"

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

// "RelCFret" of the menu.
void instalaFormsRelatoriosGerencia();

} // namespace relatorios
