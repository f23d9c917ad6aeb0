#pragma once

#include "security/ui/SenhaLib.h"
#include "tests/support/QuandoModal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace teste {

// What the release password dialog was answered: how many times it opened, and its captions.
struct RespostasSenhaLib
{
    std::size_t vistas = 0;
    QStringList titulos;
};

namespace detalhe {

struct EstadoSenhaLib
{
    RespostasSenhaLib respostas;
    std::vector<const char *> textos;
};

inline void armaSenhaLib(const std::shared_ptr<EstadoSenhaLib> &e)
{
    quandoModal([e](QWidget *w) {
        auto *d = qobject_cast<seguranca::TFSenhaLib *>(w);
        ASSERT_NE(d, nullptr) << "the release password dialog was expected";
        e->respostas.titulos << d->windowTitle();
        const std::size_t i = e->respostas.vistas++;
        const char *texto = i < e->textos.size() ? e->textos[i] : nullptr;
        if (!texto) {
            d->btCancReceber->click();
            return;
        }
        // Armed before the click, whose refusal may open the dialog again at once.
        if (e->respostas.vistas < e->textos.size())
            armaSenhaLib(e);
        d->EdtSenha->setText(QString::fromUtf8(texto));
        d->btOkReceber->click();
    });
}

} // namespace detalhe

// Answers the release password dialog each time it opens with the next of `textos`, typed and
// confirmed; a null text, or a dialog opened after the last text, is cancelled.
inline std::shared_ptr<const RespostasSenhaLib> respondeSenhaLib(std::vector<const char *> textos)
{
    auto e = std::make_shared<detalhe::EstadoSenhaLib>();
    e->textos = std::move(textos);
    detalhe::armaSenhaLib(e);
    return std::shared_ptr<const RespostasSenhaLib>(e, &e->respostas);
}

} // namespace teste
