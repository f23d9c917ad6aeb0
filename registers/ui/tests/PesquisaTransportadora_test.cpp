#include "registers/ui/PesquisaTransportadora.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using cadastros::TFPesqTransportadora;

namespace {

// Three carriers; ALFA's name sorts first.
class TelaPesqTransp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        for (const auto &[cod, nome, placa] :
             {std::tuple{"0001", "RAPIDO SUL", "ABC1234"}, std::tuple{"0002", "ALFA CARGAS", "XYZ9876"},
              std::tuple{"0003", "RODOVIARIO O'BRIEN", ""}})
            cx->executar(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, PLACA, CGCCPF) VALUES (:C, :N, :P, "
                           "'11222333000181')"),
                         {{S("C"), S(cod)}, {S("N"), S(nome)}, {S("P"), S(placa)}});
        d = new TFPesqTransportadora(*cx);
        d->show();
        QApplication::setActiveWindow(d);
    }
    void TearDown() override { delete d.data(); }
    QStringList nomes() const
    {
        QStringList r;
        for (int i = 0; i < d->GridPesquisa->rowCount(); ++i)
            r << d->GridPesquisa->item(i, 0)->text();
        return r;
    }
    void pesquisa(const char *texto)
    {
        d->Texto->setFocus();
        d->Texto->clear();
        QTest::keyClicks(d->Texto, S(texto));
        QTest::keyClick(d->Texto, Qt::Key_Return);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
    QPointer<TFPesqTransportadora> d;
};

} // namespace

TEST_F(TelaPesqTransp, TextoVazioListaTodasPorNomeESemResultadoAvisa)
{
    pesquisa("");
    EXPECT_EQ(nomes(), (QStringList{S("ALFA CARGAS"), S("RAPIDO SUL"), S("RODOVIARIO O'BRIEN")}));
    EXPECT_EQ(d->GridPesquisa->item(1, 2)->text(), S("ABC1234"));
    EXPECT_EQ(QApplication::focusWidget(), d->GridPesquisa);

    pesquisa("ro");
    EXPECT_EQ(d->Texto->text(), S("RO")) << "typed in upper case";
    EXPECT_EQ(nomes(), QStringList{S("RODOVIARIO O'BRIEN")});

    mensagens.limpa();
    pesquisa("z'");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Não existem transportadoras cadastradas com essas iniciais.")});
    EXPECT_TRUE(d->Texto->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), d->Texto);
}

TEST_F(TelaPesqTransp, EnterOuDuploCliqueEscolhem)
{
    pesquisa("RAP");
    QTest::keyClick(d->GridPesquisa, Qt::Key_Return);
    ASSERT_TRUE(d->escolhida());
    EXPECT_EQ(d->escolhida()->codigo, S("0001"));
    EXPECT_EQ(d->escolhida()->nome, S("RAPIDO SUL"));
    EXPECT_EQ(d->escolhida()->placa, S("ABC1234"));
    EXPECT_EQ(d->result(), QDialog::Accepted);

    delete d.data();
    d = new TFPesqTransportadora(*cx);
    d->show();
    pesquisa("AL");
    Q_EMIT d->GridPesquisa->cellDoubleClicked(0, 0);
    ASSERT_TRUE(d->escolhida());
    EXPECT_EQ(d->escolhida()->codigo, S("0002"));
}

// Esc after a search with text clears it; a second Esc closes with no choice.
TEST_F(TelaPesqTransp, EscLimpaDepoisFecha)
{
    pesquisa("RAP");
    ASSERT_EQ(d->GridPesquisa->rowCount(), 1);
    QTest::keyClick(d->GridPesquisa, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Texto->text().isEmpty());
    EXPECT_EQ(d->GridPesquisa->rowCount(), 0);
    QTest::keyClick(d->Texto, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->escolhida());
}

TEST_F(TelaPesqTransp, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    while (d && d->isVisible())
        QTest::qWait(100);
}
