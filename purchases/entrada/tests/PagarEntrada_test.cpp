#include "purchases/entrada/PagarEntrada.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

TEST(PagarEntradaRegras, DocumentosExistentesQuebramALinhaNoSetimoENoDecimoSegundo)
{
    QStringList docs;
    for (int i = 1; i <= 12; ++i)
        docs << S("D%1").arg(i);
    EXPECT_EQ(compras::FMensagemDocumentosExistentes(docs),
              compras::kMsgDocumentosPagarExistentes +
                  S("D1;  D2;  D3;  D4;  D5;  D6;  \rD7;  D8;  D9;  D10;  D11;  \rD12;  "));
    EXPECT_EQ(compras::FMensagemDocumentosExistentes({S("X")}),
              compras::kMsgDocumentosPagarExistentes + S("X;  "));
}

TEST(PagarEntradaRegras, OrigemDoCaixaCortadaEm12)
{
    EXPECT_EQ(compras::FDocOrigemCaixa(S("000012"), S("123456789")), S("01000012123456789").left(12));
    EXPECT_EQ(compras::FDocOrigemCaixa(S("000012"), S("55")), S("0100001255"));
}
