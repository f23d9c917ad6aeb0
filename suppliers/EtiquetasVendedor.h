#pragma once

#include "printing/ImpressaoEtiquetas.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace db {
class Conexao;
}

// Seller and supplier labels: the records a layout selects, by name, as the label grid lists them.
namespace fornecedores {

// The seller layouts (code, name), by name.
std::vector<std::pair<QString, QString>> FEtiquetasVendedor(db::Conexao &conexao);
// A typed layout code padded to 3; empty (with `mensagem`) when no seller layout has it.
QString FValidaEtiquetaVendedor(db::Conexao &conexao, const QString &codigo, QString &mensagem);

// The grid of a layout: its command's columns and one row per seller in name order. A refusal
// or an empty result says why in `mensagem`; a layout without a command gives an empty grid.
struct GradeEtiquetaVendedor
{
    QString mensagem;
    QStringList colunas;
    std::vector<QStringList> linhas;
    bool podeImprimir() const { return !linhas.empty(); }
};
GradeEtiquetaVendedor FFiltraEtiquetaVendedor(db::Conexao &conexao, const QString &codEtiq,
                                              const QString &codEmpresa);

// The items to print; empty (with the message naming `quem`) when none is marked.
QString FValidaMarcados(const std::vector<impressao::ItemEtiqueta> &itens,
                        const QString &quem = QStringLiteral("vendedores"));

// Supplier labels: the supplier layouts (kind "F") and the suppliers of the listing filter's
// choices (type, city, accounting and cash account; an empty one: any), by name, the choices bound.
struct FiltroEtiquetaFornecedor
{
    QString codTipo, codCidade, contaContabil, contaCaixa;
};
std::vector<std::pair<QString, QString>> FEtiquetasFornecedor(db::Conexao &conexao);
QString FValidaEtiquetaFornecedor(db::Conexao &conexao, const QString &codigo, QString &mensagem);
GradeEtiquetaVendedor FFiltraEtiquetaFornecedor(db::Conexao &conexao, const QString &codEtiq,
                                                const FiltroEtiquetaFornecedor &filtro);

} // namespace fornecedores
