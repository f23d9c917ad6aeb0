#include "products/ui/ProProdu.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class ProProduTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = QStringLiteral("BETO");
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, CODGRUPO) VALUES "
                 "('000001', 'BOLA', 'UN', 10, 'S', '001')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO) VALUES "
                 "('000002', 'CAMISA', 'PC', 20, 'S')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'ESPORTE')",
                 "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', '01', "
                 "'0000', 3)",
             })
            cx->executar(QString::fromUtf8(s));
        form = new TFProProdu(1);
        form->defineConexao(cx.get());
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void TearDown() override { delete form.data(); }
    void digita(QLineEdit *e, const char *texto)
    {
        e->setFocus();
        e->setText(S(texto));
        QTest::keyClick(e, Qt::Key_Return);
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens;
    QPointer<TFProProdu> form;
};

TEST_F(ProProduTest, ConsultaNaTelaComTotal)
{
    EXPECT_FALSE(form->BtConfig->isEnabled()) << "only ADMIN and MESTRE configure";
    form->BtOk->click();
    ASSERT_TRUE(form->Resultado->isVisible());
    ASSERT_EQ(form->Resultado->rowCount(), 3) << "two products and the totals";
    EXPECT_EQ(form->Resultado->item(0, 0)->text(), S("000001"));
    EXPECT_EQ(form->Resultado->item(2, 4)->text(), S("3,00"));
    EXPECT_FALSE(form->BtOk->isEnabled());
    QTest::keyClick(form->Resultado, Qt::Key_Escape);
    EXPECT_FALSE(form->Resultado->isVisible()) << "Esc goes back to the selection";
    EXPECT_TRUE(form->isVisible());
}

// "Configuração de Consultas e Relatórios" closed by Esc or by its OK: the selection goes on (the
// dialog once freed itself on closing while the selection held it on the stack).
TEST_F(ProProduTest, ConfiguracaoFechadaVoltaASelecao)
{
    shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
    delete form.data();
    form = new TFProProdu(1);
    form->defineConexao(cx.get());
    form->show();
    ASSERT_TRUE(form->BtConfig->isEnabled());
    for (const bool comOk : {false, true}) {
        SCOPED_TRACE(comOk);
        QString titulo;
        teste::quandoModal([&](QWidget *w) {
            titulo = w->windowTitle();
            for (QPushButton *b : w->findChildren<QPushButton *>())
                if (comOk && b->text() == QLatin1String("&OK"))
                    b->click();
            if (w->isVisible())
                QTest::keyClick(w, Qt::Key_Escape);
        });
        form->BtConfig->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_EQ(titulo, S("Configuração de Consultas e Relatórios"));
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(ProProduTest, CamposConferidosComEnter)
{
    const struct
    {
        QLineEdit *TFProProdu::*campo;
        const char *digitado, *fica, *mensagem;
    } casos[] = {
        {&TFProProdu::Grupo, "1", "001", ""},
        {&TFProProdu::Grupo, "9", "", "Grupo não cadastrado!"},
        {&TFProProdu::ProdutoInic, "2", "000002", ""},
        {&TFProProdu::ProdutoInic, "77", "", "Produto não cadastrado!"},
        {&TFProProdu::CodFabric, "3", "", "Fabricante não cadastrado!"},
        {&TFProProdu::edtIni, "32/13/2010", "", "Data inválida!"},
        {&TFProProdu::edtIni, "", "01/01/1950", ""},
    };
    for (const auto &k : casos) {
        mensagens.limpa();
        digita(form->*k.campo, k.digitado);
        EXPECT_EQ((form->*k.campo)->text(), S(k.fica)) << k.digitado;
        EXPECT_EQ(mensagens.textos().join(QString()), S(k.mensagem)) << k.digitado;
    }
    mensagens.limpa();
    form->ProdutoInic->clear();
    form->TipoProd->setFocus();
    QTest::keyClicks(form->TipoProd, QStringLiteral("x"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Tipo de produto inválido!")});
    EXPECT_TRUE(form->TipoProd->text().isEmpty());

    mensagens.limpa();
    digita(form->Grupo, "1");
    digita(form->ProdutoFim, "1");
    form->ProdutoInic->setText(QStringLiteral("000002"));
    digita(form->ProdutoFim, "1");
    EXPECT_EQ(mensagens.textos().value(0), S("Produto final não pode ser menor que o inicial!"));
    form->ProdutoInic->clear();
    form->ProdutoFim->clear();
    digita(form->Grupo, "1");
    mensagens.limpa();
    form->CodFabric->clear();
    form->BtOk->click();
    ASSERT_EQ(form->Resultado->rowCount(), 2) << "the group's one product and the totals";
}

} // namespace
