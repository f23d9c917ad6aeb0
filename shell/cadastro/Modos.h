#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The one mode machine's tables, without widgets: the modes a screen runs in, the buttons of a
// register's bar, the states of the bar (a mode plus whether a key or a record is on screen), what
// each state enables and which button leads from it to which mode. The register machine
// (TMaquinaCadastro) runs on them; the other mode screens take their modes and transitions here.
namespace shell {

enum class ModoTela
{
    Nenhum, // idle: only the mode buttons
    Inclusao,
    Alteracao,
    Exclusao,
    Consulta,
    Lista,
    Pesquisa
};

// The letter a mode is stored and passed on as ("I", "A", "E", "C", "L", "P"; empty when idle).
QString FLetraModo(ModoTela modo);
// The mode of such a letter; Nenhum for any other text.
ModoTela FModoDaLetra(const QString &letra);
// Inclusão and Alteração: the modes whose Ok writes the record on screen.
inline bool FModoGrava(ModoTela modo)
{
    return modo == ModoTela::Inclusao || modo == ModoTela::Alteracao;
}

enum class Botao
{
    Incluir,
    Alterar,
    Excluir,
    Consulta,
    Lista,
    Pesquisa,
    Ok,
    Cancelar,
    Anterior,
    Proximo,
    Voltar,
    Sair
};
inline constexpr int QuantidadeBotoes = 12;

struct Botoes
{
    std::array<bool, QuantidadeBotoes> habilitado{};
    bool anteriorProximoVisiveis = true;
    bool &operator[](Botao b) { return habilitado[std::size_t(b)]; }
    bool operator[](Botao b) const { return habilitado[std::size_t(b)]; }
};

// The mode a mode button starts (Incluir → Inclusão ...); none for the other buttons.
std::optional<ModoTela> FModoDoBotao(Botao b);

// The user's level on a mode button: "3" all, "2" all but Excluir, "1" only Consulta and Pesquisa,
// anything else none.
bool FNivelPermiteBotao(const QString &nivel, Botao b);

// The states of the button/input table (mode plus whether a record is on screen).
enum class EstadoCadastro
{
    Ocioso,
    InclusaoAntesDaChave,
    InclusaoComChave, // key accepted or generated
    InclusaoAberta,   // the key open with every field (OpcoesMaquina::chaveComCampos)
    AguardaChave,     // A, E or C before the key
    AlteracaoComRegistro,
    ConsultaComRegistro,
    PesquisaGrade,
    PesquisaEscolhida
};

// One row of the table: what Ok, Cancelar, Anterior/Próximo and Voltar show, whether the inputs
// and the key control are enabled.
struct LinhaEstadoCadastro
{
    EstadoCadastro estado;
    bool ok, cancelar, anteriorProximo, voltar, entradas, chave;
};
const std::vector<LinhaEstadoCadastro> &tabelaEstadosCadastro();
const LinhaEstadoCadastro &linhaEstado(EstadoCadastro e);

// A mode button offered in a state, and the mode it leads to; enabled under the user's level
// unless `semNivel`. A mode button not listed for a state is disabled there and does nothing.
// Cancelar and Voltar lead every state back to idle.
struct TransicaoCadastro
{
    EstadoCadastro de;
    Botao botao;
    ModoTela para;
    bool semNivel = false;
};
const std::vector<TransicaoCadastro> &tabelaTransicoesCadastro();
// The mode the button leads to from the state; none when it is not offered there.
std::optional<ModoTela> FTransicaoCadastro(EstadoCadastro de, Botao b);
// Whether the button is enabled in the state for the level: the state's row for Ok, Cancelar,
// Anterior/Próximo and Voltar, its transitions for the mode buttons; Sair always.
bool FBotaoHabilitado(EstadoCadastro e, Botao b, const QString &nivel);

// A mode button a level does not get on a register (level "2" not altering, say), whatever the state
// offers; `variante`: only on an installation with that variant on (empty: always).
struct BotaoNegado
{
    QString nivel;
    Botao botao;
    QString variante{};
};

// What a register takes of the machine. A button it has not is never enabled, does nothing and
// leaves its key free; the transitions replace the common table; Inclusão may open the key with
// every field (the key checked by Enter and again by Ok, never closed); Ok's save and a deletion
// may end in idle instead of the same mode waiting for the next key.
struct OpcoesMaquina
{
    std::array<bool, QuantidadeBotoes> tem{true, true, true, true, true, true,
                                           true, true, true, true, true, true};
    // The F-key of each button; 0: none.
    std::array<int, QuantidadeBotoes> teclas{2, 3, 4, 5, 6, 8, 9, 0, 0, 0, 0, 0};
    std::vector<TransicaoCadastro> transicoes{}; // empty: tabelaTransicoesCadastro()
    bool chaveComCampos = false;
    bool ociosoAposGravar = false;
    bool ociosoAposAlterar = false; // Ok of an Alteração only
    bool ociosoAposExcluir = false;
    // Ok of an Alteração begun on a record on screen (consulted or chosen) goes back to browsing it, as
    // a record chosen in the search.
    bool registroAposAlterar = false;
    // Ok of an Alteração and a deletion begun on a record on screen end in idle.
    bool ociosoAposNaTela = false;
    std::vector<BotaoNegado> negados{}; // those in effect on this installation

    bool temBotao(Botao b) const { return tem[std::size_t(b)]; }
    int tecla(Botao b) const { return tem[std::size_t(b)] ? teclas[std::size_t(b)] : 0; }
    bool negado(const QString &nivel, Botao b) const;
    // The button F<numero> presses; none when no button of the register answers it.
    std::optional<Botao> botaoDaTecla(int numero) const;
};

// The same under a register's options: a button it has not leads nowhere and is never enabled.
std::optional<ModoTela> FTransicaoCadastro(const OpcoesMaquina &opcoes, EstadoCadastro de, Botao b);
bool FBotaoHabilitado(const OpcoesMaquina &opcoes, EstadoCadastro e, Botao b, const QString &nivel);

} // namespace shell
