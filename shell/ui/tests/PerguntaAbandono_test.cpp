#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"

#include <QPushButton>

using namespace shell;

namespace {

DescricaoCadastro cadastroComPergunta(bool pergunta)
{
    return teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadAbandono"),
        .titulo = QStringLiteral("Cadastro com Pergunta"),
        .campos = {teste::campoDescricao()},
        .perguntaAbandono = pergunta,
    });
}

class PerguntaAbandonoTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco); }
};

} // namespace

// Cancelar, Esc and closing the window ask before an Inclusão or Alteração ends: No keeps the mode
// (and the window), Yes ends it; Consulta and a register that does not ask end at once.
TEST_F(PerguntaAbandonoTest, PerguntaAntesDeAbandonarAEdicao)
{
    enum class Acao
    {
        Cancelar,
        Esc,
        Fecha
    };
    struct Caso
    {
        bool pergunta;
        Qt::Key modo;
        Acao acao;
        bool resposta;
        bool perguntada, modoFica;
    };
    const Caso casos[] = {
        {true, Qt::Key_F2, Acao::Cancelar, false, true, true},
        {true, Qt::Key_F2, Acao::Cancelar, true, true, false},
        {true, Qt::Key_F3, Acao::Esc, false, true, true},
        {true, Qt::Key_F3, Acao::Esc, true, true, false},
        {true, Qt::Key_F2, Acao::Fecha, false, true, true},
        {true, Qt::Key_F2, Acao::Fecha, true, true, false},
        {true, Qt::Key_F5, Acao::Esc, false, false, false},
        {true, Qt::Key_F5, Acao::Fecha, false, false, false},
        {false, Qt::Key_F2, Acao::Esc, false, false, false},
        {false, Qt::Key_F2, Acao::Fecha, false, false, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(::testing::Message() << k.pergunta << " F" << int(k.modo - Qt::Key_F1 + 1) << " acao "
                                          << int(k.acao) << " resposta " << k.resposta);
        const DescricaoCadastro d = cadastroComPergunta(k.pergunta);
        abre(new TFrmCadastroBasico(&d));
        tecla(k.modo);
        const ModoTela modo = form->Modo();
        ASSERT_NE(modo, ModoTela::Nenhum);
        mensagens.limpa();
        mensagens.resposta = k.resposta;
        switch (k.acao) {
        case Acao::Cancelar:
            form->botao(Botao::Cancelar)->click();
            break;
        case Acao::Esc:
            tecla(Qt::Key_Escape);
            break;
        case Acao::Fecha:
            form->close();
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(),
                  k.perguntada ? QStringList{QStringLiteral("Deseja realmente abortar esta operação?")}
                               : QStringList{});
        if (k.acao == Acao::Fecha)
            EXPECT_EQ(!form.isNull() && form->isVisible(), k.modoFica); // freed once closed
        else
            EXPECT_EQ(form->Modo(), k.modoFica ? modo : ModoTela::Nenhum);
        mensagens.resposta = true;
        delete form.data();
    }
}
