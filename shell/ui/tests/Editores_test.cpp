#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// A choice list shows its captions, so it is as wide as the widest caption, not its stored value.
TEST(LarguraCampo, ListaTemALarguraDaMaiorLegenda)
{
    teste::aplicacao();
    const QFontMetrics fm(QApplication::font());
    const struct
    {
        QStringList valores, legendas;
        const char *maior;
    } casos[] = {
        {{"0", "1", "2"}, {"Retido", "Não Retido", "Medida do Bem"}, "Medida do Bem"},
        {{"P", "SERVICO"}, {"Produto"}, "SERVICO"}, // a value without a caption shows itself
        {{"A", "B"}, {}, "WW"},
    };
    for (const auto &c : casos) {
        CampoCadastro campo{
            .campo = QStringLiteral("X"), .largura = 1, .valores = c.valores, .legendas = c.legendas};
        EXPECT_GE(larguraCampo(campo, fm), fm.horizontalAdvance(QString::fromUtf8(c.maior)) + 20) << c.maior;
    }
}

} // namespace
