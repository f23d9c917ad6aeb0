#include "stock/ui/ValidaItensOrcamento.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "stock/tests/ImportacoesTeste.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using estoque::TFValidaItensOrcamento;

namespace {

class ValidaItensDialogo : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    ValidaItensDialogo()
    {
        teste::aplicacao();
        orcamento("00000123", QDate(2026, 6, 15));
        sql("UPDATE PRODUTO SET REFERENCIA = 'REF' || CODPROD");
        item("00000123", 1, "000001", "3", "10");
    }
    // The divergence report's printer is a file, with the given compression (none when empty).
    void impressoraEm(const QString &porta, const QString &compressao = {})
    {
        conexao->executar(
            S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, TAMANHOFORM, "
              "COMPRESSAO) VALUES (:S, :O, '*DEFAULT*', :P, 'pfEpson9pinos', 66, :C)"),
            {{S("S"), shell::globais().CodSistema},
             {S("O"), impressao::FChaveRelatorio(QString::fromLatin1(estoque::OpcaoDivergenciasOrcamento))},
             {S("P"), porta},
             {S("C"), compressao.isEmpty() ? db::Nulo : db::Valor(compressao)}});
    }
    // The dialog shown and active, with the reference typed and read `vezes` times.
    static void leReferencia(TFValidaItensOrcamento &d, int vezes)
    {
        d.show();
        QApplication::setActiveWindow(&d);
        d.CodBarra->setFocus();
        for (int i = 0; i < vezes; ++i) {
            QTest::keyClicks(d.CodBarra, S("ref000001"));
            QTest::keyClick(d.CodBarra, Qt::Key_Return);
        }
    }
    std::vector<estoque::ItemOrcImportado> itens;
};

TEST_F(ValidaItensDialogo, AReadingAndItsQuantityFromTheKeyboardAreListedAndEscAsksBeforeClearing)
{
    TFValidaItensOrcamento d(*conexao, S("00000123"), S("01"), itens);
    leReferencia(d, 1);
    ASSERT_TRUE(d.Quantidade->isEnabled());
    EXPECT_EQ(d.Quantidade->text(), S("1,00"));
    d.Quantidade->setText(S("2"));
    QTest::keyClick(d.Quantidade, Qt::Key_Return);
    ASSERT_EQ(d.Grid->rowCount(), 1);
    EXPECT_EQ(d.Grid->item(0, 2)->text(), S("2,00"));
    EXPECT_TRUE(d.CodBarra->text().isEmpty());

    shell::MensageiroGravador m(true);
    QTest::keyClick(d.CodBarra, Qt::Key_Escape);
    EXPECT_EQ(m.textos(), QStringList(S("Tem certeza que deseja cancelar todos os ítens confirmados?")));
    EXPECT_TRUE(itens.empty());
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(d.CodBarra, Qt::Key_Escape); // empty list: cancelled
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// Delete on a checked product asks first; No keeps it, Yes takes it off the list.
TEST_F(ValidaItensDialogo, DeleteNaListaTiraOProdutoConfirmado)
{
    TFValidaItensOrcamento d(*conexao, S("00000123"), S("01"), itens);
    leReferencia(d, 1);
    QTest::keyClick(d.Quantidade, Qt::Key_Return);
    ASSERT_EQ(d.Grid->rowCount(), 1);
    d.Grid->setFocus();
    d.Grid->setCurrentCell(0, 0);
    for (const bool resposta : {false, true}) {
        shell::MensageiroGravador m(resposta);
        QTest::keyClick(d.Grid, Qt::Key_Delete);
        EXPECT_EQ(m.textos(), QStringList(S("Tem certeza que deseja excluir este produto?")));
        EXPECT_EQ(itens.size(), resposta ? 0u : 1u);
        EXPECT_EQ(d.Grid->rowCount(), resposta ? 0 : 1);
    }
    EXPECT_TRUE(d.isVisible());
}

TEST_F(ValidaItensDialogo, OkClosesOnlyOnceEveryQuoteItemWasChecked)
{
    TFValidaItensOrcamento d(*conexao, S("00000123"), S("01"), itens);
    d.show();
    shell::MensageiroGravador m;
    d.BtOk->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(m.textos(), QStringList(S("O produto \"000001\" não foi encontrado na validação!")));
    d.CodBarra->setText(S("REF000001"));
    d.leReferencia();
    d.confirmaItem();
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace

namespace {

// Open checking of 2 against a quote of 3: Ok refuses and asks whether to print; Yes goes through
// the destination prompt, Visualizar previews the divergence page, Cancelar prints nothing; No
// asks nothing more. The dialog stays open, the grid focused.
TEST_F(ValidaItensDialogo, DivergenciasPassamPeloDestinoDaImpressao)
{
    sql("UPDATE PARAPDV SET FORMACONFERENCIA = 1");
    QTemporaryDir pasta;
    impressoraEm(pasta.filePath(S("impressora.txt")));
    impressao::TelaImp(); // the real preview is installed first, then replaced
    impressao::conexaoImpressao() = [this] { return conexao.get(); };
    std::vector<QStringList> previas;
    const auto anterior = impressao::defineApresentadorPreview(
        [&](impressao::TPrintFast &, const impressao::DadosPreview &d) { previas.push_back(d.texto); });
    TFValidaItensOrcamento d(*conexao, S("00000123"), S("01"), itens);
    leReferencia(d, 2);
    ASSERT_EQ(d.Grid->rowCount(), 1);
    const struct
    {
        bool sim;
        QPushButton *impressao::TTelaImp::*botao;
        std::size_t previas;
    } casos[] = {{true, &impressao::TTelaImp::BtVisualizar, 1},
                 {true, &impressao::TTelaImp::BtCancelar, 0},
                 {false, nullptr, 0}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.sim ? (k.previas ? "Visualizar" : "Cancelar") : "Não");
        previas.clear();
        shell::MensageiroGravador m(k.sim);
        bool perguntou = false;
        if (k.botao)
            QTimer::singleShot(0, [&] {
                perguntou = true;
                (impressao::TelaImp()->*k.botao)->click();
            });
        QTest::keyClick(d.BtOk, Qt::Key_Space);
        ASSERT_EQ(m.textos().size(), 1) << m.textos().join(S("|")).toStdString();
        EXPECT_TRUE(m.textos().front().startsWith(S("Importação não permitida.")));
        EXPECT_EQ(perguntou, k.botao != nullptr);
        ASSERT_EQ(previas.size(), k.previas);
        if (k.previas) {
            const QStringList &p = previas.front();
            EXPECT_TRUE(p.front().contains(S("DIVERGÊNCIAS AO IMPORTAR ORÇAMENTO (00000123)")));
            EXPECT_TRUE(p.contains(S("000001 REF000001       3,00      2,00       1,00   ") +
                                   S("PARAFUSO").leftJustified(50)));
            EXPECT_EQ(p.front().size(), 102);
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.Grid);
    }
    impressao::defineApresentadorPreview(anterior);
    impressao::conexaoImpressao() = nullptr;
}

// On the printer the page starts with the report's own printer codes (here 20 cpi compression),
// sent by the printer set-up that starts the job; the page follows them on the same port.
TEST_F(ValidaItensDialogo, ImpressoraRecebeOsCodigosDoRelatorio)
{
    sql("UPDATE PARAPDV SET FORMACONFERENCIA = 1");
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(S("impressora.txt"));
    impressoraEm(porta, S("pCompr20"));
    impressao::TelaImp();
    impressao::conexaoImpressao() = [this] { return conexao.get(); };
    TFValidaItensOrcamento d(*conexao, S("00000123"), S("01"), itens);
    leReferencia(d, 1);
    shell::MensageiroGravador m(true);
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtImprimir->click(); });
    QTest::keyClick(d.BtOk, Qt::Key_Space);
    impressao::conexaoImpressao() = nullptr;
    QFile saida(porta);
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    const QByteArray impresso = saida.readAll();
    ASSERT_FALSE(impressao::Compr20Liga.isEmpty());
    const qsizetype codigo = impresso.indexOf(impressao::Compr20Liga);
    const qsizetype pagina = impresso.indexOf("DIVERG");
    EXPECT_GE(codigo, 0) << impresso.left(80).toHex().toStdString();
    EXPECT_GT(pagina, codigo);
}

} // namespace
