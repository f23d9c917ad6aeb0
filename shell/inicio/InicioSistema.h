#pragma once

#include "platform/PdvLocal.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace shell {

// Where the start looks for its files and what it calls to bring the schema up to date.
struct AmbienteInicio
{
    QString pastaAtual;      // "Caminho.Dir" and "caminho.ini"
    QString pastaExecutavel; // "Corvane.ini" and the local table
    // The default main database (the installation's alias): used without "Caminho.Dir" and
    // "caminho.ini", and as the fallback of a wrong "Caminho.Dir".
    QString bancoPadrao;
    // The backup of a new database's schema shipped with the program (none: the steps build it).
    QString copiaEsquema;
    // The new database itself, made by the steps when the program was built: a first start copies
    // it (much quicker than the restore), the backup staying for an engine that cannot open it.
    QString bancoPronto;
    // Runs the pending update steps on the main connection; returns the failures, one line each.
    std::function<QStringList(db::Conexao &)> atualizaBanco;
    // Whether the database on the connection has steps to run; none: the file is not copied first.
    std::function<bool(db::Conexao &)> temPassosPendentes;
    // What a database the start creates gets once its steps ran (criaBancoAusente's `iniciaBancoNovo`).
    std::function<void(db::Conexao &)> iniciaBancoNovo;
    // Shows a message of the start when it arises (the ui's box): the start runs before the main
    // window exists and a warning must come before a long update, not after it. Unset: the
    // messages are only kept (DadosMenuPrin::avisos()).
    std::function<void(const Aviso &)> avisa;
};

// Creates the local database file when it does not exist, with every step of `atualiza` (which
// returns the failures), under arquivoBancoEmConstrucao() and renamed into place once they all
// succeeded; a temporary file left by an interrupted creation is removed first. It runs under the
// lock of arquivoTravaDoBanco(), so a start that comes meanwhile waits and then finds the finished
// database (false). Throws when the lock file cannot be opened, or the creation or a step fails
// (no database is left then). True when it created one. With `copiaEsquema` (a backup made by
// db::Conexao::copiarBanco) the new database is restored from it first, and `atualiza` runs the
// steps it does not hold; a missing or unreadable backup leaves every step to `atualiza`.
// With `bancoPronto` (a new database made by the steps at build time) the new database is that
// file's copy, and `atualiza` runs the steps it does not hold; one the engine cannot open (an older
// format) leaves the backup to make it. `iniciaBancoNovo` then writes what a new database starts with
// (its failure fails the creation); it never runs on a database that already existed.
bool criaBancoAusente(const db::Conexao::Parametros &parametros,
                      const std::function<QStringList(db::Conexao &)> &atualiza,
                      const QString &copiaEsquema = {}, const QString &bancoPronto = {},
                      const std::function<void(db::Conexao &)> &iniciaBancoNovo = {});
QString arquivoBancoEmConstrucao(const QString &arquivo);
// The file beside a local database whose lock the creation and the copy before an update hold
// (one at a time, not reentrant: `atualiza` must not call these functions on the same database).
QString arquivoTravaDoBanco(const QString &arquivo);

// The copy of a local database kept beside it while its update steps run: a step killed halfway
// can leave a file the engine finds damaged, and only a run that did not end leaves the copy.
QString arquivoCopiaAntesDaAtualizacao(const QString &arquivo);
// A byte copy on the disk before it takes the name `destino`, read once the database engine has
// let go of `origem` (waiting up to `esperaMs`); empty when done, else why not.
QString copiaArquivo(const QString &origem, const QString &destino, int esperaMs = 10000);
// Puts back the copy an interrupted update left, before anything attaches the file, so its
// steps run again from where they started; a half-made copy is removed. A copy another start is
// still working with is waited for (under the database's lock); throws when that lock file cannot
// be opened. True when it restored.
bool restauraCopiaDeAtualizacao(const db::Conexao::Parametros &parametros);
// Runs `atualiza` on the connection. A local database with steps pending is copied first, with
// the connection and the `outras` attached to it closed meanwhile and attached again; the copy
// is removed once the steps end, whatever their result, and the database's lock is held until
// then. A copy that cannot be made (the lock file included) is reported to `avisa` before the
// steps run without it.
QStringList atualizaComCopia(db::Conexao &conexao, const std::vector<db::Conexao *> &outras,
                             const std::function<bool(db::Conexao &)> &temPassosPendentes,
                             const std::function<QStringList(db::Conexao &)> &atualiza,
                             const std::function<void(const Aviso &)> &avisa);

// The default main database file: $CORVANE_BANCO, else "Corvane.gdb" in the user's data folder.
QString bancoPadraoDoUsuario();

// Reads "Corvane.ini" [Conexao] Usuario and Senha (scrambled) from the folder; blank values keep
// the given ones. A missing file reads nothing; one group or others may read is refused
// (ErroNegocio) when it holds them.
void PLeCredenciaisIni(const QString &pastaExecutavel, db::Conexao::Parametros &parametros);
// The installation variants "Corvane.ini" turns on: the keys of [Variantes] whose value is "S".
QStringList FLeVariantesIni(const QString &pastaExecutavel);

// The non-visual part of the main window: the connections, the parameter tables that stay
// loaded for the whole run and the start-up sequence. Forms reach it through the main window.
class DadosMenuPrin
{
public:
    explicit DadosMenuPrin(AmbienteInicio ambiente);
    ~DadosMenuPrin();

    // The start-up sequence, on the session the program has so far. Its messages go, in order, to
    // the environment's `avisa` and to avisos(). An error that escapes a step comes last, as an
    // error, and stops the sequence: then pronto() is false and erroInicio() says why, and the
    // program must not offer its menus.
    bool FormCreate(Sessao sessao = {});
    bool pronto() const { return m_pronto; }
    const QString &erroInicio() const { return m_erroInicio; }
    // The database file is held by another program (opened without a server): the program ends.
    bool bancoEmUso() const { return m_bancoEmUso; }
    // The session as the start left it: the one given, with what the start read (system code,
    // version, titles, base year, integration, variants, folder, shift tolerance, rounding, fuel
    // group); what it did not reach stays as given. The ui makes it the program's.
    const Sessao &sessao() const { return m_sessao; }
    // Every message of the start and of FExisteParamEcf so far, in order.
    const std::vector<Aviso> &avisos() const { return m_avisos; }

    // The BDE-style and the dbExpress-style handles of the main database are one connection
    // with one transaction, so work split over both still commits or rolls back as one.
    db::Conexao &CnCorvane() { return *m_cnCorvane; }
    db::Conexao &DbCorvane() { return *m_cnCorvane; }
    db::Conexao &CnCorvaneLocal() { return *m_cnCorvaneLocal; }
    db::Conexao &cnCorvaneFinanceiro() { return *m_cnCorvaneFinanceiro; }

    // Parameter tables: those the start itself reads are loaded by it, the others at their first
    // use after each start (an error reading one is thrown there).
    const db::Resultado &ParaCad() const { return m_paraCad; }
    const db::Resultado &ParaPesq() const { return sobDemanda("PARAPESQ", m_paraPesq); }
    const db::Resultado &Empresa() const { return m_empresa; }
    const db::Resultado &Acessos() const { return sobDemanda("ACESSOS", m_acessos); }
    const db::Resultado &RelatorP() const { return sobDemanda("RELATORP", m_relatorP); }
    const db::Resultado &RlPadrao() const { return sobDemanda("RLPADRAO", m_rlPadrao); }
    const db::Resultado &CadUsua() const { return m_cadUsua; }
    const db::Resultado &ParaFat() const { return sobDemanda("PARAFAT", m_paraFat); }
    const db::Resultado &Filiais() const { return m_filiais; }
    const db::Resultado &QParamEcf() const { return m_paramEcf; }
    const db::Resultado &CdOperc() const { return sobDemanda("CDOPERC", m_cdOperc); }
    const db::Resultado &ParaPosto() const { return m_paraPosto; }
    // The workstation's local table, prepared at start.
    platform::PdvLocal *PDVLocal() { return m_pdvLocal ? &*m_pdvLocal : nullptr; }
    // Re-reads one of them after a form changed it (by table name, e.g. "PARACAD"); PARAMECF
    // only where FExisteParamEcf() said it exists.
    void recarrega(const QString &tabela);

    // Captions of the branch pop-up: CodEmpresa + " -  " + NomeEmpresa, every FILIAIS row as last
    // read (recarrega("FILIAIS") sees the branches registered since).
    QStringList itensPopEmpresa() const;
    // "Corvane For Windows -" followed by the version text.
    const QString &Caption() const { return m_caption; }
    // Panel texts of the status bar after an activation.
    QStringList paineisStatus(const Sessao &sessao) const;
    // The user is bound to one branch (CADUSUA.CodEmpresa filled): no branch pop-up for them.
    bool usuarioPresoAFilial(const QString &usuario) const;

    // True when table PARAMECF exists; the first time it is missing, says so once per run.
    bool FExisteParamEcf();

    // Background picture: the file named by PARACAD.LOGOTIPO when it loads and is a ".BMP",
    // else the IMAGEMFUNDO row of `usuario`, else the row "ALL". `carrega` tries to load bytes or
    // a file and tells whether it worked. Errors are silent and leave the picture as it was.
    struct ImagemFundo
    {
        QString arquivo;  // set when the picture comes from a file
        QByteArray bytes; // set when it comes from the database
    };
    std::optional<ImagemFundo> PCarregaImagemFundo(const QString &usuario,
                                                   const std::function<bool(const ImagemFundo &)> &carrega);
    // Saving a background: the chosen file name (possibly empty) goes to PARACAD.LOGOTIPO...
    void GravaLogotipo(const QString &arquivo);
    // ...and, once the picture loaded, the file's bytes to the IMAGEMFUNDO row of `usuario`.
    // Throws ErroNegocio with the warning the user is shown.
    void GravaImagemUsuario(const QString &usuario, const QString &arquivo);

private:
    void conectaBancoPrincipal();
    void PConfiguraConexoesDbx();
    void abreTabelas();
    const db::Resultado &sobDemanda(const char *tabela, const db::Resultado &membro) const;
    void avisa(TipoMensagem tipo, const QString &titulo, const QString &texto);
    void avisaBancoEmUso(const QString &banco);

    AmbienteInicio m_ambiente;
    std::unique_ptr<db::Conexao> m_cnCorvane;
    std::unique_ptr<db::Conexao> m_cnCorvaneLocal;
    std::unique_ptr<db::Conexao> m_cnCorvaneFinanceiro;
    db::Conexao::Parametros m_parametrosBde;
    db::Resultado m_paraCad, m_paraPesq, m_empresa, m_acessos, m_relatorP, m_rlPadrao, m_cadUsua, m_paraFat,
        m_filiais, m_paramEcf, m_cdOperc, m_paraPosto;
    // The tables read since the start began (upper-case names).
    QSet<QString> m_lidas;
    std::optional<platform::PdvLocal> m_pdvLocal;
    QString m_caption;
    bool m_avisouParamEcf = false;
    bool m_pronto = false;
    bool m_bancoEmUso = false;
    QString m_erroInicio;
    Sessao m_sessao;
    std::vector<Aviso> m_avisos;
};

} // namespace shell
