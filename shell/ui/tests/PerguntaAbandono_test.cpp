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

// Cancelar, Esc and closing the window ask before an Inclusão with something typed or an Alteração
// ends: No keeps the mode (and the window), Yes ends it; an Inclusão left as it began, Consulta and a
// register that does not ask end at once.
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
        bool digita = true; // something typed in the mode before it is left
    };
    const Caso casos[] = {
        {true, Qt::Key_F2, Acao::Cancelar, false, true, true},
        {true, Qt::Key_F2, Acao::Cancelar, true, true, false},
        {true, Qt::Key_F3, Acao::Esc, false, true, true},
        {true, Qt::Key_F3, Acao::Esc, true, true, false},
        {true, Qt::Key_F3, Acao::Esc, false, true, true, false},
        {true, Qt::Key_F2, Acao::Fecha, false, true, true},
        {true, Qt::Key_F2, Acao::Fecha, true, true, false},
        {true, Qt::Key_F2, Acao::Cancelar, false, false, false, false},
        {true, Qt::Key_F2, Acao::Esc, false, false, false, false},
        {true, Qt::Key_F2, Acao::Fecha, false, false, false, false},
        {true, Qt::Key_F5, Acao::Esc, false, false, false},
        {true, Qt::Key_F5, Acao::Fecha, false, false, false},
        {false, Qt::Key_F2, Acao::Esc, false, false, false},
        {false, Qt::Key_F2, Acao::Fecha, false, false, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(::testing::Message()
                     << k.pergunta << " F" << int(k.modo - Qt::Key_F1 + 1) << " acao " << int(k.acao)
                     << " resposta " << k.resposta << " digita " << k.digita);
        const DescricaoCadastro d = cadastroComPergunta(k.pergunta);
        abre(new TFrmCadastroBasico(&d));
        tecla(k.modo);
        const ModoTela modo = form->Modo();
        ASSERT_NE(modo, ModoTela::Nenhum);
        if (k.digita)
            digita(QStringLiteral("9"));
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

// Right after a save the next Inclusão is empty: Esc ends it without asking; typed in, it asks again.
TEST_F(PerguntaAbandonoTest, EscLogoAposGravarNaoPergunta)
{
    const DescricaoCadastro d = cadastroComPergunta(true);
    abre(new TFrmCadastroBasico(&d));
    tecla(Qt::Key_F2);
    ASSERT_EQ(form->Modo(), ModoTela::Inclusao);
    chave("1");
    campo("DESCRICAO")->setFocus();
    digita(QStringLiteral("GASOLINA"));
    form->botao(Botao::Ok)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(mensagens.textos(), QStringList());
    ASSERT_EQ(conexao->consultar(QStringLiteral("SELECT CODPROD FROM PRODUTO")).quantidade(), 1);
    ASSERT_EQ(form->Modo(), ModoTela::Inclusao);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(form->Modo(), ModoTela::Nenhum);

    tecla(Qt::Key_F2);
    chave("2");
    campo("DESCRICAO")->setFocus();
    digita(QStringLiteral("DIESEL"));
    mensagens.resposta = false;
    tecla(Qt::Key_Escape);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Deseja realmente abortar esta operação?")});
    EXPECT_EQ(form->Modo(), ModoTela::Inclusao);
    mensagens.resposta = true;
}
