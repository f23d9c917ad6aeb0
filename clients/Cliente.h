#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The client record: what the client form fills, and the one save that writes it with its
// complement, accounts per branch and contacts, in one transaction.
namespace clientes {

// One line of the contacts grid; a line without a name is dropped by the save.
struct ContatoCliente
{
    QString contato{}, telefone{}, email{}, departamento{}, fax{};
    bool enviaNfe = false; // "Enviar Nfe" marked
};

// One line of the accounts list: the branch and the reduced account code as typed.
struct ContaFilial
{
    QString codEmpresa;
    QString contaRedu;
};

struct ClienteModelo
{
    QString modo = QStringLiteral("I"); // "I" inclusion, "A" alteration
    QString codCliente;                 // typed (CodClienteEmp "M") or of the alteration; set by the save
    // CLIENTE columns as the form holds them (names of colunasCliente()); in an alteration only
    // these are rewritten, so an absent CGCCPF keeps the stored document.
    std::map<QString, db::Valor> valores;
    QString enderecoNfe, numeroNfe, complementoNfe;
    QString ctCtBred; // the current branch's account ("Conta Contábil")
    // The accounts list; none: never opened in this edit. A branch the list leaves out keeps its
    // stored account; one sent with an empty account loses it.
    std::optional<std::vector<ContaFilial>> contas;
    std::vector<ContatoCliente> contatos;
    bool usaNotaEletronica = false; // the installation issues NF-e or NFS-e
    // What the save leaves for the form to show, in order, also when it fails: a complement that
    // could not be written (the rest is saved), then an inclusion's code.
    std::vector<shell::Aviso> avisos;
};

// The CLIENTE columns the form writes. Those the save keeps to itself (CTCTBRED, NOMESOCIO, the
// sale dates, DATA_ULT_ALTERACAO, CODREPRESENTANTE, TIPOVENDA) are not among them.
const QStringList &colunasCliente();

// The client's integration row (when the integration is on) with the row as stored, inside the
// caller's transaction.
void PGravaMvIntegCliente(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codCliente,
                          const QString &acao);

// PARACAD.CodClienteEmp "S": codes carry the branch (codEmpresa); "M": typed; otherwise "00".
QString FPrefixoCodigoCliente(db::Conexao &conexao, const QString &codEmpresa);

// Hands out the next number of the prefix's counter (inside the caller's transaction) as the
// code; true when no client has that code yet.
bool FGeraCodigoCliente(db::Conexao &conexao, const QString &codEmpresa, QString &codigo);

// Saves the client, its complement, accounts and contacts, the integration and audit rows, in
// one transaction: a failure leaves nothing of the save, counter included, and is thrown as
// ErroNegocio "Ocorreu um erro durante a inclusão do cliente:\r" (or "alteração") + the cause.
// An inclusion keeps "O código deste cliente é " + code in `avisos`. Returns the code.
QString PGravaCliente(db::Conexao &conexao, const shell::Sessao &sessao, ClienteModelo &cliente);

// The stored accounts: every branch's row in branch order, and the current branch's account.
struct ContasCliente
{
    std::vector<ContaFilial> contas;
    QString ctCtBred;
};
ContasCliente FCarregaContasCliente(db::Conexao &conexao, const QString &codEmpresaAtual,
                                    const QString &codCliente);

std::vector<ContatoCliente> FCarregaContatosCliente(db::Conexao &conexao, const QString &codCliente,
                                                    bool usaNotaEletronica);

// A CNPJ/CPF as it is stored and compared: its letters and digits, without the mask's dots,
// slash, hyphen and blanks.
QString FDocumentoGravado(const QString &texto);
// A CEP as it is stored: its digits.
QString FCepGravado(const QString &texto);

// The street, number and complement as the complement row stores them: trimmed, runs of blanks
// as one.
QString FNormalizaParteEndereco(const QString &texto);

// Copies the client's CLIENTE row to the same row of a second database (every column the
// remote table has, by name; one missing here is an error), over a connection of its own opened
// for the copy and closed at the end; answers the form's message "Dados exportados com sucesso.". A failure
// leaves the remote database unchanged and is thrown as ErroNegocio "Ocorreu um erro durante a exportação do
// cliente:\r" + the cause.
shell::Aviso btExportarClick(db::Conexao &local, const db::Conexao::Parametros &remota,
                             const QString &codCliente);

} // namespace clientes
