#pragma once

#include "shell/nucleo/Recusa.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace teste {

// How a check's answer will be shown. An empty text is an acceptance; a refusal has its box's kind
// and title, the field it focuses and whether that field is cleared.
struct RecusaEsperada
{
    const char *texto = "";
    shell::TipoMensagem tipo = shell::TipoMensagem::Aviso;
    const char *titulo = "";
    const char *campo = "";
    bool limpa = false;
};

inline void confereRecusa(const shell::Recusa &r, const RecusaEsperada &e)
{
    EXPECT_EQ(r.texto, QString::fromUtf8(e.texto));
    EXPECT_EQ(r.aceita(), !*e.texto);
    if (r.aceita())
        return;
    EXPECT_EQ(r.tipo, e.tipo);
    EXPECT_EQ(r.titulo, QString::fromUtf8(e.titulo));
    EXPECT_EQ(r.campo, QString::fromUtf8(e.campo));
    EXPECT_EQ(r.limpaCampo, e.limpa);
}

} // namespace teste
