#include "pdv/TrocaPdv.h"

#include "pdv/EntregasPedido.h"
#include "pdv/GravaPedido.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"

#include "pdv/NumeracaoPedido.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class TrocaPdvTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011"})
            produto(p);
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', 'S', 'S')");
    }

    void movimento(const db::EscopoTransacao &e, const char *cod, const char *qtd, const char *documento,
                   const char *cliente, bool troca)
    {
        LinhaMvGeral l;
        l.codEmpresa = S("01");
        l.codProd = QString::fromLatin1(cod);
        l.codGrade = S("0000");
        l.documento = QString::fromLatin1(documento);
        l.codCliente = QString::fromLatin1(cliente);
        l.dataMovimento = QDate(2026, 3, 10);
        l.quantidade = D(qtd);
        l.preco = D("10");
        l.troca = troca;
        PGravaMvGeral(e, sessao, PedidoBalcao{}, l);
    }
};

// Re-saving a sale with an exchange first takes back the old exchange's entries: only the "09"
// rows of that document, and the stock they put in.
TEST_F(TrocaPdvTest, ExcluiMvGeralTrocaSoDoDocumentoDaTroca)
{
    db::TransacaoDona t(*cx, S("teste"));
    const db::EscopoTransacao e = t.escopo();
    movimento(e, "000010", "2", "00000600", "00000007", true);
    movimento(e, "000011", "3", "00000600", "00000007", true);
    movimento(e, "000010", "4", "00000600", "00000007", false); // the sale's own "55"
    movimento(e, "000011", "5", "00000601", "00000007", true);  // another exchange order

    PExcluiMvGeralTroca(e, sessao, PedidoBalcao{}, S("1"), S("00000007"), S("00000600"));
    t.confirmar();

    EXPECT_EQ(
        linhas("SELECT CODPROD, CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE FROM MVGERAL "
               "ORDER BY DOCUMENTO, CODIGOAGENTE, TIPOMOV"),
        QStringList({S("000010|00000007|55|00000600|4.0000"), S("000011|00000007|09|00000601|5.0000")}));
    EXPECT_EQ(linhas("SELECT CODPROD, ESTOQUE FROM COMPPROD ORDER BY CODPROD"),
              QStringList({S("000010|-4.0000"), S("000011|5.0000")}));
}

// Under CHECAGRVESTPDV "S" the sale and the exchange are checked where their rows were written: a
// CODPRODBAIXA product's exit and its exchange entry both on the other product, converted by the
// factor. A short ledger stops the closing, "N" checks nothing.
TEST_F(TrocaPdvTest, ConfereEstoqueDaVendaEDaTroca)
{
    produto("000012");
    exec("UPDATE PRODUTO SET CODPRODBAIXA = '000011', FATORCONVBAIXA = 3, MULTDIVBAIXA = 'M' WHERE CODPROD = "
         "'000012'");
    parametro("PARATLM", "BAIXAESTGRVPDV", "S");
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "2"), itemPedido("000012", "3")};
    ASSERT_EQ(grava(p), S("00000500"));
    ASSERT_EQ(linhas("SELECT CODPROD, QUANTIDADE FROM MVGERAL WHERE TIPOMOV = '55' ORDER BY CODPROD"),
              QStringList({S("000010|2.0000"), S("000011|9.0000")}));
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT) VALUES ('01', '55', '00000600', '00000007', '000012', '0000', 2, 10)");
    {
        db::TransacaoDona t(*cx, S("teste"));
        movimento(t.escopo(), "000011", "6", "00000600", "00000007", true);
        t.confirmar();
    }
    auto venda = [this] {
        db::TransacaoDona t(*cx, S("teste"));
        PConfereEstoqueVenda(t.escopo(), sessao, S("01"), S("500"), S("00000007"));
    };
    auto troca = [this] {
        db::TransacaoDona t(*cx, S("teste"));
        PConfereEstoqueTroca(t.escopo(), sessao, S("01"), S("600"), S("00000007"));
    };
    parametro("PARAFAT", "CHECAGRVESTPDV", "S");
    EXPECT_NO_THROW(venda());
    EXPECT_NO_THROW(troca());

    exec("UPDATE MVGERAL SET QUANTIDADE = 8 WHERE CODPROD = '000011' AND TIPOMOV = '55'");
    exec("UPDATE MVGERAL SET QUANTIDADE = 2 WHERE TIPOMOV = '09'");
    QTemporaryDir pasta;
    sessao.DiretorioExecutavel = pasta.path();
    EXPECT_THROW(venda(), shell::ErroNegocio);
    EXPECT_THROW(troca(), shell::ErroNegocio);

    parametro("PARAFAT", "CHECAGRVESTPDV", "N");
    EXPECT_NO_THROW(venda());
    EXPECT_NO_THROW(troca());
}

class GravaTrocaTest : public TrocaPdvTest
{
protected:
    void SetUp() override
    {
        TrocaPdvTest::SetUp();
        produto("000013");
        exec("UPDATE PRODUTO SET CODPRODBAIXA = '000011', FATORCONVBAIXA = 12, MULTDIVBAIXA = 'M' WHERE "
             "CODPROD = '000013'");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('009', 'TROCA', "
             "'1', 'S', 'S')");
        parametro("PARAFAT", "TPOPTROCA", "009");
        PGaranteNPDV(*cx, S("01"));
        PedidoBalcao p = novo();
        p.itens = {itemPedido("000010", "10")};
        ASSERT_EQ(grava(p), S("00000500"));
        dados.codPedidoVenda = S("500");
        dados.codCliente = S("00000007");
        dados.codVendedor = S("0001");
        dados.observacoes = {S("OBS"), {}, {}};
        dados.totalGeral = D("100");
        dados.numeracao.numerarAuto = true;
        troca.vendaComTroca = true;
        troca.matriz.cabecalho.codPedidoOriginal = S("00000042");
        for (const ItemMatrizTroca &i : {ItemMatrizTroca{S("000010"), S("0000"), D("1"), D("10"), {}},
                                         ItemMatrizTroca{S("000010"), S("0000"), D("2"), D("10"), {}},
                                         ItemMatrizTroca{S("000013"), S("0000"), D("2"), D("5"), {}}})
            ASSERT_TRUE(troca.matriz.FIncluiItem(i).aceita());
    }

    QString gravaTroca()
    {
        db::TransacaoDona t(*cx, S("teste"));
        const QString n = PGravaTroca(t.escopo(), sessao, PedidoBalcao{}, troca, dados);
        t.confirmar();
        return n;
    }

    DadosGravacaoTroca dados;
    EstadoTroca troca;
};

// The exchange order of a billed sale: one item per product and grade, "09" entries (the
// CODPRODBAIXA product converted by its factor), the value as the sale's discount; saved again it
// keeps its number and replaces its items.
TEST_F(GravaTrocaTest, TrocaDeVendaFaturadaEGravadaDeNovo)
{
    exec("UPDATE PEDIDOC SET FATURADO = 'S' WHERE CODPEDIDO = '00000500'");
    // The exchange's own check passes on what the writer wrote (24 of 000011 for 2 of 000013).
    parametro("PARAFAT", "CHECAGRVESTPDV", "S");
    const QString numero = gravaTroca();
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_NE(numero, S("00000500"));
    const auto exame = [&] {
        return QStringList{
            linhas("SELECT CODOPER, CODCLIENTE, CODPEDIDOVENDA, CODPEDIDOORIGINAL, FATURADO, TOTALPEDIDO, "
                   "OBSERVACAO1 FROM PEDIDOC WHERE CODPEDIDOVENDA IS NOT NULL AND CODPEDIDOVENDA <> ''")
                .join(u' '),
            linhas(
                "SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOI WHERE CODPEDIDO <> '00000500' ORDER BY "
                "CODPROD")
                .join(u' '),
            linhas(
                "SELECT CODPROD, QUANTIDADE FROM MVGERAL WHERE TIPOMOV = '09' ORDER BY CODPROD, QUANTIDADE")
                .join(u' '),
            linhas("SELECT CODPEDIDOTROCA, DESCONTOTROCA, DESCPERCTROCA FROM PEDIDOC WHERE CODPEDIDO = "
                   "'00000500'")
                .join(u' ')};
    };
    const QStringList esperado{S("009|00000007|00000500|00000042|S|40.0000|OBS"),
                               S("000010|3.0000|10.0000 000013|2.0000|5.0000"),
                               S("000010|3.0000 000011|24.0000"), numero + S("|40.0000|40.0000")};
    EXPECT_EQ(exame(), esperado);

    // Saved again with the "09" rows taken back first, as the order writer does.
    {
        db::TransacaoDona t(*cx, S("teste"));
        PExcluiMvGeralTroca(t.escopo(), sessao, PedidoBalcao{}, S("01"), S("00000007"), numero);
        t.confirmar();
    }
    EXPECT_EQ(gravaTroca(), numero);
    EXPECT_EQ(exame(), esperado);
}

// The sale loaded again carries its exchange; saved again under BAIXAESTGRVPDV "S" the writer first
// takes back the old exchange's "09" rows, and the exchange written after it keeps its number.
TEST_F(GravaTrocaTest, AlteracaoRetiraAsEntradasDaTrocaAntiga)
{
    exec("UPDATE PEDIDOC SET FATURADO = 'S' WHERE CODPEDIDO = '00000500'");
    const QString numero = gravaTroca();
    ASSERT_EQ(linhas("SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '09'"), QStringList{S("2")});
    exec("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODPEDIDO = '00000500'");
    parametro("PARATLM", "BAIXAESTGRVPDV", "S");

    PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("01"), S("500"));
    ASSERT_TRUE(p.dadosTroca.vendaComTroca);
    EXPECT_EQ(p.dadosTroca.matriz.NumItensTroca(), 2);
    EXPECT_EQ(p.dadosTroca.totalTroca, D("40"));
    grava(p, {S("A"), BotaoGravacao::SoGrava});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '09'"), QStringList{S("0")});
    EXPECT_EQ(linhas("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = '000011'"), QStringList{S("0.0000")});
    troca = p.dadosTroca;
    EXPECT_EQ(gravaTroca(), numero);
}

// A sale stored only: its exchange order is not billed and enters no stock.
TEST_F(GravaTrocaTest, VendaNaoFaturadaNaoDaEntradaNoEstoque)
{
    const QString numero = gravaTroca();
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT FATURADO, DATAFATURA FROM PEDIDOC WHERE CODPEDIDO = '%1'").arg(numero)),
              QStringList{S("N|")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '09'"), QStringList{S("0")});
}

// Under manual numbering the sale's number is typed, the exchange's is not: two exchanges get the
// branch's next numbers, never the empty field's zero (a second one would collide with the first).
TEST_F(GravaTrocaTest, NumeracaoManualNumeraAsTrocasPeloContador)
{
    dados.numeracao.numerarAuto = false;
    const QString primeira = gravaTroca();
    EXPECT_EQ(primeira, S("00000001"));
    PedidoBalcao p = novo("502");
    p.itens = {itemPedido("000010", "10")};
    ASSERT_EQ(grava(p), S("00000502"));
    dados.codPedidoVenda = S("502");
    EXPECT_EQ(gravaTroca(), S("00000002"));
    EXPECT_EQ(linhas("SELECT CODPEDIDO, CODPEDIDOVENDA FROM PEDIDOC WHERE CODPEDIDOVENDA <> '' ORDER BY 1"),
              (QStringList{S("00000001|00000500"), S("00000002|00000502")}));
}

// The sale row missing when its exchange is written fails the save, and nothing of it is left.
TEST_F(GravaTrocaTest, VendaNaoLocalizadaDesfazATroca)
{
    dados.codPedidoVenda = S("501");
    try {
        gravaTroca();
        FAIL() << "gravou a troca sem a venda";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Não conformidade durante a gravação da troca:\rPedido 00000501 não localizado."
                    "\rCancele o pedido e refaça-o."));
    }
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("1")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOI"), QStringList{S("1")});
}

// The delivery plan's face, counting the "D" lines asked of it.
struct EntregasTroca : IEntregasPedido
{
    bool comPlano = true;
    QStringList linhas;
    bool usaControleEntrega(db::Conexao &) override { return comPlano; }
    shell::Recusa excluiEntrega(const db::EscopoTransacao &, const QString &, const QString &,
                                const QString &) override
    {
        return {};
    }
    void incluiItemTroca(const db::EscopoTransacao &, const QString &venda, const QString &codProd,
                         const Decimal &quantidade, const QString &filial) override
    {
        linhas << venda + u'|' + codProd + u'|' + shell::FTextoNumero(quantidade, 0) + u'|' + filial;
    }
};

// Each line brought back asks the sale's plan for its "D" line, lines of one product apart as they
// were listed; without the delivery control nothing is asked.
TEST_F(GravaTrocaTest, LinhasDeEntregaDeCadaItemDevolvido)
{
    EntregasTroca face;
    entregasPedido() = &face;
    struct Caso
    {
        bool comPlano;
        QStringList esperado;
    };
    const Caso casos[] = {
        {true, {S("00000500|000010|1|01"), S("00000500|000010|2|01"), S("00000500|000013|2|01")}},
        {false, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.comPlano);
        face.comPlano = c.comPlano;
        face.linhas.clear();
        gravaTroca();
        EXPECT_EQ(face.linhas, c.esperado);
    }
    entregasPedido() = nullptr;
}

// Each exchange item carries the tax code its product takes under the exchange's operation (type 1:
// the first regional set); the rates stay 0.
TEST_F(GravaTrocaTest, CodigoTributarioDeCadaItem)
{
    exec("UPDATE PRODUTO SET CODTRIBUT00 = '060', ALIQICMSREG00 = 18, BASEICMSREG00 = 100 WHERE CODPROD = "
         "'000010'");
    exec("UPDATE PRODUTO SET CODTRIBUT00 = '010' WHERE CODPROD = '000013'");
    const QString numero = gravaTroca();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, CODTRIBUT, ALIQICM, BASEICM FROM PEDIDOI WHERE "
                                        "CODPEDIDO = '%1' ORDER BY CODPROD")
                                          .arg(numero)),
              (QStringList{S("000010|060|0.0000|0.0000"), S("000013|010|0.0000|0.0000")}));
}

// A returned kit gives back what the original sale sold in it, per kit unit; without that sale, or
// when the sale has no components for it, its standard composition; a product that is no kit, none.
TEST_F(GravaTrocaTest, ComponentesDoKitDevolvido)
{
    produto("000020");
    exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000020', '000010', 1)");
    exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000020', '000011', 2)");
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT) VALUES ('01', '55', '00000042', '00000007', '000020', '0000', 2, 10)");
    exec("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) VALUES "
         "('01', '55', '00000042', '000020', '000011', 6)");
    struct Caso
    {
        const char *original, *produto;
        QStringList esperado; // empty: no kit
    };
    const Caso casos[] = {
        {"42", "000020", {S("000011|3")}},
        {"", "000020", {S("000010|1"), S("000011|2")}},
        {"00000500", "000020", {S("000010|1"), S("000011|2")}},
        {"42", "000010", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.original) + " " + c.produto);
        const std::optional<KitPedido> k =
            FKitDevolvido(*cx, S("01"), QString::fromLatin1(c.original), QString::fromLatin1(c.produto));
        ASSERT_EQ(k.has_value(), !c.esperado.isEmpty());
        QStringList vistos;
        if (k)
            for (const ComponenteKitPedido &x : k->componentes)
                vistos << x.codProd + u'|' + shell::FTextoNumero(x.quantidade, 0);
        EXPECT_EQ(vistos, c.esperado);
    }
}

} // namespace
