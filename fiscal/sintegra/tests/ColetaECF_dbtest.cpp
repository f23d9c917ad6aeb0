#include "fiscal/sintegra/ColetaECF.h"
#include "fiscal/sintegra/ConsultasSintegra.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Senhas.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

#define S QStringLiteral

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    return s;
}

// Two printers of branch 01 and one of branch 02 selling in March 2010.
class ColetaECFBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        consulta = std::make_unique<ConsultaTipo75Banco>(*cx);
        dm.Consulta75 = consulta.get();
        dm.MostrarMensagens = true;
        dm.DataInicial = o.DataInicial = S("01/03/2010");
        dm.DataFinal = o.DataFinal = S("31/03/2010");
        o.GeraReg60D = o.GeraReg60I = true;
        cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000010', 'OLEO', 'P')"));
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000020', 'LAVAGEM', 'S')"));
        impressora("01", "001", "ECF01");
        impressora("01", "002", "ECF02");
        impressora("02", "001", "OUTRA");
    }
    void impressora(const char *empresa, const char *maquina, const char *serie)
    {
        cx->executar(
            S("INSERT INTO PDVFISC (CODEMPRESA, MAQUINA, NUMSERIE, NUMEROMAQUINA) VALUES (:E, :M, :S, :N)"),
            {{S("E"), QLatin1String(empresa)},
             {S("M"), QLatin1String(maquina)},
             {S("S"), shell::FCodificaSenha(QLatin1String(serie), 5)},
             {S("N"), S("0") + QLatin1String(maquina)}});
    }
    void cupom(const char *empresa, const char *maquina, const char *numero, const char *dia,
               const char *desconto, const char *acrescimo, const char *cancelado = "N")
    {
        cx->executar(S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, DT_MOVIMENTO, VLRDESCONTO, "
                       "VLRACRESCIMO, CANCELADO) VALUES (:E, :M, :C, :M, :D, :DE, :A, :X)"),
                     {{S("E"), QLatin1String(empresa)},
                      {S("M"), QLatin1String(maquina)},
                      {S("C"), QLatin1String(numero)},
                      {S("D"), QDate::fromString(QLatin1String(dia), Qt::ISODate)},
                      {S("DE"), d(desconto)},
                      {S("A"), d(acrescimo)},
                      {S("X"), QLatin1String(cancelado)}});
    }
    void item(const char *empresa, const char *maquina, const char *numero, int item, const char *prod,
              const char *qtde, const char *unit, const char *desc, const char *aliq,
              const char *cancelado = "N")
    {
        cx->executar(
            S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
              "VLRDESC, ALIQICMS, CANCELADO) VALUES (:E, :M, :C, :I, :P, '0000', :Q, :U, :DE, :A, :X)"),
            {{S("E"), QLatin1String(empresa)},
             {S("M"), QLatin1String(maquina)},
             {S("C"), QLatin1String(numero)},
             {S("I"), item},
             {S("P"), QLatin1String(prod)},
             {S("Q"), d(qtde)},
             {S("U"), d(unit)},
             {S("DE"), d(desc)},
             {S("A"), d(aliq)},
             {S("X"), QLatin1String(cancelado)}});
    }
    const Registro60A *a(const char *dia, const char *serie, const char *aliq) const
    {
        for (const Registro60A &r : dm.Tipo60A.linhas()) {
            if (r.DataEmissao == QLatin1String(dia) && r.NumSerie == QLatin1String(serie) &&
                r.AliqICMS == QLatin1String(aliq)) {
                return &r;
            }
        }
        return nullptr;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<ConsultaTipo75Banco> consulta;
    TDMSintegra dm;
    OpcoesGeracao o;
};

TEST_F(ColetaECFBanco, DiaDeCuponsDeUmaImpressora)
{
    cupom("01", "0001", "000000", "2010-03-10", "0", "0"); // never gathered, but it opens the day's range
    item("01", "0001", "000000", 1, "000010", "1", "99", "0", "18");
    cupom("01", "0001", "000001", "2010-03-10", "2", "1");
    item("01", "0001", "000001", 1, "000010", "2", "5", "0", "18");   // G 10, s 0.5
    item("01", "0001", "000001", 2, "000010", "1", "10", "0", "7");   // same product at another rate
    item("01", "0001", "000001", 3, "000020", "1", "0.05", "0", "0"); // a service
    cupom("01", "0001", "000002", "2010-03-10", "0", "0");
    item("01", "0001", "000002", 1, "000010", "1", "0.04", "0.04", "18"); // discount as large as the gross
    item("01", "0001", "000002", 2, "000010", "1", "3", "0", "18", "S");  // a cancelled item
    cupom("01", "0001", "000003", "2010-03-10", "0", "0", "S");           // a cancelled coupon
    item("01", "0001", "000003", 1, "000010", "1", "8", "0", "18", "S");  // its items are cancelled with it
    cupom("02", "0001", "000004", "2010-03-10", "0", "0");                // another branch's
    item("02", "0001", "000004", 1, "000010", "1", "50", "0", "18");

    PVerificaECF(*cx, sessao(), o, dm);

    ASSERT_EQ(dm.Tipo60M.tamanho(), 1);
    const Registro60M &m = dm.Tipo60M[0];
    EXPECT_EQ(m.NumSerie, S("ECF01"));
    EXPECT_EQ(m.maquina, S("001"));
    EXPECT_EQ(m.CupomInicial, S("000001")) << "a first coupon 000000 is written 000001";
    EXPECT_EQ(m.CupomFinal, S("000003"));
    EXPECT_EQ(m.ReducaoZ, S("000004")) << "without Z data the counter is the last coupon + 1";
    EXPECT_EQ(m.ReinicioOperacao, S("000"));
    EXPECT_FALSE(m.ECFGeral);
    EXPECT_TRUE(dm.Mensagens().contains(S("A Redução Z não foi lançada em: 10/03/2010 para o maquina 0001")));

    // Coupon 1: net 10 + 10 + 0.05 = 20.05; discount 2 and surcharge 1 spread by share.
    const Registro60A *a18 = a("20100310", "ECF01", "1800");
    ASSERT_NE(a18, nullptr);
    EXPECT_EQ(shell::FArredonda(2, a18->ValorTotal), d("9.51"))
        << "9.48 + 0.01 + coupon 3's 8 is not there" << a18->ValorTotal.texto().toStdString();
    ASSERT_NE(a("20100310", "ECF01", "0700"), nullptr);
    ASSERT_NE(a("20100310", "ECF01", "ISS"), nullptr);
    const Registro60A *desc = a("20100310", "ECF01", "DESC");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(shell::FArredonda(2, desc->ValorTotal), d("2.03"))
        << "the coupon's 2 plus 0.03 of item 2's cap";
    const Registro60A *canc = a("20100310", "ECF01", "CANC");
    ASSERT_NE(canc, nullptr);
    EXPECT_EQ(canc->ValorTotal, d("11")) << "a cancelled item (3) and a cancelled coupon (8)";
    EXPECT_EQ(a("20100310", "OUTRA", "1800"), nullptr) << "another branch's printer";

    int linhas0010 = 0;
    for (const Registro60D &r : dm.Tipo60D.linhas()) {
        if (r.CodProd == S("000010")) {
            ++linhas0010;
        }
        if (r.AliqICMS == S("ISS")) {
            EXPECT_TRUE(r.ValorICMS.zero() && r.BaseCalc.zero()) << "no ICMS on a service";
        }
    }
    EXPECT_EQ(linhas0010, 2) << "one 60D row per rate";
    int linhas60R = 0;
    for (const Registro60R &r : dm.Tipo60R.linhas()) {
        EXPECT_EQ(r.DtEmissao, S("032010"));
        linhas60R += r.CodProd == S("000010") ? 1 : 0;
    }
    EXPECT_EQ(linhas60R, 2) << "one 60R row per product and rate";
    ASSERT_EQ(dm.Tipo60I.tamanho(), 6);
    for (const Registro60I &r : dm.Tipo60I.linhas()) {
        EXPECT_NE(r.Cupom, S("000000"));
        if (r.Cupom == S("000002") && r.Item == S("001")) {
            EXPECT_EQ(r.ValorICMS, d("0.01")) << "taxed ICMS below a cent";
            EXPECT_EQ(r.BaseCalc, d("0.01"));
        }
        if (r.Cupom == S("000002") && r.Item == S("002")) {
            EXPECT_EQ(r.AliqICMS, S("CANC"));
        }
    }
    EXPECT_EQ(dm.Tipo75.tamanho(), 2) << "each product of 60D, 60I and 60R has its 75";

    dm.PPreparaTabelas();
    o.GeraSAPI = true;
    o.GeraReg60D = o.GeraReg60I = false;
    PVerificaECF(*cx, sessao(), o, dm);
    EXPECT_TRUE(dm.Tipo60R.vazia() && dm.Tipo60D.vazia() && dm.Tipo60I.vazia());
    EXPECT_FALSE(dm.Tipo60A.vazia());
}

TEST_F(ColetaECFBanco, DadosDaImpressoraReducaoZERegistrosGravados)
{
    for (const char *dia : {"2010-03-11", "2010-03-12", "2010-03-13", "2010-03-14"}) {
        const QString numero = QString::number(QDate::fromString(QLatin1String(dia), Qt::ISODate).day());
        cupom("01", "0001", numero.rightJustified(6, QLatin1Char('0')).toLatin1().constData(), dia, "0", "1");
        item("01", "0001", numero.rightJustified(6, QLatin1Char('0')).toLatin1().constData(), 1, "000010",
             "1", "10", "0.5", "18");
    }
    // Day 11: the printer's day data.
    cx->executar(
        S("INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, TOTVENDLIQ, CANCELAMENTO, DESCONTOS, "
          "GRADTOTAL) VALUES ('01', '0001', '2010-03-11', '0042', 10, 0, 0, 12345.67)"));
    // Day 12: rows kept by hand.
    cx->executar(
        S("INSERT INTO SINTEGRA60A (CODEMPRESA, NUMSERIE, DATAEMISSAO, ALIQICM, VALORTOTAL) VALUES ('01', "
          "'ECF01', '2010-03-12', 'F   ', 77)"));
    cx->executar(
        S("INSERT INTO SINTEGRA60M (CODEMPRESA, NUMSERIE, DATAEMISSAO, CUPOMINICIAL, REDUCAOZ, "
          "REINICIOOPERACAO, TOTALIZADORGERAL) VALUES ('01', 'ECF01', '2010-03-12', '000100', '000300', "
          "'002', 999)"));
    // Days 13 and 14: the mapa resumo's Z reductions, one without its number.
    cx->executar(S("INSERT INTO PARALIV (EMITEMAPARESUMO) VALUES ('S')"));
    cx->executar(
        S("INSERT INTO REDUCAOZ_C (NUMSERIE, DATAREDUCAO, TOTALIZADORGERAL, MAPARESUMO) VALUES ('ECF01', "
          "'2010-03-13', 500, 0)"));
    for (const char *icms : {"T1800", "F1", "F2", "ISS"}) {
        cx->executar(S("INSERT INTO REDUCAOZ_I (NUMSERIE, DATAREDUCAO, ICMS, VALORICMS) VALUES ('ECF01', "
                       "'2010-03-13', :I, 5)"),
                     {{S("I"), QLatin1String(icms)}});
    }

    PVerificaECF(*cx, sessao(), o, dm);

    ASSERT_EQ(dm.Tipo60M.tamanho(), 4);
    EXPECT_TRUE(dm.Tipo60M[0].ECFGeral);
    EXPECT_EQ(dm.Tipo60M[0].ReducaoZ, S("000042"));
    EXPECT_EQ(dm.Tipo60M[0].TotalizadorGeral, d("12345.67"));
    EXPECT_EQ(dm.Tipo60M[1].CupomInicial, S("000100")) << "the stored row wins";
    EXPECT_EQ(dm.Tipo60M[1].ReinicioOperacao, S("002"));
    EXPECT_EQ(dm.Tipo60M[1].CupomFinal, S("000012"));
    EXPECT_TRUE(dm.Tipo60M[2].ECFGeral) << "the Z reduction of the mapa resumo";
    EXPECT_EQ(dm.Tipo60M[2].TotalizadorGeral, d("500"));
    EXPECT_EQ(dm.Tipo60M[2].ReducaoZ, S("000014")) << "without the mapa's number, the last coupon + 1";
    EXPECT_TRUE(
        dm.Mensagens().contains(S("O Mapa resumo não foi emitido em: 13/03/2010 para o maquina 0001")));
    EXPECT_TRUE(dm.Mensagens().contains(S("A Redução Z não foi lançada em: 14/03/2010 para o maquina 0001")));
    EXPECT_FALSE(dm.Mensagens().join(QLatin1Char('|')).contains(S("11/03/2010")));

    ASSERT_NE(a("20100312", "ECF01", "F"), nullptr);
    EXPECT_EQ(a("20100312", "ECF01", "F")->ValorTotal, d("77"));
    EXPECT_EQ(a("20100312", "ECF01", "1800"), nullptr) << "stored rows leave the items out";
    EXPECT_EQ(a("20100312", "ECF01", "DESC"), nullptr);
    QStringList dia13;
    for (const Registro60A &r : dm.Tipo60A.linhas()) {
        if (r.DataEmissao == S("20100313")) {
            dia13 << r.AliqICMS;
        }
    }
    EXPECT_EQ(dia13, (QStringList{"F", "F", "ISS", "1800", "DESC"}))
        << "the Z totals, then the items' discount";
    ASSERT_NE(a("20100311", "ECF01", "1800"), nullptr);
    EXPECT_EQ(a("20100311", "ECF01", "1800")->ValorTotal, d("10.5"));
}

} // namespace
