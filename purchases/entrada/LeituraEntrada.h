#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

#include <optional>

// The readings of an entry and its items and how they are shown in the model's fields. Every value
// reaches SQL bound; codes are trimmed and zero-padded to their widths first.
namespace compras {

// The code trimmed and zero-padded on the left to its width; a longer one keeps its rightmost
// characters.
QString FCodigoPreenchido(const QString &codigo, int largura);

// The item's tax type as the list shows it: "1" "ICMS INCIDE SOBRE IPI", "2" "ICMS NÃO INCIDE SOBRE IPI",
// "3" "SUBST. TRIBUT. INCIDE SOBRE IPI"; empty for another.
QString FTextoTipoFisc(const QString &tipo);

// FMontaSqlNfEntrC: the header of one entry (branch, supplier, number as typed); empty when none.
db::Resultado FMontaSqlNfEntrC(db::Conexao &conexao, const QString &codEmpresa, const QString &codFornec,
                               const QString &numeroNf);
// FMontaSqlNfEntrI: the entry's items, of one product and one grade when given, by product when `ordena`
// (else in keying order).
db::Resultado FMontaSqlNfEntrI(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                               bool ordena, const QString &codGrade, const QString &codProd,
                               const QString &codFornec);
// FMontaSqlProd: the product's whole row, by code (padded to 6) when the argument has fewer than 7
// characters, else by reference as typed.
std::optional<db::Linha> FMontaSqlProd(db::Conexao &conexao, const QString &codigo);
// FMontaSqlProdNOVO: the same with the prices of the branch when `precoPorFilial` is "S"; not found, the
// manufacturer's reference.
std::optional<db::Linha> FMontaSqlProdNOVO(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &precoPorFilial, const QString &codigo);
// The full key of a stock-ledger row (FLocalizaMvGeral); the date as "dd/mm/yyyy".
struct ChaveMvGeral
{
    QString codEmpresa, tipoAgente, tipoMov, dtMovimento, codGrade, codProd, documento, codigoAgente;
};
bool FLocalizaMvGeral(db::Conexao &conexao, const ChaveMvGeral &chave);
// FLocalizaCompProd: the product's row of the branch and grade; with `todasGrades` (PARANF
// ATUALIZATODASGRADES "S") every grade of the product in the branch.
db::Resultado FLocalizaCompProd(db::Conexao &conexao, const QString &codProd, const QString &codEmpresa,
                                const QString &codGrade, bool todasGrades);
// FLocalizaDocuPag: the first payable title of an operation number.
struct TituloEntrada
{
    QString codEmpresa, tipoDocto, codDocto, codFornec;
};
std::optional<TituloEntrada> FLocalizaDocuPag(db::Conexao &conexao, const QString &numOrd);
// The history of the entry's payables (the first title of the branch and operation number).
QString FHistoricoPagar(db::Conexao &conexao, const QString &codEmpresa, const QString &numOrd);

// PMOstraDados: the header row shown in the model, with what DadosMostrados.h adds (a missing origin
// invoice rides on the answer's `avisos`). In Alteração an entry dated outside the open
// fiscal-book period is refused (the form cancels the option) and nothing is shown.
shell::Recusa PMOstraDados(EntradaProdutos &e, db::Conexao &conexao, const db::Linha &nfEntrC);
// PMostraItem: the item row `linha` of the entry's items (`itens`, by product) shown in the model, the
// quantity the sum of the product's grades and the grade list "grade#quantity".
void PMostraItem(EntradaProdutos &e, db::Conexao &conexao, const db::Resultado &itens, int linha);

} // namespace compras
