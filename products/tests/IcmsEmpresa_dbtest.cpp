#include "products/IcmsEmpresa.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

TEST(IcmsEmpresaDao, GravaCarregaEExclui)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executarDireto(
        QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL 2')"));
    cx->executarDireto(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM) VALUES ('001', '8708.99')"));
    const TTributIcmsEmpresaDao dao(*cx);

    TColTributIcmsEmpresa lista;
    // Items carrying another product code are stored under the one passed.
    lista.FAdiciona({QStringLiteral("01"),
                     QStringLiteral("999999"),
                     D("18"),
                     D("100"),
                     D("17"),
                     QStringLiteral("S"),
                     QStringLiteral("001"),
                     {},
                     {}});
    lista.FAdiciona({QStringLiteral("02"),
                     QStringLiteral("999999"),
                     D("12"),
                     D("61.11"),
                     D("0"),
                     QStringLiteral("N"),
                     QStringLiteral("XYZ"),
                     {},
                     {}});
    {
        db::Transacao t(*cx);
        dao.PGravaTributacao(lista, QStringLiteral("000001"));
        t.confirmar();
    }
    const TColTributIcmsEmpresa lida = dao.FCarregaTributacao(QStringLiteral("000001"));
    ASSERT_EQ(lida.quantidade(), 2);
    EXPECT_EQ(lida[0].CodProd, QStringLiteral("000001"));
    EXPECT_EQ(lida[0].NomeEmpresa, QStringLiteral("Matriz"));
    EXPECT_EQ(lida[0].CodNbm, QStringLiteral("8708.99"));
    EXPECT_EQ(lida[0].BaseIcms, D("100"));
    EXPECT_EQ(lida[1].AliqIcms, D("12"));
    EXPECT_EQ(lida[1].BaseIcms, D("61.11"));
    EXPECT_EQ(lida[1].Substrib, QStringLiteral("N"));
    EXPECT_TRUE(lida[1].CodNbm.isEmpty()); // class not registered
    EXPECT_TRUE(dao.FCarregaTributacao(QStringLiteral("999999")).vazia());

    // Two items of one branch: refused by the key, and the caller's rollback keeps the old rows.
    TColTributIcmsEmpresa dupla;
    dupla.FAdiciona({QStringLiteral("01"), {}, D("7"), D("100"), D("7"), QStringLiteral("N"), {}, {}, {}});
    dupla.FAdiciona({QStringLiteral("01"), {}, D("12"), D("100"), D("12"), QStringLiteral("N"), {}, {}, {}});
    {
        db::Transacao t(*cx);
        EXPECT_THROW(dao.PGravaTributacao(dupla, QStringLiteral("000001")), db::ErroChaveDuplicada);
    }
    EXPECT_EQ(dao.FCarregaTributacao(QStringLiteral("000001")).quantidade(), 2);

    // An empty list deletes the rows.
    {
        db::Transacao t(*cx);
        dao.PGravaTributacao({}, QStringLiteral("000001"));
        t.confirmar();
    }
    EXPECT_TRUE(dao.FCarregaTributacao(QStringLiteral("000001")).vazia());
}

} // namespace
