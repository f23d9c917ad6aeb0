// The promotional price change driven as a clerk uses it: the lists checked cell by cell, a blank
// value refused before anything is written, the update applied to every pair and the lists
// emptied, a failed update leaving the lists to try again.
#include "station/ui/AlteraPrecoProm.h"
#include "station/ui/GradeTexto.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace posto;

namespace {

// Fuel group 01 with diesel 000001 and petrol 000002, the oil 000003 of group 02; contract clients
// 00000001 (diesel at 2,500) and 00000002, client 00000004 without contract.
class AlteraPrecoPromFormTest : public teste::FormTeste<TFAlteraPrecoProm>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().GrupoCombustivelEcf = S("01");
        for (const char *sql : {
                 "INSERT INTO PARAPESQ (CHAVE1) VALUES ('Código Produto')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000001', 'DIESEL', "
                 "'01', "
                 "'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000002', 'GASOLINA', "
                 "'01', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000003', 'OLEO', '02', "
                 "'S')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETA FRETES')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000004', 'DELTA')",
                 "INSERT INTO CLIENTEAUT (CODCLIENTE) VALUES ('00000001')",
                 "INSERT INTO CLIENTEAUT (CODCLIENTE) VALUES ('00000002')",
                 "INSERT INTO CLIENTEPROM (CODCLIENTE, CODPROD, CODGRADE, PRECOPROM) VALUES ('00000001', "
                 "'000001', '0000', 2.5)",
             })
            conexao->executar(QString::fromUtf8(sql));
        abre(new TFAlteraPrecoProm);
    }
    TFAlteraPrecoProm *tela() { return form.data(); }
    void celula(TGradeTexto *g, int linha, int coluna, const char *texto)
    {
        g->setFocus();
        g->setCurrentCell(linha, coluna);
        g->defineCelula(linha, coluna, QString::fromUtf8(texto));
        g->teclaEnter();
    }
    QStringList precos()
    {
        return teste::linhasTexto(*conexao,
                                  S("SELECT CODCLIENTE, CODPROD, PRECOPROM FROM CLIENTEPROM ORDER BY "
                                    "CODCLIENTE, CODPROD"));
    }
    shell::MensageiroGravador mensagens{true};
};

TEST_F(AlteraPrecoPromFormTest, ListasConferidasNaEntrada)
{
    TGradeTexto *p = tela()->GridProd, *c = tela()->GridClientes;
    celula(p, 0, 0, "3");
    celula(p, 0, 0, "1");
    celula(c, 0, 0, "4");
    celula(c, 0, 0, "1");
    EXPECT_EQ(mensagens.textos(), (QStringList{S("Nesta operação só serão aceitos produtos do grupo 01 !"),
                                               S("Cliente não possui contrato de abastecimento!")}));
    EXPECT_EQ(p->celula(0, 0), S("000001"));
    EXPECT_EQ(p->celula(0, 1), S("DIESEL"));
    EXPECT_EQ(c->celula(0, 1), S("TRANSPORTES ALFA"));
    // The same product again in the next row.
    mensagens.limpa();
    p->teclaInsert();
    celula(p, p->rowCount() - 1, 0, "1");
    EXPECT_EQ(mensagens.textos(), QStringList{S("O código 000001 já exite na lista!")});
    EXPECT_TRUE(p->celula(p->rowCount() - 1, 0).isEmpty());

    // "Por porcentagem" relabels the value column.
    tela()->PorPorcentagem->setChecked(true);
    EXPECT_EQ(p->horizontalHeaderItem(2)->text(), S("Perc.(%)"));
    tela()->PorPreco->setChecked(true);
    EXPECT_EQ(p->horizontalHeaderItem(2)->text(), S("Preço(R$)"));

    // Every contract client: two rows and the blank one to type on.
    tela()->CkClie->click();
    EXPECT_EQ(c->rowCount(), 3);
    EXPECT_EQ(c->celula(1, 0), S("00000002"));
}

TEST_F(AlteraPrecoPromFormTest, ValorEmBrancoRecusadoEPorcentagemGrava)
{
    TGradeTexto *p = tela()->GridProd, *c = tela()->GridClientes;
    celula(p, 0, 0, "1");
    celula(c, 0, 0, "1");
    c->teclaInsert();
    celula(c, 1, 0, "2");
    tela()->BtAtualizar->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Informe o preço promocional do produto!")});
    EXPECT_EQ(precos(), QStringList{S("00000001|000001|2.5000")});

    mensagens.limpa();
    tela()->PorPorcentagem->setChecked(true);
    tela()->InclusaoAlteracao->setChecked(true);
    celula(p, 0, 2, "10");
    // The clients' bar moves client by client while the update runs.
    QSignalSpy barraClientes(tela()->StClie, &QProgressBar::valueChanged);
    tela()->BtAtualizar->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Operação concluída!")});
    QList<int> valores;
    for (const QList<QVariant> &v : barraClientes)
        valores << v.at(0).toInt();
    EXPECT_EQ(valores, (QList<int>{0, 1, 2}));
    // 10 % on 2,500; the client without a price gets none from a percentage.
    EXPECT_EQ(precos(), QStringList{S("00000001|000001|2.7500")});
    EXPECT_TRUE(p->celula(0, 0).isEmpty());
    EXPECT_TRUE(c->celula(0, 0).isEmpty());
    EXPECT_TRUE(tela()->BtAtualizar->isEnabled());
}

// Typed as a clerk does, the cell's editor open: Enter checks the code typed there before moving
// on (the grid used to jump to the value and check that instead).
TEST_F(AlteraPrecoPromFormTest, CodigoDigitadoNoEditorConferidoNoEnter)
{
    TGradeTexto *p = tela()->GridProd;
    p->setFocus();
    p->setCurrentCell(0, 0);
    QTest::keyClicks(p, S("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->celula(0, 0), S("000001"));
    EXPECT_EQ(p->celula(0, 1), S("DIESEL"));
    EXPECT_EQ(p->currentColumn(), 2);
    QTest::keyClicks(QApplication::focusWidget(), S("4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->celula(0, 2), S("4,000"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

TEST_F(AlteraPrecoPromFormTest, QuemSoConsultaNaoAtualiza)
{
    delete form.data();
    shell::globais().UsuarioAtual = S("JOSE");
    shell::PAdicionaNivelAcesso(S("FAlteraPrecoProm"), S("1"));
    abre(new TFAlteraPrecoProm);
    EXPECT_FALSE(tela()->BtAtualizar->isEnabled());
    EXPECT_TRUE(tela()->BtLimpar->isEnabled());
}

} // namespace
