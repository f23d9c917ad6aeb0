#include "billing/boletos/BoletoCode.h"
#include "billing/boletos/Titulo.h"
#include "billing/boletos/ui/PaginaBoleto.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace boletos;

namespace {

TgbTitulo titulo(const char *valor, const QDate &vencimento, qint64 seq)
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("237"));
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234-5");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("0012345-6");
    t.Cedente.CodigoCedente = QStringLiteral("0012345-6");
    t.Cedente.Nome = QStringLiteral("POSTO CENTRAL LTDA");
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QString::number(seq).rightJustified(11, QLatin1Char('0'));
    t.ValorDocumento = D(valor);
    t.DataVencimento = vencimento;
    t.DataDocumento = QDate(2026, 1, 2);
    t.SeuNumero = QStringLiteral("000123-A");
    t.EspecieDocto = QStringLiteral("DM");
    t.Sacado.Nome = QStringLiteral("000001 - JOSÉ DA SILVA");
    t.Sacado.Endereco = {QStringLiteral("RUA DAS FLORES, 10"), QStringLiteral("CENTRO"),
                         QStringLiteral("12345678"), QStringLiteral("SÃO PAULO"), QStringLiteral("SP")};
    t.Instrucoes << QStringLiteral("APÓS O VENCIMENTO COBRAR MORA DE R$ 1,00 AO DIA");
    return t;
}

TFBoletaPersonal pagina(const TgbTitulo &t)
{
    TFBoletaPersonal rel;
    PLegendasBoletaPersonal(t, rel);
    t.PPreencheBoletaPersonal(rel);
    return rel;
}

TFBoletaPersonal pagina(const char *valor, const QDate &vencimento, qint64 seq)
{
    return pagina(titulo(valor, vencimento, seq));
}

// The page at 300 dpi, as a scanner would see it.
QImage imagem300(const TFBoletaPersonal &rel)
{
    const double dpmm = 300 / 25.4;
    QImage img(int(210 * dpmm), int(297 * dpmm), QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(int(dpmm * 1000));
    img.setDotsPerMeterY(int(dpmm * 1000));
    QPainter p(&img);
    desenhaBoleto(p, QRectF(10 * dpmm, 10 * dpmm, 190 * dpmm, 277 * dpmm), rel);
    return img;
}

// What zbarimg reads off the page at 300 dpi.
QString lidoPorZbar(const TFBoletaPersonal &rel, const QString &zbarimg, const QString &png)
{
    if (!imagem300(rel).save(png))
        return QStringLiteral("(page not saved)");
    QProcess zbar;
    zbar.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                         QStringLiteral("-Si25.enable"), png});
    if (!zbar.waitForFinished(60000))
        return QStringLiteral("(zbarimg did not finish)");
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

// Empty where zbarimg is absent; on CI its absence fails the test.
QString zbarimgOuPula()
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty() && qEnvironmentVariableIsSet("CI"))
        ADD_FAILURE() << "zbarimg is missing on CI (zbar-tools)";
    return zbarimg;
}

} // namespace

TEST(PaginaBoleto, OtherBanksDecodeToo)
{
    teste::aplicacao();
    const QString zbarimg = zbarimgOuPula();
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg not installed here (zbar-tools): bar code reading not checked";
    QTemporaryDir dir;
    const struct
    {
        const char *banco;
        const char *carteira;
        int modelo;
        const char *convenio;
        const char *numero;
        bool registro = true;
    } casos[] = {
        {"001", "18-019", 0, "123456", "12345600042"},
        {"001", "18-019", 0, "1234567", "12345670000000042"},
        {"104", "RG", 11, "123456", "000000000000042"},
        {"104", "SR", 2, "87000012345", "9000000042"},
        {"104", "SR", 9, "123456", "000000000000000042"},
        {"341", "109", 0, "", "12345678"},
        {"033", "101", 12, "1234567", "000000000042"},
        {"356", "20", 0, "", "0000042"},
        {"409", "RG", 0, "", "0000000042"},
        {"409", "SR", 0, "1234567", "00000000000042", false},
        {"756", "1", 1, "1-9", "21"},
    };
    for (const auto &c : casos) {
        TgbTitulo t = titulo("1234.56", QDate(2026, 1, 5), 42);
        t.Cedente.ContaBancaria.Banco.setCodigo(QString::fromLatin1(c.banco));
        t.Carteira = QString::fromLatin1(c.carteira);
        t.ModeloCobranca = c.modelo;
        t.ComRegistro = c.registro;
        t.Convenio = QString::fromLatin1(c.convenio);
        t.NossoNumero = QString::fromLatin1(c.numero);
        const TFBoletaPersonal rel = pagina(t);
        EXPECT_EQ(rel.codigoBarras.left(3), QString::fromLatin1(c.banco));
        EXPECT_EQ(lidoPorZbar(rel, zbarimg, dir.filePath(QStringLiteral("boleto.png"))), rel.codigoBarras)
            << c.banco;
        if (qEnvironmentVariableIsSet("CORVANE_OLHAR_TELA"))
            imagem300(rel).save(QStringLiteral("/tmp/boleto_olhar_%1.png").arg(QLatin1String(c.banco)));
    }
}

TEST(PaginaBoleto, AnIndependentReaderDecodesTheBarCode)
{
    teste::aplicacao();
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "zbarimg is missing on CI (zbar-tools)";
        GTEST_SKIP() << "zbarimg not installed here (zbar-tools): bar code reading not checked";
    }
    QTemporaryDir dir;
    for (const auto &[valor, venc] :
         {std::pair{"0.01", QDate(2025, 2, 22)}, std::pair{"99999999.99", QDate()},
          std::pair{"1234.56", QDate(2026, 1, 5)}}) {
        const TFBoletaPersonal rel = pagina(valor, venc, 42);
        const QString png = dir.filePath(QStringLiteral("boleto.png"));
        ASSERT_TRUE(imagem300(rel).save(png));
        QProcess zbar;
        zbar.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                             QStringLiteral("-Si25.enable"), png});
        ASSERT_TRUE(zbar.waitForFinished(60000));
        EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), rel.codigoBarras) << valor;
        EXPECT_EQ(rel.codigoBarras.size(), 44);
    }
}

TEST(PaginaBoleto, PageShowsTheLineAndWritesAPdf)
{
    teste::aplicacao();
    const TFBoletaPersonal rel = pagina("1234.56", QDate(2026, 1, 5), 42);
    EXPECT_TRUE(BoletoCode::confereLinha(rel.linhaDigitavel).valida());
    QTemporaryDir dir;
    QList<TFBoletaPersonal> varias;
    for (int i = 0; i < 24; ++i)
        varias << pagina("10.00", QDate(2026, 2, 1).addDays(30 * i), 100 + i);
    const QString pdf = dir.filePath(QStringLiteral("boletos.pdf"));
    ASSERT_TRUE(gravaBoletosPdf(pdf, varias));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 24) << "one page per boleto";
    if (qEnvironmentVariableIsSet("CORVANE_OLHAR_TELA"))
        imagem300(rel).save(QStringLiteral("/tmp/boleto_olhar.png"));
}
