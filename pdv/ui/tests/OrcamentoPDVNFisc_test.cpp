#include "pdv/ui/PDVNFisc.h"

#include "pdv/encerramento/PortaEncerramento.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLabel>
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

// A product the quote described in its own words keeps them on the order, marked as such.
TEST_F(OrcamentoPDVNFiscTest, DescricaoDigitadaNoOrcamentoVemParaOPedido)
{
    exec(S("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2) VALUES ('01', "
           "'99', '00000077', '000011', 'PARAFUSO SOB MEDIDA', 'INOX')"));
    abreInclusao();
    escolhe("00000077");
    form->BtImpOrc->click();
    EXPECT_EQ(celula(0, ColDescricao), S("000010"));
    EXPECT_EQ(celula(1, ColDescricao), S("PARAFUSO SOB MEDIDA").leftJustified(50) + S("INOX"));
    EXPECT_EQ(celula(1, ColNaoCadastrado), S("S"));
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

// A product deleted from a quote's order takes the gift it earned with it: the gift's units come off
// its line (the line goes when none is left) and its value off the quote's discount.
TEST_F(OrcamentoPDVNFiscTest, ExclusaoLevaOBrindeDoProduto)
{
    exec("INSERT INTO PROMOCAO (CODPROMOCAO, CODPROD, QUANTIDADE, CODEMPRESA) VALUES (1, '000010', 2, '01')");
    const struct
    {
        const char *orcamento, *qtdBrinde, *linha0, *qtdLinha0, *total;
    } casos[] = {
        {"00000081", "1", "", "", "0,00"},
        {"00000082", "3", "000011", "2,000", "9,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.qtdBrinde);
        orcamento(c.orcamento, {{"000010", "2", "10", "0"}, {"000011", c.qtdBrinde, "4.5", "0"}});
        exec(S("UPDATE ORCCABE SET DESCONTOVALOR = 4.5 WHERE CODORC = :O"),
             {{S("O"), QString::fromLatin1(c.orcamento)}});
        exec(S("INSERT INTO ORCITEMPROMOCAO (CODEMPRESA, CODORC, CODPROD, CODPROMOCAO, QUANTIDADE, "
               "PRECOUNIT) VALUES ('01', :O, '000011', 1, 1, 4.5)"),
             {{S("O"), QString::fromLatin1(c.orcamento)}});
        abreInclusao();
        escolhe(c.orcamento);
        form->BtImpOrc->click();
        semMensagens();
        ASSERT_EQ(celula(0, ColCodigo), S("000010"));
        form->GridPDV->setFocus();
        form->GridPDV->setCurrentCell(0, ColCodigo);
        mensagens.resposta = true;
        QTest::keyClick(form->GridPDV, Qt::Key_Delete);
        EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão do item?")});
        mensagens.limpa();
        EXPECT_EQ(celula(0, ColCodigo), S(c.linha0));
        EXPECT_EQ(celula(0, ColQuantidade), S(c.qtdLinha0));
        EXPECT_EQ(celula(1, ColCodigo), QString());
        EXPECT_EQ(form->TotalGeral->text(), S(c.total));
        form->BtCancelar->click();
        mensagens.limpa();
    }
}

// The quote's own reservation holds the stock its order needs: F12 of the imported quote finds
// the goods it reserved.
TEST_F(OrcamentoPDVNFiscTest, ReservaDoOrcamentoCobreOEstoqueDoPedido)
{
    parametro("PARAFAT", "VALIDARESTOQUEPDV", "S");
    exec("UPDATE COMPPROD SET ESTOQUE = 2 WHERE CODPROD = '000010'");
    exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, DATARESERVA, CODORC) VALUES "
         "('00000005', '01', '00000007', '2026-03-09', '00000077')");
    exec("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO) VALUES "
         "('00000005', '000010', '0000', 2, 10, 'N')");
    ASSERT_EQ(linhas("SELECT QUANTBLOQUEADA FROM COMPPROD WHERE CODPROD = '000010'"),
              QStringList{S("2.0000")});
    abreInclusao();
    escolhe("00000077");
    form->BtImpOrc->click();
    semMensagens();
    form->GridPDV->setFocus();
    form->GridPDV->setCurrentCell(2, ColCodigo);
    tecla(Qt::Key_F12);
    for (const QString &t : mensagens.textos())
        EXPECT_FALSE(t.contains(S("estoque"), Qt::CaseInsensitive)) << t.toStdString();
}

// A quote's discount under PARAFAT.ALTERAPDVIMP "S" stands as the quote gave it: F12 asks no release
// for it, whatever the maximum discount.
TEST_F(OrcamentoPDVNFiscTest, DescontoDoOrcamentoSemLiberacao)
{
    parametro("PARAFAT", "PERCMAXDESC", "5");
    parametro("PARAFAT", "ALTERAPDVIMP", "S");
    exec("UPDATE ORCCABE SET DESCONTOPERC = 20 WHERE CODORC = '00000077'");
    abreInclusao();
    escolhe("00000077");
    form->BtImpOrc->click();
    mensagens.limpa();
    // The release dialog, should it open, is left.
    teste::quandoModal([](QWidget *w) { w->close(); });
    tecla(Qt::Key_F12);
    for (const QString &t : mensagens.textos())
        EXPECT_NE(t, kDescontoAcimaMaximo);
}

// The closing port that only counts the orders F12 handed over.
struct EncerramentoContado : IDialogoEncerramento
{
    int vezes = 0;
    ResultadoEncerramento encerra(const DadosEncerramento &) override
    {
        ++vezes;
        return {};
    }
};

// In the manual-grid mode F12 hands the order to the closing only when the keyed lines hold the
// quote's products, in any order, each once, at its quantity and price.
TEST_F(OrcamentoPDVNFiscTest, GradeManualEntregaAoEncerramentoSoOQueConfere)
{
    parametro("PARAFAT", "GRIDMANUALIMPORC", "S");
    orcamento("00000083", {{"000010", "2", "12", "0"}, {"000011", "1", "12", "0"}});
    EncerramentoContado encerramento;
    servicosPdv().encerramento = &encerramento;
    const struct
    {
        const char *nome;
        std::vector<std::pair<const char *, const char *>> linhas;
        const char *recusa;
    } casos[] = {
        {"another order", {{"11", "1"}, {"10", "2"}}, nullptr},
        {"a product twice",
         {{"10", "1"}, {"11", "1"}, {"10", "1"}},
         "O produto 000010 não pode ser informado mais de uma vez."},
        {"a product missing", {{"10", "2"}}, "O produto 000011 não se encontra neste PDV."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        encerramento.vezes = 0;
        abreInclusao();
        escolhe("00000083");
        form->BtImpOrc->click();
        mensagens.limpa();
        for (std::size_t i = 0; i < c.linhas.size(); ++i) {
            form->GridPDV->setFocus();
            form->GridPDV->setCurrentCell(int(i), ColCodigo);
            digita(S(c.linhas[i].first));
            digita(S(c.linhas[i].second));
        }
        mensagens.limpa();
        tecla(Qt::Key_F12);
        EXPECT_EQ(encerramento.vezes, c.recusa ? 0 : 1);
        EXPECT_EQ(mensagens.textos(), c.recusa ? QStringList{S(c.recusa)} : QStringList{});
        form->BtCancelar->click();
        mensagens.limpa();
    }
}

// F12 measures a promotion quote's discount against the maximum without the promotion: of the
// 22,50 of the lines with a 4,50 promotion, a value of 4,50 is all promotion (0 %), 8,10 is 20 % of
// the 18,00 left.
TEST_F(OrcamentoPDVNFiscTest, LimiteDoDescontoSemAPromocaoDoOrcamento)
{
    parametro("PARAFAT", "PERCMAXDESC", "10");
    EncerramentoContado encerramento;
    servicosPdv().encerramento = &encerramento;
    const struct
    {
        const char *valor, *total;
        bool liberacao;
    } casos[] = {
        {"4.5", "18,00", false},
        {"8.1", "14,40", true},
    };
    int liberacoes = 0; // the release dialogs opened, whichever case's watch closed them
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        encerramento.vezes = 0;
        cx->executar(S("UPDATE ORCCABE SET DESCPROMOCAO = 4.5, DESCONTOVALOR = :V WHERE CODORC = '00000077'"),
                     {{S("V"), D(c.valor)}});
        abreInclusao();
        escolhe("00000077");
        form->BtImpOrc->click();
        semMensagens();
        EXPECT_EQ(form->TotalGeral->text(), S(c.total));
        form->GridPDV->setFocus();
        form->GridPDV->setCurrentCell(2, ColCodigo);
        // The release dialog is left unreleased.
        const int antes = liberacoes;
        teste::quandoModal([&liberacoes](QWidget *w) {
            ++liberacoes;
            w->close();
        });
        tecla(Qt::Key_F12);
        EXPECT_EQ(mensagens.textos().contains(kDescontoAcimaMaximo), c.liberacao);
        EXPECT_EQ(liberacoes - antes, c.liberacao ? 1 : 0);
        EXPECT_EQ(encerramento.vezes, c.liberacao ? 0 : 1);
        mensagens.limpa();
        form->BtCancelar->click();
        mensagens.limpa();
    }
}

} // namespace
