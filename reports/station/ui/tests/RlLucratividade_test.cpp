// The profitability form from the keyboard: the group and forecast fields by the options, the
// refusals of its checks, and a run through the engine to the preview.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "products/ui/PesqProduto.h"
#include "reports/common/ui/tests/PreviasRelatorio.h"
#include "reports/station/ui/RlLucratividade.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class RlLucratividadeTest : public teste::FormTeste<TFRlBase>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        shell::globais().GrupoCombustivelEcf = S("001");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO CENTRAL') "
                 "MATCHING (CODEMPRESA)",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADESAIDA, GRADE) VALUES ('000001', "
                 "'GASOLINA', '001', 'LT', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADESAIDA, GRADE, ATIVO) VALUES "
                 "('000050', "
                 "'OLEO', '007', 'UN', 0, 'S')",
                 "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, "
                 "TOTALITEM, "
                 "PRECOCUSTO) VALUES ('01', '2012-03-15', '01', '000001', '0000', 500, 3100, 5)",
                 "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, "
                 "TOTALITEM, "
                 "PRECOCUSTO) VALUES ('01', '2012-03-15', '01', '000050', '0000', 2, 30, 0)",
             })
            conexao->executar(S(sql));
        teste::gravaImpressoraDoForm(*conexao, S("FRlLucratividade"), pasta.filePath(S("impressora.txt")));
        anterior = teste::capturaPrevias([this] { return conexao.get(); }, previas);
        f = new TFRlLucratividade(*conexao);
        abre(f);
    }
    void TearDown() override
    {
        teste::restauraPrevias(anterior);
        teste::FormTeste<TFRlBase>::TearDown();
    }
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        tecla(Qt::Key_F6);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    QString textos() { return mensagens.textos().join(QLatin1Char('|')); }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
    TFRlLucratividade *f = nullptr;
};

} // namespace

TEST_F(RlLucratividadeTest, CamposPelasOpcoes)
{
    ASSERT_EQ(QApplication::focusWidget(), f->empresa->codigo);
    EXPECT_TRUE(f->RbTodos->isChecked());
    EXPECT_TRUE(f->RbAnalitico->isChecked());
    // The group only under "Vendas"; its text stays while disabled.
    EXPECT_FALSE(f->grupo->codigo->isEnabled());
    f->RbVendas->setChecked(true);
    EXPECT_TRUE(f->grupo->codigo->isEnabled());
    EXPECT_TRUE(f->grupo->mostra->isEnabled());
    f->grupo->codigo->setText(S("007"));
    f->RbCombustiveis->setChecked(true);
    EXPECT_FALSE(f->grupo->mostra->isEnabled());
    EXPECT_EQ(f->grupo->codigo->text(), S("007"));
    // The forecast exactly while the averages are ticked.
    for (QWidget *w :
         std::initializer_list<QWidget *>{f->LbPrevisionar, f->DataIniPrev, f->LbA, f->DataFimPrev})
        EXPECT_FALSE(w->isEnabled());
    f->CkImprimeMedia->setChecked(true);
    for (QWidget *w :
         std::initializer_list<QWidget *>{f->LbPrevisionar, f->DataIniPrev, f->LbA, f->DataFimPrev})
        EXPECT_TRUE(w->isEnabled());
    // Clearing unticks it and disables them again; the options stay.
    tecla(Qt::Key_F2);
    EXPECT_FALSE(f->CkImprimeMedia->isChecked());
    EXPECT_FALSE(f->DataIniPrev->isEnabled());
    EXPECT_TRUE(f->RbCombustiveis->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f->empresa->codigo);
}

TEST_F(RlLucratividadeTest, RecusasComEnter)
{
    // The branch is not zero-filled: "1" is refused; the group is: "7" is 007.
    const struct
    {
        std::function<QLineEdit *()> campo;
        const char *digitado, *mensagem, *fica;
    } casos[] = {
        {[this] { return f->empresa->codigo; }, "1", "Empresa não cadastrada !", ""},
        {[this] { return f->empresa->codigo; }, "01", nullptr, "01"},
        {[this] { return f->produto->codigo; }, "777", "Produto não cadastrado !", ""},
        {[this] { return f->produto->codigo; }, "50", nullptr, "000050"},
        {[this] { return f->grupo->codigo; }, "9", "Grupo não cadastrado !", ""},
        {[this] { return f->grupo->codigo; }, "1",
         "O grupo não pode ser o grupo de combustíveis quando se escolhe a opção de impressão \"Vendas\" !",
         ""},
        {[this] { return f->grupo->codigo; }, "7", nullptr, "007"},
    };
    f->RbVendas->setChecked(true);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.limpa();
        QLineEdit *campo = c.campo();
        campo->clear();
        campo->setFocus();
        chave(c.digitado);
        EXPECT_EQ(campo->text(), S(c.fica));
        if (c.mensagem) {
            EXPECT_EQ(textos(), S(c.mensagem));
            EXPECT_EQ(QApplication::focusWidget(), campo);
        } else {
            EXPECT_TRUE(mensagens.textos().isEmpty()) << textos().toStdString();
            EXPECT_NE(QApplication::focusWidget(), campo);
        }
    }
    EXPECT_EQ(f->produto->mostra->text(), S("OLEO"));
    // An emptied product code takes its description along.
    f->produto->codigo->clear();
    EXPECT_TRUE(f->produto->mostra->text().isEmpty());
    // The fuel group picked from the list under "Vendas" is refused too.
    mensagens.limpa();
    f->grupo->mostra->setFocus();
    f->grupo->mostra->setCurrentIndex(0);
    Q_EMIT f->grupo->mostra->activated(0);
    EXPECT_TRUE(f->grupo->codigo->text().isEmpty());
    EXPECT_TRUE(textos().contains(S("grupo de combustíveis"))) << textos().toStdString();
}

TEST_F(RlLucratividadeTest, ImprimeComMediaNaPrevia)
{
    f->DataIni->setText(S("01/03/2012"));
    f->DataFim->setText(S("31/03/2012"));
    f->RbSintetico->setChecked(true);
    f->CkAgrupa->setChecked(true);
    f->CkImprimeMedia->setChecked(true);
    // A blank forecast date is refused before anything prints.
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_TRUE(previas.empty());
    EXPECT_EQ(QApplication::focusWidget(), f->DataIniPrev);
    EXPECT_FALSE(mensagens.textos().isEmpty());
    mensagens.limpa();
    f->DataIniPrev->setText(S("01/04/2012"));
    f->DataFimPrev->setText(S("30/04/2012"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << textos().toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("LUCRATIVIDADE DE PRODUTOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("PERIODO..: 01/03/2012 A 31/03/2012")));
    EXPECT_TRUE(texto.contains(S("RESUMO DE MEDIAS")));
    // March's 3100,00: 100,00 a day, 3000,00 over April's 30 days.
    EXPECT_TRUE(texto.contains(S("    0,24          30    100,00       3000,00"))) << texto.toStdString();
    // An empty branch took the first one; the run cleared the fields and kept the options.
    EXPECT_TRUE(mensagens.textos().isEmpty()) << textos().toStdString();
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_FALSE(f->CkImprimeMedia->isChecked());
    EXPECT_FALSE(f->DataFimPrev->isEnabled());
    EXPECT_TRUE(f->RbSintetico->isChecked());
    EXPECT_TRUE(f->BtImprimir->isEnabled());

    // Nothing in the period: the form's own message, and cleared.
    f->DataIni->setText(S("01/01/2020"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(previas.size(), 1u);
    EXPECT_EQ(textos(), S("Não há registros no período digitado!"));
    EXPECT_TRUE(f->DataIni->vazio());
}

// Enter on a blank product opens the search: a choice fills code and description, the search left
// with Esc leaves every product; either way the form moves on to the group.
TEST_F(RlLucratividadeTest, ProdutoEmBrancoAbreAPesquisa)
{
    f->RbVendas->setChecked(true);
    for (const bool escolhe : {true, false}) {
        SCOPED_TRACE(escolhe);
        f->produto->codigo->clear();
        f->produto->codigo->setFocus();
        QTimer::singleShot(0, [escolhe] {
            ASSERT_TRUE(produtos::FPesqProduto());
            if (!escolhe) {
                QTest::keyClick(produtos::FPesqProduto(), Qt::Key_Escape);
                return;
            }
            produtos::FPesqProduto()->EdtDescProd->setText(S("OLEO"));
            produtos::FPesqProduto()->EdtDescProdExit();
            produtos::FPesqProduto()->escolhe();
        });
        tecla(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(f->produto->codigo->text(), escolhe ? S("000050") : QString());
        EXPECT_EQ(f->produto->mostra->text(), escolhe ? S("OLEO") : QString());
        EXPECT_EQ(QApplication::focusWidget(), f->grupo->codigo);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << textos().toStdString();
    }
}
