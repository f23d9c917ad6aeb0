#pragma once

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace pdv {

class ListaPedidosPdv;

// The item grid's columns: 0..8 shown; 20 the price kind, 21 "S" for a PRDNCAD product.
constexpr int kColunasGrade = 22;

// The header: the rows above the grid, in one widget the search list takes the place of.
struct ControlesCabecalho
{
    QWidget *painelCabecalho = nullptr;
    QLineEdit *CodPedido = nullptr;
    QLineEdit *DataPedido = nullptr;
    QLineEdit *DataEntrega = nullptr;
    QLabel *LbDataEntrega = nullptr;
    QLineEdit *CodCliente2 = nullptr;
    QLineEdit *MostraCliente2 = nullptr;
    QLabel *lbCliente2 = nullptr;
    QToolButton *BtIncluiClie = nullptr;
    // The second client (PARAFAT.USACLIENTE2), saved as CODCLIENTE2.
    QLineEdit *CodCliente3 = nullptr;
    QLineEdit *MostraCliente3 = nullptr;
    QLabel *lbCliente3 = nullptr;
    QLineEdit *CodVendedor = nullptr;
    QLineEdit *MostraVendedor = nullptr;
    QLineEdit *CodPrazo = nullptr;
    QLineEdit *MostraPrazo = nullptr;
    QLineEdit *PedidoCliente = nullptr;
    QLabel *LblSegNum = nullptr;
    // The rows the parameters show: commission, sale type with the post-paid contract date, operation,
    // carrier, professional, second seller with its commission, and the release password.
    QLabel *lbComissao = nullptr;
    QLineEdit *Comissao = nullptr;
    QLabel *lbCodTVenda = nullptr;
    QLineEdit *CodTVenda = nullptr;
    QLineEdit *MostraTVenda = nullptr;
    QLabel *LVencCon = nullptr;
    QLineEdit *DataVenPos = nullptr;
    QLabel *lbOperacao = nullptr;
    QLineEdit *CodOper = nullptr;
    QComboBox *MostraOper = nullptr; // the operations the user may pick
    QLabel *LbTransp = nullptr;
    QLineEdit *CodTranspt = nullptr;
    QLineEdit *MostraTransportadora = nullptr;
    QLabel *LblProfissional = nullptr;
    QLineEdit *CodProfissional = nullptr;
    QLineEdit *MostraProfissional = nullptr;
    QLabel *LbVendedor2 = nullptr;
    QLineEdit *CodVendedor2 = nullptr;
    QLineEdit *MostraVendedor2 = nullptr;
    QLabel *LbComissao2 = nullptr;
    QLineEdit *COMISSAO2 = nullptr;
    QLabel *LaSenhaLib = nullptr;
    QLineEdit *SenhaLib = nullptr;
    QPushButton *BtLiberacao = nullptr, *BtSenhaAlcada = nullptr;
    QLabel *LbSenha = nullptr; // the code of the remote request written
    QPlainTextEdit *Observacao = nullptr;
    QLabel *LbObservacao = nullptr;
    QLabel *lbFaturado = nullptr;
};

// Items and the search list, and the copies panel below them.
struct ControlesItens
{
    QTableWidget *GridPDV = nullptr;
    ListaPedidosPdv *ListaPedidos = nullptr; // the search list, in place of the header
    QTableWidget *DBGrid1 = nullptr;         // its grid
    QTableWidget *GridProdRef = nullptr;     // the products of one reference, over the screen to pick from
    QFrame *PanelCopias = nullptr;
    QLineEdit *NumCopias = nullptr;
    QPushButton *BtNumCopias = nullptr;
};

// The line under the grid: the price table the clerk picks (PARAFAT.PEDIRTIPOPRECOPDV), the price
// label of the line, the promotion mark while a line is priced and the client's last price of the
// selected line (PARAPDV.MOSTRAULTIMOPRECO, while the grid has the focus); the total.
struct ControlesRodape
{
    QComboBox *PrecoPadrao = nullptr;
    QLabel *LabelPreco = nullptr, *Promocao = nullptr, *lbUltPreco1 = nullptr, *lbUltPreco = nullptr;
    // The stock of the line's product and grade, shown from its code step on.
    QLabel *Label15 = nullptr, *LbEstoqProd = nullptr;
    QLabel *lblTotalComTaxa = nullptr;
    QLabel *TotalGeral = nullptr;
    QLabel *LabelExtenso = nullptr; // hidden: the amount in words, for printouts
};

// The two rows of bottom buttons and the status bar.
struct ControlesBotoes
{
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtCons = nullptr, *BtLista = nullptr,
                *BtPesq = nullptr, *BtSoGrava = nullptr, *btTroca = nullptr, *BtGravar = nullptr,
                *BtFaturar = nullptr, *BtCancelar = nullptr, *BtVoltar = nullptr, *BtSair = nullptr,
                *BtSomaDia = nullptr, *BtConfig = nullptr, *BtRefaturar = nullptr, *BtImpRes = nullptr,
                *BtnProdIndisp = nullptr, *BtImpOrc = nullptr;
    QPushButton *btAlteraObs = nullptr; // the observations of a shown order, saved at once
    QPushButton *BtDesconto = nullptr;  // F9: the order's discount and freight
    QPushButton *BtNome = nullptr;      // F7: the client panel
    QPushButton *BtGaveta = nullptr;    // the cash drawer, when PARAFAT has GavetaBematech
    QPushButton *btRent = nullptr;      // the consultation's profitability; shown by PARARENTABILIDADE
    QPushButton *BtEntrega = nullptr;   // the delivery plan, under the delivery control
    QPushButton *BtReceitas = nullptr;  // the optical prescriptions, with the client's optical data
    QPushButton *BtImportaListaEscolar = nullptr; // shown while some school list has items
    QLabel *paineisStatus[2] = {};
};

// The counter screen's controls, each section's.
struct ControlesPDVNFisc : ControlesCabecalho, ControlesItens, ControlesRodape, ControlesBotoes
{
};

// The screen's controls made on `tela` and laid out, top to bottom, section by section; hidden those
// that show only at times. What they do is the form's to bind.
void montaDisposicaoPDVNFisc(QWidget &tela, ControlesPDVNFisc &c);

} // namespace pdv
