#include "suppliers/CompletaFornecedor.h"

#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

// Only blank columns take the value, cut to the column; a column off the list is the caller's fault.
TEST(CompletaFornecedor, SoBrancosCortadosEColunasDaLista)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(
        QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, BAIRRO) VALUES ('000012', 'NOSSO', ' ')"));
    EXPECT_THROW(fornecedores::PCompletaFornecedor(*c, QStringLiteral("000012"), {}), db::ErroUso);
    shell::PIniciaTransacao(*c);
    fornecedores::PCompletaFornecedor(*c, QStringLiteral("000012"),
                                      {{QStringLiteral("NOME"), QStringLiteral("DO ARQUIVO")},
                                       {QStringLiteral("BAIRRO"), QString(45, QLatin1Char('B'))},
                                       {QStringLiteral("ESTADO"), QStringLiteral("  ")},
                                       {QStringLiteral("PESSOA_FJ"), QStringLiteral("J")}});
    EXPECT_THROW(fornecedores::PCompletaFornecedor(*c, QStringLiteral("000012"),
                                                   {{QStringLiteral("CTCTBRED"), QStringLiteral("1")}}),
                 db::ErroUso);
    shell::PConfirmaTransacao(*c);
    const db::Linha f =
        c->consultar(QStringLiteral("SELECT * FROM FORNECE WHERE CODFORNEC = '000012'")).primeira();
    EXPECT_EQ(f.texto(u"NOME"), QStringLiteral("NOSSO"));
    EXPECT_EQ(f.texto(u"BAIRRO"), QString(30, QLatin1Char('B')));
    EXPECT_TRUE(f.texto(u"ESTADO").isEmpty());
    EXPECT_EQ(f.texto(u"PESSOA_FJ"), QStringLiteral("J"));
}
