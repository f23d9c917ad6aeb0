#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <vector>

// The sale prices after an entry: the suggestions of PARAFAT.FORMULAPV written at once (ATUALIZARPV "1") or
// put in the review grid (GridAtualPV, "2") that the clerk confirms, edits or drops before they are written.
namespace compras {

inline const QString kMsgSugestaoAbaixoCusto =
    QStringLiteral("O valor da sugestão não pode ser menor que o preço de custo do produto.");
inline const QString kMsgErroGravaPrecoVenda = QStringLiteral("Erro na gravação do preco de venda\rMotivo: ");
inline const QString kMsgCustoZerado =
    QStringLiteral("Não será possível calcular o Lucro/ Sugestão deste produto.");

// FGravarPrecoVenda: the operation is not listed in PARATLM.GravaVenda (whole codes) and the entry has items.
bool FGravarPrecoVenda(const QString &codOper, const QString &gravaVenda, bool temItens);

// One row of the review grid.
struct LinhaPrecoVenda
{
    bool ok = true;
    QString codProd, descricao, unidade;
    Decimal custo;
    std::array<Decimal, 4> precoAtual{}, sugestao{}, lucro{};
};

// PRecalculaLinhaPV: the partner of an edited cell of price `preco` (0 to 3): from the suggestion the margin
// (suggestion × 100 / cost − 100), from the margin the suggestion (cost × (margin/100 + 1)); nothing for a
// cost that is not above 0. Both kept at `casas` decimals.
void PRecalculaLinhaPV(LinhaPrecoVenda &l, int preco, bool daSugestao, int casas);

// BtGravaPrecoClick's check: an accepted row with a suggestion below its cost refuses the whole grid.
shell::Recusa FConfereLinhasPV(const std::vector<LinhaPrecoVenda> &linhas);

// What PAtualizaPrecoVenda did: the grid's rows ("2") and the warnings met (products not found, a COMPPROD
// missing for the formula).
struct ResultadoPrecosVenda
{
    std::vector<LinhaPrecoVenda> linhas;
    std::vector<shell::Aviso> avisos;
    int produtosAtualizados = 0;
};

// PAtualizaPrecoVenda inside the caller's transaction: per product of the entry, the suggestion 1 written to
// PRODUTO.SUGESTAO, then the prices (ATUALIZARPV "1", each only where FPodeAtualizarPrecoVenda allows it) or
// a grid row ("2"). The writes go through the products area.
ResultadoPrecosVenda PAtualizaPrecoVenda(db::Conexao &conexao, const EntradaProdutos &e);

// The accepted rows written (prices and margins, the branch's PRECOFILIAL too with prices per branch) in the
// caller's transaction.
void PGravaPrecosRevisados(db::Conexao &conexao, const shell::Sessao &sessao,
                           const std::vector<LinhaPrecoVenda> &linhas);

} // namespace compras
