#include "pdv/ExportaBalanca.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_PDV
#include "tests/support/Golden.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class ExportaBalancaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        // Branch 01 has its scale set up; branch 02 has no row.
        sql("INSERT INTO PARAMPDV (CODEMPRESA, IDENBALANCACODBARRA, DIGSREFCODBARRA, TAMCODENVIO, "
            "DIGSPRBALANCA, "
            "DECIMAISCODBARRA) VALUES ('01', '2', 5, 6, 6, 3)");
        sql("UPDATE PARACAD SET CAMPOLIVREPROD1 = 'Cor', CAMPOLIVREPROD2 = ' Validade', CAMPOLIVREPROD3 = "
            "NULL, "
            "CAMPOLIVREPROD4 = 'Marca'");
        produto("000001", "212345", "QUEIJO MINAS FRESCAL PECA", "UNID", "12.50", "30 xxx", "S");
        produto("000002", "254321", "MORTADELA", "KG", "39.90", "30", "S");
        // Inactive products go to the scale too.
        produto("000003", "200077", "LINGUICA", "KG", "18.999", "15 dias", "N");
        // Not the scale's: another first digit, the digit later on, no reference, a wildcard in front.
        produto("000004", "121234", "ARROZ", "UNID", "20", "", "S");
        produto("000005", "X2", "FEIJAO", "UNID", "9", "", "S");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000006', 'SEM REFERENCIA', '001')");
        produto("000007", "%2", "CURINGA", "UNID", "1", "", "S");
    }

    void sql(const char *texto) { cx->executar(QString::fromUtf8(texto)); }

    void produto(const char *cod, const char *ref, const char *desc, const char *unid, const char *preco,
                 const char *livre2, const char *ativo)
    {
        cx->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, REFERENCIA, DESCRICAO, CODGRUPO, UNIDADESAIDA, "
                           "PRECO, CAMPOLIVRE1, CAMPOLIVRE2, ATIVO) VALUES (:C, :R, :D, '001', :U, :P, "
                           "'AZUL', :L, :A)"),
            {{QStringLiteral("C"), S(cod)},
             {QStringLiteral("R"), S(ref)},
             {QStringLiteral("D"), S(desc)},
             {QStringLiteral("U"), S(unid)},
             {QStringLiteral("P"), D(preco)},
             {QStringLiteral("L"), S(livre2)},
             {QStringLiteral("A"), S(ativo)}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ExportaBalancaTest, LeOsAjustesDaFilial)
{
    const ParamBalanca p = FLeParamBalanca(*cx, QStringLiteral("01"));
    EXPECT_EQ(p.idenBalanca, S("2"));
    EXPECT_EQ(p.digsRef, 5);
    EXPECT_EQ(p.tamCodEnvio, 6);
    EXPECT_EQ(p.digsPrBalanca, 6);
    EXPECT_EQ(p.decimais, 3);
    EXPECT_EQ(FRotulosLivres(*cx), (RotulosLivres{S("Cor"), S("Validade"), QString(), S("Marca")}));
}

TEST_F(ExportaBalancaTest, FilialSemAjustesNaoExportaNada)
{
    const ParamBalanca p = FLeParamBalanca(*cx, QStringLiteral("02"));
    EXPECT_EQ(p.idenBalanca, QString());
    EXPECT_EQ(p.digsRef, 0);
    EXPECT_EQ(p.tamCodEnvio, 0);
    EXPECT_EQ(p.digsPrBalanca, 0);
    EXPECT_EQ(p.decimais, 0);
    // Every product would match an empty identifier, each under a code of zeros.
    const DadosBalanca d = FLeDadosBalanca(*cx, QStringLiteral("02"));
    EXPECT_TRUE(d.produtos.empty());
    EXPECT_EQ(FRecusaBalanca(d.param).texto,
              S("O dígito identificador da balança não está configurado para esta filial."));
}

TEST_F(ExportaBalancaTest, ProdutosDaBalancaPelaReferencia)
{
    const DadosBalanca d = FLeDadosBalanca(*cx, QStringLiteral("01"));
    QStringList refs;
    for (const produtos::ProdutoBalanca &p : d.produtos)
        refs << p.referencia;
    EXPECT_EQ(refs, (QStringList{"212345", "254321", "200077"}));
    // The identifier is bound, never part of the statement: a quote in it is only a character.
    cx->executar(QStringLiteral("UPDATE PARAMPDV SET IDENBALANCACODBARRA = '''' WHERE CODEMPRESA = '01'"));
    EXPECT_TRUE(FLeDadosBalanca(*cx, QStringLiteral("01")).produtos.empty());
    cx->executar(QStringLiteral("UPDATE PARAMPDV SET IDENBALANCACODBARRA = '%' WHERE CODEMPRESA = '01'"));
    const DadosBalanca curinga = FLeDadosBalanca(*cx, QStringLiteral("01"));
    ASSERT_EQ(curinga.produtos.size(), 1u);
    EXPECT_EQ(curinga.produtos[0].referencia, S("%2"));
}

TEST_F(ExportaBalancaTest, ArquivosGravadosComoAsBalancasLeem)
{
    const DadosBalanca d = FLeDadosBalanca(*cx, QStringLiteral("01"));
    QTemporaryDir pasta;
    for (const ArquivoBalanca a :
         {ArquivoBalanca::CadTxt, ArquivoBalanca::SetorTxt, ArquivoBalanca::TxItens}) {
        const QString caminho = pasta.filePath(FNomePadrao(a));
        ASSERT_EQ(FGravaArquivoBalanca(caminho, a, d), QString());
        comparaComDados(FNomePadrao(a), leArquivo(caminho));
    }
}

} // namespace
