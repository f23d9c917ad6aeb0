#include "printing/Etiquetas.h"
#include "suppliers/EtiquetasVendedor.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;

namespace {

// Sellers ZECA and ANA; seller layouts 001 (name and transfer password), 002 (no command) and a
// product layout 003.
class EtiquetasVendedorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral(
            "INSERT INTO VENDEND (CODVENDEDOR, NOME, SENHATRANSF) VALUES ('0001', 'ZECA', 'x1')"));
        cx->executar(QStringLiteral(
            "INSERT INTO VENDEND (CODVENDEDOR, NOME, SENHATRANSF) VALUES ('0002', 'ANA', 'x2')"));
        const QString comando = impressao::PMontaComando(
            {QStringLiteral("VENDEND.NOME"), QStringLiteral("VENDEND.SENHATRANSF")}, true);
        for (const auto &[codigo, tabela, texto] : std::vector<std::tuple<QString, QString, QString>>{
                 {QStringLiteral("001"), QStringLiteral("V"), comando},
                 {QStringLiteral("002"), QStringLiteral("V"), QString()},
                 {QStringLiteral("003"), QStringLiteral("P"), comando}})
            cx->executar(
                QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA, COMANDO) VALUES (:C, "
                               ":C, :T, :K)"),
                {{QStringLiteral("C"), codigo}, {QStringLiteral("T"), tabela}, {QStringLiteral("K"), texto}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(EtiquetasVendedorTest, GradeDaEtiqueta)
{
    EXPECT_EQ(FFiltraEtiquetaVendedor(*cx, QString(), QStringLiteral("00")).mensagem,
              S("Escolha a etiqueta antes de fazer qualquer filtro!"));
    EXPECT_EQ(FFiltraEtiquetaVendedor(*cx, QStringLiteral("3"), QStringLiteral("00")).mensagem,
              S("Etiqueta não cadastrada!")); // a product's

    // Without a command: an empty grid, nothing to print.
    const GradeEtiquetaVendedor vazia =
        FFiltraEtiquetaVendedor(*cx, QStringLiteral("2"), QStringLiteral("00"));
    EXPECT_TRUE(vazia.mensagem.isEmpty());
    EXPECT_TRUE(vazia.linhas.empty());
    EXPECT_FALSE(vazia.podeImprimir());

    const GradeEtiquetaVendedor g = FFiltraEtiquetaVendedor(*cx, QStringLiteral("1"), QStringLiteral("00"));
    ASSERT_EQ(g.linhas.size(), 2u);
    EXPECT_EQ(g.linhas[0].value(0), QStringLiteral("ANA")); // by name
    EXPECT_EQ(g.linhas[0].value(1), QString());             // a password is never printed
    EXPECT_TRUE(g.podeImprimir());

    cx->executar(QStringLiteral("DELETE FROM VENDEND"));
    EXPECT_EQ(FFiltraEtiquetaVendedor(*cx, QStringLiteral("1"), QStringLiteral("00")).mensagem,
              S("Nenhum item foi selecionado."));
}

TEST_F(EtiquetasVendedorTest, ImprimeSoComVendedorMarcado)
{
    std::vector<impressao::ItemEtiqueta> itens{{false, {QStringLiteral("ANA")}, 1},
                                               {true, {QStringLiteral("ZECA")}, 0}};
    EXPECT_EQ(FValidaMarcados(itens), S("Escolha um dos vendedores para a impressão da etiqueta."));
    itens[0].marcado = true;
    EXPECT_EQ(FValidaMarcados(itens), QString());
}

} // namespace
