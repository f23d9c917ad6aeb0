#include "pdv/CancelaPedido.h"

#include "pdv/GravaPedido.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace pdv;

namespace {

// Order 500 of client 00000007 saved with 5 of 000010 and 2 of 000011, its stock taken on saving.
class CancelaPedidoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011"})
            produto(p);
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', "
             "'S', 'S')");
        parametro("PARATLM", "BAIXAESTGRVPDV", "S");
        parametro("PARACAD", "USARLOG", "S");
        PedidoBalcao p = novo();
        p.itens = {itemPedido("000010", "5"), itemPedido("000011", "2")};
        teste::gravaPdv(*cx, sessao, p, {});
    }

    PedidoBalcao carregado() { return FCarregaPedidoBalcao(*cx, S("01"), S("500")); }
    QStringList estoques() { return linhas("SELECT CODPROD, ESTOQUE FROM COMPPROD ORDER BY CODPROD"); }
    std::optional<QString> recusa()
    {
        try {
            PExclui(*cx, sessao, carregado());
        } catch (const shell::ErroNegocio &e) {
            return e.texto();
        }
        return std::nullopt;
    }
};

TEST_F(CancelaPedidoTest, ExclusaoApagaOPedidoDevolveOEstoqueELiberaAReserva)
{
    exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO) VALUES ('R1', '01', '00000500')");
    exec("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, BAIXADO) VALUES ('R1', '000010', '0000', "
         "'S')");
    EXPECT_EQ(estoques(), QStringList({S("000010|-5.0000"), S("000011|-2.0000")}));
    EXPECT_FALSE(PExclui(*cx, sessao, carregado()));
    for (const char *t : {"PEDIDOC", "PEDIDOI", "MVGERAL"})
        EXPECT_EQ(
            conta(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(t)).toUtf8().constData()),
            0)
            << t;
    EXPECT_EQ(estoques(), QStringList({S("000010|0.0000"), S("000011|0.0000")}));
    EXPECT_EQ(linhas("SELECT R.CODPEDIDO, I.BAIXADO FROM RESERVASC R JOIN RESERVASI I ON I.CODRESERVA = "
                     "R.CODRESERVA"),
              QStringList({S("|N")}));
    EXPECT_EQ(
        linhas("SELECT NOMETAB, CHAVE FROM MOVLOG WHERE ACAO = 'Exclusão' AND NOMETAB STARTING WITH 'PEDIDO' "
               "ORDER BY NOMETAB, CHAVE"),
        QStringList({S("PEDIDOC|01550000050000000007"), S("PEDIDOI|015500000500000000070000100000"),
                     S("PEDIDOI|015500000500000000070000110000")}));
}

// The kit components and prescriptions of the items go with the order: a new order saved under the
// same number with a kit and a prescription item passes (it failed on PEDIDOIKIT's key).
TEST_F(CancelaPedidoTest, ExclusaoLevaKitsEReceitasEONumeroGravaDeNovo)
{
    for (const char *p : {"000030", "000031"})
        produto(p);
    auto comKitEReceita = [&] {
        PedidoBalcao p = novo();
        ItemPedido kit = itemPedido("000030", "2");
        kit.ehKit = true;
        p.itens = {kit, itemPedido("000010", "1")};
        p.kits = {{S("000030"), {{S("000031"), S("LAPIS"), D("2"), D("3")}}}};
        p.receituarios = {{S("000010"), S("0000"), S("REC1")}};
        return p;
    };
    ASSERT_FALSE(PExclui(*cx, sessao, carregado()));
    grava(comKitEReceita());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOIKIT"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOIRECEITUARIO"), 1);
    ASSERT_FALSE(PExclui(*cx, sessao, carregado()));
    for (const char *t : {"PEDIDOC", "PEDIDOI", "PEDIDOIKIT", "PEDIDOIRECEITUARIO", "MVGERAL"})
        EXPECT_EQ(
            conta(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(t)).toUtf8().constData()),
            0)
            << t;
    grava(comKitEReceita());
    EXPECT_EQ(linhas("SELECT CODPEDIDO, CODKIT, CODPROD, QUANTIDADE FROM PEDIDOIKIT"),
              QStringList({S("00000500|000030|000031|4.0000")}));
    EXPECT_EQ(linhas("SELECT CODPROD, NUMRECEITUARIO FROM PEDIDOIRECEITUARIO"),
              QStringList({S("000010|REC1")}));
}

TEST_F(CancelaPedidoTest, MarcacaoGuardaOPedidoComoXEDevolveOEstoque)
{
    exec("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAPEDIDO) VALUES ('01', 'S')");
    EXPECT_TRUE(PExclui(*cx, sessao, carregado()));
    EXPECT_EQ(linhas("SELECT CODPEDIDO, FATURADO FROM PEDIDOC"), QStringList({S("00000500|X")}));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOI"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVGERAL"), 0);
    EXPECT_EQ(estoques(), QStringList({S("000010|0.0000"), S("000011|0.0000")}));
}

// Refused in either variant, and a ledger failure undoes everything: nothing of the cancellation
// stays (the ledger's own error used to be warned about and the cancellation went on).
TEST_F(CancelaPedidoTest, RecusasNaoMudamNada)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara, desfaz;
        const char *texto;
    };
    const std::vector<Caso> casos = {
        {"controle de entrega",
         [&] {
             exec("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO) VALUES "
                  "('01', 1, "
                  "'55', '00000500')");
         },
         [&] { exec("DELETE FROM CONTROLEENTREGA"); },
         "O pedido não poderá ser cancelado pois o mesmo possui controle de entrega cadastrado."},
        {"usado em troca",
         [&] {
             exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOORIGINAL) "
                  "VALUES "
                  "('01', '55', '00000900', '00000007', '00000500')");
         },
         [&] { exec("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000900'"); },
         "Este pedido não pode ser cancelado pois foi utilizado em troca."},
        // Called on a billed order, whoever the caller: its cash entry and receivables stay.
        {"faturado", [&] { exec("UPDATE PEDIDOC SET FATURADO = 'S'"); },
         [&] { exec("UPDATE PEDIDOC SET FATURADO = 'N'"); },
         "Pedido já faturado. Não é permitido alteração ou cancelamento do mesmo."},
        {"razão recusa",
         [&] {
             exec("CREATE EXCEPTION E_TESTE 'recusado pelo teste'");
             exec(
                 "CREATE TRIGGER T_TESTE FOR MVGERAL BEFORE DELETE AS BEGIN IF (OLD.CODPROD = '000011') THEN "
                 "EXCEPTION E_TESTE; END");
         },
         [&] {
             exec("DROP TRIGGER T_TESTE");
             exec("DROP EXCEPTION E_TESTE");
         },
         "recusado pelo teste"},
    };
    for (const char *importa : {"N", "S"}) {
        exec(S("UPDATE OR INSERT INTO PARAMECF (CODEMPRESA, IMPORTAPEDIDO) VALUES ('01', :I) MATCHING "
               "(CODEMPRESA)"),
             {{S("I"), QString::fromLatin1(importa)}});
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.nome) + " IMPORTAPEDIDO " + importa);
            c.prepara();
            const std::optional<QString> r = recusa();
            c.desfaz();
            ASSERT_TRUE(r.has_value());
            EXPECT_TRUE(r->startsWith(S("Não conformidade ao cancelar o PDV:\r"))) << r->toStdString();
            EXPECT_TRUE(r->contains(QString::fromUtf8(c.texto))) << r->toStdString();
            EXPECT_FALSE(cx->emTransacao());
            EXPECT_EQ(linhas("SELECT CODPEDIDO, FATURADO FROM PEDIDOC"), QStringList({S("00000500|N")}));
            EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOI"), 2);
            EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVGERAL"), 2);
            EXPECT_EQ(estoques(), QStringList({S("000010|-5.0000"), S("000011|-2.0000")}));
        }
    }
}

} // namespace
