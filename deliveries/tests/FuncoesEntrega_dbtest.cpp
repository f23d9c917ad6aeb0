#include "deliveries/Entregas.h"
#include "deliveries/FuncoesEntrega.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class FuncoesEntregaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.DataMovAtual = QStringLiteral("10/03/2025");
    }

    std::int64_t cabecalho(const QString &empresa, const QString &documento,
                           const QString &tipo = QStringLiteral("55"))
    {
        const auto id = FProximoIdEntregaC(*cx);
        cx->executar(
            QStringLiteral(
                "INSERT INTO ENTREGAC (CODEMPRESA, IDENTREGAC, DOCUMENTO, TIPO) VALUES (:E, :I, :D, :T)"),
            {{QStringLiteral("E"), empresa},
             {QStringLiteral("I"), id},
             {QStringLiteral("D"), documento},
             {QStringLiteral("T"), tipo}});
        return id;
    }
    std::int64_t item(const QString &empresa, std::int64_t idC, const QString &tipo,
                      const QString &status = {}, const QString &filial = {})
    {
        const auto id = FProximoIdEntregaI(*cx);
        cx->executar(
            QStringLiteral(
                "INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI, IDENTREGAC, CODPROD, TIPOENTREGA, "
                "QUANTIDADE, STATUS, FILIALRETIRADA, DATAENTREGA) VALUES (:E, :I, :C, '000001', :T, 1, "
                ":S, :F, :DE)"),
            {{QStringLiteral("E"), empresa},
             {QStringLiteral("I"), id},
             {QStringLiteral("C"), idC},
             {QStringLiteral("T"), tipo},
             {QStringLiteral("S"), status.isEmpty() ? db::Valor() : db::Valor(status)},
             {QStringLiteral("F"), filial.isEmpty() ? db::Valor() : db::Valor(filial)},
             {QStringLiteral("DE"), QDate(2025, 3, 1)}});
        return id;
    }
    QStringList itens(std::int64_t idC, const QString &empresa = QStringLiteral("01"))
    {
        QStringList r;
        for (const auto &l :
             cx->consultar(QStringLiteral("SELECT TIPOENTREGA, STATUS FROM ENTREGAI WHERE IDENTREGAC = :C "
                                          "AND CODEMPRESA = :E ORDER BY IDENTREGAI"),
                           {{QStringLiteral("C"), idC}, {QStringLiteral("E"), empresa}}))
            r << l.texto(u"TIPOENTREGA") + QLatin1Char(':') + l.texto(u"STATUS");
        return r;
    }
    int conta(const QString &sql) { return int(cx->consultar(sql).primeira().inteiro(u"N")); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

TEST_F(FuncoesEntregaTest, ParametrosPadraoEDoBanco)
{
    EXPECT_FALSE(FUsaControleEntrega(*cx));
    EXPECT_FALSE(FUtilizaTipoProduto(*cx));
    EXPECT_FALSE(FEntregaItensOutraFilial(*cx));
    EXPECT_EQ(PUnidadeCaminhao(*cx), QStringLiteral("CM"));
    EXPECT_EQ(PParamImprimeEntregaFinalPDV(*cx), QStringLiteral("0"));
    EXPECT_EQ(PLeParamEntrega(*cx, QStringLiteral("REMONTADEFINEENTREGA")), QStringLiteral("S"));
    // A name that is no column (or tries to be SQL) reads as empty.
    EXPECT_TRUE(PLeParamEntrega(*cx, QStringLiteral("X FROM RDB$DATABASE --")).isEmpty());
    cx->executar(QStringLiteral("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'"));
    EXPECT_FALSE(FUsaControleEntrega(*cx));
    cx->executar(QStringLiteral("UPDATE PARAPDV SET CONTROLEENTREGAPDV = 'S'"));
    if (!cx->consultar(QStringLiteral("SELECT 1 AS N FROM PARAPDV")).vazio()) {
        EXPECT_TRUE(FUsaControleEntrega(*cx));
    }
    cx->executar(QStringLiteral("UPDATE PARAMENTREGA SET UNIDADECAMINHAO = ' CX '"));
    EXPECT_EQ(PUnidadeCaminhao(*cx), QStringLiteral("CX"));
}

TEST_F(FuncoesEntregaTest, StatusEEventosDoBancoSobrepoemOsEmbutidos)
{
    EXPECT_EQ(FDescricaoStatus(*cx, QStringLiteral("10")),
              QStringLiteral("AGUARDANDO RETIRADA EM OUTRA FILIAL"));
    EXPECT_EQ(FCorStatus(*cx, QStringLiteral("10")), QStringLiteral("$00FFD7D7"));
    cx->executar(QStringLiteral("INSERT INTO STATUSCE (CODSTATUSCE, DESCRICAO, EVENTO, CORGRID) "
                                "VALUES ('X1', 'NA OUTRA LOJA', '10', 'clRed')"));
    EXPECT_EQ(FDescricaoStatus(*cx, QStringLiteral("10")), QStringLiteral("NA OUTRA LOJA"));
    EXPECT_EQ(FCorStatus(*cx, QStringLiteral("10")), QStringLiteral("clRed"));

    EXPECT_TRUE(FEventoPedeSenha(*cx, 5));
    cx->executar(QStringLiteral("INSERT INTO EVENTOSCE (CODEVENTO, PEDESENHA) VALUES (5, 'N')"));
    cx->executar(QStringLiteral("INSERT INTO EVENTOSCE (CODEVENTO, PEDESENHA) VALUES (7, '')"));
    EXPECT_FALSE(FEventoPedeSenha(*cx, 5));
    EXPECT_TRUE(FEventoPedeSenha(*cx, 7)); // empty: the built-in answer
}

TEST_F(FuncoesEntregaTest, EventoPedeSenhaPelaLinhaOuPelaTabelaEmbutida)
{
    // (event, EVENTOSCE.PEDESENHA or no row, answer)
    const struct
    {
        int evento;
        const char *pedeSenha; // nullptr: no row
        bool esperado;
    } casos[] = {
        {5, "N", false},    {7, "S", true},      {12, "", true},      // empty: the built-in entry
        {1, nullptr, true}, {25, nullptr, true}, {26, nullptr, true}, // no built-in entry: still asks
        {26, "N", false}, // a row of its own answers even past the table
    };
    for (const auto &c : casos) {
        cx->executar(QStringLiteral("DELETE FROM EVENTOSCE"));
        if (c.pedeSenha != nullptr)
            cx->executar(QStringLiteral("INSERT INTO EVENTOSCE (CODEVENTO, PEDESENHA) VALUES (:E, :P)"),
                         {{QStringLiteral("E"), std::int64_t(c.evento)},
                          {QStringLiteral("P"), QString::fromLatin1(c.pedeSenha)}});
        EXPECT_EQ(FEventoPedeSenha(*cx, c.evento), c.esperado)
            << c.evento << " " << (c.pedeSenha ? c.pedeSenha : "(sem linha)");
    }
}

TEST_F(FuncoesEntregaTest, LiberacaoDaStatusPorTipo)
{
    const auto id = cabecalho(QStringLiteral("01"), QStringLiteral("00000010"));
    item(QStringLiteral("01"), id, QStringLiteral("R"));
    item(QStringLiteral("01"), id, QStringLiteral("R"));
    item(QStringLiteral("01"), id, QStringLiteral("E"));
    item(QStringLiteral("01"), id, QStringLiteral("L"), {}, QStringLiteral("01"));
    item(QStringLiteral("01"), id, QStringLiteral("L"), {}, QStringLiteral("02"));
    item(QStringLiteral("01"), id, QStringLiteral("C"));
    item(QStringLiteral("01"), id, QStringLiteral("D"), QStringLiteral("13"));
    db::Transacao t(*cx);
    PLiberaEntrega(*cx, sessao, QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("55"));
    t.confirmar();
    EXPECT_EQ(itens(id), (QStringList{"R:01", "R:01", "E:02", "R:01", "L:10", "C:11", "D:13"}));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT LIBERADOPARAENTREGA FROM ENTREGAC"))
                  .primeira()
                  .data(u"LIBERADOPARAENTREGA"),
              QDate(2025, 3, 10));

    // A document without plan: nothing changes, nothing raised.
    EXPECT_NO_THROW(
        PLiberaEntrega(*cx, sessao, QStringLiteral("01"), QStringLiteral("00000099"), QStringLiteral("55")));
    EXPECT_EQ(itens(id).size(), 7);
}

TEST_F(FuncoesEntregaTest, CancelamentoRecusaItemEmEntregaEAtingeSoAFilial)
{
    const auto a = cabecalho(QStringLiteral("01"), QStringLiteral("00000010"));
    item(QStringLiteral("01"), a, QStringLiteral("R"), QStringLiteral("01"));
    const auto b = cabecalho(QStringLiteral("02"), QStringLiteral("00000010"));
    item(QStringLiteral("02"), b, QStringLiteral("R"), QStringLiteral("01"));

    for (const char *livre : {"01", "02", "10", "11", "12", "13"}) {
        cx->executar(QStringLiteral("UPDATE ENTREGAI SET STATUS = :S WHERE CODEMPRESA = '01'"),
                     {{QStringLiteral("S"), QString::fromLatin1(livre)}});
        EXPECT_FALSE(FItensEmEntrega(*cx, a, QStringLiteral("01"))) << livre;
    }
    cx->executar(QStringLiteral("UPDATE ENTREGAI SET STATUS = '05' WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(FCancelaEntrega(*cx, QStringLiteral("00000010"), QStringLiteral("55"), QStringLiteral("01")),
              0);
    EXPECT_EQ(itens(a), QStringList{"R:05"});

    const shell::Recusa entregues =
        FExcluiEntrega(*cx, QStringLiteral("00000010"), QStringLiteral("55"), QStringLiteral("01"));
    EXPECT_EQ(entregues.texto, QStringLiteral("Existem itens entregues neste documento."));
    EXPECT_EQ(entregues.tipo, shell::TipoMensagem::Erro);

    // The other branch's plan of the same number is cancelled and deleted alone.
    EXPECT_EQ(FCancelaEntrega(*cx, QStringLiteral("00000010"), QStringLiteral("55"), QStringLiteral("02")),
              1);
    EXPECT_EQ(itens(b, QStringLiteral("02")), QStringList{"R:"});
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) AS N FROM ENTREGAI WHERE CODEMPRESA = '02' AND DATAENTREGA IS NULL")),
              1);
    EXPECT_TRUE(
        FExcluiEntrega(*cx, QStringLiteral("00000010"), QStringLiteral("55"), QStringLiteral("02")).aceita());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM ENTREGAC WHERE CODEMPRESA = '02'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM ENTREGAI WHERE CODEMPRESA = '02'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM ENTREGAC WHERE CODEMPRESA = '01'")), 1);

    // No plan: cancelling gives 1, deleting true.
    EXPECT_EQ(FCancelaEntrega(*cx, QStringLiteral("00000077"), QStringLiteral("55"), QStringLiteral("01")),
              1);
    EXPECT_TRUE(
        FExcluiEntrega(*cx, QStringLiteral("00000077"), QStringLiteral("99"), QStringLiteral("01")).aceita());
}

TEST_F(FuncoesEntregaTest, ExclusaoParaNaPrimeiraFalhaSemMeioPlano)
{
    const auto id = cabecalho(QStringLiteral("01"), QStringLiteral("00000010"));
    item(QStringLiteral("01"), id, QStringLiteral("R"));
    // A trigger refuses the header delete: the items must come back too.
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_ENTREGA 'recusado'"));
    cx->executarDireto(QStringLiteral("CREATE TRIGGER T_TESTE_ENTREGAC FOR ENTREGAC BEFORE DELETE AS "
                                      "BEGIN EXCEPTION E_TESTE_ENTREGA; END"));
    const shell::Recusa falha = FExcluiEntregaId(*cx, id, QStringLiteral("01"));
    EXPECT_TRUE(falha.recusada());
    EXPECT_TRUE(falha.texto.startsWith(QStringLiteral("Ocorreu um erro ao excluir os itens da entrega.")));
    EXPECT_EQ(itens(id).size(), 1);
    EXPECT_FALSE(cx->emTransacao());
}

// The document's plan by its bound key: another type or branch, or a key that is SQL, finds none.
TEST_F(FuncoesEntregaTest, IdDoPlanoPeloDocumentoLigado)
{
    const auto id = cabecalho(QStringLiteral("01"), QStringLiteral("00000010"));
    EXPECT_EQ(FIdEntregaC(*cx, QStringLiteral("00000010"), QStringLiteral("55"), QStringLiteral("01")), id);
    EXPECT_EQ(FIdEntregaC(*cx, QStringLiteral("00000010"), QStringLiteral("99"), QStringLiteral("01")), 0);
    EXPECT_EQ(FIdEntregaC(*cx, QStringLiteral("00000010"), QStringLiteral("55"), QStringLiteral("02")), 0);
    EXPECT_EQ(FIdEntregaC(*cx, QStringLiteral("1'OR''='"), QStringLiteral("55"), QStringLiteral("01")), 0);
}

TEST_F(FuncoesEntregaTest, NotaComItensDeEntregaELimpezaDaNota)
{
    const auto id = cabecalho(QStringLiteral("01"), QStringLiteral("00000010"));
    const auto i1 = item(QStringLiteral("01"), id, QStringLiteral("R"), QStringLiteral("03"));
    const auto i2 = item(QStringLiteral("01"), id, QStringLiteral("R"), QStringLiteral("05"));
    const auto i3 = item(QStringLiteral("01"), id, QStringLiteral("R"));
    for (const auto i : {i1, i2, i3})
        cx->executar(
            QStringLiteral(
                "INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) "
                "VALUES ('01', '00000500', '1', '01', 'CE', :P)"),
            {{QStringLiteral("P"), QString::number(i)}});
    cx->executar(QStringLiteral("UPDATE ENTREGAI SET NUMNF = '00000500'"));
    EXPECT_TRUE(FNFSemItensEntrega(*cx, QStringLiteral("00000500"), QStringLiteral("01")));
    cx->executar(QStringLiteral("UPDATE ENTREGAI SET STATUS = '06' WHERE IDENTREGAI = :I"),
                 {{QStringLiteral("I"), i3}});
    EXPECT_FALSE(FNFSemItensEntrega(*cx, QStringLiteral("00000500"), QStringLiteral("01")));
    EXPECT_TRUE(FNFSemItensEntrega(*cx, QStringLiteral("00000500"), QStringLiteral("02")));

    PLimpaNFEntrega(*cx, QStringLiteral("00000500"), QStringLiteral("01"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM ENTREGAI WHERE NUMNF IS NOT NULL")), 0);
}

} // namespace
