#pragma once

#include "billing/digitacao/DevolucoesEntrada.h"
#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/regras/ChecagensItem.h"

#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The item half of the order/NF entry without its widgets: the item fields as the checks see them,
// the item option and its buttons, the product look-up, the display of a stored item, the save of
// one item (its checks in order, then one transaction) and its deletion, the list and the stepping.
// The form binds it; it never opens a box.
namespace faturamento {

struct AtividadeNFSe;
struct SaldoConsignado;

// The measures of an item sold by size ("Medidas (cm)"): pieces, length, thickness and, unless the
// unit is "M2", width.
struct MedidasItem
{
    Decimal numPecas, comprimento, expessura, largura;
    bool comLargura = true;
};
enum class CampoMedida
{
    NumPecas,
    Comprimento,
    Largura,
    Expessura
};
// Pieces × length × thickness × width (a hidden width counts as 1).
Decimal FQuantidadeMedidas(const MedidasItem &m);
// One field left with Enter: 0 asks for it; a product above 999999.999 is refused with the field
// cleared.
shell::Recusa FValidaMedida(const MedidasItem &m, CampoMedida campo);
// OK: the four in the order pieces, length, width, thickness.
shell::Recusa FValidaMedidas(const MedidasItem &m);

// The item fields (the control names in the comments). Numbers are kept as the texts typed.
struct ItemNf
{
    CampoNf codProd;         // CodProd
    CampoNf mostraProduto;   // MostraProduto
    CampoNf segundaDesc;     // SegundaDesc
    CampoNf codProdAgrup;    // CodProdAgrup
    CampoNf mostraProdAgrup; // MostraProdAgrup
    CampoNf grade;           // ComboGrade: its text starts with the grade code
    CampoNf unidade;         // Unidade
    CampoNf quantidade, precoNf, descVlr, descPerc, aliqIpi, valorIpi, aliqIcm, baseIcm, aliqIss;
    CampoNf vlrIcmsST, baseST, ct, codCsosn, cfopItens;
    QStringList grades, unidades;
    QString unidPadrao; // LbUnidPadrao
    Decimal estoqueAtual;
    QString codGrade = QStringLiteral("0000"); // the item grade code
    QString descricao2, descricao3;            // remembered of the product read last
    // The free description: the memo of PanelProdSemCodigo, and its one line over MostraProduto.
    QString descLivre;
    bool painelDescricao = false;
    QString primLinha;
    bool primLinhaVisivel = false;
    bool promocao = false; // the label "PROMOÇÃO"
    QString mensagemTrib;  // the tax message code the taxes chose
    MedidasItem medidas;   // kept for the measures dialog
};

// The item buttons as the last state change left them.
struct BotoesItem
{
    bool inclusao = false, alteracao = false, exclusao = false, pesquisa = false, ok = false,
         cancelar = false;
    bool serie = false, reservaSerie = false, lote = false, kit = false, descAvulsa = false;
    bool incluirProduto = false, gradeSub = false;
    QString foco; // a control's name; empty: none
};

// One row of the reference grid (GridProdRef).
struct LinhaProdRef
{
    QStringList celulas; // the eleven columns, CODPROD at 8
};

// The serials, lots and kits of an item: their dialogs and writers are another area's; the entry
// calls them at these points. The default admits everything and writes nothing.
class PortaItensEspeciais
{
public:
    virtual ~PortaItensEspeciais() = default;
    // FConfereSeriaisDevolucao / FConfereSeriaisReservados of the item being saved or changed.
    virtual shell::Recusa FConfereSeriaisDevolucao(const QString & /*codProd*/) { return {}; }
    virtual shell::Recusa FConfereSeriaisReservados(const QString & /*codProd*/) { return {}; }
    // The return check of the item (FValidaItemDevolucao); `encerraItem` ends the item operation.
    virtual ResultadoDevolucao FValidaItemDevolucao(const QString & /*codProd*/, const QString & /*codGrade*/)
    {
        return {};
    }
    // Inside the item's transaction: serials (PGravaSeriaisItem), lots (PGravaLotes) and a kit's
    // components (PGravaComponentesKit, `regrava` on an alteration).
    virtual void PGravaSeriaisItem(db::Conexao &, const QString & /*codProd*/) {}
    virtual void PGravaLotes(db::Conexao &, const QString & /*codProd*/, const QString & /*codGrade*/) {}
    // A consignment operation's balance of the product (FSaldoConsignado); none: not consignment.
    virtual std::optional<Decimal> FSaldoConsignado(const QString & /*codProd*/, const QString & /*codGrade*/)
    {
        return std::nullopt;
    }
    virtual void PGravaComponentesKit(db::Conexao &, const QString & /*codProd*/, bool /*regrava*/) {}
    // The serials chosen for the item being edited (SeriaisSel), without reading the stored ones.
    virtual int FQuantSeriaisEscolhidos(const QString & /*codProd*/) const { return 0; }
};

// What a product look-up or an item button asks of the form beside its refusal.
enum class AcaoItem
{
    Nenhuma,
    AbrePesquisa,      // Enter on an empty product: the product search
    MostraReferencias, // several products share the reference: the grid, to choose one
    ReiniciaInclusao,  // "Item já cadastrado!": a fresh inclusion
    PerguntaExclusao,  // mode "E" found the item: "Confirma exclusão?" then FExcluiItem
    AbreDescricao,     // the free description panel
    FocaGrade,         // a product with grades: the grade list
    VoltaBotoes,       // back to the item buttons
};
struct ResultadoItem : shell::Recusa
{
    AcaoItem acao = AcaoItem::Nenhuma;
    QString proximo;        // the control the focus goes to when accepted
    bool pedeSenha = false; // the maximum discount: the release password, then the save again
    bool zeraTecla = false; // the key no longer counts as Enter
};

// What the deletion of the last item asks.
enum class AposExclusao
{
    Nenhum,         // not deleted
    Excluido,       // deleted; another item shown
    PerguntaPedido, // the order has no items left: kMsgInformarItens
};

class ItensEntrada
{
public:
    explicit ItensEntrada(DigitacaoPedido &entrada);

    DigitacaoPedido &entrada() const { return *m_e; }
    ItemNf item;
    BotoesItem botoes;
    std::vector<LinhaProdRef> referencias;    // GridProdRef's rows; empty: hidden
    PortaItensEspeciais *especiais = nullptr; // none: the defaults

    // The current row of the order's items (PedidoI) and the rows; -1 when none.
    const std::vector<db::Linha> &linhas() const { return m_linhas; }
    int atual() const { return m_atual; }
    const db::Linha *linhaAtual() const;
    // Reads the order's items again (branch, "51", order, client; by product and grade), keeping the
    // row of `codProd`/`codGrade` current when given.
    void PAbreItens(const QString &codProd = {}, const QString &codGrade = {});

    // The product row of the item (Produto); none before a look-up.
    const std::optional<db::Linha> &produto() const { return m_produto; }

    // Item buttons.
    ResultadoItem BtIncItemClick();
    ResultadoItem BtAltItemClick();
    ResultadoItem BtExcItemClick();
    ResultadoItem BtPesqItemClick();
    void PCancelaItem();
    ResultadoItem PExecutaOpcaoItem();
    void HabilitaOpcaoItem(bool focarBotao);
    // Shows the current row read-only (after a save, a cancel, the list, stepping).
    void VoltaConsItem();
    // P&róximo / A&nterior: only without an item option; false when it wrapped (the form beeps).
    bool FItemVizinho(bool proximo);

    void PCamposEnabledItem();
    void PCamposNaoEnabledItem();
    void PCamposLimpaItem();
    // The current PedidoI row into the fields.
    void PMostraDadosItem();
    // CodProdChange: a code of fewer than two characters clears what the product gave.
    void CodProdChange();

    // CodProdExit2: the product look-up. `confirmando`: run by the save (BtOkItem focused);
    // `enter`: the field was left with Enter.
    ResultadoItem CodProdExit2(bool confirmando, bool enter = true);
    // A row of the reference grid chosen: its product looked up.
    ResultadoItem FEscolheReferencia(int linha);

    // The grade chosen in ComboGrade (FGradeExit2), then the stock and price of that grade.
    ResultadoItem ComboGradeExit2(bool confirmando);
    // The other fields' exit checks, each through the entry rules; accepted values put back.
    ResultadoItem UnidadeExit2(bool confirmando);
    // QuantidadeEnter of a return: the product must be in the returned order, within its serials and
    // what the other returns left of it.
    ResultadoItem QuantidadeEnter();
    ResultadoItem QuantidadeExit2();
    ResultadoItem PrecoNfExit2();
    // PrecoNfEnter: status panel 1 kept and the Down key offered; PrecoNfSai puts it back.
    void PrecoNfEnter();
    void PrecoNfSai();
    // Down on the price: the next price level (1 to 4, then 1) and the default price at it.
    void PrecoNfProximoNivel();
    ResultadoItem DescVlrExit2(bool confirmando);
    ResultadoItem DescPercExit2(bool confirmando);
    ResultadoItem AliqIcmExit2();
    ResultadoItem AliqIssExit2();
    ResultadoItem BaseIcmExit2();
    ResultadoItem CFOPItensExit2(bool enter);
    ResultadoItem CTExit2();
    ResultadoItem CodCsosnExit2();
    ResultadoItem CodProdAgrupExit2();

    // The units of the product for Unidade (PCarregaOutrasUnidades).
    QStringList PCarregaOutrasUnidades();
    // FPrecoPadrao of the item's product: `converteUnidade` by the typed unit; `codGrade` empty: the
    // combo's.
    Decimal FPrecoPadrao(bool converteUnidade, const QString &codGrade = {});
    // FConvQuantidade(product, "N", Quantidade): the quantity in the standard unit.
    Decimal FConvQuantidade(const QString &converter, const Decimal &quantidade);
    // The taxes of the item (CarregaImpostos) into the rate fields.
    void PCarregaImpostosItem();
    // PAtualizaIPIItem, on leaving the product, the quantity or the price of an operation with IPI:
    // the product's rate (or its IPI per unit, the rate then derived) and the item's IPI value; in
    // "Alteração" only the value from the rate shown.
    ResultadoItem PAtualizaIPIItem();
    // PCalculaValorIPI: ValorIPI := price × quantity × rate / 100; a rate outside 0..100 is refused.
    ResultadoItem PCalculaValorIPI();
    // PCalculaAliqIPI: the rate of an IPI value between 0 and the item's price × quantity.
    ResultadoItem PCalculaAliqIPI(const Decimal &valor);
    // FCodRegTributNFe: PARANFE.CODREGTRIBUT of the branch.
    QString FCodRegTributNFe() const;
    // Free description: allowed (FPodeAlterarDescProd) and opened; the memo filled when blank.
    // `preencheVazio` (the button): a blank memo gets the product's descriptions first.
    ResultadoItem PMostraDescLivre(bool preencheVazio = false);
    // Linha3Exit: the panel closed, its one line over the product name.
    void PFechaDescLivre();
    // PVerificaItemAvulso: the first generic product not yet an item of the order.
    void PVerificaItemAvulso();

    // PGravaItem: the checks in order, then the item in one transaction. `senhaDada`: the release
    // password of the maximum discount was given for this save. `falhaTeste` runs inside the
    // transaction just before the commit (tests inject a failure there).
    ResultadoItem PGravaItem(bool senhaDada = false, const std::function<void()> &falhaTeste = {});
    // The PEDIDOI row (inside the caller's transaction).
    // `quantidade` is what QUANTIDADE stores (the typed one less what the CFOP split keeps aside).
    void PGravaCamposPedidoI(const QString &opcao, const Decimal &qtdeUnidPadrao, const Decimal &quantidade);
    // The unit's row of UNIDADES (FLocalizaUnidades); none when not registered.
    std::optional<db::Linha> FLocalizaUnidades(const QString &unidade) const;
    // GridProdRef's title row.
    QStringList titulosReferencias() const;
    // FExcluiItem after the user agreed: the current item in one transaction; throws ErroNegocio
    // (kMsgErroExclusaoItem + product/grade + ":\r" + reason), nothing deleted.
    AposExclusao FExcluiItem(const std::function<void()> &falhaTeste = {});
    // The answer to kMsgInformarItens: Yes a new inclusion; No the whole order deleted through the
    // header's deletion (one transaction) and the header cancelled.
    void PRespostaPedidoSemItens(bool informar);
    // The Delete key in the item list: only in header options "I"/"A" and not at level "2".
    bool FPodeExcluirDaLista() const;
    // PEncerraOpcaoItem: the fields cleared and locked, the buttons back.
    void PEncerraOpcaoItem();
    // The order's total after an item change.
    void PAtualizaTotal();

private:
    bool pedidoCarregado() const;
    bool somenteImportacao() const;
    bool operacaoSim(const char *coluna) const;
    // The item is saved and checked with its lots (FItemControlaLote).
    bool controlaLote() const;
    QString colunaProduto(const char *coluna) const;
    bool controleSerieProduto() const;
    void regrasBotoesSerieLote();
    // Finds the item (grade "0000" unless given) among the order's rows; true when found.
    bool FLocalizaItem(const QString &codProd, const QString &codGrade);
    std::optional<ResultadoItem> itemNoPedido(bool confirmando, bool avulso);
    ResultadoItem fechaLookup(bool resultado, ResultadoItem r);
    void PMontaReferencias(const db::Resultado &achados);
    bool ehKit() const;
    // The return the header names (TipoPedidoDevol and CodPedidoDevol): whether there is one, whether
    // the returned order holds the item's product and grade, and its sold item then.
    struct Devolucao
    {
        bool ativa = false, noPedido = false;
        std::optional<ItemDevolvido> item;
    };
    Devolucao devolucao();
    // What QuantidadeEnterDevolucao answers, applied to the item.
    ResultadoItem aplicaDevolucao(const QuantidadeChecada &q);
    std::optional<SaldoConsignado> consignado(const QString &codGrade);
    void juntaAvisos(ResultadoItem &r);
    QStringList unidadesDoProduto() const;
    std::optional<AtividadeNFSe> atividadeDoServico(bool doPedido) const;
    void PGravaDescricaoLivre();
    void leProduto(const QString &codProd);
    void estoqueDoItem(const QString &codGradeEstoque);
    Decimal qtdeEstoqueBaixado(const QString &codGrade) const;
    ResultadoItem recusa(const QString &texto, const QString &campo, bool limpa = false) const;
    ResultadoItem limpaERefoca(const QString &texto);
    PortaItensEspeciais &portas();
    QString parametro(const char *tabela, const char *coluna) const;
    QString parafat(const char *c) const { return parametro("PARAFAT", c); }
    QString paranf(const char *c) const { return parametro("PARANF", c); }
    QString paratlm(const char *c) const { return parametro("PARATLM", c); }
    QString paracad(const char *c) const { return parametro("PARACAD", c); }
    QString parapesq(const char *c) const { return parametro("PARAPESQ", c); }
    Decimal decimalProduto(const char *coluna) const;
    Decimal precoProduto(const char *coluna) const;

    DigitacaoPedido *m_e;
    std::vector<db::Linha> m_linhas;
    int m_atual = -1;
    std::optional<db::Linha> m_produto, m_precos; // the whole PRODUTO row; its sale prices
    mutable QHash<QString, QHash<QString, QString>> m_parametros;
    std::vector<db::Linha> m_produtosRef;
    PortaItensEspeciais m_semPortas;
    QString m_statusSalvo;
    std::vector<shell::Aviso> m_avisos;
};

// The numbers as the item fields show them.
QString FTextoNumero(const Decimal &valor, int decimais);
// A typed number, 0 when blank or no number.
Decimal FNumeroCampo(const CampoNf &campo);
// "p12" P00012, "S" S00000; empty when the text is no generic line code ("P12A").
QString FCodigoAvulso(const QString &texto);

} // namespace faturamento
