#pragma once

#include "pdv/AtivacaoPdv.h"
#include "pdv/Balanca.h"
#include "pdv/CodigoProduto.h"
#include "pdv/ConsultaPedido.h"
#include "pdv/EntregasPedido.h"
#include "pdv/FontesPreco.h"
#include "pdv/KitsPdv.h"
#include "pdv/LiberacaoRemotaPdv.h"
#include "pdv/ListaEscolar.h"
#include "pdv/ManutencaoGrid.h"
#include "pdv/ModeloPedido.h"
#include "pdv/OrcamentoPdv.h"
#include "pdv/ParametrosTelaPedido.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/PedidoDaTela.h"
#include "pdv/PortasPedido.h"
#include "pdv/PrecosPdv.h"
#include "pdv/ui/CabecalhoTela.h"
#include "pdv/ui/DisposicaoPDVNFisc.h"
#include "pdv/ui/TrocaPdvVenda.h"
#include "shell/texto/VlrExtenso.h"
#include "shell/ui/FrmBasico.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QKeyEvent;
class QTableWidget;
class QToolButton;

namespace seguranca {
class TFSenhasDesc;
} // namespace seguranca

class QEventLoop;

namespace pdv {
class ListaPedidosPdv;
struct PedidoNaTela;
class RotasImpressao;
class TFProdutosAgreg;
class TFPainelGrade;
class ValidacaoGrid;
} // namespace pdv

namespace pdv {

// What the prescription entry screen is opened with.
struct EntradaReceitasPdv
{
    QString modo, codEmpresa, codPedido, codCliente, codVendedor, nivelAcesso;
    std::vector<ItemPedido> itens; // the lines with a description
};

// What the screen asks of the parts built around it; each may be left unset.
struct ServicosPdv
{
    // F12: the closing form "Finalizar Venda"; unset, F12 checks the order and goes back to it.
    IDialogoEncerramento *encerramento = nullptr;
    // BtSomaDia: the day totals or, with serial control, the sales closing report (as
    // FRelatorioSomaDia chooses); installed by instalaFormsPdv.
    std::function<void(QWidget *)> somatoria;
    // The sales closing report "Relatório de Fechamento de Vendas"; unset, that choice opens nothing.
    std::function<void(QWidget *)> fechamentoVendas;
    // The check-out scale; unset, the one PARATLM.TIPOBALANCA and PORTABALANCA name.
    std::function<std::unique_ptr<TBalanca>()> balanca;
    // The reservation picker and the screen's other small dialogs; without them a reservation
    // import finds nothing to import.
    IDialogosPdv *dialogos = nullptr;
    // The kit component editor (PARAPDV.AlteraComponentesKit "S"); unset, the kit keeps KITPADRAO's.
    IServicosDigitacao *entrada = nullptr;
    // BtIncluiClie: the client register, opened to include a client (the app installs it).
    std::function<void()> cadastroClientes;
    // BtEntrega: the delivery definition screen over the plan the deliveries face keeps; the quote's
    // number and branch when the plan is the imported quote's.
    std::function<void(QWidget *, db::Conexao &, const DadosEntregaPdv &, const QString &codOrcamento,
                       const QString &codEmpresaOrcamento)>
        defineEntrega;
    // BtReceitas: the prescription entry screen over the list the prescriptions face keeps.
    std::function<void(QWidget *, db::Conexao &, const EntradaReceitasPdv &)> digitaReceitas;
    // FInformaTroca's exchange form "Formulário de Troca"; unset, no exchange can be entered.
    std::function<ResultadoFormTroca(QWidget *, const ContextoTroca &, const EstadoTroca &)> troca;
    // BtImportaListaEscolar: the school-list dialog for the price option; unset, TFImportaListaEscolar.
    std::function<std::optional<TListaEscolar>(QWidget *, db::Conexao &, int opcaoPreco)> listaEscolar;
};
ServicosPdv &servicosPdv();

// "Ponto de Venda": the counter order screen, bound to ModeloPedido. The option, what each button
// and key may do and the Esc ladder's last step are the model's; the screen shows them.
class TFPDVNFisc : public shell::TFrmChildBasico, public TelaCabecalho
{
    Q_OBJECT
public:
    explicit TFPDVNFisc(db::Conexao &conexao, QWidget *parent = nullptr);

    QWidget &janela() override { return *this; }
    const ModeloPedido &modelo() const override { return m_modelo; }
    // A bottom button or key's command, applied when the model allows it.
    bool executa(ComandoPedido comando);
    void PMostraDados(const PedidoBalcao &pedido);
    // The order on screen; none while idle or keying a new one.
    const std::optional<PedidoBalcao> &pedido() const { return m_pedido; }
    // The parameters the screen shows its rows and buttons by, read again (after the settings).
    void PCarregaParametros();
    // A product on the first line, or more than one item line.
    bool temItens() const;
    QString textoStatus(int painel) const;
    QSize sizeHint() const override;
    // What the closing form, the reservation picker and the seller prompts leave for the next
    // activation, which FormActivate then carries out.
    RetornoTelaPdv &retorno() { return m_retorno; }
    const ParametrosCriacaoPdv &parametrosCriacao() const override { return m_criacao; }
    const std::vector<VendedorListaPdv> &vendedores() const { return m_vendedores; }
    const std::vector<OperacaoPdv> &operacoes() const override { return m_operacoes; }
    const ParametrosTelaPedido &parametrosTela() const override { return m_param; }
    PedidoBalcao FPedidoDaTela() const override;
    // What FPedidoDaTela reads of the widgets and the screen's state.
    CamposPedidoTela FCamposPedidoTela() const;
    // FDescontoTipoVenda of the sale type as shown (0 while its field is hidden or empty).
    Decimal FDescontoTipoVendaTela() const;
    void PAplicaDescontoFrete() override;
    const QString &codReservaImportada() const { return m_codReservaImportada; }
    void FormActivate();

    // The header's part of the screen (CabecalhoTela.h).
    seguranca::DadosRequisicaoVenda FDadosRequisicao(int codigo) const override;
    shell::Recusa FPermitePrecoPadraoTela() override;
    void PSelecionaPrecoPadrao(int usarPreco) override;
    void PReprecaLinhas() override;
    void PPrazoConfirmado() override;
    // The amount in words ("Real"/"Reais", upper case) into the hidden LabelExtenso, for printouts.
    shell::TVlrExtenso VlrExtenso;
    // The quote picker "Importação de Orçamento"; tests stand in for it. Unset, the dialog.
    std::function<void(estoque::TOrcamentoImportado &)> escolheOrcamento;
    // The quote the order being keyed came from (a loaded order's own otherwise).
    const VinculoOrcamento &vinculoOrcamento() const;
    // BtImpOrcClick: the checks, the picker and the quote placed on the screen.
    void BtImpOrcClick();
    void BtEntregaClick();
    void BtReceitasClick();
    void BtImportaListaEscolarClick();
    // The list's items keyed on the grid through its own Enter, each refused one left out.
    void PImportaListaEscolar(const TListaEscolar &lista);
    // The companions of the current line's product (TFProdutosAgreg, made on first use), and the one
    // chosen there into a new line.
    void PExibeSugestoes();
    void PSugestaoEscolhida(const QString &codProd);
    // Ctrl+Down on the item grid: the keyboard goes to the suggestions shown.
    bool PSugestoesPeloTeclado();
    void POcultaSugestoes();
    TFProdutosAgreg *produtosAgreg() const { return m_produtosAgreg; }
    // btRent: the stored order's profitability, for a manager or a released user. `libera` stands
    // for the release dialog in tests.
    void btRentClick(const std::function<bool()> &libera = {});
    // RentabilidadeOperacionalVenda: of the last computation.
    const Decimal &rentabilidadeOperacionalVenda() const { return m_rentabilidadeOperacionalVenda; }
    // The grade panel of a line (gbGrade); hidden except while a grade is chosen.
    TFPainelGrade *gbGrade = nullptr;
    // The components scanned in the kit dialog, all kits of the order (cdsComponentesKit).
    const std::vector<ComponenteEscaneado> &componentesEscaneados() const { return m_escaneados; }
    // The grade panel for row r, when its product has grades and no grade yet (PFormataComboGrade).
    bool PAbreGrade(int r);

    // The copies of a printout (PARAFAT.ALTNUMCOP) on the copies panel "Nº de Cópias": shown with "1",
    // the rest of the screen waiting, until its Ok (or Enter) answers the text typed or Esc answers
    // nothing.
    std::optional<QString> FPerguntaCopias();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;

private:
    void montaTela();
    void PLocalizaParametrosPdv();
    void PHabilitaOpcao();
    void PExecutaOpcao();
    void PMostraBotoes();
    void PFocoInicioPedido();
    // PPosicionaFoco: the focus for the next order by PARATLM.FocoPDV.
    void PPosicionaFoco();
    // The order printouts: after a save (PEncerraGravacao) and of the order on the screen
    // (PPreparaImpressao, the listing).
    void PEncerraGravacaoTela(const QString &modo);
    void PPreparaImpressaoTela();
    // Runs `rota` over the order on screen (number, client and mode as the caller knows them), with
    // the screen's dialogs and copies; a failure is shown and the saved order stays.
    void imprimePelasRotas(const QString &numero, const QString &cliente, const QString &modo,
                           const std::function<void(RotasImpressao &, const PedidoNaTela &)> &rota);
    // "&Gaveta": opens the cash drawer on the order printer's port.
    void AbreGavetaClick();
    void PCamposLimpa();
    void PCamposHabilitados(bool sim);
    void PMostraCabecalho(bool visivel);
    void defineStatus(int painel, const QString &texto);
    bool CodPedidoExit();
    void PPesquisa();
    void PVoltaCons(const LinhaPesquisaPedido &linha);
    void BtConfigClick();
    void BtIncluiClieClick();
    void BtNumCopiasClick();
    void PEncerrar();
    void PFinalBotoesHab();
    void PFinalBotoesDesab();
    // F10/F11: the grid's checks, then the order written in one transaction; false keeps it on screen.
    bool PGravaTela(ComandoPedido comando);
    // FInformaTroca: the exchange form over the order; true only when an exchange was confirmed.
    bool FInformaTroca(const PedidoBalcao &pedido);
    // The grid checks' hooks: the line's grade and its price type.
    void PPreparaValidacao(ValidacaoGrid &v, const PedidoBalcao &pedido);
    // A completed line's checks (FValidaLinhaGrid); false leaves the cursor on it.
    bool FValidaLinhaTela(int r);
    // FormPaint's seller prompt, once per opening (PARAFAT.PEDEVENDINICIOPDV).
    void PPedeVendedorInicio();
    // BtInc's seller: the fixed one, or the badge prompt (PARAFAT.INFCODBARRASVEND); false cancels
    // the new order.
    bool PVendedorDaInclusao();
    void PPoeVendedor(const QString &codigo, bool fixo);
    void BtImpResClick();
    // Quotes (OrcamentoPDVNFisc.cpp).
    void PImportaOrcamento();
    void PCarregaOrcamento(const estoque::TOrcamentoImportado &escolhido);
    // The quote's items through the grid's own steps; the codes refused go to the two lists.
    void PCarregaItensOrcamento(const CargaOrcamento &carga, QStringList &formaPagamento,
                                QStringList &estoque);
    // PConfiguraGridOrcamento: the lines only browsed for a quote under PARAPDV.VALIDAITENSORCAMENTO.
    void PConfiguraGridOrcamento();
    // FValidaOrcManual on F12 while a quote waits for its lines keyed by hand.
    bool FValidaOrcManualTela(const PedidoBalcao &pedido);
    VinculoOrcamento m_orcamento;
    QString m_orcamentoManual, m_empresaOrcManual;  // the quote the keyed lines are compared with
    Decimal m_totalOrcamento;                       // TotalOrcamentoImportado
    TrocaPedido m_trocaOrcamento;                   // the exchange quote's goods
    std::vector<ItemPromocao> m_promocoesOrcamento; // the quote's gifts still on the lines
    bool m_gradeSoLeitura = false;
    bool PImportaReserva(const QString &codReserva);
    // Hand-offs (PDVNFiscEntregas.cpp): the buttons by the mode, the prescription checks before a
    // save and the prescription record numbers asked for; false keeps the order on screen.
    void PHabilitaEntregaReceitas();
    void PNovoPedidoEntregaReceitas(const QString &codPedido);
    bool FValidaReceitasTela(const PedidoBalcao &pedido);
    // The quantity keyed on a line that more prescriptions name than it holds: the warning.
    void PAvisaReceitasLinha(const ItemPedido &item);
    bool FControlaReceituariosTela(PedidoBalcao &pedido);
    std::vector<ReceituarioItem> m_receituarios;
    bool m_importando = false; // a school list or a quote is placing lines
    TFProdutosAgreg *m_produtosAgreg = nullptr;
    bool m_receituariosInformados = false;
    // The client's reservations with items not yet taken, after the client's Enter.
    void PMostraReservasCliente();
    // The header and lines locked, the order left to be closed (PARAFAT.ALTERAPDVIMP).
    void PTravaCabecalho();
    shell::Sessao sessao() const;

    // F12 (EncerramentoPDVNFisc.cpp): the checks, in order, then the order handed to the closing.
    void BtFaturarClick();
    // "&Refaturar" of a billed order in consultation: the billing cancellation asked first, the line
    // totals and the discount put right, then the closing with its billing-again flag.
    void BtRefaturarClick();
    // The checks before the closing; false keeps the order on screen. `pedido` gets the order checked.
    bool FChecaFaturamento(PedidoBalcao &pedido);
    ChavePedido FChavePedidoTela(const PedidoBalcao &pedido) const;
    DadosEncerramento FDadosEncerramentoTela(const PedidoBalcao &pedido) const;
    // The closing form on the order, and the screen after it (the next order, or the consultation).
    void encerraNaTela(DadosEncerramento dados);
    // The grid row of the order's item at that index; -1 when none.
    int FLinhaDaGradeDoItem(int indice) const;

    // Items: F12's checks, kits and the grade panel (PDVNFiscItens.cpp).
    // F12's stock and price checks of the lines (FValidaGrid(true, false)), then the totals and
    // the discount as below.
    bool FChecaEncerramento();
    // The line totals put right (prices worked out again when one differs) and the discount limit
    // with its release (FTrataDesconto); false: not released.
    bool FConfereTotaisEDesconto(const PedidoBalcao &pedido);
    // Every line's total as shown is its quantity times its price.
    bool FTotaisLinhasConferem() const;
    // The line checks' kit-component hook.
    void PPreparaValidacaoItens(ValidacaoGrid &v, const PedidoBalcao &pedido);
    // The kit of a line's product into the order's kits (PCarregaComponentesKit), once.
    void PCarregaKitDaLinha(const ItemPedido &item);
    // TFValidaComponentesKit for row r; false returns to its quantity.
    bool FConfirmaComponentesKit(const ItemPedido &item);
    // The grade panel's confirmed choice into row r: the cell, the price by the grade, the quantity next.
    void btOkGradeClick(int r, const QString &textoCombo);
    void btCancelGradeClick(int r);
    std::vector<KitPedido> m_kits;
    std::vector<ComponenteEscaneado> m_escaneados;
    seguranca::TFSenhasDesc *m_senhasDesc = nullptr; // one, made on first use

    db::Conexao &m_conexao;
    Decimal m_rentabilidadeOperacionalVenda;
    ModeloPedido m_modelo{NivelAcessoPdv::Consulta};
    std::optional<PedidoBalcao> m_pedido;
    // Loads the order of that number and shows it; false (its message shown) when it is not there.
    bool carregaEMostra(const QString &codPedido);
    // PExclui of option "E" on the loaded order: its confirmation, then the cancellation.
    void PExcluiTela();
    ParametrosTelaPedido m_param;
    bool m_abortoConfirmado = false;
    bool m_ativaRentabilidade = false; // read as a consultation starts
    bool m_podeRefaturar = false;      // the shown order may be billed again by this user
    bool m_avisosMostrados = false;

    // The item grid: the clerk's keys on the current cell (typed text, Enter per column,
    // Insert, Delete) run the order's item rules on the row read from the cells.
    bool PTeclaGrade(QKeyEvent *k);
    void PEnterGrade();
    ItemPedido FLinhaDaGrade(int r) const;
    void PMostraLinha(int r, const ItemPedido &item);
    // Enter on an empty code: the product search, its choice keyed as the code.
    void PPesquisaProdutoGrade(int r);
    // The products of the typed reference offered over the screen; Enter keys the chosen one's
    // code, Esc empties the line's code.
    void PMostraProdutosReferencia(const QString &referencia);
    void PEscolheProdutoReferencia(bool escolhe);
    // Enter in the grade column.
    PassoGrade PEnterGradeColuna(ItemPedido &item);
    // The stock label of the code step's product and grade (a kit by its components), its row made
    // with zeros when the branch has none.
    void PExibeEstoqueProd(const ResolucaoCodigo &res);
    // A keyed quantity that takes the product to its minimum stock warns (PAvisaEstoqueMinimo).
    void PAvisaEstoqueMinimoTela(const ItemPedido &item);
    // Delete on the grid: the line removed through the item rules, with its gift, password and kit.
    void PExcluiLinhaGrade(int r);
    bool FItemBrinde(const QString &codProd);
    // FChecaSenhaCancel: the release password or a supervisor, where the settings ask for one.
    bool FChecaSenhaCancel(const QString &mensagem);
    // BtCancelar (PCancelaPDV): the order on the screen abandoned after the question and the cancel
    // password; false when either refused and the screen stays as it was.
    bool BtCancelarClick();
    TBalanca &balanca();
    std::unique_ptr<TBalanca> m_balanca;
    std::unique_ptr<ILeitorPcScale> m_leitorPcScale;
    bool m_usaBalancaCheckout = false;    // PARAFAT.MODELOBALANCAPDV 1: "KG" products are weighed
    EstadoTroca m_troca;                  // the exchange the order carries (MatrizTroca, VendaComTroca)
    bool m_gravandoTroca = false;         // the save was started by btTroca
    QEventLoop *m_esperaCopias = nullptr; // while the copies panel asks
    std::optional<QString> m_respostaCopias;
    bool m_usarTroca = false;           // PARAFAT.USARTROCA
    bool m_avisoQtdItensAceito = false; // the max-items question answered Yes for this order
    bool m_avisaQtdItens = false;       // PARAFAT.AVISAQTEITENSPDV
    void BtDescontoClick();
    void BtNomeClick();
    DadosDescontoFrete m_descontoFrete;
    // A resolved product's price (PPreenchePreco), an earlier line's of the product standing.
    Decimal FPrecoDaLinha(const ProdutoPdv &p);
    // The pick list's price of a product: a kit by its components, else by the sale type.
    Decimal FPrecoVendaProdutoTela(const QString &codProd);
    // Down in the price column: the next price type, when the user may use it.
    bool PTrocaTipoPreco(int r);
    const UsuarioPreco &usuarioPreco();
    int m_tipoPrecoPreenchido = 1;
    std::optional<UsuarioPreco> m_usuarioPreco;
    IConsultaProdutos &consultaProdutos();
    std::unique_ptr<IConsultaProdutos> m_consulta;
    ContextoCodigo m_contextoCodigo;
    // The code step's context with the order's operation type and ready-delivery state as the
    // header holds them now.
    const ContextoCodigo &contextoCodigo();
    bool m_digitandoCelula = false;
    // A completed line (PTermina): the cash sale price, zero prices with their release, "Confirma
    // item?", the price of the product's other lines and the next line.
    void PTerminaTela(int r, bool porCodigo, bool precoConfirmado);
    // The price keyed below cost (PVerificaCusto): true when it stands (not below, or released).
    bool PVerificaCustoTela(int r);
    // The security service's release of that reason; true when granted.
    bool FLiberacaoTela(const QString &motivo, bool alcada);
    // The save's price and stock confirmation of every line (FConfEstPreco).
    bool FConfEstPrecoTela(const PedidoBalcao &pedido);
    // The code resolution's hook: the product stands with the current line's grade on another line
    // and repeats are not accepted (PARAFAT.ACEITARPRODUTOSREPETIDOS).
    bool FRepetidoNaGrade(const QString &codProd);
    // Before saving: repeats where they are not accepted (FProdutosRepetidos), and lines of one
    // product and grade at different prices, which the order's one row per product could not keep.
    bool FChecaRepetidosTela(const PedidoBalcao &pedido);
    bool FPodeAlterarPrecoTela(const QString &codProd);
    // PrecoPadraoChange: a type the user may use prices every line again; refused, the combo goes back.
    void PrecoPadraoChange(int indice);
    int m_indicePrecoPadrao = 0;
    bool m_enterNaListaPreco = false; // the combo's list was closed by Enter: the focus moves on
    // PMostraUltimoPreco: the client's last price of row r's product and grade.
    void PMostraUltimoPreco(int r);
    int m_linhaUltimoPreco = -1;
    bool m_mostraUltimoPreco = false;
    // The recalculation's order-date check (FDataPedidoExit2): false, with its message, stops it.
    bool FDataPedidoRecalculo();
    // The line as it stood when its keying began, for "Confirma item?" answered No.
    void PMarcaInicioLinha(int r);
    struct AjustesLinhaTela
    {
        bool blVdPrCus = false, blVdPrVista = false, confItemPdv = false, aceitarRepetidos = false;
        QString precoAVistaPadrao;
        bool precoKit = false;
    };
    const AjustesLinhaTela &ajustesLinha();
    // PRecalculaPrecos over the grid: every line's quantity and price read again and, as asked, priced
    // again; a line that is no number stops it with the total left as it was.
    void PRecalculaPrecosTela(bool reprecificar);
    CabecalhoPreco FCabecalhoPrecoTela() const;
    // The line's special price (client, class, sale type, everybody); 0 when none.
    Decimal FPrecoEspecialTela(const ItemPedido &item);
    const AjustesAcrescimo &ajustesAcrescimo();
    std::optional<AjustesAcrescimo> m_ajustesAcrescimo;
    QString m_codPrazoPrecos; // the term the lines were priced with
    QString m_precoPorFilial;
    int m_precoKit = 0;
    std::optional<AjustesLinhaTela> m_ajustesLinha;
    PrecosLiberados m_precosLiberados;
    int m_linhaEmEdicao = -1;
    ItemPedido m_linhaAntes;
    bool m_incluiProdAuto = false; // PARATLM.PDVINCLUIPRODAUTO: one Enter includes the product
    ParametrosCriacaoPdv m_criacao;
    RetornoTelaPdv m_retorno;
    std::vector<VendedorListaPdv> m_vendedores;
    std::vector<OperacaoPdv> m_operacoes;
    QString m_codReservaImportada;
    QString m_numeroGravado;                               // the order the last save wrote, 8 digits
    BotaoGravacao m_botaoGravado = BotaoGravacao::SoGrava; // the button of the last save
    bool m_vendedorPerguntado = false;
    bool m_ativando = false;
};

} // namespace pdv
