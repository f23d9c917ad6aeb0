#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Products searched by a text typed above the grid; a form that fills the grid its own way counts
// the searches and keeps the text and order it was given.
const DescricaoCadastro &cadastroComLinha()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadLinhaPesquisa"),
        .titulo = QStringLiteral("Cadastro com Linha de Pesquisa"),
        .campos = {teste::campoDescricao()},
        .linhaPesquisa = true,
    });
    return d;
}

// The same with the kinds of match chosen before the text.
const DescricaoCadastro &cadastroComTipos()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro r = cadastroComLinha();
        r.nomeForm = QStringLiteral("FCadTiposPesquisa");
        r.tiposPesquisa = {QStringLiteral("Iniciado por"), QStringLiteral("Contendo")};
        return r;
    }();
    return d;
}

class FormComLinha : public TFrmCadastroBasico
{
public:
    explicit FormComLinha(const DescricaoCadastro &d = cadastroComLinha()) : TFrmCadastroBasico(&d) {}
    QStringList pedidos;
    bool abertas = false;
    bool propria = false;

protected:
    void PAbrePesquisa() override
    {
        abertas = true;
        if (propria)
            campoPesquisa()->setText(QStringLiteral("ultima"));
    }
    void PPreencheGradePesquisa() override
    {
        QComboBox *lista = listaOrdem() ? listaOrdem() : listaTipoPesquisa();
        pedidos << campoPesquisa()->text() + u'|' + QString::number(lista->currentIndex());
        TFrmCadastroBasico::PPreencheGradePesquisa();
    }
};

class PesquisaComLinhaTest : public teste::FormTeste<FormComLinha>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'OLEO 20W')"));
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'FILTRO')"));
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000003', 'OLEO 40')"));
        auto *f = new FormComLinha;
        f->listaOrdem()->addItems({QStringLiteral("Código"), QStringLiteral("Descrição")});
        abre(f);
    }
    QStringList codigos() const
    {
        QStringList c;
        for (int i = 0; i < form->GridPesq()->rowCount(); ++i)
            c << form->GridPesq()->item(i, 0)->text();
        return c;
    }
};

} // namespace

// Pesquisa opens the line empty over an empty grid, nothing read; Enter or Localizar looks the text up
// (the form's filling given the text and the order), the first row in focus; Enter there takes it, and
// the line goes with the grid.
TEST_F(PesquisaComLinhaTest, OTextoDigitadoELocalizadoNaGrade)
{
    QLineEdit *linha = form->campoPesquisa();
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->objectName(), QStringLiteral("EdtPesquisa"));
    EXPECT_EQ(linha->maxLength(), 50);
    EXPECT_EQ(form->listaOrdem()->objectName(), QStringLiteral("Ordenar"));
    auto *localizar = form->findChild<QPushButton *>(QStringLiteral("BtLocalizar"));
    ASSERT_TRUE(localizar);
    EXPECT_FALSE(linha->isVisible());

    tecla(Qt::Key_F8);
    EXPECT_TRUE(form->abertas);
    EXPECT_TRUE(linha->isVisible());
    EXPECT_TRUE(linha->hasFocus());
    EXPECT_EQ(form->GridPesq()->rowCount(), 0);
    EXPECT_TRUE(form->pedidos.isEmpty());

    digita(QStringLiteral("oleo"));
    form->listaOrdem()->setCurrentIndex(1);
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->pedidos, QStringList{QStringLiteral("oleo|1")});
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("000001"), QStringLiteral("000003")}));
    EXPECT_TRUE(form->GridPesq()->hasFocus());
    EXPECT_EQ(form->GridPesq()->currentRow(), 0);

    linha->setFocus();
    linha->setText(QStringLiteral("nada assim"));
    localizar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GridPesq()->rowCount(), 0);
    EXPECT_TRUE(linha->hasFocus()); // nothing found: the text stays to be typed again

    linha->setText(QStringLiteral("FILTRO"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(codigos(), QStringList{QStringLiteral("000002")});
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_FALSE(linha->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->editor(QStringLiteral("DESCRICAO")))->text(),
              QStringLiteral("FILTRO"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// Each opening starts empty again; the form may put its last search back then.
TEST_F(PesquisaComLinhaTest, CadaAberturaComecaVaziaOuComAUltimaDoForm)
{
    tecla(Qt::Key_F8);
    digita(QStringLiteral("oleo"));
    tecla(Qt::Key_Return);
    form->botao(Botao::Voltar)->click();
    QCoreApplication::processEvents();
    tecla(Qt::Key_F8);
    EXPECT_EQ(form->campoPesquisa()->text(), QString());
    EXPECT_EQ(form->GridPesq()->rowCount(), 0);
    form->botao(Botao::Voltar)->click();
    QCoreApplication::processEvents();
    form->propria = true;
    tecla(Qt::Key_F8);
    EXPECT_EQ(form->campoPesquisa()->text(), QStringLiteral("ultima"));
}

// With kinds of match the line reads caption, kinds, text and Localizar, with no order list; the text
// is still looked up by Enter with the kind chosen. The layout check wants the line for them.
TEST_F(PesquisaComLinhaTest, TiposDePesquisaAntesDoTexto)
{
    delete form.data();
    abre(new FormComLinha(cadastroComTipos()));
    ASSERT_TRUE(form->listaTipoPesquisa());
    EXPECT_EQ(form->listaOrdem(), nullptr);
    QComboBox *tipos = form->listaTipoPesquisa();
    EXPECT_EQ(tipos->objectName(), QStringLiteral("cbTipoFiltro"));
    EXPECT_EQ(tipos->count(), 2);
    auto *linha = qobject_cast<QHBoxLayout *>(form->campoPesquisa()->parentWidget()->layout());
    ASSERT_TRUE(linha);
    QStringList ordem;
    for (int i = 0; i < linha->count(); ++i) {
        QWidget *w = linha->itemAt(i)->widget();
        auto *rotulo = qobject_cast<QLabel *>(w);
        ordem << (rotulo ? rotulo->text() : w->objectName());
    }
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("Digite sua pesquisa:"), QStringLiteral("cbTipoFiltro"),
                                  QStringLiteral("EdtPesquisa"), QStringLiteral("BtLocalizar")}));

    tecla(Qt::Key_F8);
    EXPECT_TRUE(tipos->isVisible());
    digita(QStringLiteral("oleo"));
    tipos->setCurrentIndex(1);
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->pedidos, QStringList{QStringLiteral("oleo|1")});
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("000001"), QStringLiteral("000003")}));

    DescricaoCadastro semLinha = cadastroComTipos();
    semLinha.linhaPesquisa = false;
    EXPECT_TRUE(
        FVerificaDisposicao(semLinha).contains(QStringLiteral("tipos de pesquisa sem a linha de pesquisa")));
    EXPECT_FALSE(FVerificaDisposicao(cadastroComTipos())
                     .contains(QStringLiteral("tipos de pesquisa sem a linha de pesquisa")));
}
