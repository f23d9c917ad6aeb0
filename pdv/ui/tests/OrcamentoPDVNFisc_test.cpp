#include "pdv/ui/PDVNFisc.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Quote 00000077 for ANA (seller 0001) of 2 x 000010 at 10 less 1 and 1 x 000011 at 4,50; quote
// 00000078 for ANA of 1 x 000011 at 4,50.
class OrcamentoPDVNFiscTest : public teste::TelaPedidoPdv
{
protected:
    void SetUp() override
    {
        TelaPedidoPdv::SetUp();
        operacaoPadrao();
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        cliente("00000007");
        vendedor("0001");
        for (const char *p : {"000010", "000011"}) {
            exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
                   "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES (:C, :C, 'S', 'UN', 'UN', 'M', 1, 12, 0, "
                   "'P')"),
                 {{S("C"), QString::fromLatin1(p)}});
            exec(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:C, '01', '0000', "
                   "50)"),
                 {{S("C"), QString::fromLatin1(p)}});
        }
        orcamento("00000077", {{"000010", "2", "10", "1"}, {"000011", "1", "4.5", "0"}});
        orcamento("00000078", {{"000011", "1", "4.5", "0"}});
    }
    struct Linha
    {
        const char *prod, *qtd, *preco, *desconto;
    };
    void orcamento(const char *cod, std::initializer_list<Linha> itens)
    {
        exec(S("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, "
               "TOTALORCAMENTO, "
               "CODFORMA) VALUES ('01', :O, '00000007', '0001', '2026-03-09', 22.5, '04')"),
             {{S("O"), QString::fromLatin1(cod)}});
        int ordem = 0;
        for (const Linha &l : itens)
            exec(
                S("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT, "
                  "DESCONTOVLR, TIPOPRECO) VALUES ('01', :O, :P, '0000', :N, :Q, :V, :D, '1')"),
                {{S("O"), QString::fromLatin1(cod)},
                 {S("P"), QString::fromLatin1(l.prod)},
                 {S("N"), std::int64_t(++ordem)},
                 {S("Q"), D(l.qtd)},
                 {S("V"), D(l.preco)},
                 {S("D"), D(l.desconto)}});
    }
    // The picker's answer: the quote with every item.
    void escolhe(const char *cod)
    {
        form->escolheOrcamento = [this, cod](estoque::TOrcamentoImportado &r) {
            r.CodOrc = QString::fromLatin1(cod);
            r.CodEmpresa = S("01");
            r.Itens.clear();
            for (const db::Linha &l : cx->consultar(
                     S("SELECT * FROM ORCITEM WHERE CODORC = :O ORDER BY ORDEM"), {{S("O"), r.CodOrc}})) {
                estoque::ItemOrcImportado i;
                i.codProd = l.texto(u"CODPROD");
                i.codGrade = l.texto(u"CODGRADE");
                i.quantidade = l.decimal(u"QUANTIDADE");
                i.precoUnit = l.decimal(u"PRECOUNIT");
                i.descontoVlr = l.decimal(u"DESCONTOVLR");
                i.tipoPreco = l.texto(u"TIPOPRECO");
                r.Itens.push_back(i);
            }
        };
    }
};

TEST_F(OrcamentoPDVNFiscTest, OrcamentoPreencheCabecalhoEItens)
{
    abreInclusao();
    escolhe("00000077");
    form->BtImpOrc->click();
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(form->CodCliente2->text(), S("00000007"));
    EXPECT_EQ(form->CodVendedor->text(), S("0001"));
    EXPECT_EQ(celula(0, ColCodigo), S("000010"));
    EXPECT_EQ(celula(0, ColPreco), S("9,00"));
    EXPECT_EQ(celula(1, ColCodigo), S("000011"));
    EXPECT_EQ(celula(2, ColCodigo), QString());
    const VinculoOrcamento &v = form->vinculoOrcamento();
    EXPECT_TRUE(v.pedidoDeOrcamento);
    EXPECT_EQ(v.codOrc, S("00000077"));
    EXPECT_EQ(v.codForma, S("04"));
    EXPECT_EQ(form->FPedidoDaTela().orcamento.codOrc, S("00000077"));
}

TEST_F(OrcamentoPDVNFiscTest, SegundaImportacaoRecusadaMantemAPrimeira)
{
    abreInclusao();
    escolhe("00000077");
    form->BtImpOrc->click();
    mensagens.limpa();
    mensagens.resposta = false;
    escolhe("00000078");
    form->BtImpOrc->setFocus(); // as Alt+O leaves it
    form->BtImpOrc->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, kPerguntaSegundoOrcamento);
    EXPECT_EQ(form->vinculoOrcamento().codOrc, S("00000077"));
    EXPECT_EQ(celula(0, ColCodigo), S("000010"));
    // Declined: keying goes on in the first quote's lines, not on the button.
    EXPECT_EQ(QApplication::focusWidget(), form->GridPDV);
    EXPECT_EQ(form->GridPDV->currentRow(), 2);
    // Yes takes the second in place of the first.
    mensagens.resposta = true;
    form->BtImpOrc->click();
    EXPECT_EQ(form->vinculoOrcamento().codOrc, S("00000078"));
    EXPECT_EQ(celula(0, ColCodigo), S("000011"));
    EXPECT_EQ(celula(1, ColCodigo), QString());
}

TEST_F(OrcamentoPDVNFiscTest, PickerDeixadoVoltaAoInicioDoPedido)
{
    abreInclusao();
    form->escolheOrcamento = [](estoque::TOrcamentoImportado &) {};
    form->BtImpOrc->setFocus();
    form->BtImpOrc->click();
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_FALSE(form->vinculoOrcamento().pedidoDeOrcamento);
    EXPECT_EQ(QApplication::focusWidget(), form->CodVendedor);
}

TEST_F(OrcamentoPDVNFiscTest, SemDataOuNumeroORecusa)
{
    abreInclusao();
    escolhe("00000077");
    form->DataPedido->setText(S("  /  /    "));
    form->BtImpOrc->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Antes de importar o orçamento informe a data do pedido."));
    EXPECT_FALSE(form->vinculoOrcamento().pedidoDeOrcamento);
}

// The manual-grid mode: the seller keys the lines and F12 compares them with the quote; a new order
// forgets the quote.
TEST_F(OrcamentoPDVNFiscTest, GradeManualComparadaNoF12EEsquecidaNoNovoPedido)
{
    parametro("PARAFAT", "GRIDMANUALIMPORC", "S");
    abreInclusao();
    escolhe("00000077");
    form->BtImpOrc->click();
    EXPECT_EQ(celula(0, ColCodigo), QString());
    mensagens.limpa();
    form->GridPDV->setFocus();
    form->GridPDV->setCurrentCell(0, ColCodigo);
    digita(S("10"));
    digita(S("2")); // the product's own 12,00 against the quote's 10,00
    mensagens.limpa();
    tecla(Qt::Key_F12);
    bool comparou = false;
    EXPECT_EQ(celula(0, ColCodigo), S("000010"));
    for (const auto &m : mensagens.mensagens())
        comparou = comparou || m.texto == S("O preço digitado para o produto 000010 no PDV, e o informado no "
                                            "orçamento são diferentes.");
    EXPECT_TRUE(comparou);
    // Abandoned and started again: no quote to compare with.
    form->BtCancelar->click();
    mensagens.limpa();
    tecla(Qt::Key_F2);
    EXPECT_FALSE(form->vinculoOrcamento().pedidoDeOrcamento);
}

} // namespace
