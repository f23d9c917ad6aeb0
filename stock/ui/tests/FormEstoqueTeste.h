#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmBasico.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace teste {

// The stock forms' tests' session: `usuario` at branch 01 on 10/03/2025, the windows' state kept
// in `pasta`.
inline void sessaoEstoque(const QTemporaryDir &pasta, const char *usuario = "BETO")
{
    shell::globais() = shell::Globais();
    shell::globais().UsuarioAtual = QString::fromUtf8(usuario);
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    shell::globais().DataMovAtual = QStringLiteral("10/03/2025");
    shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
}

// A stock form's test: the clerk BETO's session in a folder of the test's own, a fresh database, the form
// shown and active; a failed test lists the messages the form gave.
template <class Form> class FormEstoqueTeste : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplicacao(); }
    // The session, then `sql` run on the database, then the form opened on it.
    void abre(std::initializer_list<const char *> sql)
    {
        sessaoEstoque(pasta);
        cx = banco.conectar();
        for (const char *s : sql)
            cx->executar(QString::fromUtf8(s));
        form = new Form(*cx);
        form->resize(form->sizeHint());
        form->show();
        QApplication::setActiveWindow(form);
        form->activateWindow();
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const QString &t : msg.textos())
                ADD_FAILURE() << "mensagem: " << t.toStdString();
        delete form.data();
    }

    QWidget *foco() { return QApplication::focusWidget(); }

    QTemporaryDir pasta;
    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador msg{true};
    QPointer<Form> form;
};

} // namespace teste
