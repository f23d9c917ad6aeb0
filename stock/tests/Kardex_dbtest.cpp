#include "stock/Kardex.h"
#include "stock/tests/LinhaKardexTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

// A ledger stored as the rows stand (the balance triggers off), so each row carries the
// stock-before the case needs.
class KardexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
            cx->executarDireto(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
        for (const char *s : {
                 "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'REFINARIA SUL')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODFABRIC, GRADE) VALUES ('000001', 'GASOLINA', "
                 "'00001', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'ALCOOL', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000003', 'DIESEL', 0)",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000010', 'DISTRIBUIDORA NORTE')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES LIMA')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('02', 'POSTO CENTRO', "
                 "'S')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('03', 'POSTO RODOVIA', "
                 "'S')",
                 "INSERT INTO CAUSINV (CODCAUSA, DESCRICAO) VALUES ('001', 'EVAPORACAO')",
             })
            cx->executar(QString::fromUtf8(s));
    }

    void movimento(const char *data, int seq, const char *tipo, const char *tipoAgente, const char *agente,
                   const char *doc, const char *qtd, const char *estoqAnt, const char *precMedAnt,
                   const char *precoMedio, const char *empresa = "01", const char *grade = "0000",
                   const char *prod = "000001")
    {
        // In the struct's order.
        teste::insereLinhaKardex(*cx, {empresa, prod, grade, data, tipoAgente, agente, tipo, doc, seq, qtd,
                                       estoqAnt, precMedAnt, precoMedio});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(KardexTest, PeriodoSemMovimentoDaZeros)
{
    movimento("05/01/2026", 1, "01", "F", "000010", "000123", "10", "5", "2", "3");
    ModeloKardex k(*cx, false);
    // After the last movement: nothing, and no balance query of its own fills the opening.
    EXPECT_FALSE(k.FLocalizaMvGeral("01", "000001", "0000", "06/01/2026", "31/12/2026"));
    EXPECT_TRUE(k.linhas().empty());
    EXPECT_EQ(k.estoqueAnterior, D("0"));
    EXPECT_EQ(k.precoMedioAnterior, D("0"));
    EXPECT_EQ(k.valorEstoqueAnterior, D("0"));
    EXPECT_EQ(k.totalEntradas, D("0"));
    EXPECT_EQ(k.totalSaidas, D("0"));
    EXPECT_TRUE(k.fabricante.isEmpty());
    EXPECT_TRUE(k.erro().isEmpty());
}

TEST_F(KardexTest, LinhasCalculadasAberturaETotais)
{
    movimento("04/01/2026", 1, "01", "F", "000010", "000100", "7", "0", "0", "2");    // before the period
    movimento("05/01/2026", 2, "55", "C", "00000001", "P2", "1", "6", "2.5", "2.5");  // same day, later
    movimento("05/01/2026", 1, "01", "F", "000010", "000123", "10", "5", "2", "3");   // first of the period
    movimento("06/01/2026", 1, "55", "C", "00000001", "P3", "0", "14", "2.5", "2.5"); // zero: listed only
    movimento("06/01/2026", 2, "55", "C", "00000001", "P4", nullptr, "14", "2.5", "2.5");
    movimento("07/01/2026", 1, "03", "A", "00000000", "CX1", "2", "14", "2.5", "2.5");
    movimento("08/01/2026", 1, "51", "C", "00000099", "00000777", "3", "1", "4", "4");
    movimento("09/01/2026", 1, "01", "F", "000077", "000555", "1", "-2", "4", "4");
    movimento("05/01/2026", 1, "01", "F", "000010", "000124", "99", "0", "0", "1", "02"); // other branch
    movimento("05/01/2026", 1, "01", "F", "000010", "000125", "99", "0", "0", "1", "01", "0001");
    movimento("05/01/2026", 1, "01", "F", "000010", "000126", "99", "0", "0", "1", "01", "0000", "000002");

    ModeloKardex k(*cx, false);
    ASSERT_TRUE(k.FLocalizaMvGeral("01", "000001", "0000", "05/01/2026", "31/01/2026"));
    ASSERT_EQ(k.linhas().size(), 7u);
    EXPECT_EQ(k.estoqueAnterior, D("5"));
    EXPECT_EQ(k.precoMedioAnterior, D("2"));
    EXPECT_EQ(k.valorEstoqueAnterior, D("10"));
    EXPECT_EQ(k.fabricante, S("REFINARIA SUL"));
    EXPECT_EQ(k.totalEntradas, D("13")); // 10 + 2 + 1
    EXPECT_EQ(k.totalSaidas, D("4"));    // 1 + 3; the zero and the null add nothing

    const struct
    {
        const char *documento, *tipo, *entrada, *saida, *estoque, *valor, *agente;
    } esperado[] = {
        {"000123", "Entrada", "10", "0", "15", "45", "000010 - DISTRIBUIDORA NORTE"},
        {"P2", "Saída PDV", "0", "1", "5", "12.5", "00000001 - TRANSPORTES LIMA"},
        {"P3", "Saída PDV", "0", "0", "14", "35", "00000001 - TRANSPORTES LIMA"},
        {"P4", "Saída PDV", "0", "0", "14", "35", "00000001 - TRANSPORTES LIMA"},
        {"CX1", "", "2", "0", "16", "40", "00000000"},
        {"00000777", "Saida ", "0", "3", "-2", "0", "00000099 - Cliente Não Cadastrado"},
        {"000555", "Entrada", "1", "0", "-1", "0", "000077 - Fornecedor Não Cadastrado"},
    };
    for (std::size_t i = 0; i < std::size(esperado); ++i) {
        const LinhaKardex &l = k.linhas()[i];
        const auto &e = esperado[i];
        SCOPED_TRACE(e.documento);
        EXPECT_EQ(l.documento, S(e.documento));
        EXPECT_EQ(l.tipo, S(e.tipo));
        EXPECT_EQ(l.entrada, D(e.entrada));
        EXPECT_EQ(l.saidaQt, D(e.saida));
        EXPECT_EQ(l.estoque, D(e.estoque));
        EXPECT_EQ(l.valorEstoque, D(e.valor));
        EXPECT_EQ(l.agente, S(e.agente));
    }
    // A new consultation starts from nothing.
    EXPECT_FALSE(k.FLocalizaMvGeral("01", "000003", "0000", "05/01/2026", "31/01/2026"));
    EXPECT_TRUE(k.linhas().empty());
    EXPECT_EQ(k.totalEntradas, D("0"));
}

// Transfers name the branch on the other side, inventories their cause; a missing record
// empties the transfer text and keeps the inventory's code.
TEST_F(KardexTest, AgentesDeTransferenciaEInventario)
{
    for (
        const char *s : {
            "INSERT INTO TRANSFESTOQUE (EMPRESAORIGEM, DOCUMENTO, CODPROD, CODGRADE, EMPRESADESTINO, "
            "DATATRANSFERENCIA) VALUES ('01', 'T1', '000001', '0000', '02', '2026-02-01')",
            "INSERT INTO TRANSFESTOQUE (EMPRESAORIGEM, DOCUMENTO, CODPROD, CODGRADE, EMPRESADESTINO, "
            "DATATRANSFERENCIA) VALUES ('03', 'T2', '000001', '0000', '01', '2026-02-02')",
            "INSERT INTO INVENTA (CODEMPRESA, DATAINV, CODPROD, CODGRADE, DOCUMENTO, CODCAUSA) VALUES ('01', "
            "'2026-02-04', '000001', '0000', 'INV1', '001')",
            "INSERT INTO INVENTA (CODEMPRESA, DATAINV, CODPROD, CODGRADE, DOCUMENTO, CODCAUSA) VALUES ('01', "
            "'2026-02-06', '000001', '0000', 'INV3', '001')",
        })
        cx->executar(QString::fromUtf8(s));
    movimento("01/02/2026", 1, "64", "A", "00000000", "T1", "5", "20", "5", "5");
    movimento("02/02/2026", 1, "12", "A", "00000000", "T2", "8", "15", "5", "5");
    movimento("03/02/2026", 1, "12", "A", "00000000", "T9", "1", "23", "5", "5");
    movimento("04/02/2026", 1, "52", "A", "00000000", "INV1", "0.5", "24", "5", "5");
    movimento("05/02/2026", 1, "02", "A", "00000000", "INV2", "2", "23.5", "5", "5");
    movimento("06/02/2026", 1, "52", "C", "00000001", "INV3", "1", "25.5", "5", "5"); // a client's row
    ModeloKardex k(*cx, false);
    ASSERT_TRUE(k.FLocalizaMvGeral("01", "000001", "0000", "01/02/2026", "28/02/2026"));
    QStringList agentes;
    for (const LinhaKardex &l : k.linhas())
        agentes << l.agente;
    EXPECT_EQ(agentes,
              (QStringList{S("02 -- POSTO CENTRO"), S("03 -- POSTO RODOVIA"), QString(),
                           S("001 -- EVAPORACAO"), S("00000000"), S("00000001 - TRANSPORTES LIMA")}));
    EXPECT_EQ(k.linhas()[0].tipo, S("Saída Transf. Estoque"));
    EXPECT_EQ(k.totalEntradas, D("11"));
    EXPECT_EQ(k.totalSaidas, D("6.5"));
}

// With prescription control each row shows its prescription and the client's city.
TEST_F(KardexTest, ReceituarioECidadeDoCliente)
{
    for (const char *s : {
             "UPDATE PARAFAT SET CONTROLERECEITUARIO = 'S'",
             "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'PELOTAS', 'RS')",
             "UPDATE CLIENTE SET CODCIDADE = '00001' WHERE CODCLIENTE = '00000001'",
             "INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
             "NUMRECEITUARIO) "
             "VALUES ('01', '55', 'P1', '000001', '0000', 'R-778')",
         })
        cx->executar(QString::fromUtf8(s));
    movimento("05/01/2026", 1, "55", "C", "00000001", "P1", "1", "5", "2", "2");
    movimento("05/01/2026", 2, "01", "F", "000010", "000123", "1", "4", "2", "2");
    ASSERT_TRUE(FControleReceituario(*cx));
    ModeloKardex k(*cx, true);
    ASSERT_TRUE(k.FLocalizaMvGeral("01", "000001", "0000", "01/01/2026", "31/01/2026"));
    ASSERT_EQ(k.linhas().size(), 2u);
    EXPECT_EQ(k.linhas()[0].receituario, S("R-778"));
    EXPECT_EQ(k.linhas()[0].cidade, S("PELOTAS"));
    EXPECT_TRUE(k.linhas()[1].receituario.isEmpty());
    EXPECT_TRUE(k.linhas()[1].cidade.isEmpty()) << "a supplier has no client city";
}

// The entry price of a purchase row is its invoice item's price net of the discount; an item
// without a discount keeps its price; other types and missing items give 0, and so does a row
// whose agent or document is wider than the invoice's columns, without failing the list.
TEST_F(KardexTest, PrecoDeEntrada)
{
    for (const char *s : {
             "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, PRECONF, DESCVLR) "
             "VALUES "
             "('01', '000123', '000010', '000001', '0000', 5.9, 0.4)",
             "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, PRECONF) VALUES "
             "('01', '000124', '000010', '000001', '0000', 6.1)",
             "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, PRECONF) VALUES "
             "('01', 'P9', '000010', '000001', '0000', 7)",
         })
        cx->executar(QString::fromUtf8(s));
    movimento("05/01/2026", 1, "01", "F", "000010", "000123", "1", "0", "0", "5.5");
    movimento("05/01/2026", 2, "01", "F", "000010", "000124", "1", "1", "5.5", "5.7");
    movimento("05/01/2026", 3, "01", "F", "000010", "000125", "1", "2", "5.7", "5.7");
    movimento("05/01/2026", 4, "55", "F", "000010", "P9", "1", "3", "5.7", "5.7");
    movimento("05/01/2026", 5, "01", "F", "0000100", "000123", "1", "4", "5.7", "5.7");
    movimento("05/01/2026", 6, "01", "F", "000010", "00000000123", "1", "5", "5.7", "5.7");
    ModeloKardex k(*cx, false);
    ASSERT_TRUE(k.FLocalizaMvGeral("01", "000001", "0000", "05/01/2026", "05/01/2026"))
        << k.erro().toStdString();
    const struct
    {
        const char *preco, *agente;
    } esperado[] = {
        {"5.5", "000010 - DISTRIBUIDORA NORTE"},      {"6.1", "000010 - DISTRIBUIDORA NORTE"},
        {"0", "000010 - DISTRIBUIDORA NORTE"},        {"0", "000010 - DISTRIBUIDORA NORTE"},
        {"0", "0000100 - Fornecedor Não Cadastrado"}, {"0", "000010 - DISTRIBUIDORA NORTE"},
    };
    ASSERT_EQ(k.linhas().size(), std::size(esperado));
    for (std::size_t i = 0; i < std::size(esperado); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k.linhas()[i].precoNF, D(esperado[i].preco));
        EXPECT_EQ(k.linhas()[i].agente, S(esperado[i].agente));
    }
}

// Dates are inclusive at both ends.
TEST_F(KardexTest, PeriodoInclusivo)
{
    movimento("01/01/1901", 1, "04", "A", "00000000", "I1", "1", "0", "0", "1");
    movimento("31/12/2998", 1, "04", "A", "00000000", "I2", "1", "1", "1", "1");
    movimento("01/01/2999", 1, "04", "A", "00000000", "I3", "1", "2", "1", "1");
    ModeloKardex k(*cx, false);
    ASSERT_TRUE(k.FLocalizaMvGeral("01", "000001", "0000", DataIniKardexPadrao, DataFimKardexPadrao));
    EXPECT_EQ(k.linhas().size(), 3u);
    ASSERT_TRUE(k.FLocalizaMvGeral("01", "000001", "0000", "02/01/1901", "31/12/2998"));
    ASSERT_EQ(k.linhas().size(), 1u);
    EXPECT_EQ(k.linhas()[0].documento, S("I2"));
}

TEST_F(KardexTest, ProximoAnteriorPorCodigoEDescricao)
{
    const struct
    {
        const char *cod, *desc;
        bool proximo, alfabetica;
        const char *esperado; // empty: nothing
    } casos[] = {
        {"000001", "GASOLINA", true, false, "000002"}, {"000002", "ALCOOL", false, false, "000001"},
        {"000003", "DIESEL", true, false, ""},         {"000001", "GASOLINA", false, false, ""},
        {"000001", "GASOLINA", true, true, ""},        {"000001", "GASOLINA", false, true, "000003"},
        {"000002", "ALCOOL", true, true, "000003"},    {"000002", "ALCOOL", false, true, ""},
    };
    for (const auto &c : casos) {
        const auto p = FProdutoVizinhoKardex(*cx, S(c.cod), S(c.desc), c.proximo, c.alfabetica);
        SCOPED_TRACE(std::string(c.cod) + (c.proximo ? " proximo" : " anterior") +
                     (c.alfabetica ? " desc" : " cod"));
        EXPECT_EQ(p ? p->codProd : QString(), S(c.esperado));
    }
}

TEST_F(KardexTest, ListaDeGrades)
{
    for (const char *s : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000011', 'CAMISA', 1)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000012', 'BOTA', 3)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000013', 'OLEO', 2)",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'M')",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'PRETA', 1)",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('40', '40', 2)",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000011', '0002')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000011', '0001')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000012', '0140')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000013', '0001')",
         })
        cx->executar(QString::fromUtf8(s));
    bool comGrades = true;
    EXPECT_EQ(FListaGradesKardex(*cx, "000001", &comGrades), QStringList{S("0000 - GRADE PADRÃO")});
    EXPECT_FALSE(comGrades);
    EXPECT_EQ(FListaGradesKardex(*cx, "000013", &comGrades), QStringList{S("0000 - GRADE PADRÃO")});
    EXPECT_FALSE(comGrades);
    EXPECT_EQ(FListaGradesKardex(*cx, "000011", &comGrades), (QStringList{"0001 - P", "0002 - M"}));
    EXPECT_TRUE(comGrades);
    EXPECT_EQ(FListaGradesKardex(*cx, "000012"), QStringList{"0140 - PRETA 40"});
}

TEST_F(KardexTest, PeriodoPadraoEConfiguracao)
{
    const QDate hoje(2026, 12, 28);
    auto periodo = FPeriodoPadraoKardex(*cx, hoje);
    EXPECT_EQ(periodo.dataIni, S("01/01/1901"));
    EXPECT_EQ(periodo.dataFim, S("01/01/2999"));

    // Only a user with total access changes what every workstation gets.
    EXPECT_FALSE(PGravaConfiguracaoKardex(*cx, {30, true}, "2").isEmpty());
    EXPECT_EQ(FMostraConfiguracaoKardex(*cx).config.numeroDias, 0);
    EXPECT_EQ(PGravaConfiguracaoKardex(*cx, {30, true}, "3"), QString());
    const LeituraConfigKardex l = FMostraConfiguracaoKardex(*cx);
    EXPECT_TRUE(l.lido);
    EXPECT_EQ(l.config.numeroDias, 30);
    EXPECT_TRUE(l.config.ordemAlfabetica);
    EXPECT_TRUE(FOrdemKardexAlfabetica(*cx));
    periodo = FPeriodoPadraoKardex(*cx, hoje);
    EXPECT_EQ(periodo.dataIni, S("28/11/2026"));
    EXPECT_EQ(periodo.dataFim, S("28/12/2026"));

    EXPECT_EQ(PGravaConfiguracaoKardex(*cx, {0, false}, "3"), QString());
    EXPECT_FALSE(FOrdemKardexAlfabetica(*cx));
    EXPECT_EQ(FPeriodoPadraoKardex(*cx, hoje).dataIni, S("01/01/1901"));
}

TEST_F(KardexTest, ColunaDeConfiguracaoAusente)
{
    cx->executarDireto(QStringLiteral("ALTER TABLE PARAPDV DROP NUMERODIASEXIBICAOKARDEX"));
    const auto periodo = FPeriodoPadraoKardex(*cx, QDate(2026, 12, 28));
    EXPECT_EQ(periodo.dataIni, S("01/01/1901"));
    EXPECT_EQ(periodo.dataFim, S("01/01/2999"));
    const LeituraConfigKardex l = FMostraConfiguracaoKardex(*cx);
    EXPECT_FALSE(l.lido);
    EXPECT_EQ(l.config.numeroDias, 0);
    EXPECT_EQ(l.aviso, S("Paramêtro inexistente no banco, favor atualizar a base de dados."));
    EXPECT_EQ(PGravaConfiguracaoKardex(*cx, {5, false}, "3"),
              S("Paramêtro inexistente no banco, favor atualizar a base de dados."));
}

} // namespace
