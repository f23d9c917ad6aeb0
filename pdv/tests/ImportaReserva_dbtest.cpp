#include "pdv/ImportaReserva.h"

#include "pdv/tests/support/BancoPdv.h"

#include <gtest/gtest.h>

namespace {

using namespace pdv;

// Branch 01: reservation 00000001 of ANA open, 00000002 of BIA with one of its two items taken,
// 00000003 made from quote 00000077, 00000004 of a client no longer registered, 00000005 of
// branch 02; product 000001 with 10 in stock.
class ImportaReservaTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        cliente("00000007", "ANA");
        cliente("00000008", "BIA");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, GRADE) VALUES "
             "('000001', 'CANETA', 'CAN', 'S', 'UN', 12, 0)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, GRADE) VALUES "
             "('000002', 'CAMISA', 'CAM', 'S', 'UN', 30, 1)");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000001', '0000', "
             "10)");
        reserva("00000001", "01", "00000007", "2026-03-02");
        item("00000001", "000001", "2", "N");
        reserva("00000002", "01", "00000008", "2026-03-03");
        item("00000002", "000001", "1", "S");
        item("00000002", "000002", "1", "N", "0001");
        reserva("00000003", "01", "00000007", "2026-03-04", "00000077");
        item("00000003", "000001", "1", "N");
        reserva("00000004", "01", "00000099", "2026-03-05");
        item("00000004", "000001", "1", "N");
        reserva("00000005", "02", "00000007", "2026-03-06");
        item("00000005", "000001", "1", "N");
    }
    void reserva(const char *cod, const char *filial, const char *cliente, const char *data,
                 const char *orc = nullptr)
    {
        exec(S("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, DATARESERVA, CODORC, CODVENDEDOR) "
               "VALUES (:R, :F, :C, :D, :O, '0001')"),
             {{S("R"), S(cod)},
              {S("F"), S(filial)},
              {S("C"), S(cliente)},
              {S("D"), S(data)},
              {S("O"), orc ? db::Valor(S(orc)) : db::Valor()}});
    }
    void item(const char *cod, const char *prod, const char *qtd, const char *baixado,
              const char *grade = "0000")
    {
        exec(S("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO) VALUES "
               "(:R, :P, "
               ":G, :Q, 11, :B)"),
             {{S("R"), S(cod)},
              {S("P"), S(prod)},
              {S("G"), S(grade)},
              {S("Q"), D(qtd)},
              {S("B"), S(baixado)}});
    }
    Decimal bloqueada(const char *prod, const char *grade = "0000", const char *filial = "01")
    {
        const db::Resultado r = cx->consultar(S("SELECT COALESCE(QUANTBLOQUEADA, 0) AS Q FROM COMPPROD WHERE "
                                                "CODEMPRESA = :F AND CODPROD = :P AND CODGRADE = :G"),
                                              {{S("F"), S(filial)}, {S("P"), S(prod)}, {S("G"), S(grade)}});
        return r.vazio() ? D("-1") : r.primeira().decimal(u"Q");
    }
};

TEST(MontaSqlReserva, ConditionsOnlyForTheArgumentsGiven)
{
    const struct
    {
        const char *empresa, *reserva, *pedido, *orc;
        const char *texto;
    } cabecalhos[] = {
        {"", "", "", "", "SELECT * FROM RESERVASC"},
        {"", "", "00000500", "", "SELECT * FROM RESERVASC WHERE(CODPEDIDO = :PCODPEDIDO)"},
        {"01", "", "", "00000077",
         "SELECT * FROM RESERVASC WHERE(CODEMPRESA = :PCODEMPRESA) AND(CODORC = :PCODORC)"},
        {"01", "00000001", "00000500", "00000077",
         "SELECT * FROM RESERVASC WHERE(CODEMPRESA = :PCODEMPRESA) AND(CODRESERVA = :PCODRESERVA) "
         "AND(CODPEDIDO = :PCODPEDIDO) AND(CODORC = :PCODORC)"},
    };
    for (const auto &c : cabecalhos) {
        SCOPED_TRACE(c.texto);
        const ConsultaMontada m = FMontaSqlReservaC(S(c.empresa), S(c.reserva), S(c.pedido), S(c.orc));
        EXPECT_EQ(m.texto(), S(c.texto));
        EXPECT_EQ(m.parametros.size(), std::size_t(m.linhas.size() - 1));
    }
    const ConsultaMontada i = FMontaSqlReservaI(S("00000001"), S("000001"), S("0000"));
    EXPECT_EQ(i.linhas, (QStringList{S("SELECT * FROM RESERVASI"), S("WHERE (CODRESERVA = :PCODRESERVA)"),
                                     S("And (CODPROD = :PCODPROD)"), S("And (CODGRADE = :PCODGRADE)")}));
    EXPECT_EQ(FMontaSqlReservaI(S("00000001")).texto(),
              S("SELECT * FROM RESERVASI WHERE (CODRESERVA = :PCODRESERVA)"));
}

TEST_F(ImportaReservaTest, BuildersReadTheRowsTheyName)
{
    EXPECT_EQ(FMontaSqlReservaC(S("01"), {}, {}, S("00000077")).roda(*cx).primeira().texto(u"CODRESERVA"),
              S("00000003"));
    EXPECT_EQ(FMontaSqlReservaC(S("02"), {}, {}, {}).roda(*cx).quantidade(), 1);
    EXPECT_EQ(FMontaSqlReservaI(S("00000002"), S("000002")).roda(*cx).quantidade(), 1);
    EXPECT_EQ(FMontaSqlReservaI(S("00000002"), S("000002"), S("0002")).roda(*cx).quantidade(), 0);
}

TEST_F(ImportaReservaTest, ReservedQuantityOfTheQuote)
{
    EXPECT_EQ(FQuantidadeReservada(*cx, S("01"), S("00000077"), S("000001"), S("0000")), D("1"));
    EXPECT_EQ(FQuantidadeReservada(*cx, S("02"), S("00000077"), S("000001"), S("0000")), Decimal());
    EXPECT_EQ(FQuantidadeReservada(*cx, S("01"), S(""), S("000001"), S("0000")), Decimal());
}

// The picker's code check and its Ok, in the order the checks come.
TEST_F(ImportaReservaTest, PickerChecks)
{
    const struct
    {
        const char *codigo;
        bool ok; // "&OK" rather than leaving the field
        const char *texto, *titulo, *cliente;
        bool limpa;
    } casos[] = {
        {"", false, "", "", "", false},
        {"", true, "Código da reserva não pode ficar em branco.", "", "", false},
        {"00000001", true, "", "", "ANA", false},
        {"1", false, "", "", "ANA", false}, // a shorter code is the same reservation
        {"00000005", false, "Reserva não localizada!", "Registro não encontrado", "", true},
        {"00000004", false, "Reserva não localizada!", "Registro não encontrado", "", true},
        {"00000002", false, "Esta reserva já foi importada!", "Importação não permitida", "BIA", false},
        {"00000003", false, "", "", "ANA", false},
        // The quote's reservation is refused before anything else, naming its quote.
        {"00000003", true,
         "Esta reserva foi gerada pelo orçamento: 00000077\rSó é possivel utiliza-la a partir da importação "
         "de "
         "seu orçamento.",
         "", "", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << " ok=" << c.ok);
        const VerificacaoReserva v = c.ok ? FVerificaOkReserva(*cx, S("01"), S(c.codigo))
                                          : FVerificaCodigoReserva(*cx, S("01"), S(c.codigo));
        EXPECT_EQ(v.texto, S(c.texto));
        EXPECT_EQ(v.titulo, S(c.titulo));
        EXPECT_EQ(v.limpaCampo, c.limpa);
        if (*c.texto) {
            EXPECT_EQ(v.campo, S("CodReserva"));
        }
        EXPECT_EQ(v.reserva ? v.reserva->nomeCliente : QString(), S(c.cliente));
    }
    const VerificacaoReserva v = FVerificaCodigoReserva(*cx, S("01"), S("00000001"));
    ASSERT_TRUE(v.reserva);
    EXPECT_EQ(v.reserva->dataReserva, QDate(2026, 3, 2));
}

// The list offers only what Ok accepts.
TEST_F(ImportaReservaTest, ListOffersOnlyWhatOkAccepts)
{
    reserva("00000006", "01", "00000008", "2026-03-07"); // no items: nothing to import
    QStringList listadas;
    for (const ReservaListada &r : FReservasParaImportar(*cx, S("01"))) {
        listadas << r.nomeCliente + u';' + r.codReserva;
        EXPECT_TRUE(FVerificaOkReserva(*cx, S("01"), r.codReserva).aceita()) << r.codReserva.toStdString();
    }
    EXPECT_EQ(listadas, QStringList{S("ANA;00000001")});
}

TEST(TextoReservasCliente, EightCodesALine)
{
    QStringList nove;
    for (int i = 1; i <= 9; ++i)
        nove << S("0000000%1").arg(i);
    const QString texto = FTextoReservasCliente(S("00000007"), S("ANA"), nove);
    const QString cabeca =
        S("O Cliente \"00000007 - ANA\" possui a(s) seguinte(s) reserva(s)\rcadastrada(s):\r");
    ASSERT_TRUE(texto.startsWith(cabeca));
    const QStringList linhas = texto.mid(cabeca.size()).split(u'\r');
    ASSERT_EQ(linhas.size(), 3); // two lines of codes and the last carriage return's empty rest
    EXPECT_EQ(linhas[0].count(u';'), 8);
    EXPECT_EQ(linhas[1], S(" 00000009;   "));
    EXPECT_TRUE(linhas[0].startsWith(S(" 00000001;    00000002;   ")));
    EXPECT_EQ(linhas[2], QString());
    // Eight fill one line.
    EXPECT_EQ(FTextoReservasCliente(S("1"), S("A"), nove.mid(0, 8)).count(u'\r'), 3);
}

TEST_F(ImportaReservaTest, ClientsOpenReservations)
{
    EXPECT_EQ(FReservasAbertasCliente(*cx, S("00000007")),
              (QStringList{S("00000001"), S("00000003"), S("00000005")}));
    // One item left is an open reservation still.
    EXPECT_EQ(FReservasAbertasCliente(*cx, S("00000008")), QStringList{S("00000002")});
    exec("UPDATE RESERVASI SET BAIXADO = NULL WHERE CODRESERVA = '00000001'");
    EXPECT_EQ(FReservasAbertasCliente(*cx, S("00000007")).size(), 3);
    EXPECT_TRUE(FReservasAbertasCliente(*cx, S("")).isEmpty());
}

// The reserved items not taken hold the branch's stock; taking, giving back, changing and deleting
// them moves the blocked quantity with them.
TEST_F(ImportaReservaTest, BlockedStockFollowsTheItemsNotTaken)
{
    // 00000001 (2), 00000003 (1), 00000004 (1) of branch 01 hold 000001; 00000002's taken one does not.
    EXPECT_EQ(bloqueada("000001"), D("4"));
    EXPECT_EQ(bloqueada("000001", "0000", "02"), D("1"));
    reserva("00000006", "02", "00000008", "2026-03-07");
    // A grade without its row gets one.
    EXPECT_EQ(bloqueada("000002", "0001"), D("1"));
    const struct
    {
        const char *passo, *sql, *esperado;
    } passos[] = {
        {"taken", "UPDATE RESERVASI SET BAIXADO = 'S' WHERE CODRESERVA = '00000001'", "2"},
        {"given back", "UPDATE RESERVASI SET BAIXADO = 'N' WHERE CODRESERVA = '00000001'", "4"},
        {"more reserved", "UPDATE RESERVASI SET QUANTIDADE = 5 WHERE CODRESERVA = '00000001'", "7"},
        {"changed while taken",
         "UPDATE RESERVASI SET BAIXADO = 'S', QUANTIDADE = 9 WHERE CODRESERVA = '00000001'", "2"},
        {"deleted", "DELETE FROM RESERVASI WHERE CODRESERVA IN ('00000003', '00000004')", "0"},
        {"moved to another reservation",
         "UPDATE RESERVASI SET CODRESERVA = '00000006', BAIXADO = 'N' WHERE CODRESERVA = '00000001'", "0"},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.passo);
        exec(p.sql);
        EXPECT_EQ(bloqueada("000001"), D(p.esperado));
    }
    EXPECT_EQ(bloqueada("000001", "0000", "02"), D("10"));
}

class ItemReservaTest : public ImportaReservaTest
{
protected:
    void SetUp() override
    {
        ImportaReservaTest::SetUp();
        consulta = FConsultaProdutosBanco(*cx, S("01"), S("N"));
    }
    std::unique_ptr<IConsultaProdutos> consulta;
};

// A reserved item goes through the grid's steps: the reservation's price with the term's surcharge,
// the grade, the quantity, and the price step only where prices may be changed.
TEST_F(ItemReservaTest, ReservedItemThroughTheGridSteps)
{
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE, MULTIPLO) VALUES "
         "('000003', 'CAIXA', 'S', 'UN', 12, 0, 6)");
    const struct
    {
        const char *nome, *prod, *grade, *qtd;
        const char *validarEstoque, *taxa;
        bool alteraPreco;
        bool aceito, semEstoque;
        const char *precoFinal, *qtdFinal, *textoGrade, *recusa;
    } casos[] = {
        {"reservation price", "000001", "0000", "2", "", "0", false, true, false, "11", "2", "", ""},
        {"term's surcharge", "000001", "0000", "2", "", "10", false, true, false, "12.1", "2", "", ""},
        {"price step when editable", "000001", "0000", "2", "", "0", true, true, false, "11", "2", "", ""},
        {"grade kept", "000002", "0001", "1", "", "0", false, true, false, "11", "1", "0001 | AZUL", ""},
        {"grade unknown", "000002", "0009", "1", "", "0", false, false, false, "11", "1", "",
         "Grade não cadastrada para este produto."},
        {"no stock stops at the code", "000003", "0000", "6", "S", "0", false, false, true, "0", "0", "",
         "Estoque insuficiente."},
        {"multiple refused", "000003", "0000", "7", "", "0", false, false, false, "11", "1", "",
         "Quantidade informada não é múltiplo de 6,000."},
        {"not registered", "000099", "0000", "1", "", "0", false, false, false, "11", "0", "",
         "Código não cadastrado."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<ItemPedido> itens(1);
        ContextoCodigo ctx;
        ctx.validarEstoque = S(c.validarEstoque);
        ctx.alteraPrecoPdv = S("S");
        ctx.taxaAumento = D(c.taxa);
        CargaItemReserva carga;
        carga.descricaoGrade = [](const QString &cod, const QString &grade) {
            return cod == S("000002") && grade == S("0001") ? S("AZUL") : QString();
        };
        carga.regras = [&](const ProdutoPdv &p) {
            RegrasLinha r;
            r.validarMultiplos = true;
            r.multiplo = p.multiplo;
            r.podeAlterarPreco = c.alteraPreco;
            return r;
        };
        const ResultadoItemReserva r =
            FCarregaItemReserva(itens, {S(c.prod), S(c.grade), D(c.qtd), D("11")}, *consulta, ctx, carga);
        EXPECT_EQ(r.aceito, c.aceito);
        EXPECT_EQ(r.semEstoque, c.semEstoque);
        EXPECT_EQ(r.recusa.texto, S(c.recusa));
        ASSERT_EQ(itens.size(), 1u);
        if (c.semEstoque) {
            // Neither quantity nor price were fed.
            EXPECT_TRUE(itens[0].descricao.isEmpty());
            continue;
        }
        EXPECT_EQ(itens[0].precoUnit, D(c.precoFinal));
        EXPECT_EQ(itens[0].quantidade, D(c.qtdFinal));
        if (*c.textoGrade) {
            EXPECT_EQ(itens[0].textoGrade, S(c.textoGrade));
        }
    }
}

TEST_F(ItemReservaTest, ItemsFollowOneAnother)
{
    std::vector<ItemPedido> itens(1);
    ContextoCodigo ctx;
    CargaItemReserva carga;
    ASSERT_TRUE(
        FCarregaItemReserva(itens, {S("000001"), S("0000"), D("2"), D("11")}, *consulta, ctx, carga).aceito);
    ASSERT_TRUE(
        FCarregaItemReserva(itens, {S("000001"), S("0000"), D("1"), D("9")}, *consulta, ctx, carga).aceito);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].precoUnit, D("11"));
    EXPECT_EQ(itens[1].precoUnit, D("9"));
    EXPECT_EQ(itens[1].quantidade, D("1"));
}

} // namespace
