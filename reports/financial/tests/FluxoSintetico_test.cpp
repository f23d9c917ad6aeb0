// The synthetic cash flow on one small fixture: the day totals by the filters, the opening balances
// (the stock among them) and its 105-column pages as golden texts.
#include "reports/financial/FluxoSintetico.h"
#include "tests/support/BancoTeste.h"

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

// clang-format off
const char *const kPadrao =
    "SALDO BANCARIO                                                                1.400,00       1.400,00\n"
    "SALDO DO CAIXA                                                                  300,00       1.700,00\n"
    "SALDO DO ESTOQUE\n"
    "(PREÇO DE CUSTO)                                                                 70,00       1.770,00\n"
    "\n"
    "10/03/2024          900,00         120,00       1.000,00          90,00         -70,00       1.700,00\n"
    "12/03/2024            0,00         105,00           0,00           0,00         105,00       1.805,00\n"
    "15/03/2024          300,00           0,00         250,00         400,00        -350,00       1.455,00\n"
    "20/03/2024            0,00           0,00           0,00          15,00         -15,00       1.440,00\n"
    "=========================================================================================================\n"
    "                  1.200,00         225,00       1.250,00         505,00                      1.440,00\n"
    "=========================================================================================================\n";

// Every opening line, the average price, double spacing, no issued cheques.
const char *const kTodasAsLinhas =
    "SALDO ANTERIOR      270,00                        180,00                         90,00          90,00\n"
    "SALDO BANCARIO                                                                1.400,00       1.490,00\n"
    "SALDO DO CAIXA                                                                  300,00       1.790,00\n"
    "SALDO DO ESTOQUE\n"
    "(PREÇO MÉDIO)                                                                    85,00       1.875,00\n"
    "\n"
    "10/03/2024          900,00         120,00       1.000,00           0,00          20,00       1.895,00\n"
    "\n"
    "12/03/2024            0,00         105,00           0,00           0,00         105,00       2.000,00\n"
    "\n"
    "15/03/2024          300,00           0,00         250,00           0,00          50,00       2.050,00\n"
    "\n"
    "=========================================================================================================\n"
    "                  1.200,00         225,00       1.250,00           0,00                      2.050,00\n"
    "=========================================================================================================\n";
// clang-format on

// Branches 01 and 02 (stock of a branch 03 too); portfolios 001 counted, 002 "N", 003 unmarked; ANA
// of class 001, BETO of 002; currency "02" multiplies by 5 from 01/03/2024; movement date 31/03/2024.
class FluxoSinteticoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
        sessao.DataMovAtual = S("31/03/2024");
        cx->executar(S("DELETE FROM FILIAIS"));
        for (
            const char *sql : {
                "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, RAZAOSOCIAL) VALUES ('01', 'ZULU', 'POSTO "
                "01')",
                "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, RAZAOSOCIAL) VALUES ('02', 'ALFA', 'POSTO "
                "02')",
                "INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('001', 'S')",
                "INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('002', 'N')",
                "INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('003', NULL)",
                "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('001', 'VAREJO')",
                "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('002', 'ATACADO')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI) VALUES ('00000001', 'ANA SOUZA', '001')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI) VALUES ('00000002', 'BETO LIMA', '002')",
                "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'DISTRIBUIDORA SUL')",
                "INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('02', 'DOLAR', 'M')",
                "INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '2024-03-01', 5)",
                // receivables: a NULL discount, one in "02" partly paid, one in protest of branch 02, one
                // cancelled, two of portfolios left out, two before the period (one in 1900)
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART) VALUES ('01', '00000001', "
                "'DP', '100', '2024-03-10', '01', 500, NULL, 0, 0, '1', '001')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART) VALUES ('01', '00000002', "
                "'DP', '101', '2024-03-10', '02', 100, 0, 20, 0, '3', '001')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART) VALUES ('02', '00000002', "
                "'DP', '105', '2024-03-15', '01', 300, 0, 0, NULL, '5', '001')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, SITUACAO, CODCART) VALUES ('01', '00000001', 'DP', '102', '2024-03-12', '01', "
                "70, "
                "'4', '001')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, SITUACAO, CODCART) VALUES ('01', '00000001', 'DP', '103', '2024-03-12', '01', "
                "80, "
                "'1', '002')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, SITUACAO, CODCART) VALUES ('01', '00000001', 'DP', '104', '2024-03-12', '01', "
                "90, "
                "'1', '003')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART) VALUES ('01', '00000001', "
                "'DP', '090', '2024-02-20', '01', 200, 0, 0, 0, '1', '001')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART) VALUES ('01', '00000001', "
                "'DP', '080', '1900-06-01', '01', 70, 0, 0, 0, '1', '001')",
                // payables: a NULL payment, one in "02", one paid, two before the period (one in 1900)
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO) VALUES ('01', 'NF', '5000', '000001', "
                "'2024-03-10', '01', 1000, 0, NULL, '1')",
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO) VALUES ('02', 'NF', '5001', '000001', "
                "'2024-03-15', '02', 50, 0, 0, '3')",
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO) VALUES ('01', 'NF', '5002', '000001', "
                "'2024-03-12', '01', 40, 0, 40, '2')",
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO) VALUES ('01', 'NF', '4999', '000001', "
                "'2024-02-25', '01', 150, 0, 0, '1')",
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO) VALUES ('01', 'NF', '4000', '000001', "
                "'1900-09-01', '01', 30, 0, 0, '1')",
                // received cheques: ANA's, one of a drawer without a register, one returned, one posted,
                // BETO's
                "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0001', '00010', '1234', '000101', '00000001', "
                "'2024-03-10', 120, 'N')",
                "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0001', '00010', '9876', '000102', '00000099', "
                "'2024-03-12', 80, NULL)",
                "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO, CHDEVOLVIDO) VALUES ('01', '0001', '00010', '1234', '000103', "
                "'00000001', "
                "'2024-03-12', 60, 'N', 'S')",
                "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0001', '00010', '1234', '000104', '00000001', "
                "'2024-03-12', 65, 'S')",
                "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0001', '00010', '5555', '000105', '00000002', "
                "'2024-03-12', 25, 'N')",
                // issued cheques: one common to every branch, one of 01, one out of the range, one posted,
                // one alone on its day
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('ZZ', '0341', '00123', '555', '900001', '000001', '2024-03-15', "
                "400, 'N')",
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0341', '00123', '555', '900002', '000001', '2024-03-10', "
                "90, NULL)",
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('07', '0341', '00123', '555', '900003', '000001', '2024-03-10', "
                "33, 'N')",
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0341', '00123', '555', '900004', '000001', '2024-03-10', "
                "44, 'S')",
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0341', '00123', '555', '900005', '000001', '2024-03-20', "
                "15, 'N')",
                // bank: an account of 01 (900 at the movement date) and one common to all (500)
                "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('01', '0341', '00123', "
                "'555')",
                "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('ZZ', '0001', '00001', "
                "'777')",
                "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV) "
                "VALUES ('01', '0341', '00123', '555', '2024-03-01', '1', 'C', 1000)",
                "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV) "
                "VALUES ('01', '0341', '00123', '555', '2024-03-20', '2', 'D', 100)",
                "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV) "
                "VALUES ('01', '0341', '00123', '555', '2024-04-10', '3', 'C', 5000)",
                "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV) "
                "VALUES ('ZZ', '0001', '00001', '777', '2024-03-05', '1', 'C', 500)",
                // cash: 250 in 01, 50 in 02
                "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2024-03-30', 250)",
                "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('02', '2024-03-31', 50)",
                // stock: cost 70, average 85, sale 120 in 01 and 02; branch 03 holds 600 more at cost
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('000001', 'OLEO', 10)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('000002', 'FILTRO', 4)",
                "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                "VALUES "
                "('000001', '01', '0000', 10, 6, 7)",
                "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                "VALUES "
                "('000002', '02', '0000', 5, 2, 3)",
                "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                "VALUES "
                "('000001', '03', '0000', 100, 6, 7)",
            })
            cx->executar(S(sql));
    }

    FiltrosFluxoSintetico filtros() const
    {
        FiltrosFluxoSintetico f;
        f.dataIni = D("01/03/2024");
        f.dataFim = D("31/03/2024");
        PCompletaFiliaisSintetico(*cx, f.empresaIni, f.empresaFim);
        return f;
    }

    std::vector<DiaFluxo> dias(const FiltrosFluxoSintetico &f)
    {
        const auto d = PMontaFluxoSintetico(*cx, sessao, f, {});
        EXPECT_TRUE(d.has_value());
        return d.value_or(std::vector<DiaFluxo>{});
    }

    static QStringList texto(const std::vector<DiaFluxo> &d)
    {
        QStringList r;
        for (const DiaFluxo &x : d)
            r << QStringList{x.data.toString(S("dd/MM")), x.receber.texto(2), x.chReceber.texto(2),
                             x.pagar.texto(2), x.chPagar.texto(2)}
                     .join(QLatin1Char('|'));
        return r;
    }

    // The report's lines after its heading.
    QString pagina(const FiltrosFluxoSintetico &f, PaginaGravada &p)
    {
        const auto s = FSaldosSintetico(*cx, sessao, f, {});
        EXPECT_TRUE(s.has_value());
        EXPECT_EQ(PImprimeFluxoSintetico(dias(f), f, s.value_or(SaldosSintetico{}), p, {}),
                  Desfecho::Impresso);
        return p.texto();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

// The days of each filter, as "day|to receive|cheques to receive|to pay|cheques to pay". A NULL term is
// 0, the "02" title converted at its due date; status 4, portfolios "N" or unmarked, returned and
// posted cheques are out; a received cheque without a client register is in, an issued one of "ZZ"
// too whatever the range; a class restricts the receivables and received cheques only.
TEST_F(FluxoSinteticoTest, DiasPelosFiltros)
{
    struct Caso
    {
        const char *nome;
        std::function<void(FiltrosFluxoSintetico &)> ajusta;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"todos",
         [](FiltrosFluxoSintetico &) {},
         {S("10/03|900.00|120.00|1000.00|90.00"), S("12/03|0.00|105.00|0.00|0.00"),
          S("15/03|300.00|0.00|250.00|400.00"), S("20/03|0.00|0.00|0.00|15.00")}},
        {"sem cheques pré-datados",
         [](FiltrosFluxoSintetico &f) { f.chequesEmitidos = false; },
         {S("10/03|900.00|120.00|1000.00|0.00"), S("12/03|0.00|105.00|0.00|0.00"),
          S("15/03|300.00|0.00|250.00|0.00")}},
        {"sem cheques pré-recebidos",
         [](FiltrosFluxoSintetico &f) { f.chequesRecebidos = false; },
         {S("10/03|900.00|0.00|1000.00|90.00"), S("15/03|300.00|0.00|250.00|400.00"),
          S("20/03|0.00|0.00|0.00|15.00")}},
        {"classe 002",
         [](FiltrosFluxoSintetico &f) { f.clasCli = S("002"); },
         {S("10/03|400.00|0.00|1000.00|90.00"), S("12/03|0.00|25.00|0.00|0.00"),
          S("15/03|300.00|0.00|250.00|400.00"), S("20/03|0.00|0.00|0.00|15.00")}},
        {"só a filial 02: o cheque de ZZ fica",
         [](FiltrosFluxoSintetico &f) { f.empresaIni = S("02"); },
         {S("15/03|300.00|0.00|250.00|400.00")}},
        {"período sem movimento",
         [](FiltrosFluxoSintetico &f) { f.dataIni = f.dataFim = D("11/03/2024"); },
         {}},
    };
    for (const Caso &c : casos) {
        FiltrosFluxoSintetico f = filtros();
        c.ajusta(f);
        EXPECT_EQ(texto(dias(f)).join(QLatin1Char('\n')).toStdString(),
                  c.esperado.join(QLatin1Char('\n')).toStdString())
            << c.nome;
    }
}

// Blank branches: "00" to the highest code, whatever the names' order.
TEST_F(FluxoSinteticoTest, FiliaisEmBranco)
{
    QString ini, fim;
    PCompletaFiliaisSintetico(*cx, ini, fim);
    EXPECT_EQ(ini, S("00"));
    EXPECT_EQ(fim, S("02"));
    ini = S("01");
    fim = S("01");
    PCompletaFiliaisSintetico(*cx, ini, fim);
    EXPECT_EQ(ini + fim, S("0101"));
}

// The opening parts: the previous balances without cheques (by class for the receivables), the bank
// at the movement date with "ZZ", the cash of the range, and the stock of the range's branches only,
// by each price.
TEST_F(FluxoSinteticoTest, SaldosDeAbertura)
{
    struct Caso
    {
        const char *nome;
        std::function<void(FiltrosFluxoSintetico &)> ajusta;
        const char *esperado; // antReceber|antPagar|bancario|caixa|estoque
    };
    const Caso casos[] = {
        {"padrão: sem saldo anterior, estoque a custo", [](FiltrosFluxoSintetico &) {},
         "0.00|0.00|1400.00|300.00|70.00"},
        {"saldo anterior, preço médio",
         [](FiltrosFluxoSintetico &f) {
             f.saldoAnterior = true;
             f.preco = PrecoEstoque::Medio;
         },
         "270.00|180.00|1400.00|300.00|85.00"},
        {"classe 002: nada anterior a receber",
         [](FiltrosFluxoSintetico &f) {
             f.saldoAnterior = true;
             f.clasCli = S("002");
             f.preco = PrecoEstoque::Venda;
         },
         "0.00|180.00|1400.00|300.00|120.00"},
        {"início em branco: 01/01/1900 a 31/12/1900",
         [](FiltrosFluxoSintetico &f) {
             f.saldoAnterior = true;
             f.dataIni = D("01/01/1901");
         },
         "70.00|30.00|1400.00|300.00|70.00"},
        {"só a filial 02", [](FiltrosFluxoSintetico &f) { f.empresaIni = S("02"); },
         "0.00|0.00|500.00|50.00|10.00"},
        {"até a filial 03: o estoque dela entra", [](FiltrosFluxoSintetico &f) { f.empresaFim = S("03"); },
         "0.00|0.00|1400.00|300.00|670.00"},
        {"nenhuma parte",
         [](FiltrosFluxoSintetico &f) { f.saldoBancario = f.saldoCaixa = f.saldoEstoque = false; },
         "0.00|0.00|0.00|0.00|0.00"},
    };
    for (const Caso &c : casos) {
        FiltrosFluxoSintetico f = filtros();
        c.ajusta(f);
        const auto s = FSaldosSintetico(*cx, sessao, f, {});
        ASSERT_TRUE(s.has_value()) << c.nome;
        EXPECT_EQ(QStringList({s->antReceber.texto(2), s->antPagar.texto(2), s->bancario.texto(2),
                               s->caixa.texto(2), s->estoque.texto(2)})
                      .join(QLatin1Char('|'))
                      .toStdString(),
                  c.esperado)
            << c.nome;
    }
}

// The pages: the heading, the opening lines, a line per day at columns 16/31/46/61/76/91 (a day of
// cheques only with 0,00 in the title columns) and the totals without a "Saldo" total.
TEST_F(FluxoSinteticoTest, PaginasPelasOpcoes)
{
    PaginaGravada p(sessao);
    EXPECT_EQ(pagina(filtros(), p).toStdString(), kPadrao);
    EXPECT_EQ(p.cabecalho(), (QStringList{S("FLUXO DE CAIXA SINTETICO"), QString(), QString(),
                                          S("POSTO CENTRAL"), S("SISTEMA DO POSTO"),
                                          S("Data.,000;A Receber,016;Ch Receber,031;A Pagar,046;Ch "
                                            "Pagar,061;Saldo,076;Saldo Acum.,091")}));
    EXPECT_TRUE(p.finalizada());
    EXPECT_EQ(p.quebras(), 0); // no page break before the end of the job

    FiltrosFluxoSintetico f = filtros();
    f.saldoAnterior = true;
    f.preco = PrecoEstoque::Medio;
    f.espacamentoDuplo = true;
    f.chequesEmitidos = false;
    PaginaGravada todas(sessao);
    EXPECT_EQ(pagina(f, todas).toStdString(), kTodasAsLinhas);
}

// Nothing in the period: the chosen opening lines, the empty line, the rules and totals of 0,00 with
// the running balance of those lines.
TEST_F(FluxoSinteticoTest, PeriodoVazio)
{
    FiltrosFluxoSintetico f = filtros();
    f.dataIni = f.dataFim = D("11/03/2024");
    f.saldoCaixa = f.saldoEstoque = false;
    PaginaGravada p(sessao);
    EXPECT_EQ(pagina(f, p).toStdString(), "SALDO BANCARIO                                                    "
                                          "            1.400,00       1.400,00\n"
                                          "\n"
                                          "=================================================================="
                                          "=======================================\n"
                                          "                      0,00           0,00           0,00          "
                                          " 0,00                      1.400,00\n"
                                          "=================================================================="
                                          "=======================================\n");
}

// A stop seen before the third day: that line carries only its date, then the interruption line, the job
// ended without totals. A job that does not open writes nothing.
TEST(FluxoSinteticoPaginas, ParadaESemImpressora)
{
    std::vector<DiaFluxo> dias;
    for (int i = 1; i <= 5; ++i)
        dias.push_back({QDate(2024, 3, i), Decimal(100), Decimal(), Decimal(40), Decimal()});
    FiltrosFluxoSintetico f;
    f.saldoBancario = f.saldoCaixa = f.saldoEstoque = false;
    int passos = 0;
    Andamento a{[&] { return passos >= 3; }, [&] { ++passos; }};
    PaginaGravada p;
    EXPECT_EQ(PImprimeFluxoSintetico(dias, f, {}, p, a), Desfecho::Interrompido);
    const QStringList linhas = p.linhas();
    ASSERT_EQ(linhas.size(), 5) << p.texto().toStdString();
    EXPECT_EQ(linhas[0], QString());
    EXPECT_TRUE(linhas[2].endsWith(S("120,00")));
    EXPECT_EQ(linhas[3], S("03/03/2024"));
    EXPECT_EQ(linhas[4], S("**** RELATORIO INTERROMPIDO PELO USUARIO ****"));
    EXPECT_TRUE(p.finalizada());

    PaginaGravada sem({}, false);
    EXPECT_EQ(PImprimeFluxoSintetico(dias, f, {}, sem, {}), Desfecho::SemImpressora);
    EXPECT_TRUE(sem.linhas().isEmpty());
}

} // namespace
