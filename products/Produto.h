#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// What the other areas read and write of a product: they call these instead of writing SQL on
// PRODUTO (a report that joins the product to its own rows keeps its statement). Texts come as
// stored, untrimmed, so each caller keeps comparing them as it did.
namespace produtos {

struct Produto
{
    QString codProd, descricao, referencia;
    QString unidadeEnt, unidadeSaida;
    QString codGrupo, codSubgrupo, tipoProd;
    // 0 no grades, 1 grades, 2 grades kept in one stock row.
    int grade = 0;
    // The product whose stock the sale moves, with its conversion (MULTDIVBAIXA "M" or "D").
    QString codProdBaixa, multDivBaixa;
    Decimal fatorConvBaixa;
    // The entry unit's conversion to the sale unit (MULTDIVIDE "M" or "D").
    QString multDivide;
    Decimal fatorConversao;
    QString controleSerie, controleLote, principalFornec, ativo, fracionado;
    QString tipoEntrega;
    // "S": no stock document may move it.
    QString prodBloqueado;
    Decimal limIniLoteEntrega, limFimLoteEntrega;
    Decimal multiplo;
    // The promotion running between the two dates (either may be null).
    Decimal precoPromo;
    QDate dataIniPromo, dataFimPromo;
};

// The product a typed text names under the PARAPESQ keys in their order: "Código Produto" the code
// (zero-padded to 6), "Referência" REFERENCIA and "Referência Fabricante" REFFABRICANTE as typed;
// inactive products too; a key naming none of these is skipped. The column comes from that fixed
// list and the text is bound.
std::optional<QString> FCodigoPorChaves(db::Conexao &conexao, const QString &texto,
                                        const QStringList &chaves);

// The product of this code; none when it is not registered.
std::optional<Produto> FLeProduto(db::Conexao &conexao, const QString &codProd);
// The product's whole row (every column) by code, by reference or by manufacturer's reference (the
// lowest code among several); none when not registered. The column comes from that fixed list and the
// value is bound.
enum class ChaveProduto
{
    Codigo,
    Referencia,
    ReferenciaFabricante
};
std::optional<db::Linha> FRegistroProduto(db::Conexao &conexao, ChaveProduto chave, const QString &valor);
// The same for many codes in a few round trips, in the order given.
std::vector<std::optional<Produto>> FLeProdutos(db::Conexao &conexao, const QStringList &codigos);

// The product's own operational cost and commission percents (CUSTOOPERC, COMISSAO; null reads 0);
// none when it is not registered.
struct CustoComissaoProduto
{
    Decimal custoOperc, comissao;
};
std::optional<CustoComissaoProduto> FCustoComissaoProduto(db::Conexao &conexao, const QString &codProd);

struct CodigoDescricao
{
    QString codProd, descricao;
};
// The products of a group, by code.
std::vector<CodigoDescricao> FProdutosDoGrupo(db::Conexao &conexao, const QString &codGrupo);
// The product after (proximo) or before this one, by description (alfabetica) or by code.
std::optional<CodigoDescricao> FProdutoVizinho(db::Conexao &conexao, const QString &codProd,
                                               const QString &descricao, bool alfabetica, bool proximo);
// The first or the last (maior) product by code.
std::optional<CodigoDescricao> FProdutoExtremo(db::Conexao &conexao, bool maior);

// The product's grades by code (PRODGRADE), and one of them as stored; none when the product has
// no such grade.
QStringList FGradesDoProduto(db::Conexao &conexao, const QString &codProd);
std::optional<QString> FGradeCadastrada(db::Conexao &conexao, const QString &codProd,
                                        const QString &codGrade);

// The grade a bar code names, with its product's grade kind and sale multiple.
struct GradeCodBarraProduto
{
    QString codProd, codGrade;
    int grade = 0;
    Decimal multiplo;
};
std::optional<GradeCodBarraProduto> FGradePorCodBarra(db::Conexao &conexao, const QString &codBarra);

// The first product of a reference, with how many grades besides the standard one it has.
struct ProdutoReferencia
{
    QString codProd;
    Decimal multiplo;
    int grades = 0;
};
std::optional<ProdutoReferencia> FProdutoPorReferencia(db::Conexao &conexao, const QString &referencia);

// What a labelling scale's product files carry of a product.
struct ProdutoBalanca
{
    QString referencia, descricao, unidadeSaida;
    Decimal preco;
    std::array<QString, 4> camposLivres; // CAMPOLIVRE1..4
};
// The products whose reference begins with Inicio (active or not), by code. Inicio is bound, so a
// "%" or "_" in it is only itself; an empty Inicio gives every product with a reference.
std::vector<ProdutoBalanca> FProdutosPorInicioReferencia(db::Conexao &conexao, const QString &inicio);

// Whether the product's family asks for prescriptions (FAMILIA.RECEITASOBRIGATORIAS 1).
bool FFamiliaExigeReceitas(db::Conexao &conexao, const QString &codProd);
// Whether a sale of the product needs a prescription record (PRODUTODETALHE.CONTROLERECEITUARIO "S");
// a product without a detail row does not.
bool FExigeReceituario(db::Conexao &conexao, const QString &codProd);
// The codes of the generic product and service lines ("P" or "S" and five digits), by code.
QStringList FCodigosAvulsos(db::Conexao &conexao);
// What an invoice reads of a product for its ICMS substitution and retentions: the outgoing ST
// columns of region 0 (SUBSTRIBSAIDA ...) and of the regions 1 to 4 (the "R1".."R4" columns), the
// ST segment, the kind (TIPOPROD) and the fiscal class; texts trimmed, null rates 0.
struct SubsTribSaidaProduto
{
    std::array<QString, 5> substTrib{};
    std::array<Decimal, 5> percBase{}, percIcms{};
    QString codSegmentoSubTribSaida{}, tipoProd{}, codClasFis{};
};
std::optional<SubsTribSaidaProduto> FSubsTribSaidaProduto(db::Conexao &conexao, const QString &codProd);
// The product's manufacturer and fiscal class (CODFABRIC, CODCLASFIS), trimmed; none when it is not
// registered.
struct ClassificacaoProduto
{
    QString codFabric{}, codClasFis{};
};
std::optional<ClassificacaoProduto> FClassificacaoProduto(db::Conexao &conexao, const QString &codProd);
// The product's CSOSN (PRODUTODETALHE.CODCSOSN), trimmed; empty when none.
QString FCsosnProduto(db::Conexao &conexao, const QString &codProd);
// FTemDadosAnvisa: whether the product has ANVISA data (any of CAMPOLIVRE1 to CAMPOLIVRE4 filled); a
// product not registered has none.
bool FTemDadosAnvisa(db::Conexao &conexao, const QString &codProd);

// Marks the product as kept by grades (a tank is a grade of its fuel); in the caller's transaction.
void PMarcaControleGrade(db::Conexao &conexao, const QString &codProd);

// The grade register (GRADE) and a product's link to a grade (PRODGRADE), for the writers that keep
// a grade with something of their own (a tank); all in the caller's transaction.
bool FGradeExiste(db::Conexao &conexao, const QString &codGrade);
void PIncluiGrade(db::Conexao &conexao, const QString &codGrade, const QString &descricao);
void PExcluiGrade(db::Conexao &conexao, const QString &codGrade);
// Whether any product has this grade.
bool FGradeEmProduto(db::Conexao &conexao, const QString &codGrade);
void PLigaGradeAoProduto(db::Conexao &conexao, const QString &codProd, const QString &codGrade);
void PDesligaGradeDoProduto(db::Conexao &conexao, const QString &codProd, const QString &codGrade);

} // namespace produtos
