#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

const QDate kHoje(2024, 5, 10);
constexpr int kAnoBase = 50;

const QString kBranco = S("  /  /    ");
const QString kSuspeita = S("Atenção data suspeita:\r");

} // namespace

TEST(CompletaData, CompletesWhatWasTyped)
{
    struct Caso
    {
        const char *nome;
        const char *digitado;
        const char *esperado;
    };
    const Caso casos[] = {
        {"untouched stays", "  /  /    ", "  /  /    "},
        {"empty stays", "", ""},
        {"day only", "15/  /    ", "15/05/2024"},
        {"one digit in front", "5 /  /    ", "05/05/2024"},
        {"one digit behind", " 5/  /    ", "05/05/2024"},
        {"unmasked day and slash", "5/", "05/05/2024"},
        {"day and month", "15/03/    ", "15/03/2024"},
        {"day and one-digit month", "15/3 /    ", "15/03/2024"},
        {"year 24", "15/03/24  ", "15/03/2024"},
        {"year 24 typed behind", "15/03/  24", "15/03/2024"},
        {"year 75", "15/03/75  ", "15/03/1975"},
        {"year 49", "15/03/49  ", "15/03/2049"},
        {"year 50 is the pivot", "15/03/50  ", "15/03/1950"},
        {"three-digit year", "15/03/024 ", "15/03/2024"},
        {"one-digit year", "15/03/2   ", "15/03/2002"},
        {"one-digit year 9", "15/03/9   ", "15/03/2009"},
        {"full year 2024", "15/03/2024", "15/03/2024"},
        {"full year 1999", "15/03/1999", "15/03/1999"},
        {"impossible date kept", "31/02/2024", "31/02/2024"},
        {"year 00", "15/03/00  ", "15/03/2000"},
        // The year alone is closed up; a blank in the day does not pull its digits.
        {"blank in the day", "1 /03/24  ", "1 /03/2024"},
    };
    MensageiroGravador gravador;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QString suspeita;
        EXPECT_EQ(FCompletaData(S(c.digitado), kHoje, kAnoBase, suspeita), S(c.esperado));
        EXPECT_TRUE(suspeita.isEmpty());
    }
    EXPECT_TRUE(gravador.mensagens().empty());
}

TEST(CompletaData, PivotZeroPutsEveryTwoDigitYearInThe1900s)
{
    QString suspeita;
    EXPECT_EQ(FCompletaData(S("15/03/24  "), kHoje, 0, suspeita), S("15/03/1924"));
    EXPECT_EQ(FCompletaData(S("15/03/2   "), kHoje, 0, suspeita), S("15/03/1902"));
}

TEST(CompletaData, YearClosingUpToThreeDigitsIsSuspicious)
{
    MensageiroGravador gravador;
    std::vector<Aviso> avisos{{TipoMensagem::Aviso, S("already there")}};
    EXPECT_EQ(FCompletaData(S("15/03/2 24"), kHoje, kAnoBase, avisos), S("15/03/224"));
    // Added after what the list held, in the "Alerta" box of an exclamation.
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].texto, S("already there"));
    const Aviso &m = avisos[1];
    EXPECT_EQ(m.tipo, TipoMensagem::Exclamacao);
    EXPECT_EQ(m.titulo, S("Alerta"));
    EXPECT_EQ(m.texto, kSuspeita + S("15/03/224"));
    EXPECT_TRUE(gravador.mensagens().empty());
    // A date that is not suspicious adds nothing.
    EXPECT_EQ(FCompletaData(S("15/03/24  "), kHoje, kAnoBase, avisos), S("15/03/2024"));
    EXPECT_EQ(avisos.size(), 2u);
}

TEST(CompletaData, GivenPivotAndWarningHandedBack)
{
    struct Caso
    {
        const char *digitado;
        int anoBase;
        const char *esperado;
        bool suspeita;
    };
    const Caso casos[] = {
        {"15/03/29  ", 30, "15/03/2029", false},  {"15/03/30  ", 30, "15/03/1930", false},
        {"15/03/24  ", 0, "15/03/1924", false},   {"15/03/2   ", 0, "15/03/1902", false},
        {"15/03/99  ", 100, "15/03/2099", false}, {"15/03/2024", 0, "15/03/2024", false},
        {"15/03/2 24", 50, "15/03/224", true},    {"15/03/2 24", 0, "15/03/224", true},
    };
    MensageiroGravador gravador;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + " pivot " + std::to_string(c.anoBase));
        QString suspeita = S("left from before");
        EXPECT_EQ(FCompletaData(S(c.digitado), kHoje, c.anoBase, suspeita), S(c.esperado));
        EXPECT_EQ(suspeita, c.suspeita ? kSuspeita + S(c.esperado) : QString());
    }
    // The warning is handed back, never shown.
    EXPECT_TRUE(gravador.mensagens().empty());
    QString suspeita;
    EXPECT_THROW(FCompletaData(S("15/03/ab  "), kHoje, kAnoBase, suspeita), ErroConversao);
}

TEST(CompletaData, LettersInTheYearAreAConversionError)
{
    std::vector<Aviso> avisos;
    EXPECT_THROW(FCompletaData(S("15/03/ab  "), kHoje, kAnoBase, avisos), ErroConversao);
    EXPECT_TRUE(avisos.empty());
}

TEST(ValidaData, ValidDatesAreRewrittenInFull)
{
    MensageiroGravador gravador;
    struct Caso
    {
        const char *digitado;
        const char *esperado;
    };
    for (const Caso &c : {Caso{"15/  /    ", "15/05/2024"}, Caso{"15/03/24  ", "15/03/2024"},
                          Caso{"1 /03/24  ", "01/03/2024"}, Caso{"29/02/2024", "29/02/2024"}}) {
        SCOPED_TRACE(c.digitado);
        const ResultadoData r = validaData(S(c.digitado), S("Data Inicial"), kHoje, kAnoBase);
        EXPECT_TRUE(r.ok());
        EXPECT_FALSE(r.recusa.limpaCampo);
        EXPECT_TRUE(r.recusa.avisos.empty());
        EXPECT_EQ(r.texto, S(c.esperado));
    }
    EXPECT_TRUE(gravador.mensagens().empty());
}

TEST(ValidaData, BlankOrImpossibleDatesFail)
{
    struct Caso
    {
        const char *digitado;
        const char *mensagem;
        bool limpar;
    };
    const Caso casos[] = {
        {"  /  /    ", "Data de Emissão não pode ficar em branco.", false},
        {"31/02/2024", "Data de Emissão inválida.  ", true},
        {"15/13/24  ", "Data de Emissão inválida.  ", true},
        {"15/03/ab  ", "Data de Emissão inválida.  ", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        MensageiroGravador gravador;
        const ResultadoData r = validaData(S(c.digitado), S("Data de Emissão"), kHoje, kAnoBase);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.recusa.limpaCampo, c.limpar);
        EXPECT_EQ(r.recusa.texto, S(c.mensagem));
        EXPECT_EQ(r.recusa.tipo, TipoMensagem::Exclamacao);
        EXPECT_EQ(r.recusa.titulo, S("Alerta"));
        EXPECT_TRUE(r.recusa.avisos.empty());
        // The check shows nothing itself: the form does.
        EXPECT_TRUE(gravador.mensagens().empty());
    }
}

TEST(ValidaData, SuspiciousYearIsWarnedThenRejected)
{
    MensageiroGravador gravador;
    const ResultadoData r = validaData(S("15/03/2 24"), S("Data"), kHoje, kAnoBase);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.recusa.limpaCampo);
    EXPECT_EQ(r.recusa.texto, S("Data inválida.  "));
    ASSERT_EQ(r.recusa.avisos.size(), 1u);
    EXPECT_EQ(r.recusa.avisos[0].texto, kSuspeita + S("15/03/224"));
    EXPECT_EQ(r.recusa.avisos[0].tipo, TipoMensagem::Exclamacao);
    EXPECT_EQ(r.recusa.avisos[0].titulo, S("Alerta"));
    EXPECT_TRUE(gravador.mensagens().empty());
    // Completed on its own, the date still warns.
    QString suspeita;
    EXPECT_EQ(FCompletaData(S("15/03/2 24"), kHoje, kAnoBase, suspeita), S("15/03/224"));
    EXPECT_EQ(suspeita, kSuspeita + S("15/03/224"));
    EXPECT_TRUE(gravador.mensagens().empty());
}

namespace {

struct CasoPeriodo
{
    const char *nome;
    const char *ini;
    const char *fim;
    const char *qual;
    bool ok;
    ResultadoPeriodo::Campo foco;
    bool limpar;
    const char *mensagem;
};

void PrintTo(const CasoPeriodo &c, std::ostream *os)
{
    *os << c.nome;
}

class ValidaPeriodo : public ::testing::TestWithParam<CasoPeriodo>
{
};

using Campo = ResultadoPeriodo::Campo;

TEST_P(ValidaPeriodo, SpeaksOnlyOfTheEditBeingLeft)
{
    const CasoPeriodo &c = GetParam();
    for (const bool marca : {true, false}) {
        SCOPED_TRACE(marca);
        MensageiroGravador gravador;
        const ResultadoPeriodo r = validaPeriodo(S(c.ini), S(c.fim), S("Data Inicial"), S("Data Final"),
                                                 S(c.qual), marca, kHoje, kAnoBase);
        EXPECT_EQ(r.ok(), c.ok);
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(r.recusa.limpaCampo, c.limpar);
        EXPECT_EQ(r.recusa.texto, S(c.mensagem));
        if (*c.mensagem) {
            EXPECT_EQ(r.recusa.tipo, TipoMensagem::Exclamacao);
            EXPECT_EQ(r.recusa.titulo, S("Alerta"));
        }
        EXPECT_TRUE(r.recusa.avisos.empty());
        EXPECT_TRUE(gravador.mensagens().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidaPeriodo,
    ::testing::Values(
        CasoPeriodo{"ordered", "01/03/2024", "31/03/2024", "Ini", true, Campo::Nenhum, false, ""},
        CasoPeriodo{"equal dates", "15/03/2024", "15/03/2024", "Fim", true, Campo::Nenhum, false, ""},
        CasoPeriodo{"initial after final, leaving initial", "31/03/2024", "01/03/2024", "Ini", false,
                    Campo::Inicial, true, "Data inicial não pode ser maior que data final."},
        CasoPeriodo{"initial after final, leaving final", "31/03/2024", "01/03/2024", "Fim", false,
                    Campo::Final, true, "Data final não pode ser menor que data inicial."},
        CasoPeriodo{"out of order, other qual", "31/03/2024", "01/03/2024", "ini", true, Campo::Nenhum, false,
                    ""},
        CasoPeriodo{"initial blank, leaving initial", "  /  /    ", "31/03/2024", "Ini", false,
                    Campo::Inicial, false, "Data inicial não pode ficar em branco."},
        CasoPeriodo{"initial impossible, leaving initial", "30/02/2024", "31/03/2024", "Ini", false,
                    Campo::Inicial, true, "Data inicial inválida."},
        CasoPeriodo{"initial impossible, leaving final", "30/02/2024", "31/03/2024", "Fim", true,
                    Campo::Nenhum, false, ""},
        CasoPeriodo{"final impossible, leaving initial", "01/03/2024", "32/03/2024", "Ini", true,
                    Campo::Nenhum, false, ""},
        CasoPeriodo{"final impossible, leaving final", "01/03/2024", "32/03/2024", "Fim", false, Campo::Final,
                    true, "Data final inválida."},
        CasoPeriodo{"final blank, leaving final", "01/03/2024", "  /  /    ", "Fim", false, Campo::Final,
                    false, "Data final não pode ficar em branco."},
        CasoPeriodo{"completed before comparing", "15/  /    ", "10/  /    ", "Fim", false, Campo::Final,
                    true, "Data final não pode ser menor que data inicial."}));

} // namespace

TEST(ValidaPeriodoTextos, BothTextsAreCompleted)
{
    MensageiroGravador gravador;
    const ResultadoPeriodo r = validaPeriodo(S("1 /  /    "), S("31/12/24  "), S("Data Inicial"),
                                             S("Data Final"), S("Ini"), false, kHoje, kAnoBase);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.textoIni, S("01/05/2024"));
    EXPECT_EQ(r.textoFim, S("31/12/2024"));
}

TEST(ValidaPeriodoTextos, NamesAreCapitalisedAsciiOnly)
{
    MensageiroGravador gravador;
    const ResultadoPeriodo r = validaPeriodo(S("31/03/2024"), S("01/03/2024"), S("ÉPOCA DE INÍCIO"),
                                             S("DATA FINAL"), S("Ini"), true, kHoje, kAnoBase);
    EXPECT_EQ(r.recusa.texto, S("Época de inÍcio não pode ser maior que data final."));
}

TEST(ValidaMaiorZero, OnlyAmountsAboveZeroPass)
{
    MensageiroGravador gravador;
    EXPECT_TRUE(validaMaiorZero(Decimal::doTexto(u"0.01"), S("Valor")).aceita());
    for (const char *valor : {"0", "-0.01", "-5"}) {
        SCOPED_TRACE(valor);
        const Recusa r = validaMaiorZero(D(valor), S("Valor"));
        EXPECT_TRUE(r.recusada());
        EXPECT_EQ(r.tipo, TipoMensagem::Aviso);
        EXPECT_EQ(r.titulo, S("Aviso"));
        EXPECT_EQ(r.texto, S("Valor não pode ser menor ou igual a zero!"));
    }
    EXPECT_TRUE(gravador.mensagens().empty());
}

TEST(ValidaInteiro, AcceptsSignedDecimal32BitIntegers)
{
    for (const char *bom : {"0", "123", "-123", "+7", "2147483647", "-2147483648", "007"}) {
        SCOPED_TRACE(bom);
        EXPECT_TRUE(FValidaInteiro(S(bom)));
    }
    for (const char *ruim :
         {"", "-", "12a", "1.5", "2147483648", "-2147483649", "99999999999999999999", " 1"}) {
        SCOPED_TRACE(ruim);
        EXPECT_FALSE(FValidaInteiro(S(ruim)));
    }
}

TEST(DataValida, AcceptsPossibleDates)
{
    for (const char *boa : {"29/02/2024", "01/01/1900", "31/12/2999", "1/2/2024"}) {
        SCOPED_TRACE(boa);
        EXPECT_TRUE(FDataValida(S(boa)));
    }
    for (const char *ruim : {"29/02/2023", "  /  /    ", "", "15/03/224", "abc", "15/03/2024 10:00"}) {
        SCOPED_TRACE(ruim);
        EXPECT_FALSE(FDataValida(S(ruim)));
    }
}

// One rule for every stored text: a control character (C0, DEL, C1) in a one-line field is refused
// naming it; a remark keeps its line breaks and drops the rest. Accents, quotes, emoji and blanks
// are ordinary text.
TEST(TextoGravado, CaracteresDeControle)
{
    const struct
    {
        QString texto;
        bool controle;
        QString memo; // the remark as stored
    } casos[] = {
        {QStringLiteral("JOSÉ D'ÁVILA 100% 😀"), false, QStringLiteral("JOSÉ D'ÁVILA 100% 😀")},
        {QStringLiteral("  "), false, QStringLiteral("  ")},
        {QString(), false, QString()},
        {QStringLiteral("A") + QChar(u'\0') + QStringLiteral("B"), true, QStringLiteral("AB")},
        {QStringLiteral("A\rB"), true, QStringLiteral("A\rB")},
        {QStringLiteral("A\nB"), true, QStringLiteral("A\nB")},
        {QStringLiteral("A\r\nB\r\n"), true, QStringLiteral("A\r\nB\r\n")},
        {QStringLiteral("A\tB"), true, QStringLiteral("AB")},
        {QStringLiteral("\x1b[1mNEGRITO\x1b[0m"), true, QStringLiteral("[1mNEGRITO[0m")},
        {QStringLiteral("A\x7f"), true, QStringLiteral("A")},
        {QStringLiteral("A") + QChar(u'\x9b') + QStringLiteral("2J"), true, QStringLiteral("A2J")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(FTemCaractereControle(c.texto), c.controle);
        EXPECT_EQ(FTextoMemoGravado(c.texto), c.memo);
        EXPECT_EQ(FRecusaCaractereControle(c.texto, S("Nome")),
                  c.controle ? S("Nome não pode conter caracteres de controle!") : QString());
        if (c.controle)
            EXPECT_THROW(exigeSemCaractereControle(c.texto, S("Nome")), ErroNegocio);
        else
            EXPECT_NO_THROW(exigeSemCaractereControle(c.texto, S("Nome")));
    }
}

TEST(TextoGravado, NomePreenchido)
{
    for (const QString &branco : {QString(), S(""), S("   "), S("\t ")}) {
        try {
            exigeNomePreenchido(branco, S("Nome"), S("O nome não pode ficar em branco."));
            ADD_FAILURE() << branco.toStdString();
        } catch (const ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("O nome não pode ficar em branco."));
        }
    }
    EXPECT_THROW(exigeNomePreenchido(S("JOSE\x1b"), S("Nome"), S("branco")), ErroNegocio);
    EXPECT_NO_THROW(exigeNomePreenchido(S(" JOSE "), S("Nome"), S("branco")));
}

// An amount fits its column when, rounded to the column's decimals as the engine stores it, it
// lies within the declared digits (or, for a plain integer, within its bytes), on either side.
TEST(ValorNoCampo, CapacidadeDaColuna)
{
    const struct
    {
        int precisao, casas, bytes;
        const char *valor;
        const char *limite; // "" when it fits
    } casos[] = {
        {18, 4, 8, "99999999999999.9999", ""},
        {18, 4, 8, "-99999999999999.9999", ""},
        {18, 4, 8, "99999999999999.99994", ""},
        {18, 4, 8, "99999999999999.99995", "99.999.999.999.999,9999"},
        {18, 4, 8, "100000000000000", "99.999.999.999.999,9999"},
        {18, 4, 8, "-1000000000000000", "99.999.999.999.999,9999"},
        {18, 4, 8, "100000000000000000000000", "99.999.999.999.999,9999"},
        {15, 2, 8, "9999999999999.99", ""},
        {15, 2, 8, "10000000000000", "9.999.999.999.999,99"},
        {9, 2, 4, "9999999.99", ""},
        {9, 2, 4, "10000000", "9.999.999,99"},
        {4, 1, 2, "999.9", ""},
        {4, 1, 2, "-1000", "999,9"},
        {0, 0, 4, "2147483647", ""},
        {0, 0, 4, "-2147483647", ""},
        {0, 0, 4, "2147483648", "2.147.483.647"},
        {0, 0, 2, "32767", ""},
        {0, 0, 2, "32768", "32.767"},
        {0, 0, 8, "9223372036854775807", ""},
        {0, 0, 8, "9223372036854775808", "9.223.372.036.854.775.807"},
        {18, 0, 8, "999999999999999999", ""},
        {18, 0, 8, "1000000000000000000", "999.999.999.999.999.999"},
    };
    for (const auto &c : casos) {
        const CapacidadeNumerica capacidade = FCapacidadeColuna(c.precisao, c.casas, c.bytes);
        const QString esperado =
            *c.limite ? S("Limite maior que o campo permite (") + S(c.limite) + S(")!") : QString();
        EXPECT_EQ(FRecusaValorForaDoCampo(D(c.valor), capacidade, S("Limite")), esperado)
            << c.valor << " em " << c.precisao << "," << c.casas;
        if (esperado.isEmpty())
            EXPECT_NO_THROW(exigeValorNoCampo(D(c.valor), capacidade, S("Limite")));
        else
            EXPECT_THROW(exigeValorNoCampo(D(c.valor), capacidade, S("Limite")), ErroNegocio);
    }
}
