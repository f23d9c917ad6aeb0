#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

// Checks of the supervisor authorisation dialogs: who may release what, and the "/"-separated
// user lists of the permission settings.
namespace seguranca {

enum class SituacaoCredenciais
{
    Aceitas,
    UsuarioInexistente,
    SenhaInvalida,
    // The password (or the finger) is right, but CADUSUA.ATIVO is "N": refused as by the login.
    UsuarioInativo
};

// A CADUSUA row as the dialogs read it, with the verdict on the typed password.
struct CredenciaisUsuario
{
    SituacaoCredenciais situacao = SituacaoCredenciais::UsuarioInexistente;
    QString usuario;
    QString gerente;     // "S" for a manager
    QString liberaTroca; // "S" may release exchanges, "N" may not
    // Initialised, so that a partial initialiser may leave the limits out.
    Decimal percDescMax{};
    Decimal percDescMaxCart{};
    Decimal prazoMedioMax{};

    bool ehGerente() const { return gerente == QLatin1String("S"); }
};

// The user is looked up by the name exactly as typed; the password, trimmed, is checked only
// against CADUSUA.SENHAHASH; a switched-off user is UsuarioInativo. Database errors reach the caller.
CredenciaisUsuario FConfereCredenciais(db::Conexao &conexao, const QString &usuario, const QString &senha);
// The same for a user whose identity is already proven (a recognised finger, a dialog that
// checked the password): no password is asked.
CredenciaisUsuario FCredenciaisDoUsuario(db::Conexao &conexao, const QString &usuario);

// The dialogs' message for credentials that are not accepted ("Usuário desativado!" as the login
// says it); empty for Aceitas.
QString FMensagemCredenciais(SituacaoCredenciais situacao);

// Figures of the sale a release in mode "V" is asked for; the callers may leave them at zero.
struct PedidoAlcada
{
    QString descricaoPrazo; // description of the sale's payment term
    Decimal totalVenda;
    Decimal valorDesconto;
    Decimal percDescontoConcedido;
    Decimal prazoMedio;
};

// PARACAD.PrazoMedioOrc, 0 when empty or negative.
Decimal FPrazoMedioOrc(db::Conexao &conexao);

// Why the supervisor dialog refuses a user whose password matched, empty when it accepts.
// Mode "V" (a sale) admits managers and exchange releasers within their discount and average
// term; every other mode admits managers only.
QString FRecusaAlcada(const CredenciaisUsuario &usuario, const QString &modo, const PedidoAlcada &pedido = {},
                      const Decimal &prazoMedioOrc = {});

// "/" followed by each name and a "/" after each ("/ANA/JOSE/"); "/" for none.
QString FMontaListaUsuarios(const QStringList &nomes);
// Whether the name is in such a list as a whole ("/ANA/" holds ANA, not AN nor ANAMARIA).
bool FUsuarioNaLista(const QString &usuario, const QString &lista);
// Every CADUSUA user, in name order.
QStringList FUsuariosCadastrados(db::Conexao &conexao);

// PARACAD.SolicitaSenhaAlcadaParametros is "S". Database errors reach the caller.
bool FSolicitaSenhaParametros(db::Conexao &conexao);
// The audit row of a manager's release of a parameter form: MOVLOG "PARAMETRO", the first 20
// characters of the key trimmed, action "A", the manager, the server's date and "hh:mm", the
// session's system code. Commits only a transaction of its own; errors reach the caller.
void PRegistraLiberacao(db::Conexao &conexao, shell::Sessao sessao, const QString &chave,
                        const QString &usuario);

} // namespace seguranca
