#include "shell/nucleo/Globais.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace shell;

namespace {

// A product starting with the movement date in its text and a mark the table leaves unticked.
const DescricaoCadastro &cadastroComInicial()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadInicial"),
        .titulo = QStringLiteral("Cadastro com Valor Inicial"),
        .campos =
            {{.campo = QStringLiteral("DESCRICAO"),
              .largura = 40,
              .rotulo = QStringLiteral("Descrição"),
              .inicial = [](db::Conexao &,
                            const Sessao &s) { return db::Valor(QStringLiteral("NOVO ") + s.DataMovAtual); }},
             {.campo = QStringLiteral("CONTROLELOTE"),
              .tipo = TipoCampo::Marca,
              .largura = 1,
              .rotulo = QStringLiteral("Lote"),
              .inicial = [](db::Conexao &, const Sessao &) { return db::Valor(QStringLiteral("S")); }},
             {.campo = QStringLiteral("CAMPOLIVRE1"), .largura = 20, .rotulo = QStringLiteral("Livre")}},
    });
    return d;
}

class ValorInicialTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        globais().DataMovAtual = QStringLiteral("10/01/2024");
        conexao->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, GRADE) "
                                         "VALUES ('000001', 'OLEO', 'N', 0)"));
        abre(new TFrmCadastroBasico(&cadastroComInicial()));
    }
    QString texto(const char *campo)
    {
        return qobject_cast<QLineEdit *>(form->editor(QLatin1String(campo)))->text();
    }
    bool marcado()
    {
        return qobject_cast<QCheckBox *>(form->editor(QStringLiteral("CONTROLELOTE")))->isChecked();
    }
};

} // namespace

// Each Inclusão starts the described fields with their own value, the others with the table's; a
// record consulted shows what it holds.
TEST_F(ValorInicialTest, InclusaoComecaComOValorDoCampo)
{
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        tecla(Qt::Key_F2);
        EXPECT_EQ(texto("DESCRICAO"), QStringLiteral("NOVO 10/01/2024"));
        EXPECT_TRUE(marcado());
        EXPECT_EQ(texto("CAMPOLIVRE1"), QString());
        form->botao(Botao::Cancelar)->click();
        QCoreApplication::processEvents();
    }
    tecla(Qt::Key_F5);
    chave("1");
    EXPECT_EQ(texto("DESCRICAO"), QStringLiteral("OLEO"));
    EXPECT_FALSE(marcado());
}
