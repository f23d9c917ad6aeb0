#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// What the register's own state gives its checks: the mode it is in and a log of what they saw.
struct ContextoExemplo : ContextoVerificacao
{
    QString modo;
    QStringList *vistos = nullptr;
};

// A reference typed as digits is kept padded to five; one with letters is refused and cleared.
VerificacaoNoContexto verificaReferencia(ContextoVerificacao &contexto, const QString &valor)
{
    auto &x = static_cast<ContextoExemplo &>(contexto);
    x.vistos->append(x.modo + u':' + valor);
    const QString v = valor.trimmed();
    if (v.isEmpty())
        return {};
    bool numero = false;
    v.toInt(&numero);
    if (!numero)
        return {.recusa = Recusa::de(QStringLiteral("Referência só de dígitos!")).limpando()};
    return {.valor = v.rightJustified(5, u'0')};
}

const DescricaoCadastro &cadastroComContexto()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadContexto"),
        .titulo = QStringLiteral("Cadastro com Contexto"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true},
                   {.campo = QStringLiteral("REFERENCIA"),
                    .largura = 20,
                    .rotulo = QStringLiteral("Referência"),
                    .verificaNoContexto = verificaReferencia},
                   teste::campoPreco()},
    });
    return d;
}

// A register form that keeps state of its own and hands it to its fields' checks.
class FormComContexto : public TFrmCadastroBasico
{
public:
    using TFrmCadastroBasico::TFrmCadastroBasico;
    bool comContexto = true;
    QStringList vistos;

protected:
    std::unique_ptr<ContextoVerificacao> FContextoVerificacao() override
    {
        if (!comContexto)
            return nullptr;
        auto c = std::make_unique<ContextoExemplo>();
        c->modo = FLetraModo(Modo());
        c->vistos = &vistos;
        return c;
    }
};

class VerificacaoNoContextoTest : public teste::FormTeste<FormComContexto>
{
protected:
    void SetUp() override { abreSobre(cadastroComContexto()); }
    // Inclusão of `codigo` up to the reference, in focus.
    void incluiAteReferencia(const char *codigo)
    {
        tecla(Qt::Key_F2);
        digita(QString::fromLatin1(codigo));
        tecla(Qt::Key_Return);
        digita(QStringLiteral("GRAXA"));
        tecla(Qt::Key_Return);
        ASSERT_TRUE(campo("REFERENCIA")->hasFocus());
    }
    QString referenciaGravada(const char *codigo)
    {
        const auto r = conexao->consultar(QStringLiteral("SELECT REFERENCIA FROM PRODUTO WHERE CODPROD = :P"),
                                          {{QStringLiteral("P"), QString::fromLatin1(codigo)}});
        return r.vazio() ? QStringLiteral("<nenhum>") : r.primeira().texto(u"REFERENCIA");
    }
};

} // namespace

// Leaving the field with Enter runs its check over the form's context: the value it corrects is
// shown, a refusal keeps the focus there (cleared when it asks), an empty field passes.
TEST_F(VerificacaoNoContextoTest, SaidaComEnterVerificaECorrige)
{
    struct Caso
    {
        const char *digitado;
        const char *mostrado;
        const char *recusa; // empty: accepted, the focus on the price
    };
    const Caso casos[] = {
        {"12", "00012", ""},
        {" 7", "00007", ""},
        {"A1", "", "Referência só de dígitos!"},
        {"", "", ""},
    };
    incluiAteReferencia("5");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.limpa();
        form->vistos.clear();
        campo("REFERENCIA")->setFocus();
        campo("REFERENCIA")->clear();
        digita(QString::fromUtf8(c.digitado));
        tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->vistos, QStringList{QStringLiteral("I:") + QString::fromUtf8(c.digitado)});
        EXPECT_EQ(campo("REFERENCIA")->text(), QString::fromUtf8(c.mostrado));
        const QString recusa = QString::fromUtf8(c.recusa);
        EXPECT_EQ(mensagens.textos(), recusa.isEmpty() ? QStringList() : QStringList{recusa});
        EXPECT_EQ(campo(recusa.isEmpty() ? "PRECO" : "REFERENCIA")->hasFocus(), true);
    }
}

// Tab moves on unchecked and Ok does not run the check again: it belongs to the exit by Enter.
// The value it corrected is the one saved.
TEST_F(VerificacaoNoContextoTest, SoASaidaComEnterVerificaEOkGravaOCorrigido)
{
    incluiAteReferencia("5");
    digita(QStringLiteral("X"));
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(form->vistos.isEmpty());
    EXPECT_TRUE(campo("PRECO")->hasFocus());

    campo("REFERENCIA")->setFocus();
    campo("REFERENCIA")->clear();
    digita(QStringLiteral("42"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->vistos, QStringList{QStringLiteral("I:42")});
    tecla(Qt::Key_F9);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(form->vistos.size(), 1);
    EXPECT_EQ(referenciaGravada("000005"), QStringLiteral("00042"));
}

// A form that supplies no context leaves such checks out.
TEST_F(VerificacaoNoContextoTest, SemContextoNaoVerifica)
{
    form->comContexto = false;
    incluiAteReferencia("5");
    digita(QStringLiteral("A1"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(form->vistos.isEmpty());
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    EXPECT_EQ(campo("REFERENCIA")->text(), QStringLiteral("A1"));
}

namespace {

// A reference of "99" is refused on the description; the price logs each check it gets.
VerificacaoNoContexto referenciaQueMandaParaDescricao(ContextoVerificacao &contexto, const QString &valor)
{
    auto &x = static_cast<ContextoExemplo &>(contexto);
    x.vistos->append(QStringLiteral("REFERENCIA:") + valor);
    if (valor.trimmed() == u"99")
        return {.recusa = Recusa::de(QStringLiteral("Descrição não combina com a referência!"),
                                     QStringLiteral("DESCRICAO"))};
    return {};
}

VerificacaoNoContexto precoVisto(ContextoVerificacao &contexto, const QString &valor)
{
    static_cast<ContextoExemplo &>(contexto).vistos->append(QStringLiteral("PRECO:") + valor);
    return {};
}

const DescricaoCadastro &cadastroComDoisChecados()
{
    static const DescricaoCadastro d = [] {
        shell::CampoCadastro preco = teste::campoPreco();
        preco.verificaNoContexto = precoVisto;
        return teste::sobreProdutos({
            .nomeForm = QStringLiteral("FCadDoisChecados"),
            .titulo = QStringLiteral("Cadastro com Dois Checados"),
            .campos = {{.campo = QStringLiteral("DESCRICAO"),
                        .largura = 40,
                        .rotulo = QStringLiteral("Descrição")},
                       {.campo = QStringLiteral("REFERENCIA"),
                        .largura = 20,
                        .rotulo = QStringLiteral("Referência"),
                        .verificaNoContexto = referenciaQueMandaParaDescricao},
                       preco},
        });
    }();
    return d;
}

class RecusaEmOutroCampoTest : public teste::FormTeste<FormComContexto>
{
protected:
    void SetUp() override { abreSobre(cadastroComDoisChecados()); }
};

} // namespace

// A refusal that sends the focus to another field: the field Enter had just reached is passed by
// unchecked (checking it there again and again never ended), the one refusal shown, the focus where
// the refusal says.
TEST_F(RecusaEmOutroCampoTest, RecusaQueMandaParaOutroCampoNaoVerificaOSeguinte)
{
    tecla(Qt::Key_F2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("GRAXA"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(campo("REFERENCIA")->hasFocus());
    digita(QStringLiteral("99"));
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->vistos, QStringList{QStringLiteral("REFERENCIA:99")});
    EXPECT_EQ(mensagens.textos(), QStringList{S("Descrição não combina com a referência!")});
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
    // Left with Enter once more, the fields go on being checked as usual.
    form->vistos.clear();
    campo("REFERENCIA")->setFocus();
    campo("REFERENCIA")->clear();
    digita(QStringLiteral("12"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("3"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->vistos, (QStringList{QStringLiteral("REFERENCIA:12"), QStringLiteral("PRECO:3")}));
}
