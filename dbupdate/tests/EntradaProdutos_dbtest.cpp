#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

class EntradaProdutosTabelas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *p : {"000001", "000002"})
            cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, SUBSTRIB, CODTRIBUT00) "
                                        "VALUES (:P, 'PRODUTO', 'S', '060')"),
                         {{QStringLiteral("P"), S(p)}});
    }

    void cabecalho(const char *empresa, const char *fornec, const char *nf, const char *oc = "")
    {
        cx->executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMEROOC) "
                                    "VALUES (:E, :F, :N, :O)"),
                     {{QStringLiteral("E"), S(empresa)},
                      {QStringLiteral("F"), S(fornec)},
                      {QStringLiteral("N"), S(nf)},
                      {QStringLiteral("O"), S(oc)}});
    }

    void item(const char *nf, const char *prod, const char *grade, const char *quant)
    {
        cx->executar(
            QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, "
                           "QUANTIDADE) VALUES ('01', '000009', :N, :P, :G, :Q)"),
            {{QStringLiteral("N"), S(nf)},
             {QStringLiteral("P"), S(prod)},
             {QStringLiteral("G"), S(grade)},
             {QStringLiteral("Q"), D(quant)}});
    }

    QString um(const QString &sql) { return cx->consultar(sql).primeira().texto(u"V"); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// The key is branch, supplier and number: the same number from another supplier or at another
// branch is another entry; an NF-e number of 9 digits fits.
TEST_F(EntradaProdutosTabelas, ChaveDoCabecalhoEItensPorGrade)
{
    cabecalho("01", "000009", "123456789");
    cabecalho("01", "000008", "123456789");
    cabecalho("02", "000009", "123456789");
    EXPECT_THROW(cabecalho("01", "000009", "123456789"), db::ErroChaveDuplicada);
    EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) AS V FROM NFENTRC")), QStringLiteral("3"));

    // The defaults a new header carries.
    const db::Linha c =
        cx->consultar(QStringLiteral("SELECT * FROM NFENTRC WHERE CODFORNEC = '000008'")).primeira();
    EXPECT_EQ(c.texto(u"DESCONTOABATEICMS"), QStringLiteral("S"));
    EXPECT_EQ(c.texto(u"DESCBASEICMSST"), QStringLiteral("N"));
    EXPECT_EQ(c.decimal(u"VLRPARC12"), D("0"));
    EXPECT_EQ(c.texto(u"NFEIMP"), QStringLiteral("0"));

    // Three grades of one product are three items and share one row of ST paid outside.
    for (const char *g : {"0101", "0102", "0103"})
        item("123456789", "000001", g, "2");
    EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) AS V FROM NFENTRI")), QStringLiteral("3"));
    // An item keyed without ST carries 0, not null, into the sums of the cost formula.
    EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) AS V FROM NFENTRI WHERE VALORSUBSTRIB = 0")),
              QStringLiteral("3"));
    const QString st = QStringLiteral("INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD) "
                                      "VALUES ('01', '123456789', '000009', '000001')");
    cx->executar(st);
    EXPECT_THROW(cx->executar(st), db::ErroChaveDuplicada);
}

// An item keyed without its tax situation takes the product's; one keyed with it keeps it. Items
// are numbered in the order they are keyed, per entry, on insert and on an update that clears it.
TEST_F(EntradaProdutosTabelas, CstDoProdutoESequenciaDeDigitacao)
{
    cabecalho("01", "000009", "100");
    cabecalho("01", "000009", "200");
    item("100", "000001", "0000", "1");
    cx->executar(
        QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, "
                       "SUBSTRIB, CODTRIBUT) VALUES ('01', '000009', '100', '000002', '0000', 'N', '000')"));
    item("200", "000001", "0000", "1");
    const QString lista =
        QStringLiteral("SELECT LIST(NUMERONF || ':' || CODPROD || ':' || SUBSTRIB || CODTRIBUT || ':' || "
                       "SEQUENCIADIGITACAO, ' ') "
                       "AS V FROM (SELECT * FROM NFENTRI ORDER BY NUMERONF, SEQUENCIADIGITACAO)");
    EXPECT_EQ(um(lista), QStringLiteral("100:000001:S060:1 100:000002:N000:2 200:000001:S060:1"));

    cx->executar(QStringLiteral("UPDATE NFENTRI SET SEQUENCIADIGITACAO = 0 WHERE NUMERONF = '100' AND "
                                "CODPROD = '000001'"));
    EXPECT_EQ(um(lista), QStringLiteral("100:000002:N000:2 100:000001:S060:3 200:000001:S060:1"));
}

// Items of an entry tied to a purchase order move what the order's items have delivered, and the
// order closes when every item of every branch is delivered. The first delivery removes the order's
// forecast payables, and only those.
TEST_F(EntradaProdutosTabelas, OrdemDeCompraSegueAsEntradas)
{
    cx->executar(QStringLiteral("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, TEMPREVPAG, NUMORD, FECHADO) "
                                "VALUES ('000010', '000009', 'S', '000000000123', 'N')"));
    cx->executar(QStringLiteral("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE) "
                                "VALUES ('000010', '01', '000001', '0000', 10)"));
    cx->executar(QStringLiteral("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE) "
                                "VALUES ('000010', '01', '000002', '0000', 5)"));
    for (const char *numOrd : {"000000000123", "000000000999"}) {
        cx->executar(
            QStringLiteral("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD) "
                           "VALUES ('01', 'DP', :N, '000009', :N)"),
            {{QStringLiteral("N"), S(numOrd)}});
        cx->executar(
            QStringLiteral("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, "
                           "TIPOMOV) VALUES ('01', 'DP', :N, '000009', :N, 'I')"),
            {{QStringLiteral("N"), S(numOrd)}});
    }
    // Another supplier's title under the same operation number is not the order's forecast.
    cx->executar(QStringLiteral("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD) "
                                "VALUES ('01', 'DP', 'OUTRO', '000008', '000000000123')"));
    cx->executar(QStringLiteral("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, "
                                "TIPOMOV) VALUES ('01', 'DP', 'OUTRO', '000008', '000000000123', 'I')"));
    cabecalho("01", "000009", "300", "000010");
    cabecalho("01", "000009", "301"); // no order: moves nothing

    const QString estado = QStringLiteral(
        "SELECT (SELECT LIST(CODITEM || '=' || COALESCE(CAST(QUANTENTREGUE AS INTEGER), -1), ' ') FROM "
        "(SELECT * FROM OCITENS ORDER BY CODITEM)) || ' ' || FECHADO AS V FROM OCCABEC WHERE NUMEROOC = "
        "'000010'");
    const QString fechadaNa = QStringLiteral("EXECUTE PROCEDURE CONFEREOCFECHADAPOREMPRESA(:E, '000010')");

    item("301", "000001", "0000", "7");
    EXPECT_EQ(um(estado), QStringLiteral("000001=-1 000002=-1 N"));
    EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) AS V FROM DOCUPAG")), QStringLiteral("3"));

    item("300", "000001", "0000", "4");
    EXPECT_EQ(um(estado), QStringLiteral("000001=4 000002=-1 N"));
    EXPECT_EQ(um(QStringLiteral("SELECT LIST(NUMORD) AS V FROM DOCUPAG WHERE CODFORNEC = '000009'")),
              QStringLiteral("000000000999"));
    EXPECT_EQ(um(QStringLiteral("SELECT LIST(NUMORD) AS V FROM MOVIPAG WHERE CODFORNEC = '000009'")),
              QStringLiteral("000000000999"));
    for (const char *t : {"DOCUPAG", "MOVIPAG"})
        EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) AS V FROM %1 WHERE CODFORNEC = '000008'")
                         .arg(QLatin1String(t))),
                  QStringLiteral("1"))
            << t;

    cx->executar(QStringLiteral("UPDATE NFENTRI SET QUANTIDADE = 10 WHERE NUMERONF = '300'"));
    item("300", "000002", "0000", "5");
    EXPECT_EQ(um(estado), QStringLiteral("000001=10 000002=5 S"));
    EXPECT_EQ(cx->consultar(fechadaNa, {{QStringLiteral("E"), S("01")}}).primeira().texto(u"VFECHADO"),
              QStringLiteral("S"));
    EXPECT_EQ(cx->consultar(fechadaNa, {{QStringLiteral("E"), S("02")}}).primeira().texto(u"VFECHADO"),
              QStringLiteral("Z"));

    cx->executar(QStringLiteral("DELETE FROM NFENTRI WHERE NUMERONF = '300' AND CODPROD = '000002'"));
    EXPECT_EQ(um(estado), QStringLiteral("000001=10 000002=0 N"));
    EXPECT_EQ(cx->consultar(fechadaNa, {{QStringLiteral("E"), S("01")}}).primeira().texto(u"VFECHADO"),
              QStringLiteral("N"));

    // A single row of purchase parameters, the order's conference off.
    EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) || PAGARESTOQUEPELAOC || CONFERENCIAOC AS V FROM PARACMP "
                                "GROUP BY PAGARESTOQUEPELAOC, CONFERENCIAOC")),
              QStringLiteral("1N0"));
}

// Two stations entering invoices of the same order item: the second waits on the first's row and is
// refused while it stays open, then goes through; neither delivery is lost.
TEST_F(EntradaProdutosTabelas, DuasEstacoesNoMesmoItemDaOrdem)
{
    cx->executar(QStringLiteral(
        "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, FECHADO) VALUES ('000020', '000009', 'N')"));
    cx->executar(QStringLiteral("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE) "
                                "VALUES ('000020', '01', '000001', '0000', 10)"));
    cabecalho("01", "000009", "400", "000020");
    cabecalho("01", "000009", "401", "000020");
    auto outra = banco.conectar();
    {
        db::Transacao primeira(*cx);
        item("400", "000001", "0000", "3");
        db::Transacao segunda(*outra);
        EXPECT_THROW(
            outra->executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, "
                                           "CODGRADE, QUANTIDADE) VALUES ('01', '000009', '401', "
                                           "'000001', '0000', 4)")),
            db::ErroBanco);
        segunda.desfazer();
        primeira.confirmar();
    }
    outra->executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, "
                                   "QUANTIDADE) VALUES ('01', '000009', '401', '000001', '0000', 4)"));
    EXPECT_EQ(um(QStringLiteral(
                  "SELECT CAST(QUANTENTREGUE AS INTEGER) AS V FROM OCITENS WHERE NUMEROOC = '000020'")),
              QStringLiteral("7"));
}

} // namespace
