// The analytic cash flow on one small fixture: the rows gathered by the filters, the balances the
// running balance may start from, and its pages as golden texts.
#include "reports/financial/FluxoAnalitico.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// clang-format off
const char *const kPadrao =
    "                                                                                                              Ct.a receber  Ct.a pagar\n"
    "Data.      Descricao                        Histórico                                Emp TD  Documento        /Ch.recebido  /Ch.emitido       Saldo   Saldo Acum.\n"
    "SALDO BANCARIO >>>>>>>>>>>>>>>>>>>>>>>>                                                                                                    1.400,00     1.400,00\n"
    "SALDO DO CAIXA >>>>>>>>>>>>>>>>>>>>>>>>                                                                                                      300,00     1.700,00\n"
    "SALDO ACUMULADO -----------------------------------------------------------------------------------------------------------------------------------     1.700,00\n"
    "\n"
    "10/03/2024 ANA SOUZA                        PARCELA 1                                01  DP  100                   500,00                               2.200,00\n"
    "10/03/2024 BETO LIMA                                                                 01  DP  101                   400,00                               2.600,00\n"
    "10/03/2024 DISTRIBUIDORA SUL                COMBUSTIVEL                              01  NF  5000                              1.000,00                 1.600,00\n"
    "SUBTOTAL DOCUMENTOS DIA 10/03/2024 --------------------------------------------------------------------------      900,00      1.000,00     -100,00     1.600,00\n"
    "\n"
    "SUBTOTAL CHEQUES DIA 10/03/2024 -----------------------------------------------------------------------------      120,00         90,00       30,00     1.630,00\n"
    "\n"
    "TOTAL DIA 10/03/2024 ----------------------------------------------------------------------------------------    1.020,00      1.090,00      -70,00     1.630,00\n"
    "\n"
    "SUBTOTAL CHEQUES DIA 12/03/2024 -----------------------------------------------------------------------------       80,00          0,00       80,00     1.710,00\n"
    "\n"
    "TOTAL DIA 12/03/2024 ----------------------------------------------------------------------------------------       80,00          0,00       80,00     1.710,00\n"
    "\n"
    "15/03/2024 BETO LIMA                                                                 02  DP  105                   300,00                               2.010,00\n"
    "15/03/2024 TRANSPORTES NORTE                                                         02  NF  5001                                250,00                 1.760,00\n"
    "SUBTOTAL DOCUMENTOS DIA 15/03/2024 --------------------------------------------------------------------------      300,00        250,00       50,00     1.760,00\n"
    "\n"
    "SUBTOTAL CHEQUES DIA 15/03/2024 -----------------------------------------------------------------------------        0,00        400,00     -400,00     1.360,00\n"
    "\n"
    "TOTAL DIA 15/03/2024 ----------------------------------------------------------------------------------------      300,00        650,00     -350,00     1.360,00\n"
    "\n"
    "================================================================================================================================================================\n"
    "                                                                                                                 1.400,00      1.740,00     -340,00\n"
    "================================================================================================================================================================\n"
    "*** OBSERVACAO IMPORTANTE *** TITULOS DESCONTADOS/NEGOCIADOS NAO APARECEM NESTE RELATORIO\n";

const char *const kTodosOsSaldos =
    "                                                                                                              Ct.a receber  Ct.a pagar\n"
    "Data.      Descricao                        Histórico                                Emp TD  Documento        /Ch.recebido  /Ch.emitido       Saldo   Saldo Acum.\n"
    "SALDO ANTERIOR (PAGAR E RECEBER) >>>>>>                                                                            200,00        150,00       50,00        50,00\n"
    "SALDO ANTERIOR (CH. PRE A RECEBER) >>>>                                                                             70,00                     70,00       120,00\n"
    "SALDO BANCARIO >>>>>>>>>>>>>>>>>>>>>>>>                                                                                                    1.400,00     1.520,00\n"
    "SALDO DO CAIXA >>>>>>>>>>>>>>>>>>>>>>>>                                                                                                      300,00     1.820,00\n"
    "SALDO ACUMULADO -----------------------------------------------------------------------------------------------------------------------------------     1.820,00\n"
    "\n"
    "10/03/2024 ANA SOUZA                        PARCELA 1                                01  DP  100                   500,00                               2.320,00\n"
    "10/03/2024 BETO LIMA                                                                 01  DP  101                   400,00                               2.720,00\n"
    "10/03/2024 DISTRIBUIDORA SUL                COMBUSTIVEL                              01  NF  5000                              1.000,00                 1.720,00\n"
    "SUBTOTAL DOCUMENTOS DIA 10/03/2024 --------------------------------------------------------------------------      900,00      1.000,00     -100,00     1.720,00\n"
    "\n"
    "10/03/2024 ANA SOUZA                                                                 01  CH  000101000101234       120,00                               1.840,00\n"
    "10/03/2024 TRANSPORTES NORTE                                                         01      90000200123555                       90,00                 1.750,00\n"
    "SUBTOTAL CHEQUES DIA 10/03/2024 -----------------------------------------------------------------------------      120,00         90,00       30,00     1.750,00\n"
    "\n"
    "TOTAL DIA 10/03/2024 ----------------------------------------------------------------------------------------    1.020,00      1.090,00      -70,00     1.750,00\n"
    "\n"
    "12/03/2024                                                                           01  CH  000102000109876        80,00                               1.830,00\n"
    "SUBTOTAL CHEQUES DIA 12/03/2024 -----------------------------------------------------------------------------       80,00          0,00       80,00     1.830,00\n"
    "\n"
    "TOTAL DIA 12/03/2024 ----------------------------------------------------------------------------------------       80,00          0,00       80,00     1.830,00\n"
    "\n"
    "15/03/2024 BETO LIMA                                                                 02  DP  105                   300,00                               2.130,00\n"
    "15/03/2024 TRANSPORTES NORTE                                                         02  NF  5001                                250,00                 1.880,00\n"
    "SUBTOTAL DOCUMENTOS DIA 15/03/2024 --------------------------------------------------------------------------      300,00        250,00       50,00     1.880,00\n"
    "\n"
    "15/03/2024 DISTRIBUIDORA SUL                                                         ZZ      90000100123555                      400,00                 1.480,00\n"
    "SUBTOTAL CHEQUES DIA 15/03/2024 -----------------------------------------------------------------------------        0,00        400,00     -400,00     1.480,00\n"
    "\n"
    "TOTAL DIA 15/03/2024 ----------------------------------------------------------------------------------------      300,00        650,00     -350,00     1.480,00\n"
    "\n"
    "================================================================================================================================================================\n"
    "                                                                                                                 1.400,00      1.740,00     -340,00\n"
    "================================================================================================================================================================\n"
    "*** OBSERVACAO IMPORTANTE *** TITULOS DESCONTADOS/NEGOCIADOS NAO APARECEM NESTE RELATORIO\n";

const char *const kSemReceber =
    "                                                                                                              Ct.a receber  Ct.a pagar\n"
    "Data.      Descricao                        Histórico                                Emp TD  Documento        /Ch.recebido  /Ch.emitido       Saldo   Saldo Acum.\n"
    "\n"
    "10/03/2024 DISTRIBUIDORA SUL                COMBUSTIVEL                              01  NF  5000                              1.000,00                -1.000,00\n"
    "SUBTOTAL DOCUMENTOS DIA 10/03/2024 --------------------------------------------------------------------------                  1.000,00                -1.000,00\n"
    "\n"
    "SUBTOTAL CHEQUES DIA 10/03/2024 -----------------------------------------------------------------------------                     90,00                -1.090,00\n"
    "\n"
    "TOTAL DIA 10/03/2024 ----------------------------------------------------------------------------------------                  1.090,00                -1.090,00\n"
    "\n"
    "TOTAL DIA 12/03/2024 ----------------------------------------------------------------------------------------                      0,00                -1.090,00\n"
    "\n"
    "15/03/2024 TRANSPORTES NORTE                                                         02  NF  5001                                250,00                -1.340,00\n"
    "SUBTOTAL DOCUMENTOS DIA 15/03/2024 --------------------------------------------------------------------------                    250,00                -1.340,00\n"
    "\n"
    "SUBTOTAL CHEQUES DIA 15/03/2024 -----------------------------------------------------------------------------                    400,00                -1.740,00\n"
    "\n"
    "TOTAL DIA 15/03/2024 ----------------------------------------------------------------------------------------                    650,00                -1.740,00\n"
    "\n"
    "================================================================================================================================================================\n"
    "                                                                                                                               1.740,00\n"
    "================================================================================================================================================================\n"
    "*** OBSERVACAO IMPORTANTE *** TITULOS DESCONTADOS/NEGOCIADOS NAO APARECEM NESTE RELATORIO\n";

// clang-format on

QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

// Branches 01 and 02; portfolios 001 counted, 002 "N" and 003 without the mark; ANA of class 001 and
// BETO of 002; the currency "02" multiplies by 5 from 01/03/2024. The movement date is 31/03/2024.
class FluxoAnaliticoTest : public ::testing::Test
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
                "INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO 01')",
                "INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('02', 'POSTO 02')",
                "INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('001', 'S')",
                "INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('002', 'N')",
                "INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('003', NULL)",
                "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('001', 'VAREJO')",
                "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('002', 'ATACADO')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI) VALUES ('00000001', 'ANA SOUZA', '001')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI) VALUES ('00000002', 'BETO LIMA', '002')",
                "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'DISTRIBUIDORA SUL')",
                "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'TRANSPORTES NORTE')",
                "INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('02', 'DOLAR', 'M')",
                "INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '2024-03-01', 5)",
                // receivables: a NULL discount, one in "02" partly paid, one in protest of branch 02,
                // one cancelled, two of portfolios left out, one before the period
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART, OBSERVACAO) VALUES ('01', "
                "'00000001', 'DP', '100', '2024-03-10', '01', 500, NULL, 0, 0, '1', '001', 'PARCELA 1')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART) VALUES ('01', '00000002', "
                "'DP', '101', '2024-03-10', '02', 100, 0, 20, 0, '3', '001')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART) VALUES ('02', '00000002', "
                "'DP', '105', '2024-03-15', '01', 300, 0, 0, NULL, '5', '001')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, SITUACAO, CODCART) VALUES ('01', '00000001', 'DP', '102', '2024-03-12', '01', "
                "70, '4', '001')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, SITUACAO, CODCART) VALUES ('01', '00000001', 'DP', '103', '2024-03-12', '01', "
                "80, '1', '002')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, SITUACAO, CODCART) VALUES ('01', '00000001', 'DP', '104', '2024-03-12', '01', "
                "90, '1', '003')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART) VALUES ('01', '00000001', "
                "'DP', '090', '2024-02-20', '01', 200, 0, 0, 0, '1', '001')",
                // payables: a NULL payment, one in "02", one paid, one before the period
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO, HISTORICO) VALUES ('01', 'NF', '5000', "
                "'000001', "
                "'2024-03-10', '01', 1000, 0, NULL, '1', 'COMBUSTIVEL')",
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO) VALUES ('02', 'NF', '5001', '000002', "
                "'2024-03-15', '02', 50, 0, 0, '3')",
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO) VALUES ('01', 'NF', '5002', '000001', "
                "'2024-03-12', '01', 40, 0, 40, '2')",
                "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, "
                "VALORDOCTO, VALORDESC, VALORPAGO, SITUACAO) VALUES ('01', 'NF', '4999', '000001', "
                "'2024-02-25', '01', 150, 0, 0, '1')",
                // received cheques: ANA's, one of a drawer without a register, one returned, one posted,
                // one before the period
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
                "'00000001', '2024-03-12', 60, 'N', 'S')",
                "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0001', '00010', '1234', '000104', '00000001', "
                "'2024-03-12', 65, 'S')",
                "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0001', '00010', '1234', '000100', '00000001', "
                "'2024-02-25', 70, 'N')",
                // issued cheques: one common to every branch, one of 01, one of a branch out of the range,
                // one posted
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('ZZ', '0341', '00123', '555', '900001', '000001', '2024-03-15', "
                "400, 'N')",
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0341', '00123', '555', '900002', '000002', '2024-03-10', "
                "90, NULL)",
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('07', '0341', '00123', '555', '900003', '000002', '2024-03-10', "
                "33, 'N')",
                "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, "
                "DT_ENTRADA, "
                "VLRCHEQUE, LANCADO) VALUES ('01', '0341', '00123', '555', '900004', '000002', '2024-03-10', "
                "44, 'S')",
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
            })
            cx->executar(S(sql));
    }

    FiltrosFluxoAnalitico filtros() const
    {
        FiltrosFluxoAnalitico f;
        f.dataIni = D("01/03/2024");
        f.dataFim = D("31/03/2024");
        PCompletaFiliais(*cx, f.empresaIni, f.empresaFim);
        return f;
    }

    std::vector<LinhaFluxo> monta(const FiltrosFluxoAnalitico &f)
    {
        const auto linhas = PMontaFluxoCaixa(*cx, sessao, f, {});
        EXPECT_TRUE(linhas.has_value());
        return linhas.value_or(std::vector<LinhaFluxo>{});
    }

    static QStringList texto(const std::vector<LinhaFluxo> &linhas)
    {
        QStringList r;
        for (const LinhaFluxo &l : linhas)
            r << QStringList{l.data.toString(S("dd/MM")),
                             QString::number(l.docCheque),
                             l.cliFor,
                             l.codEmpresa,
                             l.tipoDocto,
                             l.codDocto,
                             l.nome,
                             l.vlReceber.texto(2),
                             l.vlPagar.texto(2),
                             l.historico}
                     .join(QLatin1Char('|'));
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

// The rows of the period in the outputs' order: titles before cheques, by branch, receivables first.
// A NULL discount or payment is 0, the "02" title converted at its due date; status 4, portfolios "N"
// or unmarked, returned and posted cheques are out; an issued cheque of "ZZ" is in.
TEST_F(FluxoAnaliticoTest, LinhasDoPeriodo)
{
    const QStringList esperado = {
        S("10/03|0|C|01|DP|100|ANA SOUZA|500.00|0.00|PARCELA 1"),
        S("10/03|0|C|01|DP|101|BETO LIMA|400.00|0.00|"),
        S("10/03|0|F|01|NF|5000|DISTRIBUIDORA SUL|0.00|1000.00|COMBUSTIVEL"),
        S("10/03|1|C|01|CH|000101000101234|ANA SOUZA|120.00|0.00|"),
        S("10/03|1|F|01||90000200123555|TRANSPORTES NORTE|0.00|90.00|"),
        S("12/03|1|C|01|CH|000102000109876||80.00|0.00|"),
        S("15/03|0|C|02|DP|105|BETO LIMA|300.00|0.00|"),
        S("15/03|0|F|02|NF|5001|TRANSPORTES NORTE|0.00|250.00|"),
        S("15/03|1|F|ZZ||90000100123555|DISTRIBUIDORA SUL|0.00|400.00|"),
    };
    EXPECT_EQ(texto(monta(filtros())).join(QLatin1Char('\n')).toStdString(),
              esperado.join(QLatin1Char('\n')).toStdString());
}

// What each filter leaves in, as "day|group|side|branch|document".
TEST_F(FluxoAnaliticoTest, FiltrosDaColeta)
{
    struct Caso
    {
        const char *nome;
        std::function<void(FiltrosFluxoAnalitico &)> ajusta;
        QStringList esperado;
    };
    const auto chave = [](const std::vector<LinhaFluxo> &v) {
        QStringList r;
        for (const LinhaFluxo &l : v)
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(l.data.toString(S("dd/MM")))
                     .arg(l.docCheque)
                     .arg(l.cliFor, l.codEmpresa, l.codDocto);
        return r;
    };
    const Caso casos[] = {
        {"sem contas a receber: os cheques recebidos ficam",
         [](FiltrosFluxoAnalitico &f) { f.naoListarReceber = true; },
         {S("10/03|0|F|01|5000"), S("10/03|1|C|01|000101000101234"), S("10/03|1|F|01|90000200123555"),
          S("12/03|1|C|01|000102000109876"), S("15/03|0|F|02|5001"), S("15/03|1|F|ZZ|90000100123555")}},
        {"classe 002: só os títulos e cheques de BETO",
         [](FiltrosFluxoAnalitico &f) { f.clasCli = S("002"); },
         {S("10/03|0|C|01|101"), S("10/03|0|F|01|5000"), S("10/03|1|F|01|90000200123555"),
          S("15/03|0|C|02|105"), S("15/03|0|F|02|5001"), S("15/03|1|F|ZZ|90000100123555")}},
        {"filial 02: o cheque emitido de ZZ fica",
         [](FiltrosFluxoAnalitico &f) { f.empresaIni = f.empresaFim = S("02"); },
         {S("15/03|0|C|02|105"), S("15/03|0|F|02|5001"), S("15/03|1|F|ZZ|90000100123555")}},
        {"um dia só",
         [](FiltrosFluxoAnalitico &f) { f.dataIni = f.dataFim = D("12/03/2024"); },
         {S("12/03|1|C|01|000102000109876")}},
    };
    for (const Caso &c : casos) {
        FiltrosFluxoAnalitico f = filtros();
        c.ajusta(f);
        EXPECT_EQ(chave(monta(f)).join(QLatin1Char(' ')).toStdString(),
                  c.esperado.join(QLatin1Char(' ')).toStdString())
            << c.nome;
    }
}

TEST_F(FluxoAnaliticoTest, FiliaisEmBrancoVaoDaPrimeiraAUltima)
{
    QString ini, fim = S("01");
    PCompletaFiliais(*cx, ini, fim);
    EXPECT_EQ(ini, S("01"));
    EXPECT_EQ(fim, S("01"));
    ini.clear();
    fim.clear();
    PCompletaFiliais(*cx, ini, fim);
    EXPECT_EQ(ini + fim, S("0102"));
}

// Before 01/03: ANA's 200 to receive, 150 to pay, ANA's cheque of 70; the receivables balance also
// when they are not listed. Bank 900 + 500 of "ZZ"; cash 250 + 50.
TEST_F(FluxoAnaliticoTest, SaldosAnterioresBancoECaixa)
{
    for (const bool naoListar : {false, true}) {
        FiltrosFluxoAnalitico f = filtros();
        f.naoListarReceber = naoListar;
        const SaldosAnteriores s = PCalculaSaldosAnteriores(*cx, sessao, f);
        EXPECT_EQ(s.receber, Decimal(200)) << naoListar;
        EXPECT_EQ(s.pagar, Decimal(150));
        EXPECT_EQ(s.cheques, Decimal(70));
    }
    EXPECT_EQ(FSaldoBancarioFluxo(*cx, sessao, S("01"), S("02"), {}), Decimal(1400));
    EXPECT_EQ(FSaldoBancarioFluxo(*cx, sessao, S("02"), S("02"), {}), Decimal(500));
    EXPECT_EQ(FSaldoCaixaFluxo(*cx, sessao, S("01"), S("02"), {}), Decimal(300));
    EXPECT_EQ(FSaldoCaixaFluxo(*cx, sessao, S("02"), S("02"), {}), Decimal(50));
    Andamento parar;
    parar.parar = [] { return true; };
    EXPECT_FALSE(FSaldoCaixaFluxo(*cx, sessao, S("01"), S("02"), parar).has_value());
    EXPECT_FALSE(FSaldoBancarioFluxo(*cx, sessao, S("01"), S("02"), parar).has_value());
}

// The opening balance by the options, each part added in its order.
TEST(FluxoAnaliticoSaldoInicial, PelasOpcoes)
{
    SaldosFluxo s;
    s.anteriores = {Decimal(200), Decimal(150), Decimal(70)};
    s.bancario = Decimal(1400);
    s.caixa = Decimal(300);
    struct Caso
    {
        bool anterior, banco, caixa, preRecebidos;
        int esperado;
    };
    for (const Caso &c : {Caso{false, true, true, true, 1700}, Caso{true, true, true, true, 1820},
                          Caso{true, false, false, false, 50}, Caso{true, false, false, true, 120},
                          Caso{false, false, false, true, 0}, Caso{false, false, true, true, 300}}) {
        FiltrosFluxoAnalitico f;
        f.saldoAnterior = c.anterior;
        f.saldoBancario = c.banco;
        f.saldoCaixa = c.caixa;
        f.chequesRecebidos = c.preRecebidos;
        EXPECT_EQ(FSaldoInicialFluxo(f, s), Decimal(c.esperado)) << c.anterior << c.banco << c.caixa;
    }
}

// The pages by the options: the defaults (bank and cash, cheques counted but hidden), every balance
// with the cheques shown, and the receivables left out with the received cheques not counted.
TEST_F(FluxoAnaliticoTest, PaginasPelasOpcoes)
{
    struct Caso
    {
        const char *nome;
        std::function<void(FiltrosFluxoAnalitico &)> ajusta;
        const char *pagina;
    };
    const Caso casos[] = {
        {"padrão", [](FiltrosFluxoAnalitico &) {}, kPadrao},
        {"todos os saldos, cheques visíveis",
         [](FiltrosFluxoAnalitico &f) {
             f.saldoAnterior = true;
             f.visualizarCheques = true;
         },
         kTodosOsSaldos},
        {"sem contas a receber nem cheques recebidos",
         [](FiltrosFluxoAnalitico &f) {
             f.naoListarReceber = true;
             f.saldoBancario = f.saldoCaixa = false;
             f.chequesRecebidos = false;
         },
         kSemReceber},
    };
    for (const Caso &c : casos) {
        FiltrosFluxoAnalitico f = filtros();
        c.ajusta(f);
        const auto saldos = FSaldosFluxo(*cx, sessao, f, {});
        ASSERT_TRUE(saldos.has_value());
        PaginaGravada p(sessao);
        EXPECT_EQ(PImprimeFluxoAnalitico(monta(f), f, *saldos, p, {}), Desfecho::Impresso) << c.nome;
        EXPECT_EQ(p.texto().toStdString(), c.pagina) << c.nome;
        EXPECT_TRUE(p.finalizada());
        EXPECT_EQ(p.cabecalho().value(0).trimmed(), S("FLUXO DE CAIXA ANALITICO")) << c.nome;
    }
}

LinhaFluxo titulo(const char *dia, const char *cliFor, int valor, const char *doc, int docCheque = 0)
{
    LinhaFluxo l;
    l.data = D(dia);
    l.docCheque = docCheque;
    l.cliFor = S(cliFor);
    l.codEmpresa = S("01");
    l.tipoDocto = docCheque ? S("CH") : S("DP");
    l.codDocto = S(doc);
    l.nome = S("CLIENTE");
    (l.cliFor == u"C" ? l.vlReceber : l.vlPagar) = Decimal(valor);
    return l;
}

FiltrosFluxoAnalitico semSaldos()
{
    FiltrosFluxoAnalitico f;
    f.saldoBancario = f.saldoCaixa = false;
    return f;
}

// No balance option: no balance line, an empty line, and the first row's running balance is its
// own amount.
TEST(FluxoAnaliticoPaginas, SemSaldosComecaNoProprioValor)
{
    PaginaGravada p;
    PImprimeFluxoAnalitico({titulo("05/03/2024", "C", 75, "1")}, semSaldos(), {}, p, {});
    ASSERT_GE(p.linhas().size(), 4);
    EXPECT_EQ(p.linhas()[2], QString());
    EXPECT_TRUE(p.linhas()[3].startsWith(S("05/03/2024 CLIENTE")));
    EXPECT_TRUE(p.linhas()[3].endsWith(S("      75,00"))) << p.linhas()[3].toStdString();
    EXPECT_EQ(p.linhas()[3].size(), 160);
}

// A stop asked before the tenth row: nine rows, an empty line and the interruption line; the job
// still ends.
TEST(FluxoAnaliticoPaginas, ParadaNoDecimoRegistro)
{
    std::vector<LinhaFluxo> linhas;
    for (int i = 1; i <= 12; ++i)
        linhas.push_back(titulo("05/03/2024", "C", i, QByteArray::number(100 + i).constData()));
    int chamadas = 0;
    Andamento a;
    a.parar = [&] { return ++chamadas == 10; };
    PaginaGravada p;
    EXPECT_EQ(PImprimeFluxoAnalitico(linhas, semSaldos(), {}, p, a), Desfecho::Interrompido);
    const QStringList &l = p.linhas();
    ASSERT_EQ(l.size(), 3 + 9 + 2);
    for (int i = 3; i < 12; ++i)
        EXPECT_TRUE(l[i].startsWith(S("05/03/2024"))) << i;
    EXPECT_EQ(l[12], QString());
    EXPECT_EQ(l[13], S("**** RELATORIO INTERROMPIDO PELO USUARIO ****"));
    EXPECT_TRUE(p.finalizada());
}

// A group whose amounts are not above zero (an overpaid title) still prints and enters the day and
// report totals, so the totals' difference is what the running balance moved.
TEST(FluxoAnaliticoPaginas, SubtotalNegativoEntraNosTotais)
{
    const std::vector<LinhaFluxo> linhas = {titulo("05/03/2024", "C", -50, "1"),
                                            titulo("06/03/2024", "F", 20, "2"),
                                            titulo("06/03/2024", "C", -10, "3", 1)};
    PaginaGravada p;
    PImprimeFluxoAnalitico(linhas, semSaldos(), {}, p, {});
    const QString t = p.texto();
    EXPECT_TRUE(t.contains(S("SUBTOTAL DOCUMENTOS DIA 05/03/2024"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("SUBTOTAL CHEQUES DIA 06/03/2024"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("TOTAL DIA 05/03/2024"))) << t.toStdString();
    const QStringList &l = p.linhas();
    const QString geral = l[l.size() - 3];
    EXPECT_EQ(geral.mid(110).simplified().toStdString(), "-60,00 20,00 -80,00") << geral.toStdString();
    EXPECT_TRUE(t.contains(S("     -80,00\n"))) << "the last running balance";
}

// Nothing gathered: the balance lines, an empty line and zero totals; a printer that does not open
// writes nothing.
TEST(FluxoAnaliticoPaginas, VazioESemImpressora)
{
    FiltrosFluxoAnalitico f;
    SaldosFluxo s;
    s.bancario = Decimal(10);
    PaginaGravada p;
    EXPECT_EQ(PImprimeFluxoAnalitico({}, f, s, p, {}), Desfecho::Impresso);
    const QStringList &l = p.linhas();
    ASSERT_EQ(l.size(), 2 + 3 + 1 + 4);
    EXPECT_TRUE(l[2].startsWith(S("SALDO BANCARIO")));
    EXPECT_EQ(l[7].mid(110).simplified().toStdString(), "0,00 0,00 0,00");
    PaginaGravada fechada({}, false);
    EXPECT_EQ(PImprimeFluxoAnalitico({}, f, s, fechada, {}), Desfecho::SemImpressora);
    EXPECT_TRUE(fechada.linhas().isEmpty());
}

} // namespace
