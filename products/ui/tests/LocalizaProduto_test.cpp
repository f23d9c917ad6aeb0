#include "products/ui/LocalizaProduto.h"
#include "products/ui/PesqProduto.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmBasico.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class LocalizaProdutoTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'FERRAGENS')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'FERRAMENTAS')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('003', 'TINTAS')",
                 "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'GERDAU')",
                 "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00002', 'BOSCH')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000001', 'PARAFUSO', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('P00012', 'PROVISORIO', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000002', 'VELHO', 'N')",
             })
            cx->executar(QString::fromUtf8(s));
    }
    template <typename D> D *mostra(D *d)
    {
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        return d;
    }
    // Shown, and kept after it closes so that its choice can be read.
    template <typename D> std::unique_ptr<D> aberto(D *d)
    {
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<D>(mostra(d));
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens;
};

TEST_F(LocalizaProdutoTest, Grupo)
{
    auto g = aberto(new TFFiltroGr(nullptr, cx.get()));
    QTest::keyClick(g->edtNomeParcial, Qt::Key_Escape);
    EXPECT_FALSE(g->escolhido()) << "closed before any search";

    g = aberto(new TFFiltroGr(nullptr, cx.get()));
    QTest::keyClick(g->edtNomeParcial, Qt::Key_Return);
    EXPECT_EQ(g->dbgrdPesquisa->rowCount(), 3) << "nothing typed lists every group";
    g->edtNomeParcial->setText(QStringLiteral("FERR"));
    g->btnOkClick();
    ASSERT_EQ(g->dbgrdPesquisa->rowCount(), 2);
    QTest::keyClick(g->dbgrdPesquisa, Qt::Key_Down);
    QTest::keyClick(g->dbgrdPesquisa, Qt::Key_Escape);
    ASSERT_TRUE(g->escolhido()) << "Esc after a search takes the highlighted group";
    EXPECT_EQ(g->escolhido()->codigo, S("002"));
    EXPECT_EQ(g->escolhido()->descricao, S("FERRAMENTAS"));

    g = aberto(new TFFiltroGr(nullptr, cx.get()));
    g->edtNomeParcial->setText(QStringLiteral("XX"));
    g->btnOkClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem Grupos cadastrados com essas iniciais")});
    EXPECT_TRUE(g->dbgrdPesquisa->hasFocus());
    g->close();
    EXPECT_FALSE(g->escolhido());
}

TEST_F(LocalizaProdutoTest, Fabricante)
{
    auto f = aberto(new TFFiltroFabr(nullptr, cx.get()));
    f->edtNomeParcial->setText(QStringLiteral("bos"));
    QTest::keyClick(f->edtNomeParcial, Qt::Key_Return);
    ASSERT_EQ(f->dbgrdPesquisa->rowCount(), 1);
    QTest::keyClick(f->dbgrdPesquisa, Qt::Key_Return);
    ASSERT_TRUE(f->escolhido());
    EXPECT_EQ(f->escolhido()->codigo, S("00002"));
    EXPECT_EQ(f->escolhido()->descricao, S("BOSCH"));

    f = aberto(new TFFiltroFabr(nullptr, cx.get()));
    EXPECT_FALSE(f->escolhido()) << "a new lookup has no choice";
    f->edtNomeParcial->setText(QStringLiteral("G"));
    f->btnOkClick();
    f->btnLimparClick();
    f->BtSair->click();
    EXPECT_FALSE(f->escolhido());

    f = aberto(new TFFiltroFabr(nullptr, cx.get()));
    f->edtNomeParcial->setText(QStringLiteral("XYZ"));
    f->btnOkClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem fabricantes cadastrados com essas iniciais!")});
    EXPECT_TRUE(f->edtNomeParcial->text().isEmpty());
    EXPECT_TRUE(f->edtNomeParcial->hasFocus());
    f->close();
}

// Opened modally, each answers its choice and is freed: the highlighted row, or nothing when left
// without a search.
TEST_F(LocalizaProdutoTest, EscolhaComoValor)
{
    teste::preparaDialogoModal();
    const auto digita = [](const char *texto, bool escolhe) {
        QTimer::singleShot(0, [texto, escolhe] {
            auto *d = qobject_cast<TFFiltroBase *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            if (escolhe) {
                d->edtNomeParcial->setText(QString::fromUtf8(texto));
                QTest::keyClick(d->edtNomeParcial, Qt::Key_Return);
                QTest::keyClick(d->dbgrdPesquisa, Qt::Key_Return);
            } else {
                QTest::keyClick(d->edtNomeParcial, Qt::Key_Escape);
            }
        });
    };
    digita("TIN", true);
    const std::optional<ItemLocalizado> grupo = TFFiltroGr::FEscolhe(nullptr, cx.get());
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->codigo, S("003"));
    EXPECT_EQ(grupo->descricao, S("TINTAS"));
    digita("GER", true);
    const std::optional<ItemLocalizado> fabricante = TFFiltroFabr::FEscolhe(nullptr, cx.get());
    ASSERT_TRUE(fabricante);
    EXPECT_EQ(fabricante->codigo, S("00001"));
    EXPECT_EQ(fabricante->descricao, S("GERDAU"));
    digita("", false);
    EXPECT_FALSE(TFFiltroFabr::FEscolhe(nullptr, cx.get()));
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFFiltroBase *>(w), nullptr) << "freed once answered";
}

// Only Enter validates; a blank field with Enter opens the product search.
TEST_F(LocalizaProdutoTest, QuadroDoProduto)
{
    QWidget janela;
    auto *quadro = new TFreProduto(&janela);
    auto *ok = new QPushButton(QStringLiteral("Ok"), &janela);
    auto *depois = new QLineEdit(&janela);
    quadro->move(0, 0);
    ok->move(0, 30);
    depois->move(0, 60);
    quadro->PConfigura(cx.get(), ok, nullptr, true);
    mostra(&janela);

    quadro->edCodProd->setFocus();
    quadro->edCodProd->setText(QStringLiteral("1"));
    QTest::keyClick(quadro->edCodProd, Qt::Key_Tab);
    EXPECT_TRUE(quadro->edMostraProd->text().isEmpty()) << "Tab validates nothing";
    quadro->edCodProd->setFocus();
    QTest::keyClick(quadro->edCodProd, Qt::Key_Return);
    EXPECT_EQ(quadro->edCodProd->text(), S("000001"));
    EXPECT_EQ(quadro->edMostraProd->text(), S("PARAFUSO"));

    const struct
    {
        const char *digitado, *codigo, *mensagem;
    } casos[] = {
        {"P12", "P00012", ""},
        {"999", "", "Produto não cadastrado!"},
        {"2", "", "Produto desativado!"},
    };
    for (const auto &k : casos) {
        mensagens.limpa();
        quadro->edCodProd->setFocus();
        quadro->edCodProd->setText(S(k.digitado));
        QTest::keyClick(quadro->edCodProd, Qt::Key_Return);
        EXPECT_EQ(quadro->edCodProd->text(), S(k.codigo)) << k.digitado;
        EXPECT_EQ(mensagens.textos().join(QString()), S(k.mensagem)) << k.digitado;
    }

    quadro->edCodProd->setFocus();
    quadro->edCodProd->clear();
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(FPesqProduto());
        FPesqProduto()->EdtDescProd->setText(QStringLiteral("PAR"));
        FPesqProduto()->EdtDescProdExit();
        FPesqProduto()->escolhe();
    });
    QTest::keyClick(quadro->edCodProd, Qt::Key_Return);
    EXPECT_EQ(quadro->edCodProd->text(), S("000001"));
    EXPECT_EQ(quadro->edMostraProd->text(), S("PARAFUSO"));
}

TEST_F(LocalizaProdutoTest, PesquisaGenerica)
{
    const QString sql = QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY CODGRUPO");
    const struct
    {
        const char *inicial;
        int linha;
    } casos[] = {{"", 0}, {"003", 2}, {"999", 0}, {"ferragens", 0}};
    for (const auto &k : casos) {
        auto *d = new TFDlgPesq;
        d->prepara(*cx, QStringLiteral("Grupos"), {}, S(k.inicial),
                   QString::fromLatin1(k.inicial[0] == 'f' ? "DESCRICAO" : "CODGRUPO"), sql);
        EXPECT_EQ(d->windowTitle(), S("Grupos"));
        EXPECT_EQ(d->GridPesquisa->currentRow(), k.linha) << k.inicial;
        delete d;
    }
    auto *d = new TFDlgPesq;
    d->prepara(*cx, QStringLiteral("Grupos"), {}, QStringLiteral("002"), QStringLiteral("CODGRUPO"), sql);
    EXPECT_EQ(d->valorEscolhido(), S("002"));
    delete d;

    // Nothing listed: confirming answers an empty text; a bound code narrows the select.
    QString resultado = QStringLiteral("X");
    teste::preparaDialogoModal();
    QTimer confirma;
    QObject::connect(&confirma, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dlg = qobject_cast<TFDlgPesq *>(w); dlg && dlg->isVisible())
                dlg->btOk->click();
    });
    confirma.start(10);
    (new TFDlgPesq)
        ->PPesquisa(*cx, QStringLiteral("Grupos"), resultado, QStringLiteral("999"), {},
                    QStringLiteral("CODGRUPO"),
                    QStringLiteral("SELECT CODGRUPO FROM GRUPROD WHERE CODGRUPO = :PCodComp"));
    EXPECT_EQ(resultado, QString());
}

} // namespace
