// "Cadastro de Cheque Troco" driven from the keyboard: three sheets of one account where only the
// number is typed again, the codes padded, a pre-dated sheet refused, an issued cheque never altered,
// the search and its browsing round the ends.
#include "station/ui/ChequeTroco.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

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
    mensagens.limpa();
    form->DtCadastro->setText(S("15/03/2026"));
    for (const char *n : {"100", "101", "102"}) {
        form->NumCheque->setText(S(n));
        form->BtOk->click();
        EXPECT_EQ(form->CodConta->text(), S("12345")) << "kept for the next sheet";
        EXPECT_TRUE(form->NumCheque->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), form->NumCheque);
    }
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(
        teste::linhasTexto(*conexao, S("SELECT NUMCHEQUE, EMITIDO, CONTROLE FROM CHEQUETROCO WHERE EMITIDO = "
                                       "'N' ORDER BY NUMCHEQUE")),
        (QStringList{S("100|N|0000000042          "), S("101|N|0000000042          "),
                     S("102|N|0000000042          ")}));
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
    EXPECT_EQ(form->modo(), shell::ModoTela::Nenhum);

    conexao->executar(
        S("INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, DTCADASTRO, "
          "EMITIDO) VALUES ('01', '0001', '00012', '12345', '300', '2026-03-02', 'N')"));
    form->BtPesq->click();
    ASSERT_EQ(form->GridCheque->rowCount(), 2);
    Q_EMIT form->GridCheque->cellDoubleClicked(1, 0);
    EXPECT_EQ(form->NumCheque->text(), S("300"));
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

} // namespace
