// Several workstations rewriting one product's grades at the same moment through the server: each
// save leaves exactly its own set (never a mixture of two), and the grade they all keep keeps its
// link to the grade to deduct.
#include "products/ProdGrade.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

// Child k's set: the shared grade 0001 and two of its own, every bar code marked with k.
ConjuntoGrades conjuntoDoFilho(int filho, int vez)
{
    ConjuntoGrades c;
    c.GradesSelecionadas = {QStringLiteral("0001"), QStringLiteral("%1A").arg(filho, 3, 10, QLatin1Char('0')),
                            QStringLiteral("%1B").arg(filho, 3, 10, QLatin1Char('0'))};
    for (const QString &g : c.GradesSelecionadas)
        c.CodBarraGrades.insert(g, QStringLiteral("F%1-%2").arg(filho).arg(vez));
    return c;
}

// The bar codes of the product's rows, one text per row.
QStringList marcas(db::Conexao &c)
{
    QStringList r;
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT CODBARRA FROM PRODGRADE WHERE CODPROD = '000001' ORDER BY CODGRADE")))
        r << l.texto(u"CODBARRA");
    return r;
}

} // namespace

// What each child process of the test below does; skipped when run on its own.
TEST(GradesConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        const ConjuntoGrades conjunto = conjuntoDoFilho(filho, i);
        c->iniciarTransacao();
        try {
            PGravaConjuntoGrades(*c, shell::Sessao{}, QStringLiteral("000001"), conjunto);
            // Inside its own save the product holds exactly this set.
            const QString marca = conjunto.CodBarraGrades.first();
            EXPECT_EQ(marcas(*c), QStringList({marca, marca, marca}));
            c->confirmarTransacao();
        } catch (const std::exception &e) {
            c->desfazerTransacao();
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(GradesConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executarDireto(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'CAMISA', 1)"));
    c->executarDireto(QStringLiteral(
        "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES ('000001', '0001', '0110')"));
    teste::rodaFilhos(QStringLiteral("GradesConcorrentes.ProcessoFilho"), banco.parametros().banco, 4, 20);
    const QStringList fim = marcas(*c);
    ASSERT_EQ(fim.size(), 3);
    EXPECT_EQ(fim.count(fim.first()), 3) << fim.join(u' ').toStdString(); // one child's set, whole
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT CODGRADEBAIXAR FROM PRODGRADE WHERE CODGRADE = '0001'"))
                  .primeira()
                  .texto(u"CODGRADEBAIXAR"),
              QStringLiteral("0110"));
}
