#include "ModeloPedido.h"

#include <Qt>

#include <iterator>

namespace pdv {

namespace {

using E = EstadoPedido;
using C = ComandoPedido;

// Who may do what is the second half of the rule: the table says where each button leads.
constexpr TransicaoPedido kTransicoes[] = {
    {E::Ocioso, C::Incluir, E::Inclusao},
    {E::Ocioso, C::Alterar, E::Alteracao},
    {E::Ocioso, C::Cancelar, E::Cancelamento},
    {E::Ocioso, C::Consultar, E::Consulta},
    {E::Ocioso, C::Listar, E::Listagem},
    {E::Ocioso, C::Pesquisar, E::Pesquisa},
    // Keying an order: the save buttons close it, F12 hands it to the closing form.
    {E::Inclusao, C::SoGravar, E::Encerrado},
    {E::Inclusao, C::Gravar, E::Encerrado},
    {E::Inclusao, C::Faturar, E::Encerrando},
    {E::Inclusao, C::Voltar, E::Ocioso},
    {E::Alteracao, C::SoGravar, E::Encerrado},
    {E::Alteracao, C::Gravar, E::Encerrado},
    {E::Alteracao, C::Faturar, E::Encerrando},
    {E::Alteracao, C::Voltar, E::Ocioso},
    {E::Cancelamento, C::Voltar, E::Ocioso},
    // A consulted order: its own buttons, and F12 closes it as an alteration would.
    {E::Consulta, C::Alterar, E::Alteracao},
    {E::Consulta, C::Cancelar, E::Cancelamento},
    {E::Consulta, C::Listar, E::Listagem},
    {E::Consulta, C::Faturar, E::Encerrando},
    {E::Consulta, C::Voltar, E::Ocioso},
    {E::Listagem, C::Voltar, E::Ocioso},
    {E::Pesquisa, C::EscolheNaLista, E::Consulta},
    {E::Pesquisa, C::Voltar, E::Ocioso},
    // The closing form: saved, or left (back to the option it came from, resolved by the model).
    {E::Encerrando, C::ConfirmaEncerramento, E::Encerrado},
    {E::Encerrando, C::DesisteEncerramento, E::Encerrando},
    {E::Encerrado, C::ProximoPedido, E::Inclusao},
    {E::Encerrado, C::ConsultaGravado, E::Consulta},
    {E::Encerrado, C::Voltar, E::Ocioso},
};

bool permitidoNoNivel(ComandoPedido comando, NivelAcessoPdv nivel)
{
    switch (comando) {
    case C::Incluir:
    case C::Alterar:
    case C::Listar:
    case C::SoGravar:
    case C::Gravar:
    case C::Faturar:
    case C::ProximoPedido:
        return nivel != NivelAcessoPdv::Consulta;
    case C::Cancelar:
        return nivel == NivelAcessoPdv::Total;
    default:
        return true;
    }
}

} // namespace

QString letraEstado(EstadoPedido estado)
{
    switch (estado) {
    case E::Inclusao:
        return QStringLiteral("I");
    case E::Alteracao:
        return QStringLiteral("A");
    case E::Cancelamento:
        return QStringLiteral("E");
    case E::Consulta:
        return QStringLiteral("C");
    case E::Listagem:
        return QStringLiteral("L");
    case E::Pesquisa:
        return QStringLiteral("P");
    default:
        return {};
    }
}

NivelAcessoPdv nivelDoTexto(const QString &nivel)
{
    const QString n = nivel.trimmed();
    if (n == u"3")
        return NivelAcessoPdv::Total;
    if (n == u"2")
        return NivelAcessoPdv::SemCancelamento;
    return NivelAcessoPdv::Consulta;
}

std::optional<EstadoPedido> FTransicaoPedido(EstadoPedido estado, ComandoPedido comando, NivelAcessoPdv nivel,
                                             bool pedidoCarregado)
{
    if (!permitidoNoNivel(comando, nivel))
        return std::nullopt;
    // A consultation's buttons act on the order it shows.
    if (estado == E::Consulta && !pedidoCarregado && comando != C::Voltar)
        return std::nullopt;
    // An alteration has nothing to save or close until the typed number brings its order.
    if (estado == E::Alteracao && !pedidoCarregado &&
        (comando == C::SoGravar || comando == C::Gravar || comando == C::Faturar))
        return std::nullopt;
    // Only a loaded order that was altered is consulted again once saved.
    if (comando == C::ConsultaGravado && !pedidoCarregado)
        return std::nullopt;
    for (const TransicaoPedido &t : kTransicoes)
        if (t.de == estado && t.comando == comando)
            return t.para;
    return std::nullopt;
}

QString ModeloPedido::opcao() const
{
    if (m_estado == E::Encerrando || m_estado == E::Encerrado) {
        // F12 of a consultation closes the order as an alteration.
        return m_origemEncerramento == E::Consulta ? QStringLiteral("A") : letraEstado(m_origemEncerramento);
    }
    return letraEstado(m_estado);
}

bool ModeloPedido::permite(ComandoPedido comando) const
{
    return FTransicaoPedido(m_estado, comando, m_nivel, m_pedidoCarregado).has_value();
}

bool ModeloPedido::aplica(ComandoPedido comando)
{
    const std::optional<EstadoPedido> para = FTransicaoPedido(m_estado, comando, m_nivel, m_pedidoCarregado);
    if (!para)
        return false;
    const EstadoPedido de = m_estado;
    if (*para == E::Encerrando && de != E::Encerrando)
        m_origemEncerramento = de;
    m_estado = *para;
    if (comando == C::DesisteEncerramento)
        m_estado = m_origemEncerramento;
    if (comando == C::ConfirmaEncerramento && m_origemEncerramento == E::Consulta)
        m_estado = E::Consulta; // back to the consulted order, now saved
    if (m_estado == E::Encerrado && de != E::Encerrando)
        m_origemEncerramento = de;
    if (m_estado == E::Ocioso || m_estado == E::Inclusao || m_estado == E::Pesquisa ||
        m_estado == E::Listagem)
        m_pedidoCarregado = false;
    if (m_estado == E::Consulta && comando == C::EscolheNaLista)
        m_pedidoCarregado = true;
    return true;
}

AcaoEsc FAcaoEsc(const ModeloPedido &modelo, bool temItens, bool importado)
{
    switch (modelo.estado()) {
    case E::Ocioso:
        return AcaoEsc::FechaTela;
    case E::Inclusao:
        return temItens && !importado ? AcaoEsc::PerguntaAbortar : AcaoEsc::Volta;
    case E::Alteracao:
        return temItens ? AcaoEsc::PerguntaGravar : AcaoEsc::Volta;
    case E::Encerrando:
        return AcaoEsc::Nada;
    default:
        return AcaoEsc::Volta;
    }
}

int FTeclaNormalizada(int tecla, int modificadores)
{
    if (tecla == Qt::Key_M && modificadores == int(Qt::ControlModifier))
        return Qt::Key_Return;
    return tecla;
}

} // namespace pdv
