#include "pdv/LotesPdv.h"

#include "pdv/tests/support/BancoPdv.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Product 000020 with lots L2 (5, expiring first), L1 and L3 (3 and 10, expiring together) of
// branch 01 and L0 (50, expiring earliest) of branch 02.
class LotesPdvTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        lote("01", "L2", "8", "3", "2026-04-01");
        lote("01", "L3", "10", "0", "2026-05-01");
        lote("01", "L1", "3", "0", "2026-05-01");
        lote("02", "L0", "50", "0", "2026-03-20");
    }
    void lote(const char *filial, const char *cod, const char *qtd, const char *baixada, const char *validade)
    {
        exec(S("INSERT INTO LOTES (CODEMPRESA, CODFORNEC, CODLOTE, CODPROD, DOCUMENTO, TIPOMOV, QUANTIDADE, "
               "QTDEBAIXADA, DT_VALIDADE) VALUES (:F, '000001', :L, '000020', 'NF1', '01', :Q, :B, :V)"),
             {{S("F"), S(filial)},
              {S("L"), S(cod)},
              {S("Q"), D(qtd)},
              {S("B"), D(baixada)},
              {S("V"), QDate::fromString(S(validade), Qt::ISODate)}});
    }
    static ItemPedido item(const char *cod, const char *qtd)
    {
        ItemPedido i;
        i.codProd = S(cod);
        i.quantidade = D(qtd);
        return i;
    }
    QString alocacao(const PedidoBalcao &p)
    {
        QStringList l;
        for (const auto &t : p.mvLotesTmp)
            l << t.codLote + S("=") + t.quantidade.normalizado().texto();
        return l.join(u' ');
    }
    QString linhas(const char *tabela)
    {
        QStringList l;
        for (const db::Linha &r : cx->consultar(
                 S("SELECT CODPROD, CODLOTE, QUANTIDADE FROM %1 ORDER BY CODPROD, CODLOTE").arg(S(tabela))))
            l << r.texto(u"CODPROD") + S("/") + r.texto(u"CODLOTE") + S("=") +
                     r.decimal(u"QUANTIDADE").normalizado().texto();
        return l.join(u' ');
    }
};

TEST_F(LotesPdvTest, AlocaDaFilialPelaValidadeSobreOTotalDoProduto)
{
    struct Caso
    {
        const char *nome;
        std::vector<ItemPedido> itens;
        const char *alocado, *falta;
    };
    const std::vector<Caso> casos = {
        {"5, 3 e 1", {item("000020", "9")}, "L2=5 L1=3 L3=1", "0"},
        {"duas linhas somam", {item("000020", "4"), item("000020", "5")}, "L2=5 L1=3 L3=1", "0"},
        {"menos que o primeiro", {item("000020", "2")}, "L2=2", "0"},
        {"mais que todos", {item("000020", "20")}, "L2=5 L1=3 L3=10", "2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        PedidoBalcao p;
        p.itens = c.itens;
        EXPECT_EQ(PPreencheLote(*cx, S("01"), p, S("000020"), S("000009")), D(c.falta));
        EXPECT_EQ(alocacao(p), S(c.alocado));
    }

    // A lowered quantity drops the lots no longer reached.
    PedidoBalcao p;
    p.itens = {item("000020", "9")};
    PPreencheLote(*cx, S("01"), p, S("000020"), S("000009"));
    p.itens[0].quantidade = D("4");
    PPreencheLote(*cx, S("01"), p, S("000020"), S("000009"));
    EXPECT_EQ(alocacao(p), S("L2=4"));
}

TEST_F(LotesPdvTest, GravaReescreveEApagaOsLotesDoPedido)
{
    PedidoBalcao p;
    p.itens = {item("000020", "6"), item("000030", "1")};
    lote("01", "K1", "5", "0", "2026-06-01");
    exec("UPDATE LOTES SET CODPROD = '000030' WHERE CODLOTE = 'K1'");
    PPreencheLote(*cx, S("01"), p, S("000020"), S("000009"));
    PPreencheLote(*cx, S("01"), p, S("000030"), S("000009"));
    DestinoLotes d{S("01"), S("55"), S("00000300"), S("000009"), S("00000007"), QDate(2026, 3, 10), false};
    {
        db::TransacaoDona t(*cx, S("teste"));
        PGravaLotes(t.escopo(), d, p, S("000020"));
        PGravaLotes(t.escopo(), d, p, S("000030"));
        t.confirmar();
    }
    EXPECT_EQ(linhas("MVLOTES"), S("000020/L1=1 000020/L2=5 000030/K1=1"));
    EXPECT_EQ(linhas("LOTEMOVBAIXA"), QString());

    d.gravaBaixa = true;
    {
        db::TransacaoDona t(*cx, S("teste"));
        PDeletaLotes(t.escopo(), d, S("000020"));
        PGravaLotes(t.escopo(), d, p, S("000020"));
        PGravaLotes(t.escopo(), d, p, S("000030"));
        t.confirmar();
    }
    EXPECT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L1=1 000020/L2=5 000030/K1=1"));
    EXPECT_EQ(
        cx->consultar(S("SELECT DISTINCT CODCLIENTE FROM LOTEMOVBAIXA")).primeira().texto(u"CODCLIENTE"),
        S("00000007"));

    // 000030 leaves the order: its rows go at the next save, the others stay.
    p.itensOriginais = p.itens;
    p.itens.pop_back();
    {
        db::TransacaoDona t(*cx, S("teste"));
        PExcluiLotesRemovidos(t.escopo(), d, p);
        t.confirmar();
    }
    EXPECT_EQ(linhas("MVLOTES"), S("000020/L1=1 000020/L2=5"));
    EXPECT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L1=1 000020/L2=5"));

    // The lot dialog's changes replace every row, with the real client.
    p.lotesModTmp = {LinhaLoteMod{S("000020"), S("CAMISA"), S("L3"), D("10"), {}, {}, {}, D("6")},
                     LinhaLoteMod{S("000030"), S("KIT"), S("K1"), D("5"), {}, {}, {}, D("1")}};
    {
        db::TransacaoDona t(*cx, S("teste"));
        PGravaLotesAlterados(t.escopo(), d, p);
        t.confirmar();
    }
    EXPECT_EQ(linhas("MVLOTES"), S("000020/L3=6"));
    EXPECT_EQ(linhas("LOTEMOVBAIXA"), S("000020/L3=6"));
    EXPECT_EQ(cx->consultar(S("SELECT CODCLIENTE FROM LOTEMOVBAIXA")).primeira().texto(u"CODCLIENTE"),
              S("00000007"));
    EXPECT_EQ(cx->consultar(S("SELECT CODFORNEC FROM MVLOTES")).primeira().texto(u"CODFORNEC"), S("000009"));
}

} // namespace
