#pragma once

#include "products/NumeracaoProduto.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The product search that sales, stock and purchase forms open, and the product form's
// consultation list: one builder of their statements (configured columns checked against the
// catalogue, every typed or stored value bound), the details of the highlighted product, the
// similar products and the applications.
namespace produtos {

// Installation variants (shell::Sessao::variante).
inline constexpr const char *VarianteEstoqueSegundaFilial = "MostraEstoqueSegundaFilial";
inline constexpr const char *VariantePesquisaContendoDescricao2 = "PesquisaContendoDescricao2";

// A built statement and the values of its parameters.
struct ConsultaMontada
{
    QString sql;
    std::vector<std::pair<QString, db::Valor>> parametros;
    db::Resultado executa(db::Conexao &conexao) const;
    // Only the rows from `primeira` (1-based) to `ultima`: a page of the grid.
    db::Resultado executaPagina(db::Conexao &conexao, int primeira, int ultima) const;
};

// "Procura por", in item order; the ini keeps one letter per mode.
enum class ModoPesquisa
{
    Nome,          // N
    Referencia,    // R
    RefFabricante, // F
    Contendo,      // C
    RefFornecedor, // O
    Descricao2,    // E
    Descricao3,    // S
    ContendoTodas, // D
};
QChar FLetraModoPesquisa(ModoPesquisa modo);
ModoPesquisa FModoDaLetra(const QString &letra); // any other letter: Nome

struct PedidoPesquisaProduto
{
    QString campos;             // CONFPESQUISA.CAMPOS as stored ("" without a row)
    QStringList colunasProduto; // PRODUTO's columns in the catalogue
    QStringList colunasBlob;    // those of them that are blobs (left out of grouped lists)
    ModoPesquisa modo = ModoPesquisa::Nome;
    int ordem = 0;                   // "Ordenar por" item, 0..6
    int esquemaCodigo = CodigoGeral; // the numbering mode: 1 and 3 list only the branch's codes
    bool precoPorFilial = false;     // PARAFAT.PrecoPorFilial "S"
    bool somenteFilialAtiva = false;
    bool contendoDescricao2 = false;      // PesquisaContendoDescricao2
    QString aplicacao;                    // "" or "0000": no filter
    std::optional<QStringList> similares; // similar mode: these codes, no text condition
    QString texto;
    QString empresa;             // current branch
    QDate dataMov;               // movement date, for the promotion flag
    bool incluiInativos = false; // the consultation list shows inactive products too
};

// The search dialog's statement.
ConsultaMontada FMontaPesquisaProduto(const PedidoPesquisaProduto &p);
// The product form's consultation list (prefix of the description, grouped when branch columns
// are asked for); modo, aplicacao and similares are not used.
ConsultaMontada FMontaConsultaProdutos(const PedidoPesquisaProduto &p);
// The order clause of an "Ordenar por" item (out of range: 0).
QString FOrdemPesquisa(int ordem, bool campoLivreMaiusculo = false);

// PRODUTO's columns as the catalogue has them (names trimmed, in field order), and the blobs.
struct CatalogoProduto
{
    QStringList colunas, blobs;
};
CatalogoProduto FCatalogoProduto(db::Conexao &conexao);

// The request with what the database holds (configuration row, catalogue, parameters) and what
// the session gives: branch, movement date and the installation variants.
PedidoPesquisaProduto FPedidoPesquisa(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const QString &tabelaConf);

// The product form's search grid: the configured columns (those the product listing shows without
// configuration when none is), each titled by its caption (the price titles of the settings, the
// listing's captions, else the column) and each cell as it shows: numbers by the listing's mask of
// the column, else with thousands dots and the configured decimals (2 without), dates
// "dd/mm/yyyy".
struct GradePesquisaProdutos
{
    QStringList campos, titulos;
    std::vector<bool> numericas;
    std::vector<QStringList> linhas;
    QStringList codigos; // each row's product
};
GradePesquisaProdutos FGradePesquisaProdutos(db::Conexao &conexao, const shell::Sessao &sessao,
                                             const QString &texto, int ordem, int limite);

// The current reference of an old one (RELACIONAREFANT; the trimmed text cut to 20); empty
// when there is none or the text is empty.
QString FVerificaReferenciaAntiga(db::Conexao &conexao, const QString &referencia);
// "- Existe uma nova referencia para este produto \r- Nova Referencia: " + the new one.
QString FMensagemReferenciaNova(const QString &nova);

// --- details of the highlighted product

// Stock of the product in a branch, every grade together.
Decimal FEstoqueFilial(db::Conexao &conexao, const QString &empresa, const QString &codProd);
// The other branch whose stock the variant shows: "00" unless the current branch is "00", else
// the first other branch FILIAIS has ("" when none).
QString FSegundaFilial(db::Conexao &conexao, const QString &empresa);
// "####0.00" in the regional format ("12,50").
QString FFormataEstoque(const Decimal &valor);
// "0000 - Grade Padrão", or the description of the row's grade (composite grades by their two
// sub-grades) when the product exists and the row carries CODGRADE.
QString FDescricaoGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade);
// Applications: of a product, or every application when codProd is empty.
QStringList FAplicacoes(db::Conexao &conexao, const QString &codProd = QString());
// The applications lookup (code, text), with "0000" "<TODOS>", sorted by text; empty when the
// catalogue has none (no filter is then offered).
std::vector<std::pair<QString, QString>> FListaAplicacoes(db::Conexao &conexao);
// Products similar to one: those it names, those naming it and the others named by one that
// names it; each once, the product itself left out.
QStringList FSimilares(db::Conexao &conexao, const QString &codProd);

// Whether a product has similars, asked once per product for the life of a dialog.
class CacheSimilares
{
public:
    explicit CacheSimilares(db::Conexao &conexao) : m_conexao(conexao) {}
    bool FTemSimilar(const QString &codProd);

private:
    db::Conexao &m_conexao;
    QHash<QString, bool> m_cache;
};

// Price column titles (PARAPDV.TituloPesqProdPreco..4) by field, only the filled ones.
QHash<QString, QString> FTitulosColunasPreco(db::Conexao &conexao);
// The titles of the product columns the search grids show, by field: the product listing's catalogue, the
// price titles above over it; a field neither names is missing (its grid keeps the field's name).
QHash<QString, QString> FTitulosColunasProduto(db::Conexao &conexao);

// --- group and manufacturer lookups: the rows whose description begins with the text, by
// description.
db::Resultado FLocalizaGrupos(db::Conexao &conexao, const QString &texto);
db::Resultado FLocalizaFabricantes(db::Conexao &conexao, const QString &texto);

// --- the product frame

// "P12" gives "P00012", "S7" "S00007": a code starting with P or S shorter than 6 characters.
QString FCompletaCodigoProduto(const QString &codigo);

struct ProdutoValidado
{
    bool valido = false;
    QString codProd, descricao;
    QString mensagem;                   // the warning of a refusal
    std::vector<shell::Aviso> avisos{}; // shown before it
};
// A code, reference or manufacturer's reference typed in the frame, by the PARAPESQ keys (as
// Enter does); with criticar, blocked and inactive products are refused.
ProdutoValidado FValidaProdutoFrame(db::Conexao &conexao, const QString &digitado, bool criticar);

} // namespace produtos
