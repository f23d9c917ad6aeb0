#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"

#include <QLabel>
#include <QLineEdit>

using namespace shell;

namespace {

// Two free fields named by the installation, read from here as the form is shown; a third of its own.
QString g_nomes[2];

CampoCadastro livre(int i)
{
    return {.campo = QStringLiteral("CAMPOLIVRE%1").arg(i + 1),
            .largura = 20,
            .rotulo = QStringLiteral("Livre:"),
            .rotuloDaInstalacao = [i](db::Conexao &) { return g_nomes[i]; }};
}

const DescricaoCadastro &cadastroComRotulos()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadRotulos"),
        .titulo = QStringLiteral("Cadastro com Rótulos"),
        .campos = {livre(0),
                   livre(1),
                   {.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição:")}},
    });
    return d;
}

class RotuloDaInstalacaoTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco); }
    QLabel *rotulo(const char *campo)
    {
        for (QLabel *l : form->findChildren<QLabel *>())
            if (l->buddy() == form->editor(QLatin1String(campo)))
                return l;
        return nullptr;
    }
};

} // namespace

// A field the installation names shows that caption, one it leaves unnamed is out of sight with its
// caption; each showing reads them again. A field with none keeps its own.
TEST_F(RotuloDaInstalacaoTest, CadaMostraLeOsRotulos)
{
    const struct
    {
        const char *nome1, *nome2;
    } vezes[] = {{"Cor:", ""}, {"", "Tamanho:"}};
    for (const auto &v : vezes) {
        SCOPED_TRACE(std::string(v.nome1) + "|" + v.nome2);
        g_nomes[0] = QString::fromUtf8(v.nome1);
        g_nomes[1] = QString::fromUtf8(v.nome2);
        if (form)
            form->hide();
        else
            abre(new TFrmCadastroBasico(&cadastroComRotulos()));
        form->show();
        QCoreApplication::processEvents();
        for (const auto &[campo, nome] :
             {std::pair{"CAMPOLIVRE1", v.nome1}, std::pair{"CAMPOLIVRE2", v.nome2}}) {
            SCOPED_TRACE(campo);
            ASSERT_TRUE(rotulo(campo));
            EXPECT_EQ(form->editor(QLatin1String(campo))->isVisible(), *nome != 0);
            EXPECT_EQ(rotulo(campo)->isVisible(), *nome != 0);
            if (*nome) {
                EXPECT_EQ(rotulo(campo)->text(), QString::fromUtf8(nome));
            }
        }
        EXPECT_EQ(rotulo("DESCRICAO")->text(), QStringLiteral("Descrição:"));
        EXPECT_TRUE(form->editor(QStringLiteral("DESCRICAO"))->isVisible());
    }
}
