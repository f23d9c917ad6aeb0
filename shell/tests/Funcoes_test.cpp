#include "shell/texto/Cp1252.h"
#include "shell/texto/Funcoes.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>

using namespace shell;

namespace {

struct CasoTexto
{
    const char *nome;
    std::function<QString()> chamada;
    const char *esperado;
};

void verifica(const std::vector<CasoTexto> &casos)
{
    for (const CasoTexto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.chamada(), S(c.esperado));
    }
}

} // namespace

TEST(Funcoes, CasingChangesOnlyAsciiLetters)
{
    EXPECT_EQ(FMaiusculas(S("Março ação")), S("MARçO AçãO"));
    EXPECT_EQ(FMinusculas(S("ÁGUA Não")), S("Água não"));
}

TEST(Funcoes, PaddingCuttingAndAligning)
{
    verifica({
        {"zero: trimmed and padded", [] { return FZeroEsquerda(S("  42 "), 6); }, "000042"},
        {"zero: longer keeps the right", [] { return FZeroEsquerda(S("1234567"), 6); }, "234567"},
        {"zero: empty", [] { return FZeroEsquerda(S(""), 2); }, "00"},
        {"zero: width 0", [] { return FZeroEsquerda(S(" ABC "), 0); }, "ABC"},
        {"zero: inner blanks stay", [] { return FZeroEsquerda(S("1 2"), 5); }, "001 2"},
        {"zero: tab trimmed as blank", [] { return FZeroEsquerda(S("\t7\n"), 3); }, "007"},
        {"blanks in front", [] { return FEspacosEsquerda(5, S("ab")); }, "   ab"},
        {"blanks in front: never cuts", [] { return FEspacosEsquerda(2, S("abcd")); }, "abcd"},
        {"complete left", [] { return FCompletaEsquerda(S("7"), 3, u'0'); }, "007"},
        {"complete left: longer", [] { return FCompletaEsquerda(S("12345"), 3, u'0'); }, "345"},
        {"complete left: width 0", [] { return FCompletaEsquerda(S("12"), 0, u'0'); }, ""},
        {"complete right", [] { return FCompletaDireita(S("ab"), 4, u'*'); }, "ab**"},
        {"complete right: longer", [] { return FCompletaDireita(S("abcdef"), 4, u'*'); }, "abcd"},
        {"complete right: width -1", [] { return FCompletaDireita(S("ab"), -1, u'*'); }, ""},
        {"align left: trims the cut", [] { return FAlinhaEsquerda(S("  ab"), 4); }, "ab  "},
        {"align left: keeps the first", [] { return FAlinhaEsquerda(S("abcdef"), 3); }, "abc"},
        {"align left: width 0", [] { return FAlinhaEsquerda(S("abc"), 0); }, ""},
        {"align right", [] { return FAlinhaDireita(S("ab"), 4); }, "  ab"},
        {"align right: keeps the last", [] { return FAlinhaDireita(S("abcdef"), 3); }, "def"},
        {"align right: not trimmed", [] { return FAlinhaDireita(S("ab "), 4); }, " ab "},
        {"align right: width 0", [] { return FAlinhaDireita(S("abc"), 0); }, "abc"},
        {"centre: odd difference", [] { return FCentraliza(S("ab"), 5); }, "  ab "},
        {"centre: abc in 6", [] { return FCentraliza(S("abc"), 6); }, "  abc "},
        {"centre: even difference", [] { return FCentraliza(S("ab"), 6); }, "  ab  "},
        {"centre: longer cut on the right", [] { return FCentraliza(S("abcdef"), 4); }, "abcd"},
        {"centre: width 0", [] { return FCentraliza(S("ab"), 0); }, ""},
        {"blanks", [] { return FEspacos(3); }, "   "},
        {"blanks: negative", [] { return FEspacos(-2); }, ""},
        {"replicate", [] { return FReplica(S("ab"), 3); }, "ababab"},
        {"replicate: zero", [] { return FReplica(S("ab"), 0); }, ""},
        {"right", [] { return FDireita(S("abcdef"), 2); }, "ef"},
        {"right: more than the length", [] { return FDireita(S("abc"), 10); }, "abc"},
        {"right: zero", [] { return FDireita(S("abc"), 0); }, ""},
    });
}

// The codes of the electronic documents and the boletos: trimmed, cut to their rightmost characters,
// zeros in front.
TEST(Funcoes, ZerosDosDocumentos)
{
    verifica({
        {"short", [] { return FZerosEsquerdaNFe(S("12"), 8); }, "00000012"},
        {"trimmed then rightmost", [] { return FZerosEsquerdaNFe(S(" 123456789 "), 8); }, "23456789"},
        {"empty", [] { return FZerosEsquerdaNFe(QString(), 4); }, "0000"},
        {"blanks only", [] { return FZerosEsquerdaNFe(S("   "), 3); }, "000"},
        // A letter is padded like any character: the free product codes keep theirs in front themselves.
        {"letter inside", [] { return FZerosEsquerdaNFe(S("P12"), 6); }, "000P12"},
        {"exact", [] { return FZerosEsquerdaNFe(S("1234"), 4); }, "1234"},
        {"negative number's sign is a character", [] { return FZerosEsquerdaNFe(S("-12"), 5); }, "00-12"},
        {"no width", [] { return FZerosEsquerdaNFe(S("12"), 0); }, ""},
        // How the entry builds its free product codes: the letter, then the rest padded to 5.
        {"free product code", [] { return S("P") + FZerosEsquerdaNFe(S("12"), 5); }, "P00012"},
        {"free product code: empty", [] { return S("S") + FZerosEsquerdaNFe(QString(), 5); }, "S00000"},
    });
}

// Where the two paddings part: what each trims and what no width gives. Each caller keeps its own.
TEST(Funcoes, ZerosDaCasaEDosDocumentos)
{
    struct Caso
    {
        const char *nome;
        QString s;
        int tamanho;
        const char *casa;       // FZeroEsquerda
        const char *documentos; // FZerosEsquerdaNFe
    } casos[] = {
        {"same: padded", S(" 42 "), 6, "000042", "000042"},
        {"same: longer keeps the right", S("1234567"), 6, "234567", "234567"},
        {"same: empty", QString(), 3, "000", "000"},
        {"same: tab and line end", S("\t7\r\n"), 3, "007", "007"},
        {"no width", S(" ABC "), 0, "ABC", ""},
        {"negative width", S("12"), -1, "12", ""},
        {"control character at the end", S("7\x01"), 3, "007", "07\x01"},
        {"no-break space in front", S("\u00A07"), 3, "0\u00A07", "007"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(FZeroEsquerda(c.s, c.tamanho), S(c.casa));
        EXPECT_EQ(FZerosEsquerdaNFe(c.s, c.tamanho), S(c.documentos));
    }
}

TEST(Funcoes, ContemIsExactAndEmptyTextHoldsNothing)
{
    EXPECT_TRUE(FContem(S("bc"), S("abcd")));
    EXPECT_FALSE(FContem(S("BC"), S("abcd")));
    EXPECT_TRUE(FContem(S(""), S("a")));
    EXPECT_FALSE(FContem(S(""), S("")));
    EXPECT_FALSE(FContem(S("a"), S("")));
}

TEST(Funcoes, SubstituiTextoReplacesUntilNoneIsLeft)
{
    verifica({
        {"removes separators", [] { return FSubstituiTexto(S("1.234.567,89"), S("."), S("")); },
         "1234567,89"},
        {"formed by a replacement", [] { return FSubstituiTexto(S("abb"), S("ab"), S("a")); }, "a"},
        {"rightmost of overlapping first", [] { return FSubstituiTexto(S("aaa"), S("aa"), S("b")); }, "ab"},
        {"longer replacement", [] { return FSubstituiTexto(S("x$TJMy$TJM"), S("$TJM"), S("1,50")); },
         "x1,50y1,50"},
        {"accents", [] { return FSubstituiTexto(S("ação ão"), S("ã"), S("a")); }, "açao ao"},
        {"absent: unchanged", [] { return FSubstituiTexto(S("abc"), S("x"), S("y")); }, "abc"},
        {"empty text", [] { return FSubstituiTexto(S(""), S("x"), S("y")); }, ""},
        {"empty old: unchanged", [] { return FSubstituiTexto(S("abc"), S(""), S("y")); }, "abc"},
        {"same old and new", [] { return FSubstituiTexto(S("abab"), S("ab"), S("ab")); }, "abab"},
        {"new contains old: once each", [] { return FSubstituiTexto(S("a-a"), S("a"), S("aa")); }, "aa-aa"},
    });
}

TEST(Funcoes, SubstituiTextoHandlesLongTexts)
{
    const QString longo = QString(200000, u'.');
    EXPECT_EQ(FSubstituiTexto(longo + S("x"), S("."), S("")), S("x"));
}

TEST(Funcoes, SearchPositionsAndCodes)
{
    EXPECT_EQ(FUltimaPosicao(S("Rua A, 10, fundos"), S(",")), 10);
    EXPECT_EQ(FUltimaPosicao(S("Rua A"), S(",")), 0);
    EXPECT_EQ(FUltimaPosicao(S("a,b"), S(",,")), 0);
    EXPECT_EQ(FUltimaPosicao(S("a,b"), S("")), 0);
    // The Windows-1252 code of a character, "?" outside that code page.
    EXPECT_EQ(codigoCp1252(S("A").at(0)), 65);
    EXPECT_EQ(codigoCp1252(S("ç").at(0)), 0xE7);
    EXPECT_EQ(codigoCp1252(S("€").at(0)), 0x80);
    EXPECT_EQ(codigoCp1252(S("—").at(0)), 0x97);
    EXPECT_EQ(codigoCp1252(S("ő").at(0)), '?');
}

TEST(Funcoes, CharacterFilters)
{
    EXPECT_EQ(FSomenteNumeros(S("12.345.678/0001-90")), S("12345678000190"));
    EXPECT_EQ(FSomenteNumeros(S("١٢3")), S("3")); // only ASCII digits
    EXPECT_EQ(FSomenteNumerosVirgula(S(" R$ 1.234,56 ")), S("1234,56"));
    EXPECT_EQ(FSomenteLetras(S("São Paulo-SP 1")), S("SoPauloSP"));
    EXPECT_TRUE(FSoDigitos(S("0123456789")));
    EXPECT_TRUE(FSoDigitos(S("")));
    EXPECT_FALSE(FSoDigitos(S("12 3")));
    EXPECT_EQ(FValorDigito(u'7'), 7);
    EXPECT_EQ(FCharDigito(7), QChar(u'7'));
}

TEST(Funcoes, RoundingHelpers)
{
    struct Caso
    {
        const char *nome;
        Decimal (*f)(int, const Decimal &);
        int argumento;
        const char *valor;
        const char *esperado;
    };
    const Caso casos[] = {
        // Exact decimals: 2.675 is 2.675, so it rounds up everywhere half goes away from zero.
        {"FArredonda 2.675", FArredonda, 2, "2.675", "2.68"},
        {"FArredonda -2.5 whole", FArredonda, 0, "-2.5", "-3"},
        {"FArredonda 0.125", FArredonda, 2, "0.125", "0.13"},
        {"FArredonda -0.125", FArredonda, 2, "-0.125", "-0.13"},
        {"FArredonda negative places", FArredonda, -2, "1234.5", "1235"},
        {"FArredonda below half", FArredonda, 2, "2.67499", "2.67"},
        {"FArredondaValor 2.675", FArredondaValor, 2, "2.675", "2.68"},
        {"FArredondaValor 1.005", FArredondaValor, 2, "1.005", "1.01"},
        {"FArredondaValor 0.285", FArredondaValor, 2, "0.285", "0.29"},
        {"FArredondaValor -2.675", FArredondaValor, 2, "-2.675", "-2.68"},
        {"FArredondaValor tens", FArredondaValor, -1, "25", "30"},
        {"FArredondaValor hundreds", FArredondaValor, -2, "-149.99", "-100"},
        {"FTruncaDecimais", FTruncaDecimais, 2, "2.679", "2.67"},
        {"FTruncaDecimais negative", FTruncaDecimais, 2, "-2.679", "-2.67"},
        {"FTruncaDecimais whole", FTruncaDecimais, 0, "9.99", "9"},
        {"FTruncaDecimais negative places", FTruncaDecimais, -1, "9.99", "9"},
        {"FTruncaDecimais residue", FTruncaDecimais, 2, "0.0000000000000000555", "0"},
        {"FTruncaDecimais nines never round up", FTruncaDecimais, 2, "0.129999999999999999", "0.12"},
        {"FTruncaDecimais no decimals", FTruncaDecimais, 2, "7", "7"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.f(c.argumento, D(c.valor)), D(c.esperado));
    }
}

TEST(Funcoes, ArredondaCentavosByMode)
{
    struct Caso
    {
        int modo;
        const char *valor;
        const char *esperado;
    };
    const Caso casos[] = {
        {0, "2.675", "2.68"}, {0, "0.125", "0.13"},   {0, "-0.125", "-0.13"}, {1, "2.675", "2.68"},
        {1, "2.665", "2.66"}, {1, "0.125", "0.12"},   {1, "1.005", "1.00"},   {1, "-2.665", "-2.66"},
        {2, "2.679", "2.67"}, {2, "-2.679", "-2.67"}, {2, "2.675", "2.67"},   {2, "2.5", "2.5"},
        {1, "3", "3"},        {2, "2.50", "2.5"},     {3, "2.679", "2.679"},  {-1, "2.679", "2.679"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.modo) + " " + c.valor);
        EXPECT_EQ(FArredondaCentavos(c.modo, D(c.valor)), D(c.esperado));
    }
}

TEST(Funcoes, DoubleInputsAreCleanedFirst)
{
    // A caller holding a double cleans it to 15 digits before rounding.
    EXPECT_EQ(FArredonda(2, Decimal::doDouble(2.675)), D("2.68"));
    EXPECT_EQ(FTruncaDecimais(2, Decimal::doDouble(2.9999999999999996)), D("3"));
    EXPECT_EQ(FArredondaCentavos(2, Decimal::doDouble(0.1 + 0.2)), D("0.3"));
}

TEST(Funcoes, FormataNumeroRightAlignsToTheMask)
{
    EXPECT_EQ(FFormataNumero(S("###,###,##0.00"), D("1234.5")), S("      1.234,50"));
    EXPECT_EQ(FFormataNumero(S("0.00"), D("-2.675")), S("-2,68"));
    EXPECT_EQ(FFormataNumero(S("#0.00"), D("123456.789")), S("123456,79")); // longer: not cut
}

TEST(Funcoes, TextoParaValor)
{
    EXPECT_EQ(FTextoParaValor(S("")), D("0"));
    EXPECT_EQ(FTextoParaValor(S("1.234.567,89")), D("1234567.89"));
    EXPECT_EQ(FTextoParaValor(S("-0,5")), D("-0.5"));
    EXPECT_EQ(FTextoParaValor(S(" 12 ")), D("12"));
    for (const char *invalido : {"abc", "1,2,3", "   ", "12a", "1.2.3,4,5"}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(FTextoParaValor(S(invalido)), ErroConversao);
    }
    EXPECT_THROW(FTextoParaValor(S("x")), std::invalid_argument);
}

TEST(Funcoes, NumeroZerosEsquerda)
{
    struct Caso
    {
        int largura;
        int decimais;
        const char *valor;
        const char *esperado;
    };
    const Caso casos[] = {
        {5, 0, "0", "00000"},     {8, 2, "12.5", "00012,50"},  {7, 2, "0", "0000,00"},
        {4, 0, "123456", "3456"}, {6, 0, "12.5", "000013"},    {6, 0, "1234", "001234"},
        {5, 0, "-5", "-0005"},    {8, 2, "-12.5", "-0012,50"}, {5, 2, "-0.001", "00,00"},
        {0, 2, "12", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.largura) + " " + std::to_string(c.decimais) + " " + c.valor);
        EXPECT_EQ(FNumeroZerosEsquerda(c.largura, c.decimais, D(c.valor)), S(c.esperado));
    }
}

TEST(Funcoes, IntegerAndDateConversion)
{
    EXPECT_EQ(textoParaInteiro(S("-2147483648")), -2147483647 - 1);
    EXPECT_EQ(textoParaInteiro(S("+42")), 42);
    for (const char *invalido : {"", "-", "2147483648", "1 ", " 1", "1a", "0x10", "1.0"}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(textoParaInteiro(S(invalido)), ErroConversao);
    }
    EXPECT_EQ(textoParaData(S("29/02/2024")), QDate(2024, 2, 29));
    EXPECT_EQ(textoParaData(S("1 /3/2024")), QDate(2024, 3, 1));
    for (const char *invalido : {"31/02/2024", "15/03/224", "15/03/24", "  /  /    ", "15/03", "15-03-2024",
                                 "15/13/2024", "00/01/2024", "15/03/2024/1", "1a/03/2024"}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(textoParaData(S(invalido)), ErroConversao);
    }
}

TEST(Funcoes, MonthNames)
{
    EXPECT_EQ(FNomeMes(1), S("Janeiro"));
    EXPECT_EQ(FNomeMes(3), S("Março"));
    EXPECT_EQ(FNomeMes(12), S("Dezembro"));
    EXPECT_EQ(FNomeMes(0), S(""));
    EXPECT_EQ(FNomeMes(13), S(""));
    EXPECT_EQ(FNomeMesStr(S("03")), S("Março"));
    EXPECT_THROW(FNomeMesStr(S("ab")), ErroConversao);
}

TEST(Funcoes, DataExtenso)
{
    verifica({
        {"15/03/2024", [] { return FDataExtenso(S("15/03/2024")); },
         "QUINZE DE MARçO DE DOIS MIL E VINTE E QUATRO  "},
        {"first day", [] { return FDataExtenso(S("01/01/2000")); }, "PRIMEIRO DE JANEIRO DE DOIS MIL  "},
        {"teens and tens", [] { return FDataExtenso(S("21/11/1999")); },
         "VINTE E UM DE NOVEMBRO DE UM MIL E NOVECENTOS E NOVENTA E NOVE  "},
        {"round hundred", [] { return FDataExtenso(S("30/06/2100")); },
         "TRINTA DE JUNHO DE DOIS MIL E CEM  "},
        {"hundreds and units", [] { return FDataExtenso(S("10/08/1905")); },
         "DEZ DE AGOSTO DE UM MIL E NOVECENTOS E CINCO  "},
        {"hundred and teens", [] { return FDataExtenso(S("02/02/2114")); },
         "DOIS DE FEVEREIRO DE DOIS MIL E CENTO E QUATORZE  "},
        {"year below a thousand", [] { return FDataExtenso(S("19/04/0800")); },
         "DEZENOVE DE ABRIL DE OITOCENTOS  "},
    });
    EXPECT_THROW(FDataExtenso(S("xx/03/2024")), ErroConversao);
    EXPECT_THROW(FDataExtenso(S("15/03")), ErroConversao);
}

TEST(Funcoes, LetraParcela)
{
    const std::pair<int, const char *> casos[] = {{1, "A"},     {26, "Z"},   {27, "AA"},  {52, "AZ"},
                                                  {53, "BA"},   {676, "YZ"}, {677, "ZA"}, {702, "ZZ"},
                                                  {703, "AAA"}, {0, ""}};
    for (const auto &[n, esperado] : casos) {
        SCOPED_TRACE(n);
        EXPECT_EQ(FLetraParcela(n), S(esperado));
    }
}

TEST(Funcoes, UltimoDiaMesAndPeriodoMes)
{
    EXPECT_EQ(FUltimoDiaMes(S("15/02/2024")), S("29/02/2024"));
    EXPECT_EQ(FUltimoDiaMes(S("15/02/2023")), S("28/02/2023"));
    EXPECT_EQ(FUltimoDiaMes(S("31/12/2023")), S("31/12/2023"));
    EXPECT_EQ(FUltimoDiaMes(S("10/03/1960")), S("31/03/1960"));
    QDate inicio;
    QDate fim;
    PPeriodoMes(S("20/12/2023"), inicio, fim);
    EXPECT_EQ(inicio, QDate(2023, 12, 1));
    EXPECT_EQ(fim, QDate(2023, 12, 31));
    EXPECT_THROW(FUltimoDiaMes(S("aa/bb/cccc")), ErroConversao);
    EXPECT_THROW(PPeriodoMes(S(""), inicio, fim), ErroConversao);
}

TEST(Funcoes, MovementTypeTexts)
{
    struct Caso
    {
        const char *pag;
        const char *rec;
        const char *texto;
        const char *natureza;
    };
    const Caso casos[] = {
        {"0", "00", "Devolucao     ", "C"}, {"1", "01", "Entrada Docto.", "D"},
        {"2", "02", "Transferencia ", " "}, {"3", "03", "Protesto      ", " "},
        {"4", "04", "Liq. Total    ", "C"}, {"5", "05", "Liq. Parcial  ", "C"},
        {"6", "06", "Prorrogacao   ", "D"}, {"7", "07", "Cancelamento  ", "C"},
        {"8", "08", "Estorno Liq.  ", "D"}, {"9", "09", "Devolução     ", " "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rec);
        EXPECT_EQ(FDescTipoMovPag(S(c.pag)), S(c.texto));
        EXPECT_EQ(FDescTipoMovRec(S(c.rec)), S(c.texto));
        EXPECT_EQ(FNaturezaTipoMovRec(S(c.rec)), S(c.natureza));
        EXPECT_EQ(FDescTipoMovRec(S(c.rec)).size(), 14);
    }
    for (const char *desconhecido : {"00", "", "A", "10"}) {
        SCOPED_TRACE(desconhecido);
        EXPECT_EQ(FDescTipoMovPag(S(desconhecido)), S("Indefinido ???"));
    }
    for (const char *desconhecido : {"0", "10", "0A", "000", ""}) {
        SCOPED_TRACE(desconhecido);
        EXPECT_EQ(FDescTipoMovRec(S(desconhecido)), S("Indefinido ???"));
        EXPECT_EQ(FNaturezaTipoMovRec(S(desconhecido)), S(" "));
    }
}

TEST(Funcoes, SituacaoTitulo)
{
    const char *textos[] = {"Aberto          ", "Liquidado       ", "Parc. Liquidado ", "Cancelado       ",
                            "Em Protesto     ", "Devolvido       ", "Creditado       "};
    for (int i = 0; i < 7; ++i) {
        const QString codigo = QString::number(i + 1);
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_EQ(FDescSituacaoTitulo(S("R"), codigo), S(textos[i]));
        EXPECT_EQ(FDescSituacaoTitulo(S("P"), codigo), S(""));
        EXPECT_EQ(FDescSituacaoTitulo(S("r"), codigo), S(""));
    }
    EXPECT_EQ(FDescSituacaoTitulo(S("R"), S("8")), S(""));
    EXPECT_EQ(FDescSituacaoTitulo(S("R"), S("")), S(""));
}

// The one reading of a typed number. `decimais` is the field's (2 an amount, 3 a quantity, -1
// not known); nullptr is a refusal.
TEST(Funcoes, NumeroDigitadoUmaSoRegra)
{
    const struct
    {
        const char *texto;
        int decimais;
        const char *valor;
    } casos[] = {
        // decimal comma, with or without thousands dots
        {"1.500,00", 2, "1500"},
        {"1500", 2, "1500"},
        {"1500,5", 2, "1500.5"},
        {"2,5", 3, "2.5"},
        {"12.345.678,90", 2, "12345678.9"},
        {",5", 2, "0.5"},
        {"15,", 2, "15"},
        {"0,750", 3, "0.75"},
        // the keypad dot where no comma was typed
        {"2.5", 3, "2.5"},
        {"2.5", 2, "2.5"},
        {"12.50", 2, "12.5"},
        {".5", -1, "0.5"},
        {"7.", -1, "7"},
        {"0.500", 2, "0.5"},
        {"1.2345", 2, "1.2345"},
        // one dot shaped as a thousands group: thousands only where the field has fewer than three
        // decimals
        {"1.500", 2, "1500"},
        {"1.500", 0, "1500"},
        {"999.999", 1, "999999"},
        {"1.500", 3, "1.5"},
        {"1.500", -1, "1.5"},
        {"1.250.500", 3, "1250500"},
        {"1.500.000", -1, "1500000"},
        // sign in front, blanks around
        {"-1.500,00", 2, "-1500"},
        {"-2.5", 3, "-2.5"},
        {"+3", 2, "3"},
        {"-,5", 2, "-0.5"},
        {"  1.234,56 ", 2, "1234.56"},
        {"\t12,5\n", 2, "12.5"},
        // refused
        {"", 2, nullptr},
        {"   ", 2, nullptr},
        {"abc", 2, nullptr},
        {"12a", 2, nullptr},
        {"1,2,3", 2, nullptr},
        {"1,500.00", 2, nullptr},
        {"15.00,00", 2, nullptr},
        {"1.5,0", 2, nullptr},
        {"1.50.000", -1, nullptr},
        {"1.500.", 2, nullptr},
        {"0.500,00", 2, nullptr},
        {"1234.567,8", 2, nullptr},
        {"1 500", 2, nullptr},
        {"1.2.3", 3, nullptr},
        {".", 2, nullptr},
        {",", 2, nullptr},
        {"-", 2, nullptr},
        {"- 5", 2, nullptr},
        {"5-", 2, nullptr},
        {"1-5", 2, nullptr},
        {"--5", 2, nullptr},
        {"R$ 5", 2, nullptr},
        {"1e3", -1, nullptr},
        {"99999999999999999999999999999999999999999", -1, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " em " + std::to_string(c.decimais));
        const std::optional<Decimal> lido = FLeNumeroDigitado(QString::fromUtf8(c.texto), c.decimais);
        if (!c.valor) {
            EXPECT_FALSE(lido.has_value()) << *lido;
            EXPECT_EQ(FValorDigitado(S(c.texto), c.decimais), Decimal());
            if (*c.texto) {
                EXPECT_THROW(FTextoParaValor(S(c.texto), c.decimais), ErroConversao);
            }
            continue;
        }
        ASSERT_TRUE(lido.has_value());
        EXPECT_EQ(*lido, D(c.valor));
        EXPECT_EQ(FValorDigitado(S(c.texto), c.decimais), D(c.valor));
        EXPECT_EQ(FTextoParaValor(S(c.texto), c.decimais), D(c.valor));
    }
}

// Amounts as the clerk types them in cells and fields; what is no number counts as zero.
TEST(Funcoes, ValorDigitadoComoDigitado)
{
    const struct
    {
        const char *texto, *valor;
    } casos[] = {
        {"1.234,56", "1234.56"}, {" 10,5 ", "10.5"}, {"-3,00", "-3"}, {"", "0"}, {"abc", "0"}, {"1,2,3", "0"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FValorDigitado(QString::fromUtf8(c.texto)), D(c.valor)) << c.texto;
}
