#include "pdv/ui/AbaReceber.h"
#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PreencheParcelas.h"
#include "pdv/ui/tests/support/FormEncerramento.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"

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
    const EstadoEncerramento &e = form->estado();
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

namespace {

// The same quote closed through the closing service, for a sale whose operation makes receivables:
// the order keeps its term 030, the quote's instalments are the ones written.
class OrcamentoEncerradoTest : public teste::FormEncerramentoVenda
{
protected:
    void SetUp() override
    {
        FormEncerramentoVenda::SetUp();
        prazo("030", 30);
        produto("000010");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
             "('003', 'VENDA A PRAZO', '2', 'S', 'N', 'S', '1')");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        parametro("PARAFAT", "TPOPPAD", "003");
        parametro("PARAFAT", "TPDOCPDVN", "DP");
        parametro("PARACAD", "USARLOG", "N");
        parametro("PARATLM", "PDVIMPORTAFORMAPAGORC", "S");
        parametro("PARACAD", "FORMAPGTORECEB", "04");
        exec("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('04', 'DUPLICATA')");
        exec(
            "INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, "
            "TOTALORCAMENTO, CODFORMA, CODPRAZO, VENCPARC01, VLRPARC01, VENCPARC02, VLRPARC02) VALUES ('01', "
            "'00000077', '00000007', '0001', '2026-03-05', 100, '04', '030', '2026-04-05', 60, '2026-05-05', "
            "40)");
        pdv::PGaranteNPDV(*cx, S("01"));
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D("100");
        dados.codCliente = S("00000007");
        dados.nomeCliente = S("ANA");
        dados.codPrazo = S("030");
        pdv::CabecalhoPedido &h = dados.pedido.cabecalho;
        h.codCliente = S("00000007");
        h.codPrazo = S("030");
        h.codOper = S("003");
        h.codVendedor = S("0001");
        h.dataPedido = QDate(2026, 3, 10);
        h.observacoes = {{}, {}, {}};
        dados.pedido.itens = {itemPedido("000010", "10", "10")};
        dados.pedido.totalGeral = D("100");
        dados.pedido.orcamento = {true, S("00000077"), S("01"), S("04"), D("100"), D("0")};
    }
    QStringList linhas(const char *sql) { return teste::linhasTexto(*cx, S(sql)); }
};

// F12 right away writes the quote's two instalments, moved to the sale date, as the order's titles
// and its instalment row; the receivables tab opened again keeps them rather than the order's term.
TEST_F(OrcamentoEncerradoTest, ParcelasDoOrcamentoGravadasNoEncerramento)
{
    for (const bool reabreReceber : {false, true}) {
        SCOPED_TRACE(reabreReceber ? "F9 e Ok antes do F12" : "F12");
        exec("DELETE FROM DOCUREC");
        exec("DELETE FROM PARCPEDC");
        exec("DELETE FROM ENCEFAT");
        exec("DELETE FROM PEDIDOI");
        exec("DELETE FROM PEDIDOC");
        abre(pdv::FFechaVendaServico(*cx));
        ASSERT_TRUE(ativado());
        mensagens.limpa();
        EXPECT_TRUE(form->receber->CodPrazo->text().isEmpty());
        if (reabreReceber) {
            tecla(Qt::Key_F9);
            EXPECT_TRUE(form->receber->CodPrazo->text().isEmpty());
            EXPECT_EQ(form->receber->ValorRec->text(), S("100,00"));
            // The instalments' form offers the quote's; Ok keeps them.
            teste::quandoModal([](QWidget *w) {
                auto *d = qobject_cast<TFPreencheParcelas *>(w);
                ASSERT_NE(d, nullptr);
                d->BtOk->click();
            });
            form->receber->BtOkRec->click();
            QCoreApplication::processEvents();
            semMensagens();
            EXPECT_EQ(form->estado().ArrayParcelas[0].Vencimento, S("10/04/2026"));
            EXPECT_EQ(form->estado().ArrayParcelas[1].Vencimento, S("10/05/2026"));
        }
        form->Entrada->setFocus();
        tecla(Qt::Key_F12);
        semMensagens();
        EXPECT_EQ(linhas("SELECT DT_VENCIMENTO, VALORDOCTO FROM DOCUREC ORDER BY DT_VENCIMENTO"),
                  (QStringList{S("10/04/2026|60.0000"), S("10/05/2026|40.0000")}));
        EXPECT_EQ(linhas("SELECT VENCPARC01, VLRPARC01, VENCPARC02, VLRPARC02 FROM PARCPEDC"),
                  QStringList{S("10/04/2026|60.0000|10/05/2026|40.0000")});
        form.reset();
    }
}

} // namespace
