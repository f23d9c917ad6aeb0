#include "billing/digitacao/ContabilEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

using namespace faturamento;

namespace {

class ContabilEntradaTest : public teste::BancoEntrada
{
public:
    LinhaLancCtb lanc(int sequencia, const char *natureza, const char *valor)
    {
        LinhaLancCtb l;
        l.codEmpresa = S("01");
        l.numeroLanc = 77;
        l.sequencia = sequencia;
        l.contaRedu = 10;
        l.contaAnal = S("1.1.01.001");
        l.natureza = S(natureza);
        l.valorLanc = D(valor);
        l.dtLanc = QDate(2026, 3, 10);
        l.historico = S("NF 00000123");
        return l;
    }
    QStringList saldos()
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT ANOMES, CONTAANAL, CAST(SALDO AS NUMERIC(18,2)) FROM SALDOSCB "
                                    "WHERE CODEMPRESA = '01' ORDER BY ANOMES"));
    }
};

TEST_F(ContabilEntradaTest, LocalizacoesDaContabilidade)
{
    exec("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) VALUES ('01', '001', "
         "'FFATURA', 'N')");
    db::Resultado c, i;
    EXPECT_FALSE(FLocaliza_IntContabil(*cx, S("01"), S("001"), c, i)); // no rows of the integration yet
    exec("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, FORM, DEBITO, CREDITO, CODIGOHIS) VALUES ('01', "
         "'001', "
         "'FFATURA', '1', '2', '00001')");
    EXPECT_TRUE(FLocaliza_IntContabil(*cx, S("01"), S("001"), c, i));
    EXPECT_EQ(i.primeira().texto(u"CODIGOHIS"), S("00001"));
    EXPECT_FALSE(FLocaliza_IntContabil(*cx, S("02"), S("001"), c, i));

    QString anal;
    EXPECT_FALSE(FLocaliza_ContaCt(*cx, 10, anal));
    exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL) VALUES (10, '1.1.01.001')");
    ASSERT_TRUE(FLocaliza_ContaCt(*cx, 10, anal));
    EXPECT_EQ(anal, S("1.1.01.001"));
}

// An entry posted moves the month's balance, its deletion takes it back out; a refused insertion
// is told with the notice and leaves no balance behind once the caller rolls back.
TEST_F(ContabilEntradaTest, LancamentosMantemSaldos)
{
    exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, NATSALDO) VALUES (10, '1.1.01.001', 'D')");
    cx->iniciarTransacao();
    PIncluiLancCtb(*cx, lanc(1, "D", "100"));
    PIncluiLancCtb(*cx, lanc(2, "C", "30"));
    cx->confirmarTransacao();
    const QStringList depois = saldos();
    ASSERT_FALSE(depois.isEmpty());
    EXPECT_TRUE(depois.first().startsWith(S("202603|1.1.01.001|"))) << depois.first().toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM LANCCTB WHERE NUMEROLANC = 77")),
              QStringList{S("2")});

    cx->iniciarTransacao();
    try {
        PIncluiLancCtb(*cx, lanc(1, "D", "5"));
        ADD_FAILURE() << "a repeated sequence was accepted";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(
            S("Atenção!!! A integração contábil dessa nota não poderá ser incluída. Motivo:\r")));
    }
    cx->desfazerTransacao();
    EXPECT_EQ(saldos(), depois);

    cx->iniciarTransacao();
    PExcluiLancCtb(*cx, S("01"), 77);
    cx->confirmarTransacao();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM LANCCTB WHERE NUMEROLANC = 77")),
              QStringList{S("0")});
    for (const QString &s : saldos())
        EXPECT_TRUE(s.endsWith(S("|0.00"))) << s.toStdString();
    // Outside a transaction the writers refuse: each balance would be written on its own.
    EXPECT_THROW(PIncluiLancCtb(*cx, lanc(3, "D", "1")), db::ErroUso);
}

// A duplicate invoice 00000123 while 00000124 exists: the message names 123 and the next free, 125.
TEST_F(ContabilEntradaTest, NotaDuplicadaNomeiaAProximaLivre)
{
    for (const char *n : {"00000123", "00000124"})
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', :N, 'U')"), {{S("N"), S(n)}});
    exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('02', '00000125', 'U')");
    EXPECT_EQ(FProximaNfLivre(*cx, S("01"), S("123")), S("00000125"));
    const auto insere = [&] {
        exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000123', 'U')");
    };
    try {
        PInsereNfSaidC(*cx, S("01"), S("00000123"), insere);
        ADD_FAILURE() << "the duplicate went in";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("O Nº de NF \"00000123\" já foi cadastrado!\rFavor, informar corretamente o nº de "
                    "NF nas configurações.\rO próximo nº de NF disponível é 00000125."));
    }
    // Another refusal goes through as the database gave it.
    EXPECT_THROW(
        PInsereNfSaidC(*cx, S("01"), S("1"), [&] { exec("INSERT INTO NFSAIDC (CODEMPRESA) VALUES ('01')"); }),
        db::ErroBanco);
}

} // namespace
