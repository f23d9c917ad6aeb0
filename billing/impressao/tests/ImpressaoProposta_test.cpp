#include "billing/impressao/ImpressaoProposta.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

ItemProposta itemProposta(const QString &codigo, const QString &codTribut, const QString &descricao)
{
    return {FLinhaDe({{QStringLiteral("CODPROD"), codigo},
                      {QStringLiteral("QUANTIDADE"), D("2")},
                      {QStringLiteral("PRECOUNIT"), D("10")},
                      {QStringLiteral("ALIQICM"), D("18")},
                      {QStringLiteral("CODTRIBUT"), codTribut}}),
            QStringLiteral("UN"), descricao};
}

DadosProposta proposta(std::vector<ItemProposta> itens, const QString &dadosAdic = {})
{
    DadosProposta d;
    d.cliente = FLinhaDe({{QStringLiteral("NOME"), QStringLiteral("CLIENTE")},
                          {QStringLiteral("FONE"), QString()},
                          {QStringLiteral("FAX"), QStringLiteral("81-3333-0000")}});
    d.notas = {{FLinhaDe({{QStringLiteral("NUMNF"), QStringLiteral("00000010")},
                          {QStringLiteral("TOTALNF"), D("40")},
                          {QStringLiteral("DADOSADIC"), dadosAdic}}),
                std::move(itens), std::nullopt, QString()}};
    return d;
}

QStringList imprime(const DadosProposta &d)
{
    SaidaGravada s;
    PImpNFComProp(s, d);
    return s.linhas();
}

} // namespace

TEST(ImpressaoProposta, LinhasDaPropostaReduzemAsLinhasEmBranco)
{
    const QString tres = QStringLiteral("LINHA UM\nLINHA DOIS\nLINHA TRES UNITARIO 10,00");
    const QString uma = QStringLiteral("SO UMA LINHA UNITARIO");
    const QStringList l =
        imprime(proposta({itemProposta(QStringLiteral("000001"), QStringLiteral("00"), tres),
                          itemProposta(QStringLiteral("000002"), QStringLiteral("00"), uma)}));
    // 8 blank lines, the header's 18 lines, 4 blank lines: the items start at line 30.
    EXPECT_EQ(l[30].mid(25), QStringLiteral("LINHA UM"));
    EXPECT_EQ(l[31].mid(25), QStringLiteral("LINHA DOIS"));
    EXPECT_TRUE(l[32].mid(25).startsWith(QStringLiteral("LINHA TRES")));
    EXPECT_TRUE(l[33].mid(25).startsWith(QStringLiteral("SO UMA LINHA")));
    // Count 6: 27 blank lines and 2 more before the footer.
    for (int i = 34; i < 34 + 29; ++i)
        EXPECT_TRUE(l[i].isEmpty()) << i;
    EXPECT_FALSE(l[34 + 29].trimmed().isEmpty());
    // The client has no phone: its fax.
    EXPECT_EQ(l[22].mid(55, 12), QStringLiteral("81-3333-0000"));
    EXPECT_EQ(l[22].left(23), QStringLiteral("  Cidade nao encontrada"));
}

TEST(ImpressaoProposta, CodigoTributarioEmpurraOsValores)
{
    const QStringList l =
        imprime(proposta({itemProposta(QStringLiteral("000001"), QStringLiteral("000"), QString())}));
    const QString &item = l[30];
    EXPECT_EQ(item.mid(91, 3), QStringLiteral("000"));
    EXPECT_EQ(item.mid(94, 14), QStringLiteral("         10,00"));
    EXPECT_EQ(item.mid(115, 14), QStringLiteral("         20,00"));
    EXPECT_EQ(item.mid(139, 14), QStringLiteral("         18,00"));
    // No "UNITARIO": no description, the values on the item's line.
    EXPECT_EQ(item.left(19), QStringLiteral("   2     UN  000001"));
}

TEST(ImpressaoProposta, DadosAdicionaisEmLinhasDe43SemPerda)
{
    const QStringList cem = FLinhasDadosAdicionais(QString(50, QLatin1Char('A')) + QStringLiteral("\r\n") +
                                                   QString(50, QLatin1Char('B')));
    ASSERT_EQ(cem.size(), 4);
    EXPECT_EQ(cem[0].size(), 43);
    EXPECT_EQ(cem[1].size(), 43);
    EXPECT_EQ(cem[2].size(), 14);
    EXPECT_TRUE(cem[3].isEmpty());
    // Beyond 172 characters the text goes on in further lines instead of being cut.
    const QStringList longo = FLinhasDadosAdicionais(QString(200, QLatin1Char('X')));
    ASSERT_EQ(longo.size(), 5);
    EXPECT_EQ(longo[4].size(), 200 - 172);
}

TEST(ImpressaoProposta, QuebraMantemPalavrasInteiras)
{
    const QStringList l = FQuebraProposta(QStringLiteral("AAAA BBBB CCCC\nDD"), 9);
    EXPECT_EQ(l, (QStringList{QStringLiteral("AAAA BBBB"), QStringLiteral("CCCC"), QStringLiteral("DD")}));
    EXPECT_EQ(FQuebraProposta(QString(12, QLatin1Char('Z')), 5),
              (QStringList{QStringLiteral("ZZZZZ"), QStringLiteral("ZZZZZ"), QStringLiteral("ZZ")}));
}
