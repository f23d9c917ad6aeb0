#include "clients/ui/FiltroCep.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class FiltroCepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::preparaDialogoModal();
        cx = banco.conectar();
        cx->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')"));
        cx->executar(QStringLiteral(
            "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00007', 'CONTAGEM', 'MG')"));
        cx->executar(QStringLiteral("INSERT INTO CEP (CEP, RUA, BAIRRO1, CIDADE, UF) VALUES "
                                    "('32210161', 'RUA DAS FLORES', 'CENTRO', 'CONTAGEM', 'MG')"));
        cx->executar(QStringLiteral("INSERT INTO CEP (CEP, RUA, BAIRRO1, CIDADE, UF) VALUES "
                                    "('32000000', 'AVENIDA JOAO CESAR', 'ELDORADO', 'CONTAGEM', 'MG')"));
    }

    // Runs the search dialog, doing `passos` on it once it is shown; the answer it gave.
    REndereco pesquisa(std::function<void(TFFiltroCep &)> passos)
    {
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TFFiltroCep *>(w); d && d->isVisible())
                    dialogo = d;
            ASSERT_TRUE(dialogo);
            passos(*dialogo);
            if (dialogo && dialogo->isVisible())
                dialogo->reject(); // a step that left it open
        });
        return TFFiltroCep::pesquisa(nullptr, cx.get());
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QPointer<TFFiltroCep> dialogo; // the one pesquisa() showed
    shell::MensageiroGravador mensagens;
};

TEST_F(FiltroCepTest, EscolhaPreencheEnderecoECidade)
{
    const REndereco e = pesquisa([](TFFiltroCep &d) {
        EXPECT_EQ(d.EdtEstado->text(), QStringLiteral("MG"));
        QTest::keyClicks(d.EdtRua, QStringLiteral("rua"));
        EXPECT_EQ(d.EdtRua->text(), QStringLiteral("RUA")); // typed in capitals
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        ASSERT_EQ(d.DBGradeCEP->rowCount(), 1);
        QTest::keyClick(d.DBGradeCEP, Qt::Key_Return);
    });
    EXPECT_EQ(e.Rua, QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(e.Bairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(e.CodCidade, QStringLiteral("00007"));
    EXPECT_EQ(e.UF, QStringLiteral("MG"));
    EXPECT_EQ(e.Cep, QStringLiteral("32210161"));
    EXPECT_FALSE(dialogo); // freed after use
}

// Esc with only the state typed cancels with five empty texts; with a street it clears the
// criteria (not the state) and the result, and the dialog stays; an empty grid chooses nothing.
TEST_F(FiltroCepTest, EscECancelamento)
{
    EXPECT_TRUE(pesquisa([](TFFiltroCep &d) { QTest::keyClick(d.EdtRua, Qt::Key_Escape); }).vazio());

    const REndereco e = pesquisa([](TFFiltroCep &d) {
        QTest::keyClicks(d.EdtRua, QStringLiteral("AV"));
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        EXPECT_EQ(d.DBGradeCEP->rowCount(), 1);
        QTest::keyClick(d.DBGradeCEP, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.EdtRua->text(), QString());
        EXPECT_EQ(d.EdtEstado->text(), QStringLiteral("MG"));
        EXPECT_EQ(d.DBGradeCEP->rowCount(), 0);

        QTest::keyClicks(d.EdtRua, QStringLiteral("NENHUMA"));
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        QTest::keyClick(d.DBGradeCEP, Qt::Key_Return);
        QTest::mouseDClick(d.DBGradeCEP->viewport(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        d.BtLimparClick();
        QTest::keyClick(d.EdtRua, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(e.vazio());
}

// A search that finds nothing says so, and why when the table is still empty; the criteria stay
// for another try.
TEST_F(FiltroCepTest, NadaEncontradoEDito)
{
    const struct
    {
        bool tabelaVazia;
        const char *mensagem;
    } casos[] = {
        {false, "Nenhum CEP encontrado."},
        {true, "Nenhum CEP encontrado: a tabela de CEPs desta base está vazia. Ela é carregada a partir "
               "dos arquivos dos Correios."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tabelaVazia);
        if (caso.tabelaVazia)
            cx->executar(QStringLiteral("DELETE FROM CEP"));
        mensagens.limpa();
        pesquisa([](TFFiltroCep &d) {
            QTest::keyClicks(d.EdtRua, QStringLiteral("NENHUMA"));
            QTest::mouseClick(d.BtOk, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.DBGradeCEP->rowCount(), 0);
            EXPECT_EQ(d.focusWidget(), d.EdtRua);
            EXPECT_EQ(d.EdtRua->text(), QStringLiteral("NENHUMA"));
        });
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(caso.mensagem)});
    }
}

// Changing the order searches again once a result is shown.
TEST_F(FiltroCepTest, OrdemRefazPesquisa)
{
    pesquisa([](TFFiltroCep &d) {
        d.Ordem->button(4)->click(); // nothing shown yet: nothing searched
        EXPECT_EQ(d.DBGradeCEP->rowCount(), 0);
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        ASSERT_EQ(d.DBGradeCEP->rowCount(), 2);
        EXPECT_EQ(d.DBGradeCEP->item(0, 4)->text(), QStringLiteral("32000000"));
        d.Ordem->button(1)->click(); // by district: CENTRO first
        EXPECT_EQ(d.DBGradeCEP->item(0, 1)->text(), QStringLiteral("CENTRO"));
    });
}

} // namespace
