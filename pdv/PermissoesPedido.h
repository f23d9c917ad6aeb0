#pragma once

#include "pdv/CabecalhoPedido.h"
#include "pdv/ModeloPedido.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <functional>

// Who may do what on the counter order screen, the cancel password, the observation lines and
// the small rules of the screen's labels and tab order. Logic only: a question or a password is the
// form's, passed in as its answer or as a function the form supplies.
namespace pdv {

// F11 and F12: a blank list allows everyone; otherwise the user's name, exactly as written, between
// slashes ("/JOAO/").
bool FTemPermissaoTecla(const QString &usuarios, const QString &usuario);
bool FUsuarioAlteraPreco(const QStringList &lista, const QString &usuario);

// BtIncluiClie: the client register opens at the user's level on that register ("Cad00018"), not on
// the order screen; level "0" is "Usuário sem acesso ao cadastro de clientes.".
inline const QString kFormCadastroClientes = QStringLiteral("Cad00018");
shell::Recusa FAcessoCadastroClientes(const QString &usuario);

// The sale above PARAFAT.VlrMaximoPDV: the refusal is the question whether to type the release
// password; on Yes the form opens the release dialog with reason `kMotivoLimiteValor`.
inline const QString kMotivoLimiteValor = QStringLiteral("10");
shell::Recusa FChecaLimiteValor(const ParametrosCabecalho &p, const Decimal &valor);

// The release password typed on the screen (SenhaLibExit2): right, or a remote request approved,
// releases the button whose action needed it, BtGravar when none did; wrong is "Senha inválida.",
// the field cleared.
struct LiberacaoDigitada : shell::Recusa
{
    QString botao;
};
LiberacaoDigitada SenhaLibExit2(db::Conexao &conexao, const QString &senha, bool liberacaoRemotaAprovada,
                                const QString &botaoGravacao);

// How a cancellation is released (FChecaSenhaCancel): not at all, by the release password, or by a
// supervisor. Only an order being included, or altered with its number closed, asks; and only with
// PARATLM.PedeSenhaSaidaPDV and a total that is not 0. A branch without its PARAMPDV row asks the
// release password, which alone decides.
enum class SenhaCancelamento
{
    Nenhuma,
    SenhaLiberacao,
    Supervisor
};
SenhaCancelamento FSenhaCancelamento(const ParametrosCabecalho &p, const QString &opcao,
                                     bool numeroHabilitado, const Decimal &total);
inline const QString kMsgSenhaCancelamento = QStringLiteral("Digite a senha para o cancelamento");
inline const QString kMsgSenhaExclusao = QStringLiteral("Digite a senha para a exclusão");
// The typed release password; a wrong one is "Senha inválida.".
shell::Recusa FConfereSenhaCancelamento(db::Conexao &conexao, const QString &senha);

// The audit row of a supervisor's release of a cancellation: MOVLOG "PEDIDOC", action "Liberacao",
// by the supervisor, with the logged user and the header's sale type, seller, client and term. In the
// cancellation's own transaction; a failure throws ErroNegocio with its reason, so the cancellation stops
// unaudited.
QString FObservacaoLiberacaoCancelamento(const QString &usuarioLogado, const CamposCabecalho &cab);
void PRegistraLiberacaoCancelamento(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const QString &supervisor, const CamposCabecalho &cab);

// What the Cancel button undoes of the order on the screen (PCancelaPDV).
struct EstadoCancelamento
{
    QString opcao;
    bool pularConfirmacao = false; // the skip-confirmation flag, cleared by every cancellation
    bool promocoesOrcamento = false;
    Decimal taxaServico;
    bool dataPedidoHabilitada = true;
    bool promocaoVisivel = false;
    bool entregaHabilitada = true;
    bool pedidoDeOrcamento = false;
    QString orcamentoImportado, codEmpresaOrcamento, reservaImportada;
};
enum class FimCancelamento
{
    Mantido,    // a question or the password refused: the screen stays as it was
    VoltaOpcao, // the order came from a quote: back to the current option
    Limpo       // the order is dropped: mode cleared, options enabled, closing buttons disabled
};
// `confirmaAbortar` asks kMsgAbortarPdv in a box titled kTituloAbortarPdv (Yes/No, No first);
// `checaSenha` runs the cancel password (FChecaSenhaCancel). The password is asked before anything of
// the order changes.
inline const QString kTituloAbortarPdv = QStringLiteral("Confirmação!");
FimCancelamento PCancelaPDV(const ParametrosCabecalho &p, EstadoCancelamento &e, bool confirmar,
                            const std::function<bool()> &confirmaAbortar,
                            const std::function<bool()> &checaSenha);

// The observation lines: at most three of up to 60 characters.
QStringList FLinhasObservacao(const QString &texto);
QString FLinhaObs(const QStringList &linhas, int indice);
// btAlteraObsClick's saving, in a transaction of its own; a failure throws ErroNegocio
// "Ocorreu um erro ao salvar a alteração na observação.\rMotivo : " + the reason, nothing changed.
void PGravaObservacaoPedido(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                            const QString &codCliente, const QStringList &linhas);

// The billing label (PMostraSituacaoFaturamento).
struct SituacaoFaturamento
{
    QString texto;
    bool faturado = false; // blue; otherwise red, the profitability button disabled and hidden
};
SituacaoFaturamento FSituacaoFaturamento(const QString &faturado, const QString &usuario);
// "Total + Taxa = …" of an order from a quote with a service fee; empty otherwise.
QString FTextoTotalComTaxa(bool pedidoDeOrcamento, const Decimal &total, const Decimal &taxaServico);

// POrdemTabulacao: the header's tab stops after PARATLM.FocoPDV, as control names in order.
QStringList FOrdemTabulacao(int focoPdv, const QStringList &ordem);
// PDesabilitaCabecalho (after a quote import): the controls disabled, by name.
QStringList FDesabilitaCabecalho();

// BtRefaturar of a shown order: PARAPDV.REFATURAR "1", a user with every right (the security service's
// answer) who may change dates (CADUSUA.PODEMEXERDATA "S"), and an order the fiscal-printer front end
// made a coupon of.
bool FMostraRefaturar(db::Conexao &conexao, const QString &usuario, bool importadoEcf);

} // namespace pdv
