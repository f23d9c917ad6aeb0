#pragma once

#include <QString>

#include <optional>

// The counter order screen without its widgets: which option it is in and what each button and
// key may do there. The screen only binds it: a command the table does not allow in the current
// state does nothing.
namespace pdv {

// The screen's options: idle (""), the six of the bottom buttons, and the closing hand-off of F12
// with the order just closed.
enum class EstadoPedido
{
    Ocioso,
    Inclusao,
    Alteracao,
    Cancelamento,
    Consulta,
    Listagem,
    Pesquisa,
    Encerrando,
    Encerrado
};

// "", "I", "A", "E", "C", "L", "P"; the closing states keep the letter of the option they came from.
QString letraEstado(EstadoPedido estado);

// What the bottom buttons and the keys ask.
enum class ComandoPedido
{
    Incluir,              // F2 BtInc
    Alterar,              // F3 BtAlt
    Cancelar,             // F4 BtExc
    Consultar,            // F5 BtCons
    Listar,               // F6 BtLista
    Pesquisar,            // F8 BtPesq
    SoGravar,             // F10 BtSoGrava
    Gravar,               // F11 BtGravar
    Faturar,              // F12 BtFaturar: the closing form takes the order
    EscolheNaLista,       // Enter or double click on the search list: consultation of that order
    ConfirmaEncerramento, // the closing form saved the order
    DesisteEncerramento,  // the closing form was left without saving
    ProximoPedido,        // after a closed order: the next inclusion starts
    ConsultaGravado,      // after a saved alteration: the consultation of the order just saved
    Voltar,               // BtVoltar, BtCancelar, the Esc ladder's last step: back to idle
};

// Access levels of the screen (FNivelAcesso of the security service): "3" all, "2" no
// cancellation, "1" consultation only.
enum class NivelAcessoPdv
{
    Consulta = 1,
    SemCancelamento = 2,
    Total = 3
};
NivelAcessoPdv nivelDoTexto(const QString &nivel);

// One row of the transition table.
struct TransicaoPedido
{
    EstadoPedido de;
    ComandoPedido comando;
    EstadoPedido para;
};

// The state `comando` leads to from `estado` at `nivel`, or none when it is not allowed. Whether an
// order is loaded matters to Alterar and Cancelar from a consultation (the loaded order's buttons).
std::optional<EstadoPedido> FTransicaoPedido(EstadoPedido estado, ComandoPedido comando, NivelAcessoPdv nivel,
                                             bool pedidoCarregado);

class ModeloPedido
{
public:
    explicit ModeloPedido(NivelAcessoPdv nivel) : m_nivel(nivel) {}

    EstadoPedido estado() const { return m_estado; }
    // The option letter (`Opcao`): in the closing states, that of the option being closed.
    QString opcao() const;
    bool pedidoCarregado() const { return m_pedidoCarregado; }
    NivelAcessoPdv nivel() const { return m_nivel; }

    bool permite(ComandoPedido comando) const;
    // Applies the command when the table allows it; false (nothing changed) otherwise.
    bool aplica(ComandoPedido comando);
    // An order was found by its number or chosen in the list (consultation, alteration,
    // cancellation, listing); idle and inclusion forget it.
    void carregaPedido() { m_pedidoCarregado = true; }

private:
    NivelAcessoPdv m_nivel;
    EstadoPedido m_estado = EstadoPedido::Ocioso;
    // The option F12 came from: a consultation's closing works as an alteration and returns to it.
    EstadoPedido m_origemEncerramento = EstadoPedido::Ocioso;
    bool m_pedidoCarregado = false;
};

// The last step of the Esc ladder, once no panel, box or list of the screen took the key.
enum class AcaoEsc
{
    FechaTela,       // idle: the screen closes
    PerguntaAbortar, // kMsgAbortarPdv; Yes cancels the order without asking again
    PerguntaGravar,  // kMsgGravarAlteracoes; Yes saves with F10, else F11
    Volta,           // back to idle (BtCancelar, BtVoltar)
    Nada,            // the closing form has the order
};
inline const QString kMsgAbortarPdv = QStringLiteral("Você tem certeza que deseja abortar este PDV?");
inline const QString kMsgGravarAlteracoes = QStringLiteral("Você deseja gravar as alterações realizadas?");

// `temItens`: a product on the first line or more than one item line; `importado`: the order came
// from a quote or a reservation (nothing typed of one's own to lose).
AcaoEsc FAcaoEsc(const ModeloPedido &modelo, bool temItens, bool importado);

// Ctrl+M alone as Enter (Qt::Key_Return); other keys unchanged.
int FTeclaNormalizada(int tecla, int modificadores);

} // namespace pdv
