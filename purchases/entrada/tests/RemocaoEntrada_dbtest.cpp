#include "purchases/entrada/RemocaoEntrada.h"

#include "shell/db/Erros.h"
#include "shell/estoque/MvGeral.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

// Entry 123 of supplier 000012 in branch 01, product 000001 received into stock by it.
class RemocaoEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOANA");
        sessao.DataMovAtual = S("10/03/2026");
        cx->executarDireto(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'PARAFUSO', 'UN')"));
        cx->executarDireto(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', "
              "'01', '0000', 0)"));
    }
    int conta(const char *sql) { return int(cx->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N")); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(RemocaoEntrada, SeriesDaNotaSoSaemSeNenhumaAndou)
{
    for (
        const char *sql : {
            "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) "
            "VALUES ('01', 'A1', '000001', '01', '123', '000012', 'S')",
            "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) "
            "VALUES ('01', 'B1', '000002', '01', '123', '000012', 'N')",
            // The same number from another supplier, and a sale of the same document number.
            "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) "
            "VALUES ('01', 'C1', '000001', '01', '123', '000013', 'N')",
            "INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) "
            "VALUES ('01', 'D1', '000001', '55', '123', '000012', 'S')",
        })
        cx->executarDireto(QString::fromUtf8(sql));
    struct Caso
    {
        bool controle;
        const char *modo, *produto, *recusa;
    };
    const Caso casos[] = {
        {true, "E", "",
         "Atenção!\rEsta N.F. não poderá ser excluída pois possuem movimentos de venda ou nºs de "
         "série desativados."},
        {true, "E", "2",
         "Atenção!\rO Produto 2 não poderá ser excluído, pois possui movimentos de venda ou nºs de "
         "série desativados."},
        {true, "E", "000001", ""},
        {true, "A", "", ""},
        {false, "E", "", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            compras::FSeriesLiberadas(*cx, c.controle, S(c.modo), S("1"), S("123"), S("12"), S(c.produto))
                .texto,
            S(c.recusa))
            << c.modo << " " << c.produto;

    EXPECT_THROW(compras::PExcluiSeriesEntrada(*cx, true, S("01"), S("123"), S("000012")), db::ErroUso);
    cx->iniciarTransacao();
    EXPECT_EQ(compras::PExcluiSeriesEntrada(*cx, false, S("01"), S("123"), S("000012")), 0);
    EXPECT_EQ(compras::PExcluiSeriesEntrada(*cx, true, S("01"), S("123' OR ''='"), S("000012")), 0);
    EXPECT_EQ(compras::PExcluiSeriesEntrada(*cx, true, S("01"), S("123"), S("12"), S("1")), 1);
    EXPECT_EQ(compras::PExcluiSeriesEntrada(*cx, true, S("01"), S("123"), S("000012")), 1);
    cx->confirmarTransacao();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CONTSER"), 2); // the other supplier's and the sale's
}

TEST_F(RemocaoEntrada, ContabilizacaoDaNotaSaiPelaChave)
{
    for (const char *sql : {
             "INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CODDOCTO, NUMORD) VALUES ('01', 1, 1, "
             "'123', "
             "'777')",
             "INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CODDOCTO, NUMORD) VALUES ('01', 2, 1, "
             "'123', "
             "'778')",
             "INSERT INTO CONTABILIZACAOFUTURA (CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, NUMORD) VALUES ('01', "
             "'01', "
             "'01$%$000012$%$123$%$', '777')",
             "INSERT INTO CONTABILIZACAOFUTURA (CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, NUMORD) VALUES ('01', "
             "'02', "
             "'01$%$000012$%$123$%$', '777')",
             "INSERT INTO CONTABILIZACAOFUTURA (CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, NUMORD) VALUES ('01', "
             "'01', "
             "'01$%$000013$%$123$%$', '777')",
         })
        cx->executarDireto(QString::fromUtf8(sql));
    cx->iniciarTransacao();
    compras::PExcluiContabilizacao(*cx, S("1"), S("123"), S("12"), S("777"));
    cx->confirmarTransacao();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM LANCCTB WHERE NUMORD = '778'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM LANCCTB"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CONTABILIZACAOFUTURA"), 2);
}
