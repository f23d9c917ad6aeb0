#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "stock/ui/ImpEntSai.h"
#include "stock/ui/MovEnSai.h"
#include "stock/ui/tests/FormEstoqueTeste.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class ImpEntSaiFormTest : public teste::FormEstoqueTeste<TFImpEntSai>
{
protected:
    void SetUp() override
    {
        abre({
            "DELETE FROM PARAFAT",
            "INSERT INTO PARAFAT (DECIMAISQTDEENT, DECIMAISVLRENT, CONTROLESERIE, CONTROLEGRADE) VALUES "
            "(0, 2, 'S', 'S')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, GRADE, ATIVO) VALUES ('000001', "
            "'OLEO 1L', 'UN', 0, 'S')",
            "INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, CODGRADE, "
            "QUANTIDADE, VALORUNIT) VALUES ('01', '2025-03-05', 'E', 'A1', '000001', '0000', 4, 2)",
            "INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, CODGRADE, "
            "QUANTIDADE, VALORUNIT) VALUES ('01', '2025-03-06', 'S', 'B1', '000001', '0000', 1, 2)",
        });
        form->PImprime = [this](const std::vector<LinhaImpEntSai> &linhas) {
            impressos.push_back({linhas.size(), form->filtro()});
            if (duranteImpressao)
                duranteImpressao();
            return true;
        };
    }
    void digita(QWidget *campo, const char *t)
    {
        campo->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(campo))
            e->selectAll();
        QTest::keyClicks(campo, QString::fromUtf8(t));
        QTest::keyClick(campo, Qt::Key_Return);
    }

    // The report windows open besides the fixture's own.
    QList<TFImpEntSai *> abertos() const
    {
        QList<TFImpEntSai *> r;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *t = qobject_cast<TFImpEntSai *>(w);
            for (TFImpEntSai *c : t ? QList<TFImpEntSai *>{t} : w->findChildren<TFImpEntSai *>())
                if (c != form.data())
                    r << c;
        }
        return r;
    }

    std::vector<std::pair<std::size_t, FiltroImpEntSai>> impressos;
    std::function<void()> duranteImpressao;
};

// The fields left with Enter: empty dates take their defaults, a wrong or reversed date is refused
// and emptied, "T" is no kind here, a kind chosen turns the product totals off.
TEST_F(ImpEntSaiFormTest, CamposConferidosAoSairComEnter)
{
    EXPECT_TRUE(form->GrupoGrade->isVisibleTo(form)) << "grade control shows the grade options";
    ASSERT_EQ(foco(), form->Dt_Movimento);
    struct Caso
    {
        QWidget *campo;
        const char *digitado;
        const char *mensagem; // nullptr: accepted
        const char *fica;     // the field's text afterwards
        QWidget *focoDepois;
    } casos[] = {
        {form->Dt_Movimento, "", nullptr, "01/01/1901", form->Dt_Movimento2},
        {form->Dt_Movimento2, "", nullptr, "01/01/2999", form->TipoMov},
        {form->Dt_Movimento, "10032025", nullptr, "10/03/2025", form->Dt_Movimento2},
        {form->Dt_Movimento2, "01032025", "Data movimento final não pode ser inferior a data inicial.", "",
         form->Dt_Movimento2},
        {form->Dt_Movimento, "99992025", "Data inicial inválida!", "", form->Dt_Movimento},
        {form->TipoMov, "T", "Tipo inválido!", "", form->TipoMov},
        {form->TipoMov, "s", nullptr, "S", form->Documento},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + " / " + (c.mensagem ? c.mensagem : ""));
        msg.limpa();
        digita(c.campo, c.digitado);
        EXPECT_EQ(msg.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        if (auto *d = qobject_cast<shell::EditorData *>(c.campo); d && !*c.fica)
            EXPECT_TRUE(d->vazio()) << d->text().toStdString();
        else
            EXPECT_EQ(static_cast<QLineEdit *>(c.campo)->text(), S(c.fica));
        EXPECT_EQ(foco(), c.focoDepois);
    }
    EXPECT_EQ(form->MostraMovimento->currentText(), S("Saída"));
    EXPECT_FALSE(form->TotalizarPorProduto->isEnabled()) << "totals by product only over every kind";

    // Typing the kind away again gives the totals back; a tick is cleared when a kind comes.
    form->TipoMov->setFocus();
    form->TipoMov->selectAll();
    QTest::keyClick(form->TipoMov, Qt::Key_Backspace);
    EXPECT_TRUE(form->TotalizarPorProduto->isEnabled());
    form->TotalizarPorProduto->setChecked(true);
    QTest::keyClicks(form->TipoMov, QStringLiteral("e"));
    EXPECT_EQ(form->MostraMovimento->currentText(), S("Entrada"));
    EXPECT_FALSE(form->TotalizarPorProduto->isChecked());
}

// Ok: no row says so; rows go to the printing with the filter typed. Either way the fields are
// emptied for the next report.
TEST_F(ImpEntSaiFormTest, OkImprimeOuAvisaELimpa)
{
    digita(form->Dt_Movimento, "01042025");
    digita(form->Dt_Movimento2, "30042025");
    form->BtOk->click();
    EXPECT_EQ(msg.textos(), QStringList{S("Não há registros para serem impressos!")});
    EXPECT_TRUE(impressos.empty());
    EXPECT_TRUE(form->Dt_Movimento->vazio());
    EXPECT_TRUE(form->Dt_Movimento2->vazio());
    EXPECT_EQ(foco(), form->Dt_Movimento);

    msg.limpa();
    digita(form->Dt_Movimento, "01032025");
    digita(form->Dt_Movimento2, "31032025");
    form->ProdutoPorDescricao->setChecked(true);
    form->TotalizarPorProduto->setChecked(true);
    form->BtOk->click();
    EXPECT_TRUE(msg.textos().isEmpty());
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos[0].first, 2u);
    EXPECT_EQ(impressos[0].second.dataIni, QDate(2025, 3, 1));
    EXPECT_TRUE(impressos[0].second.produtoPorDescricao);
    EXPECT_TRUE(impressos[0].second.totalizarPorProduto);
    EXPECT_TRUE(form->Dt_Movimento->vazio());
    EXPECT_FALSE(form->TotalizarPorProduto->isChecked());

    // With every date empty Ok takes the whole range.
    form->BtOk->click();
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_EQ(impressos[1].second.dataIni, QDate(1901, 1, 1));
    EXPECT_EQ(impressos[1].second.dataFim, QDate(2999, 1, 1));
}

// Closing while the report runs asks whether to abort and keeps the window open in both answers;
// Yes stops the listing at the next row.
TEST_F(ImpEntSaiFormTest, FecharDuranteImpressaoPerguntaENaoFecha)
{
    bool continuaDepois[2] = {true, true};
    int vez = 0;
    duranteImpressao = [&] {
        EXPECT_TRUE(form->imprimindo());
        EXPECT_TRUE(form->continuaImpressao(0));
        msg.resposta = vez == 1;
        form->BtSair->setFocus();
        QTest::keyClick(form->BtSair, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
        continuaDepois[vez++] = form->continuaImpressao(1);
    };
    for (int i = 0; i < 2; ++i)
        form->BtOk->click();
    EXPECT_EQ(msg.textos().count(S("Deseja abortar o relatório?")), 2);
    EXPECT_TRUE(continuaDepois[0]) << "No: the report goes on";
    EXPECT_FALSE(continuaDepois[1]) << "Yes: the report stops";
    EXPECT_FALSE(form->imprimindo());
    form->BtSair->click();
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull()) << "closes once the report is over";
}

// F6 in the documents' form opens the report once; a second F6 brings the same window.
TEST_F(ImpEntSaiFormTest, F6DosDocumentosAbreUmaVez)
{
    auto *docs = new TFMovEnSai(*cx);
    docs->show();
    QApplication::setActiveWindow(docs);
    docs->BtIncluir->setFocus();
    ASSERT_TRUE(docs->BtImprime->isEnabled());
    QTest::keyClick(docs->BtIncluir, Qt::Key_F6);
    ASSERT_EQ(abertos().size(), 1);
    TFImpEntSai *primeiro = abertos().front();
    EXPECT_TRUE(primeiro->isVisible());
    QApplication::setActiveWindow(docs);
    docs->BtIncluir->setFocus();
    QTest::keyClick(docs->BtIncluir, Qt::Key_F6);
    EXPECT_EQ(abertos(), QList<TFImpEntSai *>{primeiro});
    // While a document is typed Lista is off.
    docs->BtIncluir->click();
    EXPECT_FALSE(docs->BtImprime->isEnabled());
    delete primeiro;
    delete docs;
}

} // namespace
