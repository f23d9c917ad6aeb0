#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

void movimento(db::Conexao &cx, const char *codDocto, const db::Valor &numOrd, const char *valor)
{
    cx.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, "
                               "NUMORD, VALORMOV) VALUES ('01', 'AV', :D, '00000001', '01', :N, :V)"),
                {{QStringLiteral("D"), QString::fromLatin1(codDocto)},
                 {QStringLiteral("N"), numOrd},
                 {QStringLiteral("V"), D(valor)}});
}

QStringList movimentos(db::Conexao &cx)
{
    QStringList s;
    for (const db::Linha &l : cx.consultar(
             QStringLiteral("SELECT CODDOCTO, NUMORD, VALORMOV FROM MOVIREC ORDER BY CODDOCTO, VALORMOV")))
        s << l.texto(u"CODDOCTO") + QLatin1Char('|') +
                 (l.nulo(u"NUMORD") ? QStringLiteral("NULL") : l.texto(u"NUMORD")) + QLatin1Char('|') +
                 l.decimal(u"VALORMOV").texto(2);
    return s;
}

} // namespace

// An installation whose receivable movements had no key: rows written twice over are kept once,
// a missing operation number becomes the empty one, and differing rows that share a key stop the
// key step with their keys, untouched, until they are sorted out.
TEST(MoviRecChave, InstalacaoAntigaGanhaAChaveSemPerderMovimentos)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto corte = std::find_if(todos.begin(), todos.end(), [](const dbupdate::Passo &p) {
        return p.nome == QLatin1String("Financeiro_MoviRecSemDuplicados");
    });
    ASSERT_NE(corte, todos.end());
    BancoTeste antigo(BancoTeste::Conteudo::Vazio);
    auto cx = antigo.conectar();
    const auto antes = AtualizadorBanco(*cx, {todos.begin(), corte}).executar();
    ASSERT_TRUE(antes.ok());
    const db::Valor n1(QStringLiteral("000000000001")), n2(QStringLiteral("000000000002"));
    movimento(*cx, "1-A", n1, "10");
    movimento(*cx, "1-A", n1, "10"); // the same movement twice
    movimento(*cx, "1-B", db::Nulo, "20");
    movimento(*cx, "1-C", n2, "30");
    movimento(*cx, "1-C", n2, "31"); // another movement under the same key

    const auto primeira = AtualizadorBanco(*cx, todos).executar();
    ASSERT_EQ(primeira.falhas.size(), 1u);
    EXPECT_EQ(primeira.falhas[0].passo, QStringLiteral("Financeiro_MoviRecChave"));
    EXPECT_TRUE(primeira.falhas[0].erro.contains(QStringLiteral("01/AV/1-C/00000001/01/000000000002")))
        << primeira.falhas[0].erro.toStdString();
    EXPECT_EQ(movimentos(*cx), (QStringList{"1-A|000000000001|10.00", "1-B||20.00", "1-C|000000000002|30.00",
                                            "1-C|000000000002|31.00"}));

    // Sorted out by the installation, the next update adds the key.
    cx->executar(QStringLiteral("DELETE FROM MOVIREC WHERE VALORMOV = 31"));
    const auto segunda = AtualizadorBanco(*cx, todos).executar();
    ASSERT_TRUE(segunda.ok()) << segunda.falhas[0].erro.toStdString();
    EXPECT_EQ(segunda.executados, QStringList{QStringLiteral("Financeiro_MoviRecChave")});
    EXPECT_THROW(movimento(*cx, "1-A", n1, "99"), db::ErroBanco);
    EXPECT_THROW(movimento(*cx, "1-D", db::Nulo, "5"), db::ErroBanco);

    BancoTeste novo;
    auto cn = novo.conectar();
    EXPECT_EQ(teste::descricaoEsquema(*cx), teste::descricaoEsquema(*cn));
}
