#pragma once

#include "shell/cadastro/Modos.h"

#include <QDate>
#include <QString>

#include <array>

// The modes of the client register without its widgets: which buttons and fields the clerk has
// in each state (idle, Inclusão, Alteração, Exclusão, Consulta, the key entry with its F7 cycle,
// the search grid and a client shown from it), by the user's access level. The form applies what
// this says; tests drive it directly.
namespace clientes {

enum class BotaoCliente
{
    Inc,
    Alt,
    Exc,
    Cons,
    Lista,
    Pesq,
    Anterior,
    Proximo,
    Procura,
    Etiqueta,
    Ok,
    Cancelar,
    Imprimir,
    Exportar,
    Importar,
    Receitas,
    CopiaDados,
    IncluirFoto,
    FichaCadastral,
    Voltar,
    Sair,
};
inline constexpr int QuantidadeBotoesCliente = 21;

// The fields the key entry moves between with F7.
enum class CampoChaveCliente
{
    Nenhum,
    Codigo,
    CnpjCpf,
    Fantasia,
    Fone,
};

class TEstadoCadClie
{
public:
    struct Configuracao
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

    Configuracao config;

    // State of the form.
    // Pesquisa: a client chosen in the search grid, shown as in Consulta.
    shell::ModoTela ModoCliente = shell::ModoTela::Nenhum;
    bool ClienteNaTela = false;
    bool BuscaPorCnpj = false, BuscaPorFantasia = false, BuscaPorFone = false;
    bool pesquisaVisivel = false;
    QString statusModo, statusDica; // status bar panels 0 and 1
    QString pagina;                 // page brought forward
    QString foco;                   // control name to focus

    // Fields: the edit state of the pages, and the key fields on their own.
    bool camposHabilitados = false;
    bool codigoHabilitado = false, cnpjHabilitado = false, fantasiaHabilitado = false, foneHabilitado = false;
    bool cnpjSemMascara = false; // the document typed as plain digits while it is a search key
    bool desativadoHabilitado = false, bloqueadoHabilitado = false;
    bool bloqueadoMarcadoNaInclusao = false;
    QDate dtValCad; // proposed validity (Inclusão)
    bool dtValCadHabilitado = true;

    bool habilitado(BotaoCliente b) const { return m_botoes[std::size_t(b)]; }
    void define(BotaoCliente b, bool ligado) { m_botoes[std::size_t(b)] = ligado; }

    // HabilitaOpcao: the idle state by access level.
    void HabilitaOpcao();
    // The four mode buttons (F2 to F5): Inclusão, Alteração, Exclusão or Consulta, then PExecutaOpcao.
    // Ignored when the button is disabled.
    void clica(BotaoCliente b);
    void PExecutaOpcao();
    // Alteração and Exclusão by level once a client is shown.
    void PTestaPermissao();
    // F7 in the key entry: the next search field. False when F7 does nothing now.
    bool F7();
    // The client given in the key entry was found (by code, document, trade name or phone);
    // `validade` is its stored validity (null when none). Returns true when the mode then deletes
    // the client (Exclusão).
    bool clienteEncontrado(const QDate &validade = {}, bool porBusca = false);
    // The search grid: opened (F8), a row chosen (Pesquisa), Voltar/Esc.
    void abrePesquisa();
    void escolhePesquisa(bool achou = true);
    void BtVoltarClick();
    // After a save or a deletion: PVoltaStatus (idle) when the client came from a search, else
    // the mode's next key entry (or a new Inclusão).
    void aposGravacao();
    void aposExclusao();
    // Esc or Cancelar once the abort question (if any) is answered Yes: the mode ends. Returns
    // true when the form may close (Esc in no mode).
    bool esc();
    // Whether leaving now asks "Deseja realmente abortar esta operação?".
    bool perguntaAbandono() const { return shell::FModoGrava(ModoCliente); }
    // The key entry: Alteração, Exclusão or Consulta before a client is shown.
    bool entradaChave() const;
    CampoChaveCliente campoChave() const;

private:
    void estadoEntradaChave();
    void camposEnabled();
    void camposNaoEnabled();
    void limpaBusca();

    std::array<bool, QuantidadeBotoesCliente> m_botoes{};
};

// The validity the register proposes: the movement date plus the days, null without days.
QDate FValidadeProposta(const QDate &dataMov, int dias);

} // namespace clientes
