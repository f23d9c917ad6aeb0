#pragma once

#include "clients/Creditos.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The client's credits at the sale closing: the offer when the form opens, their use and the
// credit made of the change inside the closing transaction, and where a change larger than the
// cash goes. The rows themselves are written by the clients' credit service.
namespace pdv {

struct ParametrosCreditoEncerramento
{
    bool usarCredito = false;      // PARAFAT.UsarCredito "S" (a missing column: not set)
    bool todasFiliais = false;     // PARATLM.UsarCreditoTodasFiliais "S"
    bool geraLanTroco = false;     // PARAFAT.GERALANTROCO "S"
    QString contaCxTroco;          // PARAFAT.CONTACXTROCO
    bool geraCredChq = false;      // PARAFAT.GeraCredChq "S"
    QString trocoTrocaGeraCredito; // PARATLM.TrocoTrocaGeraCredito
};
ParametrosCreditoEncerramento FCarregaParametrosCredito(db::Conexao &conexao);

// The branch the credits are offered and used from: blank (every branch) under
// UsarCreditoTodasFiliais, else the current one. Offer and use share it, or a sale would be offered
// a credit its closing cannot find.
QString FFilialCreditos(const shell::Sessao &sessao, bool todasFiliais);

// FAbreCreditos: the rows of the client (the company argument is ignored: the branch scope above is
// used), oldest first; `bloqueia` locks them for the caller's transaction.
std::vector<clientes::Credito> FAbreCreditos(db::Conexao &conexao, const shell::Sessao &sessao,
                                             bool todasFiliais, const QStringList &tiposDocumento,
                                             const QString &documentoBaixa, const QString &tipoDocumentoBaixa,
                                             const QString &tipoRegistro, const QString &codCliente,
                                             const QString &documento, bool bloqueia = false);

// What the offer found: the balance B, the part of the sale it may cover and U = min(B, that).
struct OfertaCredito
{
    Decimal saldo, valorVenda, utilizavel;
    bool oferece() const { return utilizavel > Decimal(); }
};
OfertaCredito FOfertaCredito(const EstadoEncerramento &e, const Decimal &saldo);
// "O Cliente <code> tem um crédito de <B>\rDeseja utilizá-lo agora?"
QString FPerguntaCredito(const QString &codCliente, const Decimal &saldo);
// Accepted: the credit taken off the sale (the caller cleaned the closing first) and the change
// computed again.
void PAplicaCredito(EstadoEncerramento &e, const OfertaCredito &oferta);

// PGeraCredito: offered once per closing, under UsarCredito, for a chosen client. Answers the
// offer when the client has a balance in the branch scope, else nothing. The question is the
// form's: when the offer oferece() it puts FPerguntaCredito to the clerk and, on Yes, cleans the
// closing (PLimpaEncerrameto) and applies it with PAplicaCredito.
std::optional<OfertaCredito> PGeraCredito(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const ParametrosCreditoEncerramento &par, EstadoEncerramento &e,
                                          const QString &codCliente);

// The walk of the credit rows: how much each balance gives to cover `valor`, in the rows' order.
struct UsoCredito
{
    std::size_t indice = 0;
    Decimal valor;
};
std::vector<UsoCredito> FDistribuiCredito(const std::vector<Decimal> &saldos, const Decimal &valor);

// PGravaCredito: uses `creditoUtilizado` (what was taken off the sale) from the client's credits,
// read locked and oldest first, writes the "M" rows and PEDIDOC.DescCredito. A balance that no
// longer covers it (another closing spent it meanwhile) refuses the closing.
void PGravaCredito(const ContextoPassoEncerramento &k, const Decimal &creditoUtilizado, bool todasFiliais);
// PGeraCreditoDoDesconto: the change as a new "C" credit of the order's client.
void PGeraCreditoDoDesconto(const ContextoPassoEncerramento &k);
// Both steps on the service, with the credit accepted on the form.
void registraCreditos(ServicoEncerramento &servico, const Decimal &creditoUtilizado, bool todasFiliais);

// Where a change larger than the cash tendered goes.
enum class TrocaGeraCredito
{
    Sim,      // "S"
    Pergunta, // "X": asked
    Nao,
};
struct SituacaoTroco
{
    Decimal troco, totalDinheiro;
    bool chequeInformado = false, geraCredChq = false;
    bool temTroca = false;
    TrocaGeraCredito trocaGeraCredito = TrocaGeraCredito::Nao;
    bool convenioInformado = false, depositoInformado = false;
    bool clienteNaoIdentificado = false; // the walk-in client "00000000"
    bool contaTrocoValida = false;       // FContaTrocoValida
};
struct DestinoTroco
{
    bool caixa = false, credito = false;
    bool operator==(const DestinoTroco &) const = default;
};
// PDefineDestinoTroco. Under "X" the exchange's question (PerguntaTrocaGeraCredito) is the form's:
// with no `respostaTroca` the answer is nothing, and the form asks and decides again with the answer.
std::optional<DestinoTroco> PDefineDestinoTroco(const SituacaoTroco &s,
                                                std::optional<bool> respostaTroca = {});
inline const QString PerguntaTrocaGeraCredito =
    QStringLiteral("O valor da troca é maior do que o valor da venda.\rDeseja gerar crédito para o cliente?");
// FContaTrocoValida: GERALANTROCO "S" and CONTACXTROCO among the debit cash accounts (PContasDev).
bool FContaTrocoValida(db::Conexao &conexao, const ParametrosCreditoEncerramento &par);
TrocaGeraCredito FTrocaGeraCredito(const QString &parametro);
// The decision over the closing's state and the settings, as F12 takes it before writing.
// Nothing while the exchange's question is unanswered, as PDefineDestinoTroco.
std::optional<DestinoTroco> FDestinoTrocoEncerramento(db::Conexao &conexao, const EstadoEncerramento &e,
                                                      const QString &codCliente,
                                                      std::optional<bool> respostaTroca = {});

} // namespace pdv
