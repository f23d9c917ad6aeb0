#include "products/Familias.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/Globais.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class FamiliasTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    void TearDown() override { shell::globais() = shell::Globais(); }

    void insere(const char *codigo, const char *descricao = "X", int receitas = 0)
    {
        cx->executar(QStringLiteral("INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) "
                                    "VALUES (:PCOD, :PDESC, :PREC)"),
                     {{QStringLiteral("PCOD"), QString::fromLatin1(codigo)},
                      {QStringLiteral("PDESC"), QString::fromLatin1(descricao)},
                      {QStringLiteral("PREC"), std::int64_t(receitas)}});
    }

    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(FamiliasTest, CodigoProposto)
{
    const shell::DescricaoCadastro &d = descricaoFamilias();
    const struct
    {
        std::vector<const char *> existentes;
        const char *proposto;
    } casos[] = {
        {{}, "01"},
        {{"01", "02"}, "03"},
        {{"01", "09"}, "10"},
        {{"98", "99"}, "00"}, // the rightmost digits of 100
    };
    for (const auto &c : casos) {
        cx->executarDireto(QStringLiteral("DELETE FROM FAMILIA"));
        for (const char *codigo : c.existentes)
            insere(codigo);
        EXPECT_EQ(d.proximoCodigo(*cx, sessao), QString::fromLatin1(c.proposto)) << c.proposto;
    }
    EXPECT_EQ(d.normalizaChave(QStringLiteral("7")), QStringLiteral("07"));
}

TEST_F(FamiliasTest, ReceitasSoComOsDoisParametros)
{
    const struct
    {
        const char *gravarReceitas, *dadosOftalmologicos;
        bool mostra;
    } casos[] = {{"P", "S", true}, {"C", "S", false}, {"P", "N", false}, {"", "", false}};
    for (const auto &c : casos) {
        cx->executarDireto(QStringLiteral("DELETE FROM PARACAD"));
        cx->executar(QStringLiteral("INSERT INTO PARACAD (GRAVARRECEITAS, DADOSOFTALMOLOGICOSCLI) VALUES "
                                    "(:PGR, :PDO)"),
                     {{QStringLiteral("PGR"), QString::fromLatin1(c.gravarReceitas)},
                      {QStringLiteral("PDO"), QString::fromLatin1(c.dadosOftalmologicos)}});
        EXPECT_EQ(FReceitasNaFamilia(*cx), c.mostra) << c.gravarReceitas << c.dadosOftalmologicos;
    }
    cx->executarDireto(QStringLiteral("DELETE FROM PARACAD"));
    EXPECT_FALSE(FReceitasNaFamilia(*cx)); // no parameters row
}

// Code, description and the flag as "Sim"/"Não" at their columns; the user on the header's right.
TEST_F(FamiliasTest, ListagemComUsuarioNoCabecalho)
{
    insere("02", "LENTES");
    insere("01", "ARMACOES", 1);
    sessao.UsuarioAtual = QStringLiteral("MARIA");
    shell::PedidoLista pedido;
    shell::PMontaListaCadastro(*cx, sessao, descricaoFamilias(), pedido);
    EXPECT_EQ(pedido.titulo1, QStringLiteral("Relação de Famílias de Produtos"));
    EXPECT_EQ(pedido.largura, 100);
    EXPECT_EQ(pedido.direita3, QStringLiteral("MARIA"));
    EXPECT_EQ(pedido.colunas1, QStringLiteral("Codigo,000;Descricao,008;Receita Obrigatoria,040"));
    using Texto = std::pair<int, QString>;
    ASSERT_EQ(pedido.linhas.size(), 2u);
    EXPECT_EQ(pedido.linhas[0].textos,
              (std::vector<Texto>{
                  {3, QStringLiteral("01")}, {8, QStringLiteral("ARMACOES")}, {40, QStringLiteral("Sim")}}));
    EXPECT_EQ(pedido.linhas[1].textos.back(), (Texto{40, QStringLiteral("Não")}));
}

} // namespace
