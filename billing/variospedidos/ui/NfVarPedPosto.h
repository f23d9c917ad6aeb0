#pragma once

#include "billing/variospedidos/FaturaVariosPedidos.h"
#include "shell/ui/FrmBasico.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// "Nf de Vários Pedidos": the closed orders of one client searched, marked and invoiced together. The
// form keeps the window's state (JanelaVariosPedidos) in its controls; every check and write is the
// logic's (billing/variospedidos/FaturaVariosPedidos.h); the form shows, asks and moves the focus.
namespace faturamento {

class TFNfVarPedPosto : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFNfVarPedPosto(db::Conexao &conexao, QWidget *parent = nullptr);
    // Menu item "EmitNf" ("Emissã&o de NF").
    static void instala();
    // The printout of the invoices a committed run wrote, true when printed; none installed: nothing is
    // printed. A printout cancelled or failed keeps the memos as typed.
    static std::function<bool(TFNfVarPedPosto &, const ResultadoVariosPedidos &)> &imprimeNotas();
    db::Conexao &conexao() { return m_cx; }
    // The input box of the searches by value and by bill (title, prompt); none when cancelled.
    static std::function<std::optional<QString>(QWidget *, const QString &, const QString &)> &pedeTexto();
    // The supervisor's release of a client's credit; true released.
    static std::function<bool(TFNfVarPedPosto &, const QString &motivo)> &liberaCredito();

    QLineEdit *CodOper = nullptr, *CodCliente = nullptr, *MostraCliente = nullptr;
    QComboBox *MostraOperacao = nullptr, *MostraPrazo = nullptr, *MostraTransportadora = nullptr;
    QCheckBox *IncluirFaturados = nullptr, *CkPedObs = nullptr, *CkPedDadosAd = nullptr;
    QLineEdit *DataIni = nullptr, *DataFim = nullptr, *CodPrazo = nullptr, *DescontoPerc = nullptr;
    QLineEdit *DescontoVlr = nullptr, *CodTranspt = nullptr, *NumerNf = nullptr, *Serie = nullptr;
    QLineEdit *Dt_Emissao = nullptr, *VencEspecifico = nullptr;
    QToolButton *BtIncluirPrazo = nullptr, *BtIncluirTransp = nullptr;
    QPlainTextEdit *Observacao = nullptr, *DadosAdic = nullptr, *Memo2 = nullptr;
    QPushButton *BtLocaliza = nullptr, *BtFatura = nullptr, *BtCancelar = nullptr, *BtSair = nullptr;
    QPushButton *BtEncerraSelecao = nullptr, *BtLoc = nullptr, *BtLocalizaFatura = nullptr;
    QTableWidget *GridPedidos = nullptr;
    QLabel *Image1 = nullptr, *lblTotSelecionados = nullptr;
    QMenu *MenuMemo = nullptr;

    // The window as the run takes it.
    JanelaVariosPedidos janela() const;
    const std::vector<PedidoListado> &pedidos() const { return m_pedidos; }

    void BtLocalizaClick();
    void BtLocClick();
    void BtLocalizaFaturaClick();
    void BtEncerraSelecaoClick();
    void BtFaturaClick();
    void PCamposLimpa();
    void PPedidosObs();
    // Marks or unmarks a row of the grid (from 0, the header excluded).
    void marcaLinha(int linha);
    // FormActivate: the memos from the parameters.
    void recarregaMemos();
    // "Configurar" of the memos' menu: the invoices' default texts edited, the memos read again.
    void Configurar1Click();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    bool CodOperExit();
    bool CodClienteExit2();
    void DataExit(bool inicial);
    bool CodPrazoExit();
    bool CodTransptExit();
    void DescontoVlrExit();
    void VencEspecificoExit();
    void mostraGrade();
    void habilitaSelecao();
    void mostraTotal();
    void mostraNumero();

    db::Conexao &m_cx;
    std::vector<PedidoListado> m_pedidos;
    bool m_bloqueado = false; // a credit limit refused: only closing remains
};

} // namespace faturamento
