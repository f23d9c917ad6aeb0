// The terms that print no boleto, on a real database.
#include "billing/boletos/PrazosSemBoleto.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"

#include <gtest/gtest.h>

namespace {

using namespace boletos;

class PrazosSemBoletoDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<teste::BancoTeste>();
        cx = banco->conectar();
        for (const char *sql :
             {"DELETE FROM CONDPAG", "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'A VISTA')",
              "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', 'BOLETO 30')",
              "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('1''2', 'CARTEIRA')"})
            cx->executar(QString::fromUtf8(sql));
    }
    QStringList gravados()
    {
        return teste::linhasTexto(*cx, QStringLiteral("SELECT CODPRAZO FROM PRAZONAOGERABOLETO ORDER BY 1"));
    }
    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(PrazosSemBoletoDb, SavesExactlyTheTickedTermsAndFindsThemByBoundValue)
{
    PGravaPrazosSemBoleto(*cx, {QStringLiteral("030"), QStringLiteral("1'2"), QStringLiteral("030")});
    EXPECT_EQ(gravados(), (QStringList{QStringLiteral("030"), QStringLiteral("1'2")}));
    EXPECT_TRUE(FPrazoNaoGeraBoleto(*cx, QStringLiteral("1'2")));
    EXPECT_TRUE(FPrazoNaoGeraBoleto(*cx, QStringLiteral("030 ")));
    EXPECT_FALSE(FPrazoNaoGeraBoleto(*cx, QStringLiteral("000")));
    EXPECT_FALSE(FPrazoNaoGeraBoleto(*cx, QStringLiteral("'--")));

    const std::vector<PrazoSemBoleto> lidos = FLePrazosSemBoleto(*cx);
    ASSERT_EQ(lidos.size(), 3u);
    EXPECT_EQ(lidos[0].descricao, QStringLiteral("A VISTA"));
    EXPECT_FALSE(lidos[0].marcado);
    EXPECT_TRUE(lidos[1].marcado);
    EXPECT_TRUE(lidos[2].marcado);

    PGravaPrazosSemBoleto(*cx, {});
    EXPECT_TRUE(gravados().isEmpty());
}

TEST_F(PrazosSemBoletoDb, AFailedSaveKeepsWhatWasThere)
{
    PGravaPrazosSemBoleto(*cx, {QStringLiteral("030")});
    // the second code does not fit the column: nothing of this save stays
    EXPECT_ANY_THROW(PGravaPrazosSemBoleto(*cx, {QStringLiteral("000"), QStringLiteral("12345")}));
    EXPECT_EQ(gravados(), QStringList{QStringLiteral("030")});
}

} // namespace
