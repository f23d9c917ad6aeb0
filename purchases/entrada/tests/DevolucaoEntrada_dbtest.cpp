#include "purchases/entrada/DevolucaoEntrada.h"

#include "purchases/entrada/tests/BancoGravacao.h"
#include "tests/support/ErroDe.h"

#include <gtest/gtest.h>

using shell::ModoTela;

namespace {

class CreditosFalsos : public compras::CreditosDevolucao
{
public:
    void PGravaCreditoDevolucao(db::Conexao &, const shell::Sessao &,
                                const compras::CreditoDevolucao &c) override
    {
        gravados.push_back(c.codCliente + u' ' + c.documento + u' ' + c.valor.normalizado().texto());
    }
    void PExcluiCreditoDevolucao(db::Conexao &, const shell::Sessao &,
                                 const compras::CreditoDevolucao &) override
    {
        ++excluidos;
    }
    QStringList gravados;
    int excluidos = 0;
};

// Invoice 00000123 of branch 01 sold to client 00000077 (the supplier 000012's client), order 51/000123,
// with titles of 60 and 40; the return is entry 700 of 000012.
class DevolucaoEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        const auto x = [&](const char *sql) { cx->executar(S(sql)); };
        x("UPDATE FORNECE SET CODCLIENTE = '00000077' WHERE CODFORNEC = '000012'");
        x("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TOTALNF) VALUES "
          "('01', '00000123', '1', '00000077', '51', '000123', 100)");
        x("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TOTALNF) VALUES "
          "('01', '00000124', '1', '00000077', '51', '000124', 30)");
        titulo("0001", "60");
        titulo("0002", "40");
        cx->iniciarTransacao();
    }
    void TearDown() override { cx->desfazerTransacao(); }

    void titulo(const char *cod, const char *valor, const char *situacao = "1", const char *devolvido = "0",
                const char *origem = "51000123")
    {
        cx->executar(
            S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
              "VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO) VALUES ('01', '00000077', 'DP', :C, :O, :V, 0, "
              "0, :D, :S)"),
            {{S("C"), S(cod)},
             {S("O"), S(origem)},
             {S("V"), Decimal::doTexto(QString::fromLatin1(valor))},
             {S("D"), Decimal::doTexto(QString::fromLatin1(devolvido))},
             {S("S"), S(situacao)}});
    }
    // The return of `total` against `origem`, posted as the header's save posts it.
    std::optional<QString> devolve(const char *total, const char *numOrd = "000000000700",
                                   const char *numero = "700", const char *origem = "00000123")
    {
        auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, numero);
        e->campo(S("NFOrigem")).visivel = true;
        e->defineTexto(S("NFOrigem"), S(origem));
        e->defineTexto(S("TotalNf"), S(total));
        const compras::ChaveEntrada k{S("01"), S("000012"), S(numero), S(numOrd)};
        return compras::PGravaDevolucao(*cx, sessao, *e, k, &creditos);
    }
    // "devolvido/situação" of each title.
    QString titulos()
    {
        QStringList r;
        for (const auto &l : cx->consultar(S("SELECT VALORDEVOL, SITUACAO FROM DOCUREC ORDER BY CODDOCTO")))
            r << l.decimal(u"VALORDEVOL").normalizado().texto() + u'/' + l.texto(u"SITUACAO");
        return r.join(u' ');
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    CreditosFalsos creditos;
};

TEST_F(DevolucaoEntrada, AbateOsTitulosAbertosPorSeuValor)
{
    struct Caso
    {
        const char *total, *esperado;
    } casos[] = {{"50,00", "30/1 20/1"}, {"100,00", "60/6 40/6"}, {"0,01", "0.01/1 0/1"}};
    for (const Caso &c : casos) {
        cx->desfazerTransacao();
        cx->executar(S("UPDATE DOCUREC SET VALORDEVOL = 0, SITUACAO = '1'"));
        cx->executar(S("DELETE FROM MOVIREC"));
        cx->iniciarTransacao();
        EXPECT_FALSE(devolve(c.total));
        EXPECT_EQ(titulos(), S(c.esperado)) << c.total;
        const auto mov =
            cx->consultar(S("SELECT SUM(VALORMOV) AS V, MIN(TIPOMOV) AS T, MIN(NUMORD) AS O FROM "
                            "MOVIREC"));
        EXPECT_EQ(mov.primeira().decimal(u"V"), Decimal::doTexto(QString::fromLatin1(c.total)));
        EXPECT_EQ(mov.primeira().texto(u"T"), S("09"));
    }
    EXPECT_TRUE(creditos.gravados.isEmpty());
}

// Saved again, the return is taken off the titles once; deleted, the titles are as before.
TEST_F(DevolucaoEntrada, GravadaDuasVezesAbateUmaEExcluidaDevolve)
{
    devolve("50,00");
    devolve("50,00");
    EXPECT_EQ(titulos(), S("30/1 20/1"));
    compras::PEstornaDevolucao(*cx, sessao, {S("01"), S("000012"), S("700"), S("000000000700")},
                               S("00000077"), S("00000123"), &creditos);
    EXPECT_EQ(titulos(), S("0/1 0/1"));
    EXPECT_TRUE(cx->consultar(S("SELECT 1 FROM MOVIREC")).vazio());
}

// More than the titles still owe: a credit with UsarCredito "S", else the warning and nothing changed. What
// another return took is no longer open.
TEST_F(DevolucaoEntrada, AlemDoAbertoViraCreditoOuAviso)
{
    EXPECT_EQ(devolve("120,00"), S("Documentos não foram estornados do contas a receber.\rAvisar Cobrança."));
    EXPECT_EQ(titulos(), S("0/1 0/1"));
    EXPECT_TRUE(creditos.gravados.isEmpty());

    EXPECT_FALSE(devolve("30,00", "000000000600", "600"));
    EXPECT_EQ(titulos(), S("18/1 12/1"));
    EXPECT_EQ(devolve("80,00"), S("Documentos não foram estornados do contas a receber.\rAvisar Cobrança."));
    EXPECT_FALSE(devolve("70,00"));
    EXPECT_EQ(titulos(), S("60/6 40/6"));

    cx->executar(S("UPDATE PARAFAT SET USARCREDITO = 'S'"));
    EXPECT_FALSE(devolve("120,00", "000000000800", "800"));
    EXPECT_EQ(creditos.gravados, QStringList{S("00000077 800 120")});
}

// Only the open titles share the return, none beyond what it owes.
TEST_F(DevolucaoEntrada, SoOsTitulosAbertosRecebemAParte)
{
    cx->executar(S("UPDATE DOCUREC SET SITUACAO = '2', VALORPAGO = 40 WHERE CODDOCTO = '0002'"));
    EXPECT_FALSE(devolve("50,00"));
    EXPECT_EQ(titulos(), S("50/1 0/2"));
    titulo("0003", "10", "1", "0", "51000124");
    EXPECT_FALSE(devolve("10,00", "000000000900", "900", "00000124"));
    EXPECT_EQ(titulos(), S("50/1 0/2 10/6"));
}

// A cash sale has no titles: nothing is posted.
TEST_F(DevolucaoEntrada, OrigemAVistaNadaMuda)
{
    cx->executar(S("DELETE FROM DOCUREC"));
    cx->executar(S("UPDATE PARAFAT SET USARCREDITO = 'S'"));
    EXPECT_FALSE(devolve("50,00"));
    EXPECT_TRUE(cx->consultar(S("SELECT 1 FROM MOVIREC")).vazio());
    EXPECT_TRUE(creditos.gravados.isEmpty());
}

// What may still be returned: the sold quantity less what other entries of any branch returned of it.
TEST_F(DevolucaoEntrada, QuantidadeAindaDevolvivel)
{
    cx->executar(S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE) "
                   "VALUES ('01', '00000123', '1', '000100', '0000', 10)"));
    cx->executar(
        S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMNFSAIDA) VALUES ('02', '000013', "
          "'650', '00000123')"));
    cx->executar(
        S("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE) VALUES "
          "('02', '000013', '650', '000100', '0000', 4)"));
    cx->executar(
        S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMNFSAIDA) VALUES ('01', '000012', "
          "'700', '00000123')"));
    cx->executar(
        S("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE) VALUES "
          "('01', '000012', '700', '000100', '0000', 3)"));
    EXPECT_EQ(compras::FQtdeItemDevolucao(*cx, S("01"), S("123"), S("000100"), S("700"), S("000012")),
              Decimal(6));
}

} // namespace

#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "shell/estoque/Consignacao.h"

namespace {

// A consignment return keyed and saved through the items' "&Ok" with the port the program installs: the
// client's consignment is settled and the item's ledger row takes the return's cost; deleting the item
// gives the consignment back (and the product's row, with a warning, when it went missing).
TEST(DevolucaoConsignacaoItem, GravadaEDesfeitaPelaPorta)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::preparaBancoGravacao(*cx);
    cx->executar(S("UPDATE FORNECE SET CODCLIENTE = '00000077' WHERE CODFORNEC = '000012'"));
    cx->executar(
        S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, ATUALEST, GERAPAGAR, DEVCONSIG) "
          "VALUES ('904', '9', 'S', 'DEVOLUCAO CONSIGNACAO', 'S', 'N', 'S')"));
    cx->iniciarTransacao();
    const auto id = shell::FGravaConsignacao(
        *cx, {S("01"), S("C"), S("00000077"), S("P1"), S("000100"), S("0000"), Decimal(8)});
    shell::FGravaMvConsignacao(*cx, {id, S("01"), S("P1"), S("C"), S("00000077"), {}, Decimal(8)});
    cx->confirmarTransacao();

    const shell::Sessao sessao = teste::sessaoGravacao();
    auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "710", "904");
    compras::OperacaoEntrada op;
    op.colunas = {{S("CODOPER"), S("904")}, {S("ATUALEST"), S("S")},   {S("GERAPAGAR"), S("N")},
                  {S("DEVCONSIG"), S("S")}, {S("GERALIVROS"), S("1")}, {S("GERALIVROIPI"), S("2")}};
    e->parametros().operacoes.push_back(op);
    e->codClienteFornecedor = S("00000077");
    teste::CustoFalso custo;
    const std::unique_ptr<compras::IConsignacaoEntrada> porta = compras::FNovaConsignacaoEntrada(nullptr);
    compras::PortasGravacao portas;
    portas.custo = &custo;
    portas.consignacao = porta.get();
    compras::RespostasGravacao r;
    ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *e, r, portas).aceita());
    teste::digitaItem(*e, "000100", "5", "12,00", {}, "2,00");
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    r.alteracaoLiberada = true;
    const shell::Recusa g = compras::BtOkItensClick(*cx, *e, conf, r, portas);
    ASSERT_TRUE(g.aceita()) << g.texto.toStdString();
    EXPECT_EQ(shell::FSaldoIdConsignacao(*cx, id), Decimal(3));
    const db::Linha m =
        cx->consultar(S("SELECT PRECOCUSTO, QUANTIDADE FROM MVGERAL WHERE DOCUMENTO = '710'")).primeira();
    EXPECT_EQ(m.decimal(u"QUANTIDADE"), Decimal(5));
    EXPECT_EQ(m.decimal(u"PRECOCUSTO"), Decimal(10));
    EXPECT_EQ(custo.chamadas, 0) << "the return's cost, not the formula";

    struct VinculosFalsos : compras::IVinculosEntrada
    {
        void PExcluiNfeImportada(db::Conexao &, const compras::ChaveEntrada &) override {}
        void PLiberaNotaTransferencia(db::Conexao &, const QString &) override {}
    } vinculos;
    portas.vinculos = &vinculos;
    auto x = teste::entradaGravacao(sessao, ModoTela::Exclusao, "710", "904");
    x->parametros().operacoes.push_back(op);
    x->EntradaMostrada = true;
    // The product's row gone meanwhile: made again by the deletion, which says so once it commits.
    cx->executar(
        S("DELETE FROM COMPPROD WHERE CODPROD = '000100' AND CODEMPRESA = '01' AND CODGRADE = '0000'"));
    shell::Recusa fim;
    for (int i = 0; i < 5; ++i) {
        fim = compras::FGravaCabecalhoEntrada(*cx, *x, r, portas);
        if (!fim.perguntaSimNao)
            break;
        r.respostas.responde(fim.texto, true);
    }
    EXPECT_TRUE(fim.aceita()) << fim.texto.toStdString();
    QStringList avisos;
    for (const shell::Aviso &a : fim.avisos)
        avisos << a.texto;
    EXPECT_TRUE(
        avisos.contains(S("Atenção! Não localizou o registro do produto \"000100\" no arquivo CompProd.")))
        << avisos.join(S(" | ")).toStdString();
    EXPECT_EQ(
        cx->consultar(S("SELECT ESTOQUEEMCONSIG FROM COMPPROD WHERE CODPROD = '000100' AND CODEMPRESA = "
                        "'01' AND CODGRADE = '0000'"))
            .primeira()
            .decimal(u"ESTOQUEEMCONSIG"),
        Decimal(5));
    EXPECT_EQ(shell::FSaldoIdConsignacao(*cx, id), Decimal(8));
    EXPECT_EQ(cx->consultar(S("SELECT SITUACAO FROM CONSIGNACAO")).primeira().texto(u"SITUACAO"), S("0"));
}

} // namespace
