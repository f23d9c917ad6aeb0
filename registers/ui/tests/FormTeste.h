#pragma once

#include "shell/Globais.h"
#include "shell/Mensagens.h"
#include "shell/NiveisAcesso.h"
#include "shell/ui/FrmBasico.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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
    void abre(Form *f)
    {
        form = f;
        form->defineConexao(conexao.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void tecla(Qt::Key k)
    {
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : form.data();
        QTest::keyClick(alvo, k);
        QCoreApplication::processEvents();
    }
    void chave(const char *texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(texto));
        tecla(Qt::Key_Return);
    }
    QString status() { return form->painelStatus(0)->text(); }

    std::unique_ptr<db::Conexao> conexao;
    QTemporaryDir pasta;
    shell::MensageiroGravador mensagens{true};
    QPointer<Form> form;
};

} // namespace teste
