#pragma once

#include "billing/digitacao/NumeracaoNF.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <cstdint>
#include <optional>

// The number and series of each invoice the invoicing issues: drawn inside the invoicing's own
// transaction (the caller's db::Transacao), from the branch's NUMERNF row or from G_NUMNF, checked for
// a gap against the invoice before it in the branch and series.
namespace faturamento {

inline const QString kMsgSaltoNumeracaoGerente =
    QStringLiteral("Houve salto na numeração da nota fiscal.\rInforme a senha de gerente.");
inline const QString kMsgSaltoNumeracaoRecusado =
    QStringLiteral("Houve salto na numeração da nota fiscal.\rNão será possível gerar esta nota fiscal.");
inline const QString kObsSaltoNumeracao = QStringLiteral("Salto na numeração da nota fiscal");
inline const QString kMsgNotaFiscalJaExistente = QStringLiteral("Nota Fiscal já existente!");
inline const QString kMsgErroNumeroNF = QStringLiteral("Ocorreu um erro ao gerar o número da NF:\r");
inline const QString kMsgSemPermissaoNumeroNF =
    QStringLiteral("Somente usuário com acesso total pode informar o número da nota fiscal.");

// Where the invoice's number comes from.
struct ContextoNumeracaoNF
{
    QString codEmpresa;
    // The layout table in use: "TABULANF", "TABULANFEMP" (the single series) or "TABULANFD" (series D).
    QString tabelaLayout = QStringLiteral("TABULANF");
    bool emiteNFSe = false;  // service invoices: always NUMNFA
    bool usaGerador = false; // PARATLM.USARGENERATORNUMNF "S" (not for NFS-e)
};

// PARATLM.USARGENERATORNUMNF is "S".
bool FUsaGeradorNumNF(db::Conexao &conexao);
// The counter the layout table (or NFS-e) numbers.
ContadorNF FContadorDoLayout(const ContextoNumeracaoNF &contexto);

// FProximoNumeroNF: takes and stores the next number, zero-padded to 8, inside the caller's
// transaction: G_NUMNF's next value in generator mode (NFS-e excepted), else the branch's counter,
// its row locked until the caller ends (a missing row is created with 1 in all three counters and
// number 1 is used; a row another workstation created first is taken and counted on). Failures reach
// the caller as shell::ErroNegocio "Ocorreu um erro ao gerar o número da NF:\r" + reason, except lock
// conflicts (db::ErroDeadlock), which the caller's unit of work retries whole.
QString FProximoNumeroNF(db::Transacao &transacao, const ContextoNumeracaoNF &contexto);

// The number the next draw would give, read without taking it: for asking the manager before the
// invoicing's transaction starts, never while it holds its locks.
std::int64_t FPrevisaoNumeroNF(db::Conexao &conexao, const ContextoNumeracaoNF &contexto);

// Whether the number leaves a gap: the invoice N - 1 is not in NFSAIDC in the same branch and series.
// Number 1 never does; in NFS-e mode the branch's own service series is not checked.
bool FHaSaltoNumeracaoNF(db::Conexao &conexao, const ContextoNumeracaoNF &contexto, const QString &numero,
                         const QString &serie);

// FSaltoNumeracaoNF, inside the invoicing's transaction: true when the invoice must not be issued
// (a gap the manager did not release before the transaction). A released gap writes the MOVLOG row
// "NFSAIDC" (branch + "51" + number + client, "I", "Salto na numeração da nota fiscal").
bool FSaltoNumeracaoNF(db::Transacao &transacao, const shell::Sessao &sessao,
                       const ContextoNumeracaoNF &contexto, const QString &numero, const QString &serie,
                       const QString &codCliente, bool saltoLiberado);

// The number typed for series D (NumNotaFiscalExit2's checks, before the transaction): the refusal's
// text, or empty with `numero` zero-padded to 8. Only a user of level "3" on the invoicing may type it.
QString FConfereNumeroSerieD(db::Conexao &conexao, const QString &codEmpresa, const QString &serie,
                             const QString &texto, const QString &nivelAcesso, QString &numero);
// Inside the invoicing's transaction: NUMNFD = the typed number - 1, so that the next series-D number
// drawn is the typed one (a missing row is created with NUMNF and NUMNFA 0).
void PAplicaNumeroSerieD(db::Transacao &transacao, const QString &codEmpresa, const QString &numero);

// The receivables' document code of an invoice: PARAFAT.TipoDoctoNf + "/" + number; a service operation
// ("1") takes PARANF.TipoDoctoNfS instead when that is filled.
QString FCodDoctoNF(const QString &tipoDoctoNf, const QString &tipoDoctoNfS, const QString &tpOperacao,
                    const QString &numero);

// rgTipoNotaClick: the series of " Tipo de Nota " and its number field. "Série D": series "D" and the
// field enabled with NUMNFD + 1 proposed; "Única": the branch's own series (else "U"), the field disabled
// and empty. Nothing changes in NFS-e mode (none).
struct EscolhaTipoNota
{
    QString serie;
    bool numeroHabilitado = false;
    QString numeroProposto;
};
std::optional<EscolhaTipoNota> FEscolheTipoNota(db::Conexao &conexao, const QString &codEmpresa, bool serieD,
                                                bool emiteNFSe);

// PSelecionaTabuladorNF: the layout table and series of the invoice.
struct EscolhaTabuladorNF
{
    QString tabela;
    QString serie;
    QString aviso; // an information box for the form: series D fell back to the single series
};
// `tipoNotaHabilitado`: the form's " Tipo de Nota " can be chosen (not NFS-e); `serieD`: "Série D" chosen.
// Disabled, the table and series stay as given.
EscolhaTabuladorNF PSelecionaTabuladorNF(db::Conexao &conexao, const QString &codEmpresa,
                                         bool tipoNotaHabilitado, bool serieD, const QString &tabelaAtual,
                                         const QString &serieAtual);

} // namespace faturamento
