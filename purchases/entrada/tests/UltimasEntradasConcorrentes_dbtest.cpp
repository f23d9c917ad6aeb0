// Workstations saving items of the same product at once: each pushes its entry onto the product's three
// last entries, and none is lost to another workstation's push made at the same moment.
#include "products/UltimasEntradas.h"
#include "purchases/entrada/AuxiliosItem.h"
#include "shell/db/Erros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr int kProcessos = 4;
constexpr int kGravacoes = 40;

} // namespace

// What each child does: every item saved pushes its entry and, while the product row is locked,
// records its place in the global order (a generator value, taken after the lock).
TEST(UltimasEntradasConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    int recusas = 0;
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        const QString nota = QString::number(filho * 1000 + i);
        const produtos::UltimaEntradaProduto e{QDate(2026, 3, 1 + i % 28), Decimal(1 + i),
                                               Decimal(10 + filho), QStringLiteral("00001%1").arg(filho),
                                               nota};
        for (int tentativa = 0;; ++tentativa) {
            try {
                c->iniciarTransacao();
                ASSERT_TRUE(compras::PEstatisticaProd(*c, {}, S("901"), S("000001"), e));
                c->executar(
                    S("INSERT INTO ORDEM_ULT_ENT (SEQ, NOTA) VALUES (GEN_ID(G_ORDEM_ULT_ENT, 1), :N)"),
                    {{S("N"), nota}});
                c->confirmarTransacao();
                break;
            } catch (const db::ErroDeadlock &) {
                c->desfazerTransacao();
                ++recusas;
                ASSERT_LT(tentativa, 50) << "gravação " << i << " recusada sempre";
            }
        }
    }
    std::cout << "filho " << filho << ": " << recusas << " novas tentativas\n";
}

// Four workstations, forty items each, one product: the slots are the three entries saved last, newest
// first, as if the saves had run one after the other.
TEST(UltimasEntradasConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executarDireto(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'OLEO 20W50')"));
    cx->executarDireto(S("CREATE TABLE ORDEM_ULT_ENT (SEQ INTEGER NOT NULL, NOTA VARCHAR(10))"));
    cx->executarDireto(S("CREATE SEQUENCE G_ORDEM_ULT_ENT"));
    teste::rodaFilhos(S("UltimasEntradasConcorrentes.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kGravacoes);
    const db::Resultado ordem = cx->consultar(S("SELECT NOTA FROM ORDEM_ULT_ENT ORDER BY SEQ DESC"));
    ASSERT_EQ(ordem.quantidade(), kProcessos * kGravacoes);
    const db::Linha slots =
        cx->consultar(
              S("SELECT NOTA_ULT_ENT1, NOTA_ULT_ENT2, NOTA_ULT_ENT3 FROM PRODUTO WHERE CODPROD = '000001'"))
            .primeira();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slots.texto(S("NOTA_ULT_ENT%1").arg(i + 1)).trimmed(), ordem[i].texto(u"NOTA").trimmed())
            << "slot " << i + 1;
}
