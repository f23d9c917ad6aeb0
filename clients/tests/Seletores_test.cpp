#include "clients/Seletores.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

TEST(Seletores, StatusMarcadosEDevolvidos)
{
    const QStringList codigos{"001", "002", "005"};
    QStringList marcados = FStatusMarcados(codigos, QStringLiteral("'002'"));
    EXPECT_EQ(marcados, QStringList{"002"});
    marcados << "005";
    EXPECT_EQ(FTextoStatus(marcados), QStringLiteral("'002','005'"));
    EXPECT_TRUE(FStatusMarcados(codigos, {}).isEmpty());
    EXPECT_EQ(FTextoStatus({}), QString());
    // "'0012'" is no tick of 001.
    EXPECT_TRUE(FStatusMarcados(codigos, QStringLiteral("'0012'")).isEmpty());
}

TEST(Seletores, GruposAlternados)
{
    QStringList g = FGruposDoTexto(QStringLiteral("001/005"));
    FAlternaGrupo(g, QStringLiteral("001"));
    FAlternaGrupo(g, QStringLiteral("009"));
    EXPECT_EQ(FTextoGrupos(g), QStringLiteral("005/009"));
    EXPECT_EQ(FGruposDoTexto(QStringLiteral(" 001 / /012/")), (QStringList{"001", "012"}));
    EXPECT_EQ(FTextoGrupos({}), QString());
}
