#pragma once

#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Conexao;
class Linha;
} // namespace db

namespace impressao {

// The range and optional filters of the product label emission.
struct FiltroEtiquetaProduto
{
    bool numerica = false; // by code; else by description
    QString inicio, fim;
    QString grupo, subGrupo, fabricante, fornecedor, local;
};

struct ProdutoEtiqueta
{
    QString codProd, descricao, unidade;
    // With grade control: the grade code and its text ("GRADE PADRÃO" for products without).
    QString codGrade, descGrade;
};

// PARAFAT.CONTROLEGRADE is "S".
bool FControleGrade(db::Conexao &conexao);
// The text of a product's grade: "GRADE PADRÃO" (kind 0), the GRADE description (kinds 1, 2),
// the two sub-grade descriptions joined by a blank (kind 3); empty when not found.
QString FDescricaoGrade(db::Conexao &conexao, int tipoGrade, const QString &codGrade);

// The products of the filter, by description or code. Every value is bound. Throws
// shell::ErroNegocio for a filter whose column the products table does not have. With grade
// control one row per product grade; without it one row per product.
std::vector<ProdutoEtiqueta> FAbreProdutos(db::Conexao &conexao, const FiltroEtiquetaProduto &filtro);

// The product range of the filter, refused in the "Atenção" box at the final product ("ProdutoFim").
// By code the texts are compared zero-padded to 6, by description as typed.
shell::Recusa FValidaFaixaProdutos(bool numerica, const QString &inicio, const QString &fim);

// A code typed in the grid: zero-padded to 6 and checked; refused in the "Atenção" box, the
// product set only when accepted.
struct ValidacaoProduto : shell::Recusa
{
    std::optional<ProdutoEtiqueta> produto;
};
ValidacaoProduto FValidaProdutoGrade(db::Conexao &conexao, const QString &codigo);

struct LayoutEtiqueta;

// The values of a row of a user-defined layout's command as its grid shows them: real numbers
// with the layout's mask.
QStringList valoresLinhaPersonalizada(const db::Linha &linha, const QString &mascara);

// A value typed into the key column of a user-defined layout's grid: the product is found by the
// layout's key (CODPROD, zero-padded to 6, else REFFABRICANTE, else REFERENCIA among its fields)
// and answered with the layout's values for it; refused in the "Atenção" box.
struct ValidacaoPersonalizada : shell::Recusa
{
    int colunaChave = -1; // position of the key among the layout's fields
    QStringList valores;
};
int FColunaChavePersonalizada(const LayoutEtiqueta &layout);
ValidacaoPersonalizada FValidaProdutoPersonalizado(db::Conexao &conexao, const LayoutEtiqueta &layout,
                                                   const QString &valor, const QString &codEmpresa);

// A label count typed in the grid, refused in the "Atenção" box; a count not above zero is cleared
// (the cell takes the default count again), a blank one left for the user.
shell::Recusa validaQuantidadeEtiquetas(const QString &texto);

// Labels of the products of a product or item: the code and, with grade control, the grade.
struct ItemImportado
{
    ProdutoEtiqueta produto;
    int quantidade = 0;
};

// Purchase invoices of the current branch entered in the period, optionally of one supplier,
// by supplier name. Empty when the purchase tables are not there yet.
struct NotaEntrada
{
    QString nomeFornecedor, codFornec, numeroNf, empresa;
    QDate emissao, entrada;
};
std::vector<NotaEntrada> FListaNotasEntrada(db::Conexao &conexao, const QDate &inicio, const QDate &fim,
                                            const QString &fornecedor, const QString &codEmpresa);
// The items of an invoice, by product code: the item's quantity in the sale unit as count when
// `quantidadeDaNota`, else `padrao`.
std::vector<ItemImportado> PImportaNotaFiscal(db::Conexao &conexao, const NotaEntrada &nota,
                                              bool quantidadeDaNota, int padrao);

// Stock in/out documents of the period, optionally one document and one type.
struct DocumentoMovimento
{
    QString documento, tipoMov;
    QDate data;
};
std::vector<DocumentoMovimento> FListaMovimentos(db::Conexao &conexao, const QDate &inicio, const QDate &fim,
                                                 const QString &documento, const QString &tipoMov);
// The lines of a document, each with its quantity to the nearest whole number as count.
std::vector<ItemImportado> PImportaMovimento(db::Conexao &conexao, const DocumentoMovimento &doc);
// The movement type letters: "Entrada", "Saída", "Compra"; empty for any other letter.
QString FDescricaoTipoMovimento(const QString &letra);
// An empty date of the import panels: 01/01/1950 as start, 01/01/2999 as end.
QDate FDataPadraoImportacao(const QDate &data, bool inicial);

// The product search opened by Enter on an empty code. Filled by the products area; without it
// nothing is chosen.
using PesquisaProdutoEtiqueta = std::function<std::optional<ProdutoEtiqueta>()>;
PesquisaProdutoEtiqueta &pesquisaProdutoEtiqueta();

} // namespace impressao
