#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The users register and the users' access configuration, without widgets: what the register
// form reads, checks and writes in CADUSUA, ACESSOS, ACESSOMODULO and CDOPERC_CADUSUA.
namespace seguranca {

inline constexpr const char *UsuarioAdmin = "ADMIN";
inline constexpr const char *UsuarioMestre = "MESTRE";

// ACESSOMODULO.TIPOACESSO, the index of the "Acesso" radio group.
enum TipoAcesso
{
    AcessoTotal = 0,       // "&Total": the full-rights mark in ALFA, no ACESSOS rows needed
    AcessoTotalModulo = 1, // "Total ao M&ódulo": level "3" on every option
    AcessoPersonalizado = 2
};

// Every right: ADMIN, MESTRE, or a user whose register gives the access kind "&Total". The login and
// the screens that keep a button to such users ask this, never the mark itself.
bool FUsuarioDireitosTotais(db::Conexao &conexao, const QString &usuario);

// One CADUSUA row as the register edits it.
struct DadosUsuario
{
    QString usuario;
    QString nome, lotacao, re, cargo, ramal, departamento, equipamento, impressora;
    QString codVendedor, codEmpresa, codComprador, codPerfilCE;
    bool autorizaOC = false, autorizaSolicitacao = false, autorizacaoDireta = false;
    bool autorizaLimCli = false, gerente = false, liberaTroca = false, autorizaDesconto = false;
    bool podeBaixarCheque = false, podeEstornarCheque = false, podeAlterarVoid = false;
    bool ativo = false, aprovaConferenciaOC = false, podeMexerData = false;
    bool alteraDescProdOrc = true, imprimeVendaAPrazo = true;
    Decimal percDescMax, percDescMaxCart, percMaxDescLiq;
    int prazoMedioMax = 0, tempoOcioso = 0;
    bool cancela51 = false, cancela55 = false, cancela56 = false;
    QString codOpercAutorizados, tpVendaAutorizados, tpVendaAutorizadosOrc, precosAAlterar;
    std::array<QByteArray, 3> digitais;
    QString alfa;          // read only: written from the access kind
    bool temSenha = false; // read only: a password hash is stored
};

// One option of the access grid: its path in the menu, its item name and the level marked
// (0 "Sem Acesso" .. 3 "Acesso Total"; -1 when the row carries no mark).
struct LinhaAcesso
{
    QString extenso;
    QString opcao;
    int nivel = 0;
};

// The grid over the main menu's leaves (separators and program-built items left out), with the
// levels of `niveis` (option name upper case → NIVELACESS). Kind 1 marks every option "3".
std::vector<LinhaAcesso> FMontaGradeAcessos(const std::map<QString, QString> &niveis, int tipo);

// Code lists kept as "01/03/07" and the price list "1/2/C".
QStringList FSeparaCodigos(const QString &texto);
QString FJuntaCodigos(const QStringList &codigos);
std::array<bool, 5> FLePrecos(const QString &texto); // Preço 1..4 and Preço Custo
QString FMontaPrecos(const std::array<bool, 5> &marcados);
QString FMontaTiposCancela(bool tipo51, bool tipo55, bool tipo56);

// The statement of the multi-selection dialog over a code/description table. The names are the
// program's own (never typed by the user).
QString FSqlSelecaoCodigos(const QString &tabela, const QString &campoCodigo, const QString &campoDescricao,
                           const QString &filtro);

struct OperacaoUsuario
{
    QString codigo;
    QString descricao;
    bool marcada = false;
};

// What a confirmation of the register writes, all in one transaction.
struct GravacaoUsuario
{
    DadosUsuario dados;
    bool inclusao = false;
    QString senha; // typed; empty on an alteration keeps the stored hash
    int tipoAcesso = AcessoPersonalizado;
    std::vector<LinhaAcesso> grade;       // kinds 1 and 2
    QStringList replicarPara;             // alteration only
    std::optional<QStringList> operacoes; // CDOPERC_CADUSUA choice; empty list: none allowed
};

class CadastroUsuarios
{
public:
    CadastroUsuarios(db::Conexao &conexao, QString sistema);

    db::Conexao &conexao() const { return m_conexao; }
    const QString &sistema() const { return m_sistema; }

    // Refuses the same password as another user's (an installation setting, off by default).
    bool senhaUnicaPorUsuario = false;

    bool existe(const QString &usuario) const;
    QStringList usuarios() const; // in name order
    std::optional<DadosUsuario> carrega(const QString &usuario) const;

    // The stored kind in this system; a user without one gets kind 2 stored and returned.
    int FRetornaTipoAcesso(const QString &usuario);
    // ACESSOS of the user in this system: option → level.
    std::map<QString, QString> niveisAcesso(const QString &usuario) const;
    // Whether the user has any ACESSOS row in any system (what the import asks).
    bool temAcessos(const QString &usuario) const;
    // Active users other than ADMIN and MESTRE, in name order: the replication targets.
    QStringList listaReplicacao() const;

    // Operation types for the per-user dialog: the active CDOPERC rows with the user's marks.
    std::vector<OperacaoUsuario> operacoesDoUsuario(const QString &usuario) const;

    // The user typed in the key field, in the mode ("I", "A", "E"): refused blank, already
    // registered on an inclusion, the built-in administrator, or unknown outside an inclusion
    // (these three clear what was typed). The user found is left in `lido`.
    shell::Recusa FConfereUsuario(const QString &usuario, const QString &modo,
                                  std::optional<DadosUsuario> &lido) const;
    // Checks of a typed password (empty, or in use by another user with the setting on); the
    // Portuguese refusal, empty when it passes.
    QString FVerificaSenha(const QString &usuario, const QString &senha) const;

    // The user, the access kind and rows, the replication and the operation types in one
    // transaction (joined when the caller holds one). Throws shell::ErroNegocio on a refusal and
    // rethrows database errors after the rollback.
    void grava(const GravacaoUsuario &g);
    // Refusal text of a deletion, empty when allowed.
    QString FMotivoNaoExclui(const QString &usuario) const;
    // Deletes the user and every row of it (access rows of every system, access kinds, favourite
    // menu, operation types) in one transaction.
    void exclui(const QString &usuario);

    // Called between the writes of a save or deletion (tests inject a failure there).
    std::function<void(const QString &etapa)> aoGravar;

private:
    void etapa(const QString &nome) const;
    bool existeTabela(const QString &tabela) const;
    void gravaTipoAcesso(const QString &usuario, int tipo);
    void gravaAcessos(const QString &usuario, const std::vector<LinhaAcesso> &grade);
    void replica(const QString &origem, const QStringList &destinos, int tipo);
    void gravaOperacoes(const QString &usuario, const QStringList &codigos);

    db::Conexao &m_conexao;
    QString m_sistema;
};

// The server-only rule of the register: the refusal (the parameter missing, or the register
// opened on a workstation while PARACAD.AcessaCadUsuarioSomenteServidor is "S"); empty when the
// register may open.
QString FVerificaAcessoServidor(db::Conexao &conexao);

// The lines of the access list: ACESSOS rows (all, or those of one user in one system) as
// (column, text) pairs per printed line.
using LinhaImpressa = std::vector<std::pair<int, QString>>;
std::vector<LinhaImpressa> FLinhasListaAcessos(db::Conexao &conexao, const QString &usuario = {},
                                               const QString &sistema = {});

} // namespace seguranca
