#pragma once

#include "purchases/entrada/ui/EntProd.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TeclaNoForm.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The entry form's tests: a test database seen by branch 01, user JOANA on 15/03/2026 with level 3 on
// the form; the session and the levels are given back afterwards.
class TelaEntradaTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        anterior = static_cast<shell::Sessao &>(shell::globais());
        shell::Sessao &s = shell::globais();
        s.CodEmpresaAtual = QStringLiteral("01");
        s.UsuarioAtual = QStringLiteral("JOANA");
        s.DataMovAtual = QStringLiteral("15/03/2026");
        nivel("3");
    }
    void TearDown() override
    {
        delete form.data();
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    static void nivel(const char *n)
    {
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(QStringLiteral("FEntProd"), QString::fromLatin1(n));
    }
    void exec(const QString &sql) { cx->executar(sql); }
    // The form shown and active, its activation's warnings (posted once the window is up) passed.
    void abre()
    {
        form = new compras::TFEntProd(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        mensagens.limpa();
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { teste::teclaNoForm(form, k, m); }
    template <class W = QWidget> W *c(const char *nome) const
    {
        W *w = qobject_cast<W *>(form->controle(QString::fromLatin1(nome)));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QString focado() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao anterior;
    shell::MensageiroGravador mensagens{true};
    QPointer<compras::TFEntProd> form;
};
