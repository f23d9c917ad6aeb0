#include "registers/ui/CadastrosEmpresa.h"
#include "registers/ui/InstalaCadastros.h"
#include "registers/ui/tests/FormTeste.h"
#include "shell/inicio/InicioSistema.h"
#include "tests/support/AreaVisivel.h"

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
    QFile ini(shell::TFrmBasico::caminhoEstadoJanelas());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[CadFili]\r\nLargura=380\r\nAltura=503\r\n");
    ini.close();
    instalaEmpresa();
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    janela.dados().CnCorvane().conectar(banco.parametros());
    janela.resize(1366, 740);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.executaItem(QStringLiteral("CdFili"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(CadFili.isNull());
    const QWidget *vista = janela.area()->viewport();
    for (int b = 0; b < shell::QuantidadeBotoes; ++b) {
        const QPushButton *p = CadFili->botao(shell::Botao(b));
        if (p->isVisible()) {
            EXPECT_EQ(teste::parteVisivel(p, vista), QRect(p->mapTo(vista, QPoint(0, 0)), p->size()))
                << p->objectName().toStdString();
        }
    }
    CadFili->close();
    QCoreApplication::processEvents();
}
