#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/financial/MovimentoCheques.h"
#include "reports/financial/MovimentoClientes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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

// "Relatório de Movimentação Por Cliente": the branch and client ranges, the period, the currency,
// one document type and one document, and a page per client.
class TFRlMovCl : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlMovCl(db::Conexao &conexao, QWidget *parent = nullptr);

    ParCodigo *empresa1 = nullptr, *empresa2 = nullptr;
    CampoCodigo *cliente1 = nullptr, *cliente2 = nullptr;
    QLineEdit *CodMoeda = nullptr, *TipoDocto = nullptr, *CodDocto = nullptr;
    QComboBox *MostraMoeda = nullptr, *MostraTipoDoc = nullptr;
    QCheckBox *UmPorPagina = nullptr;
    QLabel *LbEmpresa = nullptr; // the one branch, when there is only one

    bool CodEmpresa1Exit2();
    bool CodEmpresa2Exit2();
    bool DataIniExit2Mov();
    bool DataFimExit2Mov();
    bool CodMoedaExit2();
    bool TipoDoctoExit2();
    FiltrosMovCliente filtros() const;
    void PLimpaCampos() override;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    bool confereEmpresa(ParCodigo &par, ParCodigo &outro, bool segunda);
    bool confereData(shell::EditorData *campo, const QString &padrao);
    std::vector<std::pair<QString, QString>> m_moedas, m_tipos;
};

void instalaFormsRelatoriosFinanceiros();

} // namespace relatorios
