#include "registers/ui/PesquisaParceiros.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace cadastros;

namespace {

class PesquisaClienteGradeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        teste::aplicacao();
        banco = new teste::BancoTeste;
        auto c = banco->conectar();
        // 300 names beginning MARIA and 300 beginning MARCOS, with one ANA.
        c->executarDireto(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 600) DO BEGIN "
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (LPAD(:I, 8, '0'), "
            "IIF(MOD(:I, 2) = 0, 'MARIA ', 'MARCOS ') || LPAD(:I, 4, '0')); I = I + 1; END END"));
        c->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00009999', 'ANA')"));
    }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override
    {
        c = banco->conectar();
        dialogo = new TFPesqCliente(nullptr, c.get());
        dialogo->show();
    }
    void TearDown() override { delete dialogo.data(); }

    QStringList nomes() const
    {
        QStringList l;
        for (int i = 0; i < dialogo->Grid->rowCount(); ++i)
            l << dialogo->Grid->item(i, 1)->text();
        return l;
    }
    static QStringList nomes(const std::vector<ItemPesquisa> &itens)
    {
        QStringList l;
        for (const auto &i : itens)
            l << i.nome;
        return l;
    }
    // As the user drags the bar down: the grid lays out the rows added before the next move.
    void rolaAteOFim()
    {
        QCoreApplication::processEvents();
        dialogo->Grid->verticalScrollBar()->setValue(dialogo->Grid->verticalScrollBar()->maximum());
    }

    static teste::BancoTeste *banco;
    std::unique_ptr<db::Conexao> c;
    QPointer<TFPesqCliente> dialogo;
};

teste::BancoTeste *PesquisaClienteGradeTest::banco = nullptr;

} // namespace

// The keys typed in a row make one search of the whole text once the typing pauses; until then
// the grid keeps what it showed, never the result of a part of the text.
TEST_F(PesquisaClienteGradeTest, TeclasSeguidasFazemUmaSoPesquisa)
{
    ASSERT_EQ(dialogo->Grid->rowCount(), TFPesquisaParceiro::Pagina); // nothing typed: the first page
    const QStringList antes = nomes();
    QSignalSpy pesquisas(dialogo.data(), &TFPesquisaParceiro::pesquisado);
    QTest::keyClicks(dialogo->EPesquisa, QStringLiteral("mari"));
    EXPECT_TRUE(dialogo->pesquisaPendente());
    EXPECT_EQ(nomes(), antes);
    ASSERT_TRUE(pesquisas.wait(5000));
    EXPECT_EQ(pesquisas.count(), 1);
    EXPECT_EQ(nomes(), nomes(TPesquisaParceiro(*c, TipoPesquisa::Cliente).FPesquisa(QStringLiteral("mari")))
                           .mid(0, TFPesquisaParceiro::Pagina));
    EXPECT_TRUE(nomes().first().startsWith(QLatin1String("MARIA")));
}

// Scrolling to the end reads the next page, until the rows the search shows at most; the rows
// are those of the one search, in its order. A page of the text typed before is never added
// once a newer text is waiting.
TEST_F(PesquisaClienteGradeTest, PaginasSeguintesAoRolarEnuncaDaPesquisaAnterior)
{
    QSignalSpy pesquisas(dialogo.data(), &TFPesquisaParceiro::pesquisado);
    QTest::keyClicks(dialogo->EPesquisa, QStringLiteral("MAR"));
    ASSERT_TRUE(pesquisas.wait(5000));
    for (int i = 0; i < 20 && dialogo->Grid->rowCount() < 600; ++i)
        rolaAteOFim();
    const QStringList todas =
        nomes(TPesquisaParceiro(*c, TipoPesquisa::Cliente).FPesquisa(QStringLiteral("MAR")));
    ASSERT_EQ(todas.size(), TPesquisaParceiro::Limite);
    EXPECT_EQ(nomes(), todas);

    QTest::keyClicks(dialogo->EPesquisa, QStringLiteral("C"));
    dialogo->Grid->scrollToTop();
    rolaAteOFim();
    EXPECT_FALSE(dialogo->PCarregaMais());
    EXPECT_EQ(dialogo->Grid->rowCount(), TPesquisaParceiro::Limite);
    ASSERT_TRUE(pesquisas.wait(5000));
    EXPECT_EQ(dialogo->Grid->rowCount(), TFPesquisaParceiro::Pagina);
    for (const QString &n : nomes())
        EXPECT_TRUE(n.startsWith(QLatin1String("MARCOS"))) << n.toStdString();
}
