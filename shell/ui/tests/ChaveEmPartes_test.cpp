// A register whose key is typed in two fields: joined and split as stored, typed from the keyboard
// in each mode, found by either field alone in Consulta.
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Cities keyed "RR/NN": a region and a number, two digits each.
const DescricaoCadastro &cadastroEmPartes()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadPartes"),
        .titulo = QStringLiteral("Cadastro em Partes"),
        .tabela = QStringLiteral("CIDADES"),
        .entidade = QStringLiteral("Cidade;a"),
        .chave = {.campo = QStringLiteral("CODCIDADE"),
                  .largura = 5,
                  .rotulo = QStringLiteral("Região/Número")},
        .partesChave = {{.campo = QStringLiteral("REGIAO"),
                         .tipo = TipoCampo::Codigo,
                         .largura = 2,
                         .rotulo = QStringLiteral("Região:"),
                         .mensagemBranco = QStringLiteral("A região não pode ficar em branco !")},
                        {.campo = QStringLiteral("NUMERO"),
                         .tipo = TipoCampo::Codigo,
                         .largura = 2,
                         .rotulo = QStringLiteral("Número:"),
                         .aoLado = true}},
        .separadorPartes = QStringLiteral("/"),
        .campos = {{.campo = QStringLiteral("CIDADE"), .largura = 30, .rotulo = QStringLiteral("Cidade")}},
        .mensagens = {.chaveEmBranco = QStringLiteral("O número não pode ficar em branco !"),
                      .chaveJaCadastrada = QStringLiteral("Cidade já cadastrada!"),
                      .chaveNaoCadastrada = QStringLiteral("Cidade não cadastrada!"),
                      .tabelaVazia = {},
                      .confirmaExclusao = {}},
    };
    return d;
}

} // namespace

TEST(ChaveEmPartes, JuntaSeparaEProcura)
{
    const DescricaoCadastro &d = cadastroEmPartes();
    struct Junta
    {
        QStringList partes;
        QString chave;
    };
    for (const Junta &k : {Junta{{S("3"), S("7")}, S("03/07")}, Junta{{S(" 03"), S("07 ")}, S("03/07")},
                           Junta{{S(""), S(" ")}, S("")}, Junta{{S(""), S("7")}, S("/07")},
                           Junta{{S("A1"), S("7")}, S("A1/07")}}) {
        SCOPED_TRACE(k.partes.join(u'|').toStdString());
        EXPECT_EQ(FJuntaPartesChave(d, k.partes), k.chave);
    }
    EXPECT_EQ(FSeparaPartesChave(d, S("03/07")), (QStringList{S("03"), S("07")}));
    EXPECT_EQ(FSeparaPartesChave(d, S("")), (QStringList{S(""), S("")}));
    EXPECT_EQ(FSeparaPartesChave(d, S("ZZZZZ")), (QStringList{S("ZZZZZ"), S("")}));
    EXPECT_EQ(FSeparaPartesChave(d, S("03/07/9")), (QStringList{S("03"), S("07/9")}));

    const QStringList chaves{S("01/07"), S("03/07"), S("03/08")};
    struct Procura
    {
        QStringList partes;
        QString achada;
    };
    for (const Procura &k : {Procura{{S(""), S("7")}, S("01/07")}, Procura{{S("3"), S("")}, S("03/07")},
                             Procura{{S("3"), S("8")}, S("03/08")}, Procura{{S("9"), S("")}, S("")},
                             Procura{{S(""), S("09")}, S("")}}) {
        SCOPED_TRACE(k.partes.join(u'|').toStdString());
        EXPECT_EQ(FChavePorPartes(d, chaves, k.partes), k.achada);
    }
}

namespace {

class ChaveEmPartesForm : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql : {"INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('01/07', 'ANAPOLIS')",
                                "INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('03/08', 'GOIANIA')"})
            conexao->executar(QString::fromLatin1(sql));
        abre(new TFrmCadastroBasico(&cadastroEmPartes()));
    }
    QLineEdit *parte(int i) { return form->editorParteChave(std::size_t(i)); }
    QString cidade() { return campo("CIDADE")->text(); }
};

} // namespace

// Inclusão: each part typed and padded, Enter from the first to the second, the second's exit
// checking the whole key; a blank first part refused with its own message.
TEST_F(ChaveEmPartesForm, InclusaoPelasDuasPartes)
{
    ASSERT_NE(parte(0), nullptr);
    ASSERT_NE(parte(1), nullptr);
    EXPECT_FALSE(form->CampoChave()->isVisible());
    EXPECT_TRUE(parte(0)->isVisible() && parte(1)->isVisible());
    tecla(Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), parte(0));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos().join(u'|'), (S("A região não pode ficar em branco !")));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), parte(0));
    mensagens.limpa();

    chave("3");
    EXPECT_EQ(parte(0)->text(), S("03"));
    EXPECT_EQ(QApplication::focusWidget(), parte(1));
    EXPECT_EQ(mensagens.textos().join(u'|'), QString());
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos().join(u'|'), (S("O número não pode ficar em branco !")));
    mensagens.limpa();
    QCoreApplication::processEvents();
    parte(1)->setFocus();
    chave("8"); // 03/08 exists
    EXPECT_EQ(mensagens.textos().join(u'|'), (S("Cidade já cadastrada!")));
    mensagens.limpa();
    // The key refused is typed again from its first part.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), parte(0));
    EXPECT_EQ(parte(0)->text() + parte(1)->text(), QString());
    chave("3");
    chave("7");
    EXPECT_EQ(mensagens.textos().join(u'|'), QString());
    EXPECT_EQ(parte(1)->text(), S("07"));
    EXPECT_FALSE(parte(0)->isEnabled());
    EXPECT_FALSE(parte(1)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form->editor(S("CIDADE")));
    digita(S("ITUMBIARA"));
    tecla(Qt::Key_Return);
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos().join(u'|'), QString());
    EXPECT_EQ(conexao->consultar(S("SELECT CIDADE FROM CIDADES WHERE CODCIDADE = '03/07'"))
                  .primeira()
                  .texto(u"CIDADE"),
              S("ITUMBIARA"));
    // Told part by part as typed, not joined as the key is stored.
    EXPECT_EQ(form->avisoGravacao()->text(), S("Cidade 03 / 07 gravada."));
    // Cleared for the next one, from its first part.
    EXPECT_EQ(parte(0)->text(), QString());
    EXPECT_EQ(parte(1)->text(), QString());
}

// Consulta by both parts or by either alone (the first key that has it); Alteração shows the key
// in its two parts, both closed.
TEST_F(ChaveEmPartesForm, ConsultaPorQualquerDasPartes)
{
    struct Caso
    {
        const char *regiao, *numero, *chave, *cidade;
    };
    for (const Caso &c : {Caso{"3", "8", "03/08", "GOIANIA"}, Caso{"", "7", "01/07", "ANAPOLIS"},
                          Caso{"3", "", "03/08", "GOIANIA"}}) {
        SCOPED_TRACE(std::string(c.regiao) + "/" + c.numero);
        tecla(Qt::Key_F5);
        chave(c.regiao);
        chave(c.numero);
        EXPECT_EQ(mensagens.textos().join(u'|'), QString());
        EXPECT_EQ(campoChave()->text(), QString::fromLatin1(c.chave));
        EXPECT_EQ(parte(0)->text() + S("/") + parte(1)->text(), QString::fromLatin1(c.chave));
        EXPECT_EQ(cidade(), QString::fromLatin1(c.cidade));
        tecla(Qt::Key_Escape);
    }
    tecla(Qt::Key_F5);
    chave("");
    chave("9");
    EXPECT_EQ(mensagens.textos().join(u'|'), (S("Cidade não cadastrada!")));
    mensagens.limpa();
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F3);
    chave("1");
    chave("7");
    EXPECT_EQ(mensagens.textos().join(u'|'), QString());
    EXPECT_EQ(cidade(), S("ANAPOLIS"));
    EXPECT_FALSE(parte(0)->isEnabled());
    EXPECT_FALSE(parte(1)->isEnabled());
    EXPECT_TRUE(form->editor(S("CIDADE"))->isEnabled());
}

// A part that is a date, empty and in focus as the window is destroyed: giving up the focus drops its
// mask, and that change of its text must reach nothing of the form already gone.
TEST(ChaveEmPartesData, FormDestruidoComADataVaziaEmFoco)
{
    teste::aplicacao();
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadPartesData"),
        .titulo = QStringLiteral("Cadastro em Partes com Data"),
        .tabela = QStringLiteral("CIDADES"),
        .entidade = QStringLiteral("Cidade;a"),
        .chave = {.campo = QStringLiteral("CODCIDADE"), .rotulo = QStringLiteral("Região/Data")},
        .partesChave = {{.campo = QStringLiteral("REGIAO"),
                         .tipo = TipoCampo::Codigo,
                         .largura = 2,
                         .rotulo = QStringLiteral("Região:")},
                        {.campo = QStringLiteral("DIA"),
                         .tipo = TipoCampo::Data,
                         .rotulo = QStringLiteral("Dia:"),
                         .aoLado = true}},
        .separadorPartes = QStringLiteral("|"),
        .campos = {{.campo = QStringLiteral("CIDADE"), .largura = 30, .rotulo = QStringLiteral("Cidade")}},
    };
    auto *form = new TFrmCadastroBasico(&d);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QLineEdit *data = form->editorParteChave(1);
    ASSERT_NE(data, nullptr);
    data->setEnabled(true);
    data->setFocus();
    ASSERT_TRUE(data->hasFocus());
    delete form;
}
