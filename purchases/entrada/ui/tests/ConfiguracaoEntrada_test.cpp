#include "purchases/entrada/ui/ConfiguracaoEntrada.h"

#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QWidget>

#include <gtest/gtest.h>

// "Con&figurar" opens the installed settings dialog over the entry; without one it says so and opens nothing.
TEST(ConfiguracaoEntrada, AbreOInstaladoOuAvisa)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    shell::MensageiroGravador mensagens{true};
    QWidget dono;
    compras::BtConfigurarClick(&dono, *cx);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("A configuração da entrada de produtos não está instalada.")});

    mensagens.limpa();
    QWidget *aberto = nullptr;
    compras::instalaConfiguracaoEntrada([&](QWidget *d, db::Conexao &) { aberto = d; });
    compras::BtConfigurarClick(&dono, *cx);
    EXPECT_EQ(aberto, &dono);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    compras::instalaConfiguracaoEntrada({});
}
