#include "prescriptions/EstadoReceitas.h"
#include "prescriptions/tests/support/PedidoLentes.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace receitas;

namespace {

using teste::kLente;

// An order of two lenses of a family that demands prescriptions, for one client, seller and doctor.
class EstadoReceitasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::PCadastrosPedidoLentes(*cx);
        p = teste::FDigitacaoPedidoLentes("2");
    }
    void pedido(const char *faturado)
    {
        cx->executar(
            QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                           "VALUES ('01', '55', '00000123', '00000010', :PFAT)"),
            {{QStringLiteral("PFAT"), QString::fromLatin1(faturado)}});
    }
    static ReceitaNaTela tela(const QString &lod, const QString &loe = {})
    {
        ReceitaNaTela t;
        t.datas.receita = QStringLiteral("05/03/2026");
        t.datas.programada = QStringLiteral("15/03/2026");
        t.datas.saidaLab = t.datas.entrega = QStringLiteral("  /  /    ");
        t.codCliente = QStringLiteral("10");
        t.codMedico = QStringLiteral("1");
        t.lentes[0].produto = lod;
        t.lentes[0].medidas[0] = QStringLiteral("-1,25");
        t.lentes[1].produto = loe;
        if (!loe.isEmpty())
            t.lentes[1].medidas[0] = QStringLiteral("2");
        return t;
    }
    // Opened on the order for keying, the expected delivery date typed.
    static void digitacao(TEstadoReceitas &e)
    {
        e.abre();
        e.abreParaAlteracao(false);
        e.previstaTexto = QStringLiteral("20/03/2026");
    }
    // What the screen reads of an answer: the refusal's text, or the notice of an accepted one.
    static QString dito(const TEstadoReceitas::Recusa &r)
    {
        if (r.recusada() || r.avisos.empty())
            return r.texto;
        return r.avisos.front().texto;
    }
    // F2, the screen filled, Gravar.
    TEstadoReceitas::Recusa inclui(TEstadoReceitas &e, ReceitaNaTela t)
    {
        e.novaReceita();
        return e.gravaReceita(t);
    }
    int cabecalhos()
    {
        return cx->consultar(QStringLiteral("SELECT CODIGO FROM CAB_RECEITAOFTALMOLOGICA")).quantidade();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    ParametrosDigitacao p;
    TColReceitas receitas;
};

TEST_F(EstadoReceitasTest, SemReceitasInclusaoComReceitasAlteracao)
{
    {
        TEstadoReceitas e(*cx, receitas, p);
        e.abre();
        EXPECT_TRUE(e.botoes().incVisivel);
        EXPECT_FALSE(e.botoes().altVisivel);
        EXPECT_FALSE(e.botoes().exc);
        EXPECT_EQ(e.nomeVendedor(), QStringLiteral("JOAO"));
    }
    auto r = std::make_shared<TReceita>();
    r->Codigo = QStringLiteral("-1");
    receitas.PAdiciona(r);
    TEstadoReceitas e(*cx, receitas, p);
    e.abre();
    EXPECT_FALSE(e.botoes().incVisivel);
    EXPECT_TRUE(e.botoes().altVisivel);
    EXPECT_TRUE(e.botoes().exc);
    EXPECT_TRUE(e.botoes().imprimirOft);
}

TEST_F(EstadoReceitasTest, PedidoFaturadoGravaNoOkENaoExcluiTodas)
{
    pedido("S");
    TEstadoReceitas e(*cx, receitas, p);
    digitacao(e);
    const auto g = inclui(e, tela(kLente));
    EXPECT_EQ(dito(g), S("Receita incluída com sucesso.")) << g.campo.toStdString();
    EXPECT_EQ(e.podeExcluirTodas(), S("Pedido já faturado. Não é possível excluir receitas."));
    QString final;
    const auto r = e.ok(final);
    ASSERT_TRUE(dito(r).startsWith(S("Não foram informadas todas as receitas"))) << dito(r).toStdString();
    ASSERT_EQ(dito(inclui(e, tela(kLente))), S("Receita incluída com sucesso."));
    ASSERT_TRUE(dito(e.ok(final)).isEmpty());
    EXPECT_EQ(final, S("Receita gravada com sucesso."));
    EXPECT_EQ(cabecalhos(), 2);
    ASSERT_EQ(receitas.quantidade(), 2); // reloaded: stored codes
    EXPECT_EQ(receitas.FReceita(0)->Codigo, QStringLiteral("00000001"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT DATAPREVISTAENTREGA FROM PEDIDOC"))
                  .primeira()
                  .data(u"DATAPREVISTAENTREGA"),
              QDate(2026, 3, 20));
}

TEST_F(EstadoReceitasTest, PedidoAbertoSoConcluiSemGravar)
{
    pedido("N");
    TEstadoReceitas e(*cx, receitas, p);
    digitacao(e);
    ASSERT_EQ(dito(inclui(e, tela(kLente, kLente))), S("Receita incluída com sucesso."));
    QString final;
    ASSERT_TRUE(dito(e.ok(final)).isEmpty());
    EXPECT_EQ(final, S("Operação concluída com sucesso."));
    EXPECT_EQ(cabecalhos(), 0); // the order screen saves them with the order
    EXPECT_EQ(e.resultado(true).quantidade(), 1);
}

TEST_F(EstadoReceitasTest, SomenteLeituraPorStatusDoPedidoOuNivel)
{
    pedido("N");
    const struct
    {
        const char *status, *nivel;
        bool leitura;
    } casos[] = {{"01", "3", false}, {"02", "3", true}, {"03", "3", true},
                 {"01", "2", false}, {"01", "1", true}, {"01", "0", true}};
    for (const auto &c : casos) {
        cx->executar(QStringLiteral("UPDATE PEDIDOC SET CODSTATUSPEDIDO = :P"),
                     {{QStringLiteral("P"), QString::fromLatin1(c.status)}});
        auto q = p;
        q.nivelAcesso = QString::fromLatin1(c.nivel);
        TEstadoReceitas e(*cx, receitas, q);
        e.abre();
        EXPECT_EQ(e.somenteLeitura(), c.leitura) << c.status << "/" << c.nivel;
        EXPECT_EQ(e.botoes().inc || e.botoes().alt || e.botoes().exc, !c.leitura)
            << c.status << "/" << c.nivel;
        EXPECT_TRUE(e.botoes().sair);
        e.abreParaAlteracao(true);
        EXPECT_EQ(e.botoes().incOft, !c.leitura) << c.status << "/" << c.nivel;
    }
}

TEST_F(EstadoReceitasTest, TerceiraLenteRecusadaECodigosProvisoriosUnicos)
{
    TEstadoReceitas e(*cx, receitas, p);
    digitacao(e);
    ASSERT_EQ(dito(inclui(e, tela(kLente))), S("Receita incluída com sucesso."));
    ASSERT_EQ(dito(inclui(e, tela(kLente))), S("Receita incluída com sucesso."));
    const auto terceira = inclui(e, tela(kLente));
    EXPECT_EQ(dito(terceira), S("Todas as quantidades do produto ") + kLente + S(" já estão sendo usadas."));
    EXPECT_EQ(terceira.campo, QStringLiteral("LOD_Produto"));
    e.cancelaReceita();
    e.excluiReceita(0); // -1 goes; its unit comes back
    ASSERT_EQ(dito(inclui(e, tela(kLente))), S("Receita incluída com sucesso."));
    QStringList codigos;
    for (const auto &r : receitas.itens())
        codigos << r->Codigo;
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("-2"), QStringLiteral("-3")}));
    EXPECT_EQ(e.excluidas().quantidade(), 1);
    // Numbers come from the branch generator, one per inclusion.
    EXPECT_LT(receitas.FReceita(0)->NumReceita, receitas.FReceita(1)->NumReceita);
}

TEST_F(EstadoReceitasTest, ChecagensDaGravacao)
{
    TEstadoReceitas e(*cx, receitas, p);
    digitacao(e);
    const struct
    {
        const char *caso;
        std::function<void(ReceitaNaTela &)> muda;
        const char *mensagem, *campo;
    } casos[] = {
        {"sem graus", [](ReceitaNaTela &t) { t.lentes[0].medidas[0].clear(); },
         "Informe os graus para o produto referente ao olho direito - longe.", "LOD_Produto"},
        {"graus sem produto", [](ReceitaNaTela &t) { t.lentes[3].medidas[2] = QStringLiteral("90"); },
         "Informe um produto para os graus informados para o olho esquerdo - perto.", "POE_Produto"},
        {"eixo negativo", [](ReceitaNaTela &t) { t.lentes[0].medidas[2] = QStringLiteral("-5"); },
         "O campo eixo deve ser maior que zero.", "LOD_Eixo"},
        {"produto fora da lista",
         [](ReceitaNaTela &t) { t.lentes[1].produto = QStringLiteral("999999 - OUTRO"); },
         "Selecione um item da lista.", "LOE_Produto"},
        {"médico desconhecido", [](ReceitaNaTela &t) { t.codMedico = QStringLiteral("77"); },
         "Médico não cadastrado.", "CodMedico"},
        {"médico em branco", [](ReceitaNaTela &t) { t.codMedico.clear(); },
         "O campo médico não pode ficar em branco.", "CodMedico"},
        {"status 03 sem saída do laboratório", [](ReceitaNaTela &t) { t.status = QStringLiteral("03"); },
         "Data de saída do laboratório não pode ficar em branco.", "DataSaidaLab"},
        {"nenhum produto",
         [](ReceitaNaTela &t) {
             t.lentes[0].produto.clear();
             t.lentes[0].medidas[0].clear();
         },
         "Informe um produto para esta receita.", "LOD_Produto"},
    };
    for (const auto &c : casos) {
        auto t = tela(kLente);
        c.muda(t);
        const auto r = inclui(e, t);
        EXPECT_EQ(dito(r), S(c.mensagem)) << c.caso;
        EXPECT_EQ(r.campo, QLatin1String(c.campo)) << c.caso;
        e.cancelaReceita();
    }
    EXPECT_TRUE(receitas.vazia());
    // Waiting for the paper prescription: dates and doctor may stay blank; a degree typed ends the wait.
    auto t = tela(kLente);
    t.aguardando = true;
    t.codMedico.clear();
    t.datas.receita = t.datas.programada = QStringLiteral("  /  /    ");
    ASSERT_EQ(dito(inclui(e, t)), S("Receita incluída com sucesso."));
    EXPECT_EQ(receitas.FReceita(0)->AguardandoReceita, 0);
}

TEST_F(EstadoReceitasTest, CancelarDevolveReceitasEQuantidadesDaEntrada)
{
    auto guardada = std::make_shared<TReceita>();
    guardada->Codigo = QStringLiteral("-1");
    guardada->Cor = QStringLiteral("AZUL");
    guardada->CodCliente = QStringLiteral("00000010");
    guardada->Itens.LOD.produto = kLente;
    guardada->Itens.LOD.codProd = QStringLiteral("000100");
    guardada->Itens.LOD.codGrade = kGradePadrao;
    receitas.PAdiciona(guardada);
    TEstadoReceitas e(*cx, receitas, p);
    e.abre();
    EXPECT_EQ(e.alocacao().linha(QStringLiteral("000100"), kGradePadrao)->quantidade, 1);
    e.abreParaAlteracao(true);
    e.previstaTexto = QStringLiteral("20/03/2026");
    ReceitaNaTela t;
    ASSERT_TRUE(e.alteraReceita(0, t).isEmpty());
    t.cor = QStringLiteral("VERDE");
    t.codMedico = QStringLiteral("1");
    t.datas.receita = QStringLiteral("05/03/2026");
    t.lentes[0].medidas[0] = QStringLiteral("1");
    ASSERT_EQ(dito(e.gravaReceita(t)), S("Receita alterada com sucesso."));
    e.excluiReceita(0);
    EXPECT_EQ(e.alocacao().linha(QStringLiteral("000100"), kGradePadrao)->quantidade, 2);
    e.cancelar();
    ASSERT_EQ(receitas.quantidade(), 1);
    EXPECT_EQ(receitas.FReceita(0)->Cor, QStringLiteral("AZUL"));
    EXPECT_EQ(e.alocacao().linha(QStringLiteral("000100"), kGradePadrao)->quantidade, 1);
    EXPECT_TRUE(e.excluidas().vazia());
    EXPECT_EQ(e.resultado(false).FReceita(0)->Cor, QStringLiteral("AZUL"));

    e.excluiTodas();
    EXPECT_TRUE(receitas.vazia());
    EXPECT_TRUE(e.resultado(false).vazia());
    EXPECT_EQ(e.excluidas().quantidade(), 1);
}

TEST_F(EstadoReceitasTest, CanceladaGravadaNaoSeAltera)
{
    auto r = std::make_shared<TReceita>();
    r->Codigo = QStringLiteral("00000004");
    r->Cancelada = true;
    receitas.PAdiciona(r);
    auto nova = std::make_shared<TReceita>();
    nova->Codigo = QStringLiteral("-1");
    nova->Cancelada = true;
    receitas.PAdiciona(nova);
    TEstadoReceitas e(*cx, receitas, p);
    e.abre();
    e.abreParaAlteracao(true);
    ReceitaNaTela t;
    EXPECT_EQ(e.alteraReceita(0, t), S("Receita cancelada não pode ser alterada."));
    EXPECT_TRUE(e.alteraReceita(1, t).isEmpty());
}

// Each field left with Enter runs only its own checks; what they rewrite comes back on the screen.
TEST_F(EstadoReceitasTest, CampoDeixadoComEnter)
{
    cx->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, DT_VALCAD) VALUES "
                                "('00000011', 'JOSE VENCIDO', 'S', '2026-03-10')"));
    cx->executar(
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000012', 'INATIVO', 'N')"));
    TEstadoReceitas e(*cx, receitas, p);
    e.abre();
    e.abreParaAlteracao(false);
    const struct
    {
        const char *campo;
        std::function<void(ReceitaNaTela &)> muda;
        const char *mensagem;
        bool limpa;
        std::function<void(const ReceitaNaTela &)> confere;
    } casos[] = {
        {"CodCliente", [](ReceitaNaTela &t) { t.codCliente = QStringLiteral("10"); }, "", false,
         [](const ReceitaNaTela &t) {
             EXPECT_EQ(t.codCliente, QStringLiteral("00000010"));
             EXPECT_EQ(t.nomeCliente, QStringLiteral("MARIA DA SILVA"));
         }},
        {"CodCliente",
         [](ReceitaNaTela &t) { t.codCliente.clear(); },
         "Cliente não pode ficar em branco.",
         true,
         {}},
        {"CodCliente",
         [](ReceitaNaTela &t) { t.codCliente = QStringLiteral("12"); },
         "Cliente não cadastrado.",
         true,
         {}},
        {"CodCliente",
         [](ReceitaNaTela &t) { t.codCliente = QStringLiteral("11"); },
         "Data da renovação do cliente vencida em 10/03/2026!\rPara realizar vendas para este cliente, "
         "atualize "
         "o campo \"Renovar em\" do cadastro de clientes.",
         true,
         {}},
        {"CodMedico", [](ReceitaNaTela &t) { t.codMedico = QStringLiteral("1"); }, "", false,
         [](const ReceitaNaTela &t) {
             EXPECT_EQ(t.codMedico, QStringLiteral("00000001"));
             EXPECT_EQ(t.nomeMedico, QStringLiteral("DR JOSE"));
         }},
        {"CodMedico",
         [](ReceitaNaTela &t) { t.codMedico = QStringLiteral("7"); },
         "Médico não cadastrado.",
         true,
         {}},
        {"LOD_Esferico", [](ReceitaNaTela &t) { t.lentes[0].medidas[0] = QStringLiteral("1,5"); }, "", false,
         [](const ReceitaNaTela &t) { EXPECT_EQ(t.lentes[0].medidas[0], QStringLiteral("1,50")); }},
        {"POE_Eixo",
         [](ReceitaNaTela &t) { t.lentes[3].medidas[2] = QStringLiteral("-1"); },
         "O campo eixo deve ser maior que zero.",
         false,
         {}},
        {"LOE_Esferico",
         [](ReceitaNaTela &t) { t.lentes[1].medidas[0] = QStringLiteral("1.5"); },
         "Devem ser informados apenas valores numéricos!",
         false,
         {}},
        {"LOD_LenteEquilibrio",
         [](ReceitaNaTela &t) { t.lentes[0].medidas[0].clear(); },
         "Informe os graus para o produto referente ao olho direito - longe.",
         false,
         {}},
        {"POD_LenteEquilibrio",
         [](ReceitaNaTela &t) { t.lentes[2].lenteEquilibrio = true; },
         "Informe um produto para a lente de equilíbrio do olho direito - perto.",
         false,
         {}},
        {"MostraStatusReceita",
         [](ReceitaNaTela &t) {
             t.status = QStringLiteral("04");
             t.aguardando = true;
         },
         "O status da receita não pode ser alterado para \"Entregue\" pois a mesma está \"Aguardando "
         "Receita\".",
         false, [](const ReceitaNaTela &t) { EXPECT_EQ(t.status, QStringLiteral("01")); }},
        {"MostraStatusReceita",
         [](ReceitaNaTela &t) { t.status.clear(); },
         "O campo status da receita não pode ficar em branco.",
         false,
         {}},
        {"DataReceita",
         [](ReceitaNaTela &t) { t.datas.receita = QStringLiteral("11/03/2026"); },
         "A data da receita não pode ser maior que a data do movimento.",
         true,
         {}},
        {"DataPrevistaEntrega", [](ReceitaNaTela &t) { t.datas.programada = QStringLiteral("  /  /    "); },
         "", false,
         [](const ReceitaNaTela &t) { EXPECT_EQ(t.datas.programada, QStringLiteral("19/03/2026")); }},
    };
    for (const auto &c : casos) {
        e.novaReceita();
        auto t = tela(kLente);
        t.status = QStringLiteral("01");
        e.previstaTexto = QStringLiteral("20/03/2026");
        c.muda(t);
        const auto r = e.confereCampo(QString::fromLatin1(c.campo), t);
        EXPECT_EQ(dito(r), S(c.mensagem)) << c.campo << " " << qPrintable(dito(r));
        EXPECT_EQ(r.limpaCampo, c.limpa) << c.campo;
        if (c.confere)
            c.confere(t);
        e.cancelaReceita();
    }
}

// The expected date left with Enter is checked against the prescriptions already listed.
TEST_F(EstadoReceitasTest, PrevistaContraAsReceitasDaLista)
{
    TEstadoReceitas e(*cx, receitas, p);
    digitacao(e);
    ASSERT_EQ(dito(inclui(e, tela(kLente))), S("Receita incluída com sucesso."));
    ReceitaNaTela t;
    e.previstaTexto = QStringLiteral("12/03/2026"); // before the listed laboratory date 15/03
    const auto r = e.confereCampo(QStringLiteral("DataPrevistaEntrega"), t);
    EXPECT_EQ(dito(r),
              S("A data prevista para entrega não pode ser menor que a data programada do laboratório."));
    EXPECT_TRUE(r.limpaCampo);
    e.previstaTexto = QStringLiteral("04/03/2026"); // before the prescription's date 05/03
    EXPECT_EQ(dito(e.confereCampo(QStringLiteral("DataPrevistaEntrega"), t)),
              S("A data prevista para entrega não pode ser menor que a data da receita."));
}

// The client consultation: every prescription of the patient, of any order, only to look at and print.
TEST_F(EstadoReceitasTest, ConsultaDoClienteMostraTodasAsReceitasDoPaciente)
{
    pedido("S");
    {
        TEstadoReceitas e(*cx, receitas, p);
        digitacao(e);
        ASSERT_EQ(dito(inclui(e, tela(kLente))), S("Receita incluída com sucesso."));
        ASSERT_EQ(dito(inclui(e, tela(kLente))), S("Receita incluída com sucesso."));
        QString final;
        ASSERT_EQ(dito(e.ok(final)), QString());
    }
    // Another order's prescription of the same patient, and one of another patient.
    cx->executar(QStringLiteral(
        "UPDATE CAB_RECEITAOFTALMOLOGICA SET CODPEDIDO = '00000124' WHERE CODIGO = '00000002'"));
    cx->executar(
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000020', 'OUTRO', 'S')"));
    TColReceitas outras;
    {
        auto p2 = p;
        p2.codCliente = QStringLiteral("00000020");
        TEstadoReceitas e(*cx, outras, p2);
        digitacao(e);
        auto t = tela(kLente);
        t.codCliente = QStringLiteral("20");
        e.novaReceita();
        ASSERT_EQ(dito(e.gravaReceita(t)), S("Receita incluída com sucesso."));
        ASSERT_EQ(cabecalhos(), 2); // not stored: the order is not this one's
    }

    TColReceitas doCliente;
    ParametrosDigitacao pc;
    pc.codCliente = QStringLiteral("00000010");
    TEstadoReceitas e(*cx, doCliente, pc);
    e.abreParaCliente();
    EXPECT_EQ(doCliente.quantidade(), 2);
    EXPECT_TRUE(e.somenteLeitura());
    EXPECT_EQ(e.nomeCliente(), QStringLiteral("MARIA DA SILVA"));
    const auto &b = e.botoes();
    EXPECT_FALSE(b.incVisivel);
    EXPECT_FALSE(b.alt || b.exc || b.ok || b.cancelar || b.incOft || b.excOft);
    EXPECT_TRUE(b.sair && b.imprimirOft);
    EXPECT_EQ(e.mostra(*doCliente.FReceita(0)).lentes[0].produto, kLente); // the stored product text
}

// Names are read through the declared lookups only, with the code bound.
TEST_F(EstadoReceitasTest, NomesPelasPesquisasDeclaradas)
{
    EXPECT_EQ(shell::nomePorCodigo(*cx, pesquisaMedicos(), QStringLiteral("00000001")),
              QStringLiteral("DR JOSE"));
    EXPECT_EQ(shell::nomePorCodigo(*cx, shell::pesquisaClientes(), QStringLiteral("1' OR '1")), QString());
    const shell::PesquisaCampo injetada{QStringLiteral("MEDICO"), QStringLiteral("CODIGO"),
                                        QStringLiteral("Nome FROM CLIENTE --")};
    EXPECT_THROW(shell::nomePorCodigo(*cx, injetada, QString()), db::ErroUso);
}

} // namespace
