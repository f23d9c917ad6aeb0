#include "purchases/entrada/ui/ImportacaoOcTela.h"

#include "purchases/entrada/ui/GravacaoTela.h"

#include "purchases/entrada/tests/BancoOrdemCompra.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/QuandoModal.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using shell::ModoTela;

namespace {

class ImportacaoOcTela : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        teste::preparaOrdemCompra(*cx);
        e = teste::entradaGravacao(teste::sessaoGravacao(), ModoTela::Inclusao, "500");
        e->campo(S("NumeroOc")).habilitado = true;
        e->defineTexto(S("NumeroOc"), S("000001"));
    }
    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : mensagens.mensagens())
            t << m.texto;
        return t;
    }
    std::unique_ptr<compras::EntradaProdutos> e;
};

} // namespace

// Enter on the grid takes the current order; the list holds the open orders with their names.
TEST_F(ImportacaoOcTela, PesquisaEscolheAOrdemComEnter)
{
    teste::quandoModal([](QWidget *w) {
        auto *g = w->findChild<QTableWidget *>(S("GridOc"));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->rowCount(), 1);
        EXPECT_EQ(g->item(0, 5)->text(), S("FORNECEDOR 12"));
        EXPECT_EQ(g->item(0, 1)->text(), S("01/03/2026"));
        QTest::keyClick(g, Qt::Key_Return);
    });
    EXPECT_EQ(compras::TFPesquisaOc::FEscolhe(nullptr, *cx), std::optional<QString>(S("000001")));

    exec(S("UPDATE OCCABEC SET FECHADO = 'S'"));
    EXPECT_FALSE(compras::TFPesquisaOc::FEscolhe(nullptr, *cx));
    EXPECT_EQ(textos(), QStringList{compras::kMsgNenhumaOcCadastrada});
}

// Space marks the line and asks its quantity; a value outside the tolerance is refused and asked again,
// the accepted one kept; Enter ends the selection.
TEST_F(ImportacaoOcTela, SelecaoPedeAQuantidadeDentroDaTolerancia)
{
    exec(S("UPDATE PARAFAT SET PERCTOLQTDEOC = 10, CONTROLEGRADE = 'S'"));
    compras::TFSelecaoItensOc d(*cx, compras::SelecaoItensOc::FMonta(*cx, *e), nullptr);
    d.show();
    EXPECT_EQ(d.GridOcItens->columnCount(), 8);
    EXPECT_EQ(d.GridOcItens->item(2, 0)->text(), compras::kMarcaEntregue);
    d.GridOcItens->setCurrentCell(0, 1);
    QStringList propostas;
    teste::quandoModal([&](QWidget *w) {
        auto *box = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(box, nullptr);
        propostas << box->textValue();
        box->setTextValue(S("9"));
        box->accept();
        teste::quandoModal([&](QWidget *w2) {
            auto *b2 = qobject_cast<QInputDialog *>(w2);
            ASSERT_NE(b2, nullptr);
            b2->setTextValue(S("6,5"));
            b2->accept();
        });
    });
    QTest::keyClick(d.GridOcItens, Qt::Key_Space);
    EXPECT_EQ(propostas, QStringList{S("6")});
    EXPECT_EQ(textos(),
              QStringList{S("Quantidade informada inválida.\rO saldo disponível para importação está "
                            "entre 5,4 e 6,6.")});
    EXPECT_EQ(d.GridOcItens->item(0, 0)->text(), compras::kMarcaEscolhida);
    EXPECT_EQ(d.selecao().linhas()[0].quantidade, S("6,5"));
    QTest::keyClick(d.GridOcItens, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// With the release asked, OK with open lines unmarked asks; No keeps the dialog open.
TEST_F(ImportacaoOcTela, SelecaoIncompletaPerguntaAntes)
{
    exec(S("UPDATE PARAFAT SET SOLICITASENHAIMPORTAITEMOC = 'S'"));
    compras::TFSelecaoItensOc d(*cx, compras::SelecaoItensOc::FMonta(*cx, *e), nullptr);
    shell::MensageiroGravador nao{false};
    d.show();
    d.BtOKOcItens->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(nao.mensagens().size(), 1u);
    EXPECT_EQ(nao.mensagens()[0].texto, compras::kMsgOcItensNaoSelecionados);
}

// The freight bill of a complete import: the panel starts from the order (freight type, freight, charges,
// discount) and the header (total, ST) with the bill's fields locked; what it closes with reaches the header,
// the panel's charges left out.
TEST_F(ImportacaoOcTela, DadosDoConhecimentoDaOrdem)
{
    exec(S("UPDATE OCCABEC SET VLRFRETE = 7, ENCARGOS = 3, DESCONTOVLR = 2, CIFFOB = 'F'"));
    e->defineTexto(S("TotalNf"), S("225,00"));
    e->defineTexto(S("IcmSubstit"), S("1,50"));
    compras::PainelConhecimentoOC p;
    compras::PPreparaPainelConhecimentoOc(*cx, *e, p);
    EXPECT_EQ(p.texto(S("CifFobOC")), S("F"));
    EXPECT_EQ(p.texto(S("MostraTipoFreteOC")), S("FOB"));
    EXPECT_EQ(p.texto(S("FreteConhecOC")), S("7,00"));
    EXPECT_EQ(p.texto(S("EncargosOC")), S("3,00"));
    EXPECT_EQ(p.texto(S("DescontoOC")), S("2,00"));
    EXPECT_EQ(p.texto(S("TotalNfConhecOC")), S("225,00"));
    EXPECT_EQ(p.texto(S("STConhec")), S("1,50"));
    EXPECT_EQ(p.texto(S("EspecieOC")), S("CTR"));
    EXPECT_FALSE(p.campo(S("FreteConhecOC")).habilitado) << "locked until a bill number is typed";
    EXPECT_TRUE(p.campo(S("STConhec")).habilitado);
    EXPECT_FALSE(p.campo(S("ObsFiscOC")).habilitado) << "the operation does not ask the remark";

    p.defineTexto(S("STConhec"), S("4,00"));
    p.defineTexto(S("EncargosOC"), S("9,00"));
    e->defineTexto(S("Encargos"), S("0,00"));
    compras::PCopiaPainelConhecimentoOc(p, *e);
    EXPECT_EQ(e->texto(S("IcmSubstit")), S("4,00"));
    EXPECT_EQ(e->texto(S("DescVlrNf")), S("2,00"));
    EXPECT_EQ(e->texto(S("FreteConhec")), S("7,00"));
    EXPECT_EQ(e->texto(S("CifFob")), S("F"));
    EXPECT_EQ(e->texto(S("Encargos")), S("0,00"));
    EXPECT_EQ(e->texto(S("Dt_ConhecFrete")), S("15/03/2026"));
}

// The partial import on the form: the order number left with Enter fills the header, "&Ok" saves it, F11
// lists the lines, "&Importar Todos" takes every open balance through the items page; a line the item checks
// refuse (no ICMS rate for its CST) leaves the item part clear and the others are written.
TEST_F(ImportacaoOcTela, ImportacaoParcialPeloFormulario)
{
    exec(S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, ATUALEST, GERAPAGAR, "
           "BAIXAORC) VALUES ('904', '9', 'S', 'COMPRA COM OC', '2', 'S', 'N', 'S')"));
    exec(S("UPDATE PARAFAT SET IMPORTAROC = 'P', CONTROLEGRADE = 'S'"));
    exec(S("INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('01', 'NOTA FISCAL')"));
    exec(S("UPDATE PRODUTO SET CODTRIBUT00 = '000'"));
    exec(S("UPDATE OCITENS SET ALIQICMS = 18 WHERE CODITEM = '000200'"));
    teste::CustoFalso custo;
    compras::PortasGravacao antes = compras::portasGravacao();
    compras::portasGravacao().custo = &custo;
    compras::instalaGravacaoEntrada();
    abre();
    const auto digita = [&](const char *campo, const char *texto) {
        auto *l = c<QLineEdit>(campo);
        l->setFocus();
        l->selectAll();
        QTest::keyClicks(l, S(texto));
    };
    tecla(Qt::Key_F2);
    digita("CodOper", "904");
    tecla(Qt::Key_Return);
    digita("NumeroNf", "500");
    digita("CCFOP", "1102");
    digita("NumeroOc", "1");
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->entrada().texto(S("CodFornec")), S("000012"));
    EXPECT_EQ(form->entrada().texto(S("TotalNf")), S("225,00"));
    mensagens.limpa();
    c<QPushButton>("BtOk")->click();
    ASSERT_TRUE(mensagens.mensagens().empty()) << textos().join(S("|")).toStdString();
    ASSERT_TRUE(c("BtPesqOcItens")->isEnabled());

    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<compras::TFSelecaoItensOc *>(w);
        ASSERT_NE(d, nullptr);
        d->BtImpTodos->click();
    });
    tecla(Qt::Key_F11);
    // 000100 has no ICMS rate for its CST 000: refused by the item checks, and left out.
    EXPECT_EQ(textos().size(), 1) << textos().join(S("|")).toStdString();
    const db::Resultado itens = cx->consultar(S("SELECT CODPROD, CODGRADE, QUANTIDADE FROM NFENTRI"));
    ASSERT_EQ(itens.quantidade(), 1);
    EXPECT_EQ(itens[0].texto(u"CODPROD"), S("000200"));
    EXPECT_EQ(itens[0].texto(u"CODGRADE"), S("0001"));
    EXPECT_EQ(itens[0].decimal(u"QUANTIDADE"), D("6"));
    EXPECT_EQ(
        cx->consultar(S("SELECT QUANTENTREGUE FROM OCITENS WHERE CODITEM = '000200' AND CODGRADE = '0001'"))
            .primeira()
            .decimal(u"QUANTENTREGUE"),
        D("6"));
    compras::portasGravacao() = antes;
}

// Looked at by a developer: the entry form with purchase order 000001 in a real window, real message boxes
// (CORVANE_OLHAR_TELA=1; CORVANE_OLHAR_IMPORTACAO "C" imports whole, else line by line). Operation 904
// takes orders; supplier 000012; the item's cost is the net price.
TEST_F(ImportacaoOcTela, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    exec(S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, ATUALEST, GERAPAGAR, "
           "BAIXAORC) VALUES ('904', '9', 'S', 'COMPRA COM OC', '2', 'S', 'N', 'S')"));
    exec(S("UPDATE PARAFAT SET IMPORTAROC = :I, PERCTOLQTDEOC = 10, CONTROLEGRADE = 'S'")
             .replace(S(":I"), u'\'' + qEnvironmentVariable("CORVANE_OLHAR_IMPORTACAO", S("P")) + u'\''));
    exec(S("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, CODCOMPRADOR, DT_EMISSAO, FECHADO, CIFFOB, VLRFRETE) "
           "VALUES "
           "('000002', '000012', '001', '2026-03-05', 'N', 'F', 30)"));
    teste::linhaOc(*cx, "01", "000100", "0000", "2", "0", "7", "0", "0", "0", "000002");
    exec(S("INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('01', 'NOTA FISCAL')"));
    exec(S("UPDATE PRODUTO SET CODTRIBUT00 = '000'"));
    exec(S("UPDATE OCITENS SET ALIQICMS = 18"));
    exec(S("INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('55', 'NF-E')"));
    exec(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES "
           "('0001', 'TRANSPORTES SUL', '000012', 'SP', '11222333000181', 'J', 'ISENTO')"));
    teste::CustoFalso custo;
    compras::PortasGravacao antes = compras::portasGravacao();
    compras::portasGravacao().custo = &custo;
    compras::instalaGravacaoEntrada();
    shell::MensageiroJanela janela;
    shell::Mensageiro *anterior = shell::defineMensageiro(&janela);
    abre();
    form->resize(1340, 700);
    while (form && form->isVisible())
        QTest::qWait(100);
    shell::defineMensageiro(anterior);
    compras::portasGravacao() = antes;
}
