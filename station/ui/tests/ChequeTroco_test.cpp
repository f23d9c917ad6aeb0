// "Cadastro de Cheque Troco" driven from the keyboard: three sheets of one account where only the
// number is typed again, the codes padded, a pre-dated sheet refused, an issued cheque never altered,
// the search and its browsing round the ends.
#include "station/ui/ChequeTroco.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace posto;

namespace {

class ChequeTrocoFormTest : public teste::FormTeste<TFChequeTroco>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().ControleTurnoAtual = S("0000000042");
        for (const char *sql : {
                 "INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO DO BRASIL')",
                 "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00012', 'CENTRO')",
                 "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('01', '0001', '00012', "
                 "'12345')",
                 "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE) VALUES ('01', "
                 "'0001', "
                 "'00012', '12345', '555')",
                 "INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, DTCADASTRO, "
                 "EMITIDO) "
                 "VALUES ('01', '0001', '00012', '12345', '200', '2026-03-01', 'S')",
             })
            conexao->executar(QString::fromUtf8(sql));
        abre(new TFChequeTroco);
    }
    void digita(QLineEdit *e, const char *texto)
    {
        e->setFocus();
        e->setText(S(texto));
        tecla(Qt::Key_Return);
    }
    shell::MensageiroGravador mensagens{true};
};

TEST_F(ChequeTrocoFormTest, TresFolhasPerguntandoSoONumero)
{
    tecla(Qt::Key_F2);
    digita(form->CodBanco, "1");
    EXPECT_EQ(form->CodBanco->text(), S("0001"));
    digita(form->CodAgencia, "12");
    EXPECT_EQ(form->CodAgencia->text(), S("00012"));
    digita(form->CodConta, "12345");
    digita(form->NumCheque, "555");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Já existe um cheque pré-datado cadastrado com esses dados.")});
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->NumCheque) << "refused: the number typed again";
    mensagens.limpa();
    form->DtCadastro->setText(S("15/03/2026"));
    // Typed and saved by the keyboard, as the clerk does: the Enter that saved checks no empty number
    // after it, and the number keeps the focus for the next sheet.
    for (const char *n : {"100", "101", "102"}) {
        ASSERT_EQ(QApplication::focusWidget(), form->NumCheque) << n;
        form->NumCheque->clear();
        QTest::keyClicks(form->NumCheque, S(n));
        tecla(Qt::Key_Return); // the key checked: on to the date, kept from the sheet before
        ASSERT_EQ(QApplication::focusWidget(), form->DtCadastro) << n;
        form->BtOk->setFocus();
        tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->CodConta->text(), S("12345")) << "kept for the next sheet";
        EXPECT_TRUE(form->NumCheque->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), form->NumCheque);
        EXPECT_EQ(form->avisoGravacao()->text(),
                  S("Cheque Troco 0001 / 00012 / 12345 / %1 gravado.").arg(S(n)));
    }
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(
        teste::linhasTexto(*conexao, S("SELECT NUMCHEQUE, EMITIDO, CONTROLE FROM CHEQUETROCO WHERE EMITIDO = "
                                       "'N' ORDER BY NUMCHEQUE")),
        (QStringList{S("100|N|0000000042          "), S("101|N|0000000042          "),
                     S("102|N|0000000042          ")}));
}

// The masked date left blank: entering it gives today's date; emptied again, Ok refuses it as blank
// (the blank mask used to pass for a date typed wrong).
TEST_F(ChequeTrocoFormTest, DataEmBrancoHojeAoEntrarERecusadaNoOk)
{
    tecla(Qt::Key_F2);
    digita(form->CodBanco, "1");
    digita(form->CodAgencia, "12");
    digita(form->CodConta, "12345");
    digita(form->NumCheque, "100");
    ASSERT_EQ(QApplication::focusWidget(), form->DtCadastro);
    EXPECT_EQ(form->DtCadastro->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
    form->DtCadastro->clear();
    form->BtOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("A data não pode ficar em branco")});
    EXPECT_EQ(teste::linhasTexto(*conexao, S("SELECT COUNT(*) FROM CHEQUETROCO")), QStringList{S("1")});
}

TEST_F(ChequeTrocoFormTest, EmitidoNaoSeAlteraEPesquisaDaVolta)
{
    tecla(Qt::Key_F3);
    digita(form->CodBanco, "1");
    digita(form->CodAgencia, "12");
    digita(form->CodConta, "12345");
    digita(form->NumCheque, "200");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O cheque não pode ser alterado ou excluido porque ele já foi emitido!")});
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);

    conexao->executar(
        S("INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, DTCADASTRO, "
          "EMITIDO) VALUES ('01', '0001', '00012', '12345', '300', '2026-03-02', 'N')"));
    form->BtPesq->click();
    ASSERT_EQ(form->GridCheque->rowCount(), 2);
    form->GridCheque->setCurrentCell(1, 0);
    Q_EMIT form->GridCheque->cellDoubleClicked(1, 0);
    EXPECT_EQ(form->NumCheque->text(), S("300"));
    EXPECT_EQ(form->MostraBanco->currentText(), S("BANCO DO BRASIL")) << "the chosen cheque's bank named";
    EXPECT_EQ(form->MostraAgencia->currentText(), S("CENTRO"));
    EXPECT_FALSE(form->LbEmitido->isVisible());
    form->BtProximo->click(); // past the last: the first
    EXPECT_EQ(form->NumCheque->text(), S("200"));
    EXPECT_TRUE(form->LbEmitido->isVisibleTo(form));
    mensagens.limpa();
    form->BtExc->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O cheque não pode ser alterado ou excluido porque ele já foi emitido!")});
    EXPECT_EQ(teste::linhasTexto(*conexao, S("SELECT COUNT(*) FROM CHEQUETROCO")), QStringList{S("2")});
}

QStringList itens(const QComboBox *lista)
{
    QStringList l;
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->itemText(i).isEmpty()) // the blank row of no choice
            l << lista->itemText(i);
    return l;
}

// The bank's name beside its code, its agencies only, and only the branch's accounts at that agency;
// a pick from a list fills the code and narrows the next list.
TEST_F(ChequeTrocoFormTest, ListasSeguemBancoEAgencia)
{
    for (
        const char *sql : {
            "INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0002', 'CAIXA')",
            "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00013', 'NORTE')",
            "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0002', '00077', 'SUL')",
            "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('02', '0001', '00012', '999')",
            "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('01', '0001', '00013', '777')",
        })
        conexao->executar(QString::fromUtf8(sql));
    delete form.data();
    abre(new TFChequeTroco);
    EXPECT_FALSE(form->MostraBanco->isEnabled()) << "idle: the lists follow the fields";
    tecla(Qt::Key_F2);
    ASSERT_TRUE(form->MostraBanco->isEnabled());
    EXPECT_EQ(itens(form->MostraBanco), (QStringList{S("BANCO DO BRASIL"), S("CAIXA")}));
    EXPECT_TRUE(form->MostraBanco->currentText().isEmpty());

    digita(form->CodBanco, "1");
    EXPECT_EQ(form->MostraBanco->currentText(), S("BANCO DO BRASIL"));
    EXPECT_EQ(QApplication::focusWidget(), form->MostraBanco);
    EXPECT_EQ(itens(form->MostraAgencia), (QStringList{S("CENTRO"), S("NORTE")}));
    digita(form->CodAgencia, "12");
    EXPECT_EQ(form->MostraAgencia->currentText(), S("CENTRO"));
    EXPECT_EQ(itens(form->MostraConta), QStringList{S("12345")}) << "not branch 02's, not another agency's";

    // Picking another bank: its agencies only, the agency typed before cleared with its account.
    Q_EMIT form->MostraBanco->activated(form->MostraBanco->findText(S("CAIXA")));
    EXPECT_EQ(form->CodBanco->text(), S("0002"));
    EXPECT_EQ(itens(form->MostraAgencia), QStringList{S("SUL")});
    EXPECT_TRUE(form->CodAgencia->text().isEmpty());
    EXPECT_TRUE(form->CodConta->text().isEmpty());
    Q_EMIT form->MostraAgencia->activated(form->MostraAgencia->findText(S("SUL")));
    EXPECT_EQ(form->CodAgencia->text(), S("00077"));
    EXPECT_TRUE(itens(form->MostraConta).isEmpty()) << "the branch has no account there";

    Q_EMIT form->MostraBanco->activated(form->MostraBanco->findText(S("BANCO DO BRASIL")));
    Q_EMIT form->MostraAgencia->activated(form->MostraAgencia->findText(S("NORTE")));
    Q_EMIT form->MostraConta->activated(form->MostraConta->findText(S("777")));
    EXPECT_EQ(form->CodConta->text(), S("777"));
    EXPECT_EQ(form->MostraConta->currentText(), S("777"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

} // namespace
