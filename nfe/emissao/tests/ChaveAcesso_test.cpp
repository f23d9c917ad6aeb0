// The access key: check digits of known keys (every remainder, 0 and 1 among them), the key's layout
// from its parts, and parts that cannot make a key.

#include "nfe/emissao/ChaveAcesso.h"

#include <gtest/gtest.h>

#include <set>

using namespace nfe;

TEST(ChaveAcesso, DigitoDeChavesConhecidas)
{
    struct Caso
    {
        const char *chave43;
        int digito;
        int resto; // what the sum leaves, to show each branch of the rule is covered
    };
    const Caso casos[] = {
        {"3510101234567800019555001000000001100000002", 0, 0},
        {"3510101234567800019555001000000001100000008", 0, 1},
        {"3510101234567800019555001000000001100000003", 9, 2},
        {"3510101234567800019555001000000001100000009", 8, 3},
        {"3510101234567800019555001000000001100000004", 7, 4},
        {"3510101234567800019555001000000001100000013", 6, 5},
        {"3510101234567800019555001000000001100000005", 5, 6},
        {"3510101234567800019555001000000001100000000", 4, 7},
        {"3510101234567800019555001000000001100000006", 3, 8},
        {"3510101234567800019555001000000001100000001", 2, 9},
        {"3510101234567800019555001000000001100000007", 1, 10},
        {"3511011234567800019555001000000123100000123", 5, 6},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FDigitoChaveAcesso(QString::fromLatin1(c.chave43)), c.digito)
            << c.chave43 << " resto " << c.resto;
    EXPECT_EQ(FDigitoChaveAcesso(QStringLiteral("351010123456780001955500100000000110000000")), -1);
    EXPECT_EQ(FDigitoChaveAcesso(QStringLiteral("351010123456780001955500100000000110000000X")), -1);
}

TEST(ChaveAcesso, ChaveDasPartes)
{
    const PartesChaveAcesso partes{
        QStringLiteral("35"), QStringLiteral("1010"), QStringLiteral("12345678000195"), QStringLiteral("1"),
        QStringLiteral("1"),  QStringLiteral("1"),    QStringLiteral("00000002")};
    EXPECT_EQ(FMontaChaveAcesso(partes), QStringLiteral("35101012345678000195550010000000011000000020"));

    struct Caso
    {
        const char *nome;
        PartesChaveAcesso partes;
    };
    PartesChaveAcesso serieLonga = partes;
    serieLonga.serie = QStringLiteral("1000");
    PartesChaveAcesso cnpjComPontos = partes;
    cnpjComPontos.cnpj = QStringLiteral("12.345.678/0001-95");
    PartesChaveAcesso semUF = partes;
    semUF.cUF.clear();
    for (const Caso &c :
         {Caso{"série longa", serieLonga}, Caso{"CNPJ com pontos", cnpjComPontos}, Caso{"sem UF", semUF}})
        EXPECT_EQ(FMontaChaveAcesso(c.partes), QString()) << c.nome;
}

TEST(ChaveAcesso, CodigoNumericoAleatorio)
{
    std::set<QString> vistos;
    for (int i = 0; i < 50; ++i) {
        const QString c = FCodigoNumericoNFe();
        ASSERT_EQ(c.size(), 8);
        vistos.insert(c);
    }
    EXPECT_GT(vistos.size(), 45u);
    EXPECT_EQ(FCodigoUF(QStringLiteral("sp")), QStringLiteral("35"));
    EXPECT_EQ(FCodigoUF(QStringLiteral("XX")), QString());
    EXPECT_EQ(FCodigoUF(QStringLiteral(" mg ")), QStringLiteral("31"));
    // Letters only: a code is not a state's letters (the plate's state is checked by this).
    EXPECT_EQ(FCodigoUF(QStringLiteral("35")), QString());
}
