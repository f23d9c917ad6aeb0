#include "billing/boletos/BoletaPersonal.h"
#include "billing/boletos/BoletoCode.h"
#include "billing/boletos/NossoNumero.h"
#include "billing/boletos/Titulo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace boletos;
namespace bc = boletos::BoletoCode;

namespace {

TgbTitulo titulo(const char *banco, const char *valor, QDate vencimento)
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(QString::fromLatin1(banco));
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234-5");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("0012345-6");
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QStringLiteral("00000000042");
    t.ValorDocumento = D(valor);
    t.DataVencimento = vencimento;
    return t;
}

QString refusal(const std::function<void()> &f)
{
    try {
        f();
    } catch (const shell::ErroNegocio &e) {
        return e.texto();
    }
    return {};
}

} // namespace

TEST(FatorVencimento, RestartsAt1000AfterTheLimit)
{
    const struct
    {
        QDate data;
        int fator;
    } casos[] = {
        {QDate(2000, 7, 3), 1000},   {QDate(2000, 7, 5), 1002},
        {QDate(2010, 11, 17), 4789}, {QDate(2025, 2, 20), 9998},
        {QDate(2025, 2, 21), 9999},  {QDate(2025, 2, 22), 1000},
        {QDate(2025, 2, 23), 1001},  {QDate(2049, 10, 13), 9999},
        {QDate(2049, 10, 14), 1000}, {QDate(), 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(bc::fatorVencimento(c.data), c.fator) << c.data.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(refusal([] { bc::fatorVencimento(QDate(2000, 7, 2)); }).isEmpty());
}

TEST(BoletoCode, CheckDigits)
{
    // modulo 10 with weights 2,1 from the right; general digit modulo 11 with 0, 10 and 11 as 1
    EXPECT_EQ(bc::modulo10(u"5555555555"), 0);
    EXPECT_EQ(bc::modulo10(u"0"), 0);
    EXPECT_EQ(bc::digitoGeral(u"5555555555"), 8);
    EXPECT_EQ(bc::digitoGeral(u"0000000000000000000000000000000000000000000"), 1);
}

TEST(BoletoCode, LineChecksAndConvertsBackForEveryTitle)
{
    const char *valores[] = {"0.01", "1.00", "1234.56", "99999999.99"};
    const QDate datas[] = {QDate(2025, 2, 21), QDate(2025, 2, 22), QDate(2030, 1, 1), QDate()};
    const QString livre = QStringLiteral("1234509000000000420012345");
    for (const char *banco : {"001", "033", "104", "237", "341", "356", "409", "756"})
        for (const char *v : valores)
            for (const QDate &d : datas) {
                const QString cb = bc::codigoBarras(QString::fromLatin1(banco), d, D(v), livre);
                ASSERT_EQ(cb.size(), 44);
                EXPECT_EQ(cb.left(3), QString::fromLatin1(banco));
                EXPECT_EQ(cb[3], QLatin1Char('9'));
                EXPECT_EQ(cb.mid(9, 10).toLongLong(), D(v).escalado(2));
                EXPECT_EQ(cb.mid(5, 4).toInt(), bc::fatorVencimento(d));
                EXPECT_EQ(cb.mid(19), livre);
                const QString linha = bc::linhaDigitavel(cb);
                ASSERT_EQ(linha.size(), 47);
                const bc::LinhaConferida volta = bc::confereLinha(bc::formataLinha(linha));
                ASSERT_TRUE(volta.valida()) << volta.erro.toStdString();
                EXPECT_EQ(volta.codigoBarras, cb);
                // a single changed digit is caught; in the value field only by the general digit,
                // whose 1 stands for three remainders
                for (int i = 0; i < (linha[32] == QLatin1Char('1') ? 33 : 47); ++i) {
                    QString errada = linha;
                    errada[i] = QChar(u'0' + (linha[i].digitValue() + 3) % 10);
                    EXPECT_FALSE(bc::confereLinha(errada).valida()) << banco << " pos " << i;
                }
            }
}

TEST(BoletoCode, RefusesMalformedInput)
{
    const QString livre(25, QLatin1Char('0'));
    EXPECT_FALSE(refusal([&] { bc::codigoBarras(QStringLiteral("01"), {}, D("1"), livre); }).isEmpty());
    EXPECT_FALSE(
        refusal([&] { bc::codigoBarras(QStringLiteral("001"), {}, D("1"), livre.left(24)); }).isEmpty());
    EXPECT_FALSE(
        refusal([&] { bc::codigoBarras(QStringLiteral("001"), {}, D("100000000.00"), livre); }).isEmpty());
    EXPECT_FALSE(refusal([&] { bc::codigoBarras(QStringLiteral("001"), {}, D("-1"), livre); }).isEmpty());
    EXPECT_EQ(bc::confereLinha(QStringLiteral("123")).erro,
              QStringLiteral("A linha digitável deve ter 47 dígitos."));
    EXPECT_FALSE(bc::confereLinha(QString(46, QLatin1Char('0')) + QLatin1Char('x')).valida());
}

TEST(NossoNumero, FormedByBank)
{
    const struct
    {
        const char *banco;
        const char *convenio;
        int modelo;
        int tipo;
        bool registro;
        qint64 seq;
        const char *esperado;
        const char *uso;
    } casos[] = {
        {"001", "1234567", 0, 0, false, 42, "12345670000000042", ""},
        {"001", "123456", 0, 0, false, 42, "12345600042", ""},
        {"104", "", 2, 1, false, 7, "0000000007", ""},
        {"104", "", 2, 2, false, 7, "9000000007", ""},
        {"104", "", 8, 3, false, 7, "500000007", ""},
        {"104", "", 2, 4, false, 7, "8500000007", ""},
        {"104", "", 2, 5, false, 7, "", ""},
        {"104", "", 9, 0, false, 7, "000000000000000007", ""},
        {"104", "", 11, 0, true, 7, "000000000000007", ""},
        {"237", "", 0, 0, false, 42, "00000000042", ""},
        {"341", "", 0, 0, false, 123456789, "23456789", ""},
        {"356", "", 0, 0, false, 42, "0000042", ""},
        {"033", "", 12, 0, false, 42, "000000000042", ""},
        {"033", "", 1, 0, false, 42, "0000042", ""},
        {"409", "", 0, 0, true, 42, "0000000042", "CVT 5539-5"},
        {"409", "", 0, 0, false, 42, "00000000000042", "CVT 7744-5"},
    };
    for (const auto &c : casos) {
        ParametrosNossoNumero p;
        p.banco = QString::fromLatin1(c.banco);
        p.convenio = QString::fromLatin1(c.convenio);
        p.modelo = c.modelo;
        p.tipoCarteira = c.tipo;
        p.digitoInicial = QStringLiteral("5");
        p.comRegistro = c.registro;
        p.sequencia = c.seq;
        const NossoNumeroFormado f = formaNossoNumero(p);
        EXPECT_TRUE(f.formado);
        EXPECT_EQ(f.nossoNumero, QString::fromLatin1(c.esperado))
            << c.banco << " " << c.modelo << "/" << c.tipo;
        EXPECT_EQ(f.usoDoBanco, QString::fromLatin1(c.uso));
    }
    ParametrosNossoNumero outro;
    outro.banco = QStringLiteral("756");
    outro.sequencia = 1;
    EXPECT_FALSE(formaNossoNumero(outro).formado);
}

TEST(NossoNumero, FromTheDocumentCode)
{
    ParametrosNossoNumero p;
    p.banco = QStringLiteral("001");
    p.convenio = QStringLiteral("123456");
    p.porDocumento = true;
    p.sequencia = 42;
    p.codDocto = QStringLiteral("00005678-B");
    EXPECT_EQ(formaNossoNumero(p).nossoNumero, QStringLiteral("12345656782"));
    p.codDocto = QStringLiteral("ABC"); // no digit: the generator's number
    EXPECT_EQ(formaNossoNumero(p).nossoNumero, QStringLiteral("00000000042"));
    p.banco = QStringLiteral("409");
    p.codDocto = QStringLiteral("12");
    p.comRegistro = true;
    EXPECT_EQ(formaNossoNumero(p).nossoNumero, QStringLiteral("0040900121"));
    p.comRegistro = false;
    EXPECT_EQ(formaNossoNumero(p).nossoNumero, QStringLiteral("00000040900121"));
    EXPECT_EQ(FDigitosDocumento(QStringLiteral("123456789")), QStringLiteral("67891"));
    EXPECT_EQ(FDigitosDocumento(QStringLiteral("77-Z")), QStringLiteral("007726"));
    EXPECT_EQ(FNossoNumeroDocumento(9, 10, {}, QStringLiteral("1"), 1), QString());
}

TEST(FormataTexto, FoldsAccentsAndPads)
{
    EXPECT_EQ(FFormataTexto(QStringLiteral(" ação é "), 8, false, QLatin1Char('.')),
              QStringLiteral("AC O E  "));
    EXPECT_EQ(FFormataTexto(QStringLiteral("São João"), 10, true, QLatin1Char('0')),
              QStringLiteral("00S O JO O"));
    EXPECT_EQ(FFormataTexto(QStringLiteral("Çüñ"), 3, false, QLatin1Char('x')), QStringLiteral("CUN"));
    EXPECT_EQ(FFormataTexto(QStringLiteral("abcdef"), 3, true, QLatin1Char('0')), QStringLiteral("DEF"));
    EXPECT_EQ(FFormataTexto(QStringLiteral("a-b/c"), 5, false, QLatin1Char('0')), QStringLiteral("A-B/C"));
}

TEST(Titulo, EveryTitleStartsClean)
{
    TgbTitulo t = titulo("237", "10.00", QDate(2026, 1, 5));
    t.LocalPagamento = QStringLiteral("NO BANCO");
    t.Instrucoes << QStringLiteral("NAO RECEBER");
    t.UsodoBanco = QStringLiteral("CVT 5539-5");
    t.reinicia();
    EXPECT_EQ(t.LocalPagamento, kLocalPagamentoPadrao);
    EXPECT_TRUE(t.Instrucoes.isEmpty());
    EXPECT_TRUE(t.NossoNumero.isEmpty());
    EXPECT_TRUE(t.UsodoBanco.isEmpty());
    EXPECT_TRUE(t.banco().isEmpty());
}

TEST(Titulo, NossoNumeroDigitByBank)
{
    // 237: carteira + number, modulo 11 weights 2..7; remainder 1 is "P", 0 is "0"
    const struct
    {
        const char *banco;
        const char *carteira;
        const char *numero;
        const char *digito;
    } casos[] = {
        {"237", "19", "00000000002", "8"}, {"237", "09", "00000000042", "9"},
        {"237", "06", "00000000001", "0"}, {"237", "06", "00000000007", "P"},
        {"341", "109", "12345678", "4"},   {"341", "112", "12345678", "5"},
    };
    for (const auto &c : casos) {
        TgbTitulo t = titulo(c.banco, "1.00", {});
        t.Carteira = QString::fromLatin1(c.carteira);
        t.NossoNumero = QString::fromLatin1(c.numero);
        EXPECT_EQ(t.FCalculaDigitoNossoNumero(), QString::fromLatin1(c.digito)) << c.banco << " " << c.numero;
    }
}

TEST(Titulo, BankWithoutRuleIsRefused)
{
    for (const char *banco : {"001", "021", "033", "104", "756", "999"}) {
        TgbTitulo t = titulo(banco, "1.00", {});
        EXPECT_EQ(refusal([&] { t.FCalculaDigitoNossoNumero(); }),
                  QStringLiteral("Cálculo do dígito do Nosso Número não disponível para o banco ") +
                      QString::fromLatin1(banco) + QStringLiteral(" "));
    }
    TgbTitulo itau = titulo("341", "1.00", {});
    EXPECT_EQ(refusal([&] { itau.codigoBarras(); }),
              QStringLiteral("Código de barras não disponível para o banco 341 Itaú Unibanco S.A."));
}

TEST(Titulo, BradescoFreeFieldAndBarCode)
{
    TgbTitulo t = titulo("237", "1234.56", QDate(2026, 1, 5));
    EXPECT_EQ(t.campoLivre(), QStringLiteral("1234090000000004200123450"));
    const QString cb = t.codigoBarras();
    EXPECT_EQ(cb.size(), 44);
    EXPECT_EQ(cb.mid(19), t.campoLivre());
    EXPECT_TRUE(bc::confereLinha(t.linhaDigitavel()).valida());
    TgbBanco b;
    b.setCodigo(QStringLiteral("1"));
    EXPECT_EQ(b.Codigo(), QStringLiteral("001"));
}

TEST(Titulo, FillsThePage)
{
    TgbTitulo t = titulo("237", "1234.5", QDate(2026, 1, 5));
    t.Cedente.CodigoCedente = QStringLiteral("0012345-6");
    t.SeuNumero = QStringLiteral("000123-A");
    t.Sacado.Nome = QStringLiteral("000001 - JOSE");
    t.Sacado.Endereco.CEP = QStringLiteral("12345-678");
    TFBoletaPersonal rel;
    PLegendasBoletaPersonal(t, rel);
    t.PPreencheBoletaPersonal(rel);
    EXPECT_EQ(rel.txtAgenciaCodigoCedente, QStringLiteral("1234-5 / 0012345-6"));
    EXPECT_EQ(rel.txtValorDocumento2, QStringLiteral("1.234,50"));
    EXPECT_EQ(rel.txtNossoNumero, QStringLiteral("00000000042-9"));
    EXPECT_EQ(rel.txtDataVencimento, QStringLiteral("05/01/2026"));
    EXPECT_EQ(rel.txtNumeroDocumento, QStringLiteral("000123-A"));
    EXPECT_EQ(rel.txtNomeBanco, QStringLiteral("Banco Bradesco S.A."));
    EXPECT_EQ(rel.codigoBarras, t.codigoBarras());
    EXPECT_EQ(rel.txtSacadoEndereco.value(1).left(8), QStringLiteral("12345-67"));
}
