#include "registers/ui/CadastrosEmpresa.h"
#include "registers/ui/InstalaCadastros.h"
#include "shell/inicio/InicioSistema.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/FormTeste.h"

#include <QFile>
#include <QMdiArea>
#include <QPushButton>

using namespace cadastros;

namespace {

class EstadoJanelaTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco, "Brisolt.ini"); }
};

} // namespace

// A size saved while the form was laid out smaller still opens it, inside the main window, wide
// and tall enough for every button (the fields scroll instead).
TEST_F(EstadoJanelaTest, TamanhoSalvoPequenoNaoCortaOsBotoes)
{
    instalaEmpresa();
    const auto janela = abreComTamanhoSalvo(banco, "CadFili", 380, 503, "CdFili");
    auto *filial = qobject_cast<TCadFili *>(janela->formAberto(QStringLiteral("CadFili")));
    ASSERT_NE(filial, nullptr);
    const QWidget *vista = janela->area()->viewport();
    for (int b = 0; b < shell::QuantidadeBotoes; ++b) {
        const QPushButton *p = filial->botao(shell::Botao(b));
        if (p->isVisible()) {
            EXPECT_EQ(teste::parteVisivel(p, vista), QRect(p->mapTo(vista, QPoint(0, 0)), p->size()))
                << p->objectName().toStdString();
        }
    }
    filial->close();
    QCoreApplication::processEvents();
}

// A size saved on a larger screen opens the form inside the main window's area, not past its edge.
TEST_F(EstadoJanelaTest, TamanhoSalvoMaiorQueATelaCabeNaJanela)
{
    instalaEmpresa();
    const auto janela = abreComTamanhoSalvo(banco, "CadFili", 1900, 1100, "CdFili");
    auto *filial = qobject_cast<TCadFili *>(janela->formAberto(QStringLiteral("CadFili")));
    ASSERT_NE(filial, nullptr);
    const QWidget *vista = janela->area()->viewport();
    const QWidget *sub = filial->parentWidget();
    EXPECT_TRUE(QRect(QPoint(0, 0), vista->size()).contains(sub->geometry()))
        << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height();
    filial->close();
    QCoreApplication::processEvents();
}
