#include "clients/ConsultaSelecao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/HistoricoPosto.h"
#include "tests/support/PlanoConsulta.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

// Three clients, one without a seller; the columns code, name, seller, last sale and a totalled
// credit limit.
class ConsultaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')",
                 "INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('001', 'S')",
                 "INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('002', 'N')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_NASCIMENTO, CODVENDEND1, LIMITECREDITO, "
                 "DT_ULTVENDA) "
                 "VALUES ('00000001', 'ANA', '1980-04-10', '0001', 1500.5, '2001-01-01')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_NASCIMENTO, LIMITECREDITO) "
                 "VALUES ('00000002', 'BIA', '1975-03-25', 200)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_NASCIMENTO, CODVENDEND1) "
                 "VALUES ('00000003', 'CAIO', '1990-03-04', '0001')",
                 // The last sale: invoiced and of a sales-map operation only.
                 "INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                 "DATAPEDIDO) "
                 "VALUES ('01', '1', '55', '00000001', '001', 'S', '2026-03-01')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                 "DATAPEDIDO) "
                 "VALUES ('01', '2', '55', '00000001', '002', 'S', '2026-05-01')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                 "DATAPEDIDO) "
                 "VALUES ('01', '3', '55', '00000001', '001', 'N', '2026-06-01')",
             })
            cx->executar(QString::fromUtf8(sql));
        // Only this fixture's columns, not the ones the update steps provide.
        cx->executar(QStringLiteral("DELETE FROM VARCOREL WHERE NOMEFORM = 'FFILTROCL'"));
        int ordem = 0;
        for (const auto &[tabela, campo, titulo, tamanho, mascara, total] : std::initializer_list<
                 std::tuple<const char *, const char *, const char *, int, const char *, const char *>>{
                 {"CLIENTE", "CODCLIENTE", "Código", 8, "", "N"},
                 {"CLIENTE", "NOME", "Nome", 20, "", "N"},
                 {"VENDEND", "NOME", "Vendedor", 10, "", "N"},
                 {"CLIENTE", "DT_ULTVENDA", "Última venda", 10, "", "N"},
                 {"CLIENTE", "LIMITECREDITO", "Limite", 12, "#,##0.00", "S"},
             })
            cx->executar(
                QStringLiteral("INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, "
                               "TAMANHO, MASCARA, TOTALCOL) VALUES (:O, :T, :C, 'FFILTROCL', :D, 'S', :TA, "
                               ":M, :TO)"),
                {{QStringLiteral("O"), std::int64_t(ordem++)},
                 {QStringLiteral("T"), QString::fromUtf8(tabela)},
                 {QStringLiteral("C"), QString::fromUtf8(campo)},
                 {QStringLiteral("D"), QString::fromUtf8(titulo)},
                 {QStringLiteral("TA"), std::int64_t(tamanho)},
                 {QStringLiteral("M"), QString::fromUtf8(mascara)},
                 {QStringLiteral("TO"), QString::fromUtf8(total)}});
    }

    GradeClientes carrega(const CriteriosSelecao &k)
    {
        shell::TListagemConfigurada l(*cx, QString::fromUtf16(NomeFormSelecaoClientes));
        return PCarregaGradeClientes(*cx, l, false, PMontaSelecao(k), k);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ConsultaTest, ColunasDoClienteDasTabelasEUltimaVenda)
{
    const GradeClientes g = carrega({});
    ASSERT_EQ(g.linhas.size(), 3u);
    EXPECT_EQ(g.linhas[0], (QStringList{"00000001", "ANA", "JOAO", "01/03/2026", "1.500,50"}));
    EXPECT_EQ(g.linhas[1], (QStringList{"00000002", "BIA", "", "", "200,00"}));
    EXPECT_EQ(g.linhas[2].value(2), QStringLiteral("JOAO"));
    EXPECT_EQ(g.colunas.totais.value(4), QStringLiteral("1.700,50"));
    EXPECT_TRUE(g.temTotal);
    EXPECT_EQ(g.aniversariantes, 0);
    // Only the credit limit is a number column (the spreadsheet writes it as numbers); the code,
    // though of digits, is text.
    EXPECT_EQ(g.numeros, (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(ConsultaTest, FaixaDeAniversarioPorMesEDia)
{
    CriteriosSelecao k;
    k.aniversarioIni = QStringLiteral("05/03");
    k.aniversarioFim = QStringLiteral("20/04");
    const GradeClientes g = carrega(k);
    // 25/03 stays in although its day lies outside 05..20.
    EXPECT_EQ(g.codigos, (QStringList{"00000001", "00000002"}));
    EXPECT_EQ(g.aniversariantes, 2);

    struct Caso
    {
        QDate nascimento;
        bool dentro;
    } casos[] = {{QDate(1980, 4, 10), true},  {QDate(1975, 3, 25), true}, {QDate(1990, 3, 4), false},
                 {QDate(1990, 4, 21), false}, {QDate(1990, 3, 5), true},  {QDate(), false}};
    for (const Caso &c : casos)
        EXPECT_EQ(FAniversarioNaFaixa(c.nascimento, 305, 420), c.dentro)
            << c.nascimento.toString().toStdString();
}

TEST_F(ConsultaTest, SemColunaConfiguradaAvisa)
{
    cx->executar(QStringLiteral("DELETE FROM VARCOREL"));
    try {
        carrega({});
        FAIL();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Não existem campos definidos para esta consulta."));
    }
}

TEST_F(ConsultaTest, TabuladoComCriteriosTotaisEContagem)
{
    shell::Sessao sessao;
    sessao.NomeFilialAtual = QStringLiteral("POSTO CENTRAL");
    CriteriosSelecao k;
    k.vendedor = QStringLiteral("0001");
    k.tipoPessoa = QStringLiteral("J");
    const GradeClientes g = carrega(k);
    impressao::TPrintFast pf;
    pf.Preview = true;
    PPreparaTabulado(pf, sessao, g);
    ASSERT_TRUE(pf.FIniciaImpressao());
    NomesCriterios nomes;
    nomes.vendedor = QStringLiteral("JOAO");
    k.tipoPessoa.clear(); // no client is a company: list the seller's two with only the seller line
    const GradeClientes g2 = carrega(k);
    PImprimeTabulado(pf, g2, FLinhasCriterios(k, nomes));
    pf.PFinaliza();
    const QString texto = pf.textoPreview().join(u'\n');
    EXPECT_EQ(g.linhas.size(), 0u);
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTAGEM DE CLIENTES")));
    EXPECT_TRUE(texto.contains(QStringLiteral("POSTO CENTRAL")));
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Código  Nome") + QString(19, u' ') + QStringLiteral("Vendedor")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Vendedor...........: 0001 JOAO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Totalizacao")));
    EXPECT_TRUE(texto.contains(QStringLiteral("1.500,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Total de Registros ..: 2")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Tipo de Pessoa")));

    const QStringList linhas = FLinhasCriterios(
        [] {
            CriteriosSelecao c;
            c.tipoPessoa = QStringLiteral("F");
            c.praca = QStringLiteral("0001");
            c.estado = QStringLiteral("MG");
            return c;
        }(),
        NomesCriterios{QStringLiteral("NORTE"), {}, {}, {}, {}, {}, {}});
    EXPECT_EQ(linhas, (QStringList{"Tipo de Pessoa.....: Física", "Praca Trabalho.....: 0001 NORTE"}));
}

} // namespace

namespace {

// A new database lists the clients with the selection's default columns.
TEST(ColunasSelecao, BancoNovoTemAsColunasPadrao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral(
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000001', 'ANA', 10)"));
    shell::TListagemConfigurada l(*cx, QString::fromUtf16(NomeFormSelecaoClientes));
    const GradeClientes g = PCarregaGradeClientes(*cx, l, false, PMontaSelecao({}), {});
    EXPECT_EQ(g.colunas.titulos,
              (QStringList{"Código", "Nome", "Endereço", "Bairro", "Cidade", "UF", "Fone"}));
    ASSERT_EQ(g.linhas.size(), 1u);
    EXPECT_EQ(g.linhas[0].value(1), QStringLiteral("ANA"));
    // Every catalogued column can be read.
    l.defineSelecionados(l.padrao() + QStringList{"Status", "Vendedor", "Limite Crédito", "Última Venda"},
                         false);
    const GradeClientes todos = PCarregaGradeClientes(*cx, l, true, PMontaSelecao({}), {});
    EXPECT_EQ(todos.linhas[0].value(9), QStringLiteral("10,00"));
}

} // namespace

// The last sale of each selected client reaches that client's own orders by their index, never
// the whole order history, on a new database and on a grown one.
TEST(PlanoSelecao, UltimaVendaPelosPedidosDoCliente)
{
    for (const teste::BancoDePlano &b : teste::bancosDePlano()) {
        SCOPED_TRACE(b.nome);
        const QString plano =
            teste::planoConsulta(b.banco->parametros(), FSqlUltimaVendaSelecao(PMontaSelecao({})));
        SCOPED_TRACE(plano.toStdString());
        EXPECT_TRUE(plano.contains(QLatin1String("P ORDER PEDIDOC_CLIENTE")));
        EXPECT_FALSE(plano.contains(QLatin1String("P NATURAL")));
    }
}
