#include "billing/boletos/BoletaPersonal.h"
#include "billing/boletos/BoletoCode.h"
#include "billing/boletos/NossoNumero.h"
#include "billing/boletos/Titulo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/ErroDe.h"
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
    EXPECT_FALSE(teste::erroDe([] { bc::fatorVencimento(QDate(2000, 7, 2)); }).isEmpty());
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
    EXPECT_FALSE(teste::erroDe([&] { bc::codigoBarras(QStringLiteral("01"), {}, D("1"), livre); }).isEmpty());
    EXPECT_FALSE(teste::erroDe([&] {
                     bc::codigoBarras(QStringLiteral("001"), {}, D("1"), livre.left(24));
                 }).isEmpty());
    EXPECT_FALSE(teste::erroDe([&] {
                     bc::codigoBarras(QStringLiteral("001"), {}, D("100000000.00"), livre);
                 }).isEmpty());
    EXPECT_FALSE(
        teste::erroDe([&] { bc::codigoBarras(QStringLiteral("001"), {}, D("-1"), livre); }).isEmpty());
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
        {"756", "", 0, 0, false, 42, "0000042", ""},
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
    outro.banco = QStringLiteral("399");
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

namespace {

// One title per bank rule: bank, portfolio, collection model, registered, agreement, number.
struct CasoBanco
{
    const char *banco;
    const char *carteira;
    int modelo;
    bool registro;
    const char *convenio;
    const char *numero;
    const char *digito;     // expected check digit of the number
    const char *campoLivre; // expected free field; empty: not checked
};

TgbTitulo tituloDoCaso(const CasoBanco &c)
{
    TgbTitulo t = titulo(c.banco, "1.00", {});
    t.Carteira = QString::fromLatin1(c.carteira);
    t.ModeloCobranca = c.modelo;
    t.ComRegistro = c.registro;
    t.Convenio = QString::fromLatin1(c.convenio);
    t.NossoNumero = QString::fromLatin1(c.numero);
    return t;
}

// agency "1234-5", account "0012345-6" (titulo()); free fields worked by hand from each bank's layout
const CasoBanco kCasos[] = {
    // 237: carteira + number, modulo 11 weights 2..7; remainder 1 is "P", 0 is "0"
    {"237", "19", 0, false, "", "00000000002", "8", ""},
    {"237", "09", 0, false, "", "00000000042", "9", "1234090000000004200123450"},
    {"237", "06", 0, false, "", "00000000001", "0", ""},
    {"237", "06", 0, false, "", "00000000007", "P", ""},
    // 341: agency, account, portfolio and number by modulo 10; some portfolios leave agency and
    // account out. Agency 1234 with account 12345 checks to 1 (the bank's own example).
    {"341", "109", 0, false, "", "12345678", "4", "1091234567841234123451000"},
    {"341", "112", 0, false, "", "12345678", "5", "1121234567851234123451000"},
    // 001: modulo 11 weights 9..2, 10 as "X"; the account example 00210169-6 of the bank's rule;
    // agreement of 6 (or 4) with agency, account and portfolio
    {"001", "18-019", 0, false, "123456", "12345600042", "4", "1234560004212340001234518"},
    {"001", "18", 0, false, "1234", "12340000042", "9", "1234000004212340001234518"},
    {"001", "17", 0, false, "", "00210169", "6", ""},

    // 104 model 11: "14"/"24" + 15 digits, modulo 11 weights 2..9 (above 9 is 0); the beneficiary
    // code with its digit, the number's pieces around the two constants, then the field's digit
    {"104", "RG", 11, true, "123456", "000000000000042", "1", "1234560000100040000000420"},
    {"104", "SR", 11, false, "1234567", "123456789012345", "6", "1234567123245647890123454"},
    {"104", "RG", 11, true, "123456", "14000000000000042", "1", "1234560000100040000000420"},
    // 033 model 12 and 353: 12 digits by modulo 11 weights 2..9 (above 9 is 0)
    {"033", "101", 12, true, "1234567", "000000000042", "6", "9123456700000000004260101"},
    {"353", "102", 0, true, "1234567", "123456789012", "3", "9123456712345678901230102"},
    // 756 weights 3, 1, 9, 7: cooperative 1234, client 1-9, number 21 leave remainder 1, digit 0
    {"756", "1", 0, true, "1-9", "21", "0", "1123401000001900000210001"},
    // 001 agreement of 7: the 17-digit number has no digit; six zeros, the number, the portfolio
    {"001", "18-019", 0, false, "1234567", "12345670000000042", "", "0000001234567000000004218"},
    // 104 models 2 and 8: 10 digits, then agency and operation + code; model 9: "1", code, 18 digits
    {"104", "SR", 2, false, "87000012345", "9000000007", "3", "9000000007123487000012345"},
    {"104", "SR", 8, false, "87000012345", "8500000007", "7", "8500000007123487000012345"},
    {"104", "SR", 9, false, "123456", "000000000000000007", "8", "1123456000000000000000007"},
    // 356: agency, account, the digit over number + agency + account, the number to 13
    {"356", "20", 0, false, "", "0000042", "1", "1234001234510000000000042"},
    // 409 registered: "04", the due date (none here), agency with its digit, 10 digits, their digit
    // and the digit over "1" + those eleven
    {"409", "RG", 0, true, "", "0000000042", "6", "0400000012345000000004265"},
    // 409 not registered: "5", client code, "00", 14 digits and their digit
    {"409", "SR", 0, false, "1234567", "00000000000042", "6", "5123456700000000000000426"},
};

} // namespace

TEST(Titulo, NossoNumeroDigitAndFreeFieldByBank)
{
    for (const CasoBanco &c : kCasos) {
        const TgbTitulo t = tituloDoCaso(c);
        EXPECT_EQ(t.FCalculaDigitoNossoNumero(), QString::fromLatin1(c.digito)) << c.banco << " " << c.numero;
        if (*c.campoLivre) {
            EXPECT_EQ(t.campoLivre(), QString::fromLatin1(c.campoLivre)) << c.banco << " " << c.numero;
        }
    }
    // Sicoob: cooperative 0001, client 1-9, number 21 → 21-8 (the bank's example); the field is
    // portfolio, cooperative, modality, client, number with its digit, instalment 001
    TgbTitulo sicoob = titulo("756", "1.00", {});
    sicoob.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0001");
    sicoob.Carteira = QStringLiteral("1");
    sicoob.Convenio = QStringLiteral("1-9");
    sicoob.NossoNumero = QStringLiteral("21");
    EXPECT_EQ(sicoob.FCalculaDigitoNossoNumero(), QStringLiteral("8"));
    EXPECT_EQ(sicoob.campoLivre(), QStringLiteral("1000101000001900000218001"));
    sicoob.ModeloCobranca = 2;
    EXPECT_EQ(sicoob.campoLivre().mid(5, 2), QStringLiteral("02"));
    // a digit written after the number is not part of it
    TgbTitulo bradesco = titulo("237", "1.00", {});
    bradesco.NossoNumero = QStringLiteral("00000000042-9");
    EXPECT_EQ(bradesco.FCalculaDigitoNossoNumero(), QStringLiteral("9"));
}

TEST(Titulo, EverySupportedBankGivesALineThatChecks)
{
    const char *valores[] = {"0.01", "1234.56", "99999999.99"};
    const QDate datas[] = {QDate(2025, 2, 21), QDate(2025, 2, 22), QDate()};
    for (const CasoBanco &c : kCasos) {
        TgbTitulo t = tituloDoCaso(c);
        for (const char *v : valores)
            for (const QDate &d : datas) {
                t.ValorDocumento = D(v);
                t.DataVencimento = d;
                const QString cb = t.codigoBarras();
                ASSERT_EQ(cb.size(), 44) << c.banco;
                EXPECT_EQ(cb.left(3), QString::fromLatin1(c.banco));
                EXPECT_EQ(cb.mid(19), t.campoLivre());
                const bc::LinhaConferida volta = bc::confereLinha(t.linhaDigitavel());
                ASSERT_TRUE(volta.valida()) << c.banco << " " << volta.erro.toStdString();
                EXPECT_EQ(volta.codigoBarras, cb);
            }
    }
}

TEST(Titulo, BankWithoutRuleIsRefused)
{
    for (const char *banco : {"021", "070", "291", "389", "399", "479", "999"}) {
        TgbTitulo t = titulo(banco, "1.00", {});
        EXPECT_EQ(teste::erroDe([&] { t.FCalculaDigitoNossoNumero(); }),
                  QStringLiteral("Cálculo do dígito do Nosso Número não disponível para o banco ") +
                      QString::fromLatin1(banco) + QStringLiteral(" "));
        EXPECT_FALSE(teste::erroDe([&] { t.codigoBarras(); }).isEmpty()) << banco;
    }
    // a collection model without a layout, or a number longer than the bank's, is refused the same way
    const struct
    {
        const char *banco;
        int modelo;
        bool registro;
        const char *numero;
        const char *recusa;
    } modelos[] = {
        {"104", 0, false, "000000000000007",
         "Cálculo do dígito do Nosso Número não disponível para o banco 104 Caixa Econômica Federal"},
        {"104", 2, false, "90000000071",
         "Cálculo do dígito do Nosso Número não disponível para o banco 104 Caixa Econômica Federal"},
        {"104", 9, false, "1000000000000000007",
         "Cálculo do dígito do Nosso Número não disponível para o banco 104 Caixa Econômica Federal"},
        {"033", 1, false, "0000042",
         "Cálculo do dígito do Nosso Número não disponível para o banco 033 Banco Santander"},
        {"409", 0, true, "00000000042",
         "Cálculo do dígito do Nosso Número não disponível para o banco 409 Unibanco"},
        {"356", 0, false, "12345678901234",
         "Cálculo do dígito do Nosso Número não disponível para o banco 356 Banco Real S.A."},
    };
    for (const auto &m : modelos) {
        TgbTitulo t = titulo(m.banco, "1.00", {});
        t.ModeloCobranca = m.modelo;
        t.ComRegistro = m.registro;
        t.NossoNumero = QString::fromLatin1(m.numero);
        EXPECT_EQ(teste::erroDe([&] { t.FCalculaDigitoNossoNumero(); }), QString::fromUtf8(m.recusa));
        EXPECT_EQ(teste::erroDe([&] { t.codigoBarras(); }), QString::fromUtf8(m.recusa));
    }
    // layouts not built: Itaú's portfolios with the document number
    TgbTitulo itau = titulo("341", "1.00", {});
    itau.Carteira = QStringLiteral("198");
    itau.NossoNumero = QStringLiteral("12345678");
    EXPECT_EQ(itau.FCalculaDigitoNossoNumero().size(), 1);
    EXPECT_EQ(teste::erroDe([&] { itau.codigoBarras(); }),
              QStringLiteral("Código de barras não disponível para o banco 341 Itaú Unibanco S.A."));
    // an agreement of 7 whose number runs past 17 digits has no layout
    TgbTitulo bb = titulo("001", "1.00", {});
    bb.NossoNumero = QStringLiteral("123456789012345678");
    EXPECT_EQ(teste::erroDe([&] { bb.codigoBarras(); }),
              QStringLiteral("Código de barras não disponível para o banco 001 Banco do Brasil S.A."));
}

// Bar codes and typed lines worked out apart from the component, by the collection standard (bank,
// currency 9, general digit modulo 11, due factor, value, free field; the line's three fields by
// modulo 10) over each bank's free field. Agency 1234-5, account 0012345-6, due 05/01/2026
// (factor 1317), 1234.56.
TEST(Titulo, BarCodeAndLineOfTheNewLayouts)
{
    const struct
    {
        const char *banco;
        const char *carteira;
        int modelo;
        bool registro;
        const char *convenio;
        const char *numero;
        const char *codigoBarras;
        const char *linha;
    } casos[] = {
        {"001", "18-019", 0, false, "1234567", "12345670000000042",
         "00191131700001234560000001234567000000004218",
         "00190.00009 01234.567004 00000.042184 1 13170000123456"},
        {"104", "SR", 2, false, "87000012345", "9000000007", "10491131700001234569000000007123487000012345",
         "10499.00002 00007.123482 70000.123458 1 13170000123456"},
        {"104", "SR", 8, false, "87000012345", "8500000007", "10492131700001234568500000007123487000012345",
         "10498.50009 00007.123482 70000.123458 2 13170000123456"},
        {"104", "SR", 9, false, "123456", "7", "10491131700001234561123456000000000000000007",
         "10491.12343 56000.000002 00000.000075 1 13170000123456"},
        {"356", "20", 0, false, "", "0000042", "35699131700001234561234001234510000000000042",
         "35691.23403 01234.510004 00000.000422 9 13170000123456"},
        // registered: "04", due date yyMMdd, agency and its digit, number with digit 6, super digit 5
        {"409", "RG", 0, true, "", "0000000042", "40996131700001234560426010512345000000004265",
         "40990.42600 10512.345009 00000.042655 6 13170000123456"},
        {"409", "SR", 0, false, "1234567", "00000000000042", "40996131700001234565123456700000000000000426",
         "40995.12347 56700.000005 00000.004267 6 13170000123456"},
        {"756", "1", 1, true, "1-9", "0000042", "75692131700001234561123401000001900000424001",
         "75691.12340 01000.001907 00004.240016 2 13170000123456"},
    };
    for (const auto &c : casos) {
        TgbTitulo t = titulo(c.banco, "1234.56", QDate(2026, 1, 5));
        t.Carteira = QString::fromLatin1(c.carteira);
        t.ModeloCobranca = c.modelo;
        t.ComRegistro = c.registro;
        t.Convenio = QString::fromLatin1(c.convenio);
        t.NossoNumero = QString::fromLatin1(c.numero);
        EXPECT_EQ(t.codigoBarras(), QString::fromLatin1(c.codigoBarras)) << c.banco << " " << c.modelo;
        EXPECT_EQ(t.linhaDigitavel(), QString::fromLatin1(c.linha)) << c.banco << " " << c.modelo;
    }
}

TEST(Titulo, BankDigitAndName)
{
    const struct
    {
        const char *banco;
        const char *digito;
    } casos[] = {{"1", "9"},   {"033", "7"}, {"104", "0"}, {"237", "2"}, {"341", "7"},
                 {"353", "0"}, {"356", "5"}, {"409", "0"}, {"756", "0"}, {"021", ""}};
    for (const auto &c : casos) {
        TgbBanco b;
        b.setCodigo(QString::fromLatin1(c.banco));
        EXPECT_EQ(b.Digito(), QString::fromLatin1(c.digito)) << c.banco;
        EXPECT_EQ(b.Nome().isEmpty(), !*c.digito) << c.banco;
    }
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
