// Stored queries run only as one read-only SELECT with bound parameters: what else is stored there
// is refused or fails, and the clients' table stays as it was.
#include "reports/generator/consultas/ConsultaGravada.h"
#include "reports/generator/consultas/Filtros.h"
#include "reports/generator/consultas/GrupoConsultas.h"
#include "reports/generator/consultas/ListaParametro.h"

#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace relatorios::consultas;

namespace {

void gravaConsulta(db::Conexao &cx, int codigo, const QString &sql)
{
    cx.executar(S("INSERT INTO GREL_QUERY (CODQUERY, DESCRICAO, QUERY) VALUES (:C, 'teste', :Q)"),
                {{S("C"), std::int64_t(codigo)}, {S("Q"), sql}});
}

int clientes(db::Conexao &cx)
{
    return int(
        cx.consultar(S("SELECT COUNT(*) AS N FROM CLIENTE WHERE NOME = 'ANA'")).primeira().inteiro(u"N"));
}

class ConsultaGravadaTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')"));
        cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'ANA')"));
        cx->executarDireto(S("CREATE PROCEDURE P_TESTE_APAGA RETURNS (N INTEGER) AS BEGIN "
                             "DELETE FROM CLIENTE; N = 1; SUSPEND; END"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ConsultaGravadaTeste, SelectComParametrosLigadosPeloTipo)
{
    gravaConsulta(
        *cx, 10,
        S("SELECT CODCLIENTE, NOME FROM CLIENTE WHERE CODCLIENTE = :PCOD AND "
          "(CAST(:PDESDE AS TIMESTAMP) IS NULL OR CURRENT_TIMESTAMP > :PDESDE) ORDER BY CODCLIENTE"));
    cx->executar(S("INSERT INTO GREL_QUERY_PARAM (CODQUERY, PARAMETRO, TIPOPARAM) VALUES (10, 'PCOD', 'T')"));
    cx->executar(
        S("INSERT INTO GREL_QUERY_PARAM (CODQUERY, PARAMETRO, TIPOPARAM) VALUES (10, 'PDESDE', 'D')"));
    const ConsultaGravada consulta = FLeConsultaGravada(*cx, 10);
    EXPECT_EQ(consulta.tipoDe(S("pdesde")), S("D"));
    // A value that could change the statement is only ever a value.
    const auto r = FExecutaConsultaGravada(*cx, consulta,
                                           {{S("PCOD"), S("0' OR '1")}, {S("PDESDE"), QDate(2020, 1, 1)}});
    EXPECT_TRUE(r.vazio());
    const auto todos =
        FExecutaConsultaGravada(*cx, consulta, {{S("pcod"), S("00000002")}, {S("PDESDE"), db::Nulo}});
    ASSERT_EQ(todos.quantidade(), 1);
    EXPECT_EQ(todos[0].texto(u"CODCLIENTE"), S("00000002"));

    try {
        (void)FExecutaConsultaGravada(*cx, consulta, {{S("PCOD"), S("1")}});
        ADD_FAILURE() << "an unbound parameter ran";
    } catch (const ErroDefinicao &e) {
        EXPECT_TRUE(e.mensagem().contains(S("PDESDE"))) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(S("10")));
    }
}

TEST_F(ConsultaGravadaTeste, SoUmSelectDeLeituraRoda)
{
    const char *textos[] = {
        "DELETE FROM CLIENTE",
        "SELECT 1 FROM RDB$DATABASE; DELETE FROM CLIENTE",
        "EXECUTE BLOCK AS BEGIN DELETE FROM CLIENTE; END",
        "UPDATE CLIENTE SET NOME = 'X' RETURNING NOME",
        "SELECT NOME FROM CLIENTE WITH LOCK",
        "EXECUTE PROCEDURE P_TESTE_APAGA",
        "SELECT N FROM P_TESTE_APAGA",
        "",
    };
    int codigo = 100;
    for (const char *texto : textos) {
        gravaConsulta(*cx, ++codigo, S(texto));
        for (bool emTransacao : {false, true}) {
            if (emTransacao)
                cx->iniciarTransacao();
            try {
                (void)FExecutaConsultaGravada(*cx, FLeConsultaGravada(*cx, codigo), {});
                ADD_FAILURE() << "ran: " << texto;
            } catch (const ErroDefinicao &e) {
                EXPECT_TRUE(e.mensagem().contains(QString::number(codigo))) << e.mensagem().toStdString();
            } catch (const db::ErroBanco &) {
                // The selectable procedure's write fails in the read-only transaction.
            }
            if (emTransacao)
                cx->confirmarTransacao();
            EXPECT_EQ(clientes(*cx), 2) << texto;
        }
    }
    // A code with no row runs nothing.
    EXPECT_THROW((void)FExecutaConsultaGravada(*cx, FLeConsultaGravada(*cx, 999), {}), ErroDefinicao);
}

TEST_F(ConsultaGravadaTeste, TabelasDasDefinicoesComSuasChaves)
{
    const char *linhas[] = {
        "INSERT INTO GREL_AGRUP (CODAGRUP, DESCRICAO, QUERYPRINCIPAL, USUARIO) VALUES (5000, 'g', 10, 'ANA')",
        "INSERT INTO GREL_AGRUP_QUERIES (CODAGRUP, ORDEMQUERY, OBRIGATORIO, CODQUERY, RELACAO, ABREVQUERY) "
        "VALUES (5000, 1, 'S', 11, 'X.*PCOD = PRINCIPAL.COD', 'ITENS')",
        "INSERT INTO GREL_AGRUP_CAMPOS (CODAGRUP, ORDEMCAMPO, ABREVQUERY, CAMPO, OPERACAO, TIPO, MASCARA, "
        "TAMANHO, NOMECAMPO) VALUES (5000, 1, '*FORMULA', 'ITENS.VALOR * 2', 'S', 'N', '#,##0.00', 0, "
        "'TOTAL')",
        "INSERT INTO GREL_AGRUP_PARAM (CODAGRUP, PARAMETRO, SEQUENCIA, TIPOPARAM, TAMANHO, DESCRICAO, "
        "TABELALOOKUP, CHAVELOOKUP, CAMPOLISTAGEM) VALUES (5000, 'PDATA', 1, 'D', 0, 'Data', '', '', '')",
        "INSERT INTO GREL_AGRUP_FILTROS (CODAGRUP, ABREVQUERY, CODFILTRO, RAMO, PREDEF, TIPORELACAO, "
        "CAMPOTABELA, "
        "TIPOFILTRO, TIPOPARAM1, TIPOPARAM2, PARAMETRO1, PARAMETRO2, DESCRICAO) VALUES (5000, 'PRINCIPAL', "
        "1, 0, 0, "
        "'Ou', 'DATA', 0, 2, 0, 'PDATA', '', 'desde')",
        "INSERT INTO GREL_QUERY_PARAM (CODQUERY, PARAMETRO, SEQUENCIA, TIPOPARAM, TAMANHO, DESCRICAO, "
        "TABELALOOKUP, "
        "CHAVELOOKUP, CAMPOLISTAGEM) VALUES (11, 'PCOD', 1, 'N', 6, 'Produto', 'PRODUTO', 'CODPROD', "
        "'DESCRICAO')",
    };
    for (const char *sql : linhas) {
        EXPECT_EQ(cx->executar(S(sql)), 1) << sql;
        EXPECT_THROW(cx->executar(S(sql)), db::ErroChaveDuplicada) << sql;
    }
    gravaConsulta(*cx, 11, S("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_THROW(gravaConsulta(*cx, 11, S("SELECT 2 FROM RDB$DATABASE")), db::ErroChaveDuplicada);
}

TEST_F(ConsultaGravadaTeste, GrupoCarregadoDasTabelasERodado)
{
    cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'BIA')"));
    gravaConsulta(*cx, 20, S("SELECT CODCLIENTE, NOME FROM CLIENTE ORDER BY CODCLIENTE"));
    const char *linhas[] = {
        "INSERT INTO GREL_AGRUP (CODAGRUP, QUERYPRINCIPAL) VALUES (5001, 20)",
        "INSERT INTO GREL_AGRUP_CAMPOS (CODAGRUP, ORDEMCAMPO, ABREVQUERY, CAMPO, OPERACAO, TIPO, NOMECAMPO) "
        "VALUES (5001, 1, 'PRINCIPAL', 'NOME', 'V', 'T', 'NOME')",
        "INSERT INTO GREL_AGRUP_CAMPOS (CODAGRUP, ORDEMCAMPO, ABREVQUERY, CAMPO, OPERACAO, TIPO, NOMECAMPO) "
        "VALUES (5001, 2, '*FORMULA', 'DOBRO(1)', 'C', 'N', 'QTDE')",
        "INSERT INTO GREL_AGRUP_PARAM (CODAGRUP, PARAMETRO, TIPOPARAM) VALUES (5001, 'PNOME', 'T')",
        "INSERT INTO GREL_AGRUP_FILTROS (CODAGRUP, ABREVQUERY, CODFILTRO, RAMO, TIPORELACAO, CAMPOTABELA, "
        "TIPOFILTRO, TIPOPARAM1, PARAMETRO1) VALUES (5001, 'PRINCIPAL', 1, 0, 'E', 'NOME', 5, 2, 'PNOME')",
        "INSERT INTO GREL_FUNCOES (NOMEFUNCAO, TIPOPARAM, FORMULA) VALUES ('DOBRO', 'F', 'PARAM1 * 2')",
    };
    for (const char *sql : linhas)
        cx->executar(S(sql));
    TQueryGroup g(*cx);
    g.PCarregaAgrupamento(5001);
    g.FParametro(S("PNOME")) = S("ANA");
    g.Open();
    std::vector<std::pair<QString, QString>> lidas;
    for (g.First(); !g.Eof(); g.Next())
        lidas.emplace_back(g.FTextoCampo(S("NOME")), g.FTextoCampo(S("QTDE")));
    EXPECT_EQ(lidas, (std::vector<std::pair<QString, QString>>{{S("ANA"), S("2")}, {S("BIA"), S("1")}}));
    g.Close();
    // A group with no definition has a main query with no text: refused by its code.
    TQueryGroup vazio(*cx);
    vazio.PCarregaAgrupamento(5999);
    EXPECT_THROW(vazio.Open(), ErroDefinicao);
}

TEST_F(ConsultaGravadaTeste, ListaDoParametroSoComNomesDoCatalogo)
{
    cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'BIA')"));
    const db::Resultado r = FListaParametro(*cx, S("PCLIENTE"), S(" cliente "), S("codcliente"), S("NOME"));
    ASSERT_EQ(r.quantidade(), 3);
    EXPECT_EQ(r[2].texto(u"LISTAGEM"), S("BIA"));
    EXPECT_EQ(r[2].texto(u"CHAVE"), S("00000003"));
    const struct
    {
        const char *tabela, *chave, *listagem, *trecho;
    } recusas[] = {
        {"NAOEXISTE", "A", "B", "NAOEXISTE"},
        {"CLIENTE", "NAOHA", "NOME", "NAOHA"},
        {"CLIENTE", "CODCLIENTE", "NOME from CLIENTE; delete from CLIENTE --", "delete"},
        {"CLIENTE where 1=0 union select 1, 2 from RDB$DATABASE", "CODCLIENTE", "NOME", "union"},
        {"RDB$RELATIONS", "RDB$RELATION_NAME", "RDB$RELATION_NAME", "RDB$RELATIONS"},
    };
    for (const auto &c : recusas) {
        try {
            (void)FListaParametro(*cx, S("PCLIENTE"), S(c.tabela), S(c.chave), S(c.listagem));
            ADD_FAILURE() << "listed: " << c.tabela;
        } catch (const ErroDefinicao &e) {
            EXPECT_TRUE(e.mensagem().contains(S("PCLIENTE"))) << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().contains(S(c.trecho))) << e.mensagem().toStdString();
        }
    }
    EXPECT_EQ(clientes(*cx), 2);
}

} // namespace
