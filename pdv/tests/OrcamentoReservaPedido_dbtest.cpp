#include "pdv/CancelaPedido.h"
#include "pdv/EntregasPedido.h"
#include "pdv/GravaPedido.h"

#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pdv;

namespace {

// Quote 00000077 of branch 01 (client 00000007, seller 0001) asking for a reservation, with 3 of
// 000010 and 1 of 000011, reserved under R1; products with 10 in stock; the stock taken on saving.
class OrcamentoReservaPedidoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011"})
            produto(p, "P", "01", "10");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', 'S', 'S')");
        parametro("PARATLM", "BAIXAESTGRVPDV", "S");
        parametro("PARACAD", "CODIGOFEED1", "PDV01");
        parametro("PARAINT", "IMPPDVNAOFISCAL", "S");
        sessao.UsarIntegracao = true;
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, GERARESERVA) "
             "VALUES ('01', '00000077', '00000007', '0001', '2026-03-01', 'S')");
        exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT) "
             "VALUES "
             "('01', '00000077', '000010', '0000', 1, 3, 10)");
        exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT) "
             "VALUES "
             "('01', '00000077', '000011', '0000', 2, 1, 4.5)");
        exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC, CODCLIENTE) VALUES ('R1', '01', "
             "'00000077', "
             "'00000007')");
        exec("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, BAIXADO) VALUES ('R1', "
             "'000010', "
             "'0000', 3, 'N')");
    }

    static PedidoBalcao novo(const char *numero)
    {
        PedidoBalcao p = GravacaoPedidosPdv::novo(numero);
        p.itens = {itemPedido("000010", "3", "10"), itemPedido("000011", "1", "4.5")};
        return p;
    }
    PedidoBalcao doOrcamento(const char *numero)
    {
        PedidoBalcao p = novo(numero);
        p.orcamento.pedidoDeOrcamento = true;
        p.orcamento.codOrc = S("00000077");
        p.orcamento.codEmpresaOrc = S("01");
        return p;
    }
    QStringList reservas()
    {
        return linhas(
            "SELECT C.CODRESERVA, C.CODORC, COALESCE(C.CODPEDIDO, ''), I.CODPROD, I.QUANTIDADE, "
            "COALESCE(I.PRECO, 0), I.BAIXADO FROM RESERVASC C LEFT JOIN RESERVASI I ON I.CODRESERVA = "
            "C.CODRESERVA ORDER BY C.CODRESERVA, I.CODPROD");
    }
    std::optional<QString> cancela(const char *numero)
    {
        try {
            PExclui(*cx, sessao, FCarregaPedidoBalcao(*cx, S("01"), QString::fromLatin1(numero)));
        } catch (const shell::ErroNegocio &e) {
            return e.texto();
        }
        return std::nullopt;
    }
};

// The quote's reservation is released by the order and the quote marked; cancelling the order
// gives the quote its reservation back under a new code and clears the mark.
TEST_F(OrcamentoReservaPedidoTest, PedidoDoOrcamentoLiberaAReservaEOCancelamentoARestaura)
{
    EXPECT_EQ(teste::gravaPdv(*cx, sessao, doOrcamento("500"), {}), S("00000500"));
    EXPECT_EQ(reservas(), QStringList());
    EXPECT_EQ(linhas("SELECT CODIGOFEED FROM ORCCABE"), QStringList({S("PDV01")}));
    EXPECT_EQ(linhas("SELECT TABELA, CHAVE, ACAO FROM MVINTEG WHERE TABELA = 'ORCCABE'"),
              QStringList({S("ORCCABE|01;00000077|A")}));

    EXPECT_EQ(cancela("500"), std::nullopt);
    const QStringList r = reservas();
    ASSERT_EQ(r.size(), 2);
    EXPECT_FALSE(r[0].startsWith(S("R1|")));
    EXPECT_TRUE(r[0].endsWith(S("|00000077||000010|3.0000|10.0000|N"))) << r[0].toStdString();
    EXPECT_TRUE(r[1].endsWith(S("|00000077||000011|1.0000|4.5000|N"))) << r[1].toStdString();
    EXPECT_EQ(linhas("SELECT DATARESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, USUARIO FROM RESERVASC"),
              QStringList({S("01/03/2026|01|0001|00000007|") + sessao.UsuarioAtual}));
    EXPECT_EQ(linhas("SELECT COALESCE(CODIGOFEED, '-') FROM ORCCABE"), QStringList({S("-")}));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'ORCCABE'"), QStringList({S("2")}));

    // A second order of the quote and its cancellation: the codes never repeat.
    teste::gravaPdv(*cx, sessao, doOrcamento("501"), {});
    EXPECT_EQ(cancela("501"), std::nullopt);
    const QStringList r2 = reservas();
    ASSERT_EQ(r2.size(), 2);
    EXPECT_NE(r2[0].section(u'|', 0, 0), r[0].section(u'|', 0, 0));
}

// F10 without stock taken on saving leaves the quote's reservation; the quote is marked all the same.
TEST_F(OrcamentoReservaPedidoTest, SemBaixaNaGravacaoOF10DeixaAReservaDoOrcamento)
{
    parametro("PARATLM", "BAIXAESTGRVPDV", "N");
    teste::gravaPdv(*cx, sessao, doOrcamento("500"), {});
    EXPECT_EQ(reservas(), QStringList({S("R1|00000077||000010|3.0000|0.0000|N")}));
    EXPECT_EQ(linhas("SELECT CODIGOFEED FROM ORCCABE"), QStringList({S("PDV01")}));
    // The F12 save of the quote's next order, once the first is cancelled, releases it.
    EXPECT_EQ(cancela("500"), std::nullopt);
    GravacaoPedido f12;
    f12.botao = BotaoGravacao::Faturar;
    teste::gravaPdv(*cx, sessao, doOrcamento("501"), f12);
    EXPECT_EQ(reservas(), QStringList());
}

// One quote, one order: a second order of the quote is refused whole while the first stands, and
// taken once the first is cancelled.
TEST_F(OrcamentoReservaPedidoTest, OrcamentoDeOutroPedidoRecusado)
{
    teste::gravaPdv(*cx, sessao, doOrcamento("500"), {});
    try {
        teste::gravaPdv(*cx, sessao, doOrcamento("501"), {});
        ADD_FAILURE() << "second order of the quote saved";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Não conformidade durante a inclusão do pedido:\rEste orçamento já foi importado!"));
    }
    EXPECT_EQ(linhas("SELECT CODPEDIDO FROM PEDIDOC"), QStringList({S("00000500")}));
    EXPECT_EQ(cancela("500"), std::nullopt);
    EXPECT_EQ(teste::gravaPdv(*cx, sessao, doOrcamento("501"), {}), S("00000501"));
}

// A reservation that cannot be restored for lack of stock stops the cancellation whole.
TEST_F(OrcamentoReservaPedidoTest, ReservaSemEstoqueImpedeOCancelamento)
{
    teste::gravaPdv(*cx, sessao, doOrcamento("500"), {});
    parametro("PARAFAT", "VALIDARESTOQUEPDV", "S");
    // Another sale took what the quote's 000010 would need.
    exec("UPDATE COMPPROD SET ESTOQUE = -1 WHERE CODPROD = '000010'");
    EXPECT_EQ(cancela("500"),
              S("Não conformidade ao cancelar o PDV:\rNão há estoque para o produto 000010.\rNão "
                "será possível cancelar o PDV, pois a reserva não poderá ser restaurada."));
    EXPECT_EQ(linhas("SELECT CODPEDIDO FROM PEDIDOC"), QStringList({S("00000500")}));
    EXPECT_EQ(reservas(), QStringList());
    EXPECT_EQ(linhas("SELECT CODIGOFEED FROM ORCCABE"), QStringList({S("PDV01")}));
}

// An imported reservation is taken by the order it fed, and freed again by its cancellation.
TEST_F(OrcamentoReservaPedidoTest, ReservaImportadaFicaComOPedidoAteOCancelamento)
{
    PedidoBalcao p = novo("500");
    p.reserva.reservaImportada = true;
    p.reserva.codReservaImportada = S("R1");
    teste::gravaPdv(*cx, sessao, p, {});
    EXPECT_EQ(reservas(), QStringList({S("R1|00000077|00000500|000010|3.0000|0.0000|S")}));
    EXPECT_EQ(cancela("500"), std::nullopt);
    EXPECT_EQ(reservas(), QStringList({S("R1|00000077||000010|3.0000|0.0000|N")}));
}

// A reservation another order took is refused to the second one, which writes nothing.
TEST_F(OrcamentoReservaPedidoTest, ReservaJaTomadaRecusaOSegundoPedido)
{
    PedidoBalcao p = novo("500");
    p.reserva.reservaImportada = true;
    p.reserva.codReservaImportada = S("R1");
    teste::gravaPdv(*cx, sessao, p, {});
    PedidoBalcao outro = novo("501");
    outro.reserva = p.reserva;
    std::optional<QString> erro;
    try {
        teste::gravaPdv(*cx, sessao, outro, {});
    } catch (const shell::ErroNegocio &e) {
        erro = e.texto();
    }
    EXPECT_EQ(erro, S("Não conformidade durante a inclusão do pedido:\rEsta reserva já foi importada!"));
    EXPECT_EQ(linhas("SELECT CODPEDIDO FROM PEDIDOC"), QStringList({S("00000500")}));
    EXPECT_EQ(reservas(), QStringList({S("R1|00000077|00000500|000010|3.0000|0.0000|S")}));
}

struct EntregasFalsas : IEntregasPedido
{
    bool usa = true;
    QString recusa;
    QStringList chamadas;
    bool usaControleEntrega(db::Conexao &) override { return usa; }
    shell::Recusa excluiEntrega(const db::EscopoTransacao &, const QString &documento, const QString &tipo,
                                const QString &codEmpresa) override
    {
        chamadas << documento + u'|' + tipo + u'|' + codEmpresa;
        return shell::Recusa::de(recusa);
    }
};

// The order's delivery plan goes with the cancelled order; a plan that cannot go stops it.
TEST_F(OrcamentoReservaPedidoTest, PlanoDeEntregaExcluidoComOPedido)
{
    EntregasFalsas falsas;
    entregasPedido() = &falsas;
    teste::gravaPdv(*cx, sessao, novo("500"), {});
    falsas.recusa = S("Existem itens entregues neste documento.");
    EXPECT_EQ(cancela("500"), S("Não conformidade ao cancelar o PDV:\rNão foi possivel excluir a entrega."));
    EXPECT_EQ(linhas("SELECT CODPEDIDO FROM PEDIDOC"), QStringList({S("00000500")}));
    falsas.recusa.clear();
    EXPECT_EQ(cancela("500"), std::nullopt);
    EXPECT_EQ(falsas.chamadas, QStringList({S("00000500|55|01"), S("00000500|55|01")}));
    // Without the counter's delivery control the plan is not touched.
    falsas.usa = false;
    teste::gravaPdv(*cx, sessao, novo("501"), {});
    EXPECT_EQ(cancela("501"), std::nullopt);
    EXPECT_EQ(falsas.chamadas.size(), 2);
    entregasPedido() = nullptr;
}

// A promotion quote's order is written with no percentage (the sale type's and the quote's stand in
// its value), so loaded again with the sale type shown it comes to the same total; without a
// promotion the percentage is written whole. The lines make 34,50.
TEST_F(OrcamentoReservaPedidoTest, PromocaoDoOrcamentoGravadaSemPercentual)
{
    exec("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, DESCPERC) VALUES ('0003', 'BALCAO', 5)");
    const struct
    {
        const char *numero, *promocao, *percentual, *valor, *gravado, *total;
    } casos[] = {
        {"500", "4.5", "0", "6", "0.0000", "28.50"}, // 4,50 + 30,00 x 5 %
        {"501", "0", "3", "0", "8.0000", "31.74"},   // 5 % of the sale type and 3 % of the quote
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        PedidoBalcao p = doOrcamento(c.numero);
        p.cabecalho.codTVenda = S("0003");
        p.descontoTipoVenda = D("5");
        p.percDescontoVenda = D(c.percentual);
        p.vlrDescontoVenda = D(c.valor);
        p.orcamento.descPromocaoOrc = D(c.promocao);
        EXPECT_EQ(p.FTotalGeral(), D(c.total));
        teste::gravaPdv(*cx, sessao, p, {});
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT DESCONTOPERC FROM PEDIDOC WHERE CODPEDIDO = '00000") +
                                              QString::fromLatin1(c.numero) + S("'")),
                  QStringList{S(c.gravado)});
        const PedidoBalcao carregado =
            FCarregaPedidoBalcao(*cx, S("01"), QString::fromLatin1(c.numero), {true});
        EXPECT_EQ(carregado.totalGeral, D(c.total));
        EXPECT_EQ(carregado.FTotalGeral(), D(c.total));
        EXPECT_EQ(cancela(c.numero), std::nullopt);
    }
}

} // namespace
