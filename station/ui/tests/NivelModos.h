#pragma once

// The user's level on a station mode form's buttons, as the forms' level tests set and check it.
#include "shell/inicio/NiveisAcesso.h"

#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

namespace testeposto {

// The mode buttons a level leaves enabled.
struct BotoesDoNivel
{
    const char *nivel;
    bool incluir, alterar, excluir, consultar;
};

// `nivel` the only level known, for the form named `nomeForm`.
inline void soONivel(const char *nomeForm, const char *nivel)
{
    shell::PEsvaziaNiveisAcesso();
    shell::PAdicionaNivelAcesso(QString::fromLatin1(nomeForm), QString::fromLatin1(nivel));
}

inline void confereBotoes(const BotoesDoNivel &c, const QPushButton *incluir, const QPushButton *alterar,
                          const QPushButton *excluir, const QPushButton *consultar)
{
    EXPECT_EQ(incluir->isEnabled(), c.incluir);
    EXPECT_EQ(alterar->isEnabled(), c.alterar);
    EXPECT_EQ(excluir->isEnabled(), c.excluir);
    EXPECT_EQ(consultar->isEnabled(), c.consultar);
}

} // namespace testeposto
