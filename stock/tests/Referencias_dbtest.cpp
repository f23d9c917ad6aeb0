#include "stock/Referencias.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

// Two active products share "AB-10" in branch 01; "CD-1" is one product; an inactive product and
// a product of another branch do not count.
TEST(ReferenciasTest, EscolhaPorReferencia)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *s : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE, ATIVO, PRECO) VALUES ('000001', "
             "'VELA A', "
             "'AB-10', 0, 'S', 10)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE, ATIVO, PRECO) VALUES ('000002', "
             "'VELA B', "
             "'AB-10', 0, 'S', 12)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE, ATIVO) VALUES ('000003', 'CABO', "
             "'CD-1', "
             "0, 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE, ATIVO) VALUES ('000004', 'VELHO', "
             "'EF-2', "
             "0, 'N')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE, ATIVO) VALUES ('000005', 'OUTRA', "
             "'GH-3', "
             "0, 'S')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', '01', '0000', "
             "3)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', '0000', "
             "4)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000003', '01', '0000', "
             "1)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000004', '01', '0000', "
             "1)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000005', '02', '0000', "
             "1)",
             // One product in two grades, and an active product beside an inactive one.
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE, ATIVO) VALUES ('000006', 'CAMISA', "
             "'IJ-4', 1, 'S')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000006', '01', '0001', "
             "1)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000006', '01', '0002', "
             "1)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE, ATIVO) VALUES ('000007', 'NOVO', "
             "'KL-5', 0, 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE, ATIVO) VALUES ('000008', 'ANTIGO', "
             "'KL-5', 0, 'N')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', "
             "1)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000008', '01', '0000', "
             "1)",
         })
        cx->executar(QString::fromUtf8(s));

    struct Caso
    {
        const char *referencia;
        std::optional<int> escolha;
        bool abre;
        const char *esperado;
    } casos[] = {
        {"AB-10", 1, true, "000002"},
        {"AB-10", std::nullopt, true, "AB-10"}, // cancelled: the reference stays
        {"CD-1", 0, false, "000003"},
        {"EF-2", 0, false, ""},
        {"GH-3", 0, false, ""},
        {"IJ-4", 0, false, "000006"},
        {"KL-5", 0, false, "000007"},
        {"ZZ", 0, false, ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, false, ""},
    };
    for (const Caso &c : casos) {
        bool abriu = false;
        std::size_t linhas = 0;
        const QString cod = FPesquisaReferencia(*cx, S("01"), S(c.referencia),
                                                [&](const std::vector<ProdutoReferencia> &lista) {
                                                    abriu = true;
                                                    linhas = lista.size();
                                                    return c.escolha;
                                                });
        EXPECT_EQ(cod, S(c.esperado)) << c.referencia;
        EXPECT_EQ(abriu, c.abre) << c.referencia;
        EXPECT_EQ(linhas, c.abre ? 2u : 0u) << c.referencia;
    }
    const std::vector<ProdutoReferencia> l = FListaReferencias(*cx, S("01"), S("AB-10"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].descricao, S("VELA A"));
    EXPECT_EQ(l[1].estoque, D("4"));
}

} // namespace
