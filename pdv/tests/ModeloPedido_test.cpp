#include "pdv/ModeloPedido.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace pdv;
using E = EstadoPedido;
using C = ComandoPedido;
using N = NivelAcessoPdv;

namespace {

// The model brought to a state through the commands the screen would send.
ModeloPedido em(E estado, N nivel = N::Total)
{
    ModeloPedido m(nivel);
    auto vai = [&m](C c) { EXPECT_TRUE(m.aplica(c)); };
    switch (estado) {
    case E::Ocioso:
        break;
    case E::Inclusao:
        vai(C::Incluir);
        break;
    case E::Alteracao:
        vai(C::Alterar);
        m.carregaPedido();
        break;
    case E::Cancelamento:
        vai(C::Cancelar);
        break;
    case E::Consulta:
        vai(C::Consultar);
        m.carregaPedido();
        break;
    case E::Listagem:
        vai(C::Listar);
        break;
    case E::Pesquisa:
        vai(C::Pesquisar);
        break;
    case E::Encerrando:
        vai(C::Incluir);
        vai(C::Faturar);
        break;
    case E::Encerrado:
        vai(C::Incluir);
        vai(C::Gravar);
        break;
    }
    EXPECT_EQ(m.estado(), estado);
    return m;
}

} // namespace

TEST(ModeloPedido, TabelaDeTransicoes)
{
    struct Caso
    {
        E de;
        C comando;
        N nivel;
        std::optional<E> para; // none: refused, nothing changes
    };
    const Caso casos[] = {
        {E::Ocioso, C::Incluir, N::Total, E::Inclusao},
        {E::Ocioso, C::Alterar, N::Total, E::Alteracao},
        {E::Ocioso, C::Cancelar, N::Total, E::Cancelamento},
        {E::Ocioso, C::Consultar, N::Total, E::Consulta},
        {E::Ocioso, C::Listar, N::Total, E::Listagem},
        {E::Ocioso, C::Pesquisar, N::Total, E::Pesquisa},
        {E::Ocioso, C::Faturar, N::Total, std::nullopt},
        {E::Ocioso, C::Gravar, N::Total, std::nullopt},
        {E::Ocioso, C::Voltar, N::Total, std::nullopt},
        // Level "2": everything but the cancellation.
        {E::Ocioso, C::Cancelar, N::SemCancelamento, std::nullopt},
        {E::Ocioso, C::Incluir, N::SemCancelamento, E::Inclusao},
        {E::Consulta, C::Cancelar, N::SemCancelamento, std::nullopt},
        {E::Consulta, C::Alterar, N::SemCancelamento, E::Alteracao},
        // Level "1": consultation and search only.
        {E::Ocioso, C::Incluir, N::Consulta, std::nullopt},
        {E::Ocioso, C::Alterar, N::Consulta, std::nullopt},
        {E::Ocioso, C::Cancelar, N::Consulta, std::nullopt},
        {E::Ocioso, C::Listar, N::Consulta, std::nullopt},
        {E::Ocioso, C::Consultar, N::Consulta, E::Consulta},
        {E::Ocioso, C::Pesquisar, N::Consulta, E::Pesquisa},
        {E::Consulta, C::Alterar, N::Consulta, std::nullopt},
        {E::Consulta, C::Faturar, N::Consulta, std::nullopt},
        // Keying an order: the other options' buttons are off.
        {E::Inclusao, C::Incluir, N::Total, std::nullopt},
        {E::Inclusao, C::Alterar, N::Total, std::nullopt},
        {E::Inclusao, C::Pesquisar, N::Total, std::nullopt},
        {E::Inclusao, C::SoGravar, N::Total, E::Encerrado},
        {E::Inclusao, C::Gravar, N::Total, E::Encerrado},
        {E::Inclusao, C::Faturar, N::Total, E::Encerrando},
        {E::Inclusao, C::Voltar, N::Total, E::Ocioso},
        {E::Alteracao, C::Faturar, N::Total, E::Encerrando},
        {E::Alteracao, C::Cancelar, N::Total, std::nullopt},
        {E::Cancelamento, C::Faturar, N::Total, std::nullopt},
        {E::Cancelamento, C::Voltar, N::Total, E::Ocioso},
        {E::Consulta, C::Alterar, N::Total, E::Alteracao},
        {E::Consulta, C::Cancelar, N::Total, E::Cancelamento},
        {E::Consulta, C::Faturar, N::Total, E::Encerrando},
        {E::Consulta, C::Incluir, N::Total, std::nullopt},
        {E::Listagem, C::Faturar, N::Total, std::nullopt},
        {E::Pesquisa, C::EscolheNaLista, N::Total, E::Consulta},
        {E::Pesquisa, C::Incluir, N::Total, std::nullopt},
        {E::Pesquisa, C::Voltar, N::Total, E::Ocioso},
        // The closing form owns the order: the screen's buttons wait.
        {E::Encerrando, C::Incluir, N::Total, std::nullopt},
        {E::Encerrando, C::Faturar, N::Total, std::nullopt},
        {E::Encerrando, C::Voltar, N::Total, std::nullopt},
        {E::Encerrando, C::ConfirmaEncerramento, N::Total, E::Encerrado},
        {E::Encerrando, C::DesisteEncerramento, N::Total, E::Inclusao},
        {E::Encerrado, C::ProximoPedido, N::Total, E::Inclusao},
        {E::Encerrado, C::Voltar, N::Total, E::Ocioso},
        {E::Encerrado, C::Faturar, N::Total, std::nullopt},
    };
    for (const Caso &c : casos) {
        ModeloPedido m = em(c.de, c.nivel);
        const QString antes = m.opcao();
        const bool aplicou = m.aplica(c.comando);
        const std::string nome = "de " + std::to_string(int(c.de)) + " comando " +
                                 std::to_string(int(c.comando)) + " nível " + std::to_string(int(c.nivel));
        EXPECT_EQ(aplicou, c.para.has_value()) << nome;
        EXPECT_EQ(m.estado(), c.para.value_or(c.de)) << nome;
        if (!aplicou) {
            EXPECT_EQ(m.opcao(), antes) << nome;
        }
    }
}

TEST(ModeloPedido, LetrasDasOpcoes)
{
    EXPECT_EQ(em(E::Ocioso).opcao(), QString());
    EXPECT_EQ(em(E::Inclusao).opcao(), QStringLiteral("I"));
    EXPECT_EQ(em(E::Alteracao).opcao(), QStringLiteral("A"));
    EXPECT_EQ(em(E::Cancelamento).opcao(), QStringLiteral("E"));
    EXPECT_EQ(em(E::Consulta).opcao(), QStringLiteral("C"));
    EXPECT_EQ(em(E::Listagem).opcao(), QStringLiteral("L"));
    EXPECT_EQ(em(E::Pesquisa).opcao(), QStringLiteral("P"));
    // The closing keeps the letter of the order it closes.
    EXPECT_EQ(em(E::Encerrando).opcao(), QStringLiteral("I"));
}

TEST(ModeloPedido, ConsultaSemPedidoSoVolta)
{
    ModeloPedido m(N::Total);
    ASSERT_TRUE(m.aplica(C::Consultar));
    EXPECT_FALSE(m.pedidoCarregado());
    EXPECT_FALSE(m.aplica(C::Alterar));
    EXPECT_FALSE(m.aplica(C::Faturar));
    EXPECT_EQ(m.estado(), E::Consulta);
    EXPECT_TRUE(m.aplica(C::Voltar));
}

TEST(ModeloPedido, F12NaConsultaFechaComoAlteracaoEVoltaAConsulta)
{
    ModeloPedido m = em(E::Consulta);
    ASSERT_TRUE(m.aplica(C::Faturar));
    EXPECT_EQ(m.opcao(), QStringLiteral("A"));
    ASSERT_TRUE(m.aplica(C::ConfirmaEncerramento));
    EXPECT_EQ(m.estado(), E::Consulta);
    EXPECT_TRUE(m.pedidoCarregado());
    // Left without saving: the consultation again, too.
    ASSERT_TRUE(m.aplica(C::Faturar));
    ASSERT_TRUE(m.aplica(C::DesisteEncerramento));
    EXPECT_EQ(m.estado(), E::Consulta);
}

TEST(ModeloPedido, PedidoEncerradoComecaOProximo)
{
    ModeloPedido m = em(E::Encerrando);
    ASSERT_TRUE(m.aplica(C::ConfirmaEncerramento));
    EXPECT_EQ(m.opcao(), QStringLiteral("I"));
    ASSERT_TRUE(m.aplica(C::ProximoPedido));
    EXPECT_EQ(m.estado(), E::Inclusao);
    // An alteration saved with F11 closes as "A" and may start a new order too.
    ModeloPedido a = em(E::Alteracao);
    ASSERT_TRUE(a.aplica(C::Gravar));
    EXPECT_EQ(a.opcao(), QStringLiteral("A"));
    ASSERT_TRUE(a.aplica(C::Voltar));
    EXPECT_EQ(a.estado(), E::Ocioso);
}

// A saved alteration of a loaded order goes back to its consultation, still loaded; a saved new
// order has nothing to consult.
TEST(ModeloPedido, AlteracaoGravadaVoltaAConsulta)
{
    struct Caso
    {
        E de;
        C gravacao;
        std::optional<E> para;
    };
    const Caso casos[] = {
        {E::Alteracao, C::SoGravar, E::Consulta},
        {E::Alteracao, C::Gravar, E::Consulta},
        {E::Inclusao, C::SoGravar, std::nullopt},
        {E::Inclusao, C::Gravar, std::nullopt},
    };
    for (const Caso &c : casos) {
        ModeloPedido m(N::Total);
        ASSERT_TRUE(m.aplica(c.de == E::Alteracao ? C::Alterar : C::Incluir));
        if (c.de == E::Alteracao)
            m.carregaPedido();
        ASSERT_TRUE(m.aplica(c.gravacao));
        EXPECT_EQ(m.aplica(C::ConsultaGravado), c.para.has_value()) << int(c.de) << " " << int(c.gravacao);
        EXPECT_EQ(m.estado(), c.para.value_or(E::Encerrado));
        EXPECT_EQ(m.pedidoCarregado(), c.para.has_value());
    }
}

// F3 from idle asks the order number first: the final buttons wait for the order, the way back
// does not.
TEST(ModeloPedido, AlteracaoSemPedidoNaoFecha)
{
    struct Caso
    {
        C comando;
        bool carregado;
        std::optional<E> para;
    };
    const Caso casos[] = {
        {C::SoGravar, false, std::nullopt}, {C::Gravar, false, std::nullopt},
        {C::Faturar, false, std::nullopt},  {C::Voltar, false, E::Ocioso},
        {C::SoGravar, true, E::Encerrado},  {C::Gravar, true, E::Encerrado},
        {C::Faturar, true, E::Encerrando},  {C::Voltar, true, E::Ocioso},
    };
    for (const Caso &c : casos) {
        ModeloPedido m(N::Total);
        ASSERT_TRUE(m.aplica(C::Alterar));
        if (c.carregado)
            m.carregaPedido();
        const std::string nome =
            "comando " + std::to_string(int(c.comando)) + " carregado " + std::to_string(c.carregado);
        EXPECT_EQ(m.permite(c.comando), c.para.has_value()) << nome;
        EXPECT_EQ(m.aplica(c.comando), c.para.has_value()) << nome;
        EXPECT_EQ(m.estado(), c.para.value_or(E::Alteracao)) << nome;
    }
}

TEST(ModeloPedido, NiveisDoTexto)
{
    EXPECT_EQ(nivelDoTexto(QStringLiteral("3")), N::Total);
    EXPECT_EQ(nivelDoTexto(QStringLiteral("2")), N::SemCancelamento);
    EXPECT_EQ(nivelDoTexto(QStringLiteral("1")), N::Consulta);
    // Anything unknown gets the least.
    EXPECT_EQ(nivelDoTexto(QStringLiteral("")), N::Consulta);
    EXPECT_EQ(nivelDoTexto(QStringLiteral("9")), N::Consulta);
}

TEST(ModeloPedido, CtrlMEhEnter)
{
    EXPECT_EQ(FTeclaNormalizada(Qt::Key_M, Qt::ControlModifier), Qt::Key_Return);
    EXPECT_EQ(FTeclaNormalizada(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier), Qt::Key_M);
    EXPECT_EQ(FTeclaNormalizada(Qt::Key_M, 0), Qt::Key_M);
}

TEST(ModeloPedido, UltimoDegrauDoEsc)
{
    struct Caso
    {
        E estado;
        bool temItens, importado;
        AcaoEsc acao;
    };
    const Caso casos[] = {
        {E::Ocioso, false, false, AcaoEsc::FechaTela},
        {E::Inclusao, false, false, AcaoEsc::Volta},
        {E::Inclusao, true, false, AcaoEsc::PerguntaAbortar},
        {E::Inclusao, true, true, AcaoEsc::Volta}, // a quote's or reservation's order
        {E::Alteracao, true, false, AcaoEsc::PerguntaGravar},
        {E::Alteracao, false, false, AcaoEsc::Volta},
        {E::Consulta, true, false, AcaoEsc::Volta},
        {E::Pesquisa, false, false, AcaoEsc::Volta},
        {E::Encerrando, true, false, AcaoEsc::Nada},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FAcaoEsc(em(c.estado), c.temItens, c.importado), c.acao) << int(c.estado);
}
