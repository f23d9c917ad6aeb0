// Purchases by period on one fixture: the layouts as golden pages, the filters and the ledger
// option as tables of cases, and the invoices two suppliers numbered alike.
#include "reports/station/Compras.h"
#include "reports/station/tests/PaginaGolden.h"
#include "tests/support/BancoTeste.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

// The pages carry the engine's heading.
void comparaGolden(const PaginaGravada &p, const char *nome)
{
    teste::comparaGolden(p, nome, true);
}

class ComprasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
        // Branch 01: invoices 1001 (supplier 1) and 1002 (supplier 2) on 10/03, 1003 on 11/03 and
        // supplier 2's own 1001 on 12/03; branch 02's 2001, and 1009 in April. Product 000099 is
        // gone from PRODUTO; 000070 comes in two grades.
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO CENTRAL "
                 "LTDA') "
                 "MATCHING (CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('02', 'POSTO NORTE LTDA') "
                 "MATCHING (CODEMPRESA)",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('008', 'FILTROS')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADEENT) VALUES ('000050', "
                 "'OLEO MOTOR 20W50 SEMISSINTETICO', '007', 'LITROS')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADEENT) VALUES ('000060', "
                 "'FILTRO DE AR', '008', 'UN')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADEENT) VALUES ('000070', "
                 "'CAMISETA PROMOCIONAL', '007', 'PC')",
                 "UPDATE OR INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0000', 'PADRAO') MATCHING "
                 "(CODGRADE)",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL ROYAL ESCU')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'DISTRIBUIDORA ALFA')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'BETA LUBRIFICANTES')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', '000001', "
                 "'1001', '2012-03-10')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', '000002', "
                 "'1002', '2012-03-10')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', '000001', "
                 "'1003', '2012-03-11')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', '000002', "
                 "'1001', '2012-03-12')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('02', '000001', "
                 "'2001', '2012-03-10')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', '000001', "
                 "'1009', '2012-04-02')",
             })
            cx->executar(S(sql));
        const struct
        {
            const char *empresa, *fornec, *nota, *prod, *grade, *qtde, *preco, *desc, *aliq;
        } itens[] = {
            {"01", "000001", "1001", "000050", "0000", "10", "12.5", "5", "18"},
            {"01", "000001", "1001", "000060", "0000", "2", "30", "0", "12"},
            {"01", "000002", "1002", "000070", "0001", "3", "20", "0", "18"},
            {"01", "000002", "1002", "000070", "0002", "1", "25", "1", "18"},
            {"01", "000001", "1003", "000050", "0000", "4", "13.5", "0", "18"},
            {"01", "000001", "1003", "000099", "0000", "1", "7", "0", "0"},
            {"01", "000002", "1001", "000050", "0000", "1.5", "11", "0", "18"},
            {"02", "000001", "2001", "000050", "0000", "100", "10", "0", "18"},
            {"01", "000001", "1009", "000050", "0000", "100", "10", "0", "18"},
        };
        for (const auto &i : itens)
            cx->executar(
                S("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECONF, DESCVLR, ALIQICM) VALUES (:E, :F, :N, '2012-03-10', :P, :G, "
                  "CAST(:Q AS NUMERIC(18,4)), CAST(:V AS NUMERIC(18,4)), CAST(:D AS NUMERIC(18,4)), "
                  "CAST(:A AS NUMERIC(18,4)))"),
                {{S("E"), S(i.empresa)},
                 {S("F"), S(i.fornec)},
                 {S("N"), S(i.nota)},
                 {S("P"), S(i.prod)},
                 {S("G"), S(i.grade)},
                 {S("Q"), S(i.qtde)},
                 {S("V"), S(i.preco)},
                 {S("D"), S(i.desc)},
                 {S("A"), S(i.aliq)}});
        // The entries in the ledger: 1001's oil twice (an entry and its correction), 1002's green
        // shirt and 1003's unregistered product never.
        const struct
        {
            const char *fornec, *nota, *prod, *grade, *tipo;
        } entradas[] = {
            {"000001", "1001", "000050", "0000", "01"}, {"000001", "1001", "000050", "0000", "02"},
            {"000001", "1001", "000060", "0000", "01"}, {"000002", "1002", "000070", "0001", "01"},
            {"000001", "1003", "000050", "0000", "01"}, {"000002", "1001", "000050", "0000", "01"},
        };
        for (const auto &e : entradas)
            cx->executar(
                S("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                  "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', :P, :G, '2012-03-10', "
                  "'F', :F, :T, :N, 1)"),
                {{S("P"), S(e.prod)},
                 {S("G"), S(e.grade)},
                 {S("F"), S(e.fornec)},
                 {S("T"), S(e.tipo)},
                 {S("N"), S(e.nota)}});
        if (cx->executar(S("UPDATE PARAFAT SET DECIMAISQTDEENT = 3, DECIMAISVLRENT = 2")) == 0)
            cx->executar(S("INSERT INTO PARAFAT (DECIMAISQTDEENT, DECIMAISVLRENT) VALUES (3, 2)"));
    }
    FiltrosCompras filtros(const char *ini = "01/03/2012", const char *fim = "31/03/2012")
    {
        FiltrosCompras f;
        f.empresa = S("01");
        f.dataIni = D(ini);
        f.dataFim = D(fim);
        f.textoIni = S(ini);
        f.textoFim = S(fim);
        f.mascaras = FLeMascarasCompras(*cx);
        return f;
    }
    Desfecho imprime(const FiltrosCompras &f, const Andamento &a = {})
    {
        pagina = std::make_unique<PaginaGravada>(sessao);
        return PImprimeComprasPeriodo(*cx, f, *pagina, a);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    std::unique_ptr<PaginaGravada> pagina;
};

} // namespace

// Two invoices on 10/03 and one on 11/03: an invoice block after each, the day block before the
// next date, the date and the number on the line of their first item; supplier 2's own 1001 of
// 12/03 is counted once, under its day, and supplier 1's 1001 only under 10/03.
TEST_F(ComprasTest, AnaliticoPorNotaEDia)
{
    ASSERT_EQ(imprime(filtros()), Desfecho::Impresso);
    comparaGolden(*pagina, "compras_analitico.txt");
    EXPECT_TRUE(pagina->finalizada());

    // Merged grades, one supplier: the shorter heading, 22 blanks for the grade, one line per
    // invoice and product with the plain average of the prices.
    FiltrosCompras f = filtros();
    f.agrupaGrade = true;
    f.codFornec = S("000002");
    f.nomeFornec = S("BETA LUBRIFICANTES");
    ASSERT_EQ(imprime(f), Desfecho::Impresso);
    comparaGolden(*pagina, "compras_analitico_agrupado.txt");
}

// One invoice: its block, its day and the period carry the same numbers.
TEST_F(ComprasTest, UmaNotaTresTotaisIguais)
{
    ASSERT_EQ(imprime(filtros("11/03/2012", "11/03/2012")), Desfecho::Impresso);
    QStringList totais;
    for (const QString &l : pagina->linhas())
        if (l.trimmed().startsWith(S("TOTAL ")))
            totais << l.mid(l.indexOf(S(": ")));
    ASSERT_EQ(totais.size(), 3);
    EXPECT_EQ(totais[0], S(":      5,000                     0,00        61,00"));
    EXPECT_EQ(totais[1], totais[0]);
    EXPECT_EQ(totais[2], totais[0]);
}

TEST_F(ComprasTest, SinteticoSoComEntradaNoEstoque)
{
    // Ticked: 1002's green shirt and 1003's unregistered product have no ledger entry; the oil of
    // 1001 with two ledger rows is counted once (15,500 = 10 + 4 + 1,5).
    FiltrosCompras f = filtros();
    f.sintetico = true;
    ASSERT_EQ(imprime(f), Desfecho::Impresso);
    comparaGolden(*pagina, "compras_sintetico.txt");

    const struct
    {
        bool movimento, agrupa;
        const char *linha, *total;
    } casos[] = {
        {false, false,
         "000070 CAMISETA PROMOCIONAL       0002 VERDE                 1,000       25,00         1,00        "
         "24,00",
         ":     22,500                     6,00       341,50"},
        {false, true,
         "000070 CAMISETA PROMOCIONAL                                  4,000       22,50         1,00        "
         "84,00",
         ":     22,500                     6,00       341,50"},
        {true, true,
         "000070 CAMISETA PROMOCIONAL                                  3,000       20,00         0,00        "
         "60,00",
         ":     20,500                     5,00       310,50"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        f.somenteComMovimento = c.movimento;
        f.agrupaGrade = c.agrupa;
        ASSERT_EQ(imprime(f), Desfecho::Impresso);
        EXPECT_TRUE(pagina->texto().contains(S(c.linha))) << pagina->texto().toStdString();
        EXPECT_TRUE(pagina->texto().contains(S("TOTAL GERAL...........................................") +
                                             S(c.total)))
            << pagina->texto().toStdString();
    }
}

// Which invoices each filter reads, and its headings; the ledger option leaves the analytic alone.
TEST_F(ComprasTest, FiltrosEscolhemAsNotas)
{
    const struct
    {
        const char *empresa, *ini, *fim, *grupo, *fornec;
        bool movimento;
        const char *total, *titulo2, *titulo3;
    } casos[] = {
        {"01", "01/01/1950", "31/12/2999", "", "", true, "1341,50", "TODOS OS GRUPOS",
         "TODOS OS FORNECEDORES"},
        {"01", "01/03/2012", "31/03/2012", "", "000001", false, "241,00", "TODOS OS GRUPOS",
         "FORNECEDOR: 000001-DISTRIBUIDORA ALFA"},
        {"01", "01/03/2012", "31/03/2012", "", "000002", false, "100,50", "TODOS OS GRUPOS",
         "FORNECEDOR: 000002-BETA LUBRIFICANTES"},
        // A group leaves out the products of others and those gone from PRODUTO.
        {"01", "01/03/2012", "31/03/2012", "007", "", false, "274,50", "GRUPO: 007-LUBRIFICANTES",
         "TODOS OS FORNECEDORES"},
        // Supplier 2's 1001 alone: supplier 1's 1001 of 10/03 does not meet its header.
        {"01", "12/03/2012", "12/03/2012", "", "", false, "16,50", "TODOS OS GRUPOS",
         "TODOS OS FORNECEDORES"},
        {"02", "01/03/2012", "31/03/2012", "", "", false, "1000,00", "TODOS OS GRUPOS",
         "TODOS OS FORNECEDORES"},
        // A group typed without Enter is used as it stands: "7" is no group code.
        {"01", "01/03/2012", "31/03/2012", "7", "", false, nullptr, "", ""},
        {"01", "01/05/2012", "31/05/2012", "", "", false, nullptr, "", ""},
    };
    const QHash<QString, QString> nomes{{S("000001"), S("DISTRIBUIDORA ALFA")},
                                        {S("000002"), S("BETA LUBRIFICANTES")},
                                        {S("007"), S("LUBRIFICANTES")}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.empresa) + " " + c.ini + " " + c.grupo + " " + c.fornec);
        FiltrosCompras f = filtros(c.ini, c.fim);
        f.empresa = S(c.empresa);
        f.codGrupo = S(c.grupo);
        f.descricaoGrupo = nomes.value(f.codGrupo);
        f.codFornec = S(c.fornec);
        f.nomeFornec = nomes.value(f.codFornec);
        f.somenteComMovimento = c.movimento;
        if (!c.total) {
            EXPECT_EQ(imprime(f), Desfecho::SemDados);
            EXPECT_FALSE(pagina->iniciada());
            continue;
        }
        ASSERT_EQ(imprime(f), Desfecho::Impresso);
        const QString geral = pagina->linhas().filter(S("TOTAL GERAL")).value(0);
        EXPECT_TRUE(geral.endsWith(S(" ") + S(c.total))) << geral.toStdString();
        EXPECT_EQ(pagina->cabecalho().value(0),
                  S("COMPRAS POR PERIODO ( ") + S(c.ini) + S(" A ") + S(c.fim) + S(" ) - ANALITICO"));
        EXPECT_EQ(pagina->cabecalho().value(1), S(c.titulo2));
        EXPECT_EQ(pagina->cabecalho().value(2), S(c.titulo3));
    }
}

TEST_F(ComprasTest, MascarasDosParametrosEParada)
{
    // Quantities with 0 decimals (1,5 prints 2) and values with 4: the masks of the parameters row.
    cx->executar(S("UPDATE PARAFAT SET DECIMAISQTDEENT = 0, DECIMAISVLRENT = 4"));
    FiltrosCompras f = filtros("12/03/2012", "12/03/2012");
    EXPECT_EQ(f.mascaras.quantidade, S("####,,##0."));
    EXPECT_EQ(f.mascaras.valor, S("#,##0.0000"));
    ASSERT_EQ(imprime(f), Desfecho::Impresso);
    EXPECT_TRUE(pagina->texto().contains(
        S("GRADE PADRAO                   2     11,0000         0,00        16,50  18,00")))
        << pagina->texto().toStdString();

    // Closing the window during a run: it stops at the row in hand, no totals, the job unfinished.
    int passos = 0;
    const Andamento parar{[&] { return passos >= 2; }, [&] { ++passos; }};
    ASSERT_EQ(imprime(filtros(), parar), Desfecho::Interrompido);
    EXPECT_EQ(pagina->linhas().filter(S("000")).size(), 1);
    EXPECT_TRUE(pagina->linhas().filter(S("TOTAL GERAL")).isEmpty());
    EXPECT_FALSE(pagina->finalizada());
}

TEST(ComprasRotulo, GradeDaLinha)
{
    const struct
    {
        const char *codigo, *descricao, *rotulo;
    } casos[] = {
        {"0000", "QUALQUER", "GRADE PADRAO"},
        {"0001", "AZUL", "0001 AZUL"},
        {"0002", "", "0002 "},
        {"", "", " "},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FRotuloGradeCompra(S(c.codigo), S(c.descricao)), S(c.rotulo)) << c.codigo;
}
