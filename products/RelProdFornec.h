#pragma once

#include "products/CompanhiaProduto.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

// The suppliers a product is bought from besides its main one, each with its own code of the
// product (RELPRFO), edited as a whole list per product.
namespace produtos {

struct LinhaFornecedorProduto
{
    QString principal;     // "S" the product's main supplier, "." another; empty until checked
    QString codFornec;     // 6 digits once checked
    QString nome;          // FORNECE.NOME
    QString codProdFornec; // the supplier's code of the product
};

// The links of the product in the order the table gives them, with the suppliers' names.
std::vector<LinhaFornecedorProduto> FCarregaFornecedoresProduto(db::Conexao &conexao, const QString &codProd);

// Checks line `indice`: an empty code passes. The code is padded to 6; another line with it
// ("Fornecedor já cadastrado para este produto !") or no such supplier ("Fornecedor não
// cadastrado !") empties the line and answers the message. Otherwise the line gets the name and
// its main-supplier mark from PRODUTO.PRINCIPALFORNEC, and the answer is empty.
QString FValidaFornecedor(db::Conexao &conexao, const QString &codProd,
                          std::vector<LinhaFornecedorProduto> &linhas, std::size_t indice);

// A supplier picked for a line: "Fornecedor não cadastrado !" or "Fornecedor está desativado !"
// when it cannot be used; empty with the name filled otherwise.
QString FFornecedorAtivo(db::Conexao &conexao, const QString &codFornec, QString &nome);

// Whether a line may be removed: the main supplier's stays ("Principal fornecedor não pode ser
// excluído !").
QString FRecusaExclusao(const LinhaFornecedorProduto &linha);

// Replaces every link of the product by the lines with a supplier code, in one transaction; the
// main-supplier marks are taken again from the product. A failure leaves the links as they were
// and is thrown as ErroNegocio "Erro ao gravar os fornecedores do produto:\rMotivo: " + cause.
void PGravaFornecedoresProduto(db::Conexao &conexao, const QString &codProd,
                               const std::vector<LinhaFornecedorProduto> &linhas);

// The link a purchase of the supplier makes, inside the caller's transaction (refused without one): the
// supplier's row of the product gets the supplier's code of it; without one, a product with no link at
// all gets this supplier as its principal ("S", and PRODUTO.PRINCIPALFORNEC), one linked to others a
// further link ("."). Codes are cut to their columns (6, 6, 20).
void PVinculaFornecedorCompra(db::Conexao &conexao, const QString &codProd, const QString &codFornec,
                              const QString &codProdFornec);
// The product the supplier's code names for that supplier (the first link found); empty when none.
QString FProdutoDoCodigoFornecedor(db::Conexao &conexao, const QString &codProdFornec,
                                   const QString &codFornec);

// Why the product form may not open the links now (empty when it may): a product being
// included, or one without its main supplier.
QString FRecusaAbrirFornecedores(const ProdutoEmFoco &produto);

// A typed reference that several products share: with PARAPESQ.GRIDREFREP "S" and the reference
// as the first search key, the links form lists them to choose from instead of taking one.
struct ProdutoMesmaReferencia
{
    QString referencia, livreFornecedor, descricao, unidadeSaida;
    Decimal preco;
    QString livreProduto, fabricante, refFabricante, codProd;
    Decimal estoque; // COMPPROD of the branch, standard grade; 0 without a row
    QString codLocal;
};
bool FListaMesmaReferencia(db::Conexao &conexao);
// The active, unblocked products with that reference, by code.
std::vector<ProdutoMesmaReferencia> FProdutosMesmaReferencia(db::Conexao &conexao, const QString &referencia,
                                                             const QString &codEmpresa);
// The list's titles, two of them named by PARACAD.CAMPOLIVREFORN1 and CAMPOLIVREPROD1.
QStringList FTitulosMesmaReferencia(db::Conexao &conexao);

} // namespace produtos
