#include "security/ui/NovaSenha.h"

#include "security/HashSenha.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

struct ComAplicacao : ::testing::Test
{
    ComAplicacao() { teste::aplicacao(); }
};

struct NovaSenha : ComAplicacao
{
    NovaSenha()
    {
        iteracoesHashSenha() = 1000;
        c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHAHASH) VALUES ('ANA', :H)"),
                    {{QStringLiteral("H"), FGeraHashSenha(QStringLiteral("VELHA"))}});
        usuario.setText(QStringLiteral("ANA"));
        senha.setText(QStringLiteral("VELHA"));
    }
    QString hash() const
    {
        return c->consultar(QStringLiteral("SELECT SENHAHASH FROM CADUSUA WHERE USUARIO = 'ANA'"))
            .primeira()
            .texto(u"SENHAHASH");
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c = banco.conectar();
    QLineEdit usuario;
    QLineEdit senha;
    shell::MensageiroGravador gravador;
};

} // namespace

TEST_F(NovaSenha, ConfirmarSoGravaComASenhaAtualCertaEAsNovasIguais)
{
    struct Caso
    {
        const char *atual;
        const char *nova;
        const char *confirma;
        const char *mensagem; // nullptr: saved
    };
    const Caso casos[] = {
        {"VELHA", "", "NOVA1", "Nova Senha não pode ficar em Branco !!!"},
        {"VELHA", "NOVA1", "", "Senha de Confirmação não pode ficar em Branco !!!"},
        {"VELHA", "NOVA1", "NOVA2", "Senha de Confirmação diferente da Nova Senha !!!"},
        {"ERRADA", "NOVA1", "NOVA1", "Senha Atual não confere !!!"},
        {"", "NOVA1", "NOVA1", "Senha Atual não confere !!!"},
        {"VELHA", "NOVA1", "NOVA1", nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.mensagem ? k.mensagem : "grava");
        gravador.limpa();
        const QString antes = hash();
        TFNovaSenha form(*c, &usuario, &senha);
        form.SenhaAtual()->setText(QString::fromUtf8(k.atual));
        form.SenhaNova()->setText(QString::fromUtf8(k.nova));
        form.ConfirmaSenha()->setText(QString::fromUtf8(k.confirma));
        form.BtOkClick();
        if (k.mensagem) {
            EXPECT_EQ(gravador.textos(), QStringList{QString::fromUtf8(k.mensagem)});
            EXPECT_EQ(hash(), antes);
            EXPECT_EQ(senha.text(), "VELHA");
            EXPECT_NE(form.result(), QDialog::Accepted);
            continue;
        }
        EXPECT_TRUE(gravador.textos().isEmpty());
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_TRUE(FConfereSenha("NOVA1", hash()));
        EXPECT_FALSE(FConfereSenha("VELHA", hash()));
        EXPECT_FALSE(hash().contains("NOVA1"));
        EXPECT_EQ(senha.text(), "NOVA1");
    }
}

TEST_F(NovaSenha, NovaSenhaApagaAFormaReversivelQueRestou)
{
    c->executar(
        QStringLiteral("UPDATE CADUSUA SET SENHA = '049049049032032032032032' WHERE USUARIO = 'ANA'"));
    TFNovaSenha form(*c, &usuario, &senha);
    form.SenhaAtual()->setText("VELHA");
    form.SenhaNova()->setText("NOVA1");
    form.ConfirmaSenha()->setText("NOVA1");
    form.BtOkClick();
    ASSERT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(FConfereSenha("NOVA1", hash()));
    EXPECT_TRUE(c->consultar("SELECT SENHA FROM CADUSUA WHERE USUARIO = 'ANA'").primeira().nulo(u"SENHA"));
}

TEST_F(NovaSenha, DiferenteEsvaziaAConfirmacao)
{
    TFNovaSenha form(*c, &usuario, &senha);
    form.SenhaAtual()->setText("VELHA");
    form.SenhaNova()->setText("NOVA1");
    form.ConfirmaSenha()->setText("NOVA2");
    form.BtOkClick();
    EXPECT_TRUE(form.ConfirmaSenha()->text().isEmpty());
}

TEST_F(NovaSenha, UsuarioInexistenteNaoGravaMasPassaASenhaAoLogin)
{
    usuario.setText("ZECA");
    const QString antes = hash();
    TFNovaSenha form(*c, &usuario, &senha);
    form.SenhaAtual()->setText("QUALQUER");
    form.SenhaNova()->setText("NOVA1");
    form.ConfirmaSenha()->setText("NOVA1");
    form.BtOkClick();
    EXPECT_TRUE(gravador.textos().isEmpty());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(hash(), antes);
    EXPECT_EQ(senha.text(), "NOVA1");
    EXPECT_EQ(c->consultar("SELECT COUNT(*) AS N FROM CADUSUA").primeira().inteiro(u"N"), 1);
}

TEST_F(NovaSenha, EnterConfereOCampoQueDeixaEMaiusculas)
{
    TFNovaSenha form(*c, &usuario, &senha);
    form.show();
    QApplication::setActiveWindow(&form);
    form.SenhaNova()->setFocus();
    QTest::keyClick(form.SenhaNova(), Qt::Key_Return);
    EXPECT_EQ(gravador.textos(), QStringList{"Nova Senha não pode ficar em Branco !!!"});
    EXPECT_TRUE(form.SenhaNova()->hasFocus());
    QTest::keyClicks(form.SenhaNova(), "abc");
    EXPECT_EQ(form.SenhaNova()->text(), "ABC");
    QTest::keyClick(form.SenhaNova(), Qt::Key_Return);
    EXPECT_TRUE(form.ConfirmaSenha()->hasFocus());
    QTest::keyClicks(form.ConfirmaSenha(), "abd");
    QTest::keyClick(form.ConfirmaSenha(), Qt::Key_Return);
    EXPECT_EQ(gravador.textos().last(), "Senha de Confirmação diferente da Nova Senha !!!");
    EXPECT_TRUE(form.ConfirmaSenha()->text().isEmpty());
    EXPECT_EQ(form.SenhaNova()->maxLength(), 8);
    EXPECT_EQ(form.SenhaNova()->echoMode(), QLineEdit::Password);
}
