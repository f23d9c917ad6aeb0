#include "pdv/GruposEtiqueta.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

struct CasoLeitura
{
    const char *gravado;
    QStringList codigos;
};

TEST(GruposEtiqueta, LeOsCodigosDoTextoGravado)
{
    const CasoLeitura casos[] = {
        {"", {}},
        {"\"001\"", {"001"}},
        {"\"001\",\"014\",\"200\"", {"001", "014", "200"}},
        // Older rows with blanks or a doubled code read as the codes themselves.
        {" \"001\" , \"014\" ,", {"001", "014"}},
        {"\"001\",\"001\"", {"001"}},
        // Only 3-character codes: the rest of a text never reaches SQL, not even as a value.
        {"\"001\") OR (1=1", {}},
        {"\"001\",\"1\",\"0140\"", {"001"}},
    };
    for (const CasoLeitura &c : casos)
        EXPECT_EQ(pdv::FLeGruposEtiqueta(QString::fromUtf8(c.gravado)), c.codigos) << c.gravado;
}

TEST(GruposEtiqueta, GravaEntreAspasOuNuloSemGrupo)
{
    EXPECT_TRUE(pdv::FGravaGruposEtiqueta({}).isNull());
    EXPECT_EQ(pdv::FGravaGruposEtiqueta({"001"}), QStringLiteral("\"001\""));
    EXPECT_EQ(pdv::FGravaGruposEtiqueta({"001", "014"}), QStringLiteral("\"001\",\"014\""));
    const QStringList ida = {"003", "010", "100"};
    EXPECT_EQ(pdv::FLeGruposEtiqueta(pdv::FGravaGruposEtiqueta(ida)), ida);
}

} // namespace
