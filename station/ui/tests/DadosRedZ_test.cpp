// The Reduction Z day-data screen from the keyboard: a record keyed and saved with Enter alone, the
// key refused on leaving the date, the search and a consulted row altered, Esc, and its menu item.
#include "shell/ui/Editores.h"
#include "station/ui/DadosRedZ.h"
#include "station/ui/Registros.h"
#include "station/ui/tests/CampoFocado.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace posto;

namespace {

class DadosRedZFormTest : public teste::FormTeste<TFDadosRedZ>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
    }
    TFDadosRedZ *tela() { return form.data(); }
    // Types into the focused field (its text replaced) and leaves it with Enter.
    void campo(const char *texto)
    {
        testeposto::esvaziaCampoFocado(true);
        chave(texto);
    }
    QStringList linhas()
    {
        QStringList r;
        for (const db::Linha &l : conexao->consultar(S("SELECT CODEMPRESA, PDV, DTULTRED, NUMULTRED, "
                                                       "GRADTOTAL, ACRESFINAN FROM ECFGERAL ORDER BY PDV")))
            r << QStringList{l.texto(u"CODEMPRESA"),
                             l.texto(u"PDV"),
                             l.data(u"DTULTRED").toString(Qt::ISODate),
                             l.texto(u"NUMULTRED"),
                             l.decimal(u"GRADTOTAL").texto(2),
                             l.decimal(u"ACRESFINAN").texto(2)}
                     .join(QLatin1Char(' '));
        return r;
    }

    teste::BancoTeste banco;
};

} // namespace

TEST_F(DadosRedZFormTest, IncluiPeloTecladoERecusaChaveRepetida)
{
    abre(new TFDadosRedZ(*conexao));
    EXPECT_EQ(QApplication::focusWidget(), tela()->BtInc);
    EXPECT_FALSE(tela()->ECF->isEnabled());
    EXPECT_FALSE(tela()->BtOk->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela()->LbStatus->text().trimmed(), S("Inclusão"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->ECF);
    chave("7");
    EXPECT_EQ(tela()->ECF->text(), S("0007"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->DtUltRed);
    chave("02052024");
    ASSERT_EQ(QApplication::focusWidget(), tela()->NumUltRed);
    EXPECT_FALSE(tela()->ECF->isEnabled());
    chave("12");
    EXPECT_EQ(tela()->NumUltRed->text(), S("0012"));
    for (const char *v : {"123456,78", "1500", "10", "2,5", "300", "50", "1", "0,75"}) {
        ASSERT_TRUE(qobject_cast<shell::EditorValor *>(QApplication::focusWidget())) << v;
        chave(v);
    }
    ASSERT_EQ(QApplication::focusWidget(), tela()->BtOk);
    EXPECT_EQ(tela()->Valores[0]->text(), S("123.456,78"));
    EXPECT_EQ(tela()->Valores[1]->text(), S("1.500,00"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(linhas(), QStringList{"01 0007 2024-05-02 0012 123456.78 0.75"});
    // The next record at once.
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    EXPECT_EQ(tela()->Valores[0]->valor(), Decimal());

    chave("7");
    chave("02052024");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Dados da Redução já cadastrado !")});
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    EXPECT_EQ(tela()->ECF->text(), QString());
    EXPECT_FALSE(tela()->Valores[0]->isEnabled());

    // Esc ends the mode; Esc again closes the screen.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), tela()->BtInc);
    EXPECT_FALSE(tela()->ECF->isEnabled());
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(DadosRedZFormTest, PesquisaConsultaEAlteraALinhaEscolhida)
{
    for (const char *sql :
         {"INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, GRADTOTAL) VALUES ('01', "
          "'0007', '2024-05-02', '0012', 100)",
          "INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, GRADTOTAL) VALUES ('00', "
          "'0008', '2024-05-02', '0013', 200)"})
        conexao->executar(QString::fromUtf8(sql));
    abre(new TFDadosRedZ(*conexao));
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela()->PainelPesquisa->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), tela()->PesqECF);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), tela()->GridPesq);
    ASSERT_EQ(tela()->GridPesq->rowCount(), 2);
    EXPECT_EQ(tela()->GridPesq->item(1, 0)->text(), S("00"));
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(tela()->PainelPesquisa->isVisible());
    EXPECT_EQ(tela()->ECF->text(), S("0008"));
    EXPECT_EQ(tela()->Valores[0]->valor(), Decimal(200));
    EXPECT_EQ(QApplication::focusWidget(), tela()->BtCancelar);
    EXPECT_FALSE(tela()->BtOk->isEnabled());
    tecla(Qt::Key_F3);
    ASSERT_EQ(QApplication::focusWidget(), tela()->Valores[0]);
    EXPECT_FALSE(tela()->NumUltRed->isEnabled());
    campo("250");
    tela()->BtOkClick();
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(linhas(),
              (QStringList{"01 0007 2024-05-02 0012 100.00 0.00", "00 0008 2024-05-02 0013 250.00 0.00"}));

    // A printer and date typed in the search that nothing matches.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    campo("9");
    EXPECT_EQ(tela()->PesqECF->text(), S("0009"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não foi Localizado Dados da Redução neste ECF e Data !")});
    EXPECT_EQ(QApplication::focusWidget(), tela()->PesqECF);
    tela()->BtVoltar->click();
    EXPECT_FALSE(tela()->PainelPesquisa->isVisible());
    EXPECT_TRUE(tela()->BtInc->isEnabled());
}

// Exclusão is asked by the form before anything is written: No deletes nothing, Yes the row.
TEST_F(DadosRedZFormTest, ExclusaoPerguntadaAntesDeApagar)
{
    conexao->executar(
        S("INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, GRADTOTAL) VALUES ('01', "
          "'0007', '2024-05-02', '0012', 100)"));
    abre(new TFDadosRedZ(*conexao));
    tecla(Qt::Key_F4);
    ASSERT_EQ(QApplication::focusWidget(), tela()->ECF);
    chave("7");
    chave("02052024");
    ASSERT_EQ(QApplication::focusWidget(), tela()->BtOk);
    mensagens.resposta = false;
    mensagens.limpa();
    tela()->BtOkClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão destes Dados ?")});
    EXPECT_EQ(linhas().size(), 1);
    mensagens.resposta = true;
    mensagens.limpa();
    tela()->BtOkClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão destes Dados ?")});
    EXPECT_TRUE(linhas().isEmpty());
}

// One instance from the menu, its global cleared once it closes.
TEST(DadosRedZMenu, ItemDoMenuAbreOForm)
{
    teste::aplicacao();
    instalaFormsPosto();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"RedZ", "&Dados Gerais  Redução Z", "FDadosRedZ", "posto::TFDadosRedZ", {}},
    });
}
