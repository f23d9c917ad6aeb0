#include "shell/inicio/ParamsTrelmo.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(ParamsTrelmoBanco, LinhaDaFilialOuNenhuma)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral(
        "INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL, VALIDAREST, IMPDADOSCLIENTE, "
        "ATUALIZAEST, TPDOCRECPAD, CONTACXSAN, QUANTMAXIMP, NUMITENSSALAESPERA, TPDOCCTF, "
        "CDOPERECF) VALUES ('01', '001', 'S', 'N', 'S', 'RP', '1.1.01', 99.5, 3, 'CT', '500')"));
    TParamsTrelmo p;
    PLeParamEcf(*c, QStringLiteral("01"), p);
    EXPECT_EQ(p.CodEmpresa, QStringLiteral("01"));
    EXPECT_EQ(p.GrupoCombustivel, QStringLiteral("001"));
    EXPECT_TRUE(p.ValidaRest);
    EXPECT_FALSE(p.ImpDadosCliente);
    EXPECT_TRUE(p.AtualizaEst);
    EXPECT_EQ(p.TpDocRecPad, QStringLiteral("RP"));
    EXPECT_EQ(p.ContaCxSan, QStringLiteral("1.1.01"));
    EXPECT_FLOAT_EQ(p.QuantMaxImp, 99.5f);
    EXPECT_FLOAT_EQ(p.NumItensSalaEspera, 3.0f);
    EXPECT_EQ(p.TpDocCTF, QStringLiteral("CT"));
    EXPECT_EQ(p.CdOperEcf, QStringLiteral("500"));

    // A branch without a row: empty texts, false flags, 0.
    PLeParamEcf(*c, QStringLiteral("02"), p);
    EXPECT_EQ(p.CodEmpresa, QStringLiteral("02"));
    EXPECT_TRUE(p.GrupoCombustivel.isEmpty());
    EXPECT_FALSE(p.ValidaRest);
    EXPECT_FALSE(p.AtualizaEst);
    EXPECT_TRUE(p.CdOperEcf.isEmpty());
    EXPECT_FLOAT_EQ(p.QuantMaxImp, 0.0f);
}
