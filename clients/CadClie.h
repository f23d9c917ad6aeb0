#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// What the client register reads and writes besides the save: its settings, the walk-in client,
// the user's rights, deletion or deactivation, the display of a client, the quick search and the
// look-ups by trade name and phone, previous/next.
namespace clientes {

// ---- settings and rights

// The walk-in client "00000000" "CLIENTE AVULSO", inserted when missing (an existing row is
// left as it is, also when another workstation inserts it at the same moment). True when this
// call inserted it.
bool PGaranteClienteAvulso(db::Conexao &conexao);

// ADMIN and MESTRE, or a CADUSUA user with Gerente "S" carrying the full-rights mark: may tick
// "Desativado". The user is bound.
bool FUsuarioGerente(db::Conexao &conexao, const QString &usuario);
// CADUSUA.AutorizaLimCli "S": may edit the credit limit.
bool FAutorizaLimCli(db::Conexao &conexao, const QString &usuario);

// The register's settings for the current user.
struct ConfiguracaoCadClie
{
    QString nivel = QStringLiteral("3"); // the user's level on the form
    bool bloqAltCliNivel2 = false;       // installation setting: level "2" does not alter
    bool codigoDigitado = false;         // PARACAD.CodClienteEmp "M"
    int validadeCadastro = 0;            // PARATLM.ValidadeCadastro, days
    QDate dataMov;                       // DataMovAtual
    bool bloqueiaNovoCliente = false;    // PARACAD.BloqCliAoCadastrar "S"
    bool podeDesativar = false;          // a manager may tick "Desativado"
    bool exibeFichaCadastral = false;    // PARATLM.ExibeFichaCadastralCliente "S"
    bool receitasVisivel = false;        // optical data kept as prescriptions
    bool consultasNoCadastro = false;    // optical consultations kept in the register
};

// The settings (level from the login's table, installation setting BloqAltCliNivel2, PARACAD and
// PARATLM).
ConfiguracaoCadClie FConfiguracaoCadClie(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const QString &nivel);

// The validity the register proposes: the movement date plus the days, null without days.
QDate FValidadeProposta(const QDate &dataMov, int dias);

// ---- deletion and deactivation

// Orders (PEDIDOC, when the table exists) or receivable movements (MOVIREC) of the client in any
// branch of FILIAIS.
bool FClienteTemMovimentos(db::Conexao &conexao, const QString &codCliente);

enum class ResultadoExclusao
{
    Excluido,
    Desativado,
    Mantido, // the clerk said No
};

// What the form asks before a deletion: a client FClienteTemMovimentos finds moved is offered the
// deactivation, one without movements the deletion.
inline const QString PerguntaDesativaCliente = QStringLiteral(
    "Cliente possui movimentos, não podendo assim ser excluído!\rDeseja colocá-lo em situação 'desativado'?");
inline const QString PerguntaExclusaoCliente = QStringLiteral("Confirma exclusão deste cliente?");
// What the clerk agreed to.
enum class ExclusaoCliente
{
    Exclusao,
    Desativacao,
};

// PExclui, once the clerk said Yes: the deactivation (ATIVO "N", integration "A", audit "D"), or
// the deletion with its contacts and complement (integration and audit "E"), refused when the
// client has movements by then. One transaction; a failure is rolled back and thrown as
// ErroNegocio "Ocorreu um erro durante a exclusão do cliente:\r" (or "alteração") + the cause.
ResultadoExclusao PExcluiCliente(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codCliente,
                                 ExclusaoCliente confirmada);

// ---- display

// "(Bloqueado)", "(Desativado)", "(Bloq./Desat.)" or "" (hidden).
QString FTextoSituacao(const QString &ativo, const QString &cliBloqueado);

// A client as the form shows it: field texts by control name, each lookup box's key ("-1" when
// the code is blank) and description, the check boxes.
struct VisaoCliente
{
    QString codigo;
    std::map<QString, QString> campos;
    std::map<QString, QString> chaves;     // lookup box -> key
    std::map<QString, QString> descricoes; // lookup box -> description
    QString situacao;                      // FTextoSituacao
    bool bloqueado = false, desativado = false, malaDireta = true;
    bool juridica = false;      // person type other than "F"
    int tipoClienteIndice = -1; // combo item; -1 none
    QString usuarioResponsavel;
};
// PMostraDados: the client of that code (padded to 8); nullopt when it does not exist.
std::optional<VisaoCliente> FMostraDados(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const QString &codCliente);

// ---- quick search

enum class TipoFiltroCliente
{
    IniciadoPor,
    Contendo,
    EMail,
    NomeFantasia,
};
inline const QStringList ItensTipoFiltro = {QStringLiteral("Iniciado por"), QStringLiteral("Contendo"),
                                            QStringLiteral("E-Mail"), QStringLiteral("Nome Fantasia")};

// The base search query of the grid (the configured columns of CONFPESQUISA "CLIENTE").
QString FSqlPesquisaCliente(db::Conexao &conexao);

struct ConsultaRapida
{
    QString sql;
    QString valor; // bound as :PPESQUISA; empty: no condition
};
// The query of the search line over the base text: the condition before the base's ORDER BY, or
// with " Order By Nome" appended. The typed text only ever becomes the bound value.
ConsultaRapida FMontaPesquisaRapida(const QString &base, TipoFiltroCliente tipo, const QString &texto);
db::Resultado FPesquisaRapida(db::Conexao &conexao, const QString &base, TipoFiltroCliente tipo,
                              const QString &texto);

// The trade-name look-up: the first client with exactly that trade name ("" none).
QString FClientePorFantasia(db::Conexao &conexao, const QString &fantasia);
// The phone look-up: the clients whose phone holds the last five characters, then the first whose
// phone is the typed text exactly ("" none).
QString FClientePorFone(db::Conexao &conexao, const QString &fone);

// Previous/next: by code in Consulta, by name otherwise; codes beginning with F are skipped. ""
// when none.
QString FClienteVizinho(db::Conexao &conexao, bool porCodigo, const QString &codigo, const QString &nome,
                        bool proximo);

// ---- links to other forms

// A credit application (FICHACADASTRAL) of the document when one is given, else of the code. The
// application keeps the document as digits (as its loader reads it), so the masked text the form
// shows is compared by its digits; a mask without digits counts as no document.
bool FExisteFichaCadastral(db::Conexao &conexao, const QString &cgcCpf, const QString &codCliente);
// The question asked when the client has no application yet.
QString FPerguntaNovaFicha(const QString &nome);

} // namespace clientes
