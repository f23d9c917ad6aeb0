#include "purchases/entrada/Transferencias.h"

#include <gtest/gtest.h>

// Only a transfer operation that makes no receivables, accounting or payables receives transfers; a blank
// flag is not "N".
TEST(Transferencias, OperacaoQueRecebeTransferencia)
{
    struct Caso
    {
        const char *transf, *rec, *ctb, *pagar;
        bool recebe;
    };
    const Caso casos[] = {
        {"1", "N", "N", "N", true},  {"0", "N", "N", "N", false}, {"1", "S", "N", "N", false},
        {"1", "N", "S", "N", false}, {"1", "N", "N", "S", false}, {"1", "N", "N", "", false},
        {"", "N", "N", "N", false},
    };
    for (const Caso &c : casos) {
        compras::OperacaoEntrada op;
        op.colunas = {{QStringLiteral("TRANSFENTREFILIAIS"), QString::fromLatin1(c.transf)},
                      {QStringLiteral("GERAREC"), QString::fromLatin1(c.rec)},
                      {QStringLiteral("GERACTB"), QString::fromLatin1(c.ctb)},
                      {QStringLiteral("GERAPAGAR"), QString::fromLatin1(c.pagar)}};
        EXPECT_EQ(compras::FOperacaoRecebeTransferencia(&op), c.recebe)
            << c.transf << "/" << c.rec << "/" << c.ctb << "/" << c.pagar;
    }
    EXPECT_FALSE(compras::FOperacaoRecebeTransferencia(nullptr));
}
