#include "nfe/transmissao/RequisicoesNFe.h"
#include "nfe/transmissao/TransmissaoNFe.h"
#include "nfe/validacao/ValidadorXml.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace nfe;

namespace {

QString esquema(const char *nome)
{
    return QStringLiteral(NFE_TRANSMISSAO_ESQUEMAS "/") + QLatin1String(nome);
}

TEST(RequisicoesNFe, JustificativaDe15a255Caracteres)
{
    struct Caso
    {
        QString texto;
        bool aceita;
    };
    const Caso casos[] = {
        {QString(14, QLatin1Char('a')), false},
        {QString(15, QLatin1Char('a')), true},
        {QString(255, QLatin1Char('a')), true},
        {QString(256, QLatin1Char('a')), false},
        // Blanks and line breaks count once, as they are sent.
        {QStringLiteral("  nota   emitida\r\n em  duplicidade "), true},
        {QStringLiteral("  curta    demais\r\n"), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FConfereJustificativaNFe(c.texto).isEmpty(), c.aceita) << c.texto.toStdString();
    EXPECT_EQ(FConfereJustificativaNFe(QStringLiteral("curta")),
              "A justificativa deve ter de 15 a 255 caracteres (tem 5).");
}

// The requests that need no signature validate as built; text is escaped.
TEST(RequisicoesNFe, PedidosValidamNoEsquema)
{
    const QString chave = QStringLiteral("35110112345678000195550010000001231000001235");
    EXPECT_EQ(FErrosEsquema(FConsStatServ(QStringLiteral("2"), QStringLiteral("35")),
                            esquema("consStatServ_v2.00.xsd")),
              QStringList());
    EXPECT_EQ(FErrosEsquema(FConsReciNFe(QStringLiteral("1"), QStringLiteral("351000000012345")),
                            esquema("consReciNFe_v2.00.xsd")),
              QStringList());
    EXPECT_EQ(FErrosEsquema(FConsSitNFe(QStringLiteral("2"), chave), esquema("consSitNFe_v2.01.xsd")),
              QStringList());
    // Unsigned, so only the signature is missing.
    const QStringList canc =
        FErrosEsquema(FCancNFe(QStringLiteral("2"), chave, QStringLiteral("135110000123456"),
                               QStringLiteral("Cliente <desistiu> & voltou")),
                      esquema("cancNFe_v2.00.xsd"));
    ASSERT_EQ(canc.size(), 1);
    EXPECT_TRUE(canc[0].contains(QStringLiteral("Signature"))) << canc[0].toStdString();
    EXPECT_TRUE(FCancNFe(QStringLiteral("2"), chave, QStringLiteral("1"), QStringLiteral("a <b> & c"))
                    .contains("<xJust>a &lt;b&gt; &amp; c</xJust>"));
    // A key that is not one never passes.
    EXPECT_FALSE(FErrosEsquema(FConsSitNFe(QStringLiteral("2"), QStringLiteral("3511")),
                               esquema("consSitNFe_v2.01.xsd"))
                     .isEmpty());
}

TEST(RequisicoesNFe, IdDaInutilizacao)
{
    PedidoInutilizacao p;
    p.cUF = QStringLiteral("35");
    p.ano = 2011;
    p.cnpj = QStringLiteral("12345678000195");
    p.serie = 1;
    p.inicial = 130;
    p.final = 135;
    EXPECT_EQ(FIdInutilizacao(p), "ID35"
                                  "11"
                                  "12345678000195"
                                  "55"
                                  "001"
                                  "000000130"
                                  "000000135");
}

TEST(TransmissaoNFe, DataHoraDoRecebimentoPorPosicao)
{
    EXPECT_EQ(FDataHoraRecebimento(QStringLiteral("2011-05-10T14:32:05")),
              QDateTime(QDate(2011, 5, 10), QTime(14, 32, 5)));
    EXPECT_EQ(FDataHoraRecebimento(QStringLiteral("2011-05-10T14:32:05-03:00")),
              QDateTime(QDate(2011, 5, 10), QTime(14, 32, 5)));
    EXPECT_FALSE(FDataHoraRecebimento(QStringLiteral("2011-05-10")).isValid());
    EXPECT_FALSE(FDataHoraRecebimento(QString()).isValid());
}

TEST(TransmissaoNFe, ChaveDaNFeAssinada)
{
    EXPECT_EQ(FChaveDaNFe("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"2.00\" "
                          "Id=\"NFe35110112345678000195550010000001231000001235\">"),
              "35110112345678000195550010000001231000001235");
    EXPECT_EQ(FChaveDaNFe("<NFe><infNFe Id=\"NFe3511\">"), "");
    EXPECT_EQ(FChaveDaNFe("<nfeProc/>"), "");
}

} // namespace
