#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/FormasOrcamento.h"
#include "pdv/encerramento/IncluiCheques.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The cheque tab of the closing without its form: opening, the date checks, OK taking a cheque into
// ArrayCh, and the closing transaction's cheque writer and its post-write check.
namespace pdv {

inline const QString kMsgChequeDuplicadoLista =
    QStringLiteral("Existe um Pré-Datado já informado para este encerramento com estes dados!\r"
                   "Deseja sobregravar o anterior?");
inline const QString kMsgChequeGravado =
    QStringLiteral("Existe um Pré-Datado cadastrado com estes dados!\r"
                   "Deseja excluir o anterior e cadastrar este novo cheque?");

// BtChequeClick: refused for a blocked client, a sale already paid or a quote made for agreements
// or receivables; otherwise the value the tab proposes, with a warning when the client's payment
// forms leave cheques out.
struct AberturaCheque : shell::Recusa
{
    Decimal valorCh;
};
AberturaCheque BtChequeClick(const EstadoEncerramento &e, bool clienteBloqueado, bool chequeLiberado = true,
                             const FormasOrcamento &formas = {});

// The sale type takes only cash (TIPOVENDA.VENDAAVISTA "S"); a blank type does not.
bool FTipoVendaSomenteAVista(db::Conexao &conexao, const QString &codTVenda);

// Prazo and Pagamento of the tab: the days between the dates zero-padded to 3 + " DIAS.", and
// "A VISTA" for none (or fewer), "A PRAZO" otherwise.
struct PrazoCheque
{
    int dias = 0;
    QString prazo, pagamento;
};
PrazoCheque FPrazoCheque(const QDate &emissao, const QDate &entrada);

// FClienteComChequePendente: with DiasSegurancaBloqCheque above 0, a returned or unsettled cheque of
// the client in the branch whose entry date is earlier than the movement date minus (days + 1).
// VLRCHEQUE of the stored cheque of the branch with the entry's bank, agency, account and number.
Decimal FValorPreTerc(db::Conexao &conexao, const QString &codEmpresa, const ChequeEncerramento &cheque);

bool FClienteComChequePendente(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                               int diasSeguranca, const QDate &movimento);

// CodClienteChExit from the code typed (or chosen in the search) on: zero-padded to 8 and read; an
// unknown, blocked or inactive client is refused and the field cleared.
struct ClienteCheque : shell::Recusa
{
    QString codigo, nome;
};
ClienteCheque FClienteCheque(db::Conexao &conexao, const QString &codigo);

// The fields of the tab, as typed.
struct ChequeDigitado
{
    QString dtEmissao, dtEntrada, codCliente, cgccpf, sacado, codBanco, nomeBanco, codAgen, conta, numCheque;
    Decimal valor;
};

// Refusals name the field to focus by its control name ("Dt_Emissao", "NumCheque", ...).

// Dt_EmissaoExit2: not blank, readable, not after the entry date, not before the movement date.
shell::Recusa FDtEmissaoExit(const QString &emissao, const QString &entrada, const QDate &movimento);
// Dt_EntradaExit2 (a blank date is taken as the movement date by the form first): readable, not before
// the emission date, and the client without pending cheques.
shell::Recusa FDtEntradaExit(const QString &emissao, const QString &entrada, bool clientePendente);

// What OK reads besides the tab.
struct RegrasCheque
{
    QDate movimento;
    bool somenteAVista = false;                                      // the sale type takes only cash
    QString codEmpresa;                                              // the branch
    std::function<bool(const QString &codCliente)> pendente;         // FClienteComChequePendente
    ChequeGravado gravado;                                           // LANCADO of the stored cheque
    std::function<Decimal(const ChequeEncerramento &)> valorGravado; // its VLRCHEQUE
    PerguntaCheque pergunta;                                         // Yes/No
    // The credit check of a pre-dated cheque (FVerificaLimiteCredito for the value).
    std::function<LimiteCheque(const Decimal &valor)> limite;
    // The release password asked after an "S" refusal: true when granted.
    std::function<bool()> senha;
};

struct OkCheque : shell::Recusa
{
    bool tomado = false;                 // the cheque is in the list: back to Encerramento
    bool cancelaAba = false;             // the tab is cancelled as by Cancelar
    bool limpaCampos = false;            // the cheque fields are cleared (a list duplicate kept)
    std::optional<Decimal> valorGravado; // the stored cheque's value for ValorCh
};

// BtOkChClick: the checks in their order, the stored and listed duplicates, the credit of a
// pre-dated cheque, then the entry, the totals and the change. A full list refuses.
OkCheque BtOkChClick(EstadoEncerramento &e, const ChequeDigitado &d, const RegrasCheque &r);

// The closing transaction's cheque step (PGravaPreDatado): a PRETERC row per live entry (deleting
// the stored row it replaces), integration rows, and at most one cash entry by GerarCxaPre (IntCxa
// "3" asks once, through the closing's answers). Throws to roll the closing back.
void PGravaPreDatado(const ContextoPassoEncerramento &k);
// PConfereTotalCheques: PRETERC of the order against ENCEFAT's cheque totals, within 0.10.
void PConfereTotalCheques(const ContextoPassoEncerramento &k);
// Puts both on the service.
void registraCheques(ServicoEncerramento &servico);

} // namespace pdv
