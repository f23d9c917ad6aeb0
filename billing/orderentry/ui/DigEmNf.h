#pragma once

#include "billing/orderentry/CabecalhoEntrada.h"
#include "billing/orderentry/OrderEntry.h"

#include "shell/ui/FrmBasico.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Digitação Emissão de Notas": the order/NF entry. The form binds the entry's model
// (billing/orderentry/OrderEntry.h): the header fields are the model's, every check and write is
// the logic's; the form shows, asks and moves the focus.
namespace faturamento {

class TFDigEmNf : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFDigEmNf(db::Conexao &conexao, QWidget *parent = nullptr);
    ~TFDigEmNf() override;

    // The model; none while the form is inert (incomplete NF-e parameters).
    OrderEntry *entrada() const { return m_e.get(); }
    // What invoicing does with the entry (printing of option "L", "&Faturar"); unset until invoicing
    // exists.
    static std::function<void(TFDigEmNf &)> &abreFaturamento();
    // Where "Caminho.Dir" is looked for (the current folder by default; tests give their own).
    static QString &pastaAtual();

    // Header
    QGroupBox *GbCabecalho = nullptr, *GbItens = nullptr;
    QLineEdit *CodOper = nullptr, *CodPedido = nullptr, *PedidoCliente = nullptr, *DataPedido = nullptr;
    QLineEdit *CodCliente = nullptr, *MostraCliente = nullptr, *CodPrazo = nullptr, *CodVendedor = nullptr;
    QLineEdit *Comissao = nullptr, *CodVendedor2 = nullptr, *Comissao2 = nullptr, *CodTranspt = nullptr;
    QLineEdit *Observacao = nullptr, *DescontoPerc = nullptr, *DescontoVlr = nullptr, *ValorTotal = nullptr;
    QLineEdit *CodPedidoDevol = nullptr, *CFOPCabec = nullptr, *CFOPCabec2 = nullptr, *TipoVenda = nullptr;
    QLineEdit *CodProj = nullptr;
    QComboBox *MostraOperacao = nullptr, *MostraPrazo = nullptr, *MostraVendedor = nullptr;
    QComboBox *MostraVendedor2 = nullptr, *MostraTransportadora = nullptr, *MostraTipoVenda = nullptr;
    QComboBox *TipoPedidoDevol = nullptr;
    QLabel *LbPrazo = nullptr, *lblFaturado = nullptr, *LbTipoPedidoDevol = nullptr,
           *LbCodPedidoDevol = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtConsCab = nullptr,
                *BtFaturar = nullptr;
    QPushButton *BtPesq = nullptr, *BtImp = nullptr, *BtOkCab = nullptr, *BtCancCab = nullptr;
    QPushButton *BtAntCab = nullptr, *BtProxCab = nullptr, *BtImpPDV = nullptr, *BtImpOrc = nullptr;
    QPushButton *BtImpECF = nullptr, *BtPedVend = nullptr, *BtConfigurar = nullptr, *BtEtiquetas = nullptr;
    QPushButton *BtCabecalho = nullptr, *BtItens = nullptr, *BtSair = nullptr;
    QTableWidget *GridPedidoC = nullptr, *GridPedidoI = nullptr;
    QLabel *Status0 = nullptr, *Status1 = nullptr;

    // The buttons' handlers (also reached by the keys).
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsCabClick();
    void BtImpClick();
    void BtOkCabClick();
    void BtCancCabClick();
    // "&Faturar": the order's checks, then invoicing opens on it.
    void BtFatCabClick();
    // "Importa Or&ç.": the quote dialog, then the quote imported into a new order.
    void BtImpOrcClick();
    // "I&mporta P&DV" and "Importa &ECF": their dialogs leave the choice in the entry, imported at once.
    void BtImpPDVClick();
    void BtImpECFClick();
    // The counter order or coupon a dialog left: imported once, forgotten whatever comes of it.
    void PImportacoesPendentes();
    void BtCabecalhoClick();
    void BtItensClick();
    // The switch between the halves, with what it asks of the form.
    bool FMudaDeOpcao();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;

private:
    void montaTela();
    QLineEdit *campo(const char *nome, int largura, int tamanho);
    std::vector<std::pair<QLineEdit *, CampoNf CabecalhoNf::*>> paresCampos() const;
    void leCampos();
    void mostraCampos();
    void mostraBotoes();
    void mostraItens();
    // A field left with Enter: its check, then the focus.
    void saidaCampo(QLineEdit *campo);
    ResultadoCampo escolheNotaEntrada();
    bool mostraResultado(const ResultadoCampo &r);
    void executaAcao(AcaoOpcao acao);
    void focaNome(const QString &nome);
    void excluiPedido();
    bool listaAberta(QComboBox *lista) const;
    QComboBox *listaDaVista(QObject *vista) const;

    db::Conexao &m_cx;
    std::unique_ptr<OrderEntry> m_e;
    bool m_mostrando = false;
    QComboBox *m_listaEsc = nullptr; // the list whose Esc is being handled
};

} // namespace faturamento
