#include "products/ui/CalcCusto.h"
#include "products/ui/IcmsProdutoEmpresa.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class DialogosProdutoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::preparaDialogoModal();
        cx = banco.conectar();
        cx->executar(
            QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL 2')"));
        cx->executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM) VALUES ('001', '8708.99')"));
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().DataMovAtual = QStringLiteral("15/12/2026");
    }
    void TearDown() override { shell::globais() = shell::Globais(); }

    // Runs the ICMS dialog over `lista`, doing `passos` once it is shown.
    void icms(TColTributIcmsEmpresa &lista, std::function<void(TFCadIcmsProdutoEmpresa &)> passos)
    {
        TFCadIcmsProdutoEmpresa d(nullptr, cx.get());
        QTimer::singleShot(0, [&] {
            passos(d);
            if (d.isVisible())
                d.reject();
        });
        d.FExecuta(lista, QStringLiteral("000001"));
    }

    static void digita(QWidget *campo, const QString &texto)
    {
        campo->setFocus();
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
};

TEST_F(DialogosProdutoTest, IcmsLinhasPorFilial)
{
    TColTributIcmsEmpresa lista;
    icms(lista, [&](TFCadIcmsProdutoEmpresa &d) {
        EXPECT_FALSE(d.BtExc->isEnabled());
        // A branch typed as "1" is padded to "01".
        digita(d.CodEmpresa->codigo(), QStringLiteral("1"));
        EXPECT_EQ(d.CodEmpresa->codigo()->text(), QStringLiteral("01"));
        digita(d.AliqIcms, QStringLiteral("100"));
        EXPECT_TRUE(mensagens.textos().isEmpty()); // exactly 100 passes
        d.BaseIcms->setText(QStringLiteral("100,01"));
        d.BaseIcms->setFocus();
        QTest::keyClick(d.BaseIcms, Qt::Key_Return);
        EXPECT_EQ(mensagens.textos().last(), S("Base de ICMS não pode ser maior que 100."));
        EXPECT_TRUE(d.BaseIcms->hasFocus() || !d.isActiveWindow());
        d.BaseIcms->setText(QStringLiteral("100"));
        d.CodClasFis->codigo()->setText(QStringLiteral("1"));
        d.CkSubstrb->setChecked(true);
        QTest::mouseClick(d.BitBtnInclusao, Qt::LeftButton);
        ASSERT_EQ(d.DBGridIcmsFiliais->rowCount(), 1);
        EXPECT_EQ(d.DBGridIcmsFiliais->item(0, 1)->text(), QStringLiteral("Matriz"));
        EXPECT_EQ(d.DBGridIcmsFiliais->item(0, 2)->text(), QStringLiteral("8708.99"));
        EXPECT_EQ(d.DBGridIcmsFiliais->item(0, 3)->text(), QStringLiteral("100,00"));
        EXPECT_EQ(d.DBGridIcmsFiliais->item(0, 6)->text(), QStringLiteral("Sim"));
        EXPECT_TRUE(d.BtExc->isEnabled());
        EXPECT_TRUE(d.CodEmpresa->codigo()->text().isEmpty()); // fields cleared

        // The same branch again, then an unregistered one, then an unregistered class.
        const struct
        {
            const char *filial, *classe, *mensagem;
        } recusas[] = {
            {"01", "", "Já foi inserida a tributação para esta empresa."},
            {"", "", "Filial não pode ficar em branco."},
            {"09", "", "Filial não cadastrada."},
            {"02", "777", "Classificação fiscal não cadastrada."},
        };
        for (const auto &r : recusas) {
            d.CodEmpresa->codigo()->setText(QString::fromLatin1(r.filial));
            d.CodClasFis->codigo()->setText(QString::fromLatin1(r.classe));
            QTest::mouseClick(d.BitBtnInclusao, Qt::LeftButton);
            EXPECT_EQ(mensagens.textos().last(), S(r.mensagem));
            EXPECT_EQ(d.DBGridIcmsFiliais->rowCount(), 1) << r.mensagem;
        }
        // A class may stay empty.
        d.CodEmpresa->codigo()->setText(QStringLiteral("02"));
        d.CodClasFis->codigo()->clear();
        d.AliqIcms->setText(QStringLiteral("12"));
        QTest::mouseClick(d.BitBtnInclusao, Qt::LeftButton);
        ASSERT_EQ(d.DBGridIcmsFiliais->rowCount(), 2);
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
    });
    ASSERT_EQ(lista.quantidade(), 2);
    EXPECT_EQ(lista[0].CodEmpresa, QStringLiteral("01"));
    EXPECT_EQ(lista[0].CodProd, QStringLiteral("000001"));
    EXPECT_EQ(lista[0].AliqIcms, D("100"));
    EXPECT_EQ(lista[0].Substrib, QStringLiteral("S"));
    EXPECT_EQ(lista[0].CodClasFis, QStringLiteral("001"));
    EXPECT_EQ(lista[1].AliqIcms, D("12"));
    EXPECT_EQ(lista[1].Substrib, QStringLiteral("N"));
    EXPECT_TRUE(lista[1].CodClasFis.isEmpty());

    // Lines deleted, then Esc: the list comes back as it was.
    const TColTributIcmsEmpresa antes = lista;
    icms(lista, [&](TFCadIcmsProdutoEmpresa &d) {
        ASSERT_EQ(d.DBGridIcmsFiliais->rowCount(), 2);
        d.DBGridIcmsFiliais->setFocus();
        d.DBGridIcmsFiliais->selectRow(0);
        QTest::keyClick(d.DBGridIcmsFiliais, Qt::Key_Delete);
        EXPECT_EQ(mensagens.mensagens().back().texto, S("Confirma a exclusão do ítem selecionado?"));
        EXPECT_EQ(d.DBGridIcmsFiliais->rowCount(), 1);
        QTest::keyClick(d.DBGridIcmsFiliais, Qt::Key_Escape);
    });
    EXPECT_EQ(lista, antes);
}

TEST_F(DialogosProdutoTest, CustoCalculadoNoDialogo)
{
    ProdutoModelo p;
    p.Descricao = QStringLiteral("PARAFUSO");
    p.Precos[0].Lucro = D("25");
    const auto roda = [&](bool editando, std::function<void(TFCalcCust &)> passos) {
        TFCalcCust d(*cx, p, editando);
        QTimer::singleShot(0, [&] {
            passos(d);
            if (d.isVisible())
                d.reject();
        });
        d.exec();
    };
    roda(true, [&](TFCalcCust &d) {
        EXPECT_EQ(d.NovoCusto->valor(), D("0"));
        digita(d.PrecoNf, QStringLiteral("100"));
        digita(d.DescontoPerc, QStringLiteral("10"));
        EXPECT_TRUE(d.DescontoVlr->hasFocus() || !d.isActiveWindow()); // Enter moves on
        d.AliqIPI->setText(QStringLiteral("10"));
        d.FretePerc->setText(QStringLiteral("5"));
        EXPECT_EQ(d.NovoCusto->text(), QStringLiteral("103,500"));
        d.Condicoes->setText(QStringLiteral("30 DIAS"));
        d.ChkAltPrecoVenda->setChecked(true);
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
    });
    // No code yet: the values wait in the model, the price follows the margin.
    EXPECT_EQ(p.PrecoCusto, D("103.5"));
    EXPECT_EQ(p.CustoPendente.PRECONF, D("100"));
    EXPECT_EQ(p.CustoPendente.CONDICOES, QStringLiteral("30 DIAS"));
    EXPECT_EQ(p.Precos[0].Preco, D("129.375"));

    // Opened again, it shows them; outside an edit nothing can be changed.
    roda(false, [&](TFCalcCust &d) {
        EXPECT_EQ(d.PrecoNf->valor(), D("100"));
        EXPECT_EQ(d.NovoCusto->text(), QStringLiteral("103,500"));
        EXPECT_FALSE(d.PrecoNf->isEnabled());
        EXPECT_FALSE(d.BtOk->isEnabled());
        EXPECT_FALSE(d.BtLimpar->isEnabled());
        EXPECT_TRUE(d.BtSair->isEnabled());
    });
    roda(true, [&](TFCalcCust &d) {
        QTest::mouseClick(d.BtLimpar, Qt::LeftButton);
        EXPECT_EQ(d.NovoCusto->valor(), D("0"));
        QTest::keyClick(d.PrecoNf, Qt::Key_Escape); // Esc: nothing kept
    });
    EXPECT_EQ(p.CustoPendente.PRECONF, D("100"));

    // A discount above 100 % is refused, on leaving it and by Ok: nothing is taken.
    roda(true, [&](TFCalcCust &d) {
        const qsizetype antes = mensagens.textos().size();
        d.PrecoNf->setText(QStringLiteral("100"));
        d.DescontoPerc->clear();
        digita(d.DescontoPerc, QStringLiteral("150"));
        EXPECT_EQ(mensagens.textos().value(antes), S("Desconto % não pode ser maior que 100."));
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        EXPECT_EQ(mensagens.textos().value(antes + 1), S("Desconto % não pode ser maior que 100."));
        EXPECT_TRUE(d.isVisible());
        d.DescontoPerc->setText(QStringLiteral("100"));
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(p.PrecoCusto, D("0"));
}

} // namespace
