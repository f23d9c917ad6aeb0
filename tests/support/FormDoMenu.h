#pragma once

#include "shell/ui/MenuPrin.h"
#include "tests/support/BancoTeste.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace teste {

// The main window of a test, not shown, on its database and with its folder as the program's: enough to run
// menu items.
inline shell::AmbienteInicio ambienteDoMenu(const QString &pasta)
{
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta;
    ambiente.pastaExecutavel = pasta;
    return ambiente;
}

struct JanelaDoMenu
{
    JanelaDoMenu(const BancoTeste &banco, const QString &pasta) : janela(ambienteDoMenu(pasta))
    {
        janela.dados().CnCorvane().conectar(banco.parametros());
    }
    shell::TMenuPrin janela;
};

// What a menu item opens: the form's name and class and its title; with `largura`, the size its hint
// stays within; with `reabre`, a second run of the item brings the same window back.
struct FormDoMenu
{
    const char *item, *nome, *classe, *titulo;
    int largura = 0, altura = 0;
    bool reabre = false;
};

// Runs the item, checks the form it opened (`falha` says why none did) and closes it.
inline void confereFormDoMenu(shell::TMenuPrin &janela, const FormDoMenu &e,
                              const std::function<std::string()> &falha = {})
{
    janela.executaItem(QString::fromUtf8(e.item));
    QWidget *aberto = janela.formAberto(QString::fromUtf8(e.nome));
    ASSERT_NE(aberto, nullptr) << (falha ? falha() : std::string());
    EXPECT_EQ(QByteArray(aberto->metaObject()->className()), QByteArray(e.classe));
    EXPECT_EQ(aberto->windowTitle(), QString::fromUtf8(e.titulo));
    if (e.largura > 0) {
        // 1366x768 with the main window's bars: the form fits.
        EXPECT_LE(aberto->sizeHint().width(), e.largura);
        EXPECT_LE(aberto->sizeHint().height(), e.altura);
    }
    if (e.reabre) {
        janela.executaItem(QString::fromUtf8(e.item));
        EXPECT_EQ(janela.formAberto(QString::fromUtf8(e.nome)), aberto);
    }
    aberto->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace teste
