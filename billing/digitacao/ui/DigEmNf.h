#pragma once

#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/digitacao/ItensEntrada.h"
#include "billing/digitacao/ItensEspeciaisEntrada.h"

#include "shell/ui/FrmBasico.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QHBoxLayout;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace estoque {
class TFLancaLote;
}

// "Digitação Emissão de Notas": the order/NF entry. The form binds the entry's model
// (billing/digitacao/DigitacaoPedido.h): the header fields are the model's, every check and write is
// the logic's; the form shows, asks and moves the focus.
namespace faturamento {

struct PassosImportacao;
struct ResultadoImportacao;

class TDataPesq;
class TFObsEmNf;

class TFDigEmNf : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFDigEmNf(db::Conexao &conexao, QWidget *parent = nullptr);
    ~TFDigEmNf() override;

    // The model; none while the form is inert (incomplete NF-e parameters).
    DigitacaoPedido *entrada() const { return m_e.get(); }
    // What invoicing does with the entry (printing of option "L", "&Faturar"); unset until invoicing
    // exists.
    static std::function<void(TFDigEmNf &)> &abreFaturamento();
    // The NF-e register check each new entry is given (the program installs its NF-e issuer's).
    using VerificaCadastrosNFe = decltype(DigitacaoPedido::verificaCadastrosNFe);
    static VerificaCadastrosNFe &verificaCadastrosNFe();
    // Where "Caminho.Dir" is looked for (the current folder by default; tests give their own).
    static QString &pastaAtual();
    // Where "caminho.ini" is looked for (the program's folder by default).
    static QString &pastaPrograma();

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
    QPushButton *BtTipoVenda = nullptr;   // "Inclui Tipo de venda": the sale type register
    QPushButton *BtObs = nullptr;         // "...": the observation's three lines
    QPushButton *BtPesqCodProj = nullptr; // the project search
    QTableWidget *GridPedidoC = nullptr, *GridPedidoI = nullptr;
    QLabel *Status0 = nullptr, *Status1 = nullptr;
    // The register buttons beside the term, sellers and carrier.
    QToolButton *BtIncluirPrazo = nullptr, *BtIncluirVendedor = nullptr, *BtIncluirVendedor2 = nullptr,
                *BtIncluirTransp = nullptr;

    // Items (billing/digitacao/ui/ItensDigEmNf.cpp)
    QLineEdit *CodProd = nullptr, *MostraProduto = nullptr, *SegundaDesc = nullptr, *CodProdAgrup = nullptr;
    QLineEdit *MostraProdAgrup = nullptr, *Quantidade = nullptr, *PrecoNf = nullptr, *DescVlr = nullptr;
    QLineEdit *DescPerc = nullptr, *AliqIpi = nullptr, *ValorIPI = nullptr, *AliqIcm = nullptr,
              *BaseIcm = nullptr;
    QLineEdit *AliqISS = nullptr, *VlrIcmsST = nullptr, *BaseST = nullptr, *CT = nullptr, *CodCsosn = nullptr;
    QLineEdit *CFOPItens = nullptr, *EstoqueAtual = nullptr, *PrimLinhaProdNaoCad = nullptr;
    QComboBox *ComboGrade = nullptr, *Unidade = nullptr;
    QLabel *LbUnidPadrao = nullptr, *Promocao = nullptr;
    QWidget *PanelProdSemCodigo = nullptr;
    QPlainTextEdit *DescLivre = nullptr;
    QGroupBox *gbGrade = nullptr;
    QListWidget *Lista1 = nullptr, *Lista2 = nullptr;
    QPushButton *BtIncItem = nullptr, *BtAltItem = nullptr, *BtExcItem = nullptr, *BtPesqItem = nullptr;
    QPushButton *BtOkItem = nullptr, *BtCancelItem = nullptr, *BtLeftItem = nullptr, *BtRightItem = nullptr;
    QPushButton *BtSerie = nullptr, *BtReservaSerie = nullptr, *btLote = nullptr, *btKit = nullptr;
    QPushButton *btDescAvulsa = nullptr;
    QToolButton *BtIncluirProduto = nullptr, *btGradeSub = nullptr;
    QPushButton *btOkGrade = nullptr, *btCancelaGrade = nullptr;
    QTableWidget *GridProdRef = nullptr;
    ItensEntrada *itens() const { return m_itens.get(); }
    void BtIncItemClick();
    void BtAltItemClick();
    void BtExcItemClick();
    void BtPesqItemClick();
    void BtOkItemClick();
    void BtCancelItemClick();
    void BtRightItemClick();
    void BtLeftItemClick();
    void btDescAvulsaClick();
    // The item's serials, lots and kit (billing/digitacao/ui/ItensEspeciaisDigEmNf.cpp).
    void BtSerieClick();
    void BtReservaSerieClick();
    void btLoteClick();
    void btKitClick();

    // The buttons' handlers (also reached by the keys).
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsCabClick();
    // "&Pesquisa": the orders of a period in the order grid; a row picked is consulted.
    void BtPesqClick();
    void escolhePedidoPesquisado(int linha);
    void BtImpClick();
    // An order printed by its number: consulted as "&Consulta" and the number's exit do, then
    // printed as "I&mprimir" does.
    void PImprimePedidoPeloNfVarPed(const QString &codPedido);
    void BtOkCabClick();
    void BtCancCabClick();
    // "&Faturar": the order's checks, then invoicing opens on it.
    void BtFatCabClick();
    // "Importa Or&ç.": the quote dialog, then the quote imported into a new order.
    void BtImpOrcClick();
    // "I&mporta P&DV" and "Importa &ECF": their dialogs, modeless, leave the choice in the entry and
    // close; the entry imports it when it is back in front.
    void BtImpPDVClick();
    void BtImpECFClick();
    // "Etiq&uetas": the volume labels of issued invoices.
    void BtEtqVolClick();
    // "...": the observation window over the order's three lines.
    void BtObsClick();
    // The project search; a project chosen is checked as if typed.
    void BtPesqCodProjClick();
    // "Ped.p/ &Vend.": the orders of a seller and period printed.
    void btPedVendClick();
    // The counter order or coupon a dialog left: imported once, forgotten whatever comes of it.
    void PImportacoesPendentes();
    QDialog *dialogoImportacao() const { return m_dialogoImportacao; }
    void BtCabecalhoClick();
    void BtItensClick();
    // The switch between the halves, with what it asks of the form.
    bool FMudaDeOpcao();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;

private:
    TDataPesq *m_dataPesq = nullptr; // created once, kept while the entry lives
    TFObsEmNf *m_obsEmNf = nullptr;  // likewise
    bool m_checandoComissao = false;
    void comissaoSaida(bool segunda);
    // The serial buttons' captions by the serials held for the item; the product's observation
    // imported from MostraProduto's menu.
    void mostraLegendasSeriais();
    void ligaDialogosItem();
    void importaObservacaoProduto(bool substitui);
    void montaTela();
    // The layouts of the header's rows that take a button beside their field.
    struct LinhasCabecalho
    {
        QHBoxLayout *prazo = nullptr, *vendedor = nullptr, *transportadora = nullptr, *vendedor2 = nullptr,
                    *tipoVenda = nullptr;
    };
    void montaCamposCabecalho();
    LinhasCabecalho dispoeCabecalho(QGridLayout *g);
    void montaListas(QHBoxLayout *tipoVenda);
    void montaInclusoes(const LinhasCabecalho &linhas);
    void montaBotoesCabecalho(QGridLayout *g);
    void montaGrades();
    void montaBarraStatus(QVBoxLayout *externo);
    void ligaBotoes();
    void ligaCampos();
    void defineTeclas();
    void defineOrdemTab();
    static QHBoxLayout *linhaDeCampos(std::initializer_list<QWidget *> campos, int esticar = -1);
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
    // The header's checks of an import before its dialog: told, and false, when refused.
    bool podeImportar(shell::Recusa (*checa)(DigitacaoPedido &));
    void mostraDialogoImportacao(QDialog *dialogo);
    PassosImportacao passosImportacao();
    // An import stopped at a quantity that needs the release password: the prompt's answer joins
    // `passos` for the run again. False when the import did not stop there.
    bool respondeLiberacao(const ResultadoImportacao &r, PassosImportacao &passos);
    // The same for an import stopped at its items' CST and CFOP rows: the dialog's rows join `passos`.
    bool respondeCfops(const ResultadoImportacao &r, PassosImportacao &passos);
    bool respondeImportacao(const ResultadoImportacao &r, PassosImportacao &passos)
    {
        return respondeLiberacao(r, passos) || respondeCfops(r, passos);
    }
    void mostraImportacao(const ResultadoImportacao &r);
    void executaAcao(AcaoOpcao acao);
    void focaNome(const QString &nome);
    void excluiPedido();
    bool listaAberta(QComboBox *lista) const;
    QComboBox *listaDaVista(QObject *vista) const;
    // The item half.
    void montaItens(QVBoxLayout *painel);
    void montaCamposItem();
    void dispoeItem(QVBoxLayout *painel);
    void montaBotoesItem(QVBoxLayout *painel);
    void montaPaineisItem();
    void ligaBotoesItem();
    void defineTeclasItem();
    void defineOrdemTabItem();
    void leItem();
    void mostraItem();
    bool resultadoItem(const ResultadoItem &r);
    void saidaCampoItem(QWidget *campo);
    bool teclaItens(int tecla);
    bool escItens();
    void excluiItemPerguntando();
    void posExclusao(AposExclusao a);
    void abreReferencias();
    void abreMedidas();
    void abreGradeComposta();
    // An entry of a composite grade's list taken (Enter or a double click): the grade field shows the
    // composition chosen so far. False when the list has none selected.
    bool escolheSubgrade(QListWidget *lista);
    void confirmaGradeComposta();
    void mostraListaItens();
    void preencheLinhaItem(int linha, const LinhaItemNf &item);
    // After a save: the saved item's row of the list put right (added when new), not the whole list.
    void atualizaLinhaItem();
    std::vector<std::pair<QLineEdit *, CampoNf ItemNf::*>> paresItem() const;
    void ligaItensEspeciais();
    void focaOkItem();

    db::Conexao &m_cx;
    std::unique_ptr<DigitacaoPedido> m_e;
    std::unique_ptr<ItensEntrada> m_itens;
    std::unique_ptr<ItensEspeciaisEntrada> m_especiais;
    std::unique_ptr<estoque::TFLancaLote> m_lancaLote; // created on first use and kept
    bool m_mostrandoItem = false;
    bool m_mostrando = false;
    QComboBox *m_listaEsc = nullptr;       // the list whose Esc is being handled
    QPointer<QDialog> m_dialogoImportacao; // the counter order's or coupon's, while open
    struct
    {
        QString cod1, desc1, cod2, desc2;
    } m_gradeEscolhida; // the composite grade's divisions taken while its panel is open
};

} // namespace faturamento
