// Several workstations including products at the same moment through the server: each save takes
// the next number of its branch's counter, so no code is given twice and none is skipped; in a
// branch with few codes left they share them out and the others are refused at once.
#include "products/GravaProduto.h"
#include "products/NumeracaoProduto.h"
#include "shell/nucleo/ErroNegocio.h"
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

namespace {

// The codes of branch 01 left free in the test below, in the order the counter reaches them.
const QStringList kLivres{QStringLiteral("010002"), QStringLiteral("010500"), QStringLiteral("015000"),
                          QStringLiteral("019999"), QStringLiteral("010000")};

} // namespace

TEST(ProdutosConcorrentes, FilhoDaFilialQuaseCheia)
{
    TESTE_SO_COMO_FILHO_DE("FilialQuaseCheiaPeloServidor");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.UsuarioAtual = QStringLiteral("ADMIN");
    shell::MensageiroGravador mensagens;
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        ProdutoModelo p;
        p.EsquemaCodigo = CodigoFilial;
        p.TipoProd = QStringLiteral("T");
        p.Descricao = QStringLiteral("NOVO %1-%2").arg(teste::numeroDoFilho()).arg(i);
        p.PrecoCusto = D("1");
        try {
            EXPECT_TRUE(kLivres.contains(PGravaProduto(*c, sessao, p).codProd));
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Ocorreu um erro durante a inclusão no cadastro de produtos:\rNão há mais "
                                   "códigos de produto livres na filial 01: os códigos de 010000 a 019999 já "
                                   "estão todos em uso."));
        }
    }
}

TEST(ProdutosConcorrentes, FilialQuaseCheiaPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executarDireto(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
                       "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('01' || LPAD(:I, 4, '0'), "
                       "'X'); I = I + 1; END END"));
    for (const QString &livre : kLivres)
        c->executar(QStringLiteral("DELETE FROM PRODUTO WHERE CODPROD = :PC"),
                    {{QStringLiteral("PC"), livre}});
    constexpr int kProcessos = 4, kProdutos = 3;
    teste::rodaFilhos(QStringLiteral("ProdutosConcorrentes.FilhoDaFilialQuaseCheia"),
                      banco.parametros().banco, kProcessos, kProdutos);
    QStringList novos;
    for (const db::Linha &l :
         c->consultar(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE DESCRICAO <> 'X' ORDER BY CODPROD")))
        novos << l.texto(u"CODPROD");
    QStringList esperados = kLivres;
    esperados.sort();
    EXPECT_EQ(novos, esperados);
    // The last number given; the refused saves gave theirs back.
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT NUMEROPRODUTOS FROM NPRODUTOS WHERE CODEMPRESA = '01'"))
                  .primeira()
                  .inteiro(u"NUMEROPRODUTOS"),
              10000);
}
