#include "pdv/CodigoProduto.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

constexpr int kProdutos = 30;

QString codigoProduto(int n)
{
    return QString::number(n + 1).rightJustified(6, u'0');
}

} // namespace

// A child of the test below: keys every product once, as a station's code step does.
TEST(CompProdConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("CompProdConcorrente.QuatroEstacoesNoMesmoProdutoSemEstoque");
    auto c = teste::conexaoDoFilho();
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n)
        PGaranteCompProd(*c, S("01"), codigoProduto(n), S("0000"));
}

// Four stations key the same products, none with a stock row yet: each product ends with one row
// of zeros and no station saw the key violation of the one that made it first.
TEST(CompProdConcorrente, QuatroEstacoesNoMesmoProdutoSemEstoque)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (int n = 0; n < kProdutos; ++n)
        c->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) VALUES "
                      "(:C, 'PRODUTO', 'S', 'UN', 10, 0)"),
                    {{S("C"), codigoProduto(n)}});
    teste::rodaFilhos(S("CompProdConcorrente.ProcessoFilho"), banco.parametros().banco, 4, kProdutos);
    EXPECT_EQ(teste::linhasTexto(*c, S("SELECT COUNT(*), COUNT(DISTINCT CODPROD), SUM(ESTOQUE) FROM COMPPROD "
                                       "WHERE CODEMPRESA = '01' AND CODGRADE = '0000'")),
              QStringList{S("%1|%1|0.0000").arg(kProdutos)});
}
