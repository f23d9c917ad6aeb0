// The coupon rebuild screen from the keyboard: the date checks on Enter, a run that closes the
// form, an empty period and a failed run that leave it usable, the user's level, the menu item and
// the form whole.
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "station/ui/Registros.h"
#include "station/ui/ReprocessaEcf.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using posto::TFReprocessaECF;

namespace {

class ReprocessaEcfFormTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = S("ADMIN");
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().GrupoCombustivelEcf = S("007");
        shell::globais().DataMovAtual = S("15/03/2011");
        cx = banco.conectar();
        for (const char *s : {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, UNIDADESAIDA) "
                              "VALUES ('000099', 'OLEO', "
                              "'001', 0, 'UN')",
                              "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODCLIENTE, "
                              "CANCELADO) VALUES ('01', "
                              "'0012', '000123', '2011-03-15', '00000123', 'N')",
                              "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, "
                              "QUANTIDADE, VLRUNIT, VLRDESC) "
                              "VALUES ('01', '0012', '000123', 1, '000099', '0000', 2, 3, 0)"})
            cx->executarDireto(S(s));
    }
    void TearDown() override
    {
        delete form.data();
        shell::PEsvaziaNiveisAcesso();
    }
    void abre()
    {
        form = TFReprocessaECF::abre(*cx);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void tecla(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.data(), k);
        QCoreApplication::processEvents();
    }
    // Types into the focused field from its start and leaves it with Enter.
    void campo(const char *texto)
    {
        auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(e, nullptr);
        e->clear();
        e->setCursorPosition(0);
        QTest::keyClicks(e, S(texto));
        tecla(Qt::Key_Return);
    }
    // Waits for the form to go once it closed itself.
    // The open reprocessing window, if any.
    static posto::TFReprocessaECF *aberto()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<posto::TFReprocessaECF *>(w))
                return f;
        return nullptr;
    }
    bool fechou()
    {
        return QTest::qWaitFor([&] { return form.isNull(); }, 2000);
    }
    int pedidos()
    {
        return int(cx->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC")).primeira().inteiro(u"N"));
    }
    void usuarioComNivel(const char *nivel)
    {
        shell::globais().UsuarioAtual = S("JOSE");
        shell::PAdicionaNivelAcesso(S("FReprocessaECF"), S(nivel));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
    QPointer<TFReprocessaECF> form;
};

TEST_F(ReprocessaEcfFormTest, DatasConferidasAoSairComEnter)
{
    abre();
    EXPECT_EQ(QApplication::focusWidget(), form->DataIni);
    EXPECT_FALSE(form->CkGerarEstoque->isChecked());
    struct Caso
    {
        const char *nome;
        bool inicio;
        const char *texto;
        const char *mensagem; // nullptr: accepted
        const char *fica;     // the field's text afterwards
    };
    const Caso casos[] = {
        {"início em branco", true, "", "A data inicial não pode ficar em branco!", "//"},
        {"fim em branco", false, "", "A data final não pode ficar em branco!", "//"},
        {"início impossível", true, "31022011", "Data inicial  inválida.  ", "//"},
        {"início completo", true, "14032011", nullptr, "14/03/2011"},
        {"fim antes do início também vale", false, "01012011", nullptr, "01/01/2011"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QLineEdit *alvo = c.inicio ? static_cast<QLineEdit *>(form->DataIni) : form->DataFim;
        alvo->setFocus();
        QCoreApplication::processEvents();
        mensagens.limpa();
        campo(c.texto);
        if (c.mensagem) {
            ASSERT_EQ(mensagens.textos(), QStringList{S(c.mensagem)});
            EXPECT_EQ(QApplication::focusWidget(), alvo);
        } else {
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S("; ")).toStdString();
            EXPECT_NE(QApplication::focusWidget(), alvo);
        }
        EXPECT_EQ(alvo->text(), S(c.fica));
    }
    // Iniciar checks both again: a blank end date stops it before anything is read.
    form->DataFim->clear();
    form->BtOk->click();
    EXPECT_EQ(mensagens.textos().last(), S("A data final não pode ficar em branco!"));
    EXPECT_EQ(pedidos(), 0);
}

TEST_F(ReprocessaEcfFormTest, RodadaPeloTecladoFechaAoFim)
{
    abre();
    campo("15032011");
    campo("15032011");
    EXPECT_EQ(QApplication::focusWidget(), form->CkGerarEstoque);
    tecla(Qt::Key_Space);
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->BtOk);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(fechou());
    EXPECT_EQ(pedidos(), 1);
    EXPECT_EQ(
        cx->consultar(S("SELECT COUNT(*) AS N FROM MVGERAL WHERE TIPOMOV = '56'")).primeira().inteiro(u"N"),
        1);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S("; ")).toStdString();
}

// An empty period and a failed run keep the form open with what was typed, its fields and
// buttons enabled and the bar back at the start; the next Iniciar runs again.
TEST_F(ReprocessaEcfFormTest, PeriodoVazioEFalhaDeixamOFormUsavel)
{
    abre();
    const auto confereUsavel = [&] {
        ASSERT_FALSE(form.isNull());
        for (QWidget *w : std::initializer_list<QWidget *>{form->DataIni, form->DataFim, form->CkGerarEstoque,
                                                           form->BtOk, form->BtSair})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(form->BarraProgresso->value(), 0);
    };
    form->DataIni->defineValor(QDate(2011, 3, 16));
    form->DataFim->defineValor(QDate(2011, 3, 31));
    form->BtOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há vendas no período digitado!")});
    confereUsavel();

    cx->executarDireto(S("CREATE EXCEPTION E_TESTE_ECF 'falha injetada'"));
    cx->executarDireto(
        S("CREATE TRIGGER T_TESTE_ECF FOR MVGERAL BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_ECF; END"));
    mensagens.limpa();
    form->DataIni->defineValor(QDate(2011, 3, 15));
    form->CkGerarEstoque->setChecked(true);
    form->BtOk->click();
    // One box: the run's own line, then the ledger's reason.
    ASSERT_EQ(mensagens.textos().size(), 1) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        S("Não gravou o item \"000099\" no arquivo MvGeral, devido a ocorrência de um erro !\r"
          "Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r")))
        << mensagens.textos()[0].toStdString();
    EXPECT_TRUE(mensagens.textos()[0].contains(S("falha injetada")));
    confereUsavel();
    EXPECT_EQ(pedidos(), 0);
    EXPECT_TRUE(form->CkGerarEstoque->isChecked());
    EXPECT_EQ(form->DataIni->text(), S("15/03/2011"));

    cx->executarDireto(S("DROP TRIGGER T_TESTE_ECF"));
    form->BtOk->click();
    EXPECT_TRUE(fechou());
    EXPECT_EQ(pedidos(), 1);
}

TEST_F(ReprocessaEcfFormTest, NivelDoUsuario)
{
    for (const auto &[nivel, inicia] :
         {std::pair{"0", false}, std::pair{"1", false}, std::pair{"2", true}, std::pair{"3", true}}) {
        SCOPED_TRACE(nivel);
        shell::PEsvaziaNiveisAcesso();
        usuarioComNivel(nivel);
        abre();
        EXPECT_EQ(form->BtOk->isEnabled(), inicia);
        EXPECT_TRUE(form->BtSair->isEnabled());
        // Enter on a disabled Iniciar does nothing.
        form->DataIni->defineValor(QDate(2011, 3, 15));
        form->DataFim->defineValor(QDate(2011, 3, 15));
        form->BtOk->click();
        EXPECT_EQ(pedidos(), 0 + (inicia ? 1 : 0));
        cx->executarDireto(S("DELETE FROM PEDIDOI"));
        cx->executarDireto(S("DELETE FROM PEDIDOC"));
        delete form.data();
    }
}

TEST_F(ReprocessaEcfFormTest, EscESairFecham)
{
    for (bool porEsc : {true, false}) {
        abre();
        if (porEsc)
            tecla(Qt::Key_Escape);
        else
            form->BtSair->click();
        EXPECT_TRUE(fechou()) << (porEsc ? "Esc" : "Sair");
    }
}

// The menu item opens the one window, outside the main window's child windows.
TEST_F(ReprocessaEcfFormTest, ItemDoMenuAbreAJanela)
{
    posto::instalaFormsPosto();
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    janela.dados().CnCorvane().conectar(banco.parametros());
    janela.resize(1366, 740);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.executaItem(S("RepECF"));
    form = aberto();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(janela.janelasAbertas(), 0);
    janela.executaItem(S("RepECF"));
    EXPECT_EQ(aberto(), form.data());
    // It runs on the main window's connection.
    form->DataIni->defineValor(QDate(2011, 3, 15));
    form->DataFim->defineValor(QDate(2011, 3, 15));
    form->BtOk->click();
    EXPECT_TRUE(fechou());
    EXPECT_EQ(pedidos(), 1);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(aberto(), nullptr);
}

} // namespace
