#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/RelatoriosPosto.h"

class QCheckBox;
class QRadioButton;

// The station's operation report forms on the report frame, each bound to its menu item
// (instalaFormsRelatoriosPosto).
namespace relatorios {

// "Vendas de Coumbustíveis": branches "01".."03" (zero-filled), the period, which day of the closing,
// litres, values or both.
class TFRlVendCombustiveis : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlVendCombustiveis(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresaIni = nullptr, *empresaFim = nullptr;
    QRadioButton *RbAbertura = nullptr, *RbEncerramento = nullptr;
    QRadioButton *RbLitros = nullptr, *RbValores = nullptr, *RbLitrosValores = nullptr;
    FiltrosCombustiveis filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Serviços": branches (not zero-filled) and the period.
class TFRlServicos : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlServicos(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresaIni = nullptr, *empresaFim = nullptr;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Vendas por Período / Turno": one branch, the period, one shift or all, coupons or orders, fuels
// out, in or alone, synthetic or analytic.
class TFRlVendasPer : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlVendasPer(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresaIni = nullptr, *turno = nullptr;
    QCheckBox *CkECF = nullptr, *CkComb = nullptr, *CkSomenteComb = nullptr;
    QRadioButton *RbSintetico = nullptr, *RbAnalitico = nullptr;
    FiltrosVendasPeriodo filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Movimento de Turnos": one branch, the period, one shift or all, the open shifts or all.
class TFRlMvTurnos : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlMvTurnos(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresaIni = nullptr, *turno = nullptr;
    QCheckBox *CkTurnosFechados = nullptr;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Rel00005", "Rel00006", "Rel00010" and "Rel00017" of the menu ("Rel00017" also the shift
// opening's Imprimir).
void instalaFormsRelatoriosPosto();

} // namespace relatorios
