#include "shell/db/ConsultasDocumentos.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace shell;

TEST(ConsultasDocumentos, TextoDeErroDeCampo)
{
    EXPECT_EQ(FTraduzErroCampo(QStringLiteral("PEDIDOC: Field 'VLRFRETE' not found")),
              QStringLiteral("Atenção a Tabela PEDIDOC está sem o seguinte campo -> VLRFRETE"));
}

TEST(ConsultasDocumentos, AbridoresComFiltrosVinculados)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *sql : {
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', '00000001', "
             "'FT', "
             "'X1234-A')",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', '00000001', "
             "'AV', "
             "'1234-A')",
             "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA) VALUES ('000000000001', '01')",
         })
        cx->executarDireto(QString::fromLatin1(sql));
    EXPECT_EQ(
        FAbreDocuRec(*cx, QStringLiteral("01"), {}, QStringLiteral("FT"), QStringLiteral("123")).quantidade(),
        1);
    EXPECT_EQ(
        FAbreDocuRec(*cx, QStringLiteral("01"), {}, QStringLiteral("AV"), QStringLiteral("123")).quantidade(),
        0);
    EXPECT_EQ(FAbreDocuRec(*cx, QStringLiteral("01"), {}, QStringLiteral("AV"), QStringLiteral(" 1234-A "))
                  .quantidade(),
              1);
    EXPECT_EQ(FAbreDocuRec(*cx, QStringLiteral("01"), {}, {}, {}).quantidade(), 2);
    // Wildcards typed into the code are looked for as they are.
    cx->executarDireto(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) "
                                      "VALUES ('01', '00000002', 'FT', '7_%9')"));
    for (const auto &[codigo, achados] : std::vector<std::pair<const char *, int>>{
             {"%", 1}, {"_", 1}, {"7_%", 1}, {"4_A", 0}, {"1%A", 0}, {"\\", 0}})
        EXPECT_EQ(
            FAbreDocuRec(*cx, QStringLiteral("01"), {}, QStringLiteral("FT"), QString::fromLatin1(codigo))
                .quantidade(),
            achados)
            << codigo;
    EXPECT_TRUE(FAbreMoviMen(*cx, QString()).vazio());
    EXPECT_EQ(FAbreMoviMen(*cx, QStringLiteral("000000000001")).quantidade(), 1);
    EXPECT_TRUE(FAbreMoviRec(*cx, QStringLiteral("1"), {}, {}, {}, QStringLiteral("01")).vazio());
    EXPECT_TRUE(FAbreMvGeral(*cx, QStringLiteral("1"), {}, {}, {}, QStringLiteral("12"), {}, {}, {}).vazio());
}
