#pragma once

#include "products/Precos.h"
#include "products/ProdutoModelo.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <vector>

// Saving, deleting and copying a product: the one save of the product model and its companions.
namespace produtos {

// What a save stored: the product's code, and the warnings the form shows once it is over, in
// order: a cost that could not be updated, a failed copy to the secondary database or mirror
// digest, and for an inclusion "Código do produto " + description + " é " + code + ".".
struct GravacaoProduto
{
    QString codProd;
    std::vector<shell::Aviso> avisos;
};

// Stores the product and every row that goes with it in one transaction: a new product's code
// (rolled back with the save; the session's branch leads it where the numbering asks),
// PRODUTO and its prices (PRECOFILIAL per branch when prices are kept per branch, else the
// session's branch), PRODUTODETALHE, the grade working set, applications, the stock rows of each
// branch and grade, the cost of an alteration, the main supplier link, ICMS per branch, the
// service type, the integration rows (when the session integrates) and audit rows. After the
// commit: the copy to the secondary database (`secundaria`, when it is another database) and the
// mirror digest. A failure rolls everything back, leaves the model as typed and is thrown as
// ErroNegocio with the inclusion's or alteration's text.
GravacaoProduto PGravaProduto(db::Conexao &conexao, const shell::Sessao &sessao, ProdutoModelo &produto,
                              db::Conexao *secundaria = nullptr);

// The stock-ledger rows in any branch, or (for a deletion) order items.
bool FMovimentado(db::Conexao &conexao, const QString &codProd, bool exclusao = true);

enum class ResultadoExclusao
{
    Nada,       // not confirmed
    Desativado, // moved: ATIVO "N"
    Excluido,   // no row of the product is left
};
// What the form asks before a deletion, in this order: always the first; the second only for a
// product FMovimentado finds moved, whose deletion becomes a deactivation.
inline const QString PerguntaExclusaoProduto = QStringLiteral("Confirma a exclusão deste produto?");
inline const QString PerguntaDesativaProduto =
    QStringLiteral("Existem movimentos para este produto .\r Deseja desativá-lo?");
// The answer to PerguntaDesativaProduto; Nao when it was not asked (the product was not moved).
enum class DesativaMovido
{
    Nao,
    Sim
};
// Deletes the product the user confirmed, or deactivates it when it was moved and the user agreed.
// A product moved meanwhile by another workstation is refused.
// Each in one transaction; a failure is rolled back and thrown as ErroNegocio "Ocorreu um erro
// durante a desativação do produto:\r" + the cause. Then the secondary database follows; its
// failure goes to avisos.
ResultadoExclusao PExcluiProduto(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codProd,
                                 DesativaMovido desativa, std::vector<shell::Aviso> &avisos,
                                 db::Conexao *secundaria = nullptr);

// Whether `secundaria` is a second database (not none, not the main one): the export button's switch.
bool FUsaBancoSecundario(const db::Conexao &principal, const db::Conexao *secundaria);
// Copies the product's PRODUTO row (the columns both have) to the secondary database in a
// transaction of its own; a failure is rolled back there and added to avisos. True when copied.
bool PCopiaParaRemoto(db::Conexao &principal, db::Conexao *secundaria, const QString &codProd,
                      std::vector<shell::Aviso> &avisos);
// Deletes the product there once the main database no longer holds it; as above.
bool PApagaRemoto(db::Conexao &principal, db::Conexao *secundaria, const QString &codProd,
                  std::vector<shell::Aviso> &avisos);

// What the cost dialog's Ok stores: the new cost and its inputs. With a product that has no
// COMPPROD row in the session's branch (or no code yet) they stay in the model as pending values
// dated with the session's movement date; otherwise they go to the branch's rows (every branch's with
// PARAFAT.PRECOCUSTOINT "S") in one transaction, with one integration row per row changed. The
// model's cost takes the new cost in every case. A failure is rolled back and thrown as
// ErroNegocio "Ocorreu o seguinte erro:\r" + the cause.
void PGravaCustoCalculado(db::Conexao &conexao, const shell::Sessao &sessao, ProdutoModelo &produto,
                          const EntradaCusto &entrada, const QString &condicoes, const Decimal &novoCusto);
// What the cost dialog shows on opening: the stored inputs of the product's row in the branch
// codEmpresa, or the model's pending values while the product has no code (no date then).
struct CustoCalculado
{
    EntradaCusto entrada;
    QString condicoes;
    std::optional<QDate> data;
};
CustoCalculado FCustoCalculado(db::Conexao &conexao, const QString &codEmpresa, const ProdutoModelo &produto);
// PARAFAT.CustoAcumulativo "S": the cumulative formula.
bool FCustoAcumulativo(db::Conexao &conexao);

// CADUSUA.PrecosAAlterar of the user (bound), empty for a user not registered (so no price may
// be changed); see FPodeAlterarPreco.
QString FPrecosAAlterar(db::Conexao &conexao, const QString &usuario);

// "Alterar preços de venda": each tier whose profit is above zero gets cost x (1 + profit/100).
void PAplicaMargens(ProdutoModelo &produto, const Decimal &custo);

} // namespace produtos
