#include "prescriptions/ui/PesquisaMedicos.h"
#include "prescriptions/ui/tests/Modal.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace receitas;

namespace {

class PesquisaMedicosTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *valores :
             {"'00000003', '300', 'JOSE RIBEIRO', 'RUA C'", "'00000001', '100', 'ANA LIMA', 'RUA A'",
              "'00000002', '200', 'JOAO PRADO', 'RUA B'"})
            cx->executar(
                QStringLiteral("INSERT INTO MEDICO (CODIGO, CRM, NOME, ENDERECO, CEP, BAIRRO, CODCIDADE, "
                               "CODESTADO) VALUES (%1, '01001000', 'CENTRO', '00001', 'SP')")
                    .arg(QString::fromLatin1(valores)));
    }
    // The search shown, `passos` run on it, the code it answers.
    QString pesquisa(const std::function<void(TFormPesquisaMedicos &)> &passos)
    {
        teste::respondeModal<TFormPesquisaMedicos>([&](TFormPesquisaMedicos *d) { passos(*d); });
        return TFormPesquisaMedicos::FPesquisaMedico(*cx);
    }
    static void tecla(int k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : QApplication::activeModalWidget(),
                        Qt::Key(k));
    }
    static QStringList nomes(const TFormPesquisaMedicos &d)
    {
        QStringList r;
        for (int i = 0; i < d.Grid->rowCount(); ++i)
            r << d.Grid->item(i, 2)->text();
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens;
};

TEST_F(PesquisaMedicosTest, EnterPesquisaPeloComecoDoNomeEEscolheNaGrade)
{
    const auto codigo = pesquisa([&](TFormPesquisaMedicos &d) {
        EXPECT_EQ(d.windowTitle(), S("Pesquisa Médicos"));
        EXPECT_FALSE(d.BtOk->isEnabled());
        QTest::keyClicks(d.EditNome, QStringLiteral("jo"));
        EXPECT_EQ(d.EditNome->text(), QStringLiteral("JO")); // typed in capitals
        tecla(Qt::Key_Return);
        EXPECT_EQ(nomes(d), (QStringList{QStringLiteral("JOAO PRADO"), QStringLiteral("JOSE RIBEIRO")}));
        EXPECT_EQ(d.Grid->item(0, 1)->text(), QStringLiteral("200"));
        EXPECT_EQ(d.Grid->item(0, 3)->text(), QStringLiteral("RUA B"));
        EXPECT_TRUE(d.Grid->hasFocus());
        EXPECT_TRUE(d.BtOk->isEnabled() && d.BtLimpar->isEnabled());
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Return);
    });
    EXPECT_EQ(codigo, QStringLiteral("00000003"));
}

TEST_F(PesquisaMedicosTest, VazioListaTodosNadaEncontradoVoltaAoCampoEscSaiSemEscolha)
{
    const auto codigo = pesquisa([&](TFormPesquisaMedicos &d) {
        d.EditNome->setFocus();
        tecla(Qt::Key_Return);
        EXPECT_EQ(nomes(d), (QStringList{QStringLiteral("ANA LIMA"), QStringLiteral("JOAO PRADO"),
                                         QStringLiteral("JOSE RIBEIRO")}));
        d.BtLimpar->click();
        EXPECT_EQ(d.Grid->rowCount(), 0);
        EXPECT_FALSE(d.BtOk->isEnabled());
        QTest::keyClicks(d.EditNome, QStringLiteral("ZZ"));
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Nenhum registro encontrado.")});
        EXPECT_TRUE(d.EditNome->hasFocus());
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(codigo, QString());
}

} // namespace
