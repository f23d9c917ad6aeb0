#pragma once

#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Customer credits (CREDITOS): one "C" row per credit, one "M" row per use of it. The entry
// form, the sale closing, invoicing, cancellation and purchase entry all write through here, so
// the used amount of a credit and the balance check stay in one place.
namespace clientes {

// A CREDITOS row.
struct Credito
{
    QString codEmpresa, tipoDocumento, documento, codCliente;
    QString tipoRegistro = QStringLiteral("C"); // "C" credit, "M" use (write-off)
    QString tipoDocumentoBaixa = QStringLiteral("0");
    QString documentoBaixa = QStringLiteral("00000000");
    QDate dataMovimento;
    Decimal valorMovimento;
    Decimal valorAproveitado;
    QString usuAlteracao, usuarioInc;
    QDateTime dataHoraInc;

    bool baixa() const { return tipoRegistro == u"M"; }
};

// The list items of the document types; the write-off list starts with "0   - *nenhum*".
QStringList FItensTipoDocumento(bool baixa);
// "51", "55", "56", "98", "99" (and "0" for a write-off type).
bool FTipoDocumentoValido(const QString &tipo, bool baixa);
// The number as its type stores it: "51"/"55" first 8 characters zero-filled to 8; "98" "VC" and
// 8 digits whether typed with "VC" or not; "0" "00000000"; others as typed.
QString FNormalizaDocumento(const QString &tipo, const QString &numero);
// The MVINTEG key: the seven key columns, each followed by ";".
QString FChaveCredito(const Credito &c);

// Rows of a client by document, in every branch. Blank filters are left out; tipoRegistro
// 0 "C", 1 "M", any other value both.
std::vector<Credito> FLocalizaCreditos(db::Conexao &conexao, const QString &codCliente, const QString &tipo,
                                       const QString &documento, const QString &documentoBaixa,
                                       const QString &tipoBaixa, int tipoRegistro);
// Sum of the "M" rows of a credit in a branch.
Decimal FTotalAproveitado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                          const QString &codCliente, const QString &documento);
// Sets VALORAPROVEITADO of the "C" row to FTotalAproveitado (inside the caller's transaction).
void PAtualizaAproveitado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                          const QString &codCliente, const QString &documento);
// What is left of the credit of the current branch, read with its "C" row locked until the
// caller's transaction ends, so that two workstations cannot spend the same amount; 0 without a
// credit.
Decimal FSaldoCreditoBloqueado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                               const QString &codCliente, const QString &documento);

// The settings of the write-offs' cash entries (PARACXA; empty: none) and of the receipt.
struct ConfiguracaoCredito
{
    QString contaInclui, contaExclui;
    bool imprimeCredito = false; // PARAFAT.IMPRIMECREDITOFAT "S"
};
ConfiguracaoCredito FLeConfiguracaoCredito(db::Conexao &conexao);

// ---- The entry form's state and checks -------------------------------------------------------

enum class CampoCredito
{
    Nenhum,
    Cliente,
    TipoDocumento,
    Documento,
    TipoDocumentoBaixa,
    DocumentoBaixa,
    Data,
    Valor
};

// What the clerk typed.
struct EntradaCredito
{
    shell::ModoTela modo = shell::ModoTela::Nenhum;
    QString codCliente, nomeCliente;
    QString tipoDocumento, documento;
    bool baixa = false; // "Baixa" chosen
    QString tipoDocumentoBaixa, documentoBaixa;
    QString data; // "dd/mm/yyyy" or the empty mask
    Decimal valor;
    bool valorInvalido = false; // what was typed as the value is no number
    Decimal valorAproveitado;
    std::optional<Credito> selecionado; // the row shown in "A", "E", "C"
};

// A check's answer: the refusal (its text shown in an "Aviso" box) and the field to focus;
// `encontrados` holds the rows of the lookup of modes "A", "E", "C" (one selects it, several open
// the grid).
struct ResultadoCheck
{
    shell::Recusa recusa;
    CampoCredito campo = CampoCredito::Nenhum;
    std::vector<Credito> encontrados;
    bool paraOk = false; // OK stops without a message (a row was selected or the grid opens)

    bool ok() const { return recusa.aceita(); }
};

ResultadoCheck FCheckCliente(db::Conexao &conexao, EntradaCredito &e);
ResultadoCheck FCheckTipoDocumento(const EntradaCredito &e, bool deEnter = false);
ResultadoCheck FCheckDocumento(db::Conexao &conexao, const shell::Sessao &sessao, EntradaCredito &e);
ResultadoCheck FCheckTipoDocumentoBaixa(EntradaCredito &e, bool deEnter = false);
ResultadoCheck FCheckDocumentoBaixa(db::Conexao &conexao, const shell::Sessao &sessao, EntradaCredito &e);
ResultadoCheck FCheckValor(const EntradaCredito &e);
// The balance of a write-off (modes "I" and "A"), read without locking: the save checks it again
// with the credit locked.
ResultadoCheck FValidaSaldoCredito(db::Conexao &conexao, const shell::Sessao &sessao,
                                   const EntradaCredito &e);
// `anoBase`: the session's century pivot; a suspicious year comes back as the refusal's warning.
ResultadoCheck FCheckData(EntradaCredito &e, int anoBase);
// Every check in OK's order; the first refusal stops.
ResultadoCheck FValidaEntradaCredito(db::Conexao &conexao, const shell::Sessao &sessao, EntradaCredito &e);

// DATAINI <= data <= DATAFIM of the branch's PERICXA row (false without one).
bool FDataDentroPeriodoCaixa(db::Conexao &conexao, const QString &codEmpresa, const QDate &data);

// Saves an inclusion ("I") or alteration ("A") in one transaction: the row, the credit's used
// amount, the write-off's cash entry (inclusion with the inclusion account) and the integration
// row. A refusal or failure leaves nothing and is thrown as ErroNegocio (the balance and cash
// period refusals with their own text, anything else after "Ocorreu um erro durante a inclusão do
// crédito:\r" or "alteração"). Returns the row written.
Credito PGravaCredito(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaCredito &e);
// The refusal of a deletion while the credit has a used amount; then the form asks
// PerguntaExclusaoCredito.
shell::Recusa FRecusaExclusaoCredito(const Credito &c);
inline const QString PerguntaExclusaoCredito = QStringLiteral("Confirma exclusão desta baixa de crédito?");
// Deletes a row the clerk agreed to delete; a credit used meanwhile by another workstation is
// refused. The used amount, the write-off's cash entry (exclusion account) and the integration
// row in the same transaction; a failure is thrown as ErroNegocio.
void PExcluiCredito(db::Conexao &conexao, const shell::Sessao &sessao, const Credito &c);

// ---- Writers for the other areas (inside the caller's transaction) --------------------------
// Like the entry's save, they keep amounts in cents (half away from zero): an amount that is 0 in
// cents is refused with "Valor do crédito não pode ser zero!".

// A new "C" row (VALORAPROVEITADO 0); returns its key as written.
Credito PIncluiCreditoGerado(db::Conexao &conexao, const Credito &c);
// Uses `valor` of a credit for a document: the "M" row and the used amount, refused with
// ErroNegocio "O total do crédito aproveitado é maior que o crédito gerado!" when less is left.
// Returns the "M" row's key.
Credito PAproveitaCredito(db::Conexao &conexao, const shell::Sessao &sessao, const Credito &credito,
                          const QString &tipoBaixa, const QString &documentoBaixa, const QDate &data,
                          const Decimal &valor);
// The MVINTEG row of a CREDITOS row as it now stands (the caller decides whether the area
// integrates).
void PIntegraCredito(db::Conexao &conexao, const Credito &chave, const QString &acao);
// A client's balance: its "C" amounts less its "M" amounts, every branch.
Decimal FSaldoCreditoCliente(db::Conexao &conexao, const QString &codCliente);
// The same balance within one branch; a blank branch is every branch.
Decimal FSaldoCreditoCliente(db::Conexao &conexao, const QString &codCliente, const QString &codEmpresa);

// Which rows a sale's use of credits reads; blank filters are left out.
struct FiltroCreditos
{
    QString codEmpresa; // blank: every branch
    QStringList tiposDocumento;
    QString documento, codCliente, tipoRegistro, tipoDocumentoBaixa, documentoBaixa;
    // Locked until the caller's transaction ends (a transaction is required), so that another
    // workstation about to spend them waits for this one.
    bool bloqueia = false;
};
// The rows, oldest first (movement date, then the document).
std::vector<Credito> FCreditosFiltrados(db::Conexao &conexao, const FiltroCreditos &filtro);
// The same rows with every column of CREDITOS, as a formula reads them.
db::Resultado FLinhasCreditos(db::Conexao &conexao, const FiltroCreditos &filtro);

} // namespace clientes
