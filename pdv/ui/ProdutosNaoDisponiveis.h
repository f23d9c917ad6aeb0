#pragma once

#include "pdv/solicitacoes/SolProdNaoDisp.h"
#include "shell/ui/FrmBasico.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Cadastro de Solicitação de Produtos não Disponíveis": a request's header (date, seller, client
// and contact) and its products by grade, in modes Inclusão, Alteração, Exclusão and Consulta. A
// modeless child window kept once, opened by the order screen.
namespace pdv {

class TfrmProdutosNaoDisponiveis : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TfrmProdutosNaoDisponiveis(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    ~TfrmProdutosNaoDisponiveis() override;

    // The one window, shown (brought forward when open); made on the connection given.
    static void abre(db::Conexao *conexao = nullptr);

    QLineEdit *EdtSolicitacao = nullptr, *MaskData = nullptr, *CodVendedor = nullptr, *Observacao = nullptr,
              *CodCliente = nullptr, *MostraCliente = nullptr, *Fone = nullptr, *celular = nullptr,
              *email = nullptr;
    QComboBox *MostraVendedor = nullptr, *MostraGrade = nullptr;
    QLineEdit *CodProd = nullptr, *MostraProduto = nullptr, *CodGrade = nullptr, *QtdSolicitada = nullptr,
              *PrecoAtual = nullptr, *EdtUnidSaida = nullptr;
    QTableWidget *GridItens = nullptr;
    QPushButton *BtIncItem = nullptr, *BtAltItem = nullptr, *BtExItem = nullptr, *BtSalvarItem = nullptr,
                *BtCanItem = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtOk = nullptr, *BtCons = nullptr,
                *BtPesq = nullptr, *BtLista = nullptr, *BtCancelar = nullptr, *BtSair = nullptr;
    QLabel *Status = nullptr;

    // "I", "A", "E", "C" or empty; the item's "I", "A" or empty.
    const QString &modo() const { return Modo; }
    const QString &modoItem() const { return ModoItem; }
    const TColItens &itens() const { return m_itens; }

    void PModoInicial();
    void BtOkClick();
    void BtCancelarClick();
    void BtIncItemClick();
    void BtAltItemClick();
    void BtExItemClick();
    void BtSalvarItemClick();
    void BtCanItemClick();
    void BtPesqClick();
    void BtListaClick();
    // The exit checks run when a field is left with Enter; false keeps the focus there.
    bool FCarregaSolicitacao();
    bool FValidaData();
    bool FValidaCliente();
    bool FValidaVendedor();
    bool PValidaProduto();
    bool FValidaGrade();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void executaModo(const QString &modo);
    void PExecutaModo();
    void PCarregaVendedores();
    void PMostraDadosCliente(const QString &codigo);
    void PMostraSolicitacao();
    void PMostraLinha(int linha);
    void PPreencheGrade();
    void PLimpaCabecalho();
    void PLimpaItem();
    void PHabilitaCabecalho(bool sim);
    void PHabilitaItem(bool sim);
    void PBotoesItemNormais();
    void PBotoesItemEditando();
    void PDesabilitaBotoesItem();
    void PEsvaziaGrade();
    void PMontaSolicitacao();
    bool exclui();
    void confirmaExclusao();
    bool FValidaDados();
    bool exibe(const shell::Recusa &recusa);
    QString nivel() const;
    db::Conexao &conexao() const { return *CnCorvane(); }

    QString Modo, ModoItem;
    bool SolicitacaoCarregada = false;
    bool m_inicioFeito = false;
    TClassSolicitacaoProduto Solicitacao;
    TColItens m_itens;
    QStringList m_gradesItens; // the grade description shown beside each row
    TDadosProduto DadosProduto;
    QString m_nivel;
};

} // namespace pdv
