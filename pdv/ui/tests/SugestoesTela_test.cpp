#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/ProdutosAgreg.h"

#include "pdv/ui/tests/support/TelaPedido.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pdv;

namespace {

// 000010 is sold with 000012; quote 00000077 for ANA holds 2 x 000010.
class SugestoesTelaTest : public teste::TelaPedidoPdv
{
protected:
    void SetUp() override
    {
        TelaPedidoPdv::SetUp();
        operacaoPadrao();
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        cliente("00000007");
        vendedor("0001");
        for (const char *p : {"000010", "000011", "000012"}) {
            exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
                   "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES (:C, :C, 'S', 'UN', 'UN', 'M', 1, 12, 0, "
                   "'P')"),
                 {{S("C"), QString::fromLatin1(p)}});
            exec(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:C, '01', '0000', "
                   "50)"),
                 {{S("C"), QString::fromLatin1(p)}});
        }
        exec("INSERT INTO SUGESTVENDAS (CODPROD1, CODPROD2) VALUES ('000010', '000012')");
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, "
             "TOTALORCAMENTO) "
             "VALUES ('01', '00000077', '00000007', '0001', '2026-03-09', 24)");
        exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT, "
             "DESCONTOVLR, TIPOPRECO) VALUES ('01', '00000077', '000010', '0000', 1, 2, 12, 0, '1')");
        TFProdutosAgreg::arquivoConfiguracao() = pasta.filePath(S("Brisolt.ini"));
    }
    void importaOrcamento()
    {
        form->escolheOrcamento = [](estoque::TOrcamentoImportado &r) {
            r.CodOrc = S("00000077");
            r.CodEmpresa = S("01");
            estoque::ItemOrcImportado i;
            i.codProd = S("000010");
            i.codGrade = S("0000");
            i.quantidade = D("2");
            i.precoUnit = D("12");
            i.tipoPreco = S("1");
            r.Itens = {i};
        };
        form->BtImpOrc->click();
        semMensagens();
        ASSERT_EQ(celula(0, ColCodigo), S("000010"));
    }
    bool sugestoesVisiveis() const { return form->produtosAgreg() && form->produtosAgreg()->isVisible(); }
    QTemporaryDir pasta;
};

// The lines a quote import places show no companions; under PARAFAT.ALTERAPDVIMP the imported order's
// lines never do, otherwise a line keyed after the import does.
TEST_F(SugestoesTelaTest, OrcamentoImportado)
{
    struct Caso
    {
        const char *alteraPdvImp;
        bool depois;
    };
    for (const Caso c : {Caso{"N", true}, Caso{"S", false}}) {
        SCOPED_TRACE(c.alteraPdvImp);
        parametro("PARAFAT", "ALTERAPDVIMP", c.alteraPdvImp);
        abreInclusao();
        importaOrcamento();
        EXPECT_FALSE(sugestoesVisiveis());
        form->GridPDV->setCurrentCell(0, ColQuantidade);
        form->PExibeSugestoes();
        EXPECT_EQ(sugestoesVisiveis(), c.depois);
        form->POcultaSugestoes();
    }
}

// Ctrl+Down on the item grid hands the keyboard to the companions; Enter there puts the chosen one
// into the empty line and the keyboard back on the order. Their window leaves the header in sight.
TEST_F(SugestoesTelaTest, EscolhaPeloTeclado)
{
    abreInclusao();
    form->GridPDV->setItem(0, ColCodigo, new QTableWidgetItem(S("000010")));
    form->GridPDV->setCurrentCell(0, ColQuantidade);
    ASSERT_TRUE(sugestoesVisiveis());
    const QRect janela = form->produtosAgreg()->frameGeometry();
    for (QWidget *w : std::initializer_list<QWidget *>{form->CodPedido, form->CodCliente2, form->CodVendedor})
        EXPECT_FALSE(janela.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
            << w->objectName().toStdString();

    form->GridPDV->setRowCount(2);
    form->GridPDV->setCurrentCell(1, ColCodigo);
    form->GridPDV->setFocus();
    QTest::keyClick(form->GridPDV, Qt::Key_Down, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
    QTableWidget *lista = form->produtosAgreg()->grdProdutos;
    EXPECT_TRUE(lista->hasFocus());
    EXPECT_EQ(lista->currentRow(), 0);
    QTest::keyClick(lista, Qt::Key_Return);
    QCoreApplication::processEvents();
    semMensagens();
    EXPECT_EQ(celula(1, ColCodigo), S("000012"));
    EXPECT_EQ(form->GridPDV->currentColumn(), ColCodigo);
}

} // namespace
