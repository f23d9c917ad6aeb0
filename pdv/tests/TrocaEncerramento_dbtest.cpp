#include "pdv/encerramento/TrocaEncerramento.h"

#include "pdv/tests/support/BaseEncerramento.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The closing database with the exchange operation 009 (stock entries) and the stock checks on.
class TrocaEncerramentoTest : public teste::BaseEncerramento
{
protected:
    void SetUp() override
    {
        BaseEncerramento::SetUp();
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('009', 'TROCA', "
             "'1', 'S', 'S')");
        parametro("PARAFAT", "TPOPTROCA", "009");
        parametro("PARAFAT", "CHECAGRVESTPDV", "S");
        servico = std::make_unique<ServicoEncerramento>(*cx, sessao);
        registraTroca(*servico);
    }

    // The 60.00 order carrying 1 × 10.00 of 000011 brought back, paid 50.00 in cash.
    ResultadoFechamento fecha()
    {
        PedidoAEncerrar p = pedido();
        p.pedido.dadosTroca.vendaComTroca = true;
        p.pedido.dadosTroca.matriz.cabecalho = {S("00000042"), S("00000007"), S("0001"), S("01/03/2026"),
                                                D("10")};
        EXPECT_TRUE(
            p.pedido.dadosTroca.matriz.FIncluiItem({S("000011"), S("0000"), D("1"), D("10"), {}}).aceita());
        PagamentoEncerramento pg;
        pg.totalGeral = D("60");
        pg.desconto = D("10");
        pg.totalVenda = pg.totalDinheiro = pg.valorPago = D("50");
        pg.pagamentoAVista = true;
        pg.codCliente = S("00000007");
        RespostasEncerramento r;
        return servico->encerra(pg, p, r);
    }

    std::unique_ptr<ServicoEncerramento> servico;
};

// The closing bills the sale and then writes its exchange order, billed with it, with the goods
// back in stock; the sale's own check runs on what the save took, and only when the save took it.
TEST_F(TrocaEncerramentoTest, FechamentoGravaATrocaFaturada)
{
    for (const char *baixa : {"S", "N"}) {
        SCOPED_TRACE(baixa);
        for (const char *t : {"MVGERAL", "PEDIDOI", "PEDIDOC", "ENCEFAT", "MOVIMEN"})
            exec((std::string("DELETE FROM ") + t).c_str());
        parametro("PARATLM", "BAIXAESTGRVPDV", baixa);
        const ResultadoFechamento r = fecha();
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        const QStringList troca = linhas(
            "SELECT CODPEDIDO, FATURADO, CODPEDIDOORIGINAL, TOTALPEDIDO FROM PEDIDOC WHERE CODOPER = '009'");
        ASSERT_EQ(troca.size(), 1);
        const QString numero = troca.value(0).section(u'|', 0, 0);
        EXPECT_EQ(troca.value(0), numero + S("|S|00000042|10.0000"));
        EXPECT_EQ(linhas("SELECT CODPEDIDOTROCA, DESCONTOTROCA FROM PEDIDOC WHERE CODOPER = '001'"),
                  QStringList{numero + S("|10.0000")});
        EXPECT_EQ(linhas("SELECT CODPROD, QUANTIDADE FROM MVGERAL WHERE TIPOMOV = '09'"),
                  QStringList{S("000011|1.0000")});
    }
}

} // namespace
