#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/ui/MensageiroJanela.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Client 00000077 (supplier 000012's client) bought a screw and a shirt on invoice 00000123; entry 700 of
// 000012 returns them under the sales-return operation 905.
class DevolucaoTela : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, ABERTOINIFISC, ABERTOFIMFISC) VALUES "
                 "('01', "
                 "'SP', '2026-03-01', '2026-03-31') MATCHING (CODEMPRESA)",
                 "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, DEVVENDA, "
                 "ATUALEST, NOP) "
                 "VALUES ('905', '9', 'S', 'DEVOLUCAO DE VENDA', '2', 'S', 'S', '1202/    ')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000077', 'MERCADO DO POSTO')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE, ESTADO, ATIVO, CGCCPF, INSCEST, "
                 "PESSOA_FJ) VALUES "
                 "('000012', 'MERCADO DO POSTO', '00000077', 'SP', 'S', '11222333000181', 'ISENTO', 'J')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000100', 'PARAFUSO', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000200', 'OLEO 20W50', 0)",
                 "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TOTALNF, "
                 "DT_EMISSAO) VALUES ('01', '00000123', '1', '00000077', '51', '000123', 130, '2026-03-02')",
                 "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TOTALNF, "
                 "DT_EMISSAO) VALUES ('01', '00000124', '1', '00000077', '51', '000124', 40, '2026-03-09')",
                 "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) "
                 "VALUES "
                 "('01', '00000123', '1', '000100', '0000', 10, 3)",
                 "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) "
                 "VALUES "
                 "('01', '00000123', '1', '000200', '0000', 4, 25)",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
                 "TOTALNF, "
                 "NUMNFSAIDA) VALUES ('01', '000012', '700', '905', '2026-03-15', '2026-03-15', 55, "
                 "'00000123')",
                 "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, "
                 "PRECONF, "
                 "SEQUENCIADIGITACAO) VALUES ('01', '700', '000012', '000100', '0000', 10, 3, 1)",
                 "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, "
                 "PRECONF, "
                 "SEQUENCIADIGITACAO) VALUES ('01', '700', '000012', '000200', '0000', 1, 25, 2)",
             })
            exec(S(sql));
    }
    void digita(const char *campo, const char *texto)
    {
        auto *e = c<QLineEdit>(campo);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, S(texto));
        tecla(Qt::Key_Return);
    }
    // Entry 700 consulted.
    void consulta()
    {
        abre();
        c<QPushButton>("BtCons")->click();
        digita("NumeroNf", "700");
        digita("CodFornec", "000012");
        ASSERT_TRUE(form->entrada().EntradaMostrada) << mensagens.textos().join(u'|').toStdString();
    }
};

// The entry's items list on the items page: the product chosen there is consulted.
TEST_F(DevolucaoTela, ItensDaNotaEscolhemOItem)
{
    consulta();
    EXPECT_EQ(c<QLineEdit>("NFOrigem")->text(), S("00000123"));
    form->findChild<QTabWidget *>(S("PageEntProd"))->setCurrentIndex(1);
    QCoreApplication::processEvents();
    teste::quandoModal([](QWidget *w) {
        auto *g = w->findChild<QTableWidget *>(S("GridNfEntrI"));
        g->setFocus();
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Return);
    });
    ASSERT_TRUE(c<QPushButton>("BtExibirItens")->isEnabled());
    c<QPushButton>("BtExibirItens")->click();
    EXPECT_EQ(c<QLineEdit>("CodProd")->text(), S("000200"));
}

// A return keyed: once its supplier is checked, Enter on a blank origin opens the search, whose invoice is
// checked and kept; the origin invoice's items are listed; a number the client was not sold is refused.
TEST_F(DevolucaoTela, OrigemDeUmaDevolucaoDigitada)
{
    abre();
    c<QPushButton>("BtInc")->click();
    digita("CodOper", "905");
    digita("NumeroNf", "701");
    digita("CodFornec", "000012");
    ASSERT_TRUE(c<QLineEdit>("NFOrigem")->isEnabled()) << mensagens.textos().join(u'|').toStdString();
    mensagens.limpa();
    QString titulo;
    teste::quandoModal([&](QWidget *w) {
        titulo = w->windowTitle();
        w->findChild<QPushButton *>(S("btnOK"))->click();
        auto *g = w->findChild<QTableWidget *>(S("grdNFOrigem"));
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Return);
    });
    digita("NFOrigem", "");
    QApplication::setActiveWindow(form);
    EXPECT_EQ(titulo, S("Documento de Origem"));
    EXPECT_EQ(c<QLineEdit>("NFOrigem")->text(), S("00000123"));
    EXPECT_EQ(form->entrada().totalDocOrigem, Decimal(130));
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(focado(), S("CodPrazo"));

    QString rotulo;
    int linhas = 0;
    teste::quandoModal([&](QWidget *w) {
        rotulo = w->findChild<QLabel *>(S("LbItens"))->text();
        linhas = w->findChild<QTableWidget *>(S("GridItensDocOrigem"))->rowCount();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    ASSERT_TRUE(c<QPushButton>("BtItensDocOrigem")->isEnabled());
    c<QPushButton>("BtItensDocOrigem")->click();
    QApplication::setActiveWindow(form);
    EXPECT_EQ(rotulo, S("Itens - Doc. Origem Nº 00000123"));
    EXPECT_EQ(linhas, 2);

    digita("NFOrigem", "999");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Documento de origem inexistente.")});
    EXPECT_TRUE(c<QLineEdit>("NFOrigem")->text().isEmpty());
}

TEST_F(DevolucaoTela, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    // The boxes shown as the clerk sees them.
    shell::MensageiroJanela caixas;
    shell::Mensageiro *gravador = shell::defineMensageiro(&caixas);
    abre();
    form->resize(1360, 720);
    while (form && form->isVisible())
        QTest::qWait(100);
    shell::defineMensageiro(gravador);
}

} // namespace
