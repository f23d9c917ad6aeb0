#include "deliveries/Entregas.h"
#include "deliveries/TicketsEntrega.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_ENTREGAS
#include "tests/support/Golden.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class TicketsEntregaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.NomeFilialAtual = QStringLiteral("POSTO MATRIZ");
        sessao.DataMovAtual = QStringLiteral("10/03/2025");
        cx = banco.conectar();
        for (const char *s : {
                 "UPDATE FILIAIS SET NOMEEMPRESA = 'POSTO MATRIZ', TELEFONE = '(11) 4000-1000 ' WHERE "
                 "CODEMPRESA = '01'",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'LOJA CENTRO')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'LOJA BAIRRO')",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CAMPINAS', 'SP')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, PREFIXCELULAR, CELULAR, CAMPOLIVRE3) VALUES "
                 "('000001', 'JOAO DA SILVA', '3232-1000', '19', '99999-0000', 'RECADO')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'ARROZ 5KG', "
                 "'UN')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000002', 'FEIJAO 1KG', "
                 "'UN')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000003', 'AREIA MEDIA', "
                 "'CM')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000004', 'CIMENTO 50KG', "
                 "'SC')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE) VALUES ('01', "
                 "'00000123', "
                 "'55', '000001')",
                 "UPDATE PARAMENTREGA SET QTDVIASTIPO_R = 2, QTDVIASTIPO_E = 1, QTDVIASTIPO_L = 1, "
                 "QTDVIASTIPO_C = 1, QTDVIASTIPO_S = 0, QTDVIASTIPO_D = 1, QTDVIASOBSCOMPRA = 0, "
                 "UNIDADECAMINHAO = 'CM'",
             })
            cx->executar(QString::fromUtf8(s));
        for (const auto &[prod, preco] : {std::pair{"000001", "25.9"}, std::pair{"000002", "8.5"},
                                          std::pair{"000003", "120"}, std::pair{"000004", "32"}})
            cx->executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, "
                                        "PRECOUNIT, DESCONTOVLR, CODCLIENTE, CODGRADE) VALUES ('01', "
                                        "'00000123', '55', :P, :V, 0.5, '000001', '0000')"),
                         {{QStringLiteral("P"), S(prod)}, {QStringLiteral("V"), D(preco)}});
        idC = cabecalho(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("55"));
    }

    std::int64_t cabecalho(const QString &empresa, const QString &documento, const QString &tipo)
    {
        const auto id = FProximoIdEntregaC(*cx);
        cx->executar(
            QStringLiteral("INSERT INTO ENTREGAC (CODEMPRESA, IDENTREGAC, DOCUMENTO, TIPO, CODCLIENTE, "
                           "ENDERECO, BAIRRO, CODCIDADE, ESTADO) VALUES (:E, :I, :D, :T, '000001', "
                           "'RUA DAS FLORES, 100 - FUNDOS DO MERCADO', 'CENTRO', '00001', 'SP')"),
            {{QStringLiteral("E"), empresa},
             {QStringLiteral("I"), id},
             {QStringLiteral("D"), documento},
             {QStringLiteral("T"), tipo}});
        return id;
    }
    std::int64_t item(const char *tipo, const char *prod, const char *qtde, QDate data,
                      const char *filial = "", std::int64_t cab = 0)
    {
        const auto id = FProximoIdEntregaI(*cx);
        cx->executar(
            QStringLiteral(
                "INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI, IDENTREGAC, CODPROD, TIPOENTREGA, "
                "QUANTIDADE, DATAPENTREGA, FILIALRETIRADA) VALUES ('01', :I, :C, :P, :T, :Q, :D, :F)"),
            {{QStringLiteral("I"), id},
             {QStringLiteral("C"), cab ? cab : idC},
             {QStringLiteral("P"), S(prod)},
             {QStringLiteral("T"), S(tipo)},
             {QStringLiteral("Q"), D(qtde)},
             {QStringLiteral("D"), data},
             {QStringLiteral("F"), S(filial)}});
        return id;
    }
    static PedidoTicketsEntrega pedido(const char *documento = "00000123", const char *tipo = "55")
    {
        PedidoTicketsEntrega p;
        p.Documento = S(documento);
        p.Tipo = S(tipo);
        p.CodEmpresa = QStringLiteral("01");
        return p;
    }
    static QStringList paginas(const TicketsEntrega &t)
    {
        QStringList r;
        for (const auto &l : t.linhas)
            r << QStringLiteral("%1/%2:%3").arg(l.Pagina).arg(l.Via).arg(l.Codigo);
        return r;
    }
    QByteArray imprime(const TicketsEntrega &t)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.PageHeader = false;
        pf.relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(9, 30, 15)); };
        EXPECT_TRUE(pf.FIniciaImpressao());
        PEscreveTicketsEntrega(pf, *cx, sessao, t);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }

    const QDate dia10{2025, 3, 10}, dia11{2025, 3, 11}, dia12{2025, 3, 12};
    // The tickets of the document; why there are none in `recusa`.
    std::optional<TicketsEntrega> monta(const PedidoTicketsEntrega &p)
    {
        return FMontaTicketsEntrega(*cx, p, recusa);
    }

    shell::Recusa recusa;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    std::int64_t idC = 0;
};

// Pick-ups on two dates and a delivery: each its own page, every copy of a page before the next page.
TEST_F(TicketsEntregaTest, PaginasPorTipoEDataComSuasVias)
{
    item("R", "000001", "2", dia10);
    item("R", "000002", "1", dia10);
    item("R", "000004", "3", dia11);
    item("E", "000002", "1", dia12);
    const auto t = monta(pedido());
    ASSERT_TRUE(t);
    EXPECT_EQ(paginas(*t), (QStringList{"1/1:000001", "1/1:000002", "1/2:000001", "1/2:000002", "2/1:000004",
                                        "2/2:000004", "3/1:000002"}));
    EXPECT_EQ(t->ultimaPagina, 3);
    comparaComDados(QStringLiteral("tickets_pedido.txt"), imprime(*t));
}

// A truck product goes alone on its page with the delivery's copies whatever its type; a type without
// copies prints nothing but still takes its page number.
TEST_F(TicketsEntregaTest, CaminhaoSozinhoETipoSemVias)
{
    cx->executar(QStringLiteral("UPDATE PARAMENTREGA SET QTDVIASTIPO_R = 0, QTDVIASTIPO_E = 2"));
    item("R", "000001", "2", dia10);
    item("R", "000003", "1", dia10);
    item("R", "000003", "1", dia10);
    item("E", "000002", "1", dia11);
    const auto t = monta(pedido());
    ASSERT_TRUE(t);
    EXPECT_EQ(paginas(*t), (QStringList{"2/1:000003", "2/2:000003", "3/1:000003", "3/2:000003", "4/1:000002",
                                        "4/2:000002"}));
    EXPECT_EQ(t->ultimaPagina, 4);
}

// Pick-ups in two branches on one date: two pages, each header naming its branch.
TEST_F(TicketsEntregaTest, RetiradaEmDuasFiliais)
{
    item("L", "000001", "1", dia10, "03");
    item("L", "000002", "1", dia10, "02");
    const auto t = monta(pedido());
    ASSERT_TRUE(t);
    EXPECT_EQ(paginas(*t), (QStringList{"1/1:000002", "2/1:000001"}));
    const QByteArray texto = imprime(*t);
    const qsizetype centro = texto.indexOf("Loja Retirada: LOJA CENTRO");
    const qsizetype bairro = texto.indexOf("Loja Retirada: LOJA BAIRRO");
    EXPECT_GE(centro, 0);
    EXPECT_GT(bairro, centro);
}

// What the selection, the dates, the pending switch and the id list leave on the tickets.
TEST_F(TicketsEntregaTest, SelecaoDatasPendentesEIds)
{
    cx->executar(QStringLiteral("UPDATE PARAMENTREGA SET QTDVIASTIPO_R = 1, QTDVIASTIPO_S = 1"));
    item("R", "000001", "1", dia10);
    item("L", "000002", "1", dia10, "02");
    const auto e = item("E", "000004", "1", dia11);
    item("S", "000001", "1", dia12);
    item("C", "000002", "1", dia12);
    item("R", "000003", "1", dia12); // truck: a delivery
    cx->executar(QStringLiteral("UPDATE ENTREGAI SET DATAENTREGA = '2025-03-10' WHERE TIPOENTREGA = 'S'"));
    const struct
    {
        const char *selecao, *data1, *data2;
        bool pendentes;
        QString ids;
        QStringList tipos;
    } casos[] = {
        {"", "", "", false, {}, {"R", "L", "R", "E", "S", "C"}},
        {"Entrega", "", "", false, {}, {"E", "S", "C"}},
        {"Retira", "", "", false, {}, {"R", "L", "R"}},
        {"", "11/03/2025", "12/03/2025", false, {}, {"R", "E", "S", "C"}},
        {"", "10/03/2025", "", false, {}, {"R", "L", "R", "E", "S", "C"}}, // one date alone: no range
        {"", "", "", true, {}, {"R", "L", "R", "E", "C"}},
        {"", "", "", false, QString::number(e), {"E"}},
        {"", "", "", false, QStringLiteral("1) OR (1=1"), {}}, // no id in it: nothing
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.selecao) + c.data1 + c.ids.toStdString());
        auto p = pedido();
        p.Selecao = S(c.selecao);
        p.Data1 = S(c.data1);
        p.Data2 = S(c.data2);
        p.SoPendentes = c.pendentes;
        p.ListaIds = c.ids;
        const auto t = monta(p);
        ASSERT_TRUE(t);
        QStringList tipos;
        for (const auto &l : t->linhas)
            tipos << l.TipoEntrega;
        EXPECT_EQ(tipos, c.tipos);
    }
}

// Another branch's plan of the same number is printed only when the setting lets orders reach it.
TEST_F(TicketsEntregaTest, DocumentoAusenteEOutraFilial)
{
    EXPECT_FALSE(monta(pedido("00000999")));
    EXPECT_EQ(recusa.texto,
              S("Pedido Nº 00000999 não foi encontrado, ou não existe entrega para o documento!"));
    EXPECT_EQ(recusa.titulo, S("Atenção"));

    cx->executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE) VALUES "
                                "('02', '00000500', '55', '000001')"));
    cx->executar(QStringLiteral(
        "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, PRECOUNIT, "
        "CODCLIENTE, CODGRADE) VALUES ('02', '00000500', '55', '000001', 10, '000001', '0000')"));
    const auto outra = cabecalho(QStringLiteral("02"), QStringLiteral("00000500"), QStringLiteral("55"));
    cx->executar(
        QStringLiteral("INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI, IDENTREGAC, CODPROD, "
                       "TIPOENTREGA, QUANTIDADE, DATAPENTREGA) VALUES ('02', :I, :C, '000001', 'R', 1, "
                       "'2025-03-10')"),
        {{QStringLiteral("I"), FProximoIdEntregaI(*cx)}, {QStringLiteral("C"), outra}});
    EXPECT_FALSE(monta(pedido("00000500")));
    cx->executar(QStringLiteral("UPDATE PARAMENTREGA SET ENTREGAITENSOUTRAFILIAL = 'S'"));
    const auto t = monta(pedido("00000500"));
    ASSERT_TRUE(t);
    EXPECT_EQ(paginas(*t), (QStringList{"1/1:000001", "1/2:000001"}));
}

// The plan is marked printed in its own transaction, for its document, branch and type only.
TEST_F(TicketsEntregaTest, MarcaDistribuicaoImpressa)
{
    const auto outro = cabecalho(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("99"));
    PMarcaDistribuicaoImpressa(*cx, pedido());
    const auto marca = [&](std::int64_t id) {
        return cx
            ->consultar(QStringLiteral("SELECT DISTRIBUICAOIMPRESSA FROM ENTREGAC WHERE IDENTREGAC = :I"),
                        {{QStringLiteral("I"), id}})
            .primeira()
            .texto(u"DISTRIBUICAOIMPRESSA");
    };
    EXPECT_EQ(marca(idC), QStringLiteral("S"));
    EXPECT_EQ(marca(outro), QString());
    EXPECT_FALSE(cx->emTransacao());
}

class TicketsOrcamentoTest : public TicketsEntregaTest
{
protected:
    void SetUp() override
    {
        TicketsEntregaTest::SetUp();
        // The quote tables belong to the order screen; the columns the tickets read that it does not add.
        for (const auto &[tabela, coluna, tipo] : {
                 std::tuple{"ORCCABE", "CODFORMA", "VARCHAR(2)"},
                 std::tuple{"ORCCABE", "DESCONTOVALOR", "NUMERIC(15,2)"},
                 std::tuple{"ORCCABE", "DESCONTOPERC", "NUMERIC(15,2)"},
                 std::tuple{"ORCCABE", "FRETE", "NUMERIC(15,2)"},
                 std::tuple{"ORCCABE", "NUMPARC", "INTEGER"},
                 std::tuple{"ORCCABE", "VLRPARC", "NUMERIC(15,2)"},
                 std::tuple{"ORCCABE", "VENCPARC01", "DATE"},
                 std::tuple{"ORCCABE", "VLRPARC01", "NUMERIC(15,2)"},
                 std::tuple{"ORCCABE", "VENCPARC02", "DATE"},
                 std::tuple{"ORCCABE", "VLRPARC02", "NUMERIC(15,2)"},
                 std::tuple{"ORCCABE", "VLRENTRADA", "NUMERIC(15,2)"},
                 std::tuple{"ORCCABE", "OBSDTENTREGA", "VARCHAR(40)"},
             })
            if (!shell::FExisteCampo(*cx, S(tabela), S(coluna)))
                cx->executarDireto(
                    QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(S(tabela), S(coluna), S(tipo)));
        for (const char *s : {
                 "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30/60 DIAS ')",
                 "INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'CARTEIRA')",
                 "INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODPRAZO, CODFORMA, DESCONTOVALOR, "
                 "DESCONTOPERC, "
                 "FRETE, NUMPARC, VLRPARC, VENCPARC01, VLRPARC01, VENCPARC02, VLRPARC02, VLRENTRADA, "
                 "TOTALORCAMENTO, "
                 "OBSDTENTREGA) VALUES ('01', '00000077', '000001', '030', '01', 5, 0, 10, 2, 50.5, "
                 "'2025-04-10', "
                 "50.5, '2025-05-10', 50.5, 0, 101, 'APOS AS 14H')",
                 "INSERT INTO ORCITEM (CODEMPRESA, CODORC, ORDEM, CODPROD, CODGRADE, PRECOUNIT, DESCONTOVLR) "
                 "VALUES ('01', '00000077', 1, '000001', '0000', 48, 0)",
                 "INSERT INTO ORCITEM (CODEMPRESA, CODORC, ORDEM, CODPROD, CODGRADE, PRECOUNIT, DESCONTOVLR) "
                 "VALUES ('01', '00000077', 2, '000002', '0000', 24, 0)",
             })
            cx->executar(QString::fromUtf8(s));
        idOrc = cabecalho(QStringLiteral("01"), QStringLiteral("00000077"), QStringLiteral("99"));
        item("R", "000001", "1", dia10, "", idOrc);
        item("E", "000002", "2", dia11, "", idOrc);
    }
    std::int64_t idOrc = 0;
};

// The whole quote ends with its totals block; tickets of part of it get 9 blank lines instead.
TEST_F(TicketsOrcamentoTest, TotaisSoComOOrcamentoInteiro)
{
    auto p = pedido("00000077", "99");
    p.ImprimeTotais = true;
    const auto inteiro = monta(p);
    ASSERT_TRUE(inteiro);
    EXPECT_EQ(inteiro->totalProdutos, D("96"));
    comparaComDados(QStringLiteral("tickets_orcamento.txt"), imprime(*inteiro));

    p.Selecao = QStringLiteral("Entrega");
    const auto parte = monta(p);
    ASSERT_TRUE(parte);
    const QByteArray texto = imprime(*parte);
    EXPECT_FALSE(texto.contains("TOTAL PRODUTOS:"));
    EXPECT_TRUE(texto.endsWith(QByteArray(10, '\n'))) << "the rule, then 9 blank lines";
}

} // namespace
