#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFEntProd;

namespace {

// A branch that controls batches and serials; entry 123456789 of supplier 000012 brought two batteries
// with their batch and serials, one of them sold since.
class LotesSeriesEntProd : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        if (cx->executar(S("UPDATE PARAFAT SET CONTROLELOTE = 'S', CONTROLESERIE = 'S'")) == 0)
            exec(S("INSERT INTO PARAFAT (CONTROLELOTE, CONTROLESERIE) VALUES ('S', 'S')"));
        exec(S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS) VALUES ('901', "
               "'9', 'S', 'COMPRA', '2')"));
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')"));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CONTROLELOTE, CONTROLESERIE) VALUES "
               "('000300', 'BATERIA', 0, 'S', 'S')"));
        exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
               "TOTALNF) VALUES ('01', '000012', '123456789', '901', '2026-03-15', '2026-03-14', 200)"));
        exec(S("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, "
               "PRECONF) VALUES ('01', '123456789', '000012', '000300', '0000', 2, 100)"));
        exec(S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
               "DT_VALIDADE) VALUES ('01', '01', '000012', '123456789', '000300', 'L-2026-03', 2, "
               "'2028-03-31')"));
        for (const char *n : {"BX100", "BX101"})
            exec(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                   "MOVATUAL) VALUES ('%1', '000300', '01', '01', '123456789', '000012', '%2')")
                     .arg(S(n), S(n) == S("BX100") ? S("S") : S("N")));
        exec(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
               "MOVATUAL) VALUES ('BX101', '000300', '01', '51', 'PV9', '00000001', 'S')"));
    }
};

} // namespace

TEST_F(LotesSeriesEntProd, ItemConsultadoMostraSeusLotesESeries)
{
    form = new TFEntProd(*cx);
    form->show();
    QApplication::setActiveWindow(form);
    QCoreApplication::processEvents();
    QTest::qWait(20); // the activation's warnings of an unset branch
    mensagens.limpa();
    teste::teclaNoForm(form, Qt::Key_F5);
    QTest::keyClicks(QApplication::focusWidget(), S("123456789"));
    teste::teclaNoForm(form, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), S("12"));
    teste::teclaNoForm(form, Qt::Key_Return);
    ASSERT_EQ(qobject_cast<QLineEdit *>(form->controle(S("MostraFornec")))->text(), S("DISTRIBUIDORA SUL"));
    form->PageEntProd->setCurrentIndex(1);
    QCoreApplication::processEvents();

    auto *lotes = form->findChild<QTableWidget *>(S("GridLotes"));
    auto *series = form->findChild<QListWidget *>(S("ListaSeries"));
    ASSERT_TRUE(lotes && series);
    EXPECT_TRUE(lotes->isVisible());
    ASSERT_EQ(lotes->rowCount(), 1);
    EXPECT_EQ(lotes->item(0, 0)->text(), S("L-2026-03"));
    EXPECT_EQ(lotes->item(0, 1)->text(), S("2,000"));
    EXPECT_EQ(lotes->item(0, 3)->text(), S("31/03/2028"));
    EXPECT_TRUE(series->isVisible());
    ASSERT_EQ(series->count(), 2);
    EXPECT_EQ(series->item(0)->text(), S("BX100"));
    EXPECT_EQ(series->item(1)->text(), S("BX101 (bloqueado)"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    // CORVANE_OLHAR_TELA=1: the window stays up to be looked at until it is closed.
    while (qEnvironmentVariable("CORVANE_OLHAR_TELA") == QLatin1String("1") && form && form->isVisible())
        QTest::qWait(100);
}
