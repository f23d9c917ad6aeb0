#include "billing/regras/CfopTratamento.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

// Sources answered from fixed lists.
struct Fontes
{
    bool simples = false, usaProduto = false;
    QStringList csosn, cst, proprios;
    FontesCfop fontes() const
    {
        FontesCfop f;
        f.simplesNacionalComNFe = [this] { return simples; };
        f.doCsosn = [this](const QString &) { return csosn; };
        f.doCst = [this](const QString &) { return cst; };
        f.usaCfopProduto = [this] { return usaProduto; };
        f.doProduto = [this](const QString &) { return proprios; };
        return f;
    }
};

} // namespace

TEST(CfopTratamento, QuatroCandidatosDosDoisCampos)
{
    EXPECT_EQ(FCandidatosCfop(S("5102/6102"), S("5405/    ")),
              (CandidatosCfop{S("5102"), S("6102"), S("5405"), S("")}));
    EXPECT_EQ(FCandidatosCfop(S("5102"), S("")), (CandidatosCfop{S("5102"), S(""), S(""), S("")}));
    for (const char *curto : {"", "510"}) {
        try {
            FCandidatosCfop(S(curto), S("5405/6405"));
            ADD_FAILURE() << curto;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(),
                      S("O Primeiro CFOP do tipo de operação passado não está preenchido corretamente."));
        }
    }
}

// The item's CFOP: candidate order, not the table's; the product's pair, then the first candidate.
TEST(CfopTratamento, CfopDoItem)
{
    const CandidatosCfop candidatos{S("5102"), S("6102"), S("5405"), S("")};
    struct Caso
    {
        const char *nome;
        Fontes f;
        const char *csosn, *esperado;
    };
    const Caso casos[] = {
        {"o CST admite 6102 e 5405", {false, false, {}, {S("5405"), S("6102")}, {}}, "", "6102"},
        {"o CST admite só 5405", {false, false, {}, {S("5405")}, {}}, "", "5405"},
        {"o CST admite outro", {false, false, {}, {S("5949")}, {}}, "", "5102"},
        {"nenhum: o primeiro", {false, false, {}, {}, {}}, "", "5102"},
        {"CSOSN no simples com NF-e", {true, false, {S("5405")}, {S("6102")}, {}}, "0500", "5405"},
        {"CSOSN fora do simples: o CST", {false, false, {S("5405")}, {S("6102")}, {}}, "0500", "6102"},
        {"CSOSN sem regra: o CST", {true, false, {}, {S("6102")}, {}}, "0500", "6102"},
        {"sem CSOSN: o CST", {true, false, {S("5405")}, {S("6102")}, {}}, "", "6102"},
        {"do produto, um", {false, true, {}, {}, {S("5405")}}, "", "5405"},
        {"do produto, dois", {false, true, {}, {}, {S("6102"), S("5405")}}, "", "6102"},
        {"do produto, nenhum candidato", {false, true, {}, {}, {S("5949"), S("6949")}}, "", "5102"},
        {"do produto desligado", {false, false, {}, {}, {S("5405")}}, "", "5102"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TCFOPTratamento(c.f.fontes()).PCFOPItem(S("000010"), S("000"), candidatos, S(c.csosn)),
                  S(c.esperado));
    }
}

TEST(CfopTratamento, CfopsPermitidos)
{
    const CandidatosCfop candidatos{S("5102"), S("6102"), S("5405"), S("")};
    Fontes f{true, false, {S("5405"), S("5949")}, {S("5102"), S("6102")}, {}};
    EXPECT_EQ(TCFOPTratamento(f.fontes()).PCFOPsPermitidos(S("0500"), S("000"), candidatos), S("5405"));
    EXPECT_EQ(TCFOPTratamento(f.fontes()).PCFOPsPermitidos(S(""), S("000"), candidatos), S("51026102"));
    f.simples = false;
    EXPECT_EQ(TCFOPTratamento(f.fontes()).PCFOPsPermitidos(S("0500"), S("000"), candidatos), S("51026102"));
    f.cst = {S("5949")};
    EXPECT_EQ(TCFOPTratamento(f.fontes()).PCFOPsPermitidos(S("0500"), S("000"), candidatos), S(""));
}

// A failure while choosing by the CST names the product, the CST and the reason.
TEST(CfopTratamento, FalhaDaBuscaPeloCst)
{
    FontesCfop f = Fontes{}.fontes();
    f.doCst = [](const QString &) -> QStringList { throw shell::ErroNegocio(S("tabela ausente")); };
    try {
        TCFOPTratamento(f).PCFOPPorCST(S("000010"), S("060"), {S("5102"), S(""), S(""), S("")});
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Ocorreu um problema ao buscar CFOP do Item.\rProduto: 000010\rCST: 060\rMotivo: "
                    "tabela ausente"));
    }
}
