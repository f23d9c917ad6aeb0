#include "deliveries/ui/SenhaGerais.h"
#include "security/HashSenha.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class SenhaGeraisTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        seguranca::iteracoesHashSenha() = 10;
        cx = banco.conectar();
        cx->executar(QStringLiteral("INSERT INTO PERFILCE (CODPERFIL, EVENTOS) VALUES ('0001', '/05/')"));
        cx->executar(QStringLiteral("INSERT INTO PERFILCE (CODPERFIL, EVENTOS) VALUES ('0002', '/07/')"));
        for (const auto &[u, p, s] :
             {std::tuple{"COMPRAS", "0001", "ABC"}, std::tuple{"LOJA", "0002", "XYZ"}})
            cx->executar(
                QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODPERFILCE, SENHAHASH) VALUES (:U, :P, :H)"),
                {{QStringLiteral("U"), QString::fromLatin1(u)},
                 {QStringLiteral("P"), QString::fromLatin1(p)},
                 {QStringLiteral("H"), seguranca::FGeraHashSenha(QString::fromLatin1(s))}});
    }
    void digita(TFSenhaGerais &d, const char *usuario, const char *senha)
    {
        d.Usuario->clear();
        d.Senha->clear();
        QTest::keyClicks(d.Usuario, QString::fromLatin1(usuario));
        QTest::keyClicks(d.Senha, QString::fromLatin1(senha));
        d.BtOk->click();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(SenhaGeraisTest, DoisUsuariosLiberamCadaUmOSeuEvento)
{
    std::array<QString, 26> eventos;
    eventos[5] = QStringLiteral("Libera Item(s) de compra");
    eventos[7] = QStringLiteral("Libera Item(s) para retirada em outra filial [02]");
    LiberacaoEventos lib(eventos);
    TFSenhaGerais d(*cx, lib, QString());
    d.show();
    shell::MensageiroGravador mensagens;
    EXPECT_EQ(d.GridEventos->rowCount(), 2);

    digita(d, "compras", "abc"); // typed in lower case: the fields take capitals
    EXPECT_EQ(mensagens.textos(), QStringList{"Atenção! Existe eventos que este usuário não pode liberar."});
    EXPECT_EQ(d.GridEventos->item(0, 0)->text(), QStringLiteral("*"));
    EXPECT_TRUE(d.GridEventos->item(1, 0)->text().isEmpty());
    EXPECT_TRUE(d.Usuario->text().isEmpty());
    EXPECT_TRUE(d.isVisible());

    mensagens.limpa();
    digita(d, "LOJA", "ERRADA");
    EXPECT_EQ(mensagens.textos(), QStringList{"Senha inválida!"});
    EXPECT_TRUE(d.Senha->text().isEmpty());
    EXPECT_EQ(d.Usuario->text(), QStringLiteral("LOJA"));

    mensagens.limpa();
    digita(d, "LOJA", "XYZ");
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    lib.preenche(eventos);
    EXPECT_EQ(eventos[5], QStringLiteral("COMPRAS"));
    EXPECT_EQ(eventos[7], QStringLiteral("LOJA"));
}

} // namespace
