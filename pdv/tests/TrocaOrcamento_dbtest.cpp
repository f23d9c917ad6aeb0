#include "pdv/GravaPedido.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/TrocaPdv.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// A sale quote paired with an exchange quote (ORCCABE.ORCVENDATROCA): the exchange order written
// with the sale takes the exchange quote's number unless the program numbers the orders.
class TrocaOrcamentoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        produto("000010");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', 'S', 'N')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('009', 'TROCA', "
             "'1', 'S', 'N')");
        parametro("PARAFAT", "TPOPTROCA", "009");
        PGaranteNPDV(*cx, S("01"));
    }
};

TEST_F(TrocaOrcamentoTest, TrocaDoOrcamentoTomaONumeroDoOrcamentoDeTroca)
{
    const struct
    {
        const char *nome, *numerarAuto, *igualOrcamento, *digitado, *orcamento, *orcTroca, *esperado;
    } casos[] = {
        {"typed numbers", "N", "N", "501", "00000077", "00000078", "00000078"},
        {"the quote's numbers", "N", "S", "502", "00000087", "00000088", "00000088"},
        {"numbered by the program", "S", "N", "", "00000097", "00000098", "00000002"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        parametro("PARAFAT", "NUMERARPDVAUTO", c.numerarAuto);
        parametro("PARAFAT", "NUMPDVIGUALORC", c.igualOrcamento);
        const QString orc = QString::fromLatin1(c.orcamento), troca = QString::fromLatin1(c.orcTroca);
        exec(
            S("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, ORCVENDATROCA, VENDATROCA) VALUES ('01', "
              ":O, '00000007', :T, 'V')"),
            {{S("O"), orc}, {S("T"), troca}});
        exec(S("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, VENDATROCA) VALUES ('01', :T, "
               "'00000007', 'T')"),
             {{S("T"), troca}});
        PedidoBalcao p = novo(c.digitado);
        p.itens = {itemPedido("000010", "1", "30")};
        p.orcamento.pedidoDeOrcamento = true;
        p.orcamento.codOrc = orc;
        p.orcamento.codEmpresaOrc = S("01");
        const QString venda = grava(p);
        ASSERT_FALSE(venda.isEmpty());
        EstadoTroca t;
        t.vendaComTroca = true;
        ASSERT_TRUE(t.matriz.FIncluiItem({S("000010"), S("0000"), D("1"), D("10"), {}}).aceita());
        db::TransacaoDona tr(*cx, S("teste"));
        const QString numero =
            PGravaTroca(tr.escopo(), sessao, p, t, FDadosGravacaoTroca(*cx, sessao, p, venda, {}, false));
        tr.confirmar();
        EXPECT_EQ(numero, S(c.esperado));
        EXPECT_EQ(teste::linhasTexto(
                      *cx, S("SELECT CODPEDIDOVENDA FROM PEDIDOC WHERE CODPEDIDO = '%1'").arg(numero)),
                  QStringList{venda});
    }
}

} // namespace
