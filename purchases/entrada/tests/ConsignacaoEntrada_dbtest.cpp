#include "purchases/entrada/ConsignacaoEntrada.h"
#include "shell/estoque/Consignacao.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::ItemConsignacaoEntrada;
using compras::OperacaoEntrada;

namespace {

OperacaoEntrada operacao(const char *flag, const char *atualEst = "S")
{
    OperacaoEntrada op;
    op.colunas = {{S("ATUALEST"), S(atualEst)}, {QString::fromLatin1(flag), S("S")}};
    return op;
}

class ConsignacaoEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, ESTOQUECONSIG, "
                       "ESTOQUEEMCONSIG) VALUES ('000100', '01', '0000', 0, 0, 15)"));
        cx->iniciarTransacao();
    }
    void TearDown() override { cx->desfazerTransacao(); }

    // A consignment placed at client 00000077 by the invoicing of order `pedido`, with its "01" movement.
    std::int64_t consignado(const char *pedido, const char *quantidade, const char *codEmpresa = "01")
    {
        const Decimal q = Decimal::doTexto(QString::fromLatin1(quantidade));
        const auto id = shell::FGravaConsignacao(
            *cx, {S(codEmpresa), S("C"), S("00000077"), S(pedido), S("000100"), S("0000"), q});
        shell::FGravaMvConsignacao(*cx, {id, S("01"), S(pedido), S("C"), S("00000077"), {}, q});
        return id;
    }
    ItemConsignacaoEntrada devolucao(const char *quantidade)
    {
        ItemConsignacaoEntrada i;
        i.codEmpresa = S("01");
        i.codFornec = S("000012");
        i.numeroNf = S("700");
        i.codCliente = S("00000077");
        i.nomeFornec = S("FORNECEDOR 12");
        i.descricaoProduto = S("PARAFUSO");
        i.codProd = S("000100");
        i.quantidade = Decimal::doTexto(QString::fromLatin1(quantidade));
        i.data = QDate(2026, 3, 15);
        return i;
    }
    // "quantity/situation" of each consignment's return movements, oldest first.
    QString movimentos(const char *tipo = "02")
    {
        QStringList r;
        for (const auto &l : cx->consultar(
                 S("SELECT C.SITUACAO, (SELECT SUM(M.QUANTIDADE) FROM MVCONSIGNACAO M WHERE M.IDCONSIGNACAO "
                   "= "
                   "C.IDCONSIGNACAO AND M.TIPOMOV = :T) AS Q FROM CONSIGNACAO C ORDER BY C.IDCONSIGNACAO"),
                 {{S("T"), S(tipo)}}))
            r << (l.nulo(u"Q") ? S("-") : l.decimal(u"Q").normalizado().texto()) + u'/' +
                     l.texto(u"SITUACAO");
        return r.join(u' ');
    }
    Decimal compProd(const char *coluna)
    {
        return cx
            ->consultar(S("SELECT %1 AS Q FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = '000100'")
                            .arg(QString::fromLatin1(coluna)))
            .primeira()
            .decimal(u"Q");
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// Without lots the oldest open consignments are settled first; one already settled takes nothing and gets
// no movement of 0.
TEST_F(ConsignacaoEntrada, DevolucaoSemLotesBaixaAsMaisAntigasPrimeiro)
{
    struct Caso
    {
        const char *devolvido;
        const char *esperado;
    } casos[] = {
        {"10", "-/2 4/2 3/2 3/1"},
        {"15", "-/2 4/2 3/2 8/2"},
        {"2", "-/2 2/1 -/0 -/0"},
    };
    for (const Caso &c : casos) {
        cx->desfazerTransacao();
        cx->iniciarTransacao();
        const auto vazia = consignado("P0", "5");
        shell::FGravaMvConsignacao(*cx, {vazia, S("03"), S("F0"), S("C"), S("00000077"), {}, Decimal(5)});
        shell::PSituacaoConsignacao(*cx, vazia, S("2"));
        consignado("P1", "4");
        consignado("P2", "3");
        consignado("P3", "8");
        EXPECT_TRUE(compras::PGravaConsignacaoLinha(*cx, operacao("DEVCONSIG"), devolucao(c.devolvido)));
        EXPECT_EQ(movimentos(), S(c.esperado)) << c.devolvido;
        EXPECT_EQ(compProd("ESTOQUEEMCONSIG"),
                  Decimal(15) - Decimal::doTexto(QString::fromLatin1(c.devolvido)));
        EXPECT_TRUE(cx->consultar(S("SELECT 1 FROM MVCONSIGNACAO WHERE QUANTIDADE = 0")).vazio());
    }
}

TEST_F(ConsignacaoEntrada, DevolucaoAlemDoSaldoOuSemConsignacaoERecusada)
{
    EXPECT_EQ(
        teste::erroDe([&] { compras::PGravaConsignacaoLinha(*cx, operacao("DEVCONSIG"), devolucao("1")); }),
        S("Não foram encontrados movimentos de consignação para o cliente informado."));
    consignado("P1", "4");
    EXPECT_EQ(
        teste::erroDe([&] { compras::PGravaConsignacaoLinha(*cx, operacao("DEVCONSIG"), devolucao("5")); }),
        S("A quantidade 5 do produto 000100 excede o saldo em consignação (4)."));
    ItemConsignacaoEntrada semCliente = devolucao("1");
    semCliente.codCliente.clear();
    EXPECT_EQ(
        teste::erroDe([&] { compras::PGravaConsignacaoLinha(*cx, operacao("DEVCONSIG"), semCliente); }),
        S("Nenhum Cliente foi associado ao Fornecedor \"FORNECEDOR 12\". Por isso, não será possível fazer "
          "\"Devolução de Consignação\" para o Produto \"PARAFUSO\"."));
}

// The origin invoice's order narrows the balance and the settlement to its consignment; every branch counts
// when none is given.
TEST_F(ConsignacaoEntrada, SaldoPorDocumentoEPorFilial)
{
    consignado("P1", "4");
    consignado("P2", "3", "02");
    const OperacaoEntrada dev = operacao("DEVCONSIG");
    const auto saldo = [&](const char *empresa, const char *doc) {
        return compras::FSaldoConsignacao(*cx, dev, S(empresa), S("000012"), S("00000077"), S("000100"),
                                          S("0000"), S(doc));
    };
    EXPECT_EQ(saldo("", ""), Decimal(7));
    EXPECT_EQ(saldo("01", ""), Decimal(4));
    EXPECT_EQ(saldo("", "P2"), Decimal(3));
    EXPECT_FALSE(compras::FSaldoConsignacao(*cx, operacao("ENTCONSIG"), {}, S("000012"), S("00000077"),
                                            S("000100"), S("0000"), {}));
}

// A consigned receipt with lots: one lot row of the consignment and one of its movement per lot; undone, the
// consignment goes and the consigned stock comes back.
TEST_F(ConsignacaoEntrada, EntradaComLotesEDesfeita)
{
    ItemConsignacaoEntrada i = devolucao("12");
    compras::LinhaLoteEntrada a, b;
    a.codLote = S("L1");
    a.quantidade = Decimal(5);
    b.codLote = S("L2");
    b.quantidade = Decimal(7);
    i.lotes = {a, b};
    const OperacaoEntrada ent = operacao("ENTCONSIG");
    EXPECT_FALSE(compras::PGravaConsignacaoLinha(*cx, ent, i));
    EXPECT_EQ(compProd("ESTOQUECONSIG"), Decimal(12));
    const auto linhas = [&](const char *sql) {
        QStringList r;
        for (const auto &l : cx->consultar(S(sql)))
            r << l.texto(u"CODLOTE").trimmed() + u'=' + l.decimal(u"QUANTIDADE").normalizado().texto();
        return r.join(u' ');
    };
    EXPECT_EQ(linhas("SELECT CODLOTE, QUANTIDADE FROM CONSIGNACAOLOTE ORDER BY CODLOTE"), S("L1=5 L2=7"));
    EXPECT_EQ(linhas("SELECT CODLOTE, QUANTIDADE FROM MVCONSIGNACAOLOTE ORDER BY CODLOTE"), S("L1=5 L2=7"));
    EXPECT_EQ(cx->consultar(S("SELECT TIPOAGENTE, CODIGOAGENTE, DOCUMENTO FROM CONSIGNACAO"))
                  .primeira()
                  .texto(u"DOCUMENTO"),
              S("700"));

    compras::PDesfazConsignacaoLinha(*cx, ent, i);
    EXPECT_TRUE(cx->consultar(S("SELECT 1 FROM CONSIGNACAO")).vazio());
    EXPECT_TRUE(cx->consultar(S("SELECT 1 FROM MVCONSIGNACAOLOTE")).vazio());
    EXPECT_EQ(compProd("ESTOQUECONSIG"), Decimal());
}

TEST_F(ConsignacaoEntrada, EntradaJaFaturadaNaoSeDesfaz)
{
    const OperacaoEntrada ent = operacao("ENTCONSIG");
    ItemConsignacaoEntrada i = devolucao("6");
    compras::PGravaConsignacaoLinha(*cx, ent, i);
    ItemConsignacaoEntrada fat = devolucao("2");
    fat.numeroNf = S("800");
    compras::PGravaConsignacaoLinha(*cx, operacao("FATMERCCONSIG"), fat);
    EXPECT_EQ(movimentos("08"), S("2/1"));
    EXPECT_EQ(compProd("ESTOQUECONSIG"), Decimal(4));
    EXPECT_EQ(
        teste::erroDe([&] { compras::PDesfazConsignacaoLinha(*cx, ent, i); }),
        S("Impossível excluír esta entrada de Consignação pois existem Devoluções ou Faturamentos para a "
          "mesma."));
    // The supplier's invoicing undone gives the balance back and the consignment its first situation.
    compras::PDesfazConsignacaoLinha(*cx, operacao("FATMERCCONSIG"), fat);
    EXPECT_EQ(movimentos("08"), S("-/0"));
    EXPECT_EQ(compProd("ESTOQUECONSIG"), Decimal(6));
}

// A return undone: its movements go, each consignment's situation follows its balance again.
TEST_F(ConsignacaoEntrada, DevolucaoDesfeitaReabreAsConsignacoes)
{
    consignado("P1", "4");
    consignado("P2", "3");
    const OperacaoEntrada dev = operacao("DEVCONSIG");
    compras::PGravaConsignacaoLinha(*cx, dev, devolucao("5"));
    EXPECT_EQ(movimentos(), S("4/2 1/1"));
    ItemConsignacaoEntrada semCliente = devolucao("5");
    semCliente.codCliente.clear();
    EXPECT_EQ(
        teste::erroDe([&] { compras::PDesfazConsignacaoLinha(*cx, dev, semCliente); }),
        S("Nenhum Cliente foi associado ao fornecedor \"000012\". Por isso, não será possível cancelar a "
          "\"Devolução de Consignação\" do Produto \"000100\" ."));
    compras::PDesfazConsignacaoLinha(*cx, dev, devolucao("5"));
    EXPECT_EQ(movimentos(), S("-/0 -/0"));
    EXPECT_EQ(compProd("ESTOQUEEMCONSIG"), Decimal(15));
}

// With lots the consignment is the one of each origin document the chosen lots name; its lots' movements
// follow; an origin without a consignment refuses.
TEST_F(ConsignacaoEntrada, DevolucaoComLotesPorDocumentoDeOrigem)
{
    consignado("P1", "4");
    consignado("P2", "6");
    ItemConsignacaoEntrada i = devolucao("5");
    i.controlaLote = true;
    const auto lote = [](const char *cod, int q, const char *origem) {
        compras::LinhaLoteEntrada l;
        l.codLote = S(cod);
        l.quantidade = Decimal(q);
        l.doctoOrig = S(origem);
        return l;
    };
    i.mvLotes = {lote("L1", 2, "P2"), lote("L2", 3, "P2")};
    EXPECT_TRUE(compras::PGravaConsignacaoLinha(*cx, operacao("DEVCONSIG"), i));
    EXPECT_EQ(movimentos(), S("-/0 5/1"));
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM MVCONSIGNACAOLOTE")).primeira().inteiro(u"N"), 2);
    EXPECT_EQ(
        cx->consultar(S("SELECT COUNT(*) AS N FROM LOTES WHERE DOCUMENTO = '700'")).primeira().inteiro(u"N"),
        2);
    i.mvLotes = {lote("L1", 1, "P9")};
    i.quantidade = Decimal(1);
    EXPECT_EQ(teste::erroDe([&] { compras::PGravaConsignacaoLinha(*cx, operacao("DEVCONSIG"), i); }),
              S("Não foram encontrados movimentos de consignação para o cliente informado. Documento: P9."));
}

} // namespace

// Undone without the product's COMPPROD row (gone, or made only by the unit's grade lock): a return or an
// invoicing makes or fills the row with what comes back and warns; a received consignment takes nothing from
// a row that was not there. With the row, no warning.
TEST_F(ConsignacaoEntrada, DesfeitaSemLinhaDoProdutoAvisaECriaALinha)
{
    const QString aviso = S("Atenção! Não localizou o registro do produto \"000100\" no arquivo CompProd.");
    struct Caso
    {
        const char *flag;
        bool semLinha, feitaPelaTrava;
        const char *coluna, *esperado; // the column afterwards; "-" no row
        bool avisa;
    } casos[] = {
        {"DEVCONSIG", true, false, "ESTOQUEEMCONSIG", "5", true},
        {"FATMERCCONSIG", true, false, "ESTOQUECONSIG", "5", true},
        {"ENTCONSIG", true, false, "ESTOQUECONSIG", "-", false},
        {"DEVCONSIG", true, true, "ESTOQUEEMCONSIG", "5", true},
        {"ENTCONSIG", true, true, "ESTOQUECONSIG", "0", false},
        {"DEVCONSIG", false, false, "ESTOQUEEMCONSIG", "20", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.flag) + (c.semLinha ? " sem linha" : " com linha") +
                     (c.feitaPelaTrava ? " feita pela trava" : ""));
        cx->desfazerTransacao();
        cx->iniciarTransacao();
        if (c.semLinha)
            cx->executar(S("DELETE FROM COMPPROD"));
        if (c.feitaPelaTrava)
            cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, ESTOQUECONSIG, "
                           "ESTOQUEEMCONSIG) VALUES ('000100', '01', '0000', 0, 0, 0)"));
        ItemConsignacaoEntrada i = devolucao("5");
        i.semCompProd = c.semLinha;
        const std::vector<shell::Aviso> avisos = compras::PDesfazConsignacaoLinha(*cx, operacao(c.flag), i);
        const db::Resultado r = cx->consultar(
            S("SELECT %1 AS Q FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = '000100' AND CODGRADE = "
              "'0000'")
                .arg(QString::fromLatin1(c.coluna)));
        EXPECT_EQ(r.vazio() ? S("-") : r.primeira().decimal(u"Q").normalizado().texto(), S(c.esperado));
        ASSERT_EQ(avisos.size(), c.avisa ? 1u : 0u);
        if (c.avisa) {
            EXPECT_EQ(avisos[0].texto, aviso);
            EXPECT_EQ(avisos[0].tipo, shell::TipoMensagem::Informacao);
        }
    }
}
