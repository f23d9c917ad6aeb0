// The realised cash flow on one small fixture: which movements are copied, the page, and two
// workstations running it at once.
#include "reports/financial/FluxoRealizado.h"
#include "shell/db/Resultado.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// clang-format off
const char *const kPagina =
    "Emp   Data        Documento         TD   Num.Ordem      Cliente/Fornecedor                           Recebido         Pago             Historico\n"
    " 01   10/03/2024    100            DP   R1             ANA SOUZA                                        200,00                  PARCELA 1\n"
    " 01   10/03/2024    100            DP   R2             ANA SOUZA                                        200,00                  PARCELA 1\n"
    " 01   11/03/2024    5000           NF   P1             DIST_SUL                                                        150,00   PAGTO PARCIAL\n"
    " 02   31/03/2024    105            DP   R5             BETO LIMA                                         80,00                  \n"
    "-------------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "                                                                                     TOTAIS :           480,00         150,00\n"
    "                                                                                     SALDO:             330,00\n";
// clang-format on

// ANA's title 100 paid in two equal parts on one day, one reversed payment, one NULL-marked, one of
// another type; a payment to a supplier whose code holds "_"; BETO's on the last day of the period.
class FluxoRealizadoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA SOUZA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETO LIMA')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('0000_1', 'DIST_SUL')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000011', 'OUTRO FORNECEDOR')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, OBSERVACAO) VALUES "
                 "('01', "
                 "'00000001', 'DP', '100', 'PARCELA 1')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('02', "
                 "'00000002', 'DP', "
                 "'105')",
                 "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC) VALUES ('01', 'NF', "
                 "'5000', "
                 "'0000_1')",
                 "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, "
                 "DT_MOVIMENTO, "
                 "VALORMOV, ESTORNADO) VALUES ('01', '00000001', 'DP', '100', '05', 'R1', '2024-03-10', 200, "
                 "'N')",
                 "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, "
                 "DT_MOVIMENTO, "
                 "VALORMOV, ESTORNADO) VALUES ('01', '00000001', 'DP', '100', '05', 'R2', '2024-03-10', 200, "
                 "NULL)",
                 "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, "
                 "DT_MOVIMENTO, "
                 "VALORMOV, ESTORNADO) VALUES ('01', '00000001', 'DP', '100', '04', 'R3', '2024-03-12', 999, "
                 "'S')",
                 "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, "
                 "DT_MOVIMENTO, "
                 "VALORMOV) VALUES ('01', '00000001', 'DP', '100', '02', 'R4', '2024-03-12', 888)",
                 "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, "
                 "DT_MOVIMENTO, "
                 "VALORMOV) VALUES ('02', '00000002', 'DP', '105', '04', 'R5', '2024-03-31', 80)",
                 "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, "
                 "DT_MOVIMENTO, "
                 "VALORMOV) VALUES ('02', '00000002', 'DP', '105', '04', 'R6', '2024-04-01', 70)",
                 "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, "
                 "DT_MOVIMENTO, "
                 "VALORMOV, OBSERVACAO) VALUES ('01', 'NF', '5000', '0000_1', 'P1', '5', '2024-03-11', 150, "
                 "'PAGTO PARCIAL')",
                 "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, "
                 "DT_MOVIMENTO, "
                 "VALORMOV) VALUES ('01', 'NF', '5000', '0000_1', 'P2', '2', '2024-03-11', 777)",
                 "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, "
                 "DT_MOVIMENTO, "
                 "VALORMOV, ESTORNADO) VALUES ('01', 'NF', '5000', '0000_1', 'P3', '4', '2024-03-11', 666, "
                 "'S')",
             })
            cx->executar(S(sql));
    }
    static FiltrosFluxoRealizado filtros()
    {
        return {S("01"), S("02"), QDate(2024, 3, 1), QDate(2024, 3, 31)};
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// Reversed movements and other types out, both equal partial payments in, the last day whole, the
// supplier's name by its exact code.
TEST_F(FluxoRealizadoTest, PaginaDoPeriodo)
{
    EXPECT_EQ(PGeraFluxoRealizado(*cx, filtros()), 4);
    PaginaGravada p;
    EXPECT_EQ(PImprimeFluxoRealizado(*cx, filtros(), p), Desfecho::Impresso);
    EXPECT_EQ(p.texto().toStdString(), kPagina);
    EXPECT_EQ(p.cabecalho().value(0).trimmed(), S("FLUXO DE CAIXA REALIZADO"));
    EXPECT_TRUE(p.finalizada());
}

TEST_F(FluxoRealizadoTest, NadaNoPeriodo)
{
    FiltrosFluxoRealizado f = filtros();
    f.dataIni = f.dataFim = QDate(2024, 5, 1);
    EXPECT_EQ(PGeraFluxoRealizado(*cx, f), 0);
    PaginaGravada p;
    PImprimeFluxoRealizado(*cx, f, p);
    ASSERT_EQ(p.linhas().size(), 5);
    EXPECT_EQ(p.linhas()[1], S(" NÃO FOI ENCONTRADO REGISTRO"));
    EXPECT_EQ(p.linhas()[3].simplified(), S("TOTAIS : 0,00 0,00"));
}

// Each workstation's rows are its own: a run elsewhere neither empties nor adds to them.
TEST_F(FluxoRealizadoTest, DuasEstacoesAoMesmoTempo)
{
    auto outra = banco.conectar();
    FiltrosFluxoRealizado soFilial2 = filtros();
    soFilial2.empresaIni = S("02");
    EXPECT_EQ(PGeraFluxoRealizado(*cx, filtros()), 4);
    EXPECT_EQ(PGeraFluxoRealizado(*outra, soFilial2), 1);
    PaginaGravada aqui, la;
    PImprimeFluxoRealizado(*cx, filtros(), aqui);
    PImprimeFluxoRealizado(*outra, filtros(), la);
    EXPECT_EQ(aqui.texto().toStdString(), kPagina);
    EXPECT_EQ(la.linhas().size(), 5);
    EXPECT_TRUE(la.linhas()[1].contains(S("BETO LIMA")));
}

} // namespace
