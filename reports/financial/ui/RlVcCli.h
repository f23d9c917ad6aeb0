#pragma once

#include "reports/common/ui/RlBase.h"
#include "reports/financial/VencimentosClientes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QRadioButton;

namespace relatorios {

// "Relatório de Vencimentos Por Cliente": one client or all, the branch range, the due-date range, the
// document types, the client's class, seller, city, district and segment, the currency, the orders and
// the printing options.
class TFRlVcCli : public TFRlBase
{
    Q_OBJECT
public:
    explicit TFRlVcCli(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodCliente = nullptr, *MostraCliente = nullptr;
    ParCodigo *empresa1 = nullptr, *empresa2 = nullptr, *vendedor = nullptr;
    QListWidget *FiltroTipoDocto = nullptr;
    QCheckBox *CkSeleciona = nullptr;
    QLineEdit *CodClasCli = nullptr, *CodCidade = nullptr, *Bairro = nullptr, *CodSegmento = nullptr,
              *CodMoeda = nullptr;
    QComboBox *MostraClasCli = nullptr, *MostraCidade = nullptr, *MostraSegmento = nullptr,
              *MostraMoeda = nullptr;
    QRadioButton *RbCodigo = nullptr, *RbNome = nullptr, *RbVencimento = nullptr, *RbEmissao = nullptr;
    QCheckBox *UmPorPagina = nullptr, *ImpEndereco = nullptr, *chkImpContato = nullptr,
              *ChkImprimeCheques = nullptr, *ImpProduto = nullptr, *ChkImpCnjp = nullptr;
    QProgressBar *Barra = nullptr;

    // The checks Enter and Imprimir run; true when acceptable.
    bool CodClienteExit2(bool pesquisa = false);
    bool CodEmpresa1Exit2();
    bool CodEmpresa2Exit2();
    bool DataIniExit2() override;
    bool DataFimExit2() override;
    bool CodClasCliExit2();
    bool CodVendedorExit2();
    bool CodCidadeExit2();
    bool CodSegmentoExit2();
    bool CodMoedaExit2();
    void CkSelecionaClick(bool marcado);
    FiltrosVcCli filtros() const;
    void PLimpaCampos() override;

protected:
    std::vector<std::function<bool()>> checagens() override;
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override;
    void reiniciaProcesso(int total) override;
    void PProcesso() override;
    void PCancelado() override { PLimpaCampos(); }
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    struct CodigoLista
    {
        QLineEdit *codigo;
        QComboBox *lista;
    };
    bool confereEmpresa(ParCodigo &par, bool segunda);
    bool confereData(shell::EditorData *campo, const QString &padrao);
    bool confereLista(QLineEdit *codigo, QComboBox *lista, int zeros, const char *mensagem);
    std::vector<CodigoLista> listas() const;
};

void instalaFormVencimentosClientes();

} // namespace relatorios
