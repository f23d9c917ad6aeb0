#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Grades.h"
#include "shell/ui/UtilForms.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace shell;

namespace {

// A test of the same program that ended the application leaves every later modal loop to return
// at once: one short run of the application's own loop clears that.
using teste::preparaDialogoModal;

struct FormTeste
{
    QWidget form;
    QLineEdit *nome = new QLineEdit(&form);
    QLineEdit *data = new QLineEdit(&form);
    QLineEdit *fixo = new QLineEdit(&form);
    QCheckBox *marca = new QCheckBox(&form);
    QProgressBar *progresso = new QProgressBar(&form);
    FormTeste()
    {
        data->setInputMask(QStringLiteral("99/99/9999"));
        defineTag(fixo, -1);
        fixo->setText(QStringLiteral("não conta"));
        progresso->setRange(0, 100);
        progresso->setValue(0);
    }
};

} // namespace

TEST(UtilForms, GradesDeTexto)
{
    teste::aplicacao();
    QTableWidget g(10, 2);
    g.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Data")));
    const char *datas[] = {"01/01/2024", "31/12/2023", "15/06/2023"};
    for (int i = 0; i < 3; ++i) {
        g.setItem(i + 1, 0, new QTableWidgetItem(QLatin1String(datas[i])));
        g.setItem(i + 1, 1, new QTableWidgetItem(QString::number(i)));
    }
    g.setRowCount(4);
    POrdenaGrid(&g, 0, 2, 2);
    EXPECT_EQ(g.item(1, 0)->text(), QStringLiteral("15/06/2023"));
    EXPECT_EQ(g.item(3, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(FLocalizaLinhaGrid(&g, 0, -1, QStringLiteral("Data")), 0);
    EXPECT_EQ(FLocalizaLinhaGrid(&g, 0, 1, QStringLiteral("15/06/2023")), -1);
}

TEST(UtilForms, MemoLimitaLinhasDepoisDeQuebrar)
{
    teste::aplicacao();
    MensageiroGravador mensagens;
    TFDlgMemo d;
    d.MaximoLinhas = 3;
    d.LarguraLinha = 60;
    const QString cem = QString(50, QLatin1Char('a')) + QLatin1Char(' ') + QString(49, QLatin1Char('b'));
    d.Memo1()->setPlainText(cem + QStringLiteral("\nduas"));
    d.btOkClick(); // the long line wraps to two: three lines
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.lbLinhas()->text(), QStringLiteral("3 Linha(s)"));

    TFDlgMemo e;
    e.MaximoLinhas = 3;
    e.LarguraLinha = 60;
    e.Memo1()->setPlainText(cem + QStringLiteral("\nduas\ntres"));
    e.btOkClick();
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("A observação não pode conter mais do que 3 linhas!")});
    EXPECT_NE(e.result(), QDialog::Accepted);
}

TEST(UtilForms, SenhaEmMaiusculas)
{
    preparaDialogoModal();
    QString valor = QStringLiteral("antes");
    // The prompt by its title: another test may have left a window of its own.
    auto prompt = [](const QString &titulo) -> QWidget * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == titulo &&
                w->findChild<QLineEdit *>(QStringLiteral("Senha")))
                return w;
        return nullptr;
    };
    QTimer::singleShot(0, [&] {
        QWidget *p = prompt(QStringLiteral("Informe a Senha de Liberação"));
        ASSERT_TRUE(p);
        auto *e = p->findChild<QLineEdit *>(QStringLiteral("Senha"));
        e->clear();
        QTest::keyClicks(e, QStringLiteral("abc1"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    EXPECT_TRUE(FInputSenha(QStringLiteral("Informe a Senha de Liberação"), QStringLiteral("Senha:"), valor));
    EXPECT_EQ(valor, QStringLiteral("ABC1"));
    QTimer::singleShot(0, [&] {
        QWidget *p = prompt(QStringLiteral("T"));
        ASSERT_TRUE(p);
        QTest::keyClick(p, Qt::Key_Escape);
    });
    EXPECT_FALSE(FInputSenha(QStringLiteral("T"), QStringLiteral("Senha:"), valor));
    EXPECT_EQ(valor, QStringLiteral("ABC1"));
}

TEST(UtilForms, MostraContasDevolveAContaEscolhida)
{
    preparaDialogoModal();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(
        QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, ANALSINT) "
                       "VALUES (7, '1.1.01.001', 'CAIXA', 'D', 'A')"));
    MensageiroGravador mensagens;
    c->executar(QStringLiteral(
        "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, ANALSINT) "
        "VALUES (8, '1.1.01.002', 'BANCO DO POVO CONTA MOVIMENTO DA FILIAL CENTRO', 'D', 'A')"));
    TFMostraContas f(*c);
    f.filtro.NatLancamentos = QStringLiteral("D");
    bool inteiras = false;
    QTimer::singleShot(0, [&f, &inteiras] {
        // Every column in sight (or the window as wide as the screen), the longest description whole.
        QTableWidget *g = f.GridContas();
        int soma = 0;
        for (int k = 0; k < g->columnCount(); ++k)
            soma += g->columnWidth(k);
        int descricao = 0;
        for (int l = 0; l < g->rowCount(); ++l)
            descricao = std::max(descricao, g->fontMetrics().horizontalAdvance(g->item(l, 2)->text()));
        inteiras = (g->viewport()->width() >= soma || f.width() >= f.screen()->availableGeometry().width()) &&
                   g->columnWidth(2) >= descricao;
        QTest::keyClick(g, Qt::Key_Return);
    });
    f.exec();
    EXPECT_TRUE(inteiras);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Mostra Contas Débito"));
    EXPECT_EQ(f.ContaAnal, QStringLiteral("1.1.01.001"));
    EXPECT_EQ(f.ContaRedu, 7);

    TFMostraContas vazio(*c);
    vazio.filtro.NatLancamentos = QStringLiteral("C");
    vazio.exec();
    EXPECT_TRUE(vazio.ContaAnal.isEmpty());
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Não localizou nenhuma Conta de Crédito !")});
}
