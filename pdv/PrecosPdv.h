#pragma once

#include "pdv/EntradaItem.h"
#include "pdv/PedidoBalcao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "stock/PrecosEspeciais.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The counter order's prices, taxes and discount: which price a line carries, the checks against
// cost and the cash sale price, the item's ICMS/ISS rule and the order discount with its limit.
// Everything here works on values the screen has fetched; the screen shows the texts and runs the
// release dialogs of the security service.
namespace pdv {

// TipoPrecoAtual: 1 to 4 the product's PRECO..PRECO4, 5 promotional or special, 10 cost.
inline constexpr int kTipoPrecoPromocional = 5;
inline constexpr int kTipoPrecoCusto = 10;

inline const QString kTextoPromocao = QStringLiteral("Produto em Promoção");
inline const QString kRotuloUltimoPreco = QStringLiteral("Último Preço de Venda:");
inline const QString kMascaraPrecoPdv = QStringLiteral("#,##0.00");

// The price label of a type ("* Preço 1 *" .. "* Preço 4 *", "* Preço Custo *",
// "* Preço Promocional *"); empty for any other.
QString FRotuloPreco(int tipoPreco);
// The type of the price combo's item by its first character ("1".."4", "C"); none for another.
std::optional<int> FTipoPrecoCombo(const QString &item);
// The type a sale type's UsarPreco gives: 1, 2, 3, 5, 6 give 1, 2, 3, 4, 10; anything else 1.
int FTipoPrecoUsarPreco(int usarPreco);
// PIdentificaTipoPreco: the combo's item when the combo shows, else the sale type's UsarPreco
// (none when there is no sale type), else 1.
int TipoPrecoAtual(const std::optional<QString> &itemCombo, const std::optional<int> &usarPrecoTipoVenda);

// Who is asking to use a price type.
struct UsuarioPreco
{
    QString usuario;
    bool temCadastro = false; // a CADUSUA row
    QString precosAAlterar;   // CADUSUA.PRECOSALTERAR: "1".."4", "C"; empty is all
};
inline const QString kSemPermissaoTipoPreco =
    QStringLiteral("Este usuário não tem permissão para utilizar este tipo de preço.");
// FPermiteTipoPreco: "" and "5" always; "10" (and "6" on an order from a quote) are looked up as
// "C"; ADMIN, MESTRE, a user without a row or with an empty list may use all.
shell::Recusa FPermiteTipoPreco(const QString &tipo, const UsuarioPreco &usuario, bool orcamentoImportado);
// The save's check of the price-table combo: its chosen item's first character must be allowed
// (none when the combo is hidden or disabled); the refusal names the combo.
shell::Recusa FPermitePrecoPadrao(const std::optional<QString> &itemCombo, const UsuarioPreco &usuario,
                                  bool orcamentoImportado);

// The settings of the surcharges built into prices.
struct AjustesAcrescimo
{
    bool infPraz = false;                   // PARAFAT.INFPRAZ "S"
    bool infTVenda = false;                 // PARAFAT.INFTVENDA "S"
    QString alteraPrecoPdv;                 // PARAFAT.ALTERAPRECOPDV
    bool usaAcrescimoPrecoEditavel = false; // PARATLM.USAACRESCIMOPRECOEDITAVEL "S"
};
// FIncluiEncargoItem: the payment term's surcharge is built into each item price.
bool FIncluiEncargoItem(const AjustesAcrescimo &ajustes);
// FTaxaAumentoPreco: CONDPAG.AUMENTOPRECO1 of the term when it applies; 0 without a term.
Decimal FTaxaAumentoPreco(const AjustesAcrescimo &ajustes, const std::optional<Decimal> &aumentoPrecoPrazo);
// price + price × rate / 100.
Decimal FComAcrescimo(const Decimal &preco, const Decimal &taxa);
// PAcrescimoTipoVenda: price × (1 + AcrescimoPerc / 100) with a sale type, INFTVENDA "S" and
// ALTERAPRECOPDV "N"; else the price.
Decimal PAcrescimoTipoVenda(const Decimal &preco, const AjustesAcrescimo &ajustes, bool temTipoVenda,
                            const Decimal &acrescimoPerc);

// The product columns the price of a line reads, besides its sale prices and promotion.
struct ProdutoPreco
{
    QString codProd;
    PrecosProduto precos;          // PRECO..PRECO4, PRECOPROMO and its dates (pdv/EntradaItem.h)
    Decimal precoCusto;            // COMPPROD.PRECOCUSTO of grade "0000" of the branch
    bool temColunaPromocao = true; // the product dataset has PRECOPROMO
};
// The price of types 1 to 4; 0 for another.
Decimal FPrecoDoTipo(const PrecosProduto &precos, int tipoPreco);
// The working date lies in the promotion's days, both included, whatever its price.
bool FDentroDaPromocao(const PrecosProduto &precos, const QDate &data);

// What PPreenchePreco needs of the line and the order.
struct EntradaPreco
{
    int tipoPreco = 1;
    ProdutoPreco produto;
    Decimal precoGrade; // PRODGRADE.PRECOGRADE of the line's grade
    AjustesAcrescimo ajustes;
    Decimal taxaAumento; // FTaxaAumentoPreco
    bool temTipoVenda = false;
    Decimal acrescimoTipoVenda; // TIPOVENDA.ACRESCIMOPERC
    // The price of the same product and grade on an earlier line, when there is one.
    std::optional<Decimal> precoLinhaAnterior;
    // A kit priced by its components (PARAPDV.PRECOKIT not 0): their quantity × price summed.
    std::optional<Decimal> precoKit;
    QDate dataTrabalho;
    std::optional<Decimal> precoReserva;  // the item's price while a reservation is being imported
    bool temSegundoNumero = false;        // PedidoCliente holds a number
    std::optional<Decimal> precoLiberado; // the last LIBERAPRECODESC row of type "98" for it
    Decimal precoEspecial;                // FPrecoEspecial of the line (0 when none)
};

struct PrecoPreenchido
{
    Decimal preco;
    int tipoPreco = 1;
    bool promocao = false;   // "Produto em Promoção" shows
    bool precoGrade = false; // the grade price stands as it is, without the mask
    QString rotulo;          // the label when the line changed it; empty leaves the label
    std::vector<shell::Aviso> avisos;
};

// FPrecoBase: a grade price other than 0; else the type's price (type 5 gives 0), with the sale
// type's surcharge; an earlier line's price of the product when the term has no surcharge or
// that price equals the one computed.
Decimal FPrecoBase(const EntradaPreco &entrada);
// PPreenchePreco: the line's price and type (grade price, kit, promotion, reservation, released
// price, special price).
PrecoPreenchido PPreenchePreco(const EntradaPreco &entrada, const QString &mascaraPreco = kMascaraPrecoPdv);

// FDadosPrecoEspecial: the special price and the lowest price of a product for the client, the
// client's class, the sale type or everybody; without one (or where the row's is 0) the product's
// PRECO and PRECO4, as the screen's product row (FMontaSqlProduto) holds them.
struct DadosProdutoPreco
{
    QString codProd;
    Decimal preco;
    Decimal menorPreco;
};
DadosProdutoPreco FDadosPrecoEspecial(db::Conexao &conexao, const estoque::ChavesPrecoEspecial &chaves,
                                      const Decimal &precoProduto, const Decimal &preco4);

// FUltimoPrecoCliente: the unit price of the product and grade on the client's latest counter
// order of the branch; 0 when none. An empty grade is "0000".
Decimal FUltimoPrecoCliente(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                            const QString &codProd, const QString &codGrade);

// PRepetePrecoProduto: the price of the line at `linha` goes to every line of the same product and
// grade. Returns how many other lines changed.
int PRepetePrecoProduto(std::vector<ItemPedido> &itens, std::size_t linha);

// The order keeps one row per product and grade (PEDIDOI), so its lines of one product and grade
// must carry one price. The first line whose price differs from the earlier line of its product and
// grade, with the refusal naming both prices; none when they agree.
struct PrecoRepetidoDivergente
{
    std::size_t linha = 0, anterior = 0;
    shell::Recusa recusa;
};
std::optional<PrecoRepetidoDivergente>
FPrecoRepetidoDivergente(const std::vector<ItemPedido> &itens,
                         const QString &mascaraPreco = kMascaraPrecoPdv);

// A grid line as typed, for the recalculation.
struct LinhaRecalculo
{
    QString codProd;
    QString quantidade; // cell 5 as it stands
    QString preco;      // cell 6 as it stands
};
struct ResultadoRecalculo
{
    bool completo = true;
    std::optional<std::size_t> linhaInvalida; // the line that stopped the recalculation
    QString texto;                            // its message
    Decimal totalSemDesconto;
    std::vector<Decimal> totaisLinhas;
};
// PRecalculaPrecos: each line's quantity and price are read (quantity reduced to digits and
// commas); a line that is no number stops the recalculation with its message, leaves that cell 0
// for the caller to write and keeps the totals the order had (the caller keeps its total).
// `reprecifica` re-prices a line and answers its new price, or a refusal that stops too.
using Reprecificador = std::function<std::optional<Decimal>(std::size_t linha, shell::Recusa &recusa)>;
ResultadoRecalculo PRecalculaPrecos(std::vector<LinhaRecalculo> &linhas, const Reprecificador &reprecifica);

// --- Checks of a line's price ---

// ListaPrecosLiberados / PrecosLiberados: code + 4-character grade → the price released.
using PrecosLiberados = QMap<QString, Decimal>;
// FChecaCustoLiberado: a release for the product and grade within 0.01 of the price.
bool FChecaCustoLiberado(const PrecosLiberados &liberados, const QString &codProd, const QString &codGrade,
                         const Decimal &preco);

// The cost a line is measured against: the stock product's PRECOCUSTO through the conversion
// factor ("M" multiplies, anything else divides); without a factor the cost itself.
Decimal FCustoConvertido(const Decimal &precoCusto, const Decimal &fatorConvBaixa,
                         const QString &multDivBaixa);

inline const QString kPrecoInvalido = QStringLiteral("Valor inválido para o preço.");
inline const QString kQuantidadeInvalida = QStringLiteral("Valor inválido para quantidade.");

// FValidaPrecoGrid: with BLVDPRCUS, a price below the converted cost (both rounded to the
// price's decimals) that no release covers is refused; on an order from a quote the line is to
// be deleted (`excluiLinha`). No COMPPROD row (`precoCusto` empty) passes.
struct ValidacaoPrecoGrid
{
    shell::Recusa recusa;
    bool excluiLinha = false;
    bool zeraPreco = false; // the price was no number
};
ValidacaoPrecoGrid FValidaPrecoGrid(bool blVdPrCus, const QString &codProd, const QString &precoTexto,
                                    const std::optional<Decimal> &precoCusto, const Decimal &fatorConvBaixa,
                                    const QString &multDivBaixa, bool liberado, bool pedidoDeOrcamento,
                                    int decimaisPreco = 2, const QString &mascaraPreco = kMascaraPrecoPdv);

// PVerificaCusto: a price keyed below the cost. On a quote import only the warning; otherwise,
// for a price above 0, the information and the release of reason "01" (the screen runs the
// security service's dialog and records the release in PrecosLiberados).
inline const QString kMotivoLiberacaoCusto = QStringLiteral("01");
inline const QString kMotivoLiberacaoPrecoZero = QStringLiteral("09");
struct VerificacaoCusto
{
    bool abaixoDoCusto = false;
    bool pedeLiberacao = false;
    QString texto;
    shell::TipoMensagem tipo = shell::TipoMensagem::Aviso;
};
VerificacaoCusto PVerificaCusto(const QString &codProd, const Decimal &precoLinha, const QString &precoCelula,
                                const Decimal &precoCusto, bool orcamentoImportado, int decimaisPreco = 2,
                                const QString &mascaraPreco = kMascaraPrecoPdv);

// The reference cash sale price (PARATLM.PRECOAVISTAPADRAO "1".."4", else 0), the running
// promotion with the term's surcharge in its place, and a special price of 1/10000 or more with
// the surcharge over both.
Decimal FPrecoReferenciaVenda(const PrecosProduto &produto, const QString &precoAVistaPadrao,
                              const QDate &dataTrabalho, const Decimal &taxaAumento,
                              const Decimal &precoEspecial, int decimaisPreco = 2);
// Whether a special price counts (× 10000, cut to a whole number, is not 0).
bool FPrecoEspecialValido(const Decimal &precoEspecial);

// PTermina's price decisions of a completed line.
struct ProdutoLinha
{
    QString tipoProd; // TIPOPROD, "S" a service
    bool aceitaPrecoZero = false;
    bool bloqueado = false; // PRODBLOQUEADO "S"
    bool aceitaZero() const { return tipoProd == u"S" && aceitaPrecoZero; }
};
inline const QString kConfirmaPrecoZero = QStringLiteral("Confirma venda com preço zero?");
inline const QString kPrecoSuperiorZero = QStringLiteral("Preço deverá ser superior a zero.");
inline const QString kConfirmaItem = QStringLiteral("Confirma item?");
inline const QString kIncluiAgregados = QStringLiteral("Deseja incluir produtos agregados?");
QString FTextoProdutoBloqueado(const QString &codProd);
// The warning of a price below the reference sale price: with a quote the code in quotes (and the
// price goes back to the proper one), without one the short form.
QString FTextoAbaixoPrecoVenda(const QString &codProd, const Decimal &referencia, bool comOrcamento,
                               const QString &mascaraPreco = kMascaraPrecoPdv);

// One grid line for FConfEstPreco, with what the screen fetched for it.
struct LinhaConferencia
{
    QString codProd;
    QString textoGrade; // cell 4
    Decimal quantidade, preco;
    bool cadastrado = true;
    bool aceitaPrecoZero = false;
    std::optional<Decimal> precoCusto; // COMPPROD row of the line
    Decimal precoReferencia;           // FPrecoReferenciaVenda
    bool noOrcamento = false;          // the order's quote holds the product
};
struct RegrasConferencia
{
    bool blVdPrCus = false;
    bool blVdPrVista = false;
    bool liberacaoDialogo = false;
    int decimaisPreco = 2;
    QString mascaraPreco = kMascaraPrecoPdv;
};
// The stock check of a line with the quantity of its product and grade over all lines.
using ValidaEstoqueLinha =
    std::function<shell::Recusa(std::size_t linha, const Decimal &quantidadeReferencia)>;
// FConfEstPreco: every line until the first without a code; an unknown product or a refused stock
// check stops at once, the other failures are all reported (their warnings) and the result false.
shell::Recusa FConfEstPreco(const std::vector<LinhaConferencia> &linhas, const RegrasConferencia &regras,
                            const PrecosLiberados &liberados, const ValidaEstoqueLinha &validaEstoque);

// The price cell's typing (GridPDVKeyPress, column 6 of a normal line): with "X" only digits,
// ",", Backspace, Enter and Esc stay; with "M" only "(" does; the others become the character 12.
// Without "M"/"X" or the right to change prices nothing is filtered here.
QChar FFiltraTeclaPreco(QChar tecla, const QString &alteraPrecoPdv, bool podeAlterarPreco);
// The grid's first key filter: in option "E" (cancelling) or "C"/"P" (consulting) any key but Esc,
// ".", "%", "&", "'" and "(" is refused with its warning and the editor closes; empty otherwise.
QString FTravaTeclaModo(const QString &opcao, QChar tecla);

// --- Order discount ---

struct DescontoPedido
{
    Decimal descontoTipoVenda; // TIPOVENDA.DESCPERC when the field shows
    Decimal percentual;        // PercDescontoVenda
    Decimal valor;             // VlrDescontoVenda
    Decimal descPromocaoOrc;   // an imported quote's promotional discount
};
// FDesconto: the lines' totals summed (each rounded to `decimaisTotal`) into `totalGeral`, and the
// percentage: sale type's + keyed (unless a promotion discount) + value × 100 / total.
Decimal FDesconto(const std::vector<Decimal> &totaisLinhas, const DescontoPedido &desconto, int decimaisTotal,
                  Decimal *totalGeral = nullptr);

struct LimiteDesconto
{
    Decimal percMaxDesc;       // PARAFAT.PERCMAXDESC
    bool alteraPdvImp = false; // PARAFAT.ALTERAPDVIMP "S"
    bool naoInsereFrete = false;
};
inline const QString kDescontoAcimaMaximo = QStringLiteral(
    "O percentual de desconto informado é superior ao percentual máximo de desconto permitido,\r"
    "digite a senha de liberação para aceitar o desconto concedido.");
struct TratamentoDesconto
{
    Decimal totalGeral;
    Decimal percentual;         // the percentage the limit was measured with
    bool pedeLiberacao = false; // kDescontoAcimaMaximo, then the discount release of the security service
};
// FTrataDesconto without its dialog: an order from a quote with ALTERAPDVIMP passes as it is.
TratamentoDesconto FTrataDesconto(const std::vector<Decimal> &totaisLinhas, const DescontoPedido &desconto,
                                  bool pedidoDeOrcamento, const Decimal &frete, const Decimal &taxaAumento,
                                  const LimiteDesconto &limite, int decimaisTotal = 2);
// PAplicaDescontoTotal: the lines' sum less the rounded discount, plus the freight with surcharge.
Decimal PAplicaDescontoTotal(const std::vector<Decimal> &totaisLinhas, const DescontoPedido &desconto,
                             const Decimal &frete, const Decimal &taxaAumento, bool naoInsereFrete,
                             int decimaisTotal = 2);

// --- Item taxes ---

struct ConjuntoImposto
{
    Decimal aliqIcms, baseIcms;
    QString codTribut;
    bool operator==(const ConjuntoImposto &) const = default;
};
struct ImpostosProduto
{
    bool servico = false; // TIPOPROD "S"
    Decimal aliqIss;
    std::array<ConjuntoImposto, 4> regioes; // sets 00 to 03
    ConjuntoImposto diversos;
    QString tipoDiversos; // the client kinds of the "Diversos" set
};
struct ClienteImposto
{
    QString estado;
    QString pessoaFJ; // "F" a natural person
    QString inscEst;
    QString tipoCliente;
};
struct ImpostosItem
{
    Decimal aliqIcms, baseIcms, aliqIss;
    QString codTribut;
    bool operator==(const ImpostosItem &) const = default;
};
// The region of a state: the first of PARAFAT.REGIAO00..03 whose list of whole state codes holds
// it (-1 none; an empty state is in none). Without a client: the first non-empty region.
int FRegiaoEstado(const std::array<QString, 4> &regioes, const std::optional<QString> &estado);
// CarregaImpostos: the item's ICMS rate and base, ISS rate and tax code.
ImpostosItem CarregaImpostos(const ImpostosProduto &produto, const QString &tpOperacao,
                             const std::optional<ClienteImposto> &cliente,
                             const std::array<QString, 4> &regioes, bool icmsPorRegiao);

} // namespace pdv
