// Several workstations including products at the same moment through the server: each save takes
// the next number of its branch's counter, so no code is given twice and none is skipped.
#include "products/GravaProduto.h"
#include "products/NumeracaoProduto.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

// What each child process of the test below does; skipped when run on its own.
TEST(ProdutosConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.UsuarioAtual = QStringLiteral("ADMIN");
    shell::MensageiroGravador mensagens;
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        ProdutoModelo p;
        p.EsquemaCodigo = CodigoFilial;
        p.TipoProd = QStringLiteral("T");
        p.Descricao = QStringLiteral("PRODUTO %1-%2").arg(filho).arg(i);
        p.PrecoCusto = D("1");
        EXPECT_NO_THROW(PGravaProduto(*c, sessao, p)) << mensagens.textos().join(u'|').toStdString();
    }
}

TEST(ProdutosConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    constexpr int kProcessos = 4, kProdutos = 15;
    teste::rodaFilhos(QStringLiteral("ProdutosConcorrentes.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kProdutos);
    const db::Linha r =
        c->consultar(QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT CODPROD) AS D, "
                                    "MIN(CODPROD) AS PRIMEIRO, MAX(CODPROD) AS ULTIMO FROM PRODUTO"))
            .primeira();
    EXPECT_EQ(r.inteiro(u"N"), kProcessos * kProdutos);
    EXPECT_EQ(r.inteiro(u"D"), kProcessos * kProdutos);
    EXPECT_EQ(r.texto(u"PRIMEIRO"), QStringLiteral("010001"));
    EXPECT_EQ(r.texto(u"ULTIMO"), QStringLiteral("010060"));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT NUMEROPRODUTOS FROM NPRODUTOS WHERE CODEMPRESA = '01'"))
                  .primeira()
                  .inteiro(u"NUMEROPRODUTOS"),
              kProcessos * kProdutos);
}
