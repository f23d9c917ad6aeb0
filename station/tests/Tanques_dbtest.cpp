// The tank as a grade of its fuel: what a save and a deletion leave in GRADE, PRODGRADE and
// PRODUTO, in one transaction, and what keeps a tank from being deleted.
#include "BasePosto.h"

using testeposto::BasePosto;

namespace {

class TanquesTest : public BasePosto
{
protected:
    QString prodGrades()
    {
        QStringList r;
        for (const db::Linha &l : cx->consultar(
                 QStringLiteral("SELECT CODPROD, CODGRADE FROM PRODGRADE ORDER BY CODPROD, CODGRADE")))
            r << l.texto(u"CODPROD") + QLatin1Char('/') + l.texto(u"CODGRADE");
        return r.join(u' ');
    }
};

} // namespace

TEST_F(TanquesTest, CodigoEGrade)
{
    const struct
    {
        const char *digitado, *guardado;
        bool valido;
        const char *grade;
    } casos[] = {
        {"01/02", "01/02", true, "0102"}, {"1/2", "01/02", true, "0102"}, {"0102", "01/02", true, "0102"},
        {"ab/c1", "AB/C1", true, "ABC1"}, {"01/", "01/", false, ""},      {"1234/5", "1234/05", false, ""},
    };
    for (const auto &c : casos) {
        const QString guardado = posto::FNormalizaCodigoPar(QString::fromLatin1(c.digitado));
        EXPECT_EQ(guardado, QString::fromLatin1(c.guardado)) << c.digitado;
        EXPECT_EQ(posto::FCodigoParValido(guardado), c.valido) << c.digitado;
        if (c.valido) {
            EXPECT_EQ(posto::FGradeDoTanque(guardado), QString::fromLatin1(c.grade)) << c.digitado;
        }
    }
}

// 01/02 of 000045 makes grade 0102, the link and the product's grade mark; branch 02's 01/02
// reuses both; deleting branch 01's keeps them while branch 02's exists, the last one takes them.
TEST_F(TanquesTest, GradeDoTanqueEntreFiliais)
{
    ASSERT_EQ(gravaTanque(tanque("01", "01/02", "45")), QString());
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = '0102'"))
                  .primeira()
                  .texto(u"DESCRICAO"),
              QStringLiteral("TANQUE GASOLINA")); // the grade's column is 15 wide
    EXPECT_EQ(prodGrades(), QStringLiteral("000045/0102"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = '000045'"))
                  .primeira()
                  .inteiro(u"GRADE"),
              1);
    EXPECT_EQ(conta(QStringLiteral("MOVLOG WHERE NOMETAB = 'TANQUES' AND CHAVE = '0101/02'")), 1);
    EXPECT_EQ(conta(QStringLiteral("MVINTEG WHERE TABELA = 'TANQUES' AND CHAVE = '01;01/02' AND ACAO = 'I'")),
              1);
    EXPECT_EQ(conta(QStringLiteral("MVINTEG WHERE TABELA = 'GRADE' AND ACAO = 'I'")), 1);
    EXPECT_EQ(conta(QStringLiteral("MVINTEG WHERE TABELA = 'PRODGRADE' AND CHAVE = '000045;0102'")), 1);

    ASSERT_EQ(gravaTanque(tanque("02", "01/02", "000045")), QString());
    EXPECT_EQ(conta(QStringLiteral("GRADE WHERE CODGRADE = '0102'")), 1);
    EXPECT_EQ(prodGrades(), QStringLiteral("000045/0102"));
    EXPECT_EQ(conta(QStringLiteral("MVINTEG WHERE TABELA = 'GRADE'")), 1); // nothing new written

    ASSERT_EQ(excluiTanque("01", "01/02"), QString());
    EXPECT_EQ(conta(QStringLiteral("TANQUES")), 1);
    EXPECT_EQ(conta(QStringLiteral("GRADE WHERE CODGRADE = '0102'")), 1);
    EXPECT_EQ(prodGrades(), QStringLiteral("000045/0102"));

    ASSERT_EQ(excluiTanque("02", "01/02"), QString());
    EXPECT_EQ(conta(QStringLiteral("GRADE")), 0);
    EXPECT_EQ(prodGrades(), QString());
    EXPECT_EQ(conta(QStringLiteral("MOVLOG WHERE NOMETAB = 'PRODGRADE' AND ACAO = 'Exclusão'")), 1);
    EXPECT_EQ(conta(QStringLiteral("MOVLOG WHERE NOMETAB = 'GRADE' AND ACAO = 'Exclusão'")), 1);
    EXPECT_EQ(conta(QStringLiteral("MVINTEG WHERE TABELA = 'TANQUES' AND ACAO = 'E'")), 2);
}

// A grade another product also has stays when its tank goes.
TEST_F(TanquesTest, GradeDeOutroProdutoFica)
{
    ASSERT_EQ(gravaTanque(tanque("01", "01/02", "45")), QString());
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000099', '0102')");
    ASSERT_EQ(excluiTanque("01", "01/02"), QString());
    EXPECT_EQ(conta(QStringLiteral("GRADE WHERE CODGRADE = '0102'")), 1);
    EXPECT_EQ(prodGrades(), QStringLiteral("000099/0102"));
}

// A product change swaps the link and keeps the grade; a tank with sales keeps its product.
TEST_F(TanquesTest, TrocaDeProduto)
{
    ASSERT_EQ(gravaTanque(tanque("01", "01/02", "000045")), QString());
    ASSERT_EQ(gravaTanque(tanque("01", "01/02", "000046"), "A"), QString());
    EXPECT_EQ(prodGrades(), QStringLiteral("000046/0102"));
    EXPECT_EQ(conta(QStringLiteral("GRADE WHERE CODGRADE = '0102'")), 1);
    EXPECT_EQ(conta(QStringLiteral("MVINTEG WHERE TABELA = 'TANQUES' AND ACAO = 'A'")), 1);

    // Branch 02's tank still draws 000046 from grade 0102: branch 01's change keeps that link.
    ASSERT_EQ(gravaTanque(tanque("02", "01/02", "000046")), QString());
    ASSERT_EQ(gravaTanque(tanque("01", "01/02", "000045"), "A"), QString());
    EXPECT_EQ(prodGrades(), QStringLiteral("000045/0102 000046/0102"));

    sql("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE) "
        "VALUES ('01', '0001', '000001', 1, '000045', '0102')");
    EXPECT_TRUE(posto::FTanqueTemVendas(*cx, QStringLiteral("01/02"), QStringLiteral("000045")));
    EXPECT_FALSE(gravaTanque(tanque("01", "01/02", "000046"), "A").isEmpty());
    EXPECT_EQ(prodGrades(), QStringLiteral("000045/0102 000046/0102"));
}

// A product that is not a fuel, or not registered, is refused and nothing is written.
TEST_F(TanquesTest, ProdutoRecusado)
{
    const struct
    {
        const char *produto, *grupo, *recusa;
    } casos[] = {
        {"000099", "007", "Nesta operação só serão aceitos produtos do grupo 007 !"},
        {"123", "007", "Produto não cadastrado !"},
        // No fuel group set: the refusal names the missing setting, not an empty group.
        {"45", "",
         "O grupo de combustíveis desta filial não está configurado: informe-o no campo \"Grupo de "
         "Combustíveis\" dos parâmetros do posto (página Geral)!"},
        {"45", " ",
         "O grupo de combustíveis desta filial não está configurado: informe-o no campo \"Grupo de "
         "Combustíveis\" dos parâmetros do posto (página Geral)!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.produto);
        const QString grupo = QString::fromLatin1(c.grupo);
        EXPECT_EQ(posto::FRecusaProdutoTanque(*cx, QString::fromLatin1(c.produto), grupo),
                  QString::fromUtf8(c.recusa));
        EXPECT_EQ(gravaTanque(tanque("01", "01/02", c.produto), "I", grupo), QString::fromUtf8(c.recusa));
    }
    EXPECT_EQ(conta(QStringLiteral("TANQUES")), 0);
    EXPECT_EQ(conta(QStringLiteral("GRADE")), 0);
    EXPECT_EQ(conta(QStringLiteral("MVINTEG")), 0);
    EXPECT_EQ(posto::FRecusaProdutoTanque(*cx, QStringLiteral("45"), QStringLiteral("007")), QString());
}

// Sales, a nozzle, a measurement or ledger rows of the tank's grade each keep it; rows of another
// branch do not.
TEST_F(TanquesTest, ExclusaoRecusada)
{
    const QString kMensagem =
        QStringLiteral("Existem movimentos deste tanque. O tanque não pode ser excluído!");
    const char *movimentos[] = {
        "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE) "
        "VALUES ('02', '0001', '000001', 1, '000045', '0102')",
        "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('01', '01/01', '01/02')",
        "INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO) VALUES ('01', '01/02', "
        "'2026-12-01', '00')",
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, "
        "DOCUMENTO) VALUES ('01', '000045', '0102', '2026-12-01', 'F', '0001', '01', '1')",
    };
    ASSERT_EQ(gravaTanque(tanque("01", "01/02", "45")), QString());
    for (const char *m : movimentos) {
        cx->iniciarTransacao();
        cx->executar(QString::fromUtf8(m));
        EXPECT_EQ(posto::FMotivoTanqueNaoExclui(*cx, QStringLiteral("01"), QStringLiteral("01/02")),
                  kMensagem)
            << m;
        EXPECT_THROW(posto::PExcluiTanque(*cx, sessao, QStringLiteral("01"), QStringLiteral("01/02")),
                     shell::ErroNegocio);
        cx->desfazerTransacao();
    }
    // The same rows of another branch's tank leave this one free.
    sql("INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('02', '01/01', '01/02')");
    sql("INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO) VALUES ('02', '01/02', "
        "'2026-12-01', '00')");
    EXPECT_EQ(excluiTanque("01", "01/02"), QString());
}

// A failure half-way takes the whole save back: the tank is not left without its grade.
TEST_F(TanquesTest, UmaTransacao)
{
    // The link is refused by the database after the tank and grade rows were written.
    sql("ALTER TABLE PRODGRADE ADD CONSTRAINT CK_TESTE CHECK (CODGRADE <> '0102')");
    EXPECT_FALSE(gravaTanque(tanque("01", "01/02", "45")).isEmpty());
    EXPECT_EQ(conta(QStringLiteral("TANQUES")), 0);
    EXPECT_EQ(conta(QStringLiteral("GRADE")), 0);
    EXPECT_EQ(conta(QStringLiteral("MVINTEG")), 0);
    EXPECT_EQ(conta(QStringLiteral("MOVLOG")), 0);
}
