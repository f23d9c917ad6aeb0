#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/financial/MovimentoCheques.h"

class QCheckBox;
class QRadioButton;

namespace shell {
class EditorValor;
}

// The financial report forms on the report frame.
namespace relatorios {

// "Relatório de Movimentação de Cheques": the branch range, the value range, the issue and the
// write-off periods, the kind of cheque and the options.
class TFRelMvCheque : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRelMvCheque(db::Conexao &conexao, QWidget *parent = nullptr);

    ParCodigo *empresa1 = nullptr, *empresa2 = nullptr;
    shell::EditorValor *Valor1 = nullptr, *Valor2 = nullptr;
    shell::EditorData *DataMov1 = nullptr, *DataMov2 = nullptr, *DataBaixa1 = nullptr, *DataBaixa2 = nullptr;
    QCheckBox *CkChBaixa = nullptr, *ChHistoricoCompleto = nullptr, *ChMarcarCheques = nullptr;
    QRadioButton *RbAVista = nullptr, *RbPreDatado = nullptr, *RbTodos = nullptr;

    bool CodEmpresaExit2();
    bool CodEmpresa2Exit2();
    bool DataMov1Exit2();
    bool DataMov2Exit2();
    bool DataBaixa1Exit2();
    bool DataBaixa2Exit2();
    // Enter on the last value: the end below the start is refused.
    bool Valor2Exit2();
    FiltrosMvCheque filtros() const;
    void PLimpaCampos() override;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    QString mensagemSemDados() const override { return QString::fromUtf8(kMsgSemCheques); }
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    bool confereEmpresa(ParCodigo &par);
    bool confereData(shell::EditorData *campo, const QString &padrao, const QString &nome,
                     shell::EditorData *ini, shell::EditorData *fim);
};

void instalaFormsRelatoriosFinanceiros();

} // namespace relatorios
