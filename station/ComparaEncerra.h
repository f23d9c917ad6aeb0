#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"
#include "station/Encerrantes.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// The side-by-side check of a stored closing: what the shift's coupons say ("Dados da Venda")
// against what the closing recorded ("Dados do Encerrante"), per nozzle, per product and in cash.
// Reads only.
namespace posto {

struct BicoComparado
{
    QString codBico, produto;
    Decimal inicial, final, afericao, saida;
};

struct ProdutoComparado
{
    QString codProd, codGrade, descricao;
    Decimal quantidade, vlrUnit, vlrDesc, vlrTotal;
    QString tanque; // the grade as "aa/aa"; "00/00" for a closing row that is no fuel
    QString flag;   // "*" fuel, else the product type
};

// The cash page: dinheiro, cartao, cheque, pre-datado, notinhas (agreements), tickets, prazo.
struct CaixaComparado
{
    Decimal dinheiro, cartao, cheque, preDatado, notinhas, tickets, prazo, movimento;
};

// Refused in the "Informação" box ("Não há bombas cadastradas!") when the branch has no pumps.
struct ComparacaoEncerrante : shell::Recusa
{
    std::vector<BicoComparado> vendaBicos, encBicos; // same nozzles, same order
    std::vector<ProdutoComparado> vendaProdutos, encProdutos;
    CaixaComparado venda, encerrante, diferenca;
};

// The statements of the sales side, over the closing's own coupons (`FCuponsTurno`), with :PE
// already in `p`: the nozzle sums by CODBICO and the cash sums.
QString FSqlVendasComparacao(const QStringList &controles, ParametrosSql &p);
QString FSqlCaixaComparacao(const QStringList &controles, ParametrosSql &p);

// "Comparação entre os dados da Venda e o Encerrante de : " + the date.
QString FTituloCompara(const QDate &dtEncerra);

// progresso(posição, máximo) after each nozzle read, for the caller's progress bar.
using ProgressoComparacao = std::function<void(int posicao, int maximo)>;
ComparacaoEncerrante FComparaEncerramento(db::Conexao &conexao, const Encerramento &e,
                                          const ParametrosEncerrante &p,
                                          const ProgressoComparacao &progresso = {});

// The differences of a selected row, closing side minus sales side; zeros for a row missing on
// either side.
struct DiferencaBico
{
    Decimal inicial, final, afericao, saida;
};
DiferencaBico FDiferencaBico(const ComparacaoEncerrante &c, int linha);
struct DiferencaProduto
{
    Decimal quantidade, total;
};
// With a single sales product line the differences stay 0, as the grid ignores its selection.
DiferencaProduto FDiferencaProduto(const ComparacaoEncerrante &c, int linha);

} // namespace posto
