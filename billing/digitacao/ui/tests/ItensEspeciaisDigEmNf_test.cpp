#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/ui/AlteraKit.h"
#include "billing/digitacao/ui/DigEmNf.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TeclaNoForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using faturamento::TFDigEmNf;

namespace {

// The entry on order 00000012 with its items half open; kits on: 000500 is two 000501 per kit.
class TelaItensEspeciais : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoEntrada::SetUp();
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        TFDigEmNf::pastaAtual() = pasta.path();
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FDigEmNf"), S("3"));
        parametro("PARAFAT", "USAKIT", "S");
        parametro("PARANF", "ALTERACOMPONENTESKIT", "S");
        for (const char *sql :
             {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE) VALUES ('000500', "
              "'KIT FERRAMENTAS', 'UN', 100, 'S', 0)",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE) VALUES ('000501', "
              "'CHAVE', 'UN', 10, 'S', 0)",
              "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000501', 2)",
              "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000501', '0000', "
              "9)"})
            exec(sql);
        pedido("00000012");
    }
    void TearDown() override
    {
        delete form.data();
        mensagens.limpa();
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    void tecla(int k) { teste::teclaNoForm(form, k); }
    void digitaEm(QLineEdit *campo, const QString &texto)
    {
        ASSERT_TRUE(campo->hasFocus()) << campo->objectName().toStdString();
        campo->setText(texto);
        tecla(Qt::Key_Return);
    }
    void abreItens()
    {
        form = new TFDigEmNf(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        tecla(Qt::Key_F5);
        digitaEm(form->CodPedido, S("12"));
        tecla(Qt::Key_PageDown);
        mensagens.limpa();
        ASSERT_TRUE(form->entrada()->ModoItens);
    }

    shell::MensageiroGravador mensagens;
    shell::Sessao anterior;
    QPointer<TFDigEmNf> form;
};

// "&Kit" opens the component editor; what it confirms is what the item's save writes to BAIXANF.
TEST_F(TelaItensEspeciais, KitEditadoEGravadoComOItem)
{
    abreItens();
    digitaEm(form->CodProd, S("500"));
    form->Quantidade->setText(S("3"));
    ASSERT_TRUE(form->btKit->isEnabled());
    bool abriu = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = dynamic_cast<faturamento::TFAlteraKit *>(w);
        ASSERT_NE(d, nullptr);
        abriu = true;
        EXPECT_EQ(d->GridItens->item(0, 0)->text(), S("000501"));
        d->GridItens->item(0, 2)->setText(S("1"));
        d->BtSalvar->click();
    });
    form->btKit->click();
    EXPECT_TRUE(abriu);
    // The branch's 9 of 000501 make nine kits of one.
    EXPECT_EQ(form->EstoqueAtual->text(), S("9,00"));
    form->CT->setText(S("000"));
    form->BtOkItem->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODKIT, CODPROD, QUANTIDADE FROM BAIXANF")),
              QStringList{S("000500|000501|3.0000")});
}

// "Sé&rie" on a product without serials says so and opens nothing (the handler, as its key reaches it).
TEST_F(TelaItensEspeciais, SerieDeProdutoSemControle)
{
    parametro("PARAFAT", "CONTROLESERIE", "S");
    daOperacao("001", "ATUALEST", db::Valor(S("S")));
    abreItens();
    digitaEm(form->CodProd, S("501"));
    mensagens.limpa();
    form->BtSerieClick();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("O produto atual não possui controle de série!"));
    EXPECT_EQ(form->BtSerie->toolTip(), S("Informar séries"));
}

} // namespace
