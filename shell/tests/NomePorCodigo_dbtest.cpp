#include "shell/cadastro/NomePorCodigo.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

class NomePorCodigoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000010', 'MARIA DA SILVA ')",
                 "INSERT INTO CLIENTE (CODCLIENTE) VALUES ('00000011')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000100', 'LENTE CR39', 0)",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000005', 'DISTRIBUIDORA SUL')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0007', 'JOAO')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'LOJA CENTRO')",
                 "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00004', 'LENTES SUL')",
             })
            cx->executar(QString::fromUtf8(sql));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// Each shared lookup: a registered code gives its name as stored, an unknown or blank one none,
// and a registered code without a name is still registered.
TEST_F(NomePorCodigoTest, NomeDeCadaPesquisa)
{
    const struct
    {
        const PesquisaCampo &pesquisa;
        const char *codigo;
        std::optional<QString> nome;
    } casos[] = {
        {pesquisaClientes(), "00000010", QStringLiteral("MARIA DA SILVA ")},
        {pesquisaClientes(), "00000011", QString()},
        {pesquisaClientes(), "00000099", std::nullopt},
        {pesquisaClientes(), "", std::nullopt},
        {pesquisaClientes(), "   ", std::nullopt},
        // A quote in the code is just a value.
        {pesquisaClientes(), "1' OR '1", std::nullopt},
        {pesquisaProdutos(), "000100", QStringLiteral("LENTE CR39")},
        {pesquisaProdutos(), "000101", std::nullopt},
        {pesquisaFornecedores(), "000005", QStringLiteral("DISTRIBUIDORA SUL")},
        {pesquisaFornecedores(), "00005", std::nullopt},
        {pesquisaVendedores(), "0007", QStringLiteral("JOAO")},
        {pesquisaFiliais(), "02", QStringLiteral("LOJA CENTRO")},
        {pesquisaFiliais(), "03", std::nullopt},
        {pesquisaFabricantes(), "00004", QStringLiteral("LENTES SUL")},
        {pesquisaFabricantes(), "4", std::nullopt},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE((c.pesquisa.tabela + u' ' + QString::fromUtf8(c.codigo)).toStdString());
        const QString codigo = QString::fromUtf8(c.codigo);
        EXPECT_EQ(nomeCadastrado(*cx, c.pesquisa, codigo), c.nome);
        EXPECT_EQ(nomePorCodigo(*cx, c.pesquisa, codigo), c.nome.value_or(QString()));
    }
    EXPECT_EQ(nomeCadastrado(*cx, pesquisaClientes(), db::Nulo), std::nullopt);
}

// The rows listed beside a code: by name unless the lookup gives its order, those not active left out
// when it names the column that says so (and the table has it), only those of a column's value.
TEST_F(NomePorCodigoTest, LinhasNaOrdemDaPesquisaSoAsAtivas)
{
    cx->executar(
        QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0003', 'ZECA', 'S')"));
    cx->executar(
        QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0009', 'ANA', 'N')"));
    cx->executar(QStringLiteral("UPDATE VENDEND SET ATIVO = 'S' WHERE CODVENDEDOR = '0007'"));
    const auto codigos = [](const std::vector<std::pair<QString, QString>> &linhas) {
        QStringList c;
        for (const auto &[codigo, nome] : linhas)
            c << codigo;
        return c.join(u' ');
    };
    PesquisaCampo porCodigo = pesquisaVendedores();
    porCodigo.ordem = QStringLiteral("CODVENDEDOR");
    PesquisaCampo ativos = pesquisaVendedores();
    ativos.colunaAtivo = QStringLiteral("ATIVO");
    PesquisaCampo ativosPorCodigo = porCodigo;
    ativosPorCodigo.colunaAtivo = QStringLiteral("ATIVO");
    PesquisaCampo semColuna = pesquisaFabricantes();
    semColuna.colunaAtivo = QStringLiteral("ATIVO"); // CADFABR has none: every row
    const struct
    {
        const PesquisaCampo &pesquisa;
        const char *coluna, *valor, *linhas;
    } casos[] = {
        {pesquisaVendedores(), "", "", "0009 0007 0003"},
        {porCodigo, "", "", "0003 0007 0009"},
        {ativos, "", "", "0007 0003"},
        {ativosPorCodigo, "", "", "0003 0007"},
        {ativos, "NOME", "ANA", ""},
        {ativos, "NOME", "ZECA", "0003"},
        {semColuna, "", "", "00004"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.valor + " " + c.linhas);
        EXPECT_EQ(
            codigos(linhasDaPesquisa(*cx, c.pesquisa, QLatin1String(c.coluna), QString::fromLatin1(c.valor))),
            QLatin1String(c.linhas));
    }
}

// A list's second column comes with each row and orders rows of one name; its filter keeps the rows
// whose columns are like one of their patterns, every pattern bound (a quote in one is no SQL).
TEST_F(NomePorCodigoTest, LinhasComColunaEFiltro)
{
    for (const char *sql : {"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA', 'D')",
                            "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'BANCO', 'D')",
                            "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010003', 'BANCO', 'C')",
                            "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('10100', 'GRUPO', 'D')",
                            "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2020001', 'BANCO', 'D')"})
        cx->executar(QLatin1String(sql));
    const auto texto = [](const std::vector<LinhaPesquisa> &linhas) {
        QStringList t;
        for (const LinhaPesquisa &l : linhas)
            t << l.codigo + u':' + l.nome + u':' + l.coluna;
        return t.join(u' ');
    };
    const PesquisaCampo todas{
        QStringLiteral("PCONTAS"), QStringLiteral("CONTACX"), QStringLiteral("DESCRICAO"), {}, {},
        QStringLiteral("CONTACX")};
    PesquisaCampo debito = todas;
    debito.filtroLista = {{QStringLiteral("CONTACX"), {QStringLiteral("_______")}},
                          {QStringLiteral("DC"), {QStringLiteral("D")}}};
    PesquisaCampo prefixos = todas;
    prefixos.filtroLista = {{QStringLiteral("CONTACX"), {QStringLiteral("2%"), QStringLiteral("10100")}}};
    PesquisaCampo aspas = todas;
    aspas.filtroLista = {{QStringLiteral("DESCRICAO"), {QStringLiteral("X' OR '1'='1")}}};
    const struct
    {
        const PesquisaCampo &pesquisa;
        const char *linhas;
    } casos[] = {
        {todas, "1010002:BANCO:1010002 1010003:BANCO:1010003 2020001:BANCO:2020001 1010001:CAIXA:1010001 "
                "10100:GRUPO:10100"},
        {debito, "1010002:BANCO:1010002 2020001:BANCO:2020001 1010001:CAIXA:1010001"},
        {prefixos, "2020001:BANCO:2020001 10100:GRUPO:10100"},
        {aspas, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linhas);
        EXPECT_EQ(texto(linhasComColuna(*cx, c.pesquisa)), QLatin1String(c.linhas));
    }
    // The name by code reads every row, the filter being the list's only.
    EXPECT_EQ(nomePorCodigo(*cx, debito, QStringLiteral("1010003")), QStringLiteral("BANCO"));
}

// A lookup an area declares on its own table, with an integer key bound as one.
TEST_F(NomePorCodigoTest, PesquisaDeOutraTabelaComChaveInteira)
{
    cx->executarDireto(QStringLiteral("CREATE TABLE CONTAS_TESTE (CONTA INTEGER NOT NULL PRIMARY KEY, "
                                      "DESCRICAO VARCHAR(20))"));
    cx->executar(QStringLiteral("INSERT INTO CONTAS_TESTE (CONTA, DESCRICAO) VALUES (12, 'CAIXA')"));
    const PesquisaCampo contas{QStringLiteral("CONTAS_TESTE"), QStringLiteral("CONTA"),
                               QStringLiteral("DESCRICAO")};
    EXPECT_EQ(nomePorCodigo(*cx, contas, std::int64_t(12)), QStringLiteral("CAIXA"));
    EXPECT_EQ(nomeCadastrado(*cx, contas, std::int64_t(13)), std::nullopt);
}

// Names that are not plain table or column names never reach the statement.
TEST_F(NomePorCodigoTest, NomesQueNaoSaoSimplesSaoRecusados)
{
    const PesquisaCampo casos[] = {
        {QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"), QStringLiteral("NOME FROM CLIENTE --")},
        {QStringLiteral("CLIENTE; DELETE FROM CLIENTE"), QStringLiteral("CODCLIENTE"),
         QStringLiteral("NOME")},
        {QStringLiteral("CLIENTE"), QStringLiteral("1=1 OR CODCLIENTE"), QStringLiteral("NOME")},
        {QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"), QString()},
        {QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"), QStringLiteral("NOME"),
         QStringLiteral("NOME; DELETE FROM CLIENTE")},
        {QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"), QStringLiteral("NOME"), QString(),
         QStringLiteral("ATIVO = 'N' OR ATIVO")},
        {QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"), QStringLiteral("NOME"), QString(),
         QString(), QStringLiteral("NOME FROM CLIENTE --")},
        {QStringLiteral("CLIENTE"),
         QStringLiteral("CODCLIENTE"),
         QStringLiteral("NOME"),
         QString(),
         QString(),
         QString(),
         {{QStringLiteral("1=1 OR NOME"), {QStringLiteral("%")}}}},
    };
    for (const PesquisaCampo &p : casos) {
        SCOPED_TRACE((p.tabela + u'.' + p.campoDescricao + u'.' + p.campoChave).toStdString());
        EXPECT_THROW(nomeCadastrado(*cx, p, QStringLiteral("00000010")), db::ErroUso);
    }
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CLIENTE")).primeira().inteiro(u"N"), 2);
}

} // namespace
