#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"

#include <QLineEdit>
#include <QPushButton>

using namespace shell;

namespace {

const DescricaoCadastro &cadastroSimples()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadNaChave"),
        .titulo = QStringLiteral("Cadastro Aberto na Chave"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição")}},
    });
    return d;
}

class AlteracaoNaChaveTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'OLEO', 0)"));
        abre(new TFrmCadastroBasico(&cadastroSimples()));
    }
    QLineEdit *descricao() const
    {
        return qobject_cast<QLineEdit *>(form->editor(QStringLiteral("DESCRICAO")));
    }
};

} // namespace

// Opened on a record for its Alteração, as its key typed and left with Enter: the fields hold the
// record and take the typing; a key not registered leaves the form waiting for one.
TEST_F(AlteracaoNaChaveTest, AbreORegistroParaAlterar)
{
    ASSERT_TRUE(PAbreAlteracaoNaChave(*form, QStringLiteral("000001")));
    EXPECT_EQ(form->Modo(), ModoTela::Alteracao);
    EXPECT_EQ(descricao()->text(), QStringLiteral("OLEO"));
    EXPECT_TRUE(descricao()->isEnabled());
    EXPECT_TRUE(descricao()->hasFocus());
    form->botao(Botao::Cancelar)->click();
    QCoreApplication::processEvents();

    EXPECT_FALSE(PAbreAlteracaoNaChave(*form, QStringLiteral("000099")));
    EXPECT_FALSE(descricao()->isEnabled());
}
