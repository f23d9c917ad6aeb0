// Not a check: the quote import, the item checking, the counter order import and the coupon import
// dialogs one after another in a real window, over the import test shop, for a person to look at
// them at 1366x768. Runs only with CORVANE_OLHAR_TELA=1; each waits until it is closed.
#include "stock/tests/ImportacoesTeste.h"
#include "stock/tests/support/ContextoPedidoMemoria.h"
#include "stock/ui/ImpOrcam.h"
#include "stock/ui/ImpPDV.h"
#include "stock/ui/ImportaCupomFiscal.h"
#include "stock/ui/ValidaItensOrcamento.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

class OlharImportacoes : public ::testing::Test, public teste::LojaImportacoes
{
};

TEST_F(OlharImportacoes, DialogosNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    orcamento("00000123", QDate(2026, 6, 15));
    item("00000123", 1, "000001", "3", "10");
    item("00000123", 2, "000002", "1", "13");
    sql("UPDATE PRODUTO SET REFERENCIA = 'REF' || CODPROD");
    sql("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('001', 'VENDA', 'S')");
    sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO, "
        "TOTALPEDIDO, "
        "FATURADO) VALUES ('01', '55', '00000010', '00000015', '001', '2026-06-15', 1234567.5, 'S')");
    sql("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO) VALUES ('01', '0001', '000023', "
        "'2026-06-15')");
    estoque::TOrcamentoImportado r;
    estoque::TFImpOrcam orc(*conexao, estoque::ModeloImpOrcam::Origem::NF, S("00000077"));
    orc.FSelecionaOrcamento(r);
    std::vector<estoque::ItemOrcImportado> itens;
    estoque::TFValidaItensOrcamento valida(*conexao, S("00000123"), S("01"), itens);
    valida.FValidaItens();
    estoque::ContextoPedidoMemoria contexto;
    estoque::TFImpPDV pdv(*conexao, contexto, false);
    pdv.exec();
    estoque::TFImportaCumpomFiscal cupom(*conexao, contexto);
    cupom.exec();
}

} // namespace
