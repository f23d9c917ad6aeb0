// The buttons beside the client's coded fields open their registers through the main menu's items,
// and F2 in the code does the same where the field has it.
#include "clients/ui/CadClie.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace clientes;

namespace {

class CadastrosDosCodificadosTest : public teste::FormTeste<TFCadClie>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().DataMovAtual = QStringLiteral("10/01/2024");
        abre(new TFCadClie(nullptr, conexao.get()));
    }
    // The menu items the buttons open, counted instead of opened.
    void substituiItens(const std::vector<QString> &itens)
    {
        auto &forms = shell::TMenuPrin::formsDoMenu();
        for (const QString &item : itens) {
            const auto it = forms.find(item);
            guardados[item] = it == forms.end() ? std::nullopt : std::optional(it->second);
            shell::TMenuPrin::FormDoMenu contado;
            contado.executa = [this, item](shell::TMenuPrin &) { ++aberturas[item]; };
            forms[item] = contado;
        }
    }
    void TearDown() override
    {
        auto &forms = shell::TMenuPrin::formsDoMenu();
        for (const auto &[item, guardado] : guardados)
            if (guardado)
                forms[item] = *guardado;
            else
                forms.erase(item);
        teste::FormTeste<TFCadClie>::TearDown();
    }
    // The field's page in front and the focus on it.
    void foca(QWidget *w)
    {
        for (QTabWidget *t : form->findChildren<QTabWidget *>())
            for (int i = 0; i < t->count(); ++i)
                if (t->widget(i)->isAncestorOf(w))
                    t->setCurrentIndex(i);
        w->setFocus();
        QCoreApplication::processEvents();
    }
    std::map<QString, std::optional<shell::TMenuPrin::FormDoMenu>> guardados;
    std::map<QString, int> aberturas;
};

TEST_F(CadastrosDosCodificadosTest, BotaoEF2AbremOCadastroDoCampo)
{
    struct Caso
    {
        const char *campo, *botao, *dica, *item;
        bool f2;
    };
    const std::vector<Caso> casos{
        {"CodClasCli", "BtIncluiStatus", "Inclui Status", "Cad00020", true},
        {"CodSegmento", "BtIncluiSeg", "Inclui Segmento", "Cad00030", true},
        {"CodVendend1", "BtIncluiVend", "Inclui Vendedor", "Cad00015", true},
        {"CodTranspt", "BtIncluiTransp", "Inclui Transportadora", "CdTran", true},
        {"CodPrazo", "BtIncluiPrazo", "Inclui Prazo de Pagto.", "Cad00032", true},
        {"CodOpCel", "btOperadora", "Inclui Operadora de Cel.", "CdOpCel", true},
        {"CodPais", "btPaises", "Inclui Países", "CadPais", false},
    };
    std::vector<QString> itens;
    for (const Caso &c : casos)
        itens.push_back(QLatin1String(c.item));
    substituiItens(itens);
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    tecla(Qt::Key_F2);
    ASSERT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        const QString item = QLatin1String(c.item);
        QPushButton *b = form->botaoDescrito(QLatin1String(c.botao));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.dica));
        ASSERT_TRUE(b->isEnabled());
        b->click();
        EXPECT_EQ(aberturas[item], 1);
        QLineEdit *codigo = form->edit(QLatin1String(c.campo));
        ASSERT_NE(codigo, nullptr);
        foca(codigo);
        ASSERT_EQ(QApplication::focusWidget(), codigo);
        tecla(Qt::Key_F2);
        EXPECT_EQ(aberturas[item], c.f2 ? 2 : 1);
        EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    }
    // F2 elsewhere opens nothing while editing, and idle it is Inclusão again.
    foca(form->edit(QStringLiteral("Nome")));
    tecla(Qt::Key_F2);
    int total = 0;
    for (const auto &[item, n] : aberturas)
        total += n;
    EXPECT_EQ(total, 13);
    mensagens.resposta = true;
    tecla(Qt::Key_Escape);
    ASSERT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
}

} // namespace
