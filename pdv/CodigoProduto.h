#pragma once

#include "pdv/EntradaItem.h"
#include "pdv/ValidaGrid.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the code column of the counter order's grid stands for (FProcCodProd): product codes,
// references, bar codes, grade bar codes, code plus grade and scale labels, through a
// product-lookup port; the refusals of the line and the price and quantity it starts with.
namespace pdv {

// The product columns the resolution reads.
struct ProdutoPdv
{
    QString codProd, descricao, unidade, referencia, tipoProd, codGrupo, codProdBaixa;
    bool ativo = true, bloqueado = false, controleSerie = false, controleLote = false;
    bool aceitaPrecoZero = false; // ACEITAPRECOZERO "S"
    int grade = 0;
    Decimal multiplo;
    PrecosProduto precos;
    Decimal precoDolar; // PRECODOLAR, in the currency of ParaCad.CODMOEDADOLAR
};

// The look-ups. Every one binds the text it is given.
class IConsultaProdutos
{
public:
    virtual ~IConsultaProdutos() = default;
    // The product of that code (as given: the caller pads it).
    virtual std::optional<ProdutoPdv> porCodigo(const QString &codProd) = 0;
    // The products whose REFERENCIA equals the text.
    virtual std::vector<ProdutoPdv> porReferencia(const QString &referencia) = 0;
    // The products whose REFERENCIA begins with the text.
    virtual std::vector<ProdutoPdv> porInicioReferencia(const QString &prefixo) = 0;
    // The configured key order of the sale screens (active products only); `codigo` may be
    // rewritten and `chave` names the key that matched.
    virtual std::optional<ProdutoPdv> porChaves(QString &codigo, int tecla, QString &chave) = 0;
    // RELACIONAREFANT: the current reference of an old one.
    virtual std::optional<QString> referenciaAtual(const QString &antiga) = 0;
    // PRODGRADE.CODBARRA: the product and grade of a grade's bar code.
    virtual std::optional<std::pair<QString, QString>> gradePorCodBarra(const QString &codBarra) = 0;
    // The stock available of the product and grade in the branch.
    virtual Decimal estoqueDisponivel(const QString &codProd, const QString &codGrade) = 0;
};

struct AchadoProduto
{
    ProdutoPdv produto;
    QString chave; // "Código Produto", "Referência", ...
    QString codigo;
    std::vector<ProdutoPdv> mesmaReferencia; // every product of a reference match
};

// A scale label's product: the first whose reference begins with the label's reference part.
std::optional<AchadoProduto> FBuscaProdutoBalanca(IConsultaProdutos &consulta, const QString &codigo,
                                                  const LayoutEtiqueta &layout);
// The reference look-up: up to 6 characters a product code (with Enter, padded to 6); longer
// texts a reference (first 20), a 12-digit code with "0" in front, 14 or more characters 2..14;
// finally an old reference's current one.
std::optional<AchadoProduto> FBuscaProdutoGbrs(IConsultaProdutos &consulta, const QString &codigo,
                                               bool enter);

// The line of the order's quote that holds the product (OrcItem).
struct PrecoOrcamento
{
    Decimal precoUnit, descontoVlr;
};

// What the resolution takes from the order and its settings.
struct ContextoCodigo
{
    bool buscaInteligRef = false; // PARATLM.BuscaInteligRef
    bool controleGrade = false;   // PARAFAT.ControleGrade
    // PARAPESQ.GRIDREFREP with the reference as the first key: a reference several products share
    // is offered as a pick list (escolhaReferencia) instead of taking the first.
    bool listaMesmaReferencia = false;
    QString validarEstoque;   // PARAFAT.VALIDARESTOQUEPDV "S", "A"
    QString alteraPrecoPdv;   // PARAFAT.AlteraPrecoPdv
    QString grupoCombustivel; // the fuel group, refused here
    bool importandoOrcamento = false;
    bool avisaSemEstoque = true;
    bool forcaPreco = false;
    bool enter = true;
    QString tpOperacao;         // CDOPERC.TPOPERACAO of the order's operation
    bool prontaEntrega = false; // FProntaEntrega: a ready-delivery sale takes no stock here
    // The grade cell when the step runs again from the grade column (the code column empties it):
    // a product with grades has its stock checked only once its grade is known.
    QString gradeLinha;
    // The stock check's measures over the order, set by the screen: a kit's by its components
    // (FCalculaEstoqueKit; none for a product that is no kit) and whether the product's group has
    // its stock checked (FValidaEstoqueGrupo). Unset: no product is a kit, every group is checked.
    std::function<std::optional<EstoqueKit>(const QString &codProd)> estoqueKit;
    std::function<bool(const QString &codProd)> validaEstoqueGrupo;
    // FProdutoRepetido for the resolved code (the same product and grade already on the order).
    std::function<bool(const QString &codProd)> produtoRepetido;
    LayoutEtiqueta etiqueta;
    QDate data;
    Decimal taxaAumento; // FTaxaAumentoPreco, a percentage

    // The price sources. PPreenchePreco of the resolved product, built by the screen (grade,
    // promotion, special price); without it the product's PRECO.
    std::function<Decimal(const ProdutoPdv &)> preenchePreco;
    // FItemDoOrcamento: the line of the order's quote holding the product; none without a quote.
    std::function<std::optional<PrecoOrcamento>(const QString &codProd)> itemOrcamento;
    // FTextoProdutoNaoCadastrado of the order's quote (type "99"): the product's description as the
    // quote typed it; empty without a quote or a row.
    std::function<QString(const QString &codProd)> descricaoOrcamento;
    std::optional<Decimal> precoReserva; // ReservaI.PRECO while a reservation's item is placed
    // PRECODOLAR in the order's currency; none when the dollar currency is unset or unknown, or
    // the conversion failed (FConversorDolar).
    std::function<std::optional<Decimal>(const Decimal &precoDolar)> converteDolar;
    // FValidaItemPDV: PARAPDV.BloqueiaProdutosAvulsos, BloqueiaItensSemCusto, and the branch's cost.
    bool bloqueiaAvulsos = false;
    bool bloqueiaSemCusto = false;
    std::function<Decimal(const QString &codProd)> precoCusto;
};

// The resolved line, or the refusal.
struct ResolucaoCodigo
{
    shell::Recusa recusa;
    bool linhaRecusada = false; // a quote import skips the line
    bool semEstoque = false;
    std::optional<ProdutoPdv> produto;
    QString chave;
    QString codigo;   // what the code cell holds after the resolution
    QString codGrade; // a grade found by bar code or code plus grade
    // The stock row the line shows (and makes when missing): set once the line has a grade and
    // no quote is being imported, kept through the refusals that follow.
    struct LinhaEstoque
    {
        QString codProd, codGrade;
    };
    std::optional<LinhaEstoque> linhaEstoque;
    bool completaLinha = false; // the grade and quantity steps run by themselves
    bool etiqueta = false;
    std::optional<Decimal> quantidade; // from a label
    std::vector<shell::Aviso> avisos;
    std::vector<ProdutoPdv> escolhaReferencia; // several products of one reference to pick from
    Decimal preco;      // the price cell: the quote's where prices are fixed, else PPreenchePreco
    Decimal precoLinha; // PrecoLinha: the reservation's, the quote's or the dollar price, else the cell's
};

// FValidaItemPDV: loose items (a code not starting with a digit) and items without a cost refused
// where the settings say; an empty code is refused without a text.
shell::Recusa FValidaItemPDV(const QString &codProd, bool bloqueiaAvulsos, bool bloqueiaSemCusto,
                             const std::function<Decimal()> &precoCusto);

// Enter in the code column looks the text up as an old reference first (RELACIONAREFANT): the
// current reference when there is one, else the text as it is.
QString FReferenciaAtualCodigo(IConsultaProdutos &consulta, const QString &codigo);

// FProcCodProd over the typed or scanned text.
ResolucaoCodigo FProcCodProd(IConsultaProdutos &consulta, const QString &texto,
                             const ContextoCodigo &contexto);

// Enter in the code column (options "I"/"A"): the code normalised and looked up as an old reference,
// resolved, and the line filled with the product, its grade, quantity and price (an unchanged code
// keeps its price); then the serial and lot refusals blank the line.
struct PassoCodigo
{
    PassoGrade passo;
    ResolucaoCodigo resolucao;
    bool precoMantido = false; // the unchanged code kept the line's price (and its type)
};
PassoCodigo FEnterCodigo(ItemPedido &item, IConsultaProdutos &consulta, const ContextoCodigo &contexto,
                         bool permiteLoteNoPdv, bool incluiProdAuto = false);

// The look-ups on the database, through the products area's face.
std::unique_ptr<IConsultaProdutos> FConsultaProdutosBanco(db::Conexao &conexao, const QString &filial,
                                                          const QString &precoPorFilial);

// ContextoCodigo::converteDolar on the database: PRECODOLAR from "01" to the dollar currency on
// the order's date; empty when the currency is unset, none where it is unknown or fails.
std::function<std::optional<Decimal>(const Decimal &)> FConversorDolar(db::Conexao &conexao,
                                                                       const shell::Sessao &sessao,
                                                                       const QString &codMoedaDolar,
                                                                       const QString &data);
// COMPPROD.PRECOCUSTO of the branch's grade "0000" of the product; 0 without a row.
Decimal FPrecoCustoFilial(db::Conexao &conexao, const QString &filial, const QString &codProd);

// The branch's COMPPROD row of the product and grade, created with zeros when missing: inside
// the caller's transaction when one is open (a save), else in a short one of its own. Whether
// it was created; a row another workstation made first is taken as there.
bool PGaranteCompProd(db::Conexao &conexao, const QString &filial, const QString &codProd,
                      const QString &codGrade);

} // namespace pdv
