#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFEntProd;
using compras::TFPesqEntProd;

namespace {

// The entry form on a database with supplier 000012 and its entry 123456789 of the movement date.
class TelaEntProd : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        cx->executar(
            S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS) VALUES ('901', "
              "'9', 'S', 'COMPRA', '2')"));
        cx->executar(S("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')"));
        cx->executar(
            S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
              "TOTALNF) VALUES ('01', '000012', '123456789', '901', '2026-03-15', '2026-03-14', 99.9)"));
    }
    void digita(const char *campo, const QString &texto)
    {
        QLineEdit *e = c<QLineEdit>(campo);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
};

} // namespace

TEST_F(TelaEntProd, AbreOciosaEnterAndaEscSaiDoModo)
{
    abre();
    EXPECT_EQ(form->windowTitle(), S("Entrada de Produtos"));
    const QTabWidget *abas = form->PageEntProd;
    ASSERT_EQ(abas->count(), 3);
    EXPECT_EQ(abas->tabText(0), S("Cabeçalho"));
    EXPECT_EQ(abas->tabText(1), S("Itens"));
    EXPECT_EQ(abas->tabText(2), S("Livros Fiscais"));
    EXPECT_EQ(focado(), S("BtInc"));
    EXPECT_FALSE(c("CodOper")->isEnabled());
    EXPECT_FALSE(c("BtOk")->isEnabled());

    tecla(Qt::Key_F2);
    EXPECT_EQ(form->BarraStatus->text(), S("Inclusão"));
    EXPECT_EQ(focado(), S("CodOper"));
    EXPECT_EQ(c<QLineEdit>("Dt_Entrada")->text(), S("15/03/2026"));
    EXPECT_FALSE(c("Dt_Entrada")->isEnabled());
    digita("CodOper", S("901"));
    tecla(Qt::Key_Return);
    EXPECT_NE(focado(), S("CodOper"));
    const QString depois = focado();
    tecla(Qt::Key_Up);
    EXPECT_EQ(focado(), S("CodOper"));
    EXPECT_FALSE(depois.isEmpty());
    // F12 acts in Inclusão, and does nothing once the mode is left.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->BarraStatus->text(), QString());
    EXPECT_TRUE(c("BtInc")->isEnabled());
    EXPECT_FALSE(c("CodOper")->isEnabled());
    EXPECT_TRUE(form->isVisible()); // Esc left the mode, not the window
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

// Dates are typed as bare digits: the mask lays them out, so "14032026" is not read as a two-digit year.
TEST_F(TelaEntProd, DataDigitadaSoComAlgarismos)
{
    abre();
    tecla(Qt::Key_F2);
    struct Caso
    {
        const char *digitado;
        const char *esperado;
    };
    for (const Caso &k : {Caso{"14032026", "14/03/2026"}, Caso{"10/03/2026", "10/03/2026"}}) {
        digita("Dt_Emissao", S(k.digitado));
        tecla(Qt::Key_Return);
        EXPECT_TRUE(mensagens.mensagens().empty()) << k.digitado;
        mensagens.limpa();
        EXPECT_EQ(c<QLineEdit>("Dt_Emissao")->text(), S(k.esperado)) << k.digitado;
    }
    // A blank date reaches the checks as blank, not as the mask's separators.
    digita("Dt_Emissao", QString());
    c<QLineEdit>("Dt_Emissao")->clear();
    tecla(Qt::Key_Return);
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_EQ(focado(), S("Dt_Emissao"));
}

// A sale-price setting that never writes prices, with no sale formula, opened an empty warning box.
TEST_F(TelaEntProd, AbreSemCaixaDeAvisoVazia)
{
    for (const char *atualizar : {"", "7", "0"}) {
        SCOPED_TRACE(atualizar);
        exec(S("UPDATE PARAFAT SET FORMULAPV = NULL, FORMULAPC = 'MF_CUSTO', ATUALIZARPV = '%1'")
                 .arg(QString::fromLatin1(atualizar)));
        delete form.data();
        mensagens.limpa();
        form = new compras::TFEntProd(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        for (const auto &m : mensagens.mensagens())
            EXPECT_FALSE(m.texto.trimmed().isEmpty()) << m.titulo.toStdString();
        const bool avisouFormula = mensagens.textos().join(QString()).contains(S("preço de sugestão"));
        EXPECT_EQ(avisouFormula, QByteArray(atualizar) == "0");
    }
}

// "&Transferência (n)" in Inclusão: enabled by a transfer operation while an invoice waits, not by another
// one.
TEST_F(TelaEntProd, TransferenciaHabilitadaPelaOperacaoDeTransferencia)
{
    exec(
        S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, TRANSFENTREFILIAIS, GERAREC, GERACTB, "
          "GERAPAGAR) VALUES ('951', '9', 'S', 'TRANSFERENCIA', 1, 'N', 'N', 'N')"));
    exec(S(
        "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO) VALUES ('02', '00000010', '1', "
        "'951', '51')"));
    exec(S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, XMLNAOASSINADO) VALUES ('02', '1', "
           "'00000010', '1', '<NFe/>')"));
    abre();
    QPushButton *b = c<QPushButton>("btTransferencia");
    EXPECT_EQ(b->text(), S("&Transferência (1)"));
    tecla(Qt::Key_F2);
    EXPECT_FALSE(b->isEnabled());
    for (const auto &[oper, habilitado] : {std::pair{"951", true}, std::pair{"901", false}}) {
        SCOPED_TRACE(oper);
        digita("CodOper", S(oper));
        tecla(Qt::Key_Return);
        EXPECT_EQ(b->isEnabled(), habilitado);
        c("CodOper")->setFocus();
    }
}

TEST_F(TelaEntProd, ConsultaPelaChaveENivelNaConsulta)
{
    nivel("2");
    abre();
    EXPECT_TRUE(c("BtInc")->isEnabled());
    EXPECT_FALSE(c("BtExc")->isEnabled());
    tecla(Qt::Key_F5);
    EXPECT_EQ(form->BarraStatus->text(), S("Consulta"));
    // The clerk types the key as it comes: number, Enter, supplier, Enter.
    EXPECT_EQ(focado(), S("NumeroNf"));
    QTest::keyClicks(QApplication::focusWidget(), S("123456789"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(focado(), S("CodFornec"));
    QTest::keyClicks(QApplication::focusWidget(), S("12"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    EXPECT_EQ(c<QLineEdit>("MostraFornec")->text(), S("DISTRIBUIDORA SUL"));
    EXPECT_EQ(c<QLineEdit>("TotalNf")->text(), S("99,90"));
    EXPECT_TRUE(c("BtAlt")->isEnabled());
    EXPECT_FALSE(c("BtExc")->isEnabled()); // level "2" does not delete
    EXPECT_FALSE(c("NumeroNf")->isEnabled());
}

TEST_F(TelaEntProd, AspasEmCadaCampoDigitadoNaoFazemMal)
{
    abre();
    tecla(Qt::Key_F2);
    int digitados = 0;
    for (QLineEdit *e : form->findChildren<QLineEdit *>())
        if (e->isEnabled() && e->isVisible() && !e->isReadOnly()) {
            e->setText(S("1'; --"));
            ++digitados;
        }
    EXPECT_GT(digitados, 30);
    c<QPushButton>("BtOk")->click();
    ASSERT_FALSE(mensagens.textos().isEmpty());
    // The header check refuses the quoted operation before anything is saved.
    EXPECT_EQ(mensagens.textos().last(), QString::fromUtf8(compras::kMsgOperacaoNaoCadastrada));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(c<QLineEdit>("CodOper")->text(), QString());

    // In Consulta the quoted key is looked up bound: not found, said so.
    mensagens.limpa();
    tecla(Qt::Key_F5);
    digita("CodFornec", S("1'"));
    digita("NumeroNf", S("9' OR '1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Cabeçalho não cadastrado para esta empresa.")});
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRC")).primeira().inteiro(u"N"), 1);
}

TEST_F(TelaEntProd, PesquisaMostraAListaEEscolheUmaEntrada)
{
    abre();
    QString dataIni, dataFim;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFPesqEntProd *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), S("Pesquisa de Entradas"));
        dataIni = d->DataIni->text();
        dataFim = d->DataFim->text();
        // Enter on an empty supplier opens the supplier search; left without a choice, the code stays empty.
        d->CodFornece->setFocus();
        QString busca;
        teste::quandoModal([&](QWidget *m) {
            busca = m->metaObject()->className();
            m->close();
        });
        QTest::keyClick(d->CodFornece, Qt::Key_Return);
        EXPECT_EQ(busca, S("cadastros::TFPesqFornece"));
        EXPECT_EQ(d->focusWidget(), d->CodFornece);
        EXPECT_TRUE(d->CodFornece->text().isEmpty());
        // A supplier of three digits is padded; a quote is just a code no supplier has.
        QTest::keyClicks(d->CodFornece, S("1'"));
        QTest::keyClick(d->CodFornece, Qt::Key_Return);
        d->CodFornece->setText(S("012"));
        QTest::keyClick(d->CodFornece, Qt::Key_Return);
        EXPECT_EQ(d->CodFornece->text(), S("000012"));
        EXPECT_EQ(d->MostraFornecedor->text(), S("DISTRIBUIDORA SUL"));
        // A final date before the initial one is refused as it is left with Enter.
        d->DataFim->setText(S("01/03/2026"));
        d->DataFim->setFocus();
        QTest::keyClick(d->DataFim, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->DataFim);
        d->DataFim->setText(S("15/03/2026"));
        d->BtOk->click();
    });
    tecla(Qt::Key_F8);
    EXPECT_EQ(dataIni, S("15/03/2026"));
    EXPECT_EQ(dataFim, S("15/03/2026"));
    ASSERT_EQ(mensagens.textos().size(), 2);
    EXPECT_EQ(mensagens.textos().first(), S("Fornecedor não cadastrado!"));
    EXPECT_TRUE(mensagens.textos().last().startsWith(S("Data final não pode ser menor que data inicial")))
        << mensagens.textos().last().toStdString();
    ASSERT_TRUE(form->GridNfEntrC->isVisible());
    EXPECT_FALSE(form->PageEntProd->isVisible());
    ASSERT_EQ(form->GridNfEntrC->rowCount(), 1);
    EXPECT_EQ(form->GridNfEntrC->item(0, 1)->text(), S("123456789"));
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->GridNfEntrC->isVisible());
    EXPECT_EQ(form->BarraStatus->text(), S("Consulta"));
    EXPECT_EQ(c<QLineEdit>("NumeroNf")->text(), S("123456789"));
    EXPECT_EQ(c<QLineEdit>("TotalNf")->text(), S("99,90"));

    // An empty period keeps the dialog open with its message; Esc twice closes it.
    mensagens.limpa();
    tecla(Qt::Key_Escape); // back to idle
    bool aberta = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFPesqEntProd *>(w);
        ASSERT_NE(d, nullptr);
        d->DataIni->setText(S("01/01/2020"));
        d->DataFim->setText(S("31/01/2020"));
        d->BtOk->click();
        aberta = d->isVisible();
        d->DataIni->setFocus();
        QTest::keyClick(d->DataIni, Qt::Key_Escape);
        QTest::keyClick(d->DataIni, Qt::Key_Escape);
    });
    tecla(Qt::Key_F8);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Não existem notas de entradas para este fornecedor neste período!")});
    EXPECT_FALSE(form->GridNfEntrC->isVisible());
    EXPECT_EQ(form->BarraStatus->text(), QString());
}

// At 1366x768 the payables history the header builds is shown whole, not cut by its field.
TEST_F(TelaEntProd, HistoricoCabeInteiro)
{
    abre();
    form->resize(1366, 700);
    QCoreApplication::processEvents();
    auto *h = c<QLineEdit>("HistPagar");
    const QString historico = S("REF. NF \"123456789\" EMITIDA EM 14/03/2026 - DISTRIBUIDORA SUL");
    EXPECT_GE(h->contentsRect().width() - 8, h->fontMetrics().horizontalAdvance(historico));
}

// The search keyed with Enter alone: each Enter moves on, and Enter on "&Ok" searches.
TEST_F(TelaEntProd, PesquisaSoComEnter)
{
    abre();
    QStringList focos;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFPesqEntProd *>(w);
        ASSERT_NE(d, nullptr);
        d->CodFornece->setFocus();
        QTest::keyClicks(d->CodFornece, S("12"));
        for (int i = 0; i < 5 && d->isVisible(); ++i) {
            focos << d->focusWidget()->objectName();
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        }
        if (d->isVisible())
            d->reject();
    });
    tecla(Qt::Key_F8);
    EXPECT_EQ(focos,
              (QStringList{S("CodFornece"), S("DataIni"), S("DataFim"), S("CkDataEmissao"), S("BtOk")}));
    ASSERT_TRUE(form->GridNfEntrC->isVisible());
    EXPECT_EQ(form->GridNfEntrC->rowCount(), 1);
}

// In Inclusão the number is followed by the supplier, as in the consultation: Enter passes over the
// series, model and buttons beside the number.
TEST_F(TelaEntProd, InclusaoEnterNoNumeroVaiAoFornecedor)
{
    abre();
    tecla(Qt::Key_F2);
    digita("CodOper", S("901"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(mensagens.mensagens().empty());
    digita("NumeroNf", S("555"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty()) << mensagens.textos().join(S(" | ")).toStdString();
    EXPECT_EQ(focado(), S("CodFornec"));
    EXPECT_EQ(c<QLineEdit>("NumeroNf")->text(), S("555"));
    EXPECT_EQ(form->BarraStatus->text(), S("Inclusão"));
}

// Looked at by a developer: the form in a real window (CORVANE_OLHAR_TELA=1).
// A header field is checked when it is left with Enter, not with Tab; "&Ok" runs the whole header check
// and focuses the field of its first refusal.
TEST_F(TelaEntProd, CampoChecadoSoNoEnterEOkChecaOCabecalho)
{
    abre();
    tecla(Qt::Key_F2);
    ASSERT_EQ(focado(), S("CodOper"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, QString::fromUtf8(compras::kMsgOperacaoEmBranco));
    EXPECT_EQ(focado(), S("CodOper"));
    mensagens.limpa();

    digita("CodOper", S("1"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, QString::fromUtf8(compras::kMsgOperacaoNaoCadastrada));
    EXPECT_TRUE(c<QLineEdit>("CodOper")->text().isEmpty()) << "cleared";
    mensagens.limpa();

    digita("CodOper", S("901"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty());
    digita("DescPerc", S("100"));
    QTest::keyClick(c("DescPerc"), Qt::Key_Tab);
    EXPECT_TRUE(mensagens.mensagens().empty()) << "Tab leaves without the check";
    digita("DescPerc", S("100"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, QString::fromUtf8(compras::kMsgDescPercMaior100));
    EXPECT_EQ(focado(), S("DescPerc"));
    mensagens.limpa();

    digita("DescPerc", S("0"));
    c<QPushButton>("BtOk")->click();
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_EQ(mensagens.mensagens()[0].texto, QString::fromUtf8(compras::kMsgFornecedorEmBranco));
    EXPECT_EQ(focado(), S("CodFornec"));
}

TEST_F(TelaEntProd, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    abre();
    form->resize(1000, 640);
    while (form && form->isVisible())
        QTest::qWait(100);
}

// "&Ok" with an order of serial products to import whole: said, and the entry is abandoned.
TEST_F(TelaEntProd, OrdemComSerieImportadaInteiraCancelaAEntrada)
{
    cx->executar(S("UPDATE PARAFAT SET CONTROLESERIE = 'S', IMPORTAROC = 'C'"));
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000124', 'TV', 'S')"));
    cx->executar(S("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, FECHADO) VALUES ('000042', '000012', 'N')"));
    cx->executar(S("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, QUANTENTREGUE) "
                   "VALUES ('000042', '01', '000124', '0000', 5, 0)"));
    abre();
    tecla(Qt::Key_F2);
    ASSERT_EQ(form->BarraStatus->text(), S("Inclusão"));
    digita("CodOper", S("901"));
    digita("NumeroNf", S("777"));
    digita("CodFornec", S("000012"));
    c<QLineEdit>("NumeroOc")->setText(S("000042"));
    c<QPushButton>("BtOk")->click();
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().first(), QString::fromUtf8(compras::kMsgOcSerieImportacaoCompleta));
    EXPECT_NE(form->BarraStatus->text(), S("Inclusão"));
    EXPECT_TRUE(c("BtInc")->isEnabled());
}

// NumeroOc left with the same order: Enter checks it and abandons the entry when the serial products
// would be imported whole; Tab leaves without the check; a partial import is accepted and padded.
TEST_F(TelaEntProd, OrdemComSerieNaSaidaDoNumeroDaOrdem)
{
    cx->executar(S("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000124', 'TV', 'S')"));
    cx->executar(S("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, FECHADO) VALUES ('000042', '000012', 'N')"));
    cx->executar(S("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, QUANTENTREGUE) "
                   "VALUES ('000042', '01', '000124', '0000', 5, 0)"));
    struct Caso
    {
        const char *importacao;
        int tecla;
        bool abandona;
        const char *numeroDepois;
    };
    // An operation that receives purchase orders: its Enter enables NumeroOc.
    cx->executar(S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, BAIXAORC) "
                   "VALUES ('902', '9', 'S', 'COMPRA COM OC', '2', 'S')"));
    // The order's supplier is checked once the order is accepted: a valid one.
    cx->executar(S("UPDATE FORNECE SET CGCCPF = '11222333000181', PESSOA_FJ = 'J', INSCEST = 'ISENTO' WHERE "
                   "CODFORNEC = '000012'"));
    const Caso casos[] = {
        {"C", Qt::Key_Return, true, ""},
        {"C", Qt::Key_Tab, false, "42"},
        {"P", Qt::Key_Return, false, "000042"},
    };
    abre();
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.importacao) + " " + std::to_string(k.tecla));
        cx->executar(S("UPDATE PARAFAT SET IMPORTAROC = '%1'").arg(QString::fromLatin1(k.importacao)));
        tecla(Qt::Key_F2);
        ASSERT_EQ(form->BarraStatus->text(), S("Inclusão"));
        digita("CodOper", S("902"));
        tecla(Qt::Key_Return);
        digita("NumeroNf", S("777"));
        digita("CodFornec", S("000012"));
        ASSERT_TRUE(c("NumeroOc")->isEnabled());
        digita("NumeroOc", S("42"));
        mensagens.limpa();
        tecla(k.tecla);
        if (k.abandona) {
            ASSERT_EQ(mensagens.textos().size(), 1);
            EXPECT_EQ(mensagens.textos().first(), QString::fromUtf8(compras::kMsgOcSerieImportacaoCompleta));
            EXPECT_EQ(form->BarraStatus->text(), QString());
            EXPECT_TRUE(c("BtInc")->isEnabled());
            EXPECT_FALSE(c("NumeroOc")->isEnabled());
        } else {
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
            EXPECT_EQ(form->BarraStatus->text(), S("Inclusão"));
            EXPECT_EQ(c<QLineEdit>("NumeroOc")->text(), QString::fromLatin1(k.numeroDepois));
            tecla(Qt::Key_Escape);
            ASSERT_EQ(form->BarraStatus->text(), QString());
        }
    }
}
