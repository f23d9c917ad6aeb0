// The pump page's own rules: the missing-data message, the concentrator address and the seal grid.
#include "station/Bombas.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using posto::DadosBomba;

TEST(Bombas, FaltasDadosBomba)
{
    const QString inicio =
        QStringLiteral("Atenção, As informações da bomba listadas abaixo são obrigatórias:\r");
    const struct
    {
        DadosBomba dados;
        const char *faltas; // after the lead; nullptr: nothing missing
    } casos[] = {
        {{"SN", "", "M", 0}, ", Fabricante."},
        {{"", "", "", -1}, "Número de série, Fabricante, Modelo, Identificador de medição."},
        {{"", "F", "M", 1}, "Número de série."},
        {{"SN", "F", " ", 1}, ", Modelo."},
        {{"SN", "F", "M", 0}, nullptr},
        {{"SN", "F", "M", 1}, nullptr},
    };
    for (const auto &c : casos) {
        const QString esperado = c.faltas ? inicio + QString::fromUtf8(c.faltas) : QString();
        EXPECT_EQ(posto::FFaltasDadosBomba(c.dados), esperado) << c.faltas;
    }
}

TEST(Bombas, CodigosDoBico)
{
    EXPECT_EQ(posto::FNormalizaConcentrador(QStringLiteral("7")), QStringLiteral("007"));
    EXPECT_EQ(posto::FNormalizaConcentrador(QString()), QStringLiteral("000"));
    EXPECT_EQ(posto::FNormalizaConcentrador(QStringLiteral(" 12 ")), QStringLiteral("012"));
    EXPECT_EQ(posto::FNormalizaConcentrador(QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(posto::FBombaDoBico(QStringLiteral("03/07")), QStringLiteral("03"));
    EXPECT_EQ(posto::FNumeroDoBico(QStringLiteral("03/07")), QStringLiteral("07"));
}

TEST(Bombas, GradeDeLacres)
{
    posto::ListaLacres l;
    const QDate dia(2026, 12, 1);
    for (const char *n : {"L1", "L2", "L3", "L4", "L5"})
        ASSERT_EQ(l.adiciona(dia, QString::fromLatin1(n)), QString());
    EXPECT_EQ(l.adiciona(dia, QStringLiteral(" L2 ")), QStringLiteral("Lacre já cadastrado!"));
    EXPECT_EQ(l.adiciona(dia, QStringLiteral("  ")),
              QStringLiteral("Número do lacre não pode ficar em branco!"));
    EXPECT_EQ(l.adiciona(QDate(), QStringLiteral("L9")), QStringLiteral("Data do lacre inválida!"));
    l.remove(2);
    QStringList numeros;
    for (const auto &s : l.lacres())
        numeros << s.numero;
    EXPECT_EQ(numeros, QStringList({"L1", "L2", "L4", "L5"}));
    l.remove(9); // past the end: nothing
    EXPECT_EQ(l.lacres().size(), 4u);
}
