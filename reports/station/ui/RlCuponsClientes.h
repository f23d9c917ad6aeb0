#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/RelatoriosCupons.h"

class QRadioButton;

// The coupon report forms by client, on the report frame.
namespace relatorios {

// "Relatório Listagem de Serviços": the period and one client (variant C) or all.
class TFRelListaServicos : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRelListaServicos(db::Conexao &conexao, QWidget *parent = nullptr);
    CampoCodigo *cliente = nullptr;
    FiltrosListaServicos filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Fechamento de Cliente por Contrato": the period, one client (variant B) or all, by code or name.
class TFRlMvContrato : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlMvContrato(db::Conexao &conexao, QWidget *parent = nullptr);
    CampoCodigo *cliente = nullptr;
    QRadioButton *RbCodigo = nullptr, *RbNome = nullptr;
    FiltrosMvContrato filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
};

// "Relatório de Controle de Brindes": the period, one shift, client (variant D) and product or all;
// the items are read before the destination is asked.
class TFRelControleBrindes : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRelControleBrindes(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *turno = nullptr;
    CampoCodigo *cliente = nullptr, *produto = nullptr;
    FiltrosBrindes filtros() const;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;

private:
    DadosBrindes m_dados;
};

} // namespace relatorios
