#include "shell/cadastro/Cadastro.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

// Every register description against the schema the update steps build.
TEST(Cadastros, TodasAsDescricoesCombinamComOEsquema)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const DescricaoCadastro *d : todosCadastros()) {
        SCOPED_TRACE(d->nomeForm.toStdString());
        EXPECT_EQ(FVerificaCadastro(*c, *d), QStringList());
    }
}

TEST(Cadastros, AVerificacaoApontaOsDefeitos)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    static const PesquisaCampo semTabela{QStringLiteral("NADA"), QStringLiteral("COD"),
                                         QStringLiteral("DESCR")};
    DescricaoCadastro d{
        .nomeForm = QStringLiteral("FErrado"),
        .tabela = QStringLiteral("PRODGRADE"),
        .chave = {.campo = QStringLiteral("CODPROD"), .tipo = TipoCampo::Codigo, .largura = 8},
        .campos = {{.campo = QStringLiteral("INEXISTENTE")},
                   {.campo = QStringLiteral("CODGRADE"),
                    .tipo = TipoCampo::Pesquisa,
                    .largura = 4,
                    .pesquisa = &semTabela}},
    };
    const QStringList p = FVerificaCadastro(*c, d);
    EXPECT_EQ(p.size(), 4) << p.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p.filter(QStringLiteral("INEXISTENTE")).size() == 1);
    EXPECT_TRUE(p.filter(QStringLiteral("deveria ser 6")).size() == 1);
    EXPECT_TRUE(p.filter(QStringLiteral("coluna de 6")).size() == 1);
    EXPECT_TRUE(p.filter(QStringLiteral("NADA")).size() == 1);
    d.tabela = QStringLiteral("SEMTABELA");
    EXPECT_EQ(FVerificaCadastro(*c, d).size(), 1);
}
