#pragma once

#include "billing/faturamento/SubsTribNota.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>
#include <vector>

// The invoicing form's field checks and the checks of the order and its client that the invoicing
// runs again before its transaction. Each answers a refusal with its message, the field to focus and
// whether the field is cleared; accepted is an empty refusal. The form runs a field's check when the
// field is left with Enter; the invoicing runs them all directly.
namespace faturamento {

// An order item as the NF-e ST check sees it: its CST and the ST the item carries (PCalculaSubsTribItem).
struct ItemStNFe
{
    QString codTribut;
    Decimal baseSubsTrib, valorSubsTrib;
};
// FProdutosSTIncompativeisNFe: an NF-e cannot carry ST on CST 00, 20, 40, 41, 50 or 51 (41 passes for
// a branch under the Simples Nacional, PARANFE.CodRegTribut "1").
shell::Recusa FProdutosSTIncompativeisNFe(const std::vector<ItemStNFe> &itens, bool emiteNFe,
                                          const QString &codRegTribut);
// The order's items with their ST as PCalculaSubsTribItem gives each one alone; `codTributs` the
// items' CODTRIBUT in the same order.
std::vector<ItemStNFe> FItensStNFe(const ContextoSt &contexto, const std::vector<QString> &codTributs);

// The client's documents as the invoice checks read them.
struct DocumentosCliente
{
    QString codCliente, cgcCpf, pessoaFJ, estado, inscEst;
};
// The client's documents read again from the register (the form's copy may be older); none when the
// client is not registered.
std::optional<DocumentosCliente> FDocumentosCliente(db::Conexao &conexao, const QString &codCliente);
// The walk-in client (PARAFAT.GeraNFClienteAv "S" and ClienteAv the order's client) is never checked.
bool FClienteAvulsoNF(bool geraNFClienteAv, const QString &clienteAv, const QString &codCliente);
// FCnpjCpfInvalido: printing on, not the walk-in client, not a foreign client ("EX").
shell::Recusa FCnpjCpfInvalido(const DocumentosCliente &c, bool imprimir, bool clienteAvulso);
// FInscricaoEstadualInvalida: a company whose registration is neither exempt nor "not registered".
shell::Recusa FInscricaoEstadualInvalida(const DocumentosCliente &c, bool imprimir, bool clienteAvulso);

// A date or time field of the form and what its check makes of it.
struct CampoDataHora
{
    QString texto;
    bool habilitado = true;
    bool comEnter = false; // left with Enter (the invoicing's own run counts as Enter)
};
struct ResultadoCampoFatura
{
    QString texto; // the field as it stays (completed, filled in or cleared)
    shell::Recusa recusa{};
};
// DataEntregaExit2 (the delivery date) and FValidaDataSaida: completed by the session's pivot; before the
// movement date refused (cleared); unreadable refused (set blank); blank left with Enter takes the movement
// date.
ResultadoCampoFatura DataEntregaExit2(const CampoDataHora &c, const QDate &dataMov, const QDate &hoje,
                                      int anoBase);
ResultadoCampoFatura FValidaDataSaida(const CampoDataHora &c, const QDate &dataMov, const QDate &hoje,
                                      int anoBase);
// FValidaHoraEntrega and FValidaHoraSaida: a disabled field is cleared and accepted; a filled one
// must be a time; blank left with Enter takes the current time.
ResultadoCampoFatura FValidaHoraEntrega(const CampoDataHora &c, const QTime &agora);
ResultadoCampoFatura FValidaHoraSaida(const CampoDataHora &c, const QTime &agora);
// FValidaCampoLivre9: a filled free date must be a date (its page shown).
ResultadoCampoFatura FValidaCampoLivre9(const CampoDataHora &c, const QDate &hoje, int anoBase);

// The money fields FValoresNaoNegativos walks, each with whether it is enabled.
struct ValorCampoFatura
{
    Decimal valor;
    bool habilitado = true;
};
struct ValoresNaoNegativos
{
    ValorCampoFatura frete, vlrConvenio, vlrDinheiro, vlrCheque, outrasDespesas, seguro, icmsSubsTrib;
};
// The first field below 0 refuses ("O campo %s não pode ser menor que zero."), shown, focused, cleared.
shell::Recusa FValoresNaoNegativos(const ValoresNaoNegativos &v);

// FConfereSomaCheques: the cheque field against its five lines, each rounded to 2 places.
struct SomaCheques
{
    Decimal vlrCheque;
    std::array<Decimal, 5> cheques{};
    bool habilitado = true;
    bool paginaChequesVisivel = true;
};
shell::Recusa FConfereSomaCheques(const SomaCheques &s);

// FValidaValoresServico: a service invoice (NFS-e, operation "1") with a zero price or value.
shell::Recusa FValidaValoresServico(const std::vector<Decimal> &precosItens, const Decimal &valorNota,
                                    bool emiteNFSe, const QString &tpOperacao);

// FValidaNotaComplemento: the original invoice of a complement, zero-padded to 8 digits, must have
// items, be registered, not cancelled and electronic. Blank is accepted.
struct ResultadoNotaComplemento
{
    QString numero; // zero-padded
    shell::Recusa recusa{};
};
ResultadoNotaComplemento FValidaNotaComplemento(db::Conexao &conexao, const QString &codEmpresa,
                                                const QString &serie, const QString &numero);

// FPedidoSemNotaAtiva: the order already has an invoice that is not cancelled.
shell::Recusa FPedidoSemNotaAtiva(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                                  const QString &codCliente);

} // namespace faturamento
