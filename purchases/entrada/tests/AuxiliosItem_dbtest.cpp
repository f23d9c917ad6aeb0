#include "purchases/entrada/AuxiliosItem.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using produtos::UltimaEntradaProduto;

namespace {

// Product 000123 bought by branches 01 and 02 from two suppliers.
class AuxiliosItem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')"));
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000013', 'ATACADO NORTE')"));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', 'OLEO 20W50')"));
    }
    void exec(const QString &sql, db::ListaParametros p = {}) { cx->executar(sql, std::move(p)); }
    void entrada(const char *empresa, const char *nf, const char *fornec, const char *data,
                 const char *numOrd, const char *preco, const char *quant)
    {
        exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
               "NUMORD) "
               "VALUES (:E, :F, :N, '901', :D, :D, :O)"),
             {{S("E"), S(empresa)},
              {S("F"), S(fornec)},
              {S("N"), S(nf)},
              {S("D"), QDate::fromString(S(data), S("dd/MM/yyyy"))},
              {S("O"), S(numOrd)}});
        exec(
            S("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
              "ALIQIPI) VALUES (:E, :N, :F, '000123', '0000', :Q, :P, 10)"),
            {{S("E"), S(empresa)},
             {S("N"), S(nf)},
             {S("F"), S(fornec)},
             {S("Q"), D(quant)},
             {S("P"), D(preco)}});
    }
    UltimaEntradaProduto nova(const char *nota, const char *fornec = "000012", const char *quant = "1")
    {
        return {QDate(2026, 3, 10), D(quant), D("9.90"), S(fornec), S(nota)};
    }
    // The product's three slots as its row holds them.
    produtos::UltimasEntradas slots()
    {
        const db::Linha l = cx->consultar(S("SELECT * FROM PRODUTO WHERE CODPROD = '000123'")).primeira();
        produtos::UltimasEntradas u;
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i + 1);
            u[std::size_t(i)] = {l.data(S("DATA_ULT_ENT") + n), l.decimal(S("QUANT_ULT_ENT") + n),
                                 l.decimal(S("PR_ULT_ENT") + n), l.texto(S("FORNEC_ULT_ENT") + n).trimmed(),
                                 l.texto(S("NOTA_ULT_ENT") + n).trimmed()};
        }
        return u;
    }
    bool grava(const UltimaEntradaProduto &e, const QString &gravaCusto = {}, const char *oper = "901")
    {
        cx->iniciarTransacao();
        const bool ok = compras::PEstatisticaProd(*cx, gravaCusto, S(oper), S("000123"), e);
        cx->confirmarTransacao();
        return ok;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(AuxiliosItem, UltimaEntradaDeQualquerFilialMaisNovaPrimeiro)
{
    EXPECT_FALSE(compras::PDadosUltimaEntrada(*cx, S("000123"), false));
    entrada("01", "100", "000012", "01/03/2026", "000000000001", "10.00", "5");
    entrada("02", "200", "000013", "05/03/2026", "000000000002", "12.00", "7");
    // Same date: the greater NUMORD is the newer one.
    entrada("01", "101", "000012", "05/03/2026", "000000000001", "11.00", "3");
    auto u = compras::PDadosUltimaEntrada(*cx, S("000123"), false);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->data, QDate(2026, 3, 5));
    EXPECT_EQ(u->fornecedor, S("000013"));
    EXPECT_EQ(u->nomeFornecedor, S("ATACADO NORTE"));
    EXPECT_EQ(u->quantidade, D("7"));
    EXPECT_EQ(u->preco, D("12.00"));
    u = compras::PDadosUltimaEntrada(*cx, S("000123"), true);
    EXPECT_EQ(u->preco, D("13.2"));

    struct Caso
    {
        bool pega;
        const char *modo;
        bool okComFoco;
        const char *oc;
        bool toma;
    } casos[] = {{true, "I", false, "", true},
                 {false, "I", false, "", false},
                 {true, "A", false, "", false},
                 {true, "I", true, "", false},
                 {true, "I", false, "000045", false}};
    for (const auto &c : casos) {
        const auto p = compras::FPrecoDaUltimaEntrada(u, c.pega, S(c.modo), c.okComFoco, S(c.oc), 2);
        EXPECT_EQ(p.has_value(), c.toma) << c.modo << c.oc;
        if (p) {
            EXPECT_EQ(*p, D("12.00"));
        }
    }
}

TEST_F(AuxiliosItem, TresUltimasEntradasNoProduto)
{
    for (const char *nota : {"1", "2", "3", "4"})
        ASSERT_TRUE(grava(nova(nota)));
    auto s = slots();
    EXPECT_EQ(s[0].nota, S("4"));
    EXPECT_EQ(s[1].nota, S("3"));
    EXPECT_EQ(s[2].nota, S("2"));
    EXPECT_EQ(s[0].data, QDate(2026, 3, 10));
    EXPECT_EQ(s[0].preco, D("9.90"));

    // The item of entry 4 saved again updates slot 1: three distinct entries stay.
    grava(nova("4", "000012", "8"));
    s = slots();
    EXPECT_EQ(s[0].quantidade, D("8"));
    EXPECT_EQ(s[1].nota, S("3"));
    EXPECT_EQ(s[2].nota, S("2"));
    // The same number from another supplier is another entry.
    grava(nova("4", "000013"));
    EXPECT_EQ(slots()[1].fornecedor, S("000012"));

    // An operation listed in GravaCusto leaves the slots alone.
    const auto antes = slots();
    EXPECT_TRUE(grava(nova("5"), S("901/905"), "905"));
    EXPECT_EQ(slots(), antes);

    cx->iniciarTransacao();
    EXPECT_FALSE(compras::PEstatisticaProd(*cx, {}, S("901"), S("999999"), nova("6")));
    cx->desfazerTransacao();
    EXPECT_THROW(compras::PEstatisticaProd(*cx, {}, S("901"), S("000123"), nova("6")), db::ErroUso);
}

TEST_F(AuxiliosItem, EntradaDesfeitaNaoMexeNasUltimas)
{
    grava(nova("1"));
    cx->iniciarTransacao();
    compras::PEstatisticaProd(*cx, {}, S("901"), S("000123"), nova("2"));
    cx->desfazerTransacao();
    EXPECT_EQ(slots()[0].nota, S("1"));
    EXPECT_EQ(slots()[1].nota, QString());
}
