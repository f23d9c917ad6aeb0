#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ReservaOrcamentoNF.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

namespace {

// Order 00000050 made from quote 00000300 (asks for a reservation): an item 000010 at 12.00 less 2.00,
// the kit 000020 (two of 000011 and one of 000010 per kit, at PRECO2) twice, and the item 000012.
class ReservaOrcamentoNF : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        pedido("00000050");
        exec("UPDATE PEDIDOC SET CODORC = '00000300', CODEMPRESAORC = '01'");
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, DATAORCAMENTO, CODVENDEDOR, CODCLIENTE, GERARESERVA, "
             "CODIGOFEED) VALUES ('01', '00000300', '2026-03-02', '0001', '00000007', 'S', 'F1')");
        const char *itens[] = {"('01', '00000300', '000010', '0000', 3, 12, 2, 1)",
                               "('01', '00000300', '000020', '0000', 2, 50, 0, 2)",
                               "('01', '00000300', '000012', '0000', 1, 7, 0, 3)"};
        for (const char *i : itens)
            exec(S("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
                   "DESCONTOVLR, ORDEM) VALUES ") +
                 QString::fromLatin1(i));
        for (const char *p : {"('000010', 'A', 10, 9)", "('000011', 'B', 20, 18)", "('000012', 'C', 7, 6)",
                              "('000020', 'KIT', 50, 45)"})
            exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2) VALUES ") +
                 QString::fromLatin1(p));
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000020', '000011', 2)");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000020', '000010', 1)");
        parametro("PARAORC", "PRECOKIT", db::Valor(2));
    }
    void exclui(const std::function<void()> &falha = {})
    {
        auto e = entrada();
        ASSERT_TRUE(e->FAbrePedidoC(S("00000050")));
        e->VoltaConsCab();
        faturamento::PExcluiCab(*e, falha);
    }
    QStringList itens()
    {
        return teste::linhasTexto(
            *cx, S("SELECT CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO FROM RESERVASI ORDER "
                   "BY CODPROD"));
    }
};

TEST_F(ReservaOrcamentoNF, DeletingTheOrderGivesTheQuoteItsReservationBack)
{
    exclui();
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODEMPRESA, CODVENDEDOR, CODCLIENTE, USUARIO, CODORC, DATARESERVA "
                                  "FROM RESERVASC")),
        QStringList{S("01|0001|00000007|JOAO|00000300|02/03/2026")});
    // 000010 as an item (3 at 10.00) and then as the kit's component (1 x 2 at PRECO2 9.00): the later wins.
    EXPECT_EQ(itens(), (QStringList{S("000010|0000|2.0000|9.0000|N"), S("000011|0000|4.0000|18.0000|N"),
                                    S("000012|0000|1.0000|7.0000|N")}));
}

TEST_F(ReservaOrcamentoNF, NoReservationIsGivenBack)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ReservaOrcamentoNF &)> prepara;
        int reservas;
        bool falha = false; // the deletion fails after the reservation was written
    };
    const std::vector<Caso> casos = {
        {"the counter lowers stock on save",
         [](ReservaOrcamentoNF &t) { t.parametro("PARATLM", "BAIXAESTGRVPDV", "S"); }, 0},
        {"the quote asks for none",
         [](ReservaOrcamentoNF &t) { t.exec("UPDATE ORCCABE SET GERARESERVA = 'N'"); }, 0},
        {"the quote already has one",
         [](ReservaOrcamentoNF &t) {
             t.exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, CODORC) VALUES "
                    "('00000001', '01', '0001', '00000007', '00000300')");
         },
         1},
        {"the deletion fails", [](ReservaOrcamentoNF &) {}, 0, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        c.prepara(*this);
        if (c.falha) {
            EXPECT_THROW(exclui([] { throw shell::ErroNegocio(S("falha")); }), shell::ErroNegocio);
            EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("1")});
        } else {
            exclui();
        }
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM RESERVASC")),
                  QStringList{QString::number(c.reservas)});
        EXPECT_TRUE(itens().isEmpty());
    }
}

TEST_F(ReservaOrcamentoNF, QuotePaidAtTheCashDeskKeepsItsMark)
{
    for (const bool pago : {false, true}) {
        SCOPED_TRACE(pago);
        SetUp();
        if (pago)
            exec("INSERT INTO CAIXAORC (CODEMPRESA, CODORC) VALUES ('01', '00000300')");
        EXPECT_EQ(faturamento::FOrcamentoPagoNoCaixa(*cx, S("00000300"), S("01")), pago);
        exclui();
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODIGOFEED FROM ORCCABE")),
                  QStringList{pago ? S("F1") : QString()});
    }
}

TEST_F(ReservaOrcamentoNF, ReleaseTakesEveryReservationOfTheQuote)
{
    for (const char *r : {"('00000001', '01', '00000300')", "('00000002', '01', '00000300')",
                          "('00000003', '02', '00000300')", "('00000004', '01', '00000301')"})
        exec(S("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC) VALUES ") + QString::fromLatin1(r));
    exec("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE) VALUES ('00000001', '000010', "
         "'0000', 1)");
    shell::PExecutaUnidade(*cx, [&] {
        faturamento::PExcluiReservaOrc(*cx, S("01"), S("   "));
        faturamento::PExcluiReservaOrc(*cx, S("01"), S("00000300"));
    });
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODRESERVA FROM RESERVASC ORDER BY 1")),
              (QStringList{S("00000003"), S("00000004")}));
    EXPECT_TRUE(itens().isEmpty());
}

} // namespace
