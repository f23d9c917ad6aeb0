#include "products/ui/CadProd.h"
#include "products/ui/GradesProduto.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

// An optical installation with grades: frame 000040 (grade 0001 AZUL) deducts lens 000007 (grade
// 0002 VERDE, with its stock row in this branch as a product saved here has).
class CadProdGradeBaixarTest : public teste::FormTeste<TFCdProd>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().DataMovAtual = QStringLiteral("10/01/2026");
        for (const char *sql :
             {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') "
              "MATCHING (CODEMPRESA)",
              "UPDATE PARAFAT SET CONTROLEGRADE = 'S'",
              "UPDATE PARACAD SET GRAVARRECEITAS = 'P', DADOSOFTALMOLOGICOSCLI = 'S'",
              "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'OTICA')",
              "UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('000', 'N') MATCHING (CODTRIBUT)",
              "INSERT INTO FAMILIA (CODIGO, DESCRICAO) VALUES ('23', 'ARMACOES')",
              "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')",
              "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, GRADE, CODGRUPO, UNIDADEENT, "
              "UNIDADESAIDA, CODTRIBUT00, ALIQICMSREG00, BASEICMSREG00, PRECO, CODFAMILIA) VALUES ('000040', "
              "'ARMACAO', 'S', 'R', 1, '001', 'UN', 'UN', '000', 18, 100, 50, '23')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, GRADE, CODGRUPO, UNIDADEENT, "
              "UNIDADESAIDA, CODTRIBUT00, ALIQICMSREG00, BASEICMSREG00, PRECO) VALUES ('000007', 'LENTE', "
              "'S', 'R', 1, '001', 'UN', 'UN', '000', 18, 100, 30)",
              "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000040', '0001')",
              "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000007', '0002')",
              "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('01', '000040', '0001')",
              "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('01', '000007', '0002')"})
            conexao->executarDireto(QString::fromUtf8(sql));
        abre(new TFCdProd(nullptr, conexao.get()));
    }
    QLineEdit *campo(const char *nome) { return form->edit(QLatin1String(nome)); }
    QString ditos() const { return mensagens.textos().join(u'|'); }
    // Opens the dialog with the form's button and runs `usa` inside it.
    void abreDialogo(const std::function<void(TFGradeBaixar &)> &usa)
    {
        auto *botao = form->findChild<QPushButton *>(QStringLiteral("btGradeBaixar"));
        ASSERT_TRUE(botao && botao->isVisible() && botao->isEnabled());
        bool aberto = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TFGradeBaixar *>(QApplication::activeModalWidget());
            if (!d)
                return;
            aberto = true;
            // The keys go where the application's focus is: wait until it is inside the dialog.
            QDeadlineTimer prazo(5000);
            while (!d->isAncestorOf(QApplication::focusWidget()) && !prazo.hasExpired())
                QTest::qWait(10);
            ASSERT_TRUE(d->isAncestorOf(QApplication::focusWidget()));
            usa(*d);
            if (d->isVisible())
                d->reject();
        });
        botao->click();
        EXPECT_TRUE(aberto);
        // Back in the form once its window has the keyboard again (offscreen gives it back only
        // when asked).
        form->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form->window()));
    }
    static void teclaNo(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCoreApplication::processEvents();
    }
    static QStringList itens(const QListWidget *l)
    {
        QStringList s;
        for (int i = 0; i < l->count(); ++i)
            s << l->item(i)->text();
        return s;
    }
};

// The product to deduct typed without Enter: the button takes it padded; the pair is made from the
// keyboard (Space ticks, Enter moves and presses), saved with the product and shown again.
TEST_F(CadProdGradeBaixarTest, ParFeitoPeloTecladoGravadoERelido)
{
    tecla(Qt::Key_F3);
    chave("40");
    ASSERT_EQ(campo("Descricao")->text(), QStringLiteral("ARMACAO")) << ditos().toStdString();
    QTest::keyClicks(campo("CodProdBaixa"), QStringLiteral("7"));
    abreDialogo([&](TFGradeBaixar &d) {
        EXPECT_EQ(d.CodProdBaixar->text(), QStringLiteral("000007"));
        EXPECT_EQ(d.MostraProdutoBaixar->text().trimmed(), QStringLiteral("LENTE"));
        EXPECT_EQ(itens(d.ListaGradesProduto), QStringList{S("0001 - AZUL")});
        EXPECT_EQ(itens(d.ListaGradesBaixar), QStringList{S("0002 - VERDE")});
        EXPECT_TRUE(d.ListaGradesProduto->hasFocus());
        teclaNo(Qt::Key_Space);
        teclaNo(Qt::Key_Return);
        EXPECT_TRUE(d.ListaGradesBaixar->hasFocus());
        teclaNo(Qt::Key_Space);
        teclaNo(Qt::Key_Return);
        EXPECT_TRUE(d.btIncluiItem->hasFocus());
        teclaNo(Qt::Key_Return);
        ASSERT_EQ(d.GridRelacao->rowCount(), 1) << ditos().toStdString();
        EXPECT_EQ(d.GridRelacao->item(0, 3)->text(), S("0002 - VERDE"));
        EXPECT_TRUE(d.BtOK->hasFocus());
        teclaNo(Qt::Key_Return);
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(campo("CodProdBaixa")->text(), QStringLiteral("000007"));
    // The conversion to the product to deduct, as the clerk goes on from that field.
    campo("CodProdBaixa")->setFocus();
    QTest::keyClick(campo("CodProdBaixa"), Qt::Key_Return);
    for (const auto &[nome, valor] : {std::pair{"FatorConvBaixa", "1"}, std::pair{"MultDivBaixa", "M"}}) {
        ASSERT_TRUE(campo(nome)->isEnabled()) << nome;
        campo(nome)->setFocus();
        QTest::keyClicks(campo(nome), QString::fromLatin1(valor));
        QTest::keyClick(campo(nome), Qt::Key_Return);
    }
    form->BtOkClick();
    const db::Resultado r = conexao->consultar(
        QStringLiteral("SELECT CODGRADE, CODGRADEBAIXAR FROM PRODGRADE WHERE CODPROD = '000040'"));
    ASSERT_EQ(r.quantidade(), 1) << ditos().toStdString();
    EXPECT_EQ(r.primeira().texto(u"CODGRADEBAIXAR"), QStringLiteral("0002")) << ditos().toStdString();
    EXPECT_EQ(conexao->consultar(QStringLiteral("SELECT CODPRODBAIXA FROM PRODUTO WHERE CODPROD = '000040'"))
                  .primeira()
                  .texto(u"CODPRODBAIXA"),
              QStringLiteral("000007"));

    // Saved, the form waits for the next code to alter. Read back: the stored pair in the grid, no
    // grade left to pair; Esc leaves it unchanged.
    EXPECT_TRUE(campo("Descricao")->text().isEmpty());
    tecla(Qt::Key_Escape);
    ASSERT_EQ(form->Modo(), shell::ModoTela::Nenhum) << ditos().toStdString();
    tecla(Qt::Key_F3);
    chave("40");
    abreDialogo([&](TFGradeBaixar &d) {
        EXPECT_TRUE(itens(d.ListaGradesProduto).isEmpty());
        ASSERT_EQ(d.GridRelacao->rowCount(), 1);
        EXPECT_EQ(d.GridRelacao->item(0, 1)->text(), S("0001 - AZUL"));
        EXPECT_EQ(d.GridRelacao->item(0, 3)->text(), S("0002 - VERDE"));
        teclaNo(Qt::Key_Escape);
        EXPECT_EQ(d.result(), int(QDialog::Rejected));
    });
    EXPECT_EQ(form->modelo.Grades.GradesBaixar.gradeBaixar(QStringLiteral("0001")), QStringLiteral("0002"));
}

} // namespace

// Another grade kind chosen for a product with grades: the grade button asks before those go; No
// puts the kind back and opens nothing.
TEST_F(CadProdGradeBaixarTest, TrocaDeTipoDeGradePergunta)
{
    tecla(Qt::Key_F5);
    chave("40");
    tecla(Qt::Key_F3);
    ASSERT_EQ(form->Modo(), shell::ModoTela::Alteracao) << ditos().toStdString();
    ASSERT_TRUE(form->caixa(QStringLiteral("GradeComum"))->isChecked());
    mensagens.resposta = false;
    form->caixa(QStringLiteral("GradeEspecial"))->click();
    ASSERT_TRUE(form->caixa(QStringLiteral("GradeEspecial"))->isChecked()) << ditos().toStdString();
    mensagens.limpa();
    form->findChild<QPushButton *>(QStringLiteral("btGrade"))->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("A grade comum será excluída, pois foi alterada de\rgrade comum para "
                            "grade especial.\rDeseja continuar?")});
    EXPECT_TRUE(form->caixa(QStringLiteral("GradeComum"))->isChecked());
    EXPECT_FALSE(form->caixa(QStringLiteral("GradeEspecial"))->isChecked());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Alteracao);
}
