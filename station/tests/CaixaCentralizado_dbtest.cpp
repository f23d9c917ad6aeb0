// The centralised cash: the statement of a day from its typed amounts and the postings of the
// assigned accounts (a reversal subtracting), the save of a day writing the next day's opening and
// only the branch's own assignments, and two workstations saving their branches' days at once.
#include "station/CaixaCentralizado.h"

#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;

namespace {

const QDate k15(2026, 3, 15);

// Accounts 1010001 (sales at the pump), 1010002 (shift closing), 2010001 (notes) and 10100 (not
// postable); branch 01 assigns them, branch 02 has an assignment of its own. On 15/03: sales 500 in
// and a reversal of 50, a closing of 300, notes 120 out; a posting of another day and one of branch
// 02 that must not count.
class CaixaCentralizadoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010001', 'VENDAS PISTA')",
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010002', 'FECHAMENTO TURNO')",
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('2010001', 'NOTAS DIVERSAS')",
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('10100', 'RECEITAS')",
                 "INSERT INTO CXCENTRALIZADO (CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX) VALUES ('01', 1, 1, "
                 "'1010001')",
                 "INSERT INTO CXCENTRALIZADO (CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX) VALUES ('01', 1, 5, "
                 "'1010002')",
                 "INSERT INTO CXCENTRALIZADO (CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX) VALUES ('01', 2, 1, "
                 "'2010001')",
                 "INSERT INTO CXCENTRALIZADO (CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX) VALUES ('02', 1, 1, "
                 "'1010001')",
                 "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('1', "
                 "'01', "
                 "'1010001', '2026-03-15', 'C', 500)",
                 "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('2', "
                 "'01', "
                 "'1010001', '2026-03-15', 'D', 50)",
                 "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('3', "
                 "'01', "
                 "'1010002', '2026-03-15', 'C', 300)",
                 "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('4', "
                 "'01', "
                 "'2010001', '2026-03-15', 'D', 120)",
                 "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('5', "
                 "'01', "
                 "'1010001', '2026-03-16', 'C', 999)",
                 "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('6', "
                 "'02', "
                 "'1010001', '2026-03-15', 'C', 777)",
                 "INSERT INTO MVCXCENTRALIZADO (CODEMPRESA, DATAMOV, VLRDINHABERT, VLRCHEQABERT, "
                 "VLRDEPCREDITO, "
                 "VLRDEPDEBITO, VLRDINHFECH, VLRCHEQFECH, VLRVALFRETES) VALUES ('01', '2026-03-15', 100, 20, "
                 "10, "
                 "30, 1000, 200, 5)",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    QStringList linhasDia(const char *empresa, const char *data)
    {
        return teste::linhasTexto(
            *cx, QStringLiteral("SELECT VLRDINHABERT, VLRCHEQABERT, VLRDEPCREDITO, VLRDEPDEBITO, "
                                "VLRDINHFECH, VLRCHEQFECH, VLRVALFRETES FROM MVCXCENTRALIZADO "
                                "WHERE CODEMPRESA = '%1' AND DATAMOV = '%2'")
                     .arg(QString::fromLatin1(empresa), QString::fromLatin1(data)));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(CaixaCentralizadoTest, ExtratoDoDiaImpresso)
{
    // Sales 500 - 50 = 450, closing 300, notes 120; C = 120 + 760, D = 120 + 30 + 5.
    EXPECT_EQ(FPegaVlrConteudo(*cx, S("01"), k15, FuncaoRecebimentos, 1), D("450"));
    EXPECT_EQ(FPegaVlrConteudo(*cx, S("01"), k15, FuncaoPagamentos, 1), D("120"));
    EXPECT_EQ(FPegaVlrConteudo(*cx, S("01"), k15, FuncaoRecebimentos, 2), D("0"));
    const QStringList linhas = FMontaCaixaCentralizado(*cx, S("01"), k15);
    ASSERT_FALSE(linhas.isEmpty());
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.relogio = [] { return QDateTime(QDate(2026, 3, 15), QTime(18, 0)); };
    PPreparaImpressaoCaixa(pf, S("POSTO CENTRAL"), S("CorvanePosto"));
    ASSERT_TRUE(pf.FIniciaImpressao());
    PEscreveCaixaCentralizado(pf, linhas);
    pf.PNovaPagina();
    pf.PFinaliza();
    comparaComDados(S("caixa_centralizado.txt"), pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n');
    // A day without its row has no statement.
    EXPECT_TRUE(FMontaCaixaCentralizado(*cx, S("01"), k15.addDays(-1)).isEmpty());
    EXPECT_TRUE(FMontaCaixaCentralizado(*cx, S("02"), k15).isEmpty());
}

TEST_F(CaixaCentralizadoTest, GravarDiaAbreOSeguinteEGuardaSoAFilial)
{
    cx->executar(S(
        "INSERT INTO MVCXCENTRALIZADO (CODEMPRESA, DATAMOV, VLRDEPCREDITO) VALUES ('01', '2026-03-17', 7)"));
    ValoresDiaCaixa v;
    v.dinhAbert = D("100");
    v.dinhFech = D("1000");
    v.cheqFech = D("200");
    // The same account twice, a content 0 and a short code are no rows.
    PGravaCaixaCentralizado(*cx, S("01"), k15, v,
                            {{1, 1, S("1010001")},
                             {1, 1, S("1010001")},
                             {2, 2, S("2010001")},
                             {1, 0, S("1010002")},
                             {1, 3, S("10100")}});
    EXPECT_EQ(linhasDia("01", "2026-03-15"),
              QStringList{S("100.0000|0.0000|0.0000|0.0000|1000.0000|200.0000|0.0000")});
    // The next day made with the opening; a day that exists keeps its other amounts.
    EXPECT_EQ(linhasDia("01", "2026-03-16"),
              QStringList{S("1000.0000|200.0000|0.0000|0.0000|0.0000|0.0000|0.0000")});
    PGravaCaixaCentralizado(*cx, S("01"), QDate(2026, 3, 16), v, {});
    EXPECT_EQ(linhasDia("01", "2026-03-17"),
              QStringList{S("1000.0000|200.0000|7.0000|0.0000|0.0000|0.0000|0.0000")});
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX FROM CXCENTRALIZADO ORDER "
                         "BY CODEMPRESA, CODFUNC, CODCONTEUDO")),
              QStringList{S("02|1|1|1010001")});
    EXPECT_FALSE(cx->emTransacao());
}

TEST_F(CaixaCentralizadoTest, ContasLancaveisEConteudos)
{
    QStringList textos;
    for (const ContaCaixa &c : FContasLancaveis(*cx))
        textos << c.texto();
    EXPECT_EQ(textos, (QStringList{S("10.10.001 - VENDAS PISTA"), S("10.10.002 - FECHAMENTO TURNO"),
                                   S("20.10.001 - NOTAS DIVERSAS")}));
    EXPECT_EQ(FConteudosDaFuncao(FuncaoRecebimentos).size(), 7);
    EXPECT_EQ(FConteudosDaFuncao(FuncaoPagamentos).value(3), S("Valor Depositado"));
    EXPECT_EQ(FAtribuicoesCaixa(*cx, S("02")), (std::vector<AtribuicaoConta>{{1, 1, S("1010001")}}));
}

} // namespace

// One workstation of the race below: its branch's day and assignments, saved again and again.
TEST(CaixaCentralizadoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("DuasFiliaisNoMesmoDia");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const QString empresa = QStringLiteral("%1").arg(filho + 1, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < 5; ++i) {
        ValoresDiaCaixa v;
        v.dinhFech = Decimal(std::int64_t(100 * (filho + 1)));
        v.cheqFech = Decimal(std::int64_t(i));
        PGravaCaixaCentralizado(*c, empresa, QDate(2026, 3, 15), v,
                                {{1, 1, S("101000") + QString::number(filho + 1)}});
    }
}

TEST(CaixaCentralizadoConcorrente, DuasFiliaisNoMesmoDia)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::rodaFilhos(QStringLiteral("CaixaCentralizadoConcorrente.ProcessoFilho"), banco.parametros().banco,
                      2, 1);
    // Each branch's last save stands, next day included; neither took the other's assignments.
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODEMPRESA, DATAMOV, VLRDINHFECH, VLRCHEQFECH, VLRDINHABERT, "
                                        "VLRCHEQABERT FROM MVCXCENTRALIZADO ORDER BY CODEMPRESA, DATAMOV")),
              (QStringList{S("01|15/03/2026|100.0000|4.0000|0.0000|0.0000"),
                           S("01|16/03/2026|0.0000|0.0000|100.0000|4.0000"),
                           S("02|15/03/2026|200.0000|4.0000|0.0000|0.0000"),
                           S("02|16/03/2026|0.0000|0.0000|200.0000|4.0000")}));
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODEMPRESA, CONTACX FROM CXCENTRALIZADO ORDER BY CODEMPRESA")),
        (QStringList{S("01|1010001"), S("02|1010002")}));
}
