#include "pdv/PrecosPdv.h"

#include "pdv/tests/support/BasePedidosPdv.h"

using namespace teste;

namespace {

class PrecosPdvBanco : public BasePedidosPdv
{
protected:
    void SetUp() override { BasePedidosPdv::SetUp(); }
    void especial(const char *status, const char *preco, const char *menor, const char *ini = "2026-03-01",
                  const char *fim = "2026-03-31")
    {
        exec(S("INSERT INTO PRECOSESPECIAIS (CODPROD, CODGRADE, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, "
               "PRECO, "
               "MENORPRECO) VALUES ('000001', '0000', :S, :I, :F, :P, :M)"),
             {{S("S"), QString::fromLatin1(status)},
              {S("I"), QDate::fromString(QString::fromLatin1(ini), Qt::ISODate)},
              {S("F"), QDate::fromString(QString::fromLatin1(fim), Qt::ISODate)},
              {S("P"), D(preco)},
              {S("M"), D(menor)}});
    }
    pdv::DadosProdutoPreco dados()
    {
        return pdv::FDadosPrecoEspecial(
            *cx, {S("000001"), S("00000007"), S("03"), S("0002"), S("0000"), QDate(2026, 3, 10)}, D("50"),
            D("40"));
    }
};

} // namespace

TEST_F(PrecosPdvBanco, PrecoEspecialPorNivel)
{
    EXPECT_EQ(dados().preco, D("50")) << "no special price: the product's";
    EXPECT_EQ(dados().menorPreco, D("40"));
    especial("ZZZZZZZZ", "45", "0");
    EXPECT_EQ(dados().preco, D("45"));
    EXPECT_EQ(dados().menorPreco, D("40")) << "no lowest price of its own: PRECO4";
    especial("TVEN0002", "44", "30");
    EXPECT_EQ(dados().preco, D("44"));
    especial("CLCLI03", "43", "31");
    EXPECT_EQ(dados().preco, D("43"));
    especial("00000007", "0", "32");
    EXPECT_EQ(dados().preco, D("50")) << "the client's row wins, its zero price falls back to PRECO";
    EXPECT_EQ(dados().menorPreco, D("32"));
    especial("00000007", "42", "33", "2026-03-11", "2026-03-20");
    EXPECT_EQ(dados().preco, D("50")) << "a row not yet valid is not read";
}

TEST_F(PrecosPdvBanco, UltimoPrecoDoCliente)
{
    EXPECT_EQ(pdv::FUltimoPrecoCliente(*cx, S("01"), S("00000007"), S("000001"), S("")), Decimal());
    pedido("00000001", "N", {}, {}, "2026-03-01", S("00000007"));
    item("00000001", "000001", "1", "9.5");
    pedido("00000002", "N", {}, {}, "2026-03-02", S("00000007"));
    item("00000002", "000001", "1", "9.8", "0001");
    pedido("00000003", "N", {}, {}, "2026-03-03", S("00000008"));
    item("00000003", "000001", "1", "7");
    EXPECT_EQ(pdv::FUltimoPrecoCliente(*cx, S("01"), S("00000007"), S("000001"), S("")), D("9.5"));
    EXPECT_EQ(pdv::FUltimoPrecoCliente(*cx, S("01"), S("00000007"), S("000001"), S("0001 | AZUL")), D("9.8"));
    EXPECT_EQ(pdv::FUltimoPrecoCliente(*cx, S("02"), S("00000007"), S("000001"), S("")), Decimal());
}
