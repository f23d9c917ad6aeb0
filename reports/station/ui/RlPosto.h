#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/FechamentoCaixa.h"
#include "reports/station/MovimentoCaixa.h"
#include "reports/station/RelatoriosPosto.h"

class QCheckBox;
class QGroupBox;
class QProgressBar;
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

// "Fechamento de Caixa": one branch, the closing period, one shift or all, and the sections to add.
// Its progress is a bar; Esc stops a run before it clears or closes.
class TFRlEncerrantes : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlEncerrantes(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresaIni = nullptr, *turno = nullptr;
    QCheckBox *CkVendas = nullptr, *CkDetalharFormasPagto = nullptr, *ChkVendedores = nullptr,
              *CkGrupos = nullptr, *ChkVendaPrazos = nullptr, *CkAcrescimos = nullptr;
    QGroupBox *Agrupar = nullptr;
    QRadioButton *RbAnalitico = nullptr, *RbSintetico = nullptr;
    QProgressBar *ProcessoBarra = nullptr;
    FiltrosFechamentoCaixa filtros() const;
    void CkGruposClick();
    void PLimpaCampos() override;
    bool DataFimExit2() override;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    void PProcesso() override;
    void reiniciaProcesso(int total) override;
    bool FTeclaEsc(int &tecla) override;
};

// "Diferença no Caixa": one branch, the closing period, one shift or all, the sellers' amounts.
class TFRlDifCaixa : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlDifCaixa(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresaIni = nullptr, *turno = nullptr;
    QCheckBox *CkFrentistas = nullptr;
    FiltrosDiferencasCaixa filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    QString mensagemSemDados() const override;
};

// "Movimento Diário": one branch and one day (blank: the movement date).
class TFRlMvDiario : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlMvDiario(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresaIni = nullptr;
    FiltrosMovimentoDiario filtros() const;
    bool DataIniExit2() override;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Rel00002", "Rel00004", "Rel00005", "Rel00006", "Rel00007", "Rel00010", "Rel00013" (RlLucratividade.h)
// and "Rel00017" of the menu ("Rel00017" also the shift opening's Imprimir).
void instalaFormsRelatoriosPosto();

} // namespace relatorios
