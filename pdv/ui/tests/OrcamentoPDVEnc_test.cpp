#include "pdv/ui/AbaReceber.h"
#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/tests/support/FormEncerramento.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace pdv;

namespace {

// The closing of a 100,00 order made from quote 00000077 of 05/03/2026 for receivables (form 04) in
// two instalments of 50,00 due 05/04 and 05/05; the working date is 10/03/2026.
class OrcamentoPDVEncTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        cliente("00000007");
        prazo("030", 30);
        parametro("PARATLM", "PDVIMPORTAFORMAPAGORC", "S");
        parametro("PARACAD", "FORMAPGTOCHPRE", "02");
        parametro("PARACAD", "FORMAPGTOCONV", "03");
        parametro("PARACAD", "FORMAPGTORECEB", "04");
        exec("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('04', 'DUPLICATA')");
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, "
             "TOTALORCAMENTO, "
             "CODFORMA, CODPRAZO, VENCPARC01, VLRPARC01, VENCPARC02, VLRPARC02) VALUES ('01', '00000077', "
             "'00000007', '0001', '2026-03-05', 100, '04', '030', '2026-04-05', 50, '2026-05-05', 50)");
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D("100");
        dados.codCliente = S("00000007");
        dados.nomeCliente = S("ANA");
        dados.pedido.totalGeral = D("100");
        dados.pedido.orcamento = {true, S("00000077"), S("01"), S("04"), D("100"), D("0")};
    }
};

TEST_F(OrcamentoPDVEncTest, ReceberDoOrcamentoNaDataDaVenda)
{
    abre();
    ASSERT_TRUE(ativado());
    const ClosingState &e = form->estado();
    EXPECT_EQ(e.ArrayParcelas[0].Vencimento, S("10/04/2026"));
    EXPECT_EQ(e.ArrayParcelas[1].Vencimento, S("10/05/2026"));
    EXPECT_EQ(e.TotalReceber, D("100"));
    EXPECT_TRUE(e.TotalRestante.zero());
    EXPECT_EQ(form->receber->ValorRec->text(), S("100,00"));
    EXPECT_FALSE(form->Acrescimo->isEnabled());
}

// Cash typed for a quote of another form is refused and adds nothing; the agreement tab does not open.
TEST_F(OrcamentoPDVEncTest, DinheiroEConvenioRecusadosPelaFormaDoOrcamento)
{
    parametro("PARATLM", "PDVIMPORTAFORMAPAGORC", "N");
    abre();
    ASSERT_TRUE(ativado());
    mensagens.limpa();
    teclas("10");
    tecla(Qt::Key_Plus);
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{S("Este orçamento foi feito para gerar contas a receber.\rVocê não poderá informar "
                      "pagamento em dinheiro!\rUtilize a tecla F9 e informe os dados do contas a receber, e "
                      "depois tecle F12.")});
    EXPECT_TRUE(form->estado().ValorPago.zero());
    mensagens.limpa();
    tecla(Qt::Key_F6);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S(
                  "Este orçamento foi feito para gerar contas a receber.\rVocê não poderá usar convênios!")});
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
}

} // namespace
