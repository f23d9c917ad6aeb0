#include "shell/ui/ProgressoAtualizacao.h"
#include "tests/support/AplicacaoTeste.h"

#include <QProgressDialog>

#include <gtest/gtest.h>

using shell::ProgressoAtualizacao;

// Silent while the steps take up to half a second; past that, each step shows its name and its
// place among the pending ones.
TEST(ProgressoAtualizacao, AparecePassadoMeioSegundoComPassoEContagem)
{
    teste::aplicacao();
    qint64 agora = 1000;
    ProgressoAtualizacao p([&] { return agora; });
    p.passo(QStringLiteral("Dominios_Basicos"), 1, 3);
    agora += 500;
    p.passo(QStringLiteral("Empresa_Cadastros"), 2, 3);
    EXPECT_EQ(p.janela(), nullptr);
    agora += 1;
    p.passo(QStringLiteral("Telas_Agenda"), 3, 3);
    ASSERT_NE(p.janela(), nullptr);
    EXPECT_TRUE(p.janela()->isVisible());
    EXPECT_EQ(p.janela()->labelText(),
              QStringLiteral("Atualizando a base de dados\nPasso 3 de 3: Telas_Agenda"));
    EXPECT_EQ(p.janela()->maximum(), 3);
    EXPECT_EQ(p.janela()->value(), 2);
}

TEST(ProgressoAtualizacao, PoucosPassosRapidosNaoMostramNada)
{
    teste::aplicacao();
    qint64 agora = 0;
    ProgressoAtualizacao p([&] { return agora; });
    for (int i = 1; i <= 40; ++i, agora += 10)
        p.passo(QStringLiteral("Passo%1").arg(i), i, 40);
    EXPECT_EQ(p.janela(), nullptr);
}
