// The consignment movements of an invoiced item: exits with their lots, settlements oldest first,
// the supplier's goods returned unsold, what is refused, and two workstations settling one
// product's consignments at once through the server.
#include "billing/faturamento/ConsignacaoFatura.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::linhasTexto;

namespace {

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.DataMovAtual = S("10/03/2026");
    return s;
}

ItemConsignacaoFatura item(const char *quantidade, const char *pedido = "00000100")
{
    ItemConsignacaoFatura i;
    i.codEmpresa = S("01");
    i.codPedido = S(pedido);
    i.codCliente = S("00000001");
    i.codFornecCliente = S("000009");
    i.codProd = S("000001");
    i.quantidade = D(quantidade);
    return i;
}

void grava(db::Conexao &cx, const OperacaoConsignacaoFatura &op, const ItemConsignacaoFatura &i)
{
    shell::PExecutaUnidade(cx, [&] { PGravaConsignacao(cx, sessao(), op, i); });
}

QString erroDe(db::Conexao &cx, const OperacaoConsignacaoFatura &op, const ItemConsignacaoFatura &i)
{
    try {
        grava(cx, op, i);
    } catch (const shell::ErroNegocio &e) {
        return e.texto();
    }
    return {};
}

// A consignment of the agent with its "01" movement, as an earlier exit left it.
int consignacao(db::Conexao &cx, const char *tipoAgente, const char *agente, const char *documento,
                const char *quantidade)
{
    const int id = int(cx.consultar(S("SELECT GEN_ID(GEN_IDCONSIGNACAO, 1) AS ID FROM RDB$DATABASE"))
                           .primeira()
                           .inteiro(u"ID"));
    cx.executar(
        S("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
          "CODGRADE, QUANTIDADE, SITUACAO) VALUES (:ID, '01', :TA, :A, :D, '000001', '0000', :Q, '0')"),
        {{S("ID"), std::int64_t(id)},
         {S("TA"), S(tipoAgente)},
         {S("A"), S(agente)},
         {S("D"), S(documento)},
         {S("Q"), D(quantidade)}});
    cx.executar(
        S("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, DOCUMENTO, TIPOAGENTE, "
          "CODIGOAGENTE, QUANTIDADE) VALUES (GEN_ID(GEN_IDMVCONSIGNACAO, 1), :ID, '01', :D, :TA, :A, :Q)"),
        {{S("ID"), std::int64_t(id)},
         {S("TA"), S(tipoAgente)},
         {S("A"), S(agente)},
         {S("D"), S(documento)},
         {S("Q"), D(quantidade)}});
    return id;
}

void compProd(db::Conexao &cx, const char *emConsig, const char *consig)
{
    cx.executar(
        S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, ESTOQUEEMCONSIG, ESTOQUECONSIG) "
          "VALUES ('000001', '01', '0000', 0, :E, :C)"),
        {{S("E"), D(emConsig)}, {S("C"), D(consig)}});
}

QStringList saldosCompProd(db::Conexao &cx)
{
    return linhasTexto(
        cx, S("SELECT CAST(ESTOQUEEMCONSIG AS NUMERIC(15,2)), CAST(ESTOQUECONSIG AS NUMERIC(15,2)) "
              "FROM COMPPROD"));
}

QStringList movimentos(db::Conexao &cx)
{
    return linhasTexto(
        cx, S("SELECT M.IDCONSIGNACAO, M.TIPOMOV, CAST(M.QUANTIDADE AS INTEGER), M.DOCUMENTO, "
              "M.TIPOAGENTE, M.CODIGOAGENTE, M.DATAMOVIMENTO, C.SITUACAO FROM MVCONSIGNACAO M JOIN "
              "CONSIGNACAO C ON C.IDCONSIGNACAO = M.IDCONSIGNACAO WHERE M.DOCUMENTO = '00000100' ORDER "
              "BY M.IDMVCONSIGNACAO"));
}

OperacaoConsignacaoFatura devolucao()
{
    OperacaoConsignacaoFatura op;
    op.devConsig = true;
    return op;
}

} // namespace

TEST(ConsignacaoFatura, SaidaComLotes)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *sql :
         {"INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
          "DOCTOORIG) VALUES ('01', '51', '00000100', '000001', 'L1', 2, 'NF1')",
          "INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
          "DOCTOORIG) VALUES ('01', '51', '00000100', '000001', 'L2', 1, 'NF1')"})
        cx->executar(S(sql));
    OperacaoConsignacaoFatura op;
    op.saidConsig = true;
    grava(*cx, op, item("3"));
    EXPECT_EQ(linhasTexto(
                  *cx, S("SELECT TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CAST(QUANTIDADE AS INTEGER), SITUACAO "
                         "FROM CONSIGNACAO")),
              QStringList{S("C|00000001|00000100|3|0")});
    EXPECT_EQ(movimentos(*cx), QStringList{S("1|01|3|00000100|C|00000001|10/03/2026|0")});
    EXPECT_EQ(
        linhasTexto(*cx,
                    S("SELECT CODLOTE, CAST(QUANTIDADE AS INTEGER) FROM CONSIGNACAOLOTE ORDER BY CODLOTE")),
        (QStringList{S("L1|2"), S("L2|1")}));
    EXPECT_EQ(
        linhasTexto(*cx,
                    S("SELECT CODLOTE, CAST(QUANTIDADE AS INTEGER) FROM MVCONSIGNACAOLOTE ORDER BY CODLOTE")),
        (QStringList{S("L1|2"), S("L2|1")}));
    EXPECT_EQ(saldosCompProd(*cx), QStringList{S("3.00|0.00")}) << "the missing row made";
}

TEST(ConsignacaoFatura, DevolucaoDasMaisAntigasPrimeiro)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    compProd(*cx, "7", "0");
    const int vazia = consignacao(*cx, "C", "00000001", "00000010", "1");
    cx->executar(S("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, QUANTIDADE) VALUES "
                   "(GEN_ID(GEN_IDMVCONSIGNACAO, 1), :ID, '03', 1)"),
                 {{S("ID"), std::int64_t(vazia)}});
    const int a = consignacao(*cx, "C", "00000001", "00000011", "2");
    const int b = consignacao(*cx, "C", "00000001", "00000012", "4");
    grava(*cx, devolucao(), item("5"));
    EXPECT_EQ(movimentos(*cx),
              (QStringList{QStringLiteral("%1|03|2|00000100|C|00000001|10/03/2026|2").arg(a),
                           QStringLiteral("%1|03|3|00000100|C|00000001|10/03/2026|1").arg(b)}))
        << "the settled one takes no movement of 0";
    EXPECT_EQ(FSaldoConsignacao(*cx, b), D("1"));
    EXPECT_EQ(saldosCompProd(*cx), QStringList{S("2.00|0.00")});
}

TEST(ConsignacaoFatura, Recusas)
{
    struct Caso
    {
        const char *nome;
        bool comCompProd;
        const char *emConsig, *quantidade, *erro;
    };
    const Caso casos[] = {
        {"além das consignações em aberto", true, "10", "7",
         "Não foi possível gravar a Consignação do Produto \"000001\" devido ao seguinte erro:\rA quantidade "
         "7 excede "
         "o saldo em consignação (6)."},
        {"saldo do CompProd negativo", true, "4", "5",
         "Não foi possível gravar a Consignação do Produto \"000001\" devido ao seguinte erro:\rO saldo em "
         "consignação do produto \"000001\" no arquivo CompProd é de 4, menor que a quantidade 5."},
        {"sem CompProd", false, "0", "1",
         "Não foi possível gravar a Consignação do Produto \"000001\" devido ao seguinte erro:\rAtenção! Não "
         "localizou o registro do produto \"000001\" no arquivo CompProd."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        if (c.comCompProd)
            compProd(*cx, c.emConsig, "0");
        consignacao(*cx, "C", "00000001", "00000011", "2");
        consignacao(*cx, "C", "00000001", "00000012", "4");
        EXPECT_EQ(erroDe(*cx, devolucao(), item(c.quantidade)), S(c.erro));
        EXPECT_TRUE(movimentos(*cx).isEmpty());
        EXPECT_EQ(linhasTexto(*cx, S("SELECT SITUACAO FROM CONSIGNACAO")), (QStringList{S("0"), S("0")}));
    }
}

// The supplier's goods go back unsold: its own consignment, "06" printed or "07" not, ESTOQUECONSIG
// lowered; with DevConsig on as well the supplier's path wins.
TEST(ConsignacaoFatura, DevolucaoAoFornecedor)
{
    for (bool imprimir : {true, false}) {
        SCOPED_TRACE(imprimir);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        compProd(*cx, "5", "8");
        consignacao(*cx, "C", "00000001", "00000011", "5");
        const int f = consignacao(*cx, "F", "000009", "NF777", "8");
        OperacaoConsignacaoFatura op;
        op.devConsig = true;
        op.devConsigNaoVend = true;
        op.imprimir = imprimir;
        grava(*cx, op, item("3"));
        EXPECT_EQ(
            movimentos(*cx),
            QStringList{
                QStringLiteral("%1|%2|3|00000100|F|000009|10/03/2026|1").arg(f).arg(imprimir ? "06" : "07")});
        EXPECT_EQ(saldosCompProd(*cx), QStringList{S("5.00|5.00")});
    }
}

TEST(ConsignacaoFatura, DevolucaoPorLotesDoDocumentoDeOrigem)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    compProd(*cx, "6", "0");
    const int a = consignacao(*cx, "C", "00000001", "00000011", "2");
    const int b = consignacao(*cx, "C", "00000001", "00000012", "4");
    for (const char *sql :
         {"INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
          "DOCTOORIG) VALUES ('01', '51', '00000100', '000001', 'L7', 1, '00000012')",
          "INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
          "DOCTOORIG) VALUES ('01', '51', '00000100', '000001', 'L8', 3, '00000012')"})
        cx->executar(S(sql));
    OperacaoConsignacaoFatura op = devolucao();
    op.controleLote = true;
    ItemConsignacaoFatura i = item("4");
    i.produtoControlaLote = true;
    grava(*cx, op, i);
    EXPECT_EQ(movimentos(*cx),
              QStringList{QStringLiteral("%1|03|4|00000100|C|00000001|10/03/2026|2").arg(b)});
    EXPECT_EQ(FSaldoConsignacao(*cx, a), D("2")) << "the other document's consignment untouched";
    EXPECT_EQ(
        linhasTexto(*cx,
                    S("SELECT CODLOTE, CAST(QUANTIDADE AS INTEGER) FROM MVCONSIGNACAOLOTE ORDER BY CODLOTE")),
        (QStringList{S("L7|1"), S("L8|3")}));

    // A lot of a document without consignment is refused.
    cx->executar(S("UPDATE MVLOTES SET DOCTOORIG = 'XX', DOCUMENTO = '00000101'"));
    EXPECT_EQ(
        erroDe(*cx, op,
               [&] {
                   ItemConsignacaoFatura j = i;
                   j.codPedido = S("00000101");
                   j.quantidade = D("2");
                   return j;
               }()),
        S("Não foi possível gravar a Consignação do Produto \"000001\" devido ao seguinte erro:\rNão há "
          "consignação do documento XX para os lotes do produto."));
}

TEST(ConsignacaoFatura, SemOperacaoDeConsignacaoNadaMuda)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    compProd(*cx, "2", "0");
    consignacao(*cx, "C", "00000001", "00000011", "2");
    grava(*cx, OperacaoConsignacaoFatura{}, item("2"));
    EXPECT_TRUE(movimentos(*cx).isEmpty());
    EXPECT_EQ(saldosCompProd(*cx), QStringList{S("2.00|0.00")});
}

// Workstations return one unit at a time of a client's consignments (five of 4 units each) at once:
// each consignment ends with exactly its balance taken, none below zero.
TEST(ConsignacaoFaturaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ConsignacaoFaturaConcorrente.VariasEstacoesPeloServidor");
    auto cx = teste::conexaoDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i)
        shell::PExecutaUnidade(*cx, [&] {
            PGravaConsignacao(*cx, sessao(), devolucao(),
                              item("1", QStringLiteral("%1")
                                            .arg(teste::numeroDoFilho() * 1000 + i, 8, 10, QLatin1Char('0'))
                                            .toLatin1()
                                            .constData()));
        });
}

TEST(ConsignacaoFaturaConcorrente, VariasEstacoesPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    compProd(*cx, "20", "0");
    for (const char *doc : {"00000011", "00000012", "00000013", "00000014", "00000015"})
        consignacao(*cx, "C", "00000001", doc, "4");
    teste::rodaFilhos(S("ConsignacaoFaturaConcorrente.ProcessoFilho"), banco.parametros().banco, 4, 5);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT C.DOCUMENTO, C.SITUACAO, CAST(SUM(CASE WHEN M.TIPOMOV = '01' THEN "
                                 "M.QUANTIDADE ELSE -M.QUANTIDADE END) AS INTEGER) FROM CONSIGNACAO C JOIN "
                                 "MVCONSIGNACAO M ON M.IDCONSIGNACAO = C.IDCONSIGNACAO GROUP BY C.DOCUMENTO, "
                                 "C.SITUACAO ORDER BY C.DOCUMENTO")),
              (QStringList{S("00000011|2|0"), S("00000012|2|0"), S("00000013|2|0"), S("00000014|2|0"),
                           S("00000015|2|0")}));
    EXPECT_EQ(saldosCompProd(*cx), QStringList{S("0.00|0.00")});
}
