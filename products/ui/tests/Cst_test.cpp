#include "products/ui/Cst.h"
#include "tests/support/FormTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;

namespace {

// A new database with two CFOPs; 090 allows 5102.
class CstFormTest : public teste::FormTeste<TFCST>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql : {"INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('0102', 'COMPRA')",
                                "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA')",
                                "INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('090', '5102')"})
            conexao->executarDireto(QString::fromUtf8(sql));
        abre(new TFCST);
    }
    QString linha(const char *codigo)
    {
        const db::Resultado r = conexao->consultar(
            QStringLiteral(
                "SELECT TIPOICMSDAPI, TIPOICMSDAPISAIDA, ISENTOOUTRAS FROM CST WHERE CODTRIBUT = :P"),
            {{QStringLiteral("P"), QString::fromLatin1(codigo)}});
        if (r.vazio())
            return QStringLiteral("-");
        const db::Linha &l = r.primeira();
        return QStringList{l.texto(u"TIPOICMSDAPI"), l.texto(u"TIPOICMSDAPISAIDA"), l.texto(u"ISENTOOUTRAS")}
            .join(u'|');
    }
    QString cfops(const char *codigo)
    {
        QStringList v;
        for (const db::Linha &l : conexao->consultar(
                 QStringLiteral("SELECT CFOP FROM CST_CFOP WHERE CODTRIBUT = :P ORDER BY CFOP"),
                 {{QStringLiteral("P"), QString::fromLatin1(codigo)}}))
            v.append(l.texto(u"CFOP").trimmed());
        return v.join(u',');
    }
    QPushButton *btCFOP() { return form->botaoDescrito(QStringLiteral("btCFOP")); }
    // The CFOP list opened from the form, `acao` run on it while it is shown, then left by Esc twice.
    void naListaDeCfops(const std::function<void(TFCST_CFOP &)> &acao)
    {
        // A watch that lives only while the list is open: it never fires into a finished test.
        bool visto = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QPointer<QWidget> w = QApplication::activeModalWidget();
            auto *d = qobject_cast<TFCST_CFOP *>(w.data());
            if (!d || visto)
                return;
            visto = true;
            vigia.stop();
            acao(*d);
            // To the list's own control: under load the list may not be the active window yet, and
            // an Esc sent to the application's focus would reach the form behind it and close it.
            for (int i = 0; i < 2 && w && w->isVisible(); ++i)
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
            if (w && QApplication::activeModalWidget() == w)
                w->close();
        });
        vigia.start(10);
        QTest::mouseClick(btCFOP(), Qt::LeftButton);
        QCoreApplication::processEvents();
        vigia.stop();
        EXPECT_TRUE(visto);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
};

// A product needs a registered CST: a new database holds the national table, every origin digit
// before every ICMS situation, with the untaxed part of a deferred, suspended or ST code as other.
TEST_F(CstFormTest, NovoBancoTemATabelaNacional)
{
    EXPECT_EQ(conexao->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CST")).primeira().inteiro(u"N"),
              99);
    const struct
    {
        const char *codigo, *linha;
    } casos[] = {{"000", "||0"}, {"040", "||0"}, {"041", "||0"}, {"060", "||1"},
                 {"251", "||1"}, {"890", "||1"}, {"009", "-"},   {"900", "-"}};
    for (const auto &c : casos)
        EXPECT_EQ(linha(c.codigo), QString::fromLatin1(c.linha)) << c.codigo;
}

// Typed from the keyboard: letters dropped from every field, the code 7 kept as 007, the choice of
// the untaxed part as its position; an existing code refused and emptied.
TEST_F(CstFormTest, InclusaoPeloTeclado)
{
    tecla(Qt::Key_F2);
    ASSERT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_FALSE(btCFOP()->isEnabled());
    chave("7x");
    EXPECT_EQ(campoChave()->text(), QStringLiteral("007"));
    chave("1a2");
    EXPECT_EQ(campo("TIPOICMSDAPI")->text(), QStringLiteral("12"));
    chave("b3");
    for (QRadioButton *r : form->findChildren<QRadioButton *>())
        if (r->text() == QLatin1String("Outra(s)"))
            r->setChecked(true);
    QTest::mouseClick(form->botao(Botao::Ok), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linha("007"), QStringLiteral("12|3|1"));

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    chave("60");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código já Cadastrado !")});
    EXPECT_EQ(campoChave()->text(), QString());
}

// A code no one registered is refused in every mode that looks it up.
TEST_F(CstFormTest, CodigoNaoCadastrado)
{
    for (const Qt::Key modo : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5}) {
        mensagens.limpa();
        tecla(modo);
        chave("999");
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código não cadastrado !")}) << int(modo);
        tecla(Qt::Key_Escape);
    }
}

// The CFOP list of an alteration: 102 typed is 0102 and checked against the CFOP table, an unknown
// or repeated one refused; saved with the alteration's Ok, dropped with its Cancelar.
TEST_F(CstFormTest, CfopsDaAlteracao)
{
    for (const bool confirma : {false, true}) {
        SCOPED_TRACE(confirma);
        mensagens.limpa();
        tecla(Qt::Key_F3);
        chave("090");
        ASSERT_TRUE(btCFOP()->isEnabled());
        QStringList ditos;
        naListaDeCfops([&](TFCST_CFOP &d) {
            auto *cod = d.findChild<QLineEdit *>(QStringLiteral("CodCFOP"));
            cod->setFocus();
            for (const char *t : {"777", "102"}) {
                QTest::keyClicks(cod, QLatin1String(t));
                QTest::keyClick(cod, Qt::Key_Return);
            }
            EXPECT_EQ(cod->text(), QStringLiteral("0102"));
            EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("MostraCFOP"))->currentText(),
                      QStringLiteral("COMPRA"));
            d.btAdicionarClick();
            QTest::keyClicks(cod, QStringLiteral("5102"));
            d.btAdicionarClick();
            EXPECT_EQ(d.cfops(), (QStringList{QStringLiteral("0102"), QStringLiteral("5102")}));
            ditos = mensagens.textos();
        });
        EXPECT_EQ(ditos, (QStringList{QStringLiteral("CFOP não Encontrado !"),
                                      QStringLiteral("O CFOP já cadastro para este CST!")}));
        EXPECT_EQ(cfops("090"), QStringLiteral("5102")); // not before the alteration's Ok
        if (confirma)
            QTest::mouseClick(form->botao(Botao::Ok), Qt::LeftButton);
        else
            QTest::mouseClick(form->botao(Botao::Cancelar), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(cfops("090"), confirma ? QStringLiteral("0102,5102") : QStringLiteral("5102"));
    }
}

// From a consultation the list is only seen: nothing added nor removed, not even by Delete.
TEST_F(CstFormTest, CfopsDaConsultaSoLeitura)
{
    tecla(Qt::Key_F5);
    chave("90");
    ASSERT_TRUE(btCFOP()->isEnabled());
    naListaDeCfops([&](TFCST_CFOP &d) {
        auto *grade = d.findChild<QTableWidget *>(QStringLiteral("gridCST_CFOP"));
        ASSERT_EQ(grade->rowCount(), 1);
        EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("VENDA"));
        for (const char *nome : {"CodCFOP", "MostraCFOP", "btAdicionar", "BtExcluir"})
            EXPECT_FALSE(d.findChild<QWidget *>(QLatin1String(nome))->isEnabled()) << nome;
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Delete);
        EXPECT_EQ(d.cfops(), QStringList{QStringLiteral("5102")});
    });
    EXPECT_EQ(cfops("090"), QStringLiteral("5102"));
}

// Deleting a code asks with what it shows and takes its CFOP list with it.
TEST_F(CstFormTest, ExclusaoLevaOsCfops)
{
    tecla(Qt::Key_F4);
    chave("090");
    const QStringList ditos = mensagens.textos();
    ASSERT_FALSE(ditos.isEmpty());
    EXPECT_EQ(ditos.last(), QStringLiteral("Confirma Exclusão do CST \rCod. Tributário 090\rTipo ICMS DAPI "
                                           "Entrada \rTipo ICMS DAPI Saída   \rOutra(s) ?"));
    EXPECT_EQ(linha("090"), QStringLiteral("-"));
    EXPECT_EQ(cfops("090"), QString());
}

} // namespace

namespace {

// With level "1" a consulted code is shown and its CFOP list seen read-only, but it is neither altered
// nor deleted: F3 and F4 do nothing.
TEST_F(CstFormTest, NivelUmSoConsulta)
{
    delete form.data();
    shell::globais().UsuarioAtual = QStringLiteral("CAIXA");
    shell::PAdicionaNivelAcesso(QStringLiteral("FCST"), QStringLiteral("1"));
    abre(new TFCST);
    tecla(Qt::Key_F5);
    chave("90");
    EXPECT_EQ(campoChave()->text(), QStringLiteral("090"));
    EXPECT_FALSE(form->botao(Botao::Alterar)->isEnabled());
    EXPECT_FALSE(form->botao(Botao::Excluir)->isEnabled());
    ASSERT_TRUE(btCFOP()->isEnabled());
    naListaDeCfops([&](TFCST_CFOP &d) {
        for (const char *nome : {"CodCFOP", "btAdicionar", "BtExcluir"})
            EXPECT_FALSE(d.findChild<QWidget *>(QLatin1String(nome))->isEnabled()) << nome;
        EXPECT_EQ(d.cfops(), QStringList{QStringLiteral("5102")});
    });
    for (const Qt::Key k : {Qt::Key_F3, Qt::Key_F4})
        tecla(k);
    EXPECT_EQ(linha("090"), QStringLiteral("||1"));
    EXPECT_EQ(cfops("090"), QStringLiteral("5102"));
}

} // namespace

namespace {

// A code typed in Consulta and left with the mouse is not checked then: Confirmar checks it, shows the
// row and writes nothing; an unknown one is refused there.
TEST_F(CstFormTest, ConfirmarNaConsultaSoMostra)
{
    conexao->executar(QStringLiteral("UPDATE CST SET TIPOICMSDAPI = '12' WHERE CODTRIBUT = '090'"));
    for (const char *codigo : {"90", "999"}) {
        SCOPED_TRACE(codigo);
        mensagens.limpa();
        tecla(Qt::Key_F5);
        digita(QLatin1String(codigo));
        QTest::mouseClick(form->botao(Botao::Ok), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (QByteArray(codigo) == "90") {
            EXPECT_EQ(mensagens.textos(), QStringList{});
            EXPECT_EQ(campoChave()->text(), QStringLiteral("090"));
            EXPECT_EQ(campo("TIPOICMSDAPI")->text(), QStringLiteral("12"));
        } else {
            EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
        }
        tecla(Qt::Key_Escape);
    }
    EXPECT_EQ(linha("090"), QStringLiteral("12||1"));
    EXPECT_EQ(linha("999"), QStringLiteral("-"));
}

} // namespace
