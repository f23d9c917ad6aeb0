#include "nfe/servicos/FuncoesNFe.h"

#include <gtest/gtest.h>

using namespace nfe;

TEST(FuncoesNFe, SomenteDigitos)
{
    EXPECT_EQ(FSomenteNumerosNFe(QStringLiteral("12.345-67/8")), QStringLiteral("12345678"));
    // Other scripts' digits are not 0-9: a document number keeps only what the forms accept.
    EXPECT_EQ(FSomenteNumerosNFe(QStringLiteral("a١٢3 b")), QStringLiteral("3"));
    EXPECT_EQ(FSomenteNumerosNFe(QString()), QString());
}

// What goes inside a batch or an nfeProc: no byte-order mark, no declaration, nothing else touched.
TEST(FuncoesNFe, DocumentoSemDeclaracao)
{
    const struct
    {
        const char *entrada, *saida;
    } casos[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NFe a=\"1\"/>\n", "<NFe a=\"1\"/>"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><NFe/>", "<NFe/>"},
        {"  <NFe><x>?></x></NFe>", "<NFe><x>?></x></NFe>"},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(nfe::FSemDeclaracaoXml(QByteArray(c.entrada)), QByteArray(c.saida)) << c.entrada;
}
