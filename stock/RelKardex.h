#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace shell {
struct Sessao;
}
namespace impressao {
struct EstadoImpressao;
}

// The product movement report: the ledger rows of one branch for a range of products (or
// one product grade) over a period, restricted to the ticked movement types, on the text engine.
namespace estoque {

inline constexpr const char *OpcaoMenuRelKardex = "FRlKardex";

// The items of the movement-type check list, in their order; the first two characters of each
// are the code.
const QStringList &FItensTipoMovRelKardex();

struct FiltroRelKardex
{
    QString codEmpresa;              // the branch whose ledger is read
    QString codProdInic, codProdFim; // empty: no bound on that side
    QString codGrade;                // empty: every grade
    QString dataIni, dataFim;        // "dd/mm/yyyy"
    QString codFornec, codGrupo, codSubGrupo;
    QStringList tipos; // two-character codes; none prints headings and zero totals
    bool umProdutoPorPagina = false;
    bool somenteMovimentados = false;
};

// Header on, page width (168 with prescription control, else 139) and the header lines.
void PPreparaRelKardex(impressao::TPrintFast &pf, const shell::Sessao &sessao, const FiltroRelKardex &filtro,
                       bool controleReceituario);
// The statement choosing the products and grades to print (every value a parameter, in
// `parametros`), ordered by description.
QString FMontaSelecaoRelKardex(const FiltroRelKardex &filtro,
                               std::vector<std::pair<QString, db::Valor>> &parametros);
// Writes every product of the selection into a started job; `progresso` gets the product's
// position and the count before each product. The number of products printed comes back.
int PEscreveRelKardex(db::Conexao &conexao, const shell::Sessao &sessao, impressao::TPrintFast &pf,
                      const FiltroRelKardex &filtro, bool controleReceituario,
                      const std::function<void(int, int)> &progresso = {});
// The whole report: printer settings of "FRlKardex" (with the prompt's choices and pending
// settings of `estado`), the lines, the end of the job, on the destination the caller set on `pf`
// (Preview). False when the job could not start.
bool PImprimeRelKardex(db::Conexao &conexao, const shell::Sessao &sessao, impressao::TPrintFast &pf,
                       impressao::EstadoImpressao &estado, const FiltroRelKardex &filtro,
                       const std::function<void(int, int)> &progresso = {});

// The movement-type name as the lines print it: a to z in capitals, Ç and Í without accents.
QString FNomeTipoRelKardex(const QString &tipoMov);
// The grade description of the heading: "GRADE PADRAO" for a product without grades.
QString FImprimeGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade);

// The field checks' look-ups: the code padded, its description; nothing when not found.
std::optional<QString> FDescricaoProdutoRelKardex(db::Conexao &conexao, QString &codProd);
// The smallest (or greatest) product code and its description.
std::optional<std::pair<QString, QString>> FProdutoExtremoRelKardex(db::Conexao &conexao, bool maior);
std::optional<QString> FNomeFornecedorRelKardex(db::Conexao &conexao, QString &codFornec);
std::optional<QString> FDescricaoGrupoRelKardex(db::Conexao &conexao, QString &codGrupo);
std::optional<QString> FDescricaoSubGrupoRelKardex(db::Conexao &conexao, const QString &codGrupo,
                                                   QString &codSubGrupo);

} // namespace estoque
