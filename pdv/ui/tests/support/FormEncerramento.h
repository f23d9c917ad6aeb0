#pragma once

#include "pdv/tests/support/BancoPdv.h"
#include "pdv/ui/PDVEnc.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace teste {

// The closing form "Finalizar Venda" over the database fixture `Banco` (BancoPdv or one built on
// it): the fixture's session made current, `dados` opened by abre, keys pressed on the focused
// control as the clerk presses them, the messages recorded; the session put back after.
template <class Banco> class FormEncerramentoSobre : public Banco
{
protected:
    void SetUp() override
    {
        aplicacao();
        Banco::SetUp();
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = this->sessao;
    }
    void TearDown() override
    {
        form.reset();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }

    // The form on `dados` shown and active, at `tamanho` unless empty; its first activation may still
    // be pending (ativado).
    void abre(pdv::FechaVenda encerrar = {}, const pdv::ParametrosFormEncerramento &p = {},
              QSize tamanho = {1000, 560})
    {
        form = std::make_unique<pdv::TFPDVEnc>(*this->cx, dados, std::move(encerrar), p);
        if (tamanho.isValid())
            form->resize(tamanho);
        form->show();
        QApplication::setActiveWindow(form.get());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The first activation runs after the form's first expose and ends on the cash field.
    bool ativado()
    {
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == form->Entrada; });
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *alvo = QApplication::focusWidget();
        if (!alvo || !form->isAncestorOf(alvo))
            alvo = form.get();
        QTest::keyClick(alvo, Qt::Key(k), m);
        QCoreApplication::processEvents();
    }
    // Typed on the focused control, without Enter.
    static void teclas(const QString &texto) { QTest::keyClicks(QApplication::focusWidget(), texto); }
    static void teclas(const char *texto) { teclas(QString::fromUtf8(texto)); }
    // Typed on the focused control, then Enter.
    void digita(const QString &texto)
    {
        teclas(texto);
        tecla(Qt::Key_Return);
    }
    void digita(const char *texto) { digita(QString::fromUtf8(texto)); }

    QWidget *aba() const { return form->PageEnc->currentWidget(); }
    QString foco() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Every message recorded fails the test; they are dropped after.
    void semMensagens()
    {
        for (const QString &t : mensagens.textos())
            ADD_FAILURE() << t.toStdString();
        mensagens.limpa();
    }

    shell::MensageiroGravador mensagens;
    shell::Sessao anterior;
    pdv::DadosEncerramento dados;
    std::unique_ptr<pdv::TFPDVEnc> form;
};

class FormEncerramento : public FormEncerramentoSobre<BancoPdv>
{
};

} // namespace teste
