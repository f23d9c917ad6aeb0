#include "fiscal/utilitarios/TermosLivros.h"

#include <gtest/gtest.h>

using namespace fiscal;

namespace {

#define S QStringLiteral

FilialTermo filial()
{
    FilialTermo f;
    f.cidade = S("CAMPINAS   ");
    f.endereco = S("AV BRASIL");
    f.numero = S("120");
    f.armazenamento = Decimal(45000);
    return f;
}

TEST(TermosLivros, RegistroDeCadaTermo)
{
    struct Caso
    {
        Termo termo;
        const char *folhas;
        const char *numFolhas, *quantFolhas, *termoTexto;
        int folha;
    } casos[] = {
        {Termo::Abertura, "200", "200 ( DUZENTOS )", "000200 e servirá para o lançamento das operações",
         " Abertura", 1},
        {Termo::Encerramento, "200", "200 ( DUZENTOS )", "000200 e serviu para o lançamento das operações",
         " Encerramento", 200},
        {Termo::Abertura, " 51 ", "51 ( CINQUENTA E UM )", "000051 e servirá para o lançamento das operações",
         " Abertura", 1},
        {Termo::Encerramento, "1000", "1000 ( UM MIL )", "001000 e serviu para o lançamento das operações",
         " Encerramento", 1000},
    };
    for (const Caso &c : casos) {
        const RegistroTermo r =
            FRegistroTermo(filial(), {c.termo, 7, QDate(2010, 3, 5), QString::fromUtf8(c.folhas), S("BR")});
        EXPECT_EQ(r.numFolhas, QString::fromUtf8(c.numFolhas)) << c.folhas;
        EXPECT_EQ(r.quantFolhas, QString::fromUtf8(c.quantFolhas)) << c.folhas;
        EXPECT_EQ(r.termo, QString::fromUtf8(c.termoTexto));
        EXPECT_EQ(r.folha, c.folha) << c.folhas;
        EXPECT_EQ(r.ordemLmc, 7);
    }
}

TEST(TermosLivros, CidadeDataEnderecoECapacidade)
{
    const RegistroTermo r =
        FRegistroTermo(filial(), {Termo::Abertura, 1, QDate(2010, 3, 5), S("200"), S("BR")});
    EXPECT_EQ(r.cidadeData, S("CAMPINAS, 05 de Março de 2010")) << "the city without its trailing blanks";
    EXPECT_EQ(r.endereco, S("AV BRASIL 120"));
    EXPECT_EQ(r.armazenamento, S("45.000"));
    FilialTermo semTanques = filial();
    semTanques.armazenamento = Decimal(0);
    semTanques.numero.clear();
    const RegistroTermo s = FRegistroTermo(semTanques, {Termo::Abertura, 1, QDate(2010, 12, 31), S("1"), {}});
    EXPECT_EQ(s.armazenamento, S("0"));
    EXPECT_EQ(s.endereco, S("AV BRASIL"));
    EXPECT_EQ(s.cidadeData, S("CAMPINAS, 31 de Dezembro de 2010"));
}

TEST(TermosLivros, NumerosSoDeDigitos)
{
    struct Caso
    {
        const char *texto;
        bool aceita;
    } casos[] = {{"200", true}, {" 12 ", true}, {"1 2", false},     {"", false},
                 {"  ", false}, {"-3", false},  {"999999999", true}};
    for (const Caso &c : casos)
        EXPECT_EQ(FConfereNumeroTermo(QLatin1String(c.texto), S("EdtNumFolha"), kMsgFolhasEmBranco,
                                      S("Nº de folhas"))
                      .aceita(),
                  c.aceita)
            << c.texto;
    EXPECT_EQ(FConfereNumeroTermo(S(""), S("EdtNumFolha"), kMsgFolhasEmBranco, S("Nº de folhas")).texto,
              S("Campo Nº de folhas não pode ficar em branco."));
}

} // namespace
