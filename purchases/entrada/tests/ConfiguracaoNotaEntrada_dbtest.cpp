#include "purchases/entrada/ConfiguracaoNotaEntrada.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace compras;

namespace {

class ConfiguracaoNota : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    void grava(const ConfiguracaoNotaEntrada &c)
    {
        cx->iniciarTransacao();
        PGravaConfiguracaoNotaEntrada(*cx, FNormalizaConfiguracao(c));
        cx->confirmarTransacao();
    }
    QString texto(const char *sql)
    {
        QStringList l;
        for (const db::Linha &r : cx->consultar(S(sql)))
            for (int i = 0; i < r.quantidade(); ++i)
                l << db::paraTexto(r.valor(i)).trimmed();
        return l.join(u' ');
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(ConfiguracaoNota, ValorDesconhecidoDoFornecedorPrincipalVoltaNao)
{
    cx->executar(S("UPDATE PARAFAT SET GRAVAPRINCIPALFORNECENTPROD = 'X', IMPORTAROC = 'Z'"));
    const ConfiguracaoNotaEntrada c = FLeConfiguracaoNotaEntrada(*cx);
    EXPECT_EQ(c.gravaPrincipalFornec, S("N"));
    EXPECT_EQ(c.importarOC, S("P"));
    grava(c);
    EXPECT_EQ(texto("SELECT GRAVAPRINCIPALFORNECENTPROD, IMPORTAROC FROM PARAFAT"), S("N P"));
}

TEST_F(ConfiguracaoNota, RegrasEntreAsOpcoes)
{
    ConfiguracaoNotaEntrada c = FLeConfiguracaoNotaEntrada(*cx);
    c.tipoControleSubst = 2;
    c.solicitaMargemST = true;
    c.importarOC = S("C");
    c.percTolQtdeOc = D("5");
    c.percTolPrecoOc = D("3.5");
    c.contaCaixaFrete = S("10.10.001");
    c.tipoDocPagarFrete = S("ct");
    c.alterarUnidEntr = true;
    c.difNFEntradaProd = 2;
    c.tolDifNFEntrada = D("0.05");
    c.vlrTolProdOC = D("1.25");
    grava(c);
    EXPECT_EQ(
        texto("SELECT TIPOCONTROLESUBST, IMPORTAROC, PERCTOLQTDEOC, PERCTOLPRECOOC, TIPODOCPAGARFRETE FROM "
              "PARAFAT"),
        S("2 C 0.00 3.50 CT"));
    EXPECT_EQ(texto("SELECT SOLICITAMARGEMST, CONTACXAFRETEENTRADA, ALTERARUNIDENTR FROM PARANF"),
              S("N 1010001 1"));
    EXPECT_EQ(texto("SELECT DIFNFENTRADAPROD, TOLDIFNFENTRADA FROM PARACAD"), S("2 0.0500"));
    EXPECT_EQ(texto("SELECT VLRTOLPRODOC FROM PARATLM"), S("1.25"));
    // Read back as saved.
    const ConfiguracaoNotaEntrada l = FLeConfiguracaoNotaEntrada(*cx);
    EXPECT_EQ(l.tipoControleSubst, 2);
    EXPECT_FALSE(l.solicitaMargemST);
    EXPECT_EQ(l.contaCaixaFrete, S("1010001"));
    EXPECT_EQ(l.difNFEntradaProd, 2);
    EXPECT_TRUE(l.alterarUnidEntr);
}

TEST_F(ConfiguracaoNota, ContaCaixaDoFrete)
{
    cx->executar(S("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'FRETES', 'D')"));
    cx->executar(S("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'RECEITAS', 'C')"));
    cx->executar(S("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('10100', 'GRUPO', 'D')"));
    EXPECT_TRUE(FContaCaixaFreteValida(*cx, S("")));
    EXPECT_TRUE(FContaCaixaFreteValida(*cx, S("1010001")));
    EXPECT_FALSE(FContaCaixaFreteValida(*cx, S("1010002"))); // a credit account
    EXPECT_FALSE(FContaCaixaFreteValida(*cx, S("10100")));   // not 7 characters
    EXPECT_EQ(FContasCaixaFrete(*cx).size(), 1u);
}
