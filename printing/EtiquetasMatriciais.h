#pragma once

#include "printing/PrintFast.h"

#include <QString>
#include <QVariantMap>

#include <vector>

namespace shell {
struct Sessao;
}

namespace db {
class Conexao;
}

namespace impressao {

struct EstadoImpressao;

// One TABETQ row of a fixed text-mode label layout.
struct ItemTabEtq
{
    int posicao = 0;
    QString nome, campo, tabela, tabelaChave, campoChave, rotulo;
    int linha = 0, coluna = 0, tamanho = 0, decimais = 0;
    bool fixo = false, selecionado = false;
};

// The rows of a layout family ("3" products) and variant, in POSICAO order.
std::vector<ItemTabEtq> leTabEtq(db::Conexao &conexao, const QString &arquivo, int modelo);

// One label's values by column name (a column of another table as "TABELA.CAMPO"); an empty map
// is a skipped label.
using RegistroEtiqueta = QVariantMap;

// Where a record keeps the value of an item read through another table: "TABELA.CAMPO" followed
// by "@TABELACHAVE.CAMPOCHAVE", so that two items showing one column through different keys (a
// client's city and delivery city) each keep their own. The engine reads this key first and, for
// records that do not hold it, "TABELA.CAMPO".
QString FChaveValorTabEtq(const ItemTabEtq &item);

// The matrix labels through the text engine: rows of "Qtde Etiquetas" labels, each "Altura
// Etiqueta" lines high. The engine's job is started with the report's printer settings by the
// caller; this ends it. Throws shell::ErroNegocio for a layout beyond 100 lines or 99 across.
void PImprimeMatricial(TPrintFast &pf, const std::vector<ItemTabEtq> &layout,
                       const std::vector<RegistroEtiqueta> &registros);
// The layout's page width, to set before the job starts.
int larguraMatricial(const std::vector<ItemTabEtq> &layout);

// A number in width W with D decimals ("###,###,##0.00" for 14 and 2), right-aligned.
QString FFormataValor(int largura, int decimais, double valor);
// First W characters (W > 0), last -W (W < 0), or all (0); descriptions padded to 50 first.
QString FAjustaTexto(const QString &texto, int largura, bool descricao);
// Digits written as letters of the price code; separators and blanks stay.
QString FCodificaPreco(const QString &texto);

} // namespace impressao

namespace impressao {

// The label records of products: `saltar` empty records, then each product's columns as many
// times as its count (products not found are left out).
std::vector<RegistroEtiqueta>
registrosProdutos(db::Conexao &conexao, const std::vector<std::pair<QString, int>> &produtos, int saltar);
// Matrix product labels of the branch: the TABETQ product layout, the report's printer settings
// ("FEtqPro", with the prompt's choices and pending settings of `estado`), the engine. False
// when the printer set-up did not start; a print that failed throws shell::ErroNegocio with the
// text the user is shown. The job is ended either way.
bool PImprimeEtiquetasProdutos(db::Conexao &conexao, TPrintFast &pf,
                               const std::vector<std::pair<QString, int>> &produtos, int saltar,
                               const shell::Sessao &sessao, EstadoImpressao &estado);
// The values of fields read from other tables (TABELACHAVE set): the key CAMPOCHAVE of the
// product's row of TABELACHAVE (its COMPPROD row is that of the branch) located in TABELA,
// stored in each record under the item's own key (FChaveValorTabEtq; empty when not found, printed
// blank) and, when found, as "TABELA.CAMPO". Only names the catalogue knows are used.
void completaRegistrosTabEtq(db::Conexao &conexao, const std::vector<ItemTabEtq> &layout,
                             std::vector<RegistroEtiqueta> &registros, const QString &codEmpresa);
// The same for label records already gathered (skipped positions included).
bool PImprimeEtiquetasProdutos(db::Conexao &conexao, TPrintFast &pf,
                               const std::vector<RegistroEtiqueta> &registros, const shell::Sessao &sessao,
                               EstadoImpressao &estado);

} // namespace impressao
