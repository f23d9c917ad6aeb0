#include "pdv/impressao/ArquivoAuxiliarEcf.h"
#include "pdv/impressao/Gaveta.h"
#include "printing/DestinoImpressao.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

QByteArray leArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ArquivoAuxiliarEcf, NumerosSemSeparadorZeradosAEsquerda)
{
    struct Caso
    {
        const char *valor;
        int decimais;
        const char *esperado;
    };
    const Caso casos[] = {{"12.5", 2, "000001250"},       {"2", 3, "000002000"},
                          {"1.999", 3, "000001999"},      {"-12.5", 2, "0000-1250"},
                          {"0", 2, "000000000"},          {"1234567.891", 2, "123456789"},
                          {"12345678.9", 2, "234567890"}, // too long: the rightmost digits
                          {"0.0005", 3, "000000001"}};
    for (const Caso &c : casos)
        EXPECT_EQ(FNumeroAuxiliarEcf(D(c.valor), c.decimais, 9), S(c.esperado)) << c.valor;
}

TEST(ArquivoAuxiliarEcf, LinhasDeLarguraFixaEmCp1252)
{
    DadosAuxiliarEcf d;
    d.dataMovimento = QDate(2026, 3, 10);
    d.codVendedor = S("1");
    d.desconto = D("-12.5");
    d.observacao1 = S("  Entregar à tarde\r\nportão azul, ") + QString(60, QLatin1Char('x'));
    d.codCliente = S("00000007");
    d.itens = {{S("000020"), D("2"), D("1.999")}, {S("000010"), D("0.5"), D("10")}};
    const QByteArray esperado =
        "0KVZ INFORMATICAARQUIVO DE IMPORTACAO DE VENDAS AUXILIAR (CORVANE)10032026\r\n"
        "1"
        "0001"
        "0000-1250"
        "000000000"
        "Entregar \xE0 tarde  port\xE3o azul, xxxxxxxxxxxxxxxxx  "
        "00000007"
        "   \r\n"
        "2000010000000500000010000\r\n"
        "2000020000002000000001999\r\n";
    EXPECT_EQ(FConteudoAuxiliarEcf(d), esperado);

    // Line 1 keeps its width whatever the stored codes are.
    d.codVendedor = S("12345");
    d.codPrazo = S("7");
    d.observacao1.clear();
    const QList<QByteArray> linhas = FConteudoAuxiliarEcf(d).split('\n');
    EXPECT_EQ(linhas[1],
              QByteArray("12345") + "0000-1250" + "000000000" + QByteArray(50, ' ') + "00000007" + "007\r");
}

TEST(ArquivoAuxiliarEcf, PastaConfiguradaSoQuandoForPasta)
{
    QTemporaryDir pasta;
    const QString padrao = S("/padrao");
    QFile arquivo(pasta.filePath(S("arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    EXPECT_EQ(FPastaAuxiliarEcf(pasta.path(), padrao), pasta.path());
    EXPECT_EQ(FPastaAuxiliarEcf(S("  ") + pasta.path() + S(" "), padrao), pasta.path());
    EXPECT_EQ(FPastaAuxiliarEcf(QString(), padrao), padrao);
    EXPECT_EQ(FPastaAuxiliarEcf(pasta.filePath(S("falta")), padrao), padrao);
    EXPECT_EQ(FPastaAuxiliarEcf(arquivo.fileName(), padrao), padrao);
    EXPECT_FALSE(FPastaExportacaoPrograma().startsWith(S("C:")));
}

TEST(Gaveta, CincoBytesNumaEscritaNoDispositivo)
{
    QTemporaryDir pasta;
    const QString dispositivo = pasta.filePath(S("lp0"));
    QFile velho(dispositivo);
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("resto de outra impressao");
    velho.close();
    EXPECT_EQ(AbreGavetaClick(dispositivo), QString());
    EXPECT_EQ(leArquivo(dispositivo), QByteArray::fromHex("1B401B76D2"));

    EXPECT_EQ(AbreGavetaClick(pasta.filePath(S("falta/lp0"))),
              S("Não foi possível abrir a gaveta na porta %1.").arg(pasta.filePath(S("falta/lp0"))));
}

TEST(Gaveta, FilaEmModoBrutoEPortaPadraoLpt1)
{
    QStringList chamada;
    QByteArray enviado;
    impressao::defineExecutor([&](const QString &programa, const QStringList &args) {
        chamada = QStringList{programa} + args;
        enviado = leArquivo(args.last());
        return true;
    });
    impressao::defineFilasConhecidas({S("balcao")}, S("balcao"));
    EXPECT_EQ(AbreGavetaClick(S("balcao")), QString());
    EXPECT_EQ(chamada.mid(0, 6), (QStringList{S("lp"), S("-d"), S("balcao"), S("-o"), S("raw"), S("--")}));
    EXPECT_EQ(enviado, QByteArray::fromHex("1B401B76D2"));
    EXPECT_FALSE(QFile::exists(chamada.last())); // the spool file does not stay behind

    chamada.clear();
    EXPECT_EQ(AbreGavetaClick(S("desconhecida")),
              S("Não foi possível abrir a gaveta na porta desconhecida."));
    EXPECT_TRUE(chamada.isEmpty());
    impressao::defineExecutor({});
    impressao::limpaFilasConhecidas();

    // No port: "LPT1", the first parallel port; the test machine has none to write to.
    if (!QFile::exists(S("/dev/lp0"))) {
        EXPECT_EQ(AbreGavetaClick(QString()), S("Não foi possível abrir a gaveta na porta LPT1."));
    }
}
