#include "shell/financeiro/Parcelas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

QDate Dt(const char *s)
{
    return QDate::fromString(QString::fromLatin1(s), QStringLiteral("dd/MM/yyyy"));
}

CondicaoPagamento prazo(std::initializer_list<int> prazos, std::initializer_list<const char *> percent = {})
{
    CondicaoPagamento c;
    std::size_t i = 0;
    for (int p : prazos)
        c.prazo[i++] = p;
    i = 0;
    for (const char *p : percent)
        c.percent[i++] = D(p);
    return c;
}

std::vector<Decimal> valores(const std::vector<Parcela> &v)
{
    std::vector<Decimal> r;
    for (const Parcela &p : v)
        r.push_back(p.valor);
    return r;
}

} // namespace

TEST(Parcelas, DivisaoArredondadaEUltimaFechaOTotal)
{
    const auto v = PGeraParcelas(shell::Sessao(), prazo({30, 60, 90}), QStringLiteral("123"), D("100"),
                                 QStringLiteral("01/03/2012"), D("0"), {});
    EXPECT_EQ(valores(v), (std::vector<Decimal>{D("33.33"), D("33.33"), D("33.34")}));
    EXPECT_EQ(v[0].codDocto, QStringLiteral("123-A"));
    EXPECT_EQ(v[2].codDocto, QStringLiteral("123-C"));
    EXPECT_EQ(v[1].vencimento, Dt("30/04/2012"));
    EXPECT_EQ(valores(PGeraParcelas(shell::Sessao(), prazo({30, 60, 90}, {"50", "30", "20"}),
                                    QStringLiteral("1"), D("100"), QStringLiteral("01/03/2012"), D("0"), {})),
              (std::vector<Decimal>{D("50"), D("30"), D("20")}));
    // 66.67 x 3 passes the total: the last one gives the cent back.
    EXPECT_EQ(valores(PGeraParcelas(shell::Sessao(), prazo({30, 60, 90}), QStringLiteral("1"), D("200"),
                                    QStringLiteral("01/03/2012"), D("0"), {})),
              (std::vector<Decimal>{D("66.67"), D("66.67"), D("66.66")}));
    // NUMPARCELAS without typed values: every 30 days.
    CondicaoPagamento n4;
    n4.numParcelas = 4;
    const auto q = PGeraParcelas(shell::Sessao(), n4, QStringLiteral("9"), D("110"),
                                 QStringLiteral("01/03/2012"), D("10"), {});
    EXPECT_EQ(valores(q), (std::vector<Decimal>{D("25"), D("25"), D("25"), D("25")}));
    EXPECT_EQ(q[3].vencimento, Dt("01/03/2012").addDays(120));
}

TEST(Parcelas, VencimentoDiaFixo)
{
    EXPECT_EQ(FVencimentoDiaFixo(31, 0, QStringLiteral("15/02/2012")), Dt("29/02/2012"));
    EXPECT_EQ(FVencimentoDiaFixo(10, 0, QStringLiteral("10/03/2012")), Dt("10/04/2012"));
    EXPECT_EQ(FVencimentoDiaFixo(10, 5, QStringLiteral("02/03/2012")), Dt("10/03/2012"));
    EXPECT_EQ(FVencimentoDiaFixo(5, 0, QStringLiteral("20/12/2012")), Dt("05/01/2013"));
    EXPECT_EQ(FVencimentoDiaFixo(31, 0, QStringLiteral("31/03/2012")), Dt("30/04/2012"));
}

TEST(Parcelas, JurosSimplesECompostos)
{
    const Encargos s = PCalculaJurosMulta(QStringLiteral("S"), D("100"), D("3"), 10, 0, D("2"));
    EXPECT_EQ(s.juros, D("1"));
    EXPECT_EQ(s.multa, D("2"));
    EXPECT_TRUE(PCalculaJurosMulta(QStringLiteral("S"), D("100"), D("3"), 5, 5, D("2")).juros.zero());
    const Encargos c = PCalculaJurosMulta(QStringLiteral("C"), D("100"), D("3"), 30, 0, D("0"));
    EXPECT_EQ(c.juros.arredondado(6), D("3"));
}

class ParcelasBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.DataMovAtual = QStringLiteral("10/05/2012");
        sessao.UsuarioAtual = QStringLiteral("ANA");
        cx->executarDireto(QStringLiteral("DELETE FROM PARACAD"));
        cx->executarDireto(QStringLiteral("INSERT INTO PARACAD (USARLOG) VALUES ('S')"));
        cx->executarDireto(
            QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, PRAZO1, PRAZO2, VENCERNODIA) "
                           "VALUES ('002', 2, 0, 30, 0)"));
        cx->iniciarTransacao();
    }
    int conta(const QString &sql) { return int(cx->consultar(sql).primeira().inteiro(u"N")); }
    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ParcelasBanco, EntradaPagaAVistaComLiquidacao)
{
    ArgsParcelasReceber a;
    a.codDocto = QStringLiteral("555");
    a.total = D("100");
    a.entrada = D("20");
    a.codCliente = QStringLiteral("00000001");
    a.data = QStringLiteral("10/05/2012");
    a.codPrazo = QStringLiteral("002");
    a.liquidar = QStringLiteral("S");
    a.numOrd = QStringLiteral("000000000007");
    const TotaisParcelas t = PGeraParcelasReceber(*cx, sessao, a);
    EXPECT_EQ(t.aVista, D("40"));
    EXPECT_EQ(t.aPrazo, D("60"));
    const db::Resultado d = cx->consultar(QStringLiteral(
        "SELECT CODDOCTO, TIPODOCTO, VALORDOCTO, SITUACAO, VALORPAGO, CODCART, CODBANCO, DT_VENCIMENTO "
        "FROM DOCUREC ORDER BY CODDOCTO"));
    ASSERT_EQ(d.quantidade(), 2);
    EXPECT_EQ(d[0].texto(u"CODDOCTO"), QStringLiteral("555-A"));
    EXPECT_EQ(d[0].texto(u"TIPODOCTO"), QStringLiteral("AV"));
    EXPECT_EQ(d[0].decimal(u"VALORDOCTO"), D("40"));
    EXPECT_EQ(d[0].texto(u"SITUACAO"), QStringLiteral("2"));
    EXPECT_EQ(d[0].decimal(u"VALORPAGO"), D("40"));
    EXPECT_EQ(d[0].texto(u"CODCART"), QStringLiteral("999"));
    EXPECT_EQ(d[0].texto(u"CODBANCO"), QStringLiteral("9999"));
    EXPECT_EQ(d[1].decimal(u"VALORDOCTO"), D("60"));
    EXPECT_EQ(d[1].texto(u"SITUACAO"), QStringLiteral("1"));
    EXPECT_EQ(d[1].data(u"DT_VENCIMENTO"), Dt("09/06/2012"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVIREC WHERE CODDOCTO = '555-A'")), 2);
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) AS N FROM MOVIREC WHERE CODDOCTO = '555-A' AND TIPOMOV = '04'")),
              1);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT DATAHORA FROM MOVIREC WHERE TIPOMOV = '04'"))
                  .primeira()
                  .texto(u"DATAHORA")
                  .left(6),
              QStringLiteral("100512"));
    // Audit: 3 movements and 2 titles.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG")), 5);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG WHERE NOMETAB = 'MOVIREC' AND "
                                   "CHAVE = '01AV555-A0000000104000000000007'")),
              1);

    // Liquidar "2": the instalment due at once is not written.
    cx->desfazerTransacao();
    cx->iniciarTransacao();
    a.liquidar = QStringLiteral("2");
    EXPECT_EQ(PGeraParcelasReceber(*cx, sessao, a).aVista, D("40"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC")), 1);
}

TEST_F(ParcelasBanco, ParcelasInformadasERecusas)
{
    ArgsParcelasReceber a;
    a.codDocto = QStringLiteral("777");
    a.total = D("100");
    a.codCliente = QStringLiteral("00000002");
    a.data = QStringLiteral("10/05/2012");
    a.parcelas = {
        {QStringLiteral("10/05/2012"), D("50")}, {QStringLiteral("10/06/2012"), D("50")}, {{}, D("0")}};
    const TotaisParcelas t = PGeraParcelasReceber(*cx, sessao, a);
    EXPECT_EQ(t.aVista, D("50"));
    EXPECT_EQ(t.aPrazo, D("50"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC WHERE CODDOCTO IN ('777-A', '777-B')")),
              2);

    a.parcelas = {{QStringLiteral("10/05/2012"), D("0")}};
    try {
        PGeraParcelasReceber(*cx, sessao, a);
        FAIL();
    } catch (const ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Você optou por informar as parcelas ao final, e não o fez.\r"
                                            "Contas a receber não será gerado!"));
    }
    a.codPrazo = QStringLiteral("XYZ");
    EXPECT_THROW(PGeraParcelasReceber(*cx, sessao, a), ErroNegocio);
    EXPECT_THROW(PGeraParcelas(*cx, sessao, QStringLiteral("XYZ"), QStringLiteral("1"), D("1"),
                               QStringLiteral("10/05/2012"), D("0"), {}),
                 ErroNegocio);
}

TEST_F(ParcelasBanco, FeriadoEJurosDeAtraso)
{
    cx->executarDireto(QStringLiteral("INSERT INTO FERIADOS (DATA) VALUES ('01/01')"));
    EXPECT_EQ(FProximoDiaUtil(*cx, Dt("31/12/2011")), Dt("02/01/2012"));
    EXPECT_EQ(FProximoDiaUtil(*cx, Dt("03/01/2012")), Dt("03/01/2012"));
    ParamJuros p;
    p.taxaJuros = D("3");
    const Encargos e = PCalculaEncargosAtraso(*cx, p, QStringLiteral("1"), QStringLiteral("01"),
                                              QStringLiteral("AV"), Dt("02/04/2012"), Dt("12/04/2012"),
                                              D("100"), QStringLiteral("1-A"), QStringLiteral("00000001"));
    EXPECT_EQ(e.dias, 10);
    EXPECT_EQ(e.juros, D("1"));
    // Due on a Saturday before a holiday: no delay until the next business day.
    const Encargos zero = PCalculaEncargosAtraso(*cx, p, QStringLiteral("1"), QStringLiteral("01"),
                                                 QStringLiteral("AV"), Dt("31/12/2011"), Dt("02/01/2012"),
                                                 D("100"), QStringLiteral("1-A"), QStringLiteral("00000001"));
    EXPECT_EQ(zero.dias, 0);
}

TEST_F(ParcelasBanco, NumeroDaParcelaComPrazoDaUmaLetraACadaParcela)
{
    cx->executarDireto(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, PRAZO1, PRAZO2, PRAZO3, VENCERNODIA) "
                                      "VALUES ('003', 30, 60, 90, 0)"));
    ArgsParcelasReceber a;
    a.codDocto = QStringLiteral("888");
    a.total = D("90");
    a.codCliente = QStringLiteral("00000003");
    a.data = QStringLiteral("10/05/2012");
    a.codPrazo = QStringLiteral("003");
    a.numOrd = QStringLiteral("000000000009");
    a.numParcela = 2;
    const TotaisParcelas t = PGeraParcelasReceber(*cx, sessao, a);
    EXPECT_EQ(t.aPrazo, D("90"));
    QStringList titulos;
    for (const db::Linha &l :
         cx->consultar(QStringLiteral("SELECT CODDOCTO, VALORDOCTO FROM DOCUREC ORDER BY CODDOCTO")))
        titulos << l.texto(u"CODDOCTO") + QLatin1Char('/') + l.decimal(u"VALORDOCTO").texto(2);
    EXPECT_EQ(titulos, (QStringList{"888-A/30.00", "888-B/30.00", "888-C/30.00"}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT CODDOCTO) AS N FROM MOVIREC")), 3);

    // Typed instalments: the number names the one title written.
    a.codDocto = QStringLiteral("999");
    a.codPrazo.clear();
    a.numParcela = 3;
    a.parcelas = {{QStringLiteral("10/08/2012"), D("30")}, {QStringLiteral("10/09/2012"), D("30")}};
    PGeraParcelasReceber(*cx, sessao, a);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODDOCTO FROM DOCUREC WHERE CODDOCTO STARTING WITH '999'"))
                  .primeira()
                  .texto(u"CODDOCTO"),
              QStringLiteral("999-C"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC WHERE CODDOCTO STARTING WITH '999'")),
              1);
}

// Without the caller's transaction each title would commit on its own: refused before any.
TEST_F(ParcelasBanco, GeracaoRecusaSemTransacao)
{
    cx->desfazerTransacao();
    ArgsParcelasReceber a;
    a.codDocto = QStringLiteral("556");
    a.total = D("100");
    a.codCliente = QStringLiteral("00000001");
    a.data = QStringLiteral("10/05/2012");
    a.codPrazo = QStringLiteral("002");
    try {
        PGeraParcelasReceber(*cx, sessao, a);
        ADD_FAILURE() << "gerou sem transação";
    } catch (const db::ErroUso &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("PGeraParcelasReceber")))
            << e.mensagem().toStdString();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVIREC")), 0);
}
