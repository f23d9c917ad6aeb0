#pragma once

#include "pdv/PedidoBalcao.h"

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Validacao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The item rules of the counter order's grid over its rows (PedidoBalcao::itens): generic codes,
// scale labels, prices of a new line, quantity and price checks and the grid keys Enter, Down,
// Insert and Delete. No widgets: the screen moves its cursor to the column each step answers.
namespace pdv {

inline const QString kTextoGradePadrao = QStringLiteral("0000 | GRADE PADRÃO");

// The grid's columns as the screen numbers them.
enum ColunaGrade
{
    ColCodigo = 1,
    ColDescricao = 2,
    ColUnidade = 3,
    ColGrade = 4,
    ColQuantidade = 5,
    ColPreco = 6,
    ColTotal = 7,
    ColReferencia = 8,
    ColTipoPreco = 20,
    ColNaoCadastrado = 21
};

// Generic products: "P" or "S" and five digits, described by the seller.
bool FCodigoGenerico(const QString &codigo);
// The code upper-cased and trimmed; a "P"/"S" code shorter than 6 with digits after the letter
// becomes the letter and those digits padded to 5 ("p3" → "P00003"); anything else unchanged.
QString FNormalizaCodigoGenerico(const QString &codigo);

// The code of a generic service line typed without a code: "S" and the smallest number 1..30
// no line holds; refused when all thirty are in use.
struct CodigoServico
{
    QString codigo;
    shell::Recusa recusa;
};
CodigoServico FCodigoServicoGenerico(const std::vector<ItemPedido> &itens);

// The PARAMPDV layout of a scale label.
struct LayoutEtiqueta
{
    QString identificador; // IDENBALANCACODBARRA
    int digitosReferencia = 0;
    QString tipo; // "P" weight or count, anything else an amount
    int digitosValor = 0;
    int decimais = 0;
};
struct ConfiguracaoPdv;
LayoutEtiqueta FLayoutEtiqueta(const ConfiguracaoPdv &ajustes);
// The reference prefix of a scale label (blank-padded to its length), or none when the text is
// no label under that layout (0 reference digits or no identifier switch labels off).
std::optional<QString> FReferenciaEtiqueta(const QString &codigo, const LayoutEtiqueta &layout);
// The line's quantity from the label's value part: a weight (a count for "UNID") or an amount
// divided by the unit price (the quantity given stays when the price is 0); a blank weight is
// 0 and a value that is no number 1.
Decimal FQuantidadeEtiqueta(const QString &codigo, const LayoutEtiqueta &layout, const QString &unidade,
                            const Decimal &precoUnit, const Decimal &quantidade);

// Whether the line's price may be typed: always for generic codes; never with AlteraPrecoPDV
// "N"; otherwise for a user of the price-change list or a seller with MudaPrecoPDV "S".
bool FPodeAlterarPreco(const QString &codigo, const QString &alteraPrecoPdv, bool usuarioAlteraPreco,
                       bool vendedorMudaPreco);

// A quantity that is a whole multiple of the product's sale multiple (any when 0 or less).
bool FQuantidadeMultipla(const Decimal &quantidade, const Decimal &multiplo);
// "Quantidade informada não é múltiplo de " + the multiple + ".".
QString FMensagemMultiplo(const Decimal &multiplo);

// The serial and lot controlled products the counter may not sell (lots only without the
// installation's PermiteLoteNoPDV).
shell::Recusa FRecusaControleSerie(bool controleSerie);
shell::Recusa FRecusaControleLote(bool controleLote, bool permiteLoteNoPdv);

// Empties the cells primeira..ultima of a line (quantity and price become 0).
void PLimpaCelulasLinha(ItemPedido &item, int primeira, int ultima);
// Every column of the line.
void PApagaProduto(ItemPedido &item);

// A quote line's price: (price − line discount) × (1 + surcharge / 100).
Decimal FPrecoItemOrcamento(const Decimal &precoUnit, const Decimal &descontoVlr,
                            const Decimal &taxaAcrescimo);

// The price of an earlier line (above `linha`) of the same product: the first with the same code
// and grade, or with the installation's PrecoRepeteSoPorProduto the last with the same code.
std::optional<Decimal> FPrecoLinhaAnterior(const std::vector<ItemPedido> &itens, std::size_t linha,
                                           const QString &codigo, const QString &grade, bool soPorProduto);

// The product's four sale prices and its promotion.
struct PrecosProduto
{
    Decimal preco, preco2, preco3, preco4, precoPromo;
    QDate iniPromo, fimPromo;
    bool emPromocao(const QDate &data) const;
};
// FPrecoTipoVenda: an earlier line's price, else the sale type's column (UsarPreco 1 PRECO,
// 2 PRECO2, 3 PRECO3, 4 PRECO, 5 PRECO4, other 0; no sale type PRECO) plus the sale type's
// surcharge where it applies.
Decimal FPrecoTipoVenda(const std::optional<Decimal> &precoAnterior, const PrecosProduto &precos,
                        const QString &codTVenda, int usarPreco, const Decimal &acrescimoTipoVenda);
// Σ quantity × price of the kit's components; 0 for no kit.
Decimal FPrecoKitComponentes(const KitPedido *kit);
// A kit with PARAPDV.PrecoKit set is priced by its components, anything else by the sale type.
Decimal FPrecoVendaProduto(bool ehKit, bool precoKit, const KitPedido *kit, const Decimal &precoTipoVenda);

// Down in the price column: the next price type (1→2→3→4→1; 0 and 5 go to 1; from 4 the promotion
// or a special price wins as type 5); above 5 nothing changes.
struct TipoPrecoNovo
{
    bool muda = false;
    Decimal preco;
    int tipo = 0;
    QString rotulo;
    bool replica = false; // copied to the other lines of the product and grade
};
TipoPrecoNovo FProximoTipoPreco(int tipoAtual, const PrecosProduto &precos, const QDate &data,
                                const Decimal &precoEspecial, const Decimal &taxaAumento);

// Where a grid step leaves the cursor and whether it completed the line.
struct PassoGrade
{
    shell::Recusa recusa;
    int coluna = ColCodigo;
    bool concluida = false;
};

// What the quantity and price steps take from the order's settings and the product.
struct RegrasLinha
{
    bool validarMultiplos = false; // PARAPDV.VALIDARMULTIPLOS
    Decimal multiplo;
    bool podeAlterarPreco = false; // FPodeAlterarPreco for the line's code
    int decimaisQuantidade = 3;
    int decimaisPreco = 2;
};
// The room of a line's numbers, by the rule of stored amounts (shell::FRecusaValorForaDoCampo): the
// order's totals work quantity × price at eight decimals in 64 bits, so a quantity or a price takes
// eleven digits before the point and the line's total ten; past them the save would fail in the
// engine's words.
inline const shell::CapacidadeNumerica kCapacidadeNumeroLinha = shell::FCapacidadeColuna(15, 4, 8);
inline const shell::CapacidadeNumerica kCapacidadeTotalLinha = shell::FCapacidadeColuna(14, 4, 8);
// Empty when the line's quantity, price and their product fit; else the refusal's text naming the
// field.
QString FRecusaNumerosLinha(const Decimal &quantidade, const Decimal &precoUnit);

// Enter in the quantity column: the quantity text checked and stored, then the price column or
// the completed line.
PassoGrade FEnterQuantidade(ItemPedido &item, const QString &texto, const RegrasLinha &regras);
// Enter in the price column.
PassoGrade FEnterPreco(ItemPedido &item, const QString &texto, const RegrasLinha &regras);
// Enter in the description column: upper-cased, 50 characters, no control characters (the rule
// of every stored text); a line without a code becomes a generic service line
// (FCodigoServicoGenerico).
PassoGrade FEnterDescricao(std::vector<ItemPedido> &itens, std::size_t linha, const QString &texto);

// Enter in the grade column with a grade typed (the code step's grade panel takes a blank one).
struct RegrasGrade
{
    bool produtoTemGrade = false; // the line's product GRADE > 0
    bool importando = false;      // a quote import places the line
    // FDescricaoGrade of the line's product; blank for a grade it does not have.
    std::function<QString(const QString &codGrade)> descricao;
    // The code step run again on the line (FProcCodProd 0, 0, 0).
    std::function<shell::Recusa()> confereCodigo;
    // The confirmed grade's price (and price type) written into the line.
    std::function<void(ItemPedido &)> preco;
};
// The grade (4 characters, zero-padded) must be the product's; the code is checked again, the
// grade's text and price written, and the quantity comes next. A refused code empties the line.
PassoGrade FEnterGrade(ItemPedido &item, const QString &texto, const RegrasGrade &regras);
inline const QString kMsgGradeNaoCadastrada = QStringLiteral("Grade não cadastrada para este produto.");

// Whether the max-items question is due: more lines than the printout holds, the warning on
// (PARAFAT.AVISAQTEITENSPDV) and not yet accepted for this order.
bool FPerguntaMaxItens(std::size_t linhas, int qtdItensImpressao, bool avisa, bool aceito);
inline const QString kPerguntaMaxItens =
    QStringLiteral("A quantidade máxima de itens foi atingida.\rDeseja continuar?");

// Insert: a new empty line after a last line with quantity, price and total.
PassoGrade FInsereLinha(std::vector<ItemPedido> &itens);

// What Delete asks outside the rows.
struct ExclusaoLinha
{
    bool reservaImportada = false;
    bool inclusao = false; // option "I"
    bool faturado = false;
    std::function<bool()> confirma;                 // "Confirma exclusão do item?"
    std::function<bool(const QString &)> brinde;    // the code is a gift of the quote
    std::function<bool()> senha;                    // the cancel password passed
    std::function<void(const QString &)> removeKit; // the kit and gifts of the code
    // The gifts the code earned in the imported quote, once its line is gone.
    std::function<void(std::vector<ItemPedido> &, const QString &)> retiraBrindes;
};
// Delete: the line removed and the rows below moved up; at least one (empty) line remains.
PassoGrade FExcluiLinha(std::vector<ItemPedido> &itens, std::size_t linha, const ExclusaoLinha &exclusao);

} // namespace pdv
