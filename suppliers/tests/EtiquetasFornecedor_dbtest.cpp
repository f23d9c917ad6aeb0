// Supplier labels: the suppliers of the listing filter's choices as the label grid lists them.
#include "printing/Etiquetas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "suppliers/EtiquetasVendedor.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;

namespace {

// Suppliers ZULU (type 01, BH, accounts 123 and 1010101), ALFA (type 02, BH) and BETA (type 01,
// ARAXA); supplier layouts 004 (name and city) and 005 (a command not built by the layout form),
// a seller layout 001.
class EtiquetasFornecedorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql :
             {"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'ARAXA', 'MG')",
              "INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO, CODCIDADE, CTCTBRED, CONTACX) VALUES "
              "('000001', "
              "'ZULU', '01', '00001', 123, '1010101')",
              "INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO, CODCIDADE) VALUES ('000002', 'ALFA', '02', "
              "'00001')",
              "INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO, CODCIDADE) VALUES ('000003', 'BETA', '01', "
              "'00002')"})
            cx->executar(QLatin1String(sql));
        const QString comando = impressao::PMontaComandoCliFor(
            {QStringLiteral("FORNECE.NOME"), QStringLiteral("CIDADES.CIDADE")}, QStringLiteral("FORNECE"));
        for (const auto &[codigo, tabela, texto] : std::vector<std::tuple<QString, QString, QString>>{
                 {QStringLiteral("004"), QStringLiteral("F"), comando},
                 {QStringLiteral("005"), QStringLiteral("F"),
                  QStringLiteral("SELECT NOME FROM FORNECE UNION SELECT SENHA FROM CADUSUA")},
                 {QStringLiteral("001"), QStringLiteral("V"), comando}})
            cx->executar(
                QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA, COMANDO) VALUES (:C, "
                               ":C, :T, :K)"),
                {{QStringLiteral("C"), codigo}, {QStringLiteral("T"), tabela}, {QStringLiteral("K"), texto}});
    }

    QStringList nomes(const FiltroEtiquetaFornecedor &f)
    {
        QStringList l;
        for (const QStringList &linha : FFiltraEtiquetaFornecedor(*cx, QStringLiteral("4"), f).linhas)
            l << linha.value(0);
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(EtiquetasFornecedorTest, FornecedoresDoFiltroPorNome)
{
    struct Caso
    {
        FiltroEtiquetaFornecedor filtro;
        QStringList nomes;
    } casos[] = {
        {{}, {S("ALFA"), S("BETA"), S("ZULU")}},      {{S("01"), {}, {}, {}}, {S("BETA"), S("ZULU")}},
        {{S("01"), S("00001"), {}, {}}, {S("ZULU")}}, {{{}, {}, S("123"), {}}, {S("ZULU")}},
        {{{}, {}, {}, S("1010101")}, {S("ZULU")}},    {{{}, {}, {}, S("1' OR '")}, {}}, // a value, never SQL
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nomes.join(u',').toStdString());
        EXPECT_EQ(nomes(c.filtro), c.nomes);
    }
    const GradeEtiquetaVendedor g = FFiltraEtiquetaFornecedor(*cx, QStringLiteral("004"), {});
    EXPECT_EQ(g.colunas, (QStringList{S("NOME"), S("CIDADE")}));
    EXPECT_EQ(g.linhas.back(), (QStringList{S("ZULU"), S("BH")}));
    EXPECT_TRUE(g.podeImprimir());
    EXPECT_EQ(FFiltraEtiquetaFornecedor(*cx, QStringLiteral("4"), {S("99"), {}, {}, {}}).mensagem,
              S("Nenhum item foi selecionado."));
}

TEST_F(EtiquetasFornecedorTest, EtiquetaEscolhidaEComandoConferido)
{
    EXPECT_EQ(FFiltraEtiquetaFornecedor(*cx, QString(), {}).mensagem,
              S("Escolha a etiqueta antes de fazer qualquer filtro!"));
    EXPECT_EQ(FFiltraEtiquetaFornecedor(*cx, QStringLiteral("1"), {}).mensagem,
              S("Etiqueta não cadastrada!")); // a seller's
    EXPECT_THROW(FFiltraEtiquetaFornecedor(*cx, QStringLiteral("5"), {}), shell::ErroNegocio);
    EXPECT_EQ(FEtiquetasFornecedor(*cx).size(), 2u);

    const std::vector<impressao::ItemEtiqueta> itens{{false, {S("ZULU")}, 1}};
    EXPECT_EQ(FValidaMarcados(itens, S("fornecedores")),
              S("Escolha um dos fornecedores para a impressão da etiqueta."));
}

} // namespace
