#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace teste {

// Each test with a database of its own, made before the rest of the fixture and dropped after it.
struct BancoDoTeste
{
    BancoTeste banco;
};

// The suite keeps one database for all its tests; the fixture holds none.
struct BancoDaSuite
{
};

// A register form driven from the keyboard as a user would, on a fresh ADMIN session whose
// window state goes to a scratch folder; every message is recorded and answered yes.
template <typename Form, typename Banco = BancoDoTeste>
class FormTeste : public ::testing::Test, protected Banco
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void inicia(const BancoTeste &banco, const char *arquivoJanelas = "Janelas.ini")
    {
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QLatin1String(arquivoJanelas));
        conexao = banco.conectar();
    }
    void TearDown() override
    {
        delete form.data();
        shell::PEsvaziaNiveisAcesso();
    }
    // A fresh session on the test's database with `d` open in a new form.
    void abreSobre(const shell::DescricaoCadastro &d)
    {
        inicia(this->banco);
        abre(new Form(&d));
    }
    void abre(Form *f)
    {
        form = f;
        form->defineConexao(conexao.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    // Keys go to the focused control, as the user types them.
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : form.data();
        QTest::keyClick(alvo, k, m);
        QCoreApplication::processEvents();
    }
    void digita(const QString &texto) { QTest::keyClicks(QApplication::focusWidget(), texto); }
    // Typed and left with Enter.
    void chave(const char *texto)
    {
        digita(QString::fromUtf8(texto));
        tecla(Qt::Key_Return);
    }
    QString status() { return form->painelStatus(0)->text(); }
    QLineEdit *campoChave() { return qobject_cast<QLineEdit *>(form->CampoChave()); }
    QLineEdit *campo(const char *nome)
    {
        return qobject_cast<QLineEdit *>(form->editor(QLatin1String(nome)));
    }
    // The listing F6 asks for, caught instead of printed; empty when none was asked for.
    std::optional<shell::PedidoLista> listaDoF6()
    {
        std::optional<shell::PedidoLista> impresso;
        shell::impressoraListaCadastro() = [&](const shell::PedidoLista &p) {
            impresso = p;
            return true;
        };
        tecla(Qt::Key_F6);
        shell::impressoraListaCadastro() = {};
        return impresso;
    }
    // The main window at 1366x740 on `banco`, after a window size was saved for `secao`, with the
    // menu item `item` opened.
    std::unique_ptr<shell::TMenuPrin> abreComTamanhoSalvo(const BancoTeste &banco, const char *secao,
                                                          int largura, int altura, const char *item)
    {
        QFile ini(shell::TFrmBasico::caminhoEstadoJanelas());
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[") + secao + "]\r\nLargura=" + QByteArray::number(largura) +
                  "\r\nAltura=" + QByteArray::number(altura) + "\r\n");
        ini.close();
        shell::AmbienteInicio ambiente;
        ambiente.pastaAtual = pasta.path();
        ambiente.pastaExecutavel = pasta.path();
        auto janela = std::make_unique<shell::TMenuPrin>(ambiente);
        janela->dados().CnCorvane().conectar(banco.parametros());
        janela->resize(1366, 740);
        janela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        janela->executaItem(QLatin1String(item));
        QCoreApplication::processEvents();
        return janela;
    }

    std::unique_ptr<db::Conexao> conexao;
    QTemporaryDir pasta;
    shell::MensageiroGravador mensagens{true};
    QPointer<Form> form;
};

// A menu item and the form it opens: its caption and hint, the form's class and the global that
// holds the open form (none for a form without one).
struct CasoMenu
{
    const char *item, *legenda, *dica, *classe;
    std::function<QWidget *()> global;
};

// Each case's menu item opens its form: the item's caption and hint, the form's class and global,
// the access level kept under the hint's name, one instance while it is open, the menu's instance
// and the global cleared once it closes. The entries are taken out of the menu table afterwards.
template <typename Caso> void confereFormsDoMenu(const std::vector<Caso> &casos)
{
    shell::AmbienteInicio ambiente;
    QTemporaryDir pastaAtual, pastaExe;
    ambiente.pastaAtual = pastaAtual.path();
    ambiente.pastaExecutavel = pastaExe.path();
    shell::TMenuPrin janela(ambiente);
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.item);
        const shell::ItemMenu *item = shell::FItemMenu(QLatin1String(k.item));
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->legenda, k.legenda);
        EXPECT_STREQ(item->dica, k.dica);

        janela.executaItem(QLatin1String(k.item));
        QWidget *aberto = janela.formAberto(QLatin1String(k.dica));
        ASSERT_NE(aberto, nullptr);
        EXPECT_EQ(QByteArray(aberto->metaObject()->className()), QByteArray(k.classe));
        if (k.global) {
            EXPECT_EQ(k.global(), aberto);
        }
        EXPECT_EQ(aberto->objectName().toUpper(), QString::fromLatin1(k.dica).toUpper());
        janela.executaItem(QLatin1String(k.item));
        EXPECT_EQ(janela.formAberto(QLatin1String(k.dica)), aberto);
        EXPECT_EQ(janela.janelasAbertas(), 1);

        aberto->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (k.global) {
            EXPECT_EQ(k.global(), nullptr);
        }
        EXPECT_EQ(janela.formAberto(QLatin1String(k.dica)), nullptr);
    }
    for (const Caso &k : casos)
        shell::TMenuPrin::formsDoMenu().erase(QLatin1String(k.item));
}

} // namespace teste
