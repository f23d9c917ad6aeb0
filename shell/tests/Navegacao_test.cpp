#include "shell/cadastro/Navegacao.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

struct Caso
{
    QStringList chaves;
    QString atual;
    Sentido sentido;
    std::optional<QString> esperado;
};

TEST(Navegacao, ChaveVizinhaEmOrdemDaChaveDandoAVolta)
{
    const QStringList tres{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};
    const QStringList uma{QStringLiteral("07")};
    const Caso casos[] = {
        {tres, QStringLiteral("01"), Sentido::Proximo, QStringLiteral("02")},
        {tres, QStringLiteral("02"), Sentido::Proximo, QStringLiteral("03")},
        {tres, QStringLiteral("03"), Sentido::Proximo, QStringLiteral("01")}, // after the last, the first
        {tres, QStringLiteral("03"), Sentido::Anterior, QStringLiteral("02")},
        {tres, QStringLiteral("02"), Sentido::Anterior, QStringLiteral("01")},
        {tres, QStringLiteral("01"), Sentido::Anterior, QStringLiteral("03")}, // before the first, the last
        {uma, QStringLiteral("07"), Sentido::Proximo, QStringLiteral("07")},
        {uma, QStringLiteral("07"), Sentido::Anterior, QStringLiteral("07")},
        // The shown record was deleted by another workstation.
        {tres, QStringLiteral("99"), Sentido::Proximo, QStringLiteral("01")},
        {tres, QStringLiteral("99"), Sentido::Anterior, QStringLiteral("03")},
        {{}, QStringLiteral("01"), Sentido::Proximo, std::nullopt},
        {{}, QString(), Sentido::Anterior, std::nullopt},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.chaves.join(QLatin1Char(',')) + QStringLiteral(" / ") + c.atual).toStdString());
        EXPECT_EQ(FChaveVizinha(c.chaves, c.atual, c.sentido), c.esperado);
    }
}

// Stepping every way visits each key once before coming back, none skipped.
TEST(Navegacao, PassaPorTodasAsChaves)
{
    const QStringList chaves{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D")};
    for (Sentido s : {Sentido::Proximo, Sentido::Anterior}) {
        QStringList vistos;
        QString atual = chaves.first();
        for (int i = 0; i < chaves.size(); ++i) {
            atual = *FChaveVizinha(chaves, atual, s);
            vistos << atual;
        }
        vistos.sort();
        EXPECT_EQ(vistos, chaves);
        EXPECT_EQ(atual, chaves.first());
    }
}

} // namespace
