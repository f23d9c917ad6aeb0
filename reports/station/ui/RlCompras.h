#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/station/Compras.h"

class QCheckBox;
class QRadioButton;

namespace relatorios {

// "Compras por Período": a branch, the period, one group and one supplier or all, the grades
// merged or not, only items with their stock entry (synthetic), analytic or synthetic.
class TFRlComprasPer : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlComprasPer(db::Conexao &conexao, QWidget *parent = nullptr);
    ParCodigo *empresa = nullptr, *grupo = nullptr, *fornecedor = nullptr;
    QCheckBox *CkAgrupGrade = nullptr, *CKTotMvGeral = nullptr;
    QRadioButton *RbAnalitico = nullptr, *RbSintetico = nullptr;
    FiltrosCompras filtros() const;
    const MascarasCompras &mascaras() const { return m_mascaras; }
    // The ledger option stays as the clerk left it; the rest is cleared.
    void PLimpaCampos() override;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    QString mensagemSemDados() const override;

private:
    MascarasCompras m_mascaras;
};

} // namespace relatorios
