#include "products/ClassesFiscais.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

// Two classes, the first used by a product.
class ClassesFiscaisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executarDireto(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) "
                                          "VALUES ('005', '2203.00.00', 5, '22030000')"));
        cx->executarDireto(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) "
                                          "VALUES ('A1', '2710.12.59', 12, '27101259')"));
        cx->executarDireto(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODCLASFIS) VALUES ('000001', '005')"));
    }

    const shell::DescricaoCadastro &d = descricaoClassesFiscais();
    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ClassesFiscaisTest, CodigoNumericoPreenchidoOsOutrosComoDigitados)
{
    const struct
    {
        const char *digitado, *chave;
    } casos[] = {{"12", "012"}, {"5", "005"}, {"123", "123"}, {"A1", "A1"},
                 {"a1", "A1"},  {"1A", "1A"}, {"-5", "-5"},   {" 7 ", "007"}};
    for (const auto &c : casos)
        EXPECT_EQ(d.normalizaChave(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.chave))
            << c.digitado;
}

// The row check: the NBM code of another class refused, in Alteração too, the class's own kept;
// a negative IPI refused; an empty IPI saved as 0 and no PIS/COFINS choice as "Não Retido".
TEST_F(ClassesFiscaisTest, NbmRepetidoEIpiNegativoRecusados)
{
    const struct
    {
        const char *codigo, *nbm;
        db::Valor ipi;
        const char *recusa, *campo;
    } casos[] = {
        {"012", "2203.00.00", std::int64_t(0), "Código NBM já cadastrado!", "CODNBM"}, // Inclusão
        {"A1", "2203.00.00", std::int64_t(0), "Código NBM já cadastrado!", "CODNBM"},  // Alteração
        {"005", "2203.00.00", std::int64_t(5), "", ""},                                // its own
        {"012", "  ", std::int64_t(0), "Código NBM não pode ficar em branco!", "CODNBM"},
        {"012", "9999.99.99", std::int64_t(-5), "Alíquota de IPI não pode ser negativa!", "ALIQIPI"},
        {"012", "9999.99.99", std::int64_t(0), "", ""},
        {"012", "9999.99.99", db::Valor(), "", ""},
    };
    for (const auto &c : casos) {
        shell::RegistroCadastro r{{QStringLiteral("CODCLASFIS"), QString::fromLatin1(c.codigo)},
                                  {QStringLiteral("CODNBM"), QString::fromLatin1(c.nbm)},
                                  {QStringLiteral("ALIQIPI"), c.ipi},
                                  {QStringLiteral("CODIGONCM"), QStringLiteral("99999999")},
                                  {QStringLiteral("PISCONFRETIDO"), db::Valor()}};
        const shell::Recusa v = d.validaRegistro(*cx, d, r);
        EXPECT_EQ(v.texto, QString::fromUtf8(c.recusa)) << c.codigo << " " << c.nbm;
        EXPECT_EQ(v.campo, QString::fromLatin1(c.campo)) << c.codigo << " " << c.nbm;
        if (v.aceita()) {
            EXPECT_EQ(db::paraTexto(r[QStringLiteral("PISCONFRETIDO")]), QStringLiteral("1"));
            EXPECT_FALSE(db::ehNulo(r[QStringLiteral("ALIQIPI")]));
        }
    }
}

TEST_F(ClassesFiscaisTest, ClasseDeUmProdutoNaoEExcluida)
{
    EXPECT_EQ(shell::FMotivoBloqueioExclusao(*cx, d, QStringLiteral("005")),
              QStringLiteral("A Classificação Fiscal não poderá ser excluída pois existe(m) Produto(s) "
                             "utilizando a mesma."));
    EXPECT_EQ(shell::FMotivoBloqueioExclusao(*cx, d, QStringLiteral("A1")), QString());
}

TEST_F(ClassesFiscaisTest, LinhaDeIntegracao)
{
    const shell::RegistroCadastro r{{QStringLiteral("CODCLASFIS"), QStringLiteral("012")},
                                    {QStringLiteral("CODNBM"), QStringLiteral("2203.00.00")},
                                    {QStringLiteral("ALIQIPI"), std::int64_t(5)},
                                    {QStringLiteral("CODIGONCM"), QStringLiteral("22030000")},
                                    {QStringLiteral("PISCONFRETIDO"), QStringLiteral("0")}};
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("I"));
    sessao.UsarIntegracao = true;
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("A"));
    const db::Resultado linhas =
        cx->consultar(QStringLiteral("SELECT TABELA, CHAVE, ACAO, CAMPO1 FROM MVINTEG"));
    ASSERT_EQ(linhas.quantidade(), 1); // none while the integration is off
    EXPECT_EQ(linhas[0].texto(u"TABELA"), QStringLiteral("CLASFISC"));
    EXPECT_EQ(linhas[0].texto(u"CHAVE"), QStringLiteral("012;"));
    EXPECT_EQ(linhas[0].texto(u"ACAO"), QStringLiteral("A"));
    EXPECT_TRUE(linhas[0].texto(u"CAMPO1").contains(QStringLiteral("2203.00.00")));
}

// Code, NBM and the IPI rate under their captions, in code order; the rate printed with two
// decimals, right-aligned to its mask.
TEST_F(ClassesFiscaisTest, Listagem)
{
    shell::PedidoLista pedido;
    shell::PMontaListaCadastro(*cx, sessao, d, pedido);
    EXPECT_EQ(pedido.titulo1, QStringLiteral("  Classificações Fiscais"));
    EXPECT_EQ(pedido.largura, 77);
    EXPECT_EQ(pedido.colunas1, QStringLiteral("Codigo,000;Codigo NBM,009;Aliq. IPI,031"));
    ASSERT_EQ(pedido.linhas.size(), 2u);
    const std::vector<std::pair<int, QString>> primeira{
        {0, QStringLiteral("005")}, {9, QStringLiteral("2203.00.00")}, {31, QStringLiteral("5")}};
    EXPECT_EQ(pedido.linhas[0].textos, primeira);
    EXPECT_EQ(pedido.linhas[1].textos.at(0).second, QStringLiteral("A1"));

    const struct
    {
        const char *aliquota, *impressa;
    } aliquotas[] = {{"5", " 5,00"}, {"0", " 0,00"}, {"12", "12,00"}, {"150", "150,00"}, {"", ""}};
    for (const auto &a : aliquotas)
        EXPECT_EQ(FFormataAliqIpi(QString::fromLatin1(a.aliquota)), QString::fromLatin1(a.impressa))
            << a.aliquota;
}

} // namespace
