#pragma once

#include "pdv/LiberacaoRemotaPdv.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/PortaEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"
#include "security/LiberaPedido.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The releases of the sale closing: the release password of the closing and receivables tabs, the
// supervisor, the remote requests of the closing, receivables and proposal tabs, and the payment
// forms a client may use. The form shows what these answer; nothing here opens a box.
namespace pdv {

inline const QString kMsgLiberacaoJaSolicitada = QStringLiteral("Já foi solicitado pedido de liberação");
inline const QString kMsgLiberacaoJaSolicitadaPonto =
    QStringLiteral("Já foi solicitado pedido de liberação.");
inline const QString kPerguntaEncerrarPdv = QStringLiteral("Deseja encerrar este PDV agora?");
inline const QString kMsgNaoGerenteFechamento = QStringLiteral("Este usuário não é gerente!");

// The tab whose Liberação button asked: closing ("04"), receivables ("06"), proposal ("07").
enum class AbaLiberacao
{
    Encerramento,
    Receber,
    Proposta
};
QString FMotivoDaAba(AbaLiberacao aba);

// One tab's request and whether the manager approved it. An approval stands for the release password
// on that tab: the password itself is never put into an edit.
struct RequisicaoAba
{
    LiberacaoRemotaPdv pedido;
    bool aprovada = false;
    bool pedida() const { return pedido.pedida(); } // RequisicaoEncerramento/Receber/Proposta "S"
};

// The closing's release state. Each tab keeps its own request, so that an approval counts only for the
// request of that tab's reason; PLimpa forgets them with the order.
struct LiberacoesFechamento
{
    QString codEmpresa;          // branch the requests are written and looked up for
    bool ChecaLiberacao = false; // set by a caller that wants the remote look-up; true when one was found
    QString CodSenhaRequisicao;  // reason of the request being made or looked up
    int NumeroLiberacao = -1;    // the closing's last request number
    RequisicaoAba encerramento, receber, proposta;
    bool VerificaLimite = true; // the client's credit limit is checked (a supervisor clears it)
    // The closing tab's release granted (its password, the approval or a manager): the closing that
    // asked for it goes on.
    bool encerramentoLiberado = false;

    RequisicaoAba &aba(AbaLiberacao a);
    const RequisicaoAba &aba(AbaLiberacao a) const;
    void PLimpa();
};

// ChecaLibRemota of a tab: only when ChecaLiberacao is set (and it is cleared first), and only when the
// typed password is not already the release password. An approval of the tab's request (its number,
// this branch, its reason) sets ChecaLiberacao and the tab's approval, and clears the reason; the
// message is the one the clerk is told ("Venda liberada." ...), empty for the credit's release.
ConsultaLiberacaoRemota ChecaLibRemota(db::Conexao &conexao, LiberacoesFechamento &estado, AbaLiberacao aba,
                                       const QString &senhaDigitada);

// What the release password's exit answers: refused ("Senha inválida!", information, field cleared),
// released (the form asks kPerguntaEncerrarPdv on the closing tab, or presses OK on the receivables tab),
// or neither: the controls put away. mensagemRemota is shown first when an approval was found.
struct SaidaSenhaLiberacao : shell::Recusa
{
    bool liberada = false;
    bool guarda = false; // password cleared, its controls hidden, the code label emptied
    QString mensagemRemota;
};
// SenhaLibExit2 (closing tab). visivel: SenhaLib can take the focus.
SaidaSenhaLiberacao SenhaLibExit2(db::Conexao &conexao, LiberacoesFechamento &estado, const QString &senha,
                                  bool visivel);
// PSenhaLibRec (receivables tab).
SaidaSenhaLiberacao PSenhaLibRec(db::Conexao &conexao, LiberacoesFechamento &estado, const QString &senha);

// A tab's Liberação button: a second press is kMsgLiberacaoJaSolicitada (the proposal's ends with a full
// stop) and writes nothing; otherwise the request of the tab's reason is written and committed at once
// (PValidaSenha; an open transaction of the caller is left alone), its code label text given, and it is
// looked up at once. A failure to write is the refusal "Ocorreu um erro durante a gravação da requisição
// de autorização de venda:\r" + the reason.
struct PedidoLiberacao : shell::Recusa
{
    QString rotulo; // "Código de liberação : 00000012\rInforme ao gerente"
    ConsultaLiberacaoRemota consulta;
};
PedidoLiberacao BtLiberacaoClick(db::Conexao &conexao, LiberacoesFechamento &estado, AbaLiberacao aba,
                                 const QString &senhaDigitada,
                                 const std::function<QString(int codigo)> &montaDados);

// TFPDVEnc.FCodSenhaRequisicao: CODSENHA of the closing's last request (counter sale, this branch);
// empty when there is none.
QString FCodSenhaRequisicao(db::Conexao &conexao, const LiberacoesFechamento &estado);

// Whether the receivables tab's credit-limit check is released: a supervisor cleared VerificaLimite, the
// typed password is the release password, or the tab's "06" request of this order is approved (looked up
// here when it was asked).
bool FLimiteCreditoLiberado(db::Conexao &conexao, LiberacoesFechamento &estado, const QString &senhaRec);

// FValidaSenhaAlcada after the supervisor dialog authorised someone: only a manager (CADUSUA.GERENTE
// "S") releases; anyone else is "Este usuário não é gerente!" (information) and the dialog comes back.
shell::Recusa FConfereGerenteAlcada(db::Conexao &conexao, const QString &usuario);
// BtSenhaAlcadaClick / BtSenhaAlcEnceClick once a manager authorised: the limit is no longer checked
// and the tab's OK runs again.
void PLiberaPorSupervisor(LiberacoesFechamento &estado);

// The request text of the closing (FMontaDadosRequis): the order screen's part (number, user, seller,
// date, client, items) and the closing's own.
struct DadosRequisicaoFechamento
{
    seguranca::DadosRequisicaoVenda pedido; // codigo, usuario, seller, date, client, items
    Decimal valorDesconto;
    Decimal percDesconto;
    QString codPrazo, descricaoPrazo;
    QString valorRec;                     // as typed
    std::optional<Decimal> limiteCredito; // none when the order screen has no client open
    Decimal valorAberto, totalAtraso;
    QString vlrProposta, vlrPedido, vlrDiferenca, percDescontoProposta; // as shown
};
// The client's open receivables (situations 1, 3 and 5): the sum, and the part due before the date.
struct AbertoCliente
{
    Decimal valorAberto;
    Decimal totalAtraso;
};
AbertoCliente FAbertoCliente(db::Conexao &conexao, const QString &codCliente, const QDate &dataMovimento);
QString FMontaDadosRequis(const DadosRequisicaoFechamento &dados);
// The order screen's part of a request (number, user, sale type, seller, date, client, items, total)
// from the order the closing form holds.
seguranca::DadosRequisicaoVenda FDadosRequisicaoPedido(db::Conexao &conexao, const QString &usuario,
                                                       const DadosEncerramento &dados, int codigo);
// The request text of a release dialog opened by the closing (seguranca::FMontaDadosRequis): the items
// as the profitability of the order being closed sees them when PARARENTABILIDADE.AtivaRentabilidade is
// "S", the plain item list otherwise.
QString FMontaDadosRequisVenda(db::Conexao &conexao, const shell::Sessao &sessao,
                               const DadosEncerramento &dados, const EstadoEncerramento &estado,
                               const PedidoAEncerrar &pedido, int codigo);
// The request data of the order the closing form holds, for the request of that code: seller's name,
// the client's limit and open amounts read here.
DadosRequisicaoFechamento FDadosRequisicaoFechamento(db::Conexao &conexao, const QString &usuario,
                                                     const QDate &dataMovimento,
                                                     const DadosEncerramento &dados,
                                                     const EstadoEncerramento &estado, int codigo);

// The payment forms the client may use (PCarregaFormasLiberadas).
struct FormasLiberadas
{
    bool dinheiro = true, convenio = true, financiamento = true, cheque = true, receber = true,
         deposito = true;
};
// Every form without a client or with an empty CLIENTE.FormaPgtoLiberado; otherwise only those the
// listed FORPGTO codes allow by their TIPOPAGTO, each code compared whole.
FormasLiberadas PCarregaFormasLiberadas(db::Conexao &conexao, const QString &codCliente);
// The same over the list and the FORPGTO rows already read.
FormasLiberadas FFormasDaLista(const QString &formaPgtoLiberado,
                               const std::vector<std::pair<QString, int>> &tiposPorCodigo);

// What the closing takes in each form.
struct FormasUsadas
{
    // Initialised, so that a partial initialiser may leave any out.
    Decimal dinheiro{}, convenio{}, chVista{}, chPreDatado{}, receber{}, deposito{};
    bool financiamento = false;
};
// The names of the forms used and not allowed, in the order of the message.
QStringList FFormasNaoLiberadas(const FormasLiberadas &liberadas, const FormasUsadas &usadas);
// FMensagemFormasNaoLiberadas: "O cliente não tem autorização para pagar com Dinheiro ou Receber."
QString FMensagemFormasNaoLiberadas(const QStringList &nomes);
// FVerificaFormasPagamento: accepted, or the warning above; the form then shows the release dialog
// with reason kMotivoFormaPagamento and its supervisor button, VerificaLimite taking its result.
shell::Recusa FVerificaFormasPagamento(const FormasLiberadas &liberadas, const FormasUsadas &usadas);

} // namespace pdv
