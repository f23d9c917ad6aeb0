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

TEST(PagarEntradaRegras, DiferencaDaOrdemSoAcimaDeUmCentavo)
{
    struct Caso
    {
        const char *oc, *nf, *diferenca;
    };
    for (const Caso &c : {Caso{"1000", "900", "100"}, Caso{"900.004", "900", "0"},
                          Caso{"900.005", "900", "0.01"}, Caso{"0", "900", "0"}, Caso{"800", "900", "0"}})
        EXPECT_EQ(compras::FDiferencaOC(D(c.oc), D(c.nf)), D(c.diferenca)) << c.oc;
}

TEST(PagarEntradaRegras, RateioDasParcelasPelaDiferenca)
{
    std::array<compras::ParcelaEntrada, 12> p{};
    p[0] = {S("10/04/2026"), D("450"), S("A")};
    p[1] = {S("10/05/2026"), D("450"), S("B")};
    const auto r = compras::PRateiaParcelasOC(p, D("100"), D("900"));
    EXPECT_EQ(r[0].valor, D("50"));
    EXPECT_EQ(r[1].valor, D("50"));
    EXPECT_EQ(r[0].vencimento, p[0].vencimento);
    EXPECT_EQ(compras::PRateiaParcelasOC(p, D("100"), D("0"))[0].valor, D("450"));
}

TEST(PagarEntradaRegras, OrigemDoCaixaCortadaEm12)
{
    EXPECT_EQ(compras::FDocOrigemCaixa(S("000012"), S("123456789")), S("01000012123456789").left(12));
    EXPECT_EQ(compras::FDocOrigemCaixa(S("000012"), S("55")), S("0100001255"));
}
