// The operations summary on one small station: the two pages as golden text, then the cases that
// decide the factor, the stock, the lines and a stopped run.
#include "reports/station/ResumoOperacoes.h"
#include "reports/station/tests/PaginaGolden.h"
#include "tests/support/BancoTeste.h"

#include <QFile>

#include <tuple>

#include <gtest/gtest.h>

using namespace relatorios;
using teste::comparaGolden;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

Decimal N(const char *t)
{
    return Decimal::doTexto(S(t));
}

// Branch 01 on 15-16/03/2012, the fuel group "001":
// - gasoline 000001: bought, sold twice (pump totals 1600,00 with the 20/03 closing), corrected in by "45"
// and out by "95";
// - diesel 000002: sold in two grades (pump total 800,00, added once);
// - ethanol 000003: bought only; additive 000004: a "45" correction only (no line).
// Group "007" (oil 000050 bought and sold at 25,00 less 1,00; brake fluid 000051 sold without its
// order item) and group "009" (soda 000060 sold at 5,00), listed by description: "009" first.
// Two shifts closed on 15/03 (one with a NULL term and own consumption); branch 02 and April apart.
// 20/03: a closing with nothing received and a pump total of 100,00.
class ResumoOperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
        for (
            const char *sql : {
                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('009', 'CONVENIENCIA')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA "
                "COMUM', '001', 0)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000002', 'DIESEL S10', "
                "'001', 0)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000003', 'ETANOL "
                "HIDRATADO "
                "COMBUSTIVEL ADITIVADO', '001', 0)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000004', 'ARLA 32', "
                "'001', "
                "0)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000050', 'OLEO 20W50', "
                "'007', 0)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000051', 'FLUIDO FREIO', "
                "'007', 0)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000060', 'REFRIGERANTE', "
                "'009', 0)",
                "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('02', 'TARDE')",
                "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, CHEQUE, CHEQUEPRE, CARTAO, "
                "PRAZO, TICKETS, CONVENIO, CTF, CARTAFRETE, CONSUMOPROPRIO) VALUES ('01', '2012-03-15', "
                "'01', "
                "1000, 200, 100, 300, 150, 50, 100, 40, 60, 0)",
                "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, CHEQUE, CHEQUEPRE, CARTAO, "
                "PRAZO, TICKETS, CONVENIO, CTF, CARTAFRETE, CONSUMOPROPRIO) VALUES ('01', '2012-03-15', "
                "'02', "
                "400, 0, 0, 200, NULL, 0, 0, 0, 0, 20)",
                "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, CARTAO) VALUES ('02', "
                "'2012-03-15', '01', 9999, 9999)",
                "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, CARTAO) VALUES ('01', "
                "'2012-04-02', '01', 9999, 9999)",
                "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, CHEQUE, CHEQUEPRE, CARTAO, "
                "PRAZO, TICKETS, CONVENIO, CTF, CARTAFRETE, CONSUMOPROPRIO) VALUES ('01', '2012-03-20', "
                "'01', "
                "0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, TOTALITEM) VALUES "
                "('01', '2012-03-15', '01', '000001', '0000', 1000)",
                "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, TOTALITEM) VALUES "
                "('01', '2012-03-15', '02', '000001', '0000', 500)",
                "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, TOTALITEM) VALUES "
                "('01', '2012-03-15', '01', '000002', '0001', 800)",
                "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, TOTALITEM) VALUES "
                "('01', '2012-03-15', '01', '000050', '0000', 200)",
                "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, TOTALITEM) VALUES "
                "('02', '2012-03-15', '01', '000001', '0000', 7777)",
                "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, TOTALITEM) VALUES "
                "('01', '2012-03-20', '01', '000001', '0000', 100)",
                "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                "QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALITEM) VALUES ('01', '51', '00000010', '99999999', "
                "'000050', '0000', 2, 25, 1, 48)",
                "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                "QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALITEM) VALUES ('01', '55', '00000012', '99999999', "
                "'000060', '0000', 10, 5, NULL, 50)",
            })
            cx->executar(S(sql));
        // The stock before the period: February's purchases (the ledger works ESTOQANT out itself).
        for (const auto &[prod, grade, qtde] : {std::tuple{"000001", "0000", "1000"},
                                                {"000002", "0001", "3000"},
                                                {"000002", "0002", "2000"},
                                                {"000050", "0000", "10"},
                                                {"000051", "0000", "5"},
                                                {"000060", "0000", "100"}})
            movimento(prod, grade, "2012-02-10", "01", "NF0", qtde, "1");
        // (product, grade, day, type, document, quantity, entry price)
        movimento("000001", "0000", "2012-03-15", "01", "NF1", "5000", "4");
        movimento("000001", "0000", "2012-03-15", "51", "CP1", "300");
        movimento("000001", "0000", "2012-03-16", "45", "AJ1", "10");
        movimento("000001", "0000", "2012-03-16", "95", "AJ2", "4");
        movimento("000001", "0000", "2012-03-16", "55", "CP2", "100");
        movimento("000002", "0001", "2012-03-15", "51", "CP3", "200");
        movimento("000002", "0002", "2012-03-15", "51", "CP4", "100");
        movimento("000003", "0000", "2012-03-15", "01", "NF2", "1000", "3");
        movimento("000004", "0000", "2012-03-15", "45", "AJ3", "7");
        movimento("000050", "0000", "2012-03-15", "01", "NF3", "24", "15");
        movimento("000050", "0000", "2012-03-15", "51", "00000010", "2");
        movimento("000051", "0000", "2012-03-15", "56", "00000011", "1");
        movimento("000060", "0000", "2012-03-16", "55", "00000012", "10");
        movimento("000001", "0000", "2012-03-15", "01", "NF9", "999", "9", "02");
        movimento("000050", "0000", "2012-04-01", "01", "NF8", "999", "9");
    }
    void movimento(const char *prod, const char *grade, const char *dia, const char *tipo, const char *doc,
                   const char *qtde, const char *preco = "0", const char *empresa = "01")
    {
        cx->executar(S("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                       "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE, PRECOENTRADA) "
                       "VALUES (:E, :P, :G, :D, 'F', '00000001', :T, :N, :Q, :C)"),
                     {{S("E"), S(empresa)},
                      {S("P"), S(prod)},
                      {S("G"), S(grade)},
                      {S("D"), QDate::fromString(S(dia), Qt::ISODate)},
                      {S("T"), S(tipo)},
                      {S("N"), S(doc)},
                      {S("Q"), N(qtde)},
                      {S("C"), N(preco)}});
    }
    FiltrosResumoOper filtros(bool sintetico, const char *grupo = "", const char *nome = "",
                              const char *ini = "01/03/2012", const char *fim = "31/03/2012")
    {
        FiltrosResumoOper f;
        f.empresa = S("01");
        f.dataIni = D(ini);
        f.dataFim = D(fim);
        f.textoIni = S(ini);
        f.textoFim = S(fim);
        f.codGrupo = S(grupo);
        f.descricaoGrupo = S(nome);
        f.grupoCombustivel = S("001");
        f.sintetico = sintetico;
        return f;
    }
    // The body lines of a synthetic page: between the rule under the heading and the next rule.
    static QStringList corpo(const PaginaGravada &p)
    {
        const QStringList &l = p.linhas();
        const qsizetype ini = l.indexOf(FTracos(158)) + 1;
        return l.mid(ini, l.indexOf(FTracos(158), ini) - ini);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(ResumoOperTest, PaginasDouradas)
{
    // Analytic: each product's receipts by its share of 2620,00; synthetic with the shifts.
    const struct
    {
        bool sintetico, turnos;
        const char *grupo, *nome, *arquivo, *titulo3;
    } casos[] = {
        {false, false, "", "", "resumo_analitico.txt", ""},
        {false, false, "007", "LUBRIFICANTES", "resumo_analitico_grupo.txt", "GRUPO..: 007 LUBRIFICANTES"},
        {true, true, "", "", "resumo_sintetico.txt", ""},
        {true, false, "001", "COMBUSTIVEIS", "resumo_sintetico_combustivel.txt", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        PaginaGravada p(sessao);
        FiltrosResumoOper f = filtros(c.sintetico, c.grupo, c.nome);
        f.totalizaTurnos = c.turnos;
        EXPECT_EQ(PImprimeResumoOper(*cx, f, p, {}), Desfecho::Impresso);
        comparaGolden(p, c.arquivo);
        EXPECT_EQ(p.cabecalho()[0], c.sintetico ? S("RELATORIO DE RESUMO DE OPERACOES SINTÉTICO")
                                                : S("RELATORIO DE RESUMO DE OPERACOES ANALÍTICO"));
        EXPECT_EQ(p.cabecalho()[1], S("PERIODO..: 01/03/2012 A 31/03/2012"));
        EXPECT_EQ(p.cabecalho()[2], S(c.titulo3));
        EXPECT_TRUE(p.finalizada());
        for (const QString &l : p.linhas())
            EXPECT_LE(l.size(), c.sintetico ? 158 : 120) << l.toStdString();
    }
}

TEST_F(ResumoOperTest, LinhasDoSintetico)
{
    const std::optional<std::vector<LinhaResumoOper>> linhas = FReuneResumoOper(*cx, filtros(true), {});
    ASSERT_TRUE(linhas);
    // Fuels first, then the groups, each part by description; the "45"-only additive has no line.
    const struct
    {
        const char *codigo, *descricao, *tipo, *qv, *tv, *qc, *tc, *ini, *fim;
    } esperadas[] = {
        {"000002", "DIESEL S10", "1", "300", "800", "0", "0", "5000", "4700"},
        {"000003", "ETANOL HIDRATADO COMBUSTIV", "1", "0", "0", "1000", "3000", "0", "1000"},
        {"000001", "GASOLINA COMUM", "1", "400", "1600", "5000", "20000", "1000", "5606"},
        {"---009", "CONVENIENCIA", "2", "10", "50", "0", "0", "100", "90"},
        {"---007", "LUBRIFICANTES", "2", "3", "48", "24", "360", "15", "36"},
    };
    ASSERT_EQ(linhas->size(), std::size(esperadas));
    for (std::size_t i = 0; i < linhas->size(); ++i) {
        const LinhaResumoOper &l = (*linhas)[i];
        const auto &e = esperadas[i];
        SCOPED_TRACE(e.codigo);
        EXPECT_EQ(l.codProd, S(e.codigo));
        EXPECT_EQ(l.descricao, S(e.descricao));
        EXPECT_EQ(l.tipo, S(e.tipo));
        EXPECT_EQ(l.qtdVendas, N(e.qv));
        EXPECT_EQ(l.totVendas, N(e.tv));
        EXPECT_EQ(l.qtdCompras, N(e.qc));
        EXPECT_EQ(l.totCompras, N(e.tc));
        EXPECT_EQ(l.estoqIni, N(e.ini));
        EXPECT_EQ(l.estoqFim, N(e.fim));
    }
    const std::optional<TotaisResumoOper> t = PTotalizaDados(*linhas, {});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->totVendas, N("2498"));
    EXPECT_EQ(t->qtdCompras, N("6024"));

    // Another group: no fuel lines, only its own; the fuel group: only fuels.
    const auto codigos = [&](const char *grupo) {
        QStringList c;
        const std::optional<std::vector<LinhaResumoOper>> r = FReuneResumoOper(*cx, filtros(true, grupo), {});
        for (const LinhaResumoOper &l : r.value())
            c << l.codProd;
        return c;
    };
    EXPECT_EQ(codigos("007"), QStringList{S("---007")});
    EXPECT_EQ(codigos("001"), (QStringList{S("000002"), S("000003"), S("000001")}));
}

TEST_F(ResumoOperTest, EstoqueDoCombustivel)
{
    const struct
    {
        const char *nome;
        std::vector<MovimentoResumo> movimentos;
        const char *inicial, *final;
    } casos[] = {
        {"sem movimentos", {}, "0", "0"},
        {"compra e venda", {{"0000", "01", N("5"), N("10")}, {"0000", "51", N("3"), N("15")}}, "10", "12"},
        {"duas grades somam o inicial",
         {{"0001", "51", N("200"), N("3000")}, {"0002", "51", N("100"), N("2000")}},
         "5000",
         "4700"},
        {"45 entra e 95 sai",
         {{"0000", "45", N("10"), N("100")}, {"0000", "95", N("4"), N("110")}},
         "100",
         "106"},
        {"50 não conta", {{"0000", "50", N("7"), N("20")}}, "20", "20"},
        {"56 sai", {{"0000", "56", N("1.5"), N("8")}}, "8", "6.5"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const EstoqueCombustivel e = PCalculaEstoqueCombustivel(c.movimentos);
        EXPECT_EQ(e.inicial, N(c.inicial));
        EXPECT_EQ(e.final, N(c.final));
    }
}

TEST_F(ResumoOperTest, FatorDeRateio)
{
    // P / C only when C > 0 and C > P.
    const struct
    {
        const char *p, *c, *fator;
    } casos[] = {
        {"50", "200", "0.25"}, {"200", "200", "1"}, {"300", "200", "1"}, {"100", "0", "1"}, {"0", "0", "1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.p) + "/" + c.c);
        EXPECT_EQ(FRateiaFormasRec(N(c.p), N(c.c)), N(c.fator));
    }
    // From the closings: group 007's 200,00 against 2520,00 (CTF and freight letters out, own
    // consumption in); the fuels' 2400,00.
    EXPECT_EQ(FRateiaFormasRec(*cx, filtros(true, "007")), N("200") / N("2520"));
    EXPECT_EQ(FRateiaFormasRec(*cx, filtros(true, "001")), N("2400") / N("2520"));
}

TEST_F(ResumoOperTest, NadaRecebidoImprimeZeros)
{
    // 20/03: pump closings of 100,00 and nothing received: the share is 0, not a division by zero.
    PaginaGravada a(sessao);
    EXPECT_EQ(PImprimeResumoOper(*cx, filtros(false, "", "", "20/03/2012", "20/03/2012"), a, {}),
              Desfecho::Impresso);
    ASSERT_EQ(a.linhas().size(), 5);
    EXPECT_EQ(a.linhas()[2],
              S("GASOLINA COMUM                              0,00        0,00        0,00        "
                "0,00        0,00        0,00        0,00"));
    EXPECT_EQ(a.linhas()[4],
              S("TOTAL GERAL........................:        0,00        0,00        0,00        "
                "0,00        0,00        0,00        0,00"));
    // Synthetic with a group over the same day: the factor is 1 and every percentage 0,00.
    PaginaGravada s(sessao);
    FiltrosResumoOper f = filtros(true, "001", "", "20/03/2012", "20/03/2012");
    f.totalizaTurnos = true;
    EXPECT_EQ(PImprimeResumoOper(*cx, f, s, {}), Desfecho::Impresso);
    EXPECT_EQ(s.linhas()[2].left(36), S("NOTINHAS......:       0,00     0,00 "));
    EXPECT_TRUE(s.texto().contains(S("DIFERENCA (TOTAL RECEBIDO - TOTAL VENDIDO):         0,00")));
    EXPECT_TRUE(
        s.texto().contains(S("01 MANHA                   |        0,00        0,00  |         0,00         "
                             "0,00  |         0,00         0,00")))
        << s.texto().toStdString();
}

TEST_F(ResumoOperTest, CorpoTemNoveLinhasOuMais)
{
    // Five lines: the nine receipts still fill nine rows, the lower ones without a product cell.
    PaginaGravada p(sessao);
    PImprimeResumoOper(*cx, filtros(true), p, {});
    const QStringList cinco = corpo(p);
    ASSERT_EQ(cinco.size(), 9);
    EXPECT_TRUE(cinco[4].contains(S("LUBRIFICANTES")));
    EXPECT_EQ(cinco[5].trimmed(), cinco[5].left(36).trimmed());
    EXPECT_TRUE(cinco[8].startsWith(S("CARTA FRETE...:")));

    // Eleven groups more: the lines after the ninth carry the product cell after 36 blanks.
    for (int i = 0; i < 11; ++i) {
        const QString g = QStringLiteral("%1").arg(100 + i), prod = QStringLiteral("%1").arg(700000 + i);
        cx->executar(S("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES (:G, :D)"),
                     {{S("G"), g}, {S("D"), S("GRUPO ") + g}});
        cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES (:P, 'X', :G, 0)"),
                     {{S("P"), prod}, {S("G"), g}});
        movimento(prod.toLatin1().constData(), "0000", "2012-03-15", "01", "NF5", "1", "1");
    }
    PaginaGravada q(sessao);
    PImprimeResumoOper(*cx, filtros(true), q, {});
    const QStringList dezesseis = corpo(q);
    ASSERT_EQ(dezesseis.size(), 16);
    for (qsizetype i = 9; i < dezesseis.size(); ++i) {
        EXPECT_TRUE(dezesseis[i].startsWith(FBrancos(36) + S(" | "))) << dezesseis[i].toStdString();
        EXPECT_EQ(dezesseis[i].size(), 157);
    }
}

TEST_F(ResumoOperTest, ParadoNaoImprime)
{
    // Stopped at the first movement (nothing gathered yet), midway, or in the listing: no page.
    for (int passos : {1, 4, 20}) {
        SCOPED_TRACE(passos);
        int dados = 0;
        const Andamento andamento{[&] { return dados >= passos; }, [&] { ++dados; }};
        PaginaGravada p(sessao);
        EXPECT_EQ(PImprimeResumoOper(*cx, filtros(true), p, andamento), Desfecho::Interrompido);
        EXPECT_FALSE(p.iniciada());
    }
    // A printer that does not open: nothing written.
    PaginaGravada fechada(sessao, false);
    EXPECT_EQ(PImprimeResumoOper(*cx, filtros(false), fechada, {}), Desfecho::SemImpressora);
    EXPECT_TRUE(fechada.linhas().isEmpty());
}

TEST_F(ResumoOperTest, DescricaoDoGrupo)
{
    EXPECT_EQ(FDescricaoGrupo(*cx, S("007")), std::optional<QString>(S("LUBRIFICANTES")));
    EXPECT_FALSE(FDescricaoGrupo(*cx, S("555")));
}

TEST_F(ResumoOperTest, GruposVaoComoParametros)
{
    // A fuel group or a chosen group with a quote is a value, never part of the statement.
    FiltrosResumoOper f = filtros(true);
    f.grupoCombustivel = S("0'1");
    const std::optional<std::vector<LinhaResumoOper>> linhas = FReuneResumoOper(*cx, f, {});
    ASSERT_TRUE(linhas);
    // No group is that one: the fuels come as a group line of their own, no fuel product line.
    QStringList codigos;
    for (const LinhaResumoOper &l : *linhas)
        codigos << l.codProd;
    EXPECT_EQ(codigos, (QStringList{S("---001"), S("---009"), S("---007")}));
    PaginaGravada p(sessao);
    EXPECT_EQ(PImprimeResumoOper(*cx, filtros(false, "'7'"), p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.linhas().size(), 4); // heading, rule, rule, total: no product of that "group"
}
