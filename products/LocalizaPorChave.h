#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

#include <optional>
#include <vector>

// Product lookup by the keys the installation configured (PARAPESQ Chave1..Chave3: product
// code, reference, manufacturer's reference; with grade control also a grade's bar code), the
// product query with a branch's prices and the branch-price row.
namespace produtos {

inline constexpr const char *ChaveCodigoProduto = "Código Produto";
inline constexpr const char *ChaveReferencia = "Referência";
inline constexpr const char *ChaveReferenciaFabricante = "Referência Fabricante";
inline constexpr const char *ChaveCodBarraGrade = "Cód.Barra Grade";

struct ChavesPesquisa
{
    QString Chave1, Chave2, Chave3;
};
// The keys of the PARAPESQ row.
ChavesPesquisa FChavesPesquisa(db::Conexao &conexao);

// The lookup of the stock and product forms: Codigo is upper-cased first; SoAtivos leaves out
// inactive products; Tecla is the key that triggered it (13 Enter: the only one that lets a
// product code be accepted). On true, Produto holds the product's row ("Select * From Produto")
// and ChaveAchada names the key that matched. With grade control, Codigo may be replaced by a
// grade's product code (or emptied) even when it returns false.
bool FLocalizaProduto(db::Conexao &conexao, QString &Codigo, const ChavesPesquisa &Parametros, bool SoAtivos,
                      QString &ChaveAchada, int Tecla, db::Resultado *Produto = nullptr);
// The same for the product frame: only CODPROD is read, no upper-casing, no active filter, no
// grade bar codes. Not found under the keys code, manufacturer's reference, reference, it adds
// "Código não cadastrado !" to avisos for the form to show.
bool FLocalizaProdutoDbx(db::Conexao &conexao, QString &Codigo, const ChavesPesquisa &Parametros,
                         QString &ChaveAchada, int Tecla, std::vector<shell::Aviso> &avisos,
                         db::Resultado *Produto = nullptr);
// The same for the sale screens: the product with its sale prices (FMontaSqlProduto; those of the
// branch codEmpresa with PrecoPorFilial "S"), active products only, no grade bar codes; under that
// key order a product not found adds "Código não cadastrado!" to avisos.
bool FLocalizaProdutoVenda(db::Conexao &conexao, const QString &codEmpresa, QString &Codigo,
                           const ChavesPesquisa &Parametros, const QString &PrecoPorFilial,
                           QString &ChaveAchada, int Tecla, std::vector<shell::Aviso> &avisos,
                           db::Resultado *Produto = nullptr);

// The SELECT of a product with its prices: the product's own, or with PrecoPorFilial "S" those
// of a branch (PRECOFILIAL; then the statement has the parameter PCODEMPRESAPRECO, bound by
// PAtribuiFilialPreco). Callers append conditions starting with " And ".
QString FMontaSqlProduto(const QString &PrecoPorFilial);
// The product (code as given) through FMontaSqlProduto, prices of the branch codEmpresa with
// PrecoPorFilial "S"; none when it is not registered.
std::optional<db::Linha> FProdutoVenda(db::Conexao &conexao, const QString &codEmpresa,
                                       const QString &PrecoPorFilial, const QString &codProd);
// The same for many codes in a few round trips, in the order given.
std::vector<std::optional<db::Linha>> FProdutosVenda(db::Conexao &conexao, const QString &codEmpresa,
                                                     const QString &PrecoPorFilial,
                                                     const QStringList &codigos);
// The products whose REFERENCIA equals `referencia` (or, with `inicio`, begins with it) through
// FMontaSqlProduto, the text bound; in code order.
std::vector<db::Linha> FProdutosVendaPorReferencia(db::Conexao &conexao, const QString &codEmpresa,
                                                   const QString &PrecoPorFilial, const QString &referencia,
                                                   bool inicio);
// Binds the branch to a statement built on FMontaSqlProduto("S") (no-op without it).
void PAtribuiFilialPreco(db::Comando &comando, const QString &codEmpresa);

// SQL with the product price columns redirected to PRECOFILIAL (the caller adds the join).
QString FTrocaPrecoFilial(const QString &sql);

// Inserts an empty PRECOFILIAL row of the branch when the product has none; runs in the caller's
// transaction.
void PGaranteFilialPreco(db::Conexao &conexao, const QString &codEmpresa, const QString &CodProd);

} // namespace produtos
