#pragma once

#include "shell/cadastro/Modos.h"

#include <QString>
#include <QStringList>

#include <array>

// The modes of the product register without its widgets: which buttons and fields the clerk has
// in each state (idle, Inclusão, Alteração, Exclusão, Consulta, the search grid and a product
// taken from it), by the user's access level and the numbering mode; what Esc and the function
// keys do. The form applies what this says; tests drive it directly.
namespace produtos {

enum class BotaoProduto
{
    Inc,
    Alt,
    Exc,
    Cons,
    Lista,
    Procura,
    Pesq,
    Etiqueta,
    Ok,
    Cancelar,
    Anterior,
    Proximo,
    Exportar,
    Repetir,            // copy another product into the one being included
    CalculaCusto,       // F11
    OutrosFornecedores, // F12
    DadosEstatisticos,  // F9
    IncluirFoto,
    EstLocal,
    Sair,
};
inline constexpr int QuantidadeBotoesProduto = 20;

// A drop-down list open when Esc is pressed (the first Esc closes it and goes no further).
enum class ListaAberta
{
    Nenhuma,
    Local,
    ClasFisc,
    SubGrupo,
    Segmento,
    Mensagem00,
    Mensagem01,
    Mensagem02,
    Mensagem03,
    TipoProd, // the production indicator: cleared, then the Esc goes on
};

// What an Esc asks of the form.
struct RespostaEsc
{
    QString limpa;              // control emptied
    QStringList foco;           // controls to focus, the first enabled one
    QString pagina;             // page brought forward for the focus
    bool pergunta = false;      // "Deseja realmente abortar esta operação?" first (ends on Yes)
    bool encerra = false;       // the operation ends (PCancelaOperacao)
    bool fecha = false;         // the form closes
    bool voltaPesquisa = false; // back from the search grid
};

class TEstadoCadProd
{
public:
    struct Configuracao
    {
        QString nivel = QStringLiteral("3"); // the user's level on the form
        int esquemaCodigo = 0;               // numbering mode; -1 refuses Inclusão
        bool acessoTotal = false;            // ADMIN or MESTRE
        bool controlaFracionado = false;     // PARAFAT.ControlaProdutoFracionado "S"
        bool estoqueLocal = false;           // stock per storage location
        bool exportar = false;               // a secondary database exists
    };
    Configuracao config;

    shell::ModoTela Opcao = shell::ModoTela::Nenhum;
    bool ProdutoNaTela = false;     // a product shown after a consultation or a search
    bool veioDaConsulta = false;    // the product under Alteração came from "C" or "P"
    bool pesquisaVisivel = false;   // the search grid in place of the pages
    QString statusModo, statusDica; // status bar panels 0 and 1
    QString foco;                   // control to focus
    QString campoPesquisado;        // "Código" after Consulta, "Descrição" after Pesquisa
    QString mensagem;               // a notice the last action gives (shown as information)

    // Fields.
    bool camposHabilitados = false;
    bool codigoHabilitado = false, referenciaHabilitada = false;
    bool desativadoHabilitado = false;
    bool fracionadoMarcado = false; // ticked by a new Inclusão
    bool limpaCampos = false;       // the last action cleared the fields
    bool mostraProduto = false;     // the last action shows the product again (Alteração on screen)
    bool excluiAgora = false;       // Exclusão on a product on screen: the deletion runs now

    bool habilitado(BotaoProduto b) const { return m_botoes[std::size_t(b)]; }
    void define(BotaoProduto b, bool ligado) { m_botoes[std::size_t(b)] = ligado; }

    // HabilitaOpcao: the idle state (mode "C" while a product is on screen) by access level.
    void HabilitaOpcao();
    // The four mode buttons (F2 to F5) set the mode and run PExecutaOpcao; ignored when disabled.
    void clica(BotaoProduto b);
    void PExecutaOpcao();
    // Alteração and Exclusão by level once a product is shown in consultation.
    void PTestaPermissao();
    // The code given in A, E or C was found and the product shown.
    void produtoEncontrado();
    // F8: the search grid; a row taken (VoltaCons); back from it (PVoltarDaPesquisa).
    void abrePesquisa();
    void VoltaCons();
    void PVoltarDaPesquisa();
    // After Ok: "I" starts the next inclusion; "A" goes back to the product in "P" when it came
    // from a consultation or search, else waits for the next code.
    void aposGravacao();
    // Cancelar or an Esc that ends the operation: the idle state, fields cleared and disabled.
    void PCancelaOperacao();
    // Esc with `lista` open (or none).
    RespostaEsc esc(ListaAberta lista) const;
    // Whether Cancelar asks before ending.
    bool perguntaAbandono() const { return shell::FModoGrava(Opcao); }
    // F2..F12: the button the key presses now (false: the key does nothing). `naPaginaPrecos`
    // for F12, which acts only on the prices page and never in Inclusão.
    bool teclaFuncao(int numero, bool naPaginaPrecos, BotaoProduto &botao) const;
    // The stock-per-location button, against the location field.
    bool estoqueLocalHabilitado(bool codigoPreenchido) const;

private:
    void camposNaoEnabled();
    void camposEnabled();
    void botoesPorNivel();

    std::array<bool, QuantidadeBotoesProduto> m_botoes{};
};

} // namespace produtos
