// The decimals settings of an older installation, which allowed five: the update lowers them to the
// four the price and cost columns keep, and leaves a lower setting as it is.
#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

TEST(DecimaisGravados, AjustadosAoQueAsColunasGuardam)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto corte = std::find_if(todos.begin(), todos.end(), [](const dbupdate::Passo &p) {
        return p.nome == QLatin1String("Produtos_DecimaisGravados");
    });
    ASSERT_NE(corte, todos.end());
    const struct
    {
        int precos, custo; // as the older installation kept them
        int precosDepois, custoDepois;
    } casos[] = {{5, 5, 4, 4}, {3, 2, 3, 2}, {5, 4, 4, 4}};
    for (const auto &c : casos) {
        BancoTeste antigo(BancoTeste::Conteudo::Vazio);
        auto cx = antigo.conectar();
        ASSERT_TRUE(AtualizadorBanco(*cx, {todos.begin(), corte}).executar().ok());
        cx->executar(S("UPDATE PARAFAT SET DECIMAISPRECOSPRODUTO = :P"), {{S("P"), std::int64_t(c.precos)}});
        cx->executar(S("UPDATE PARACAD SET DECIMAISPRECOCUSTO = :P"), {{S("P"), std::int64_t(c.custo)}});
        const auto r = AtualizadorBanco(*cx, todos).executar();
        ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(cx->consultar(S("SELECT DECIMAISPRECOSPRODUTO FROM PARAFAT"))
                      .primeira()
                      .inteiro(u"DECIMAISPRECOSPRODUTO"),
                  c.precosDepois)
            << c.precos;
        EXPECT_EQ(cx->consultar(S("SELECT DECIMAISPRECOCUSTO FROM PARACAD"))
                      .primeira()
                      .inteiro(u"DECIMAISPRECOCUSTO"),
                  c.custoDepois)
            << c.custo;
    }
}

} // namespace
