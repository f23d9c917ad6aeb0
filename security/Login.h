#pragma once

#include "shell/db/Conexao.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The login without its window: the checks of user, password, movement date and branch, the
// failure count, the start of work (access levels, accounting mask, the session of the branch,
// cash entry period) and the first-start ADMIN password. The results carry the messages for the
// window (a shell::Recusa: the warnings, then the refusal's box) and say what it must do with its
// fields.
namespace seguranca {

// True when any of the four stock-ledger triggers is missing or inactive.
bool FTriggerMvGeralDesativos(db::Conexao &conexao);

// A leaf of the menu that the access pass cannot take: the program must not start.
class ErroItemMenu : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

// The shell's access pass, refused (ErroItemMenu, in menu order) at the first leaf the user may
// open whose name is longer than 8 characters or that has no hint.
shell::ResultadoAcesso FPassoAcessoLogin(const std::vector<shell::ItemMenu> &arvore,
                                         const std::function<QString(const QString &)> &nivelItem,
                                         bool acessoTotal);

struct FilialLogin
{
    QString codigo, nome, estado, cgc, endereco, codCidade, mascaraCtb;
};

enum class CampoLogin
{
    Nenhum,
    Usuario,
    Senha,
    DataMov,
    Filial
};

// What a field check tells its edit.
struct ResultadoCampo
{
    shell::Recusa recusa;                 // refused: the box, and whether the edit is cleared
    CampoLogin foco = CampoLogin::Nenhum; // the edit to focus when the check fails
    QString texto;                        // the field's rewritten text when it passed
    bool ok() const { return recusa.aceita(); }
};

// What the user's row says about the other fields.
struct EstadoUsuario
{
    bool achado = false;
    QString codEmpresa;           // the branch to show; empty: as typed
    bool filialHabilitada = true; // code and list may be changed
    bool listaHabilitada = true;  // the branch list may be opened
    bool dataHabilitada = false;  // another movement date may be typed
};

enum class Desfecho
{
    Recusado, // the window stays open
    Aceito,   // the session started: close the window
    Encerrar  // the program ends
};

struct EntradaLogin
{
    QString usuario;
    QString senha;
    QString dataMov;
    QString codEmpresa;
    bool usuarioHabilitado = true; // false on the lock screen: the user stays as it was
    bool listaComFoco = false;
    // The user came from a fingerprint identification: there is no password to check.
    bool porDigital = false;
};

struct ResultadoLogin
{
    Desfecho desfecho = Desfecho::Recusado;
    // What the window shows first, in order: the warnings, then (Recusado, Encerrar) the box.
    shell::Recusa recusa;
    shell::Sessao sessao; // Aceito: the session given with the user, branch, date and accounts
    CampoLogin foco = CampoLogin::Nenhum;
    bool limparUsuario = false;
    bool limparSenha = false;
    bool limparData = false;
    bool limparFilial = false;
    QString dataMov;    // what the date field shows afterwards
    QString codEmpresa; // what the branch code shows afterwards
    shell::ResultadoAcesso acesso;
    int tempoOciosoMs = 0; // 0: no idle lock
    // The branch's register lacks its CNPJ, address or city ("Atualize o cadastro da filial."):
    // the window opens it after the login.
    bool atualizarFilial = false;
};

class TLogin
{
public:
    // Reads what the window shows at creation: the company name, the server date, the active
    // branches and the branch parameters. `arvore` is the menu the access pass runs over.
    explicit TLogin(db::Conexao &conexao, const std::vector<shell::ItemMenu> &arvore = shell::FArvoreMenu());

    const QString &nomeEmpresa() const { return m_nomeEmpresa; }
    const QString &dataServidor() const { return m_dataServidor; } // "dd/mm/yyyy", read once
    const std::vector<FilialLogin> &filiais() const { return m_filiais; }
    const FilialLogin *filial(const QString &codigo) const;
    // Each showing: the branches again (the registers may have changed them).
    void recarrega();
    // The branch the window offers: the one shown when it is active, else the first active one;
    // empty without active branches.
    QString filialProposta(const QString &mostrada) const;
    // PARACAD.AbrirComboFiliais = "S"; nullopt when the column does not exist.
    std::optional<bool> abrirComboFiliais() const { return m_abrirCombo; }
    // The branch this workstation is bound to (PARACAD.ACESSOFILIALLOCAL = 1); empty when free.
    QString filialLocal();
    int tentativas() const { return m_tentativas; }

    // The showing's refusal: the triggers message; refused when the program must end.
    shell::Recusa recusaPorTriggers();

    // A new database has no ADMIN password: it is asked before anyone logs in.
    bool precisaSenhaAdmin();
    // Stores the hash of the ADMIN password (the row is created when missing); refused with the
    // message of an empty, unconfirmed or unsaved password.
    shell::Recusa definirSenhaAdmin(const QString &senha, const QString &confirmacao);

    // The password change's check of the typed user and password: refused (Recusado, or Encerrar
    // at the fifth failure) as "&Ok" refuses them, each refusal counted; Aceito opens the change.
    ResultadoLogin confereTrocaSenha(const QString &usuario, const QString &senha);

    ResultadoCampo verificaUsuario(const QString &usuario, EstadoUsuario *estado = nullptr);
    // `anoBase`: the session's century pivot; a suspicious year comes back as the refusal's warning.
    ResultadoCampo verificaData(const QString &texto, int anoBase);
    ResultadoCampo verificaFilial(const QString &codigo, bool listaComFoco);

    // "&Ok": every check, the password, the failure count and on success the start of work on
    // `sessao` (the program's so far: the system code is read from it).
    ResultadoLogin valida(const EntradaLogin &entrada, shell::Sessao sessao);

private:
    struct Usuario;
    std::optional<Usuario> leUsuario(const QString &usuario);
    EstadoUsuario estadoDe(const Usuario &u);
    // The messages of one "&Ok" or password change, in the order they arose.
    using Mensagens = std::vector<shell::Aviso>;
    bool contaTentativa(Mensagens &m); // true on the failure that ends the program
    // The unknown user, wrong password and switched-off user refusals, counted; true when refused.
    bool recusaCredenciais(const std::optional<Usuario> &u, const EntradaLogin &e, ResultadoLogin &r,
                           Mensagens &m);
    bool acessoTotal(const Usuario &u) const;
    void iniciaSistema(const Usuario &u, ResultadoLogin &r, Mensagens &m);
    void atualizaPeriodoCaixa(const shell::Sessao &sessao, Mensagens &m);

    db::Conexao &m_conexao;
    const std::vector<shell::ItemMenu> &m_arvore;
    QString m_nomeEmpresa;
    QString m_dataServidor;
    std::vector<FilialLogin> m_filiais;
    std::optional<bool> m_abrirCombo;
    int m_tentativas = 0;
};

} // namespace seguranca
