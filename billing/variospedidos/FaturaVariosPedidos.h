#pragma once

#include "billing/variospedidos/LinhasVariosPedidos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The invoice of several orders: the closed orders of one client that already wrote their stock,
// searched, marked and invoiced together into one invoice or a run of them on the pre-printed form.
// The window's state is a value, so that the whole run is callable without the form.
namespace faturamento {

inline const QString kMsgOperacaoInvalidaVarios = QStringLiteral("Operação não cadastrada ou inválida !");
inline const QString kMsgOperacaoGeraReceber =
    QStringLiteral("Para o sistema de Vorev o tipo de operação não pode gerar contas a receber !");
inline const QString kMsgOperacaoGeraEstoque =
    QStringLiteral("Para o sistema de Vorev o tipo de operação não pode gerar estoque !");
inline const QString kMsgNenhumPedidoLocalizado =
    QStringLiteral("Nenhum pedido localizado, ou botão ´Localizar´ não acionado !");
inline const QString kMsgLimiteVariosPedidos = QStringLiteral(
    "Atenção: O Saldo deste cliente irá ultrapassar o Limite de Crédito do mesmo. !\rA emissão "
    "desta nota não será autorizada !");
inline const QString kMsgNenhumPedidoMarcado =
    QStringLiteral("Nenhum pedido foi marcado para faturamento !\rUtilize o mouse ou a tecla <Enter> !");
inline const QString kMsgPrazoEmBranco = QStringLiteral("O prazo não pode ficar em branco !");
inline const QString kMsgNenhumPedidoNoPeriodo =
    QStringLiteral("Nenhum pedido faturado foi localizado para este cliente neste período !");
inline const QString kMsgErroProcessarPedido = QStringLiteral("Erro ao processar pedido ");
inline const QString kMsgErroGeracaoNota =
    QStringLiteral("Ocorreu um erro durante a geração da nota fiscal:\r");
inline const QString kMsgFaturaNaoCadastrada = QStringLiteral("Fatura não cadastrada!");

// An order found by the search, as the grid lists it.
struct PedidoListado
{
    QString tipoPedido, codPedido;
    QDate dataPedido;
    Decimal valor;
    bool marcado = false;
};

// What the window holds when "&Fatura" is pressed.
struct JanelaVariosPedidos
{
    QString codOper, codCliente;
    std::optional<QDate> dataIni, dataFim; // the period of the orders' dates
    std::vector<PedidoListado> pedidos;
    QString codPrazo;
    std::optional<QDate> vencEspecifico;
    Decimal descontoPerc, descontoVlr;
    QString codTranspt;
    QString observacao, dadosAdic;
    QString serie = QStringLiteral("U");
    QDate dtEmissao;
};

// ---- the selection

// Both dates empty search the whole range: 01/01/1950 to 01/01/2999.
QDate FDataInicialPadrao();
QDate FDataFinalPadrao();

// The client's orders of the period that may be invoiced here: closed (FATURADO "S"), not tied to
// another sale order, their own operation updating stock, not on a valid invoice of their own nor
// linked (NFEPEDI) to a valid one; by type and number.
std::vector<PedidoListado> FLocalizaPedidos(db::Conexao &conexao, const QString &codEmpresa,
                                            const QString &codCliente, const QDate &inicio, const QDate &fim);

// "&Localiza" on the window: its client's orders of its period, an empty date taken as the end of
// the whole range and written back into the window.
void PLocalizaPedidos(db::Conexao &conexao, const QString &codEmpresa, JanelaVariosPedidos &janela);

// The orders of a bill (DOCURECFATURA, the typed number zero-padded to 8) with their value as the
// order's total computes it, under the same two exclusions as the search; nothing when the bill has
// no order.
struct PedidosDaFatura
{
    QString codCliente;
    std::vector<PedidoListado> pedidos;
};
std::optional<PedidosDaFatura> FLocalizaPorFatura(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &numFatura);
// The bill's orders put on the grid: one already listed is marked, another added marked.
void PJuntaPedidosDaFatura(std::vector<PedidoListado> &grade, const std::vector<PedidoListado> &daFatura);

// Whether the order is already on a valid invoice of its own or of several orders.
bool FPedidoJaFaturado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                       const QString &codPedido);

// The grid's value text ("###,##0.00").
QString FTextoValorGrade(const Decimal &valor);
// Search by value: the typed text as the grid writes values (a text that is no number stays as typed,
// `numero` false); the first row whose value text equals it, -1 when none.
QString FTextoValorPesquisado(const QString &digitado, bool &numero);
int FLocalizaPorValor(const std::vector<PedidoListado> &pedidos, const QString &textoValor);

// The total of the marked orders.
Decimal FTotalSelecionado(const std::vector<PedidoListado> &pedidos);

// PPedidosObs: "Pedidos: \r\n" and the marked orders' numbers, so many a line; empty when none is
// marked. `porLinha` from FPedidosPorLinhaObs.
QString PPedidosObs(const std::vector<PedidoListado> &pedidos, int porLinha);
// The layout row "Tamanho Obs" over 10, cut; 4 when the row is missing.
int FPedidosPorLinhaObs(db::Conexao &conexao);

// The NUMERNF counter of the branch as the window shows it (8 digits); none without a row.
std::optional<QString> FPegaNumNF(db::Conexao &conexao, const QString &codEmpresa);

// ---- the invoicing

// The client's credit as the run found it: a credit refusal that a supervisor may release.
struct ConferenciaVariosPedidos : shell::Recusa
{
    bool pedeLiberacaoCredito = false; // the refusal is the credit check's: released by a supervisor
    bool bloqueiaFaturamento = false;  // over the credit limit: "&Fatura" and "&Cancelar" stay off
};

struct ResultadoVariosPedidos
{
    QStringList numeros;                // the invoices written, in order
    std::vector<PedidoListado> pedidos; // the orders invoiced
    QStringList avisos;                 // orders left out, with why
    std::vector<LinhaItens> linhas;     // the item lines, wrapped, for the printout
};

// Thrown by the run when none of the marked orders could be invoiced.
inline const QString kMsgNenhumPedidoProcessado =
    QStringLiteral("Nenhum dos pedidos marcados pôde ser faturado.");

class FaturaVariosPedidos
{
public:
    FaturaVariosPedidos(db::Conexao &conexao, shell::Sessao sessao);

    // Every check before any lock, in order: the operation, the listed and marked orders, the
    // client's credit (a supervisor's release given as `creditoLiberado`), the term.
    ConferenciaVariosPedidos confere(const JanelaVariosPedidos &janela, bool creditoLiberado) const;

    // One unit of work: the orders locked and checked again, their items merged, the numbers drawn,
    // the invoices' rows, the orders' flags and the links written; run again whole after a lock
    // conflict, rolled back whole on any failure (thrown as shell::ErroNegocio, kMsgErroGeracaoNota and
    // the reason).
    // `confere` must have passed.
    ResultadoVariosPedidos fatura(const JanelaVariosPedidos &janela, bool creditoLiberado);

    // Tests: after each invoice's rows (a failure injected mid-run).
    std::function<void(const QString &numero)> aposNota;

private:
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
};

} // namespace faturamento
