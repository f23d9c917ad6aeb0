#include "security/HashSenha.h"

#include <gtest/gtest.h>

using namespace seguranca;

TEST(HashSenha, ConfereSoASenhaCerta)
{
    iteracoesHashSenha() = 1000;
    const QString h = FGeraHashSenha(QStringLiteral("ABC123"));
    EXPECT_TRUE(FEhHashSenha(h));
    EXPECT_FALSE(h.contains(QStringLiteral("ABC123")));
    EXPECT_TRUE(FConfereSenha(QStringLiteral("ABC123"), h));
    for (const char *errada : {"abc123", "ABC12", "ABC1234", ""})
        EXPECT_FALSE(FConfereSenha(QString::fromUtf8(errada), h)) << errada;
}

TEST(HashSenha, MesmaSenhaGeraResumosDiferentes)
{
    iteracoesHashSenha() = 1000;
    const QString a = FGeraHashSenha(QStringLiteral("X"));
    const QString b = FGeraHashSenha(QStringLiteral("X"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(FConfereSenha(QStringLiteral("X"), a));
    EXPECT_TRUE(FConfereSenha(QStringLiteral("X"), b));
}

TEST(HashSenha, TextoGravadoInvalidoNuncaConfere)
{
    // Older rows kept the reversible 24-digit form; they never admit anyone.
    for (const char *gravado : {"", "123456789012345678901234", "pbkdf2-sha256$0$AAAA$AAAA",
                                "pbkdf2-sha256$1000$$", "md5$1$a$b", "pbkdf2-sha256$1000$QUJD$QUJD"})
        EXPECT_FALSE(FConfereSenha(QStringLiteral("ABC"), QString::fromUtf8(gravado))) << gravado;
}

TEST(HashSenha, CustoGravadoNoTextoValeNaConferencia)
{
    iteracoesHashSenha() = 2000;
    const QString h = FGeraHashSenha(QStringLiteral("S"));
    iteracoesHashSenha() = 1000;
    EXPECT_TRUE(FConfereSenha(QStringLiteral("S"), h));
}
