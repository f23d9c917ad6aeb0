#include "pdv/DadosPedido.h"
#include "pdv/PedidoBalcao.h"

#include "pdv/tests/support/BasePedidosPdv.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace pdv;

namespace {

const QString kVioladaPedidoC = S("Ocorreu uma violação de chave primária ao gravar na tabela PedidoC:\r");
const QString kFimChave = S(".\rO sistema não irá gravar este  pedido.");

class DadosPedidoTest : public teste::BasePedidosPdv
{
protected:
    void SetUp() override
    {
        BasePedidosPdv::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000345', 'CADERNO', 0)");
        pedido("00000300", "N", {}, {}, "2026-03-08", "00000007");
        item("00000300", "000345", "1", "10");
        item("00000300", "000346", "2", "5", "0001");
        exec("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) VALUES "
             "('01', '55', '00000300', '000345', '000031', 1)");
        exec("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
             "NUMRECEITUARIO) "
             "VALUES ('01', '55', '00000300', '000346', '0001', 'R-1')");
        pedido("00000301", "N", {}, {}, "2026-03-08", "00000007"); // another order of the branch
        item("00000301", "000345", "1", "10");
    }

    CabecalhoPedido novo(const char *numero)
    {
        CabecalhoPedido h;
        h.codEmpresa = S("01");
        h.codPedido = QString::fromLatin1(numero);
        h.dataPedido = QDate(2026, 3, 10);
        h.codCliente = S("00000007");
        h.codVendedor = S("0001");
        h.observacoes = {S("NOVO"), {}, {}};
        return h;
    }
    void prdNCad(const char *numero)
    {
        cx->executar(
            S("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) VALUES ('01', '55', "
              ":P, 'P00001', 'ARMACAO')"),
            {{S("P"), QString::fromLatin1(numero)}});
    }
};

} // namespace

TEST_F(DadosPedidoTest, ProdutoPeloCodigoCompletado)
{
    const auto p = FMontaSqlProduto(*cx, S("1"), S("345"));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->texto(u"CODPROD"), S("000345"));
    EXPECT_EQ(p->texto(u"DESCRICAO"), S("CADERNO"));
    EXPECT_FALSE(FMontaSqlProduto(*cx, S("01"), S("999")).has_value());
}

TEST_F(DadosPedidoTest, LiberacoesDoProdutoPelaData)
{
    exec("INSERT INTO LIBERAPRECODESC (CODVENDA, TIPOVENDA, CODPROD, DATAAUTORIZACAO, PRECO) VALUES "
         "('00000300', "
         "'55', '000345', '2026-03-09', 8)");
    exec("INSERT INTO LIBERAPRECODESC (CODVENDA, TIPOVENDA, CODPROD, DATAAUTORIZACAO, PRECO) VALUES "
         "('00000300', "
         "'55', '000345', '2026-03-01', 9)");
    exec("INSERT INTO LIBERAPRECODESC (CODVENDA, TIPOVENDA, CODPROD, DATAAUTORIZACAO, PRECO) VALUES "
         "('00000300', "
         "'55', '000346', '2026-03-01', 7)");
    const db::Resultado r = FMontaSqlLibPrecDesc(*cx, S("00000300"), S("55"), S("000345"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[0].decimal(u"PRECO"), D("9"));
    EXPECT_EQ(r[1].decimal(u"PRECO"), D("8"));
}

TEST_F(DadosPedidoTest, ExcluiItensComKitsReceituariosAuditoriaEIntegracao)
{
    struct Caso
    {
        const char *usarLog, *impPdv;
        bool integracao, deOrcamento;
        int auditoria, integracaoLinhas;
    };
    const Caso casos[] = {
        {"S", "S", true, false, 2, 2},
        {"S", "S", true, true, 0, 2}, // an order from a quote writes no audit rows
        {"N", "N", true, false, 0, 0},
        {"S", "S", false, false, 2, 0},
    };
    for (const Caso &c : casos) {
        parametro("PARACAD", "USARLOG", c.usarLog);
        parametro("PARAINT", "IMPPDVNAOFISCAL", c.impPdv);
        sessao.UsarIntegracao = c.integracao;
        {
            db::TransacaoDona t(*cx, S("teste"));
            EXPECT_EQ(PExcluiItens(t.escopo(), sessao, S("300"), c.deOrcamento), 2);
            EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOI WHERE CODPEDIDO = '00000300'"), 0);
            EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOIKIT"), 0);
            EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOIRECEITUARIO"), 0);
            EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOI WHERE CODPEDIDO = '00000301'"), 1);
            EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MOVLOG WHERE NOMETAB = 'PEDIDOI'"), c.auditoria)
                << c.usarLog << c.deOrcamento;
            EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVINTEG WHERE TABELA = 'PEDIDOI'"), c.integracaoLinhas)
                << c.impPdv << c.integracao;
        } // rolled back: the next case starts from the same items
    }
    parametro("PARACAD", "USARLOG", "S");
    parametro("PARAINT", "IMPPDVNAOFISCAL", "S");
    sessao.UsarIntegracao = true;
    db::TransacaoDona t(*cx, S("teste"));
    PExcluiItens(t.escopo(), sessao, S("300"), false);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CHAVE, ACAO FROM MOVLOG ORDER BY CHAVE")),
              QStringList({S("015500000300000000070003450000|Exclusão"),
                           S("015500000300000000070003460001|Exclusão")}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CHAVE, ACAO FROM MVINTEG ORDER BY CHAVE")),
              QStringList(
                  {S("01;55;00000300;00000007;000345;0000|E"), S("01;55;00000300;00000007;000346;0001|E")}));
}

TEST_F(DadosPedidoTest, ExcluiItensSoDentroDaTransacaoDoChamador)
{
    EXPECT_THROW(PExcluiItens(db::EscopoTransacao(*cx, S("PExcluiItens")), sessao, S("300"), false),
                 db::ErroUso);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOI WHERE CODPEDIDO = '00000300'"), 2);
    db::TransacaoDona t(*cx, S("teste"));
    EXPECT_EQ(PExcluiItens(t.escopo(), sessao, S(""), false), 0); // no number on the screen
}

TEST_F(DadosPedidoTest, ChaveDoPedidoJaUsadaNaoGravaNada)
{
    try {
        db::TransacaoDona t(*cx, S("PGravaPedido"));
        prdNCad("00000300"); // written before the header, in the same save
        PIncluiPedidoC(t.escopo(), novo("00000300"));
        t.confirmar();
        FAIL() << "gravou um pedido de chave repetida";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(kVioladaPedidoC)) << e.texto().toStdString();
        EXPECT_TRUE(e.texto().endsWith(kFimChave)) << e.texto().toStdString();
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PRDNCAD"), 0);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO, OBSERVACAO1 FROM PEDIDOC ORDER BY CODPEDIDO")),
              QStringList({S("00000300|"), S("00000301|")}));

    db::TransacaoDona t(*cx, S("PGravaPedido"));
    PIncluiPedidoC(t.escopo(), novo("00000302"));
    t.confirmar();
    const PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("01"), S("302"));
    EXPECT_EQ(p.cabecalho.observacoes.value(0), S("NOVO"));
    EXPECT_EQ(p.cabecalho.dataPedido, QDate(2026, 3, 10));
}

// A stock or closing row that collides or is locked by another workstation fails the whole save
// (its rows were skipped before and the order was written without them).
TEST_F(DadosPedidoTest, EstoqueOuEncerramentoQueFalhaDesfazOPedido)
{
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000345', '0000', 5)");
    exec(
        "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '55', '00000303', "
        "'00000007')");
    struct Caso
    {
        const char *dataset, *sql;
    };
    const Caso casos[] = {
        {"CompProd",
         "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000345', '0000', 4)"},
        {"EnceFat", "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '55', "
                    "'00000303', "
                    "'00000007')"},
    };
    for (const Caso &c : casos) {
        const QString sql = QString::fromLatin1(c.sql);
        try {
            db::TransacaoDona t(*cx, S("PGravaPedido"));
            PIncluiPedidoC(t.escopo(), novo("00000303"));
            PGravaLinhaPedido(t.escopo(), QString::fromLatin1(c.dataset), OperacaoGravacao::Inclusao,
                              [&](db::Conexao &con) { con.executar(sql); });
            t.confirmar();
            ADD_FAILURE() << c.dataset << ": o pedido foi gravado sem a linha que falhou";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(
                e.texto().startsWith(S("Ocorreu uma violação de chave primária ao gravar na tabela ") +
                                     QString::fromLatin1(c.dataset) + S(":\r")))
                << e.texto().toStdString();
        }
        EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOC WHERE CODPEDIDO = '00000303'"), 0) << c.dataset;
    }
    EXPECT_EQ(conta("SELECT CAST(ESTOQUE AS INTEGER) AS N FROM COMPPROD"), 5);
}

TEST_F(DadosPedidoTest, EstoqueBloqueadoPorOutraEstacaoDesfazOPedido)
{
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000345', '0000', 5)");
    db::Conexao::Parametros p = banco.parametros();
    p.esperaBloqueioSegundos = 1;
    db::Conexao estacao;
    estacao.conectar(p);
    auto outra = banco.conectar();
    outra->iniciarTransacao();
    outra->executar(S("UPDATE COMPPROD SET ESTOQUE = 3 WHERE CODPROD = '000345'"));
    try {
        db::TransacaoDona t(estacao, S("PGravaPedido"));
        PIncluiPedidoC(t.escopo(), novo("00000303"));
        PGravaLinhaPedido(t.escopo(), S("CompProd"), OperacaoGravacao::Alteracao, [](db::Conexao &con) {
            con.executar(S("UPDATE COMPPROD SET ESTOQUE = ESTOQUE - 1 WHERE CODPROD = '000345'"));
        });
        t.confirmar();
        ADD_FAILURE() << "o pedido foi gravado sem baixar o estoque";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Ocorreu um erro de transação ao gravar na tabela CompProd.\rOutro usuário pode estar "
                    "efetuando uma modificação neste pedido.\rO sistema não irá gravar este pedido."));
    }
    outra->desfazerTransacao();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOC WHERE CODPEDIDO = '00000303'"), 0);
    EXPECT_EQ(conta("SELECT CAST(ESTOQUE AS INTEGER) AS N FROM COMPPROD"), 5);
}

// Two workstations saving orders under the same typed numbers through the server: each number is
// written once, by one of them, and the other's save leaves nothing behind (its earlier row
// included).
TEST(PedidoCConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("DuasEstacoesNoMesmoNumeroGravamUmaVez");
    auto c = teste::conexaoDoFilho();
    const QString estacao = QString::number(teste::numeroDoFilho());
    int recusados = 0;
    for (int i = 1; i <= teste::gravacoesDoFilho(); ++i) {
        const QString numero = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        try {
            db::TransacaoDona t(*c, S("PGravaPedido"));
            c->executar(
                S("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) VALUES ('01', "
                  "'55', :P, :PR, :E)"),
                {{S("P"), numero}, {S("PR"), S("P0000") + estacao}, {S("E"), estacao}});
            CabecalhoPedido h;
            h.codEmpresa = S("01");
            h.codPedido = numero;
            h.usuario = estacao;
            PIncluiPedidoC(t.escopo(), h);
            t.confirmar();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().endsWith(S("pedido."))) << e.texto().toStdString();
            ++recusados;
        }
    }
    std::cout << "estação " << estacao.toStdString() << ": " << recusados << " recusados\n";
}

TEST(PedidoCConcorrente, DuasEstacoesNoMesmoNumeroGravamUmaVez)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    constexpr int kProcessos = 2, kGravacoes = 100;
    teste::rodaFilhos(S("PedidoCConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kGravacoes);
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC")).primeira().inteiro(u"N"), kGravacoes);
    // Each order's other row is its own workstation's: the losing save wrote nothing.
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM PRDNCAD")).primeira().inteiro(u"N"), kGravacoes);
    EXPECT_EQ(c->consultar(
                   S("SELECT COUNT(*) AS N FROM PRDNCAD R JOIN PEDIDOC P ON P.CODEMPRESA = R.CODEMPRESA AND "
                     "P.TIPOPEDIDO = R.TIPOPEDIDO AND P.CODPEDIDO = R.CODPEDIDO AND P.USUARIO = R.LINHA1"))
                  .primeira()
                  .inteiro(u"N"),
              kGravacoes);
}
