#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The rules the invoicing form follows when it opens an order: how the invoice is issued, its
// series, the receivables' document, the "Imprimir" default, the opening pass over the items (stock,
// weights, volumes, ICMS on profit) and the pages an invoice with lots needs.
namespace faturamento {

inline const QString kCaptionFatura = QStringLiteral("Emissão Nota Fiscal");
inline const QString kCaptionFaturaTransfCredito =
    QStringLiteral("Emissão Nota Fiscal  - Transferência de Crédito");
inline const QString kCaptionFaturaStTransporte =
    QStringLiteral("Emissão Nota Fiscal - ICMS ST de Transporte");
inline const QString kCaptionImpressaoPedido = QStringLiteral("Impressão do pedido ");
inline const QString kRotuloNfServico = QStringLiteral("Nº NF Serviço");
inline const QString kMsgDataMovimentoDiferente = QStringLiteral(
    "A data de movimento do sistema esta diferente da data do sistema operacional.\rVerifique se as datas "
    "estão corretas para emissão da nota,\rpois isso pode causar problemas na consulta de nota fiscal "
    "eletrônica.");
inline const QString kMsgSemEstoqueSuficiente =
    QStringLiteral("O(s) produto(s) abaixo não possui(em) estoque suficiente!\r");
inline const QString kMsgBaixaSemFator = QStringLiteral(
    "ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou o fator de conversão. O "
    "sistema dará a baixa no produto PRINCIPAL!");
inline const QString kMsgDefaultImprimirSemNivel =
    QStringLiteral("Somente usuários com nível de acesso 3 podem alterar o padrão de impressão.");
inline const QString kPrefixoReceituario = QStringLiteral("NUM. DO RECEITUÁRIO:");
inline const QString kPrefixoIcmsDispensado = QStringLiteral("ICMS dispensado: R$ ");
inline const QString kPrefixoDav = QStringLiteral("DAV: ");

// How the invoice is issued: both kinds configured, a service operation goes as NFS-e, any other
// as NF-e.
struct Emissao
{
    bool nfe = false, nfse = false;
    bool operator==(const Emissao &) const = default;
};
Emissao FEmissaoNota(bool usaNFe, bool usaNFSe, const QString &tpOperacao);

// FILIAIS' series of the branch.
struct SeriesFilial
{
    QString serieFiliais, serieFiliaisServico, serieSintegraD;
};
struct SerieNota
{
    QString serieNF = QStringLiteral("U");
    QString serieSintegraD = QStringLiteral("D");
    bool operator==(const SerieNota &) const = default;
};
// The invoice's series, starting from the order's own defaults ("U", "D"): a branch not found keeps
// them, never what an earlier order left.
SerieNota FSerieNota(bool emiteNFSe, const std::optional<SeriesFilial> &filial, bool serieD);

// "Imprimir" as the operation (CDOPERC.ImprimeNf) or else the installation's default decide.
bool FImprimirInicial(const QString &imprimeNf, const QString &defaultImprDigNF);

// The PARAFAT and PARANF columns of the receivables' document.
struct ParametrosDocto
{
    QString tipoNumRec, tipoDoctoNf, tipoDoctoPed, tipoDoctoNfS;
    Decimal numerDp{};
};
// CodDocto: the invoice's document (by the invoice number, or the next duplicata), the service
// invoice's type for an operation "1", or the order's document when nothing is printed.
QString FCodDocto(bool imprimir, const ParametrosDocto &p, const QString &tpOperacao,
                  const QString &numNotaFiscal, const QString &numOrdem);

// The default of "Imprimir" may be changed only by a user of level "3".
shell::Recusa FPodeMudarDefaultImprimir(const QString &nivelAcesso);

// FRetornaReceituarios over the order's distinct prescription numbers.
QString FRetornaReceituarios(const QStringList &numeros);

// The free fields' captions (PARACAD.CampoLivreNf1..9): the page only when one has a caption.
struct CamposLivres
{
    bool paginaVisivel = false;
    std::array<bool, 9> visivel{};
};
CamposLivres FCamposLivres(const std::array<QString, 9> &legendas);

// --- The opening pass over the items ---

struct ParametrosPassagem
{
    QString acaoNFSemEstoque; // "I", "A", "B", "S"
    bool estoqueEmTransito = false;
    int decimaisQtde = 0;          // PARATLM.DECIMAISQTDEDIGNF
    bool quantidadeTransp = false; // PARANF.QuantidadeTransp
    bool usarIcmLucroProduto = false;
    bool atualEst = false; // CDOPERC.AtualEst
    QString tpOperacao;
    bool modoImpressao = false; // the entry's option "L"
    QString ufFilial, estadoCliente, segmentoCliente;
    std::optional<Decimal> aliquotaEstadoCliente{}; // ESTADOS.AliqIcm; none when the state is missing
    Decimal descontoPercPedido{};
};

// UNIDADES.MultDivide and FatorConversao of a sale unit.
struct Unidade
{
    bool divide = false;
    Decimal fator{};
};

struct ComponenteKitPeso
{
    Decimal quantidade{}, peso{};
    QString unidadeSaidaKit; // the kit product's UnidadeSaida
};

struct EstoqueLinha // COMPPROD of the branch, stock product and grade
{
    Decimal estoque{}, quantBloqueada{};
};

// One order item with what the pass reads of its product and of the others.
struct ItemPassagem
{
    QString codProd, codGrade, unidadeSaida, mensagemTrib;
    Decimal quantidade{}, qtdeUnidPadrao{}, precoUnit{}, descontoVlr{};
    Decimal qtdeJaBaixada{}; // what the entry already took from stock for this order
    bool produtoCadastrado = true;
    QString unidadeSaidaProduto, codProdBaixa, multDivBaixa, tipoProd, segmentoIcmLucro;
    Decimal fatorConvBaixa{}, peso{}, percIcmMargemLucro{}, aliqInternaIcmLucro{};
    int grade = 0;
    bool controleSerie = false;
    std::optional<Unidade> unidade{};      // of the item's unit when it differs from the product's
    std::vector<ComponenteKitPeso> kit{};  // non-empty: a kit item
    std::optional<EstoqueLinha> estoque{}; // of the stock product and grade; none: no row
    // What the order's other grade-less items take of the same stock product, in its units.
    Decimal outrosItens{};
};

struct ProdutoSemEstoque
{
    QString codProd, codGrade;
    Decimal quantidade{};
};

enum class AcaoSemEstoque
{
    Segue,
    Bloqueia,     // the form closes
    PedeLiberacao // FAutorizQteProds over `semEstoque`
};

struct ResultadoPassagem
{
    Decimal qtdVolumes{}, pesoBruto{};
    QString produtosSemEstoque; // "CodProd/Grade G  " per item
    std::vector<ProdutoSemEstoque> semEstoque;
    QStringList linhasIcmLucro;
    std::vector<std::pair<QString, QString>> mensagensTrib; // (product, code) for the grid
    QStringList informacoes;                                // shown before the stock list, in order
    QString mensagemEstoque;                                // the shortage list, empty when not shown
    AcaoSemEstoque acao = AcaoSemEstoque::Segue;
    QString codGradeNF = QStringLiteral("0000");
};
ResultadoPassagem PPassaItens(const std::vector<ItemPassagem> &itens, const ParametrosPassagem &p,
                              Decimal qtdVolumesInicial = {});

// FDescontaOutrosItens' sum over the order's other grade-less items, in units of the stock product:
// its own items as they are, another product's that lowers it converted by that product's factor.
struct OutroItemEstoque
{
    QString codProd, codProdBaixa, multDivBaixa;
    Decimal quantidade{}, fatorConvBaixa{};
};
Decimal FOutrosItensEstoque(const QString &codProdEstoque, const std::vector<OutroItemEstoque> &outros);

// ICMS on profit of one item (PARAFAT.UsarIcmLucroProduto): the client's segment is the product's
// SegmentoIcmLucro and its margin above 0. The base is the net value raised by the margin; the rate
// 7, the client's state's rate for another state, the product's internal rate within the branch's.
struct IcmLucroItem
{
    Decimal base, aliquota;
    Decimal valor() const { return base * aliquota / Decimal(100); }
};
struct EntradaIcmLucro
{
    QString segmentoCliente, segmentoIcmLucro;
    Decimal percIcmMargemLucro, aliqInternaIcmLucro;
    Decimal precoUnit, descontoVlr, quantidade, descontoPerc;
    QString ufFilial, estadoCliente;
    std::optional<Decimal> aliquotaEstadoCliente;
};
std::optional<IcmLucroItem> FIcmLucroItem(const EntradaIcmLucro &e);

// PCalNumPaginasLote: `comLote` tells each item whether it prints a lot line; `linhaLote` the
// layout's lot row Linha (none or <= 0: nothing changes).
void PCalNumPaginasLote(int &paginas, int linhasPorPagina, int &linhas, const std::vector<bool> &comLote,
                        std::optional<int> linhaLote);

} // namespace faturamento
