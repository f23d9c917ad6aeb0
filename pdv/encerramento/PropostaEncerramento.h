#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/LiberacaoFechamento.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The closing's price proposal: the customer's price replaces the amount to pay, the difference
// becomes a discount or a surcharge, and a proposal below the minimum profit needs the proposal
// password (compared with its stored hash) or the manager's remote release of reason "07".
namespace pdv {

inline const QString kMsgPropostaZero =
    QStringLiteral("Valor da proposta não pode ser menor ou igual a 0(zero)!");
inline const QString kMsgLucroPropostaMinimo = QStringLiteral(
    "O lucro da proposta é menor que o mínimo permitido!\rPara confimar esta operação é necessário "
    "que digite a senha de acesso.");
inline const QString kMsgSenhaPropostaVazia =
    QStringLiteral("É necessário informar a senha de acesso para concluir a proposta!");
inline const QString kLegendaDescontoProposta = QStringLiteral("Desconto(%)");
inline const QString kLegendaAcrescimoProposta = QStringLiteral("Acréscimo(%)");

struct ParametrosProposta
{
    Decimal lucroMinimo; // PARAFAT.LucroMinimoProposta
    QString hashSenha;   // PARACAD.SENHAPROPOSTAHASH
};
ParametrosProposta FLeParametrosProposta(db::Conexao &conexao);

// The tab and the accepted proposal.
struct PropostaEncerramento
{
    Decimal VlrPedido, VlrProposta, VlrDiferencaP, PercDescontoP;
    bool acrescimo = false; // LDesconto: "Acréscimo(%)"
    QString LucroPedido, LucroP;
    Decimal LucroProposta;  // the proposal's profit as a plain percent
    bool pedeSenha = false; // the password controls shown
    // Accepted.
    Decimal ValorProposta, DescontoProposta, PercProposta;

    QString legenda() const { return acrescimo ? kLegendaAcrescimoProposta : kLegendaDescontoProposta; }
};

// btPropostaClick after the closing was cleaned: the order's value and profit text.
void PAbreProposta(PropostaEncerramento &p, const EstadoEncerramento &e);

// PGeraProposta: refused on VlrProposta when not above 0; otherwise the difference, its percent and the
// proposal's profit. `avisoLucro` is set when the profit is below the minimum (the form shows
// kMsgLucroPropostaMinimo and focuses the password).
struct GeracaoProposta : shell::Recusa
{
    bool avisoLucro = false;
};
GeracaoProposta PGeraProposta(PropostaEncerramento &p, const EstadoEncerramento &e,
                              const ParametrosProposta &par, const Decimal &vlrProposta);

// brPropotaOkClick once the remote look-up ran (`liberadaRemota`: the proposal's "07" request approved):
// refused on VlrProposta or on SenhaProposta (empty: kMsgSenhaPropostaVazia, a warning; wrong: "Senha
// inválida!", a question box; the field cleared); accepted, the closing's discount or surcharge and the
// amount to pay take it.
shell::Recusa brPropotaOkClick(PropostaEncerramento &p, EstadoEncerramento &e, const ParametrosProposta &par,
                               const Decimal &vlrProposta, const QString &senha, bool liberadaRemota);

// The remote release of the proposal's last request: the look-up of FCodSenhaRequisicao's reason and
// ChecaLibRemota; true when the "07" request is approved.
bool FPropostaLiberadaRemota(db::Conexao &conexao, LiberacoesFechamento &liberacoes, const QString &senha);

// btCancelarPropostaClick: the closing goes back to the order's value; the tab and the accepted proposal
// are emptied. Answers the text the closing's profit label takes.
QString btCancelarPropostaClick(PropostaEncerramento &p, EstadoEncerramento &e);

// PLimpaProposta (the closing's Clear): a surcharge of the proposal is undone; the tab's values emptied.
void PLimpaProposta(PropostaEncerramento &p, EstadoEncerramento &e);

} // namespace pdv
