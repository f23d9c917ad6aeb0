// Several workstations storing the supplier links of one product at the same moment, through the
// server: each store replaces the whole list or is refused with its message; the table never ends
// with a mixture of two lists, and the main supplier's row is always there.
#include "products/RelProdFornec.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

QString fornecedorDoFilho(int filho)
{
    return QStringLiteral("%1").arg(20 + filho, 6, 10, QLatin1Char('0'));
}

} // namespace

// What each child process of the test below does; skipped when run on its own.
TEST(FornecedoresConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ListaInteiraPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    int gravadas = 0;
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        const std::vector<LinhaFornecedorProduto> linhas{
            {QStringLiteral("S"), QStringLiteral("000012"), {}, QStringLiteral("PRINCIPAL")},
            {QStringLiteral("."), fornecedorDoFilho(filho), {}, QStringLiteral("%1-%2").arg(filho).arg(i)}};
        try {
            PGravaFornecedoresProduto(*c, QStringLiteral("000001"), linhas);
            ++gravadas;
        } catch (const shell::ErroNegocio &e) {
            // Another workstation's store got there first: told, nothing half-written.
            EXPECT_TRUE(e.texto().startsWith(S("Erro ao gravar os fornecedores do produto:\rMotivo: ")));
        }
        EXPECT_FALSE(c->emTransacao());
    }
    c->executar(QStringLiteral("INSERT INTO TESTE_GRAVADAS (FILHO, N) VALUES (:F, :N)"),
                {{QStringLiteral("F"), std::int64_t(filho)}, {QStringLiteral("N"), std::int64_t(gravadas)}});
}

TEST(FornecedoresConcorrentes, ListaInteiraPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executarDireto(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC) "
                                     "VALUES ('000001', 'FILTRO', '000012')"));
    c->executarDireto(QStringLiteral("CREATE TABLE TESTE_GRAVADAS (FILHO INTEGER, N INTEGER)"));
    constexpr int kProcessos = 4, kGravacoes = 12;
    teste::rodaFilhos(QStringLiteral("FornecedoresConcorrentes.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kGravacoes);
    int gravadas = 0;
    for (const db::Linha &l : c->consultar(QStringLiteral("SELECT N FROM TESTE_GRAVADAS")))
        gravadas += int(l.inteiro(u"N"));
    EXPECT_GT(gravadas, 0);
    const db::Resultado r =
        c->consultar(QStringLiteral("SELECT CODFORNEC, PRINCIPAL, CODPRODFORNEC FROM RELPRFO WHERE CODPROD = "
                                    "'000001' ORDER BY CODFORNEC"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[0].texto(u"CODFORNEC"), QStringLiteral("000012"));
    EXPECT_EQ(r[0].texto(u"PRINCIPAL"), QStringLiteral("S"));
    // The other row is one child's, with that child's own reference.
    const int filho = r[1].texto(u"CODFORNEC").toInt() - 20;
    EXPECT_TRUE(filho >= 0 && filho < kProcessos) << r[1].texto(u"CODFORNEC").toStdString();
    EXPECT_TRUE(r[1].texto(u"CODPRODFORNEC").startsWith(QString::number(filho) + u'-'));
}
