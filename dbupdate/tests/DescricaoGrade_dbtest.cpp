#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

// The grade description printouts join to their items: nothing for a product without grades, for
// the standard grade or for a grade the product lacks; a composite grade joins its two halves.
TEST(DescricaoGrade, PorTipoDeGradeDoProduto)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *sql : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'SEM GRADE', 0)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'GRADE NULA')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000003', 'CAMISA', 1)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000004', 'CALCA', 3)",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0101', ' AZUL ')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0202', 'VERDE')",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'PRETA', 1)",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('42', 'TAM 42', 2)",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('44', 'TAM 44', 1)",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0101')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0101')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0000')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000004', '0142')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000004', '0144')",
         })
        cx->executar(QString::fromUtf8(sql));
    const struct
    {
        const char *produto, *grade, *esperado;
    } casos[] = {
        {"000001", "0101", ""},             // kept without grades
        {"000002", "0101", ""},             // GRADE null
        {"000003", "0101", "AZUL"},         // the common grade, trimmed
        {"000003", "0000", ""},             // the standard grade
        {"000003", "0202", ""},             // registered grade the product lacks
        {"000004", "0142", "PRETA TAM 42"}, // the two halves
        {"000004", "0144", "PRETA"},        // "44" is a first half only
        {"000009", "0101", ""},             // no product
    };
    for (const auto &c : casos) {
        const db::Resultado r =
            cx->consultar(S("SELECT DESCRICAOGRADE FROM PDESCRICAOGRADE(:P, :G)"),
                          {{S("P"), QString::fromLatin1(c.produto)}, {S("G"), QString::fromLatin1(c.grade)}});
        ASSERT_EQ(r.quantidade(), 1) << c.produto << " " << c.grade;
        EXPECT_EQ(r.primeira().texto(u"DESCRICAOGRADE"), QString::fromUtf8(c.esperado))
            << c.produto << " " << c.grade;
    }
}

} // namespace
