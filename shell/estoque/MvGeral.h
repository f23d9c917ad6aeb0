#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

// The stock-ledger writer and its companions. Every routine works inside the caller's
// transaction on the given connection and never commits or rolls back: a false result or an
// exception makes the caller roll back. The stock mirror is dated with the session's movement date.
namespace shell {

// One call of PGRAVA_MVGERAL. Dates as the forms give them, "dd/mm/yyyy".
struct MovimentoEstoque
{
    QString codEmpresa;
    QString codProd;
    QString codGrade;
    QString dtMovimento;
    QString tipoAgente;
    QString codigoAgente;
    QString tipoMov;
    QString documento;
    Decimal quantidade;
    Decimal precoCusto;
    Decimal precoVenda;
    Decimal precoEntrada;
    QString turno;
    QString unidadeSaida;              // empty: the product's stock unit
    QString converterQuantPreco = "N"; // "S": convert to the stock unit
    QString baixarOutroProduto = "N";  // "S": move the product's substitute
    QString operacao;                  // "I", "A" or "E"
};

// Writes one ledger row through PGRAVA_MVGERAL, then refreshes the stock mirror of the product
// grade. A later plain inclusion of a grade the transaction has already written leaves the mirror
// for the commit (db::Conexao::antesDeConfirmar), with that write's movement date: the row ends as
// if each write had written it. A failure (invalid operation or date, database error, mirror
// failure) throws ErroNegocio with the text the user is shown, and the caller's transaction is to
// be rolled back. A lock conflict (db::ErroDeadlock) is not retried
// here, since the transaction keeps the locks of what it wrote before: it reaches the caller's unit
// of work (shell::PExecutaUnidade), which runs the whole unit again. Throws db::ErroUso without an
// active transaction.
void FGrava_MvGeral(db::Conexao &conexao, const Sessao &sessao, const MovimentoEstoque &m);
// FGrava_MvGeral for a writer that words its own failure: the ErroNegocio thrown says `falha` first,
// then the ledger's own reason on the next line.
void gravaMvGeral(db::Conexao &conexao, const Sessao &sessao, const MovimentoEstoque &m,
                  const QString &falha);

// gravaMvGeral for several inclusions of distinct grades in one round trip: a writer that holds a
// number other workstations wait on pays one trip instead of one per product. The same rows,
// mirrors and bookkeeping as writing them one by one, which is what it does when any of them
// is not a plain inclusion, two move one grade, or the block fails (for the error of the one
// that failed).
struct MovimentoComFalha
{
    MovimentoEstoque movimento;
    QString falha;
};
void gravaMvGeralEmBloco(db::Conexao &conexao, const Sessao &sessao,
                         std::span<const MovimentoComFalha> movimentos);

// Locks, for the caller's transaction, the COMPPROD rows of the grades `movimentos` will move (the
// substitute product where a movement moves it), in one order (product, grade, branch): writers
// that move several grades call it first, so two of them wait for each other instead of crossing.
// The stock each grade has once locked is noted: the next write of it foresees its mirror from it.
void PTravaGradesEmOrdem(db::Conexao &conexao, const std::vector<MovimentoEstoque> &movimentos);
// PTravaGradesEmOrdem in two halves, for a writer that takes another row between them: the grades
// found first (the substitutes read), then locked (several in one round trip). An unknown product
// is left out: its own write says so.
struct GradeATravar
{
    QString codProd, codGrade, codEmpresa;
};
std::vector<GradeATravar> FGradesATravar(db::Conexao &conexao,
                                         const std::vector<MovimentoEstoque> &movimentos);
void PTravaGrades(db::Conexao &conexao, const std::vector<GradeATravar> &grades);
// PTravaGrades as a piece of another writer's EXECUTE BLOCK, for one that holds a row the other
// counters wait on and takes the grades in the same round trip: its inputs (names starting with
// "TG" and the grade's place), declarations, statements and outputs (the grades' description and
// stock), and the values of the inputs. At most kGradesNoBloco grades; PAnotaTravaNoBloco notes
// the stock the block read as PTravaGrades does.
constexpr size_t kGradesNoBloco = 32;
struct TravaNoBloco
{
    QString entradas, declaracoes, corpo, saidas;
    std::vector<std::pair<QString, db::Valor>> valores;
};
TravaNoBloco FTravaNoBloco(const std::vector<GradeATravar> &grades);
void PAnotaTravaNoBloco(db::Conexao &conexao, const std::vector<GradeATravar> &grades,
                        const db::Linha &linha);

// The stock-mirror text (five lines, each ended by CR LF) and its digest: 32 upper-case hex
// characters of the MD5 of the text in code page 1252. The quantity is written with three
// decimals and a decimal comma on every workstation, so the digest never depends on the locale.
QByteArray textoEspelhoEstoque(const QString &codProd, const QString &descricao, const Decimal &estoque,
                               const QString &data);
QString FMD5Espelho(const QByteArray &texto);
// Recomputes COMPPROD.ESPELHOESTOQUE of the product grade in the branch from its current stock
// and the session's movement date. Throws ErroNegocio when the update fails.
void PAtualizaEspelhoEstoque(db::Conexao &conexao, const Sessao &sessao, const QString &codProd,
                             const QString &codGrade, const QString &codEmpresa);

// Inputs and outputs of PCONV_BAIXA_QUANT_PRECO_DESC.
struct ConversaoEstoque
{
    QString codProd;
    Decimal quantidade;
    Decimal preco;
    Decimal desconto;
    QString unidadeSaida;
};

// Runs the conversion; on success `v` holds the outputs. A database error is refused with its
// warning (translated by FTraduzErroEstoque when it can), `v` unchanged.
Recusa FConverteQuantidade(db::Conexao &conexao, ConversaoEstoque &v, const QString &tipoMov,
                           const QString &converter, const QString &baixarOutroProduto);

// "Código de Produto não cadastrado." / "Movimento não localizado na MvGeral." for the two
// markers of the ledger procedures; empty for any other message.
QString FTraduzErroEstoque(const QString &mensagemBanco);

// Stock, average and cost after the last movement on or before the date. Untouched when any
// key argument is empty; zeros when there is no movement. Database errors reach the caller.
struct EstoqueAnterior
{
    Decimal precoMedio;
    Decimal estoque;
    Decimal precoCusto;
};
void PEstoqueAnterior(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                      const QString &codGrade, const QString &data, EstoqueAnterior &v);

Decimal FValorItemIPI(const Decimal &quantidade, const Decimal &precoUnit, const Decimal &descontoVlr,
                      const Decimal &descontoPerc, const Decimal &aliqIPI);
Decimal FValorICMSItem(const QString &tipoFisc, const Decimal &quantidade, const Decimal &preco,
                       const Decimal &descVlr, const Decimal &descPerc, const Decimal &aliqIPI,
                       const Decimal &aliqICM, const Decimal &baseICM);

struct TotalPedidoArgs
{
    QString codEmpresa;
    QString tipoPedido;
    QString codPedido;
    bool aplicaDesconto = false;
    Decimal descontoPerc;
    Decimal descontoVlr;
    Decimal frete;
    Decimal outraDeducao;
    Decimal outrasDespesas;
    Decimal seguro;
    QString tipoFrete;
    int decimais = 0;
    bool incluiIPI = false; // adds nothing: the items' IPI is not part of the total
};
Decimal FTotalPedido(db::Conexao &conexao, const TotalPedidoArgs &a);
// The same total over items already read, at `decimais` places (the caller resolves 0).
struct ItemTotalPedido
{
    Decimal quantidade, precoUnit, descontoVlr;
};
Decimal FTotalPedido(const std::vector<ItemTotalPedido> &itens, const TotalPedidoArgs &a, int decimais);

// The decimals an invoice's money is rounded to: PARAFAT.DecimaisPrecoDigNf when set, else the
// invoice layout's decimals of NFSAIDC.TOTALNF, else 2. The order entry, the invoicing form and each
// invoice written total the order at these, so that they show and write one value.
int FDecimaisValorNota(int decimaisPrecoDigNf, int decimaisTotalNf);
int FDecimaisValorNota(db::Conexao &conexao);

// The freight an invoice's value carries, by its type (1 "Pago", 2 "A Pagar", 3 "Autônomo"): "A Pagar"
// always, "Pago" only with PARANF.SOMARFRETECIFTOTALNF "S", "Autônomo" never. What the invoice writes
// and what its NF-e declares as freight are this one value, so that the NF-e's total adds up.
Decimal FFreteNoTotalNota(int tipoFrete, const Decimal &frete, bool somaFreteCifTotal);

// Refused ("Esse produto não pode ser fracionado.") for a fractional quantity of a product that
// may not be fractioned while PARAFAT.CONTROLAPRODUTOFRACIONADO is "S".
Recusa FValidaFracionado(db::Conexao &conexao, const QString &codProd, const QString &quantidade);

// ESTADOS.ALIQICM of the state; 18 when there is no row or the rate is 0.
Decimal FAliquotaICMSEstado(db::Conexao &conexao, const QString &estado);

} // namespace shell
