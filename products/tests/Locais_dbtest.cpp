#include "products/Locais.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class LocaisTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST(CodigoLocal, DigitosPreenchidosOutrosEmMaiusculas)
{
    const struct
    {
        const char *digitado, *gravado;
    } casos[] = {
        {"12", "00000012"}, {" 7 ", "00000007"}, {"12345678", "12345678"},
        {"A1", "A1"},       {"a1", "A1"},        {"-1", "-1"}, // not a count: kept as typed
    };
    for (const auto &c : casos)
        EXPECT_EQ(FCodigoLocal(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.gravado))
            << c.digitado;
    EXPECT_EQ(descricaoLocais().normalizaChave(QStringLiteral("12")), QStringLiteral("00000012"));
}

// A location stock moved through is kept; one that only products name is not blocked here.
TEST_F(LocaisTest, LocalComMovimentoNaoEExcluido)
{
    cx->executarDireto(QStringLiteral(
        "INSERT INTO MOVESTOQUELOCAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
        "TIPOMOV, SEQUENCIA, CODLOCALIZACAO) VALUES ('01', 'C', '1', '1', '000001', '0000', 'EN', 1, "
        "'00000001')"));
    const struct
    {
        const char *codigo, *motivo;
    } casos[] = {
        {"00000001", "Não é permitida á exclusão de localização que tenham movimentações."},
        {"00000002", ""},
        {"1", ""}, // the stored code only
    };
    for (const auto &c : casos)
        EXPECT_EQ(shell::FMotivoBloqueioExclusao(*cx, descricaoLocais(), QString::fromLatin1(c.codigo)),
                  QString::fromUtf8(c.motivo))
            << c.codigo;
}

TEST_F(LocaisTest, LinhaDeIntegracaoLocProd)
{
    const shell::DescricaoCadastro &d = descricaoLocais();
    const shell::RegistroCadastro r{{QStringLiteral("CODLOCAL"), QStringLiteral("00000012")},
                                    {QStringLiteral("DESCRICAO"), QStringLiteral("PRATELEIRA")}};
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("I")); // integration off: nothing
    sessao.UsarIntegracao = true;
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("A"));
    const db::Resultado linhas =
        cx->consultar(QStringLiteral("SELECT TABELA, CHAVE, ACAO, CAMPO1 FROM MVINTEG"));
    ASSERT_EQ(linhas.quantidade(), 1);
    EXPECT_EQ(linhas[0].texto(u"TABELA"), QStringLiteral("LOCPROD"));
    EXPECT_EQ(linhas[0].texto(u"CHAVE"), QStringLiteral("00000012;"));
    EXPECT_EQ(linhas[0].texto(u"ACAO"), QStringLiteral("A"));
    EXPECT_TRUE(linhas[0].texto(u"CAMPO1").contains(QStringLiteral("PRATELEIRA")));
}

TEST_F(LocaisTest, ListagemComTituloLarguraEColunas)
{
    cx->executarDireto(QStringLiteral("INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('A1', 'DEPOSITO')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('00000012', 'PRATELEIRA')"));
    shell::PedidoLista pedido;
    shell::PMontaListaCadastro(*cx, sessao, descricaoLocais(), pedido);
    EXPECT_EQ(pedido.titulo1, QStringLiteral("Relatorio Localizacao de Produtos"));
    EXPECT_EQ(pedido.largura, 82);
    EXPECT_EQ(pedido.colunas1, QStringLiteral("Codigo,001;Descricao,045"));
    ASSERT_EQ(pedido.linhas.size(), 2u);
    using Texto = std::pair<int, QString>;
    EXPECT_EQ(pedido.linhas[0].textos,
              (std::vector<Texto>{{0, QStringLiteral("00000012")}, {45, QStringLiteral("PRATELEIRA")}}));
    EXPECT_EQ(pedido.linhas[1].textos,
              (std::vector<Texto>{{0, QStringLiteral("A1")}, {45, QStringLiteral("DEPOSITO")}}));
}

} // namespace
