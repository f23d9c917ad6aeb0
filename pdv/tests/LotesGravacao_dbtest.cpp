#include "pdv/CancelaPedido.h"
#include "pdv/GravaPedido.h"
#include "pdv/tests/support/GravaPdv.h"

#include "pdv/tests/support/BasePedidosPdv.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Lot-controlled products 000020 and 000021, 000022 without lots. 000020: L2 (5 left, expiring
// first), L1 and L3 (3 and 10, expiring together) of branch 01 and L0 (50, expiring earliest) of
// branch 02; 000021: M1 (6). Lots are taken at the sale and at the save.
class LotesGravacaoTest : public teste::BasePedidosPdv
{
protected:
    void SetUp() override
    {
        BasePedidosPdv::SetUp();
        produto("000020", "S");
        produto("000021", "S");
        produto("000022", "N");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', 'S', 'S')");
        exec("UPDATE CLIENTE SET CODFORNEC = '000009' WHERE CODCLIENTE = '00000007'");
        parametro("PARAFAT", "CONTROLELOTE", "S");
        parametro("PARAFAT", "BAIXARLOTENAVENDA", "S");
        parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S");
        parametro("PARATLM", "BAIXAESTGRVPDV", "S");
        lote("01", "000020", "L2", "8", "3", "2026-04-01");
        lote("01", "000020", "L3", "10", "0", "2026-05-01");
        lote("01", "000020", "L1", "3", "0", "2026-05-01");
        lote("02", "000020", "L0", "50", "0", "2026-03-20");
        lote("01", "000021", "M1", "6", "0", "2026-06-01");
    }
    void produto(const char *cod, const char *controleLote)
    {
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, "
               "FATORCONVERSAO, "
               "GRADE, ATIVO, TIPOPROD, CONTROLELOTE) VALUES (:P, :P, 'UN', 'UN', 'M', 1, 0, 'S', 'P', :L)"),
             {{S("P"), S(cod)}, {S("L"), S(controleLote)}});
        exec(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, '01', '0000', 0)"),
             {{S("P"), S(cod)}});
    }
    void lote(const char *filial, const char *prod, const char *cod, const char *qtd, const char *baixada,
              const char *validade)
    {
        exec(S("INSERT INTO LOTES (CODEMPRESA, CODFORNEC, CODLOTE, CODPROD, DOCUMENTO, TIPOMOV, QUANTIDADE, "
               "QTDEBAIXADA, DT_VALIDADE) VALUES (:F, '000001', :L, :P, 'NF1', '01', :Q, :B, :V)"),
             {{S("F"), S(filial)},
              {S("L"), S(cod)},
              {S("P"), S(prod)},
              {S("Q"), D(qtd)},
              {S("B"), D(baixada)},
              {S("V"), QDate::fromString(S(validade), Qt::ISODate)}});
    }
    static ItemPedido item(const char *cod, const char *qtd)
    {
        ItemPedido i;
        i.codProd = S(cod);
        i.codGrade = S("0000");
        i.unidade = S("UN");
        i.quantidade = D(qtd);
        i.precoUnit = D("10");
        i.tipoPreco = S("1");
        return i;
    }
    static PedidoBalcao novo(std::vector<ItemPedido> itens, int numero = 500)
    {
        PedidoBalcao p;
        p.cabecalho.codPedido = QString::number(numero);
        p.cabecalho.codCliente = S("00000007");
        p.cabecalho.codOper = S("001");
        p.cabecalho.codVendedor = S("0001");
        p.cabecalho.dataPedido = QDate(2026, 3, 10);
        p.itens = std::move(itens);
        return p;
    }
    QString grava(PedidoBalcao &p, const char *opcao = "I")
    {
        GravacaoPedido g;
        g.opcao = S(opcao);
        return teste::gravaPdv(*cx, sessao, p, g);
    }
    // "product/lot=quantity" of the table's rows, in that order.
    QString linhas(const char *tabela, const char *extra = "")
    {
        QStringList l;
        for (const db::Linha &r :
             cx->consultar(S("SELECT CODPROD, CODLOTE, QUANTIDADE%2 FROM %1 ORDER BY CODPROD, CODLOTE")
                               .arg(S(tabela), S(extra))))
            l << r.texto(u"CODPROD") + S("/") + r.texto(u"CODLOTE") + S("=") +
                     r.decimal(u"QUANTIDADE").normalizado().texto();
        return l.join(u' ');
    }
    // What each lot of branch 01 has given: "lot=taken".
    QString baixadas()
    {
        QStringList l;
        for (const db::Linha &r : cx->consultar(S("SELECT CODLOTE, QTDEBAIXADA FROM LOTES WHERE CODEMPRESA = "
                                                  "'01' ORDER BY CODLOTE")))
            l << r.texto(u"CODLOTE") + S("=") + r.decimal(u"QTDEBAIXADA").normalizado().texto();
        return l.join(u' ');
    }
};

TEST_F(LotesGravacaoTest, ASalvarOsLotesSaoTomadosPelaValidadeSobreOTotalDoProduto)
{
    struct Caso
    {
        std::vector<ItemPedido> itens;
        const char *controleLote, *baixaNaVenda, *baixaGrv;
        const char *mvlotes, *baixa, *baixadas;
    };
    const char *todas = "000020/L1=3 000020/L2=5 000020/L3=1";
    const Caso casos[] = {
        // 5 from the first expiry, then the equal expiries in lot-code order; branch 02's lot never.
        {{item("000020", "9")}, "S", "S", "S", todas, todas, "L1=3 L2=8 L3=1 M1=0"},
        // Two lines of one product: their total.
        {{item("000020", "4"), item("000022", "1"), item("000020", "5")},
         "S",
         "S",
         "S",
         todas,
         todas,
         "L1=3 L2=8 L3=1 M1=0"},
        // Stock not lowered at the save: the movements only, no lot given.
        {{item("000020", "2"), item("000021", "1")},
         "S",
         "S",
         "N",
         "000020/L2=2 000021/M1=1",
         "",
         "L1=0 L2=3 L3=0 M1=0"},
        {{item("000020", "2")}, "N", "S", "S", "", "", "L1=0 L2=3 L3=0 M1=0"},
        {{item("000020", "2")}, "S", "N", "S", "", "", "L1=0 L2=3 L3=0 M1=0"},
        {{item("000022", "2")}, "S", "S", "S", "", "", "L1=0 L2=3 L3=0 M1=0"},
    };
    int numero = 500;
    for (const Caso &c : casos) {
        parametro("PARAFAT", "CONTROLELOTE", c.controleLote);
        parametro("PARAFAT", "BAIXARLOTENAVENDA", c.baixaNaVenda);
        parametro("PARATLM", "BAIXAESTGRVPDV", c.baixaGrv);
        PedidoBalcao p = novo(c.itens, ++numero);
        const QString gravado = grava(p);
        EXPECT_EQ(linhas("MVLOTES"), S(c.mvlotes)) << c.mvlotes;
        EXPECT_EQ(linhas("LOTEMOVBAIXA"), S(c.baixa)) << c.mvlotes;
        EXPECT_EQ(baixadas(), S(c.baixadas)) << c.mvlotes;
        for (const db::Linha &r :
             cx->consultar(S("SELECT CODEMPRESA, TIPOMOV, DOCUMENTO, CODFORNEC, DOCTOORIG FROM MVLOTES")))
            EXPECT_EQ(QStringList({r.texto(u"CODEMPRESA"), r.texto(u"TIPOMOV"), r.texto(u"DOCUMENTO"),
                                   r.texto(u"CODFORNEC"), r.texto(u"DOCTOORIG")}),
                      QStringList({S("01"), S("55"), gravado, S("000009"), gravado}));
        for (const db::Linha &r : cx->consultar(S("SELECT CODCLIENTE, DT_MOVIMENTO FROM LOTEMOVBAIXA"))) {
            EXPECT_EQ(r.texto(u"CODCLIENTE"), S("00000007"));
            EXPECT_EQ(r.data(u"DT_MOVIMENTO"), QDate(2026, 3, 10));
        }
        exec("DELETE FROM LOTEMOVBAIXA");
        exec("DELETE FROM MVLOTES");
        exec("UPDATE LOTES SET QTDEBAIXADA = 0");
        exec("UPDATE LOTES SET QTDEBAIXADA = 3 WHERE CODLOTE = 'L2'");
    }
}

// A line whose product lowers another's stock (000023 lowers 000021 by 12 per unit) takes its own
// product's lots, never the lowered product's. F11 billing takes them at once; F10, with the stock
// not lowered at the save, only records them.
TEST_F(LotesGravacaoTest, ProdutoQueBaixaOutroTomaOsPropriosLotes)
{
    produto("000023", "S");
    lote("01", "000023", "K1", "5", "0", "2026-07-01");
    parametro("PARATLM", "BAIXAESTGRVPDV", "N");
    parametro("PARAFAT", "FATURARPDVNOF11", "S");
    struct Caso
    {
        BotaoGravacao botao;
        const char *codProdBaixa;
        const char *baixa, *baixadas;
    };
    const Caso casos[] = {
        {BotaoGravacao::Gravar, "000021", "000023/K1=2", "K1=2 L1=0 L2=3 L3=0 M1=0"},
        {BotaoGravacao::SoGrava, "000021", "", "K1=0 L1=0 L2=3 L3=0 M1=0"},
        {BotaoGravacao::Gravar, "", "000023/K1=2", "K1=2 L1=0 L2=3 L3=0 M1=0"},
    };
    int numero = 700;
    for (const Caso &c : casos) {
        exec(S("UPDATE PRODUTO SET CODPRODBAIXA = :B, FATORCONVBAIXA = 12, MULTDIVBAIXA = 'M' WHERE CODPROD "
               "= '000023'"),
             {{S("B"), S(c.codProdBaixa)}});
        PedidoBalcao p = novo({item("000023", "2")}, ++numero);
        p.cabecalho.codPrazo = S("000"); // F11 bills on a term
        GravacaoPedido g;
        g.botao = c.botao;
        teste::gravaPdv(*cx, sessao, p, g);
        EXPECT_EQ(linhas("MVLOTES"), S("000023/K1=2")) << numero;
        EXPECT_EQ(linhas("LOTEMOVBAIXA"), S(c.baixa)) << numero;
        EXPECT_EQ(baixadas(), S(c.baixadas)) << numero;
        exec("DELETE FROM LOTEMOVBAIXA");
        exec("DELETE FROM MVLOTES");
    }
}

// The alteration writes again the lots of the changed products only, against the order as loaded;
// a removed product's lots go and are given back. The stored lots of a changed item used to be
// kept next to the new allocation, and the load marked every stored lot as changed by hand.
TEST_F(LotesGravacaoTest, AlteracaoReescreveOsAlteradosEApagaOsRemovidos)
{
    PedidoBalcao p = novo({item("000020", "9"), item("000021", "2"), item("000022", "1")});
    const QString numero = grava(p);
    ASSERT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L1=3 000020/L2=5 000020/L3=1 000021/M1=2"));

    PedidoBalcao a = FCarregaPedidoBalcao(*cx, S("01"), numero);
    ASSERT_EQ(a.itens.size(), 3u);
    ASSERT_EQ(a.itens[0].codProd, S("000020"));
    a.itens[0].quantidade = D("4");
    a.itens.erase(a.itens.begin() + 1);
    grava(a, "A");
    EXPECT_EQ(linhas("MVLOTES"), S("000020/L2=4"));
    EXPECT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L2=4"));
    EXPECT_EQ(baixadas(), S("L1=0 L2=7 L3=0 M1=0"));

    // A second line of the product: its first line is unchanged, its total is not.
    PedidoBalcao r = FCarregaPedidoBalcao(*cx, S("01"), numero);
    r.itens.push_back(item("000020", "5"));
    grava(r, "A");
    EXPECT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L1=3 000020/L2=5 000020/L3=1"));
    r = FCarregaPedidoBalcao(*cx, S("01"), numero);
    ASSERT_EQ(r.itens.size(), 2u);
    r.itens[0].quantidade = D("4");
    grava(r, "A");
    EXPECT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L2=4"));
    EXPECT_EQ(baixadas(), S("L1=0 L2=7 L3=0 M1=0"));

    // An unchanged product keeps its rows, taken once.
    PedidoBalcao b = FCarregaPedidoBalcao(*cx, S("01"), numero);
    b.itens.push_back(item("000021", "1"));
    grava(b, "A");
    EXPECT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L2=4 000021/M1=1"));
    EXPECT_EQ(baixadas(), S("L1=0 L2=7 L3=0 M1=1"));
}

TEST_F(LotesGravacaoTest, LotesQueNaoCobremOuFalhaNaoDeixamNada)
{
    exec("CREATE EXCEPTION E_TESTE 'recusado pelo teste'");
    exec("CREATE TRIGGER T_TESTE_MVLOTES FOR MVLOTES BEFORE INSERT AS BEGIN IF (NEW.CODPROD = '000021') "
         "THEN EXCEPTION E_TESTE; END");
    struct Caso
    {
        std::vector<ItemPedido> itens;
        const char *motivo;
    };
    const Caso casos[] = {
        {{item("000020", "20"), item("000022", "1")},
         "Saldo de lotes insuficiente para o(s) produto(s):\r000020 (faltam 2)"},
        {{item("000020", "2"), item("000021", "1")}, "recusado pelo teste"},
    };
    for (const Caso &c : casos) {
        PedidoBalcao p = novo(c.itens);
        try {
            grava(p);
            FAIL() << c.motivo;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().contains(QString::fromUtf8(c.motivo))) << e.texto().toStdString();
        }
        for (const char *t : {"PEDIDOC", "PEDIDOI", "MVLOTES", "LOTEMOVBAIXA"})
            EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM %1").arg(S(t))).primeira().inteiro(u"N"), 0)
                << t;
        EXPECT_EQ(baixadas(), S("L1=0 L2=3 L3=0 M1=0"));
    }
}

// Deleted or marked cancelled, the order leaves no lot row and its lots get their balance back; the
// marked order used to keep them, so its lots stayed taken while its stock came back.
TEST_F(LotesGravacaoTest, CancelamentoApagaOsLotesEDevolveOSaldo)
{
    exec("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAPEDIDO) VALUES ('01', 'N')");
    for (const char *marca : {"N", "S"}) {
        exec(S("UPDATE PARAMECF SET IMPORTAPEDIDO = :M"), {{S("M"), S(marca)}});
        PedidoBalcao p = novo({item("000020", "9"), item("000021", "2")}, *marca == 'S' ? 601 : 600);
        const QString numero = grava(p);
        ASSERT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L1=3 000020/L2=5 000020/L3=1 000021/M1=2"));
        EXPECT_EQ(PExclui(*cx, sessao, FCarregaPedidoBalcao(*cx, S("01"), numero)), *marca == 'S');
        EXPECT_EQ(linhas("MVLOTES"), QString()) << marca;
        EXPECT_EQ(linhas("LOTEMOVBAIXA"), QString()) << marca;
        EXPECT_EQ(baixadas(), S("L1=0 L2=3 L3=0 M1=0")) << marca;
    }
}

} // namespace
