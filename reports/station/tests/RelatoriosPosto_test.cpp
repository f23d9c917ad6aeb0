// The station's operation reports on a small fixture, each layout as a golden page, and the filter
// cases that decide which rows a report reads.
#include "reports/station/RelatoriosPosto.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// clang-format off
const char *const kLitrosEncerramento =
    "DATA        PRODUTO                                                             LITROS\n"
    "--------------------------------------------------------------------------------------\n"
    "15/03/2012  000001 GASOLINA COMUM                                              110,000\n"
    "            000002 DIESEL S10                                                   50,000\n"
    "                                                            --------------------------\n"
    "                                                             SOMA.......:      160,000\n"
    "\n"
    "16/03/2012  000002 DIESEL S10                                                   20,000\n"
    "                                                            --------------------------\n"
    "                                                             SOMA.......:       20,000\n"
    "\n"
    "                                                            --------------------------\n"
    "                                                             TOTAL GERAL:      180,000\n";

const char *const kLitrosAbertura =
    "DATA        PRODUTO                                                             LITROS\n"
    "--------------------------------------------------------------------------------------\n"
    "14/03/2012  000001 GASOLINA COMUM                                              100,000\n"
    "            000002 DIESEL S10                                                   50,000\n"
    "                                                            --------------------------\n"
    "                                                             SOMA.......:      150,000\n"
    "\n"
    "15/03/2012  000001 GASOLINA COMUM                                               10,000\n"
    "                                                            --------------------------\n"
    "                                                             SOMA.......:       10,000\n"
    "\n"
    "16/03/2012  000002 DIESEL S10                                                   20,000\n"
    "                                                            --------------------------\n"
    "                                                             SOMA.......:       20,000\n"
    "\n"
    "                                                            --------------------------\n"
    "                                                             TOTAL GERAL:      180,000\n";

const char *const kValores =
    "DATA        PRODUTO                                               DESCONTO  TOTAL ITEM\n"
    "--------------------------------------------------------------------------------------\n"
    "15/03/2012  000001 GASOLINA COMUM                                     1,50      550,00\n"
    "            000002 DIESEL S10                                         0,00      200,00\n"
    "                                                  ------------------------------------\n"
    "                                                   SOMA.......:       1,50      750,00\n"
    "\n"
    "16/03/2012  000002 DIESEL S10                                         0,50       80,00\n"
    "                                                  ------------------------------------\n"
    "                                                   SOMA.......:       0,50       80,00\n"
    "\n"
    "                                                  ------------------------------------\n"
    "                                                  TOTAL GERAL:        2,00      830,00\n";

const char *const kLitrosEValores =
    "DATA        PRODUTO                                     LITROS    DESCONTO  TOTAL ITEM\n"
    "--------------------------------------------------------------------------------------\n"
    "15/03/2012  000001 GASOLINA COMUM                      110,000        1,50      550,00\n"
    "            000002 DIESEL S10                           50,000        0,00      200,00\n"
    "                                     -------------------------------------------------\n"
    "                                     SOMA.......:      160,000        1,50      750,00\n"
    "\n"
    "16/03/2012  000002 DIESEL S10                           20,000        0,50       80,00\n"
    "                                     -------------------------------------------------\n"
    "                                     SOMA.......:       20,000        0,50       80,00\n"
    "\n"
    "                                     -------------------------------------------------\n"
    "                                     TOTAL GERAL:      180,000        2,00      830,00\n";

const char *const kSinteticoCupons =
    "PRODUTO                                QUANTIDADE VLR.UNIT.        DESCONTO   TOTAL ITEM\n"
    "========================================================================================\n"
    "000050 OLEO MOTOR 20W50                     2,000      5,199         0,20        10,20\n"
    "000050 OLEO MOTOR 20W50                     2,000      5,200         0,00        10,40\n"
    "========================================================================================\n"
    "TOTAL GERAL.........................:       4,000                     0,200        20,60\n";

const char *const kAnaliticoPedidos =
    "DATA         CLIENTE                                  PRODUTO                           GRADE                  QUANTIDADE   VLR. UNIT.     DESCONTO   TOTAL ITEM\n"
    "----------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "15/03/2012   99999999 CLIENTE AVULSO                  000050 OLEO MOTOR 20W50           GRADE PADRAO                2,000        5,199         0,20        10,20\n"
    "                                                      ==========================================================================================================\n"
    "                                                      TOTAL DO CLIENTE......................................:       2,000                      0,20        10,20\n"
    "\n"
    "16/03/2012   00000123 MARIA DA SILVA                  000050 OLEO MOTOR 20W50           0001 1 LITRO                1,000        5,200         0,00         5,20\n"
    "                                                      000060 FILTRO OLEO                GRADE PADRAO                3,000       10,005         0,00        30,02\n"
    "                                                      ==========================================================================================================\n"
    "                                                      TOTAL DO CLIENTE......................................:       4,000                      0,00        35,22\n"
    "\n"
    "                                                      ==========================================================================================================\n"
    "                                                      TOTAL GERAL...........................................:       6,000                      0,20        45,42\n";

const char *const kTurnosAbertos =
    "DATA INI.   DATA FIN.   HORA INI.  HORA FIN.  TURNO                  DATA ENCERRAMENTO\n"
    "======================================================================================\n"
    "15/03/2012    06:00:00      MANHA                  \n"
    "--------------------------------------------------------------------------------------\n"
    "FRENTISTAS\n"
    "====================================\n"
    "0001  ANA\n"
    "0002  BRUNO\n"
    "0003  CARLA\n"
    "\n"
    "\n";

const char *const kTodosOsTurnos =
    "DATA INI.   DATA FIN.   HORA INI.  HORA FIN.  TURNO                  DATA ENCERRAMENTO\n"
    "======================================================================================\n"
    "15/03/2012    06:00:00      MANHA                  \n"
    "--------------------------------------------------------------------------------------\n"
    "FRENTISTAS\n"
    "====================================\n"
    "0001  ANA\n"
    "0002  BRUNO\n"
    "0003  CARLA\n"
    "\n"
    "\n"
    "16/03/2012  16/03/2012  14:00:00   22:00:00                          17/03/2012\n"
    "--------------------------------------------------------------------------------------\n"
    "FRENTISTAS\n"
    "====================================\n"
    "0099  \n"
    "\n"
    "\n";

const char *const kServicos =
    "DATA        PRODUTO                                     LITROS    DESCONTO  TOTAL ITEM\n"
    "--------------------------------------------------------------------------------------\n"
    "15/03/2012  000077                                       1,000        0,00       15,00\n"
    "            000090 LAVAGEM                               3,000        0,00       60,00\n"
    "                                     -------------------------------------------------\n"
    "                                     SOMA.......:        4,000        0,00       75,00\n"
    "\n"
    "                                     -------------------------------------------------\n"
    "                                     TOTAL GERAL:        4,000        0,00       75,00\n";
// clang-format on

QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

// Branches 01..04; gasoline 000001 and diesel 000002 of the fuel group "001", the oil 000050 and the
// filter 000055/000060 of the shop, the wash 000090 a service.
class RelatoriosPostoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
        for (const char *e : {"01", "02", "03", "04"})
            cx->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES (:C, :N) "
                           "MATCHING (CODEMPRESA)"),
                         {{S("C"), S(e)}, {S("N"), S("POSTO ") + S(e)}});
        for (const char *sql : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA "
                 "COMUM', '001', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000002', 'DIESEL S10', "
                 "'001', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000050', 'OLEO MOTOR "
                 "20W50', '007', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000055', 'FILTRO AR', "
                 "'007', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000060', 'FILTRO OLEO', "
                 "'007', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000090', 'LAVAGEM', "
                 "'009', 0)",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', '1 LITRO')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('99999999', 'CONSUMIDOR')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000123', 'MARIA DA SILVA')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('02', 'TARDE')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'BRUNO')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0003', 'CARLA')",
             })
            cx->executar(S(sql));
    }
    void fechamento(const char *empresa, const char *turno, const char *abertura, const char *encerra)
    {
        cx->executar(
            S("INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DTABERTURA) VALUES (:E, :D, :T, :A)"),
            {{S("E"), S(empresa)}, {S("D"), D(encerra)}, {S("T"), S(turno)}, {S("A"), S(abertura)}});
    }
    void item(const char *empresa, const char *turno, const char *encerra, const char *prod, const char *flag,
              const char *qtde, const char *desc, const char *total)
    {
        cx->executar(
            S("INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, FLAG, QUANTIDADE, "
              "VLRDESC, TOTALITEM) VALUES (:E, :D, :T, :P, '0000', :F, :Q, :V, :I)"),
            {{S("E"), S(empresa)},
             {S("D"), D(encerra)},
             {S("T"), S(turno)},
             {S("P"), S(prod)},
             {S("F"), S(flag)},
             {S("Q"), Decimal::doTexto(S(qtde))},
             {S("V"), Decimal::doTexto(S(desc))},
             {S("I"), Decimal::doTexto(S(total))}});
    }
    // Shift 01 of branch 01 opened on 14/03 and closed after midnight; the others within one day;
    // branch 04 is outside the range asked for.
    void fechamentos()
    {
        fechamento("01", "01", "14/03/2012", "15/03/2012");
        item("01", "01", "15/03/2012", "000001", "*", "100", "1.5", "500");
        item("01", "01", "15/03/2012", "000002", "*", "50", "0", "200");
        item("01", "01", "15/03/2012", "000090", "S", "2", "0", "40");
        fechamento("01", "02", "15/03/2012", "15/03/2012");
        item("01", "02", "15/03/2012", "000090", "S", "1", "0", "20");
        item("01", "02", "15/03/2012", "000077", "S", "1", "0", "15"); // no longer in PRODUTO
        fechamento("02", "02", "15/03/2012", "15/03/2012");
        item("02", "02", "15/03/2012", "000001", "*", "10", "0", "50");
        fechamento("03", "01", "16/03/2012", "16/03/2012");
        item("03", "01", "16/03/2012", "000002", "*", "20", "0.5", "80");
        fechamento("04", "01", "15/03/2012", "15/03/2012");
        item("04", "01", "15/03/2012", "000001", "*", "999", "0", "9999");
    }
    PeriodoFiliais periodo(const char *ini, const char *fim, const char *empIni = "01",
                           const char *empFim = "03")
    {
        PeriodoFiliais p;
        p.empresaIni = S(empIni);
        p.empresaFim = S(empFim);
        p.dataIni = D(ini);
        p.dataFim = D(fim);
        p.textoIni = S(ini);
        p.textoFim = S(fim);
        return p;
    }

    // Coupons of branch 01: 000001 on 15/03 shift 01 (no cancel mark on the coupon), a cancelled one,
    // and one of 16/03 shift 02; the item lines as the front end writes them.
    void cupons()
    {
        for (
            const char *sql : {
                "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, CODCLIENTE, CANCELADO) "
                "VALUES ('01', '0001', '000001', '2012-03-15', '01', '99999999', NULL)",
                "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, CODCLIENTE, CANCELADO) "
                "VALUES ('01', '0001', '000002', '2012-03-15', '01', '99999999', 'S')",
                "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, CODCLIENTE, CANCELADO) "
                "VALUES ('01', '0001', '000003', '2012-03-16', '02', '00000123', 'N')",
                "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, CODCLIENTE, CANCELADO) "
                "VALUES ('02', '0001', '000001', '2012-03-15', '01', '99999999', 'N')",
            })
            cx->executar(S(sql));
        const struct
        {
            const char *empresa, *cupom, *prod, *grade, *qtde, *unit, *desc, *cancelado;
            int item;
        } itens[] = {
            {"01", "000001", "000050", "0000", "2", "5.199", "0.2", nullptr, 1},
            {"01", "000001", "000050", "0000", "1", "5.2", "0", nullptr, 2},
            {"01", "000001", "000001", "0000", "10", "3", "0", nullptr, 3},
            {"01", "000001", "000055", "0000", "-1", "4", "0", nullptr, 4},  // a line not above zero
            {"01", "000001", "000050", "0000", "7", "5.2", "0", "S", 5},     // a cancelled item
            {"01", "000002", "000050", "0000", "5", "5.2", "0", nullptr, 1}, // a cancelled coupon
            {"01", "000003", "000050", "0001", "1", "5.2", "0", nullptr, 1},
            {"01", "000003", "000060", "0000", "0", "10", "0", "N", 2},      // the last line, zero
            {"02", "000001", "000050", "0000", "9", "5.2", "0", nullptr, 1}, // another branch
        };
        for (const auto &i : itens)
            cx->executar(
                S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, LITRAGEMBOMBA, "
                  "VLRUNIT, VLRDESC, TOTALITEM, CANCELADO) VALUES (:E, '0001', :C, :I, :P, :G, :Q, :U, :D, "
                  "0, :X)"),
                {{S("E"), S(i.empresa)},
                 {S("C"), S(i.cupom)},
                 {S("I"), std::int64_t(i.item)},
                 {S("P"), S(i.prod)},
                 {S("G"), S(i.grade)},
                 {S("Q"), Decimal::doTexto(S(i.qtde))},
                 {S("U"), Decimal::doTexto(S(i.unit))},
                 {S("D"), Decimal::doTexto(S(i.desc))},
                 {S("X"), i.cancelado ? db::Valor(S(i.cancelado)) : db::Nulo}});
    }
    // Two orders of branch 01: the walk-in client's on 15/03 shift 01, Maria's on 16/03 shift 02.
    void pedidos()
    {
        for (const char *sql : {
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE) "
                 "VALUES ('01', '51', '00000001', '2012-03-15', '01', '99999999')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE) "
                 "VALUES ('01', '51', '00000002', '2012-03-16', '02', '00000123')",
             })
            cx->executar(S(sql));
        const struct
        {
            const char *pedido, *cliente, *prod, *grade, *qtde, *unit, *desc;
        } itens[] = {
            {"00000001", "99999999", "000050", "0000", "2", "5.199", "0.1"},
            {"00000001", "99999999", "000001", "0000", "10", "3", "0"},
            {"00000002", "00000123", "000050", "0001", "1", "5.2", "0"},
            {"00000002", "00000123", "000060", "0000", "3", "10.005", "0"},
        };
        for (const auto &i : itens)
            cx->executar(
                S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALITEM) VALUES ('01', '51', :C, :L, :P, :G, :Q, "
                  ":U, :D, 0)"),
                {{S("C"), S(i.pedido)},
                 {S("L"), S(i.cliente)},
                 {S("P"), S(i.prod)},
                 {S("G"), S(i.grade)},
                 {S("Q"), Decimal::doTexto(S(i.qtde))},
                 {S("U"), Decimal::doTexto(S(i.unit))},
                 {S("D"), Decimal::doTexto(S(i.desc))}});
    }
    FiltrosVendasPeriodo vendas(bool ecf, bool analitico)
    {
        FiltrosVendasPeriodo f;
        static_cast<PeriodoFiliais &>(f) = periodo("01/03/2012", "31/03/2012", "01", "");
        f.ecf = ecf;
        f.analitico = analitico;
        f.grupoCombustivel = S("001");
        return f;
    }
    // Opening 1 of 15/03 (shift 01, open) with three attendants typed out of order; opening 2 of
    // 16/03, closed, of a shift and an attendant no longer registered.
    void turnos()
    {
        for (const char *v : {"0003", "0001", "0002"})
            cx->executar(
                S("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, CODTURNO, CODVENDEDOR, STATUS, HRABERTURA, "
                  "NUMORD) VALUES ('01', '2012-03-15', '01', :V, 'N', '06:00:00', '1')"),
                {{S("V"), S(v)}});
        cx->executar(
            S("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, CODTURNO, CODVENDEDOR, STATUS, HRABERTURA, "
              "DTTERMINO, HRTERMINO, DTFECHAMENTO, NUMORD) VALUES ('01', '2012-03-16', '09', '0099', 'S', "
              "'14:00:00', '2012-03-16', '22:00:00', '2012-03-17', '2')"));
        cx->executar(
            S("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, CODTURNO, CODVENDEDOR, STATUS, HRABERTURA, "
              "NUMORD) VALUES ('02', '2012-03-15', '01', '0001', NULL, '06:00:00', '3')"));
    }
    FiltrosMovimentoTurnos movimento(bool encerrados)
    {
        FiltrosMovimentoTurnos f;
        static_cast<PeriodoFiliais &>(f) = periodo("01/03/2012", "31/03/2012", "01", "");
        f.encerrados = encerrados;
        return f;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(RelatoriosPostoTest, CombustiveisPorLayoutEDia)
{
    fechamentos();
    // Branches 01 to 03 summed per day; the services' rows and branch 04 never appear. The shift
    // opened on 14/03 and closed on 15/03 moves its litres with the day chosen.
    const struct
    {
        int tipo;
        bool abertura;
        const char *pagina;
        const char *titulo1, *titulo2;
    } casos[] = {
        {0, false, kLitrosEncerramento, "VENDAS DE COMBUSTIVEIS POR LITROS",
         "Periodo de Encerramento..: 01/03/2012 a 31/03/2012"},
        {0, true, kLitrosAbertura, "VENDAS DE COMBUSTIVEIS POR LITROS",
         "Periodo de Abertura..: 01/03/2012 a 31/03/2012"},
        {1, false, kValores, "VENDAS DE COMBUSTIVEIS POR VALORES",
         "Periodo de Encerramento..: 01/03/2012 a 31/03/2012"},
        {2, false, kLitrosEValores, "VENDAS DE COMBUSTIVEIS POR LITROS E VALORES",
         "Periodo de Encerramento..: 01/03/2012 a 31/03/2012"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pagina);
        FiltrosCombustiveis f;
        static_cast<PeriodoFiliais &>(f) = periodo("01/03/2012", "31/03/2012");
        f.tipo = c.tipo;
        f.porAbertura = c.abertura;
        PaginaGravada p(sessao);
        ASSERT_EQ(PImprimeCombustiveis(*cx, f, p, {}), Desfecho::Impresso);
        EXPECT_EQ(p.texto(), S(c.pagina));
        EXPECT_EQ(p.cabecalho(), (QStringList{S(c.titulo1), S(c.titulo2), QString(), S("POSTO CENTRAL"),
                                              S("SISTEMA DO POSTO")}));
        for (const QString &l : p.linhas())
            EXPECT_LE(l.size(), 86) << l.toStdString();
    }
}

TEST_F(RelatoriosPostoTest, CombustiveisPeriodosEFaixas)
{
    fechamentos();
    // Opening days are kept as text: a period across the year end still selects by the day.
    fechamento("02", "01", "31/12/2011", "01/01/2012");
    item("02", "01", "01/01/2012", "000001", "*", "7", "0", "35");
    const struct
    {
        const char *ini, *fim, *empIni, *empFim;
        bool abertura;
        const char *litros; // the grand total, empty when nothing is selected
    } casos[] = {
        {"16/03/2012", "16/03/2012", "01", "03", false, "20,000"},
        {"14/03/2012", "14/03/2012", "01", "03", true, "150,000"},
        {"14/03/2012", "14/03/2012", "01", "03", false, ""}, // nothing closed on 14/03
        {"15/03/2012", "15/03/2012", "02", "02", false, "10,000"},
        {"15/03/2012", "15/03/2012", "04", "04", false, "999,000"},
        {"30/12/2011", "31/12/2011", "01", "03", true, "7,000"},
        {"01/01/2012", "31/01/2012", "01", "03", true, ""},
        {"16/03/2012", "15/03/2012", "01", "03", false, ""}, // a start after the end selects nothing
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.empIni + (c.abertura ? " abertura" : ""));
        FiltrosCombustiveis f;
        static_cast<PeriodoFiliais &>(f) = periodo(c.ini, c.fim, c.empIni, c.empFim);
        f.porAbertura = c.abertura;
        PaginaGravada p(sessao);
        const Desfecho d = PImprimeCombustiveis(*cx, f, p, {});
        if (!*c.litros) {
            EXPECT_EQ(d, Desfecho::SemDados);
            EXPECT_FALSE(p.iniciada());
            continue;
        }
        ASSERT_EQ(d, Desfecho::Impresso);
        EXPECT_TRUE(p.linhas().last().endsWith(S(c.litros))) << p.linhas().last().toStdString();
    }
    // One day: one date line, its sum block and a grand total with the same figures.
    FiltrosCombustiveis f;
    static_cast<PeriodoFiliais &>(f) = periodo("16/03/2012", "16/03/2012");
    f.tipo = 2;
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeCombustiveis(*cx, f, p, {}), Desfecho::Impresso);
    const QStringList &l = p.linhas();
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[4].mid(37 + 14), l[7].mid(37 + 14));
    EXPECT_TRUE(l[4].contains(S("SOMA.......:")));
    EXPECT_TRUE(l[7].contains(S("TOTAL GERAL:")));
}

TEST_F(RelatoriosPostoTest, Servicos)
{
    fechamentos();
    // Two shifts of one day and product make one line; a product gone from PRODUTO keeps its code
    // with a blank description; the fuels never appear.
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeServicos(*cx, periodo("01/03/2012", "31/03/2012"), p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.texto(), S(kServicos));
    EXPECT_EQ(p.cabecalho().at(0), S("VENDAS DE SERVICOS POR QUANTIDADES E VALORES"));
    EXPECT_EQ(p.cabecalho().at(1), S("PERIODO..: 01/03/2012 A 31/03/2012"));
    PaginaGravada vazia(sessao);
    EXPECT_EQ(PImprimeServicos(*cx, periodo("01/03/2012", "31/03/2012", "04", "04"), vazia, {}),
              Desfecho::SemDados);
}

TEST_F(RelatoriosPostoTest, VendasPeriodoSintetico)
{
    cupons();
    // 5.199 and 5.2 are two lines; the same price sums across coupons; a coupon without a cancel
    // mark is a sale, a cancelled coupon or item is not; a line whose quantity is not above zero is
    // left out with its amounts wherever it falls; the grand discount in three decimals.
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeVendasPeriodo(*cx, vendas(true, false), p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.texto(), S(kSinteticoCupons));
    EXPECT_EQ(p.cabecalho(),
              (QStringList{S("VENDAS POR PERIODO / TURNO - SINTETICO"), S("PERIODO: 01/03/2012 A 31/03/2012"),
                           S("TODOS OS TURNOS"), S("POSTO CENTRAL"), S("SISTEMA DO POSTO")}));
}

TEST_F(RelatoriosPostoTest, VendasPeriodoAnalitico)
{
    pedidos();
    // The walk-in client prints as "CLIENTE AVULSO", grade "0000" as "GRADE PADRAO", another grade
    // with its code and description; the day before each day's first client; the item value
    // recomputed and rounded to cents.
    PaginaGravada p(sessao);
    FiltrosVendasPeriodo f = vendas(false, true);
    f.codTurno = S("");
    ASSERT_EQ(PImprimeVendasPeriodo(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.texto(), S(kAnaliticoPedidos));
    for (const QString &l : p.linhas())
        EXPECT_LE(l.size(), 160);
    EXPECT_EQ(p.cabecalho().at(1), S("PERIODO..: 01/03/2012 A 31/03/2012"));
}

TEST_F(RelatoriosPostoTest, VendasPeriodoFiltros)
{
    cupons();
    pedidos();
    // Which products each combination of the boxes reads, and the shift: fuels out by default.
    const struct
    {
        bool ecf, comb, somente, analitico;
        const char *turno;
        QStringList produtos;
    } casos[] = {
        {false, false, false, false, "", {S("000050"), S("000060")}},
        {false, true, false, false, "", {S("000001"), S("000050"), S("000060")}},
        {false, true, true, false, "", {S("000001")}},
        {false, false, true, false, "", {S("000050"), S("000060")}}, // "only" ignored without "include"
        {false, false, false, false, "02", {S("000050"), S("000060")}},
        {false, false, false, false, "01", {S("000050")}},
        {true, false, false, false, "", {S("000050"), S("000055"), S("000060")}},
        {true, true, true, false, "", {S("000001")}},
        {true, false, false, true, "01", {S("000050"), S("000055")}},
        {true, true, true, true, "", {S("000001")}},
        {true, false, false, false, "02", {S("000050"), S("000060")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.ecf) + std::to_string(c.comb) + std::to_string(c.somente) +
                     std::to_string(c.analitico) + c.turno);
        FiltrosVendasPeriodo f = vendas(c.ecf, c.analitico);
        f.combustiveis = c.comb;
        f.somenteCombustiveis = c.somente;
        f.codTurno = S(c.turno);
        QStringList lidos;
        for (const db::Linha &l :
             cx->consultarComPresentes(FSqlVendasPeriodo(f), {{S("PCODEMPRESA"), f.empresaIni},
                                                              {S("PDATAINI"), f.dataIni},
                                                              {S("PDATAFIM"), f.dataFim},
                                                              {S("PCODTURNO"), f.codTurno},
                                                              {S("PCODGRUPO"), f.grupoCombustivel}}))
            if (!lidos.contains(l.texto(u"CODPROD")))
                lidos << l.texto(u"CODPROD");
        lidos.sort();
        EXPECT_EQ(lidos, c.produtos);
    }
    // A shift given is in the third title line.
    FiltrosVendasPeriodo f = vendas(false, false);
    f.codTurno = S("02");
    f.descricaoTurno = S("TARDE");
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeVendasPeriodo(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.cabecalho().at(2), S("TURNO: 02-TARDE"));
}

TEST_F(RelatoriosPostoTest, MovimentoDeTurnos)
{
    turnos();
    // Open shifts only by default; three attendants under one opening line, by seller code; a shift
    // or an attendant no longer registered prints blank; an open shift's missing dates move the
    // values after them left.
    const struct
    {
        bool encerrados;
        const char *pagina;
    } casos[] = {{false, kTurnosAbertos}, {true, kTodosOsTurnos}};
    for (const auto &c : casos) {
        PaginaGravada p(sessao);
        ASSERT_EQ(PImprimeMovimentoTurnos(*cx, movimento(c.encerrados), p, {}), Desfecho::Impresso);
        EXPECT_EQ(p.texto(), S(c.pagina));
        EXPECT_EQ(p.cabecalho().at(0), S("MOVIMENTO DE TURNOS"));
    }
    FiltrosMovimentoTurnos f = movimento(true);
    f.codTurno = S("02");
    PaginaGravada p(sessao);
    EXPECT_EQ(PImprimeMovimentoTurnos(*cx, f, p, {}), Desfecho::SemDados);
    // Stopped after the first opening: no more lines, the job not ended.
    PaginaGravada parada(sessao);
    int passos = 0;
    EXPECT_EQ(PImprimeMovimentoTurnos(*cx, movimento(true), parada,
                                      {[&] { return passos == 2; }, [&] { ++passos; }}),
              Desfecho::Interrompido);
    EXPECT_FALSE(parada.finalizada());
    EXPECT_FALSE(parada.texto().contains(S("0099")));
}
