#include "shell/texto/ValidaDocumentos.h"

#include "shell/texto/Funcoes.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// The number with its last digit changed.
QString alterado(const QString &s)
{
    QString r = s;
    const QChar ultimo = r.back();
    r.back() = QChar(u'0' + (ultimo.unicode() - u'0' + 1) % 10);
    return r;
}

} // namespace

TEST(ValidaDocumentos, Modulo11)
{
    EXPECT_EQ(FDigitoModulo11(S("112223330001")), S("8"));
    EXPECT_EQ(FDigitoModulo11(S(" 1122233300018 ")), S("1"));
    EXPECT_EQ(FDigitoModulo11(S("0")), S("0"));
    EXPECT_THROW(FDigitoModulo11(S("12a4")), ErroConversao);
}

TEST(ValidaDocumentos, CpfECnpj)
{
    struct Caso
    {
        const char *documento;
        const char *tipo;
        bool valido;
    };
    const Caso casos[] = {
        {"11144477735", "F", true},          {"111.444.777-35", "F", true},
        {" 529.982.247-25 ", "F", true},     {"11144477736", "F", false},
        {"11144477725", "F", false},         {"1114447773", "F", false},
        {"111444777350", "F", false},        {"11111111111", "F", false},
        {"111.111.111-11", "F", false},      {"", "F", false},
        {"1114447773X", "F", false},         {"11222333000181", "J", true},
        {"11.222.333/0001-81", "J", true},   {"11222333000182", "J", false},
        {"11222333000191", "J", false},      {"00000000000000", "J", false},
        {"1122233300018", "J", false},       {"11144477735", "J", false},
        {"11222333000181", "F", false},      {"529 982 247 25", "F", true},
        {"529 982 247 24", "F", false},      {"11 222 333 0001 81", "J", true},
        {"11.222.333 / 0001-81", "J", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.documento);
        EXPECT_EQ(FValidaCpfCnpj(S(c.documento), S(c.tipo)), c.valido);
    }
}

TEST(ValidaDocumentos, KnownRegistrationOfEveryStateAndItsAlteredForm)
{
    struct Caso
    {
        const char *uf;
        const char *numero;
    };
    const Caso casos[] = {
        {"AC", "01.004.823/001-12"}, {"AL", "240000048"},        {"AP", "030123459"},
        {"AM", "04.145.871-0"},      {"BA", "123456-63"},        {"CE", "06000001-5"},
        {"DF", "07300001001-09"},    {"ES", "999999990"},        {"GO", "10.987.654-7"},
        {"MA", "120000385"},         {"MG", "062.307.904/0081"}, {"MT", "0013000001-9"},
        {"MS", "283115947"},         {"PA", "15-999999-5"},      {"PB", "06000001-5"},
        {"PR", "123.45678-50"},      {"PE", "0321418-40"},       {"PE", "18.1.001.0000004-9"},
        {"PI", "012345679"},         {"RJ", "99.999.99-3"},      {"RN", "20.040.040-1"},
        {"RN", "20.0.040.040-0"},    {"RS", "224/3658792"},      {"RO", "0000000062521-3"},
        {"RO", "101.62521-3"},       {"RR", "24006628-1"},       {"SC", "251.040.852"},
        {"SP", "110.042.490.114"},   {"SE", "27123456-3"},       {"TO", "29.01.022783-6"},
        {"TO", "290227836"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.numero);
        EXPECT_TRUE(FValidaInscricaoEstadual(S(c.numero), S(c.uf)));
        EXPECT_FALSE(FValidaInscricaoEstadual(alterado(S(c.numero)), S(c.uf)));
    }
}

TEST(ValidaDocumentos, StateRulesEdges)
{
    struct Caso
    {
        const char *nome;
        const char *uf;
        const char *numero;
        bool valido;
    };
    const Caso casos[] = {
        {"exempt, any state", "MG", "ISENTO", true},
        {"exempt, unknown state", "EX", "ISENTO", true},
        {"exempt only in upper case", "MG", "isento", false},
        {"empty", "SP", "", false},
        {"only punctuation", "SP", ".-/", false},
        {"state outside the table", "EX", "123", true},
        {"state code is exact", "sp", "123", true},
        {"letters", "SC", "25104085A", false},
        {"AL needs 24", "AL", "250000048", false},
        {"BA: 9 digits refused", "BA", "123456630", false},
        {"BA: modulo 11 for 6, 7, 9", "BA", "61234557", true},
        {"CE: 7 digits padded", "CE", "6000002", true},
        {"SP: producer", "SP", "P-01100424.3/002", true},
        {"SP: producer, wrong digit", "SP", "P-01100424.4/002", false},
        {"CE: 10 digits", "CE", "0060000015", false},
        {"GO: 11094402 with 0", "GO", "110944020", true},
        {"GO: 11094402 with 1", "GO", "110944021", true},
        {"GO: prefix", "GO", "209876547", false},
        {"MA needs 12", "MA", "130000385", false},
        {"MS needs 28", "MS", "293115947", false},
        {"PA needs 15", "PA", "169999995", false},
        {"PE: other length", "PE", "03214184", false},
        {"RN: 11 digits", "RN", "20040040100", false},
        {"RS: 000 prefix", "RS", "0003658792", false},
        {"RO: 9 digits from its last six", "RO", "999625213", true},
        {"RR needs 24", "RR", "25006628-1", false},
        {"SP: producer with 8 after P", "SP", "P01100424", false},
        {"SP: producer lower case p", "SP", "p011004243002", true},
        {"SP: 11 digits", "SP", "11004249011", false},
        {"TO: type 04", "TO", "29040227836", false},
        {"MT: 9 digits padded", "MT", "130000019", true},
        {"MT: 8 digits", "MT", "13000001", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(FValidaInscricaoEstadual(S(c.numero), S(c.uf)), c.valido);
    }
}

TEST(ValidaDocumentos, EachStateHasItsNamedRule)
{
    struct Caso
    {
        const char *uf;
        ValidadorInscricao regra;
    };
    const Caso casos[] = {
        {"AC", FValidaIEAC}, {"AL", FValidaIEAL}, {"AP", FValidaIEAP}, {"AM", FValidaIEAM},
        {"BA", FValidaIEBA}, {"CE", FValidaIECE}, {"DF", FValidaIEDF}, {"ES", FValidaIEES},
        {"GO", FValidaIEGO}, {"MA", FValidaIEMA}, {"MG", FValidaIEMG}, {"MT", FValidaIEMT},
        {"MS", FValidaIEMS}, {"PA", FValidaIEPA}, {"PB", FValidaIEPB}, {"PR", FValidaIEPR},
        {"PE", FValidaIEPE}, {"PI", FValidaIEPI}, {"RJ", FValidaIERJ}, {"RN", FValidaIERN},
        {"RS", FValidaIERS}, {"RO", FValidaIERO}, {"RR", FValidaIERR}, {"SC", FValidaIESC},
        {"SP", FValidaIESP}, {"SE", FValidaIESE}, {"TO", FValidaIETO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.uf);
        EXPECT_EQ(validadorInscricao(S(c.uf)), c.regra);
    }
    for (const char *fora : {"EX", "sp", ""})
        EXPECT_EQ(validadorInscricao(S(fora)), nullptr) << fora;

    // Called directly, a rule takes the number as typed and knows nothing of "ISENTO".
    EXPECT_TRUE(FValidaIEMG(S("062.307.904/0081")));
    EXPECT_FALSE(FValidaIEMG(S("062.307.904/0082")));
    EXPECT_TRUE(FValidaIEDF(S("07300001001-09")));
    EXPECT_FALSE(FValidaIEMA(S("ISENTO")));
    EXPECT_FALSE(FValidaIESP(S("")));
}
