#include "nfe/danfe/Danfe.h"

#include "nfe/danfe/tests/NFeGerada.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}

void aplicacaoGrafica()
{
    static int argc = 1;
    static char nome[] = "nfe_danfe_tests";
    static char *argv[] = {nome, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

QString executa(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page, as pdftotext reads it.
QStringList paginas(const QString &pdf)
{
    QStringList p =
        executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(u'\f');
    if (!p.isEmpty() && p.last().trimmed().isEmpty())
        p.removeLast();
    return p;
}

// What zbarimg decodes on the first page rendered at 300 dpi.
QString codigoLido(const QString &pdf, const QString &pasta)
{
    const QString png = pasta + QStringLiteral("/pagina");
    executa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    return executa(QStringLiteral("zbarimg"),
                   {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                    QStringLiteral("-Scode128.enable"), png + QStringLiteral(".png")})
        .trimmed();
}

class DanfeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplicacaoGrafica(); }
    void SetUp() override
    {
        for (const char *p : {"pdftotext", "pdftoppm", "zbarimg"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty())
                GTEST_SKIP() << p << " is not installed";
    }
    QString gerada(const teste::OpcoesNFeGerada &o)
    {
        const QString caminho = pasta.filePath(QStringLiteral("gerada.xml"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(teste::nfeGerada(o));
        return caminho;
    }
    QString pdf(const QString &xml, const nfe::ProtocoloDanfe &protocolo = {})
    {
        const QString saida = pasta.filePath(QStringLiteral("danfe.pdf"));
        nfe::PGeraDanfePdf(xml, protocolo, saida);
        return saida;
    }
    QTemporaryDir pasta;
};

const QString kFixture = QStringLiteral(NFE_DADOS_TESTE "/NFe-assinada.xml");

TEST_F(DanfeTest, FixtureShowsKeyPartiesTotalsItemsAndDecodesTheBarCode)
{
    const QString saida =
        pdf(kFixture, {QStringLiteral("135110000012345"), QStringLiteral("2011-01-10T14:31:05")});
    const QStringList p = paginas(saida);
    ASSERT_EQ(p.size(), 1);
    const QString &t = p[0];
    for (const char *esperado :
         {"3511 0112 3456 7800 0195 5500 1000 0001 2310 0000 1235", "Nº 000.000.123", "SÉRIE 1", "FOLHA 1/1",
          "POSTO EXEMPLO LTDA", "12.345.678/0001-95", "VENDA DE MERCADORIA",
          "135110000012345 - 10/01/2011 14:31:05", "TRANSPORTADORA CLIENTE SA", "98.765.432/0001-98",
          "CAMPINAS", "13000-000", "10/01/2011", "14:30:00",
          // totals
          "51,00", "9,18", "130,90", "5,10", "136,00",
          // carrier and volumes (two volumes added)
          "FRETES RAPIDOS LTDA", "0-EMITENTE", "17,500", "16,750", "CAIXA",
          // instalments
          "123/1", "10/02/2011", "45,34", "123/3",
          // items
          "OLEO LUBRIFICANTE 20W50", "LOTE 77", "FILTRO DE AR", "ADITIVO RADIADOR", "27101932", "0102",
          "2,0000", "25,5000", "18,00", "10,00",
          // a medicine: its CST of substitution and its maximum price
          "ANALGESICO 500MG", "060", "PMC: R$ 12,90",
          // additional data and the homologation mark
          "PEDIDO 456; ENTREGA NO BALCAO", "SEM VALOR FISCAL"})
        EXPECT_TRUE(t.contains(S(esperado))) << esperado << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(S("CONTINGÊNCIA")));
    EXPECT_EQ(codigoLido(saida, pasta.path()), S("35110112345678000195550010000001231000001235"));
}

TEST_F(DanfeTest, HundredTwentyItemsGoOnContinuationPagesEachOnce)
{
    const QString saida =
        pdf(gerada({}), {QStringLiteral("135110000099999"), QStringLiteral("2011-02-15T10:00:00")});
    const QStringList p = paginas(saida);
    ASSERT_GE(p.size(), 3);
    const QRegularExpression item(QStringLiteral("PRODUTO GERADO (P\\d{4})"));
    QStringList vistos;
    for (int i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Every page carries the key, the number and its page of the whole.
        EXPECT_TRUE(p[i].contains(S("3511 0212 3456 7800 0195 5500 2000 0045 6710 0004 5679")));
        EXPECT_TRUE(p[i].contains(S("Nº 000.004.567")));
        EXPECT_TRUE(p[i].contains(QStringLiteral("FOLHA %1/%2").arg(i + 1).arg(p.size())));
        int naPagina = 0;
        for (auto m = item.globalMatch(p[i]); m.hasNext(); ++naPagina)
            vistos << m.next().captured(1);
        EXPECT_GT(naPagina, 0);
        if (i > 0) {
            EXPECT_TRUE(p[i].contains(S("DADOS DO PRODUTO/SERVIÇO (CONTINUAÇÃO)")));
        }
    }
    QStringList esperados;
    for (int i = 1; i <= 120; ++i)
        esperados << QString::fromLatin1(teste::codigoItemGerado(i));
    EXPECT_EQ(vistos, esperados);
    // Totals and the recipient only on the first page; production: no homologation mark.
    EXPECT_TRUE(p[0].contains(S("6.120,00")));
    EXPECT_TRUE(p[0].contains(S("529.982.247-25")));
    EXPECT_FALSE(p[1].contains(S("MARIA DAS GRACAS FROTAS")));
    EXPECT_FALSE(p.join(u' ').contains(S("SEM VALOR FISCAL")));
    EXPECT_EQ(codigoLido(saida, pasta.path()), S("35110212345678000195550020000045671000045679"));
}

TEST_F(DanfeTest, ContingencyShowsItsTextInPlaceOfTheProtocol)
{
    struct Caso
    {
        const char *tpEmis;
        const char *texto;
    };
    for (const Caso &c : {Caso{"2", "DANFE EM CONTINGÊNCIA - FS"}, Caso{"4", "DANFE EM CONTINGÊNCIA - DPEC"},
                          Caso{"5", "DANFE EM CONTINGÊNCIA - FS-DA"}}) {
        SCOPED_TRACE(c.tpEmis);
        teste::OpcoesNFeGerada o;
        o.itens = 3;
        o.tpEmis = c.tpEmis;
        o.tpAmb = "2";
        o.dhCont = "2011-02-15T09:12:00";
        o.xJust = "FALHA DE COMUNICACAO COM A SEFAZ";
        const QString t = paginas(pdf(gerada(o))).join(u'\n');
        EXPECT_TRUE(t.contains(S(c.texto))) << t.toStdString();
        EXPECT_TRUE(t.contains(S("15/02/2011 09:12:00")));
        EXPECT_TRUE(t.contains(S("FALHA DE COMUNICACAO COM A SEFAZ")));
        EXPECT_TRUE(t.contains(S("SEM VALOR FISCAL")));
    }
}

TEST(DanfeFuncoes, KeyGroupsAndContingencyTexts)
{
    EXPECT_EQ(nfe::FChaveEmGrupos(S("35110112345678000195550010000001231000001235")),
              S("3511 0112 3456 7800 0195 5500 1000 0001 2310 0000 1235"));
    EXPECT_EQ(nfe::FChaveEmGrupos(QString()), QString());
    EXPECT_TRUE(nfe::FTextoContingenciaDanfe(S("1")).isEmpty());
    EXPECT_TRUE(nfe::FTextoContingenciaDanfe(QString()).isEmpty());
    // Subset C: 22 pairs of digits, start, check and stop make 277 modules.
    const nfe::BarrasCodigo b = nfe::FBarrasCode128(S("35110112345678000195550010000001231000001235"));
    EXPECT_EQ(b.modulos, 277);
    EXPECT_EQ(nfe::FBarrasCode128(QString()).modulos, 0);
}

TEST_F(DanfeTest, UnreadableNFeOrPdfPathIsRefusedWithItsReason)
{
    const QString quebrado = pasta.filePath(QStringLiteral("quebrado.xml"));
    QFile f(quebrado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe>");
    f.close();
    try {
        pdf(quebrado);
        ADD_FAILURE() << "no refusal";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Não foi possível ler a NF-e para o DANFE:")))
            << e.texto().toStdString();
    }
    EXPECT_THROW(nfe::PGeraDanfePdf(kFixture, {}, pasta.filePath(QStringLiteral("nao/existe/danfe.pdf"))),
                 shell::ErroNegocio);
}

} // namespace
