#include "shell/cadastro/ListaCadastro.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/UtilForms.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDevice>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// A small register over the product table the update steps build.
const DescricaoCadastro &cadastroExemplo()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadExemplo"),
        .titulo = QStringLiteral("Cadastro de Exemplo"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 60,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true},
                   teste::campoReferencia(),
                   teste::campoPreco()},
    });
    return d;
}

class FrmCadastroBasicoTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'OLEO')"));
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'FILTRO')"));
        abre(new TFrmCadastroBasico(&cadastroExemplo()));
    }
};

} // namespace

TEST_F(FrmCadastroBasicoTest, BotoesComLegendasEDicas)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroExemplo()), QStringList());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastro de Exemplo"));
    EXPECT_EQ(form->botao(Botao::Incluir)->text(), QStringLiteral("&Inclusão"));
    EXPECT_EQ(form->botao(Botao::Incluir)->toolTip(), QStringLiteral("F2 - Inclusão"));
    EXPECT_EQ(form->botao(Botao::Lista)->toolTip(), QStringLiteral("F6 - Listagem"));
    EXPECT_EQ(form->botao(Botao::Anterior)->text(), QStringLiteral("A&nterior"));
    EXPECT_EQ(form->botao(Botao::Ok)->toolTip(), QStringLiteral("Alt+O - Confirma a operação atual"));
    EXPECT_EQ(status(), QString());
    EXPECT_FALSE(campoChave()->isEnabled());
    EXPECT_FALSE(campo("DESCRICAO")->isEnabled());
    EXPECT_TRUE(form->botao(Botao::Incluir)->hasFocus());

    // A register's own caption for one of them, the others as they are.
    DescricaoCadastro d = cadastroExemplo();
    d.legendasBotoes = {{Botao::Proximo, QStringLiteral("&Proximo")}};
    delete form.data();
    form = new TFrmCadastroBasico(&d);
    EXPECT_EQ(form->botao(Botao::Proximo)->text(), QStringLiteral("&Proximo"));
    EXPECT_EQ(form->botao(Botao::Anterior)->text(), QStringLiteral("A&nterior"));
    EXPECT_EQ(form->botao(Botao::Proximo)->toolTip(), QStringLiteral("Alt+P - Seleciona o próximo registro"));
    delete form.data(); // before the description it points to goes
}

TEST_F(FrmCadastroBasicoTest, InclusaoPeloTecladoGravaEContinua)
{
    tecla(Qt::Key_F2, Qt::ShiftModifier); // Shift+F2 acts as F2
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(campoChave()->hasFocus());

    digita(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Produto já cadastrado!")});
    EXPECT_TRUE(campoChave()->text().isEmpty());
    EXPECT_TRUE(campoChave()->hasFocus());

    mensagens.limpa();
    digita(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(campoChave()->text(), QStringLiteral("000007"));
    EXPECT_FALSE(campoChave()->isEnabled());
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
    digita(QStringLiteral("GRAXA"));
    tecla(Qt::Key_Return); // Enter moves to the next field
    EXPECT_TRUE(campo("REFERENCIA")->hasFocus());
    digita(QStringLiteral("R-7"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("12,50"));
    tecla(Qt::Key_F9);

    auto r = conexao->consultar(
        QStringLiteral("SELECT DESCRICAO, REFERENCIA, PRECO FROM PRODUTO WHERE CODPROD = '000007'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"DESCRICAO"), QStringLiteral("GRAXA"));
    EXPECT_EQ(r.primeira().decimal(u"PRECO"), Decimal::doTexto(u"12.5"));
    // Ready for the next inclusion, telling what the last one saved.
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(campoChave()->isEnabled());
    EXPECT_TRUE(campoChave()->text().isEmpty());
    EXPECT_EQ(form->avisoGravacao()->text(), QStringLiteral("Produto 000007 gravado."));
    EXPECT_TRUE(form->avisoGravacao()->isVisible());

    tecla(Qt::Key_Escape);
    EXPECT_EQ(status(), QString());
    EXPECT_TRUE(form->avisoGravacao()->text().isEmpty());
    ASSERT_TRUE(form);
    tecla(Qt::Key_Escape); // idle: Esc closes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST_F(FrmCadastroBasicoTest, ChaveDeixadaComTabNaoEValidadaMasOkValida)
{
    tecla(Qt::Key_F5);
    EXPECT_EQ(status(), QStringLiteral("Consulta"));
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("O código do produto não pode ficar em branco!")});
}

// The row check's answer on Ok: its warnings in "Atenção" boxes, its refusal in an "Informação"
// box with the refused column's editor focused (named otherwise than the column); nothing saved.
TEST_F(FrmCadastroBasicoTest, ChecagemDoRegistroAvisaERecusaNoOk)
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro x = cadastroExemplo();
        x.nomeForm = QStringLiteral("FCadChecado");
        x.campos[1].nome = QStringLiteral("EdReferencia");
        x.validaRegistro = [](db::Conexao &, const DescricaoCadastro &, RegistroCadastro &r) {
            if (db::paraTexto(r[QStringLiteral("REFERENCIA")]).trimmed() == u"X")
                return recusaDoRegistro(QStringLiteral("Referência recusada."), QStringLiteral("REFERENCIA"),
                                        {QStringLiteral("Primeiro aviso.")});
            return avisosDoRegistro({QStringLiteral("Segundo aviso.")});
        };
        return x;
    }();
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&d)));
    QLineEdit *referencia = form->findChild<QLineEdit *>(QStringLiteral("EdReferencia"));
    ASSERT_TRUE(referencia);

    tecla(Qt::Key_F2);
    digita(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("GRAXA"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("X"));
    tecla(Qt::Key_Return);
    mensagens.limpa();
    tecla(Qt::Key_F9);
    ASSERT_EQ(mensagens.mensagens().size(), 2u) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(mensagens.mensagens()[0].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.mensagens()[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(mensagens.mensagens()[0].texto, QStringLiteral("Primeiro aviso."));
    EXPECT_EQ(mensagens.mensagens()[1].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens()[1].titulo, QStringLiteral("Informação"));
    EXPECT_EQ(mensagens.mensagens()[1].texto, QStringLiteral("Referência recusada."));
    EXPECT_TRUE(referencia->hasFocus());
    EXPECT_TRUE(conexao->consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = '000007'")).vazio());

    // Accepted: its warning, then the save.
    referencia->setText(QStringLiteral("R-7"));
    mensagens.limpa();
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Segundo aviso.")});
    EXPECT_FALSE(
        conexao->consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = '000007'")).vazio());
}

TEST_F(FrmCadastroBasicoTest, ConsultaMostraEAlteraORegistro)
{
    tecla(Qt::Key_F5);
    digita(QStringLiteral("2"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(campo("DESCRICAO")->text(), QStringLiteral("FILTRO"));
    EXPECT_FALSE(campo("DESCRICAO")->isEnabled());
    EXPECT_FALSE(form->botao(Botao::Ok)->isEnabled());
    EXPECT_TRUE(form->botao(Botao::Alterar)->isEnabled());

    tecla(Qt::Key_F3);
    EXPECT_EQ(status(), QStringLiteral("Alteração"));
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
    campo("DESCRICAO")->selectAll();
    digita(QStringLiteral("FILTRO AR"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(conexao->consultar(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000002'"))
                  .primeira()
                  .texto(u"DESCRICAO"),
              QStringLiteral("FILTRO AR"));
    EXPECT_TRUE(campoChave()->hasFocus()); // A again, waiting for the next key
}

TEST_F(FrmCadastroBasicoTest, PesquisaEscolheEPercorre)
{
    tecla(Qt::Key_F8);
    EXPECT_TRUE(form->GridPesq()->isVisible());
    EXPECT_EQ(form->GridPesq()->rowCount(), 2);
    EXPECT_TRUE(form->botao(Botao::Voltar)->isEnabled());
    tecla(Qt::Key_Return); // the first row
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_EQ(campoChave()->text(), QStringLiteral("000001"));
    form->botao(Botao::Proximo)->click();
    EXPECT_EQ(campoChave()->text(), QStringLiteral("000002"));
    form->botao(Botao::Proximo)->click(); // after the last, the first
    EXPECT_EQ(campoChave()->text(), QStringLiteral("000001"));
    form->botao(Botao::Anterior)->click(); // before the first, the last
    EXPECT_EQ(campoChave()->text(), QStringLiteral("000002"));

    form->botao(Botao::Excluir)->click(); // confirmed by the recorder
    EXPECT_TRUE(conexao->consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = '000002'")).vazio());
    EXPECT_EQ(status(), QStringLiteral("Exclusão"));
}

TEST_F(FrmCadastroBasicoTest, ErroAoGravarGuardaModoEDados)
{
    tecla(Qt::Key_F2);
    digita(QStringLiteral("8"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("X"));
    // Another workstation takes the key meanwhile.
    conexao->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000008', 'OUTRO')"));
    tecla(Qt::Key_F9);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(campo("DESCRICAO")->text(), QStringLiteral("X"));
    EXPECT_FALSE(conexao->emTransacao());
}

TEST_F(FrmCadastroBasicoTest, NivelUmSoConsultaEPesquisa)
{
    globais().UsuarioAtual = QStringLiteral("BETO");
    PAdicionaNivelAcesso(QStringLiteral("FCadExemplo"), QStringLiteral("1"));
    form->maquina().clica(Botao::Cancelar); // the buttons follow the level asked anew
    EXPECT_FALSE(form->botao(Botao::Incluir)->isEnabled());
    EXPECT_FALSE(form->botao(Botao::Lista)->isEnabled());
    EXPECT_TRUE(form->botao(Botao::Consulta)->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_EQ(status(), QString());
}

TEST_F(FrmCadastroBasicoTest, ListaMandaCabecalhoECorpoAoImpressor)
{
    globais().NomeFilialAtual = QStringLiteral("Matriz");
    const std::optional<PedidoLista> pedido = listaDoF6();
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->titulo1, QStringLiteral("CADASTRO DE EXEMPLO"));
    EXPECT_EQ(pedido->esquerda2, QStringLiteral("Matriz"));
    EXPECT_EQ(pedido->opcaoMenu, QStringLiteral("FCadExemplo"));
    // A register without a listing of its own prints its key and fields side by side.
    EXPECT_EQ(pedido->largura, 159);
    EXPECT_EQ(pedido->colunas1, QStringLiteral("Código,000;Descrição,008;Referência,050;Preço,072"));
    ASSERT_EQ(pedido->linhas.size(), 2u);
    EXPECT_EQ(pedido->linhas[0].textos[0], (std::pair<int, QString>{0, QStringLiteral("000001")}));
    EXPECT_EQ(pedido->linhas[0].textos[1], (std::pair<int, QString>{8, QStringLiteral("OLEO")}));
    EXPECT_EQ(pedido->linhas[1].textos[1], (std::pair<int, QString>{8, QStringLiteral("FILTRO")}));
    EXPECT_EQ(status(), QString()); // back to idle
}

TEST_F(FrmCadastroBasicoTest, TamanhoDaJanelaVoltaDoIni)
{
    form->resize(500, 420);
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *outro = new TFrmCadastroBasico(&cadastroExemplo());
    outro->defineConexao(conexao.get());
    outro->show();
    EXPECT_EQ(outro->size(), QSize(500, 420));
    delete outro;
}

TEST_F(FrmCadastroBasicoTest, Tag99GuardaConteudoEEstado)
{
    auto *fixo = new QLineEdit(form->areaCampos());
    defineTag(fixo, 99);
    fixo->setText(QStringLiteral("fica"));
    fixo->setEnabled(true);
    auto *comum = new QLineEdit(form->areaCampos());
    comum->setText(QStringLiteral("sai"));
    form->maquina().clica(Botao::Consulta); // clears, inputs off
    EXPECT_EQ(fixo->text(), QStringLiteral("fica"));
    EXPECT_TRUE(fixo->isEnabled());
    EXPECT_TRUE(comum->text().isEmpty());
    EXPECT_FALSE(comum->isEnabled());
}

TEST_F(FrmCadastroBasicoTest, SetaAcimaVoltaUmCampo)
{
    tecla(Qt::Key_F2);
    digita(QStringLiteral("9"));
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return); // DESCRICAO -> REFERENCIA
    EXPECT_TRUE(campo("REFERENCIA")->hasFocus());
    tecla(Qt::Key_Up);
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
}

TEST(FrmChildBasico, PosicaoNoMeioDaAreaLivre)
{
    // 800 x 600 client area, tool bar 800 x 55, bottom panel 28, window 300 x 200.
    EXPECT_EQ(TFrmChildBasico::posicaoFilha(800, 600, 800, 55, 28, 300, 200), QPoint(250, 272 - 72 - 41));
    // Divisions truncate toward zero, also for a window wider than the area.
    EXPECT_EQ(TFrmChildBasico::posicaoFilha(101, 101, 101, 1, 0, 200, 50), QPoint(0 - 49, 50 - 24 - 0));
}

// A text key that the register pads when it is a number: what is typed is looked up, shown and
// saved as stored.
TEST_F(FrmCadastroBasicoTest, ChaveNormalizadaAntesDeProcurarEGravar)
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadExemploTexto"),
        .tabela = QStringLiteral("PRODUTO"),
        .entidade = QStringLiteral("Produto;o"),
        .chave = {.campo = QStringLiteral("CODPROD"), .largura = 6, .rotulo = QStringLiteral("Código")},
        .normalizaChave =
            [](const QString &s) {
                bool numero = false;
                s.toLongLong(&numero);
                return numero ? s.rightJustified(6, QLatin1Char('0')) : s;
            },
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 60,
                    .rotulo = QStringLiteral("Descrição")}},
    };
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&d)));

    tecla(Qt::Key_F5);
    digita(QStringLiteral("2"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(campoChave()->text(), QStringLiteral("000002"));
    EXPECT_EQ(campo("DESCRICAO")->text(), QStringLiteral("FILTRO"));
    tecla(Qt::Key_Escape);

    struct Caso
    {
        const char *digitado, *gravado;
    };
    for (const Caso c : {Caso{"1", nullptr}, Caso{"9", "000009"}, Caso{"AB", "AB"}}) {
        SCOPED_TRACE(c.digitado);
        mensagens.limpa();
        tecla(Qt::Key_F2);
        digita(QString::fromLatin1(c.digitado));
        tecla(Qt::Key_Return);
        if (!c.gravado) { // "1" is the stored "000001"
            EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Produto já cadastrado!")});
            tecla(Qt::Key_Escape);
            continue;
        }
        digita(QStringLiteral("NOVO"));
        tecla(Qt::Key_F9);
        EXPECT_EQ(conexao
                      ->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = :P"),
                                  {{QStringLiteral("P"), QString::fromLatin1(c.gravado)}})
                      .primeira()
                      .inteiro(u"N"),
                  1);
        tecla(Qt::Key_Escape);
    }
}

// A click on Ok right after a typed code does only what Enter on the code would: Alteração
// loads the record (the next Ok saves it), Exclusão deletes it, Consulta shows it; none of them
// goes on to check or save the fields.
TEST_F(FrmCadastroBasicoTest, OkLogoAposOCodigoSoTomaOCodigo)
{
    auto clicaOk = [&] {
        form->botao(Botao::Ok)->setFocus();
        form->botao(Botao::Ok)->click();
        QCoreApplication::processEvents();
    };
    auto descricaoGravada = [&](const char *codigo) {
        const auto r = conexao->consultar(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :P"),
                                          {{QStringLiteral("P"), QString::fromLatin1(codigo)}});
        return r.vazio() ? QStringLiteral("-") : r.primeira().texto(u"DESCRICAO");
    };

    tecla(Qt::Key_F3);
    digita(QStringLiteral("2"));
    clicaOk();
    EXPECT_EQ(campo("DESCRICAO")->text(), QStringLiteral("FILTRO"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    campo("DESCRICAO")->setText(QStringLiteral("FILTRO DE AR"));
    clicaOk();
    EXPECT_EQ(descricaoGravada("000002"), QStringLiteral("FILTRO DE AR"));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F5);
    digita(QStringLiteral("1"));
    clicaOk();
    EXPECT_EQ(campo("DESCRICAO")->text(), QStringLiteral("OLEO"));
    EXPECT_EQ(status(), QStringLiteral("Consulta"));
    tecla(Qt::Key_Escape);

    mensagens.limpa();
    tecla(Qt::Key_F4);
    digita(QStringLiteral("1"));
    clicaOk();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Deseja excluir este registro?")});
    EXPECT_EQ(descricaoGravada("000001"), QStringLiteral("-"));
    EXPECT_EQ(status(), QStringLiteral("Exclusão"));
}

// The search grid takes the window, grown to show a screenful of rows, with only Voltar
// beside it; Voltar gives the window back as it was.
TEST_F(FrmCadastroBasicoTest, PesquisaOcupaAJanelaEVoltaAoTamanho)
{
    for (int i = 3; i <= 30; ++i)
        conexao->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES (:P, 'ITEM')"),
                          {{QStringLiteral("P"), QString::number(i).rightJustified(6, u'0')}});
    form->resize(form->sizeHint());
    QCoreApplication::processEvents();
    const QSize antes = form->size();
    tecla(Qt::Key_F8);
    QCoreApplication::processEvents();
    const int linha = form->GridPesq()->verticalHeader()->defaultSectionSize();
    EXPECT_GE(form->GridPesq()->viewport()->height(), 12 * linha);
    EXPECT_TRUE(form->botao(Botao::Voltar)->isVisible());
    for (Botao b : {Botao::Ok, Botao::Cancelar, Botao::Incluir, Botao::Sair, Botao::Anterior})
        EXPECT_FALSE(form->botao(b)->isVisible());
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), antes);
    EXPECT_TRUE(form->botao(Botao::Ok)->isVisible());
    EXPECT_TRUE(form->botao(Botao::Sair)->isVisible());
}

// A panel of the register's own beside the fields, below them or on their right: both in one
// splitter, the window wide enough for both side by side, both gone while the search grid takes the
// window and back with Esc.
TEST_F(FrmCadastroBasicoTest, PainelAoLadoDosCampos)
{
    for (const Qt::Orientation orientacao : {Qt::Vertical, Qt::Horizontal}) {
        SCOPED_TRACE(orientacao == Qt::Vertical ? "abaixo" : "ao lado");
        delete form.data();
        form = new TFrmCadastroBasico(&cadastroExemplo());
        auto *painel = new QTableWidget(3, 2);
        painel->setMinimumSize(300, 120);
        QSplitter *divisor = form->definePainel(painel, orientacao);
        ASSERT_NE(divisor, nullptr);
        EXPECT_EQ(form->divisorPainel(), divisor);
        EXPECT_EQ(divisor->orientation(), orientacao);
        EXPECT_EQ(divisor->indexOf(painel), 1);
        ASSERT_EQ(divisor->count(), 2);
        EXPECT_TRUE(divisor->widget(0)->isAncestorOf(form->editor(QStringLiteral("DESCRICAO"))) ||
                    divisor->widget(0) == form->areaCampos());
        auto *outro = new QTableWidget(form);
        outro->hide();
        EXPECT_EQ(form->definePainel(outro), divisor); // one panel
        EXPECT_EQ(divisor->count(), 2);
        form->resize(form->sizeHint());
        ASSERT_NO_FATAL_FAILURE(abre(form));
        QWidget *campos = form->editor(QStringLiteral("DESCRICAO"));
        const QRect rCampo(campos->mapTo(form, QPoint()), campos->size());
        const QRect rPainel(painel->mapTo(form, QPoint()), painel->size());
        if (orientacao == Qt::Vertical)
            EXPECT_GE(rPainel.top(), rCampo.bottom());
        else
            EXPECT_GE(rPainel.left(), rCampo.right());
        EXPECT_TRUE(form->rect().contains(rPainel));
        // The buttons stay below both.
        EXPECT_GT(form->botao(Botao::Incluir)->mapTo(form, QPoint()).y(), rPainel.bottom());

        tecla(Qt::Key_F8);
        EXPECT_TRUE(form->GridPesq()->isVisible());
        EXPECT_FALSE(painel->isVisible());
        EXPECT_FALSE(campos->isVisible());
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(form->GridPesq()->isVisible());
        EXPECT_TRUE(painel->isVisible());
        EXPECT_TRUE(campos->isVisible());
    }
}

namespace {

// Pages, a group with a field beside another, a field's own check and buttons of the register.
const DescricaoCadastro &cadastroComPaginas()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadPaginas"),
        .titulo = QStringLiteral("Cadastro em Páginas"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .grupo = QStringLiteral("Identificação"),
                    .pagina = QStringLiteral("Gerais")},
                   {.campo = QStringLiteral("REFERENCIA"),
                    .largura = 20,
                    .rotulo = QStringLiteral("Referência"),
                    .grupo = QStringLiteral("Identificação"),
                    .pagina = QStringLiteral("Gerais"),
                    .aoLado = true},
                   {.campo = QStringLiteral("PRECO"),
                    .tipo = TipoCampo::Valor,
                    .rotulo = QStringLiteral("Preço"),
                    .pagina = QStringLiteral("Preços"),
                    // The price is checked against the description typed: a "brinde" may go free.
                    .verifica =
                        [](db::Conexao &, const RegistroCadastro &r, const QString &modo) {
                            const db::Valor preco = r.at(QStringLiteral("PRECO"));
                            if (modo == QLatin1String("I") &&
                                db::paraTexto(r.at(QStringLiteral("DESCRICAO"))) != QLatin1String("BRINDE") &&
                                (db::ehNulo(preco) || db::paraDecimal(preco) <= Decimal()))
                                return Recusa::de(QStringLiteral("Preço deve ser maior que zero!"))
                                    .limpando()
                                    .avisa(QStringLiteral("Só brindes saem de graça."));
                            return Recusa::nenhuma();
                        }}},
        .botoes = {{.nome = QStringLiteral("BtCustos"),
                    .legenda = QStringLiteral("C&ustos"),
                    .tecla = 7,
                    .pagina = QStringLiteral("Preços")},
                   {.nome = QStringLiteral("BtHistorico"),
                    .legenda = QStringLiteral("&Histórico"),
                    .tecla = 11,
                    .dica = QStringLiteral("Movimentos do produto"),
                    .quando = BotaoCadastro::Quando::Sempre}},
    });
    return d;
}

} // namespace

// What a description lays out beyond a column of fields: tab pages, a frame with a field beside
// another, and its own buttons on their page, after its last field in the Enter order.
TEST_F(FrmCadastroBasicoTest, DescricaoComPaginasGruposEBotoes)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroComPaginas()), QStringList());
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&cadastroComPaginas())));

    auto *abas = form->findChild<QTabWidget *>(QStringLiteral("Paginas"));
    ASSERT_TRUE(abas);
    ASSERT_EQ(abas->count(), 2);
    EXPECT_EQ(abas->tabText(0), QStringLiteral("Gerais"));
    EXPECT_EQ(abas->tabText(1), QStringLiteral("Preços"));
    auto *quadro = qobject_cast<QGroupBox *>(campo("DESCRICAO")->parentWidget());
    ASSERT_TRUE(quadro);
    EXPECT_EQ(quadro->title(), QStringLiteral("Identificação"));
    EXPECT_EQ(campo("REFERENCIA")->parentWidget(), quadro);
    EXPECT_GT(campo("REFERENCIA")->x(), campo("DESCRICAO")->x() + campo("DESCRICAO")->width());
    EXPECT_EQ(campo("REFERENCIA")->y(), campo("DESCRICAO")->y());

    QPushButton *custos = form->botaoDescrito(QStringLiteral("BtCustos"));
    QPushButton *historico = form->botaoDescrito(QStringLiteral("BtHistorico"));
    ASSERT_TRUE(custos && historico);
    EXPECT_EQ(form->botaoDescrito(QStringLiteral("BtNenhum")), nullptr);
    EXPECT_TRUE(abas->widget(1)->isAncestorOf(custos));
    EXPECT_FALSE(abas->isAncestorOf(historico));
    EXPECT_EQ(custos->text(), QStringLiteral("C&ustos"));
    EXPECT_EQ(custos->toolTip(), QStringLiteral("F7 - Custos"));
    EXPECT_EQ(historico->toolTip(), QStringLiteral("Movimentos do produto"));

    int custosAbertos = 0, historicos = 0;
    form->ligaBotao(QStringLiteral("BtCustos"), [&] { ++custosAbertos; });
    form->ligaBotao(QStringLiteral("BtHistorico"), [&] {
        ++historicos;
        throw ErroNegocio(QStringLiteral("Sem movimentos."));
    });
    // Idle: only the button that is always there answers its key; an error is shown, nothing breaks.
    EXPECT_FALSE(custos->isEnabled());
    EXPECT_TRUE(historico->isEnabled());
    tecla(Qt::Key_F7);
    tecla(Qt::Key_F11);
    EXPECT_EQ(custosAbertos, 0);
    EXPECT_EQ(historicos, 1);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Sem movimentos.")});
    mensagens.limpa();

    tecla(Qt::Key_F2);
    EXPECT_FALSE(custos->isEnabled()); // the fields wait for the key, and so does the button
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(custos->isEnabled());
    // Enter and Up cross from one page to the other, bringing it to the front.
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus())
        << campo("DESCRICAO")->isEnabled() << campoChave()->text().toStdString() << campoChave()->isEnabled()
        << QApplication::focusWidget()->metaObject()->className()
        << QApplication::focusWidget()->objectName().toStdString();
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    EXPECT_EQ(abas->currentIndex(), 1);
    digita(QStringLiteral("2"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(custos->hasFocus());
    tecla(Qt::Key_Up);
    tecla(Qt::Key_Up);
    EXPECT_TRUE(campo("REFERENCIA")->hasFocus());
    EXPECT_EQ(abas->currentIndex(), 0);
    tecla(Qt::Key_F7);
    EXPECT_EQ(custosAbertos, 1);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(custos->isEnabled());
}

// A field's own check runs when the field is left with Enter, and again on Ok; its refusal is
// shown with its warning, the field cleared and focused, and nothing is saved.
TEST_F(FrmCadastroBasicoTest, VerificacaoDoCampoRecusaNaSaidaENoOk)
{
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&cadastroComPaginas())));
    auto gravado = [&](const char *codigo) {
        return !conexao
                    ->consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = :P"),
                                {{QStringLiteral("P"), QString::fromLatin1(codigo)}})
                    .vazio();
    };
    // The warning comes first, as it came while the check went on.
    const QStringList recusa{QStringLiteral("Só brindes saem de graça."),
                             QStringLiteral("Preço deve ser maior que zero!")};

    tecla(Qt::Key_F2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("GRAXA"));
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return); // the reference left empty
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    digita(QStringLiteral("0"));
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), recusa);
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    EXPECT_TRUE(campo("PRECO")->text().isEmpty());

    // Tab moves on unchecked; Ok checks it again.
    mensagens.limpa();
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), recusa);
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    EXPECT_FALSE(gravado("000005"));
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));

    mensagens.limpa();
    digita(QStringLiteral("3,50"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    tecla(Qt::Key_F9);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(gravado("000005"));

    // The check sees the other fields: a free gift passes. The first field comes forward with its page.
    digita(QStringLiteral("6"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
    digita(QStringLiteral("BRINDE"));
    tecla(Qt::Key_F9);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(gravado("000006"));
}

namespace {

// A register with a bar of its own: eight buttons with their own captions and names, a button of
// its own between them on the F9 its Ok leaves free, no Consulta, Anterior/Próximo or Voltar;
// Inclusão opens the key with the fields, a save ends in idle, the search shows the key alone, and
// the record 000001 is never altered.
const DescricaoCadastro &cadastroComBarra()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadBarra"),
        .titulo = QStringLiteral("Cadastro com Barra"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true},
                   // Typed again, checked, never stored.
                   {.campo = QStringLiteral("REPETE"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Repita"),
                    .naTabela = false,
                    .verifica =
                        [](db::Conexao &, const RegistroCadastro &r, const QString &) {
                            if (db::paraTexto(r.at(QStringLiteral("REPETE"))) !=
                                db::paraTexto(r.at(QStringLiteral("DESCRICAO"))))
                                return Recusa::de(QStringLiteral("Descrições diferentes!")).limpando();
                            return Recusa::nenhuma();
                        }}},
        .botoes = {{.nome = QStringLiteral("BtCopiar"),
                    .legenda = QStringLiteral("Co&piar"),
                    .tecla = 9,
                    .quando = BotaoCadastro::Quando::Sempre}},
        .barra = {{Botao::Incluir, QStringLiteral("&Inclusão"), QStringLiteral("BtInc")},
                  {Botao::Alterar, QStringLiteral("&Alteração"), QStringLiteral("BtAlt")},
                  {Botao::Excluir, QStringLiteral("&Exclusão"), QStringLiteral("BtExc")},
                  {Botao::Lista, QStringLiteral("&Lista"), QStringLiteral("BtLista")},
                  {Botao::Pesquisa, QStringLiteral("&Pesquisar"), QStringLiteral("BtPesq")},
                  {.proprio = QStringLiteral("BtCopiar")},
                  {Botao::Ok, {}, {}, {}, 0},
                  {Botao::Cancelar},
                  {Botao::Sair}},
        .chaveComCampos = true,
        .ociosoAposGravar = true,
        .recusaModo =
            [](const RegistroCadastro &r, ModoTela para) {
                if (para == ModoTela::Alteracao &&
                    db::paraTexto(r.at(QStringLiteral("CODPROD"))) == u"000001")
                    return Recusa::de(QStringLiteral("Este produto não pode ser alterado!"));
                return Recusa::nenhuma();
            },
        .colunasPesquisa = {QStringLiteral("CODPROD")},
        .confereChave =
            [](db::Conexao &, const QString &chave, ModoTela modo) {
                if (modo != ModoTela::Inclusao && chave == u"000002")
                    return Recusa::de(QStringLiteral("O filtro não sai do cadastro!")).limpando();
                return Recusa::nenhuma();
            },
        .listaDoForm = true,
    });
    return d;
}

} // namespace

TEST_F(FrmCadastroBasicoTest, BarraPropriaComSeusBotoesTeclasEModos)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroComBarra()), QStringList());
    EXPECT_EQ(FVerificaListaCadastro(*conexao, cadastroComBarra()), QStringList());
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&cadastroComBarra())));
    int copias = 0;
    form->ligaBotao(QStringLiteral("BtCopiar"), [&] { ++copias; });

    // Its buttons in one row, in its order, with its captions and names; the others out of sight.
    const char *const nomes[] = {"BtInc",    "BtAlt", "BtExc",      "BtLista", "BtPesq",
                                 "BtCopiar", "BtOk",  "BtCancelar", "BtSair"};
    QPushButton *antes = nullptr;
    for (const char *nome : nomes) {
        SCOPED_TRACE(nome);
        auto *b = form->findChild<QPushButton *>(QLatin1String(nome));
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isVisible());
        if (antes) {
            EXPECT_EQ(b->y(), antes->y());
            EXPECT_GT(b->x(), antes->x() + antes->width() - 1);
        }
        antes = b;
    }
    EXPECT_EQ(form->botao(Botao::Pesquisa)->text(), QStringLiteral("&Pesquisar"));
    EXPECT_EQ(form->botao(Botao::Incluir)->toolTip(), QStringLiteral("F2 - Inclusão"));
    for (Botao b : {Botao::Consulta, Botao::Anterior, Botao::Proximo, Botao::Voltar})
        EXPECT_TRUE(form->botao(b)->isHidden()) << FNomeBotao(b).toStdString();

    // F5 is no key of it; F9 presses its own button, not Ok.
    tecla(Qt::Key_F5);
    EXPECT_EQ(form->Modo(), ModoTela::Nenhum);
    tecla(Qt::Key_F9);
    EXPECT_EQ(copias, 1);

    // Inclusão: the key and the fields at once; a key taken is refused, Ok saves and ends in idle.
    tecla(Qt::Key_F2);
    EXPECT_TRUE(campoChave()->hasFocus());
    EXPECT_TRUE(campo("DESCRICAO")->isEnabled());
    digita(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Produto já cadastrado!")});
    mensagens.limpa();
    EXPECT_TRUE(campoChave()->hasFocus());
    digita(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
    EXPECT_TRUE(campoChave()->isEnabled());
    digita(QStringLiteral("GRAXA"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(copias, 2);
    EXPECT_EQ(form->Modo(), ModoTela::Inclusao);
    // The field that is no column is checked, and the record saved without it.
    tecla(Qt::Key_Return);
    digita(QStringLiteral("GRAXO"));
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Descrições diferentes!")});
    mensagens.limpa();
    EXPECT_TRUE(campo("REPETE")->text().isEmpty());
    digita(QStringLiteral("GRAXA"));
    form->botao(Botao::Ok)->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(conexao->consultar(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000007'"))
                  .primeira()
                  .texto(u"DESCRICAO"),
              QStringLiteral("GRAXA"));
    EXPECT_EQ(form->Modo(), ModoTela::Nenhum);
    EXPECT_EQ(status(), QString());

    // The search shows the key alone; the chosen record refused for Alteração stays as it is.
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    EXPECT_EQ(form->GridPesq()->columnCount(), 1);
    EXPECT_EQ(form->GridPesq()->horizontalHeaderItem(0)->text(), QStringLiteral("Código"));
    for (Botao b : {Botao::Voltar, Botao::Ok})
        EXPECT_FALSE(form->botao(b)->isVisible());
    form->GridPesq()->selectRow(0);
    tecla(Qt::Key_Return);
    EXPECT_EQ(campoChave()->text(), QStringLiteral("000001"));
    EXPECT_FALSE(form->botao(Botao::Anterior)->isVisible());
    form->botao(Botao::Alterar)->click();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Este produto não pode ser alterado!")});
    EXPECT_EQ(form->Modo(), ModoTela::Pesquisa);
    EXPECT_FALSE(campo("DESCRICAO")->isEnabled());

    // A key the register refuses itself: shown, cleared, typed again.
    mensagens.limpa();
    form->botao(Botao::Cancelar)->click();
    tecla(Qt::Key_F3);
    digita(QStringLiteral("2"));
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("O filtro não sai do cadastro!")});
    EXPECT_TRUE(campoChave()->text().isEmpty());
    EXPECT_TRUE(campoChave()->hasFocus());
    EXPECT_FALSE(campo("DESCRICAO")->isEnabled());
}

// A bar that places Voltar shows it only beside the search grid, and there only it and Sair; the
// others, its own buttons among them, come back with the fields.
TEST_F(FrmCadastroBasicoTest, BarraComVoltarSoNaPesquisa)
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro r = cadastroComBarra();
        r.nomeForm = QStringLiteral("FCadBarraVoltar");
        r.barra.insert(r.barra.end() - 1,
                       BotaoBarra{Botao::Voltar, QStringLiteral("Voltar"), QStringLiteral("BtVoltar")});
        return r;
    }();
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&d)));
    auto *voltar = form->botao(Botao::Voltar), *sair = form->botao(Botao::Sair);
    auto *copiar = form->botaoDescrito(QStringLiteral("BtCopiar"));
    ASSERT_TRUE(copiar);
    const struct
    {
        const char *passo;
        bool grade;
    } passos[] = {{"idle", false}, {"search", true}, {"back", false}, {"search again", true}};
    for (const auto &p : passos) {
        SCOPED_TRACE(p.passo);
        if (p.grade)
            tecla(Qt::Key_F8);
        else if (voltar->isVisible())
            voltar->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(voltar->isVisible(), p.grade);
        EXPECT_TRUE(sair->isVisible());
        EXPECT_EQ(copiar->isVisible(), !p.grade);
        EXPECT_EQ(form->botao(Botao::Incluir)->isVisible(), !p.grade);
        EXPECT_EQ(form->botao(Botao::Ok)->isVisible(), !p.grade);
    }
    // Without Voltar in its bar the grid keeps the register's own buttons, as before.
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&cadastroComBarra())));
    tecla(Qt::Key_F8);
    EXPECT_TRUE(form->botaoDescrito(QStringLiteral("BtCopiar"))->isVisible());
    EXPECT_FALSE(form->botao(Botao::Sair)->isVisible());
}

// A listed value chosen among radio buttons and an integer in a spin box: the frame carries its
// caption, the field after it joins its row, both wait for a mode, clearing takes the first
// option and the least number, and what is chosen is saved and shown back.
TEST_F(FrmCadastroBasicoTest, OpcoesEGiroGravamEVoltam)
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadOpcoes"),
        .tabela = QStringLiteral("CADUSUA"),
        .entidade = QStringLiteral("Usuário;o"),
        .chave = {.campo = QStringLiteral("USUARIO"), .largura = 10, .rotulo = QStringLiteral("Usuário")},
        .campos = {{.campo = QStringLiteral("PODEMEXERDATA"),
                    .rotulo = QStringLiteral("Pode Mudar Data?"),
                    .valores = {QStringLiteral("N"), QStringLiteral("S")},
                    .legendas = {QStringLiteral("&Não"), QStringLiteral("S&im")},
                    .opcoes = true},
                   {.campo = QStringLiteral("NOME"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Nome"),
                    .aoLado = true},
                   {.campo = QStringLiteral("TEMPOOCIOSO"),
                    .tipo = TipoCampo::Inteiro,
                    .largura = 3,
                    .rotulo = QStringLiteral("Tempo Ocioso (Min)"),
                    .giro = true}},
    };
    EXPECT_EQ(FVerificaCadastro(*conexao, d), QStringList());
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&d)));

    auto *opcoes = qobject_cast<EditorOpcoes *>(form->editor(QStringLiteral("PODEMEXERDATA")));
    auto *giro = qobject_cast<QSpinBox *>(form->editor(QStringLiteral("TEMPOOCIOSO")));
    ASSERT_TRUE(opcoes && giro);
    EXPECT_EQ(opcoes->title(), QStringLiteral("Pode Mudar Data?"));
    for (const QLabel *l : form->findChildren<QLabel *>())
        EXPECT_NE(l->text(), QStringLiteral("Pode Mudar Data?"));
    const auto radios = opcoes->findChildren<QRadioButton *>();
    ASSERT_EQ(radios.size(), 2);
    EXPECT_EQ(radios[0]->text(), QStringLiteral("&Não"));
    const int meioNome = campo("NOME")->mapTo(form, QPoint()).y() + campo("NOME")->height() / 2;
    EXPECT_GT(meioNome, opcoes->mapTo(form, QPoint()).y()); // the same row
    EXPECT_LT(meioNome, opcoes->mapTo(form, QPoint()).y() + opcoes->height());
    EXPECT_GT(campo("NOME")->mapTo(form, QPoint()).x(), opcoes->mapTo(form, QPoint()).x() + opcoes->width());
    EXPECT_EQ(giro->maximum(), 999);
    EXPECT_FALSE(opcoes->isEnabled());
    EXPECT_FALSE(giro->isEnabled());

    tecla(Qt::Key_F2);
    digita(QStringLiteral("JOAO"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(opcoes->isEnabled());
    EXPECT_TRUE(giro->isEnabled());
    EXPECT_EQ(opcoes->valor(), QStringLiteral("N"));
    EXPECT_EQ(giro->value(), 0);
    radios[1]->click();
    giro->setValue(15);
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList());
    auto r = conexao->consultar(
        QStringLiteral("SELECT PODEMEXERDATA, TEMPOOCIOSO FROM CADUSUA WHERE USUARIO = 'JOAO'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"PODEMEXERDATA"), QStringLiteral("S"));
    EXPECT_EQ(r.primeira().inteiro(u"TEMPOOCIOSO"), 15);
    EXPECT_EQ(opcoes->valor(), QStringLiteral("N")); // cleared for the next key
    EXPECT_EQ(giro->value(), 0);

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digita(QStringLiteral("JOAO"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_EQ(giro->value(), 15);
    EXPECT_FALSE(opcoes->isEnabled());

    // The search grid shows the caption without its shortcut mark.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    QStringList vistos;
    for (int l = 0; l < form->GridPesq()->rowCount(); ++l)
        if (form->GridPesq()->item(l, 0)->text().trimmed() == u"JOAO")
            vistos << form->GridPesq()->item(l, 1)->text();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Sim")});
}

// Remarks typed over lines: Enter starts a new line inside them instead of moving on, and the text
// is saved and shown back whole, its line breaks and spaces as typed.
TEST_F(FrmCadastroBasicoTest, TextoLivreGuardaSuasLinhas)
{
    static const DescricaoCadastro d = teste::sobreClientes({
        .nomeForm = QStringLiteral("FCadObservacao"),
        .campos = {{.campo = QStringLiteral("OBSERVACAO"),
                    .rotulo = QStringLiteral("Observação"),
                    .linhas = 3}},
    });
    EXPECT_EQ(FVerificaCadastro(*conexao, d), QStringList());
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&d)));
    auto *memo = qobject_cast<QPlainTextEdit *>(form->editor(QStringLiteral("OBSERVACAO")));
    ASSERT_TRUE(memo);
    EXPECT_FALSE(memo->isEnabled());

    tecla(Qt::Key_F2);
    digita(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("MARIA"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(memo->hasFocus());
    digita(QStringLiteral("portao azul "));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(memo->hasFocus());
    digita(QStringLiteral("  so de manha"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    const QString esperado = QStringLiteral("portao azul \n  so de manha");
    auto r =
        conexao->consultar(QStringLiteral("SELECT OBSERVACAO FROM CLIENTE WHERE CODCLIENTE = '00000007'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"OBSERVACAO"), esperado);
    EXPECT_TRUE(memo->toPlainText().isEmpty()); // cleared for the next key

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digita(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), esperado);
}

// A listed value typed as its code with the list of its captions beside it: typing moves the list,
// a pick writes the code, an unlisted code is refused, and the code is what is saved and shown back.
TEST_F(FrmCadastroBasicoTest, ValorListadoComListaAoLado)
{
    static const DescricaoCadastro d = teste::sobreClientes({
        .nomeForm = QStringLiteral("FCadPessoa"),
        .campos = {{.campo = QStringLiteral("PESSOA_FJ"),
                    .largura = 1,
                    .rotulo = QStringLiteral("Pessoa"),
                    .valores = {QStringLiteral("F"), QStringLiteral("J")},
                    .legendas = {QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")},
                    .nome = QStringLiteral("CodTipoPes"),
                    .listaAoLado = true},
                   {.campo = QStringLiteral("BAIRRO"), .largura = 30, .rotulo = QStringLiteral("Bairro")}},
    });
    EXPECT_EQ(FVerificaCadastro(*conexao, d), QStringList());
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&d)));
    QWidget *e = form->editor(QStringLiteral("PESSOA_FJ"));
    EXPECT_EQ(qobject_cast<EditorLista *>(e), nullptr);
    QLineEdit *codigo = campo("PESSOA_FJ");
    QComboBox *lista = form->listaAoLado(QStringLiteral("CodTipoPes"));
    ASSERT_TRUE(codigo && lista);
    EXPECT_EQ(lista->objectName(), QStringLiteral("MostraCodTipoPes"));
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i)
        textos << lista->itemText(i);
    EXPECT_EQ(textos, (QStringList{QString(), QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")}));
    EXPECT_LT(codigo->width(), lista->width()); // the code is a letter's box, the list takes the rest
    EXPECT_FALSE(lista->isEnabled());

    tecla(Qt::Key_F2);
    digita(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("MARIA"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(codigo->hasFocus());
    EXPECT_TRUE(lista->isEnabled());
    const struct
    {
        const char *digitado, *mostrado;
    } casos[] = {{"J", "JURÍDICA"}, {"X", ""}, {"", ""}, {"F", "FÍSICA"}, {"X", ""}};
    for (const auto &c : casos) {
        codigo->selectAll();
        if (*c.digitado)
            digita(QString::fromLatin1(c.digitado));
        else
            tecla(Qt::Key_Backspace);
        EXPECT_EQ(lista->currentText(), QString::fromUtf8(c.mostrado)) << c.digitado;
    }
    // An unlisted code is not saved.
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Pessoa inválido!")});
    mensagens.limpa();
    // Picked in the list: its code.
    lista->setCurrentIndex(2);
    Q_EMIT lista->activated(2);
    EXPECT_EQ(codigo->text(), QStringLiteral("J"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    auto r =
        conexao->consultar(QStringLiteral("SELECT PESSOA_FJ FROM CLIENTE WHERE CODCLIENTE = '00000007'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"PESSOA_FJ").trimmed(), QStringLiteral("J"));

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digita(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(codigo->text(), QStringLiteral("J"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("JURÍDICA"));
}

// An integer code with its table's rows listed beside it: typing moves the list, a pick writes the
// code, the number is saved, and a number set from a record moves the list.
TEST_F(FrmCadastroBasicoTest, InteiroComListaAoLado)
{
    static const PesquisaCampo contas{QStringLiteral("CONTACT"), QStringLiteral("CONTAREDU"),
                                      QStringLiteral("DESCRICAO"), QStringLiteral("CONTAREDU")};
    static const DescricaoCadastro d = teste::sobreClientes({
        .nomeForm = QStringLiteral("FCadConta"),
        .campos = {{.campo = QStringLiteral("CTCTBRED"),
                    .tipo = TipoCampo::Inteiro,
                    .rotulo = QStringLiteral("Conta Contábil"),
                    .pesquisa = &contas,
                    .listaAoLado = true}},
    });
    for (const char *sql : {"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, ANALSINT) "
                            "VALUES (12, '1.1.01.002', 'BANCOS', 'D', 'A')",
                            "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, ANALSINT) "
                            "VALUES (7, '1.1.01.001', 'CAIXA', 'D', 'A')"})
        conexao->executar(QString::fromLatin1(sql));
    EXPECT_EQ(FVerificaCadastro(*conexao, d), QStringList());
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&d)));
    QLineEdit *codigo = campo("CTCTBRED");
    QComboBox *lista = form->listaAoLado(QStringLiteral("CTCTBRED"));
    ASSERT_TRUE(codigo && lista);
    tecla(Qt::Key_F2);
    digita(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    digita(QStringLiteral("MARIA"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(codigo->hasFocus());
    lista->showPopup(); // read again on dropping down
    lista->hidePopup();
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i)
        textos << lista->itemText(i);
    EXPECT_EQ(textos, (QStringList{QString(), QStringLiteral("CAIXA"), QStringLiteral("BANCOS")}));
    digita(QStringLiteral("12"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("BANCOS"));
    lista->setCurrentIndex(1);
    Q_EMIT lista->activated(1);
    EXPECT_EQ(codigo->text(), QStringLiteral("7"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    auto r = conexao->consultar(QStringLiteral("SELECT CTCTBRED FROM CLIENTE WHERE CODCLIENTE = '00000007'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().inteiro(u"CTCTBRED"), 7);
    // Set from a record, the list follows.
    defineValorBanco(form->editor(QStringLiteral("CTCTBRED")), db::Valor(std::int64_t(12)));
    EXPECT_EQ(lista->currentText(), QStringLiteral("BANCOS"));
}

// A page of the register's own (the contacts of the record) sits among the described pages, but is
// the form's: Enter never walks into it, and the modes neither clear nor enable what it holds.
TEST_F(FrmCadastroBasicoTest, PaginaPropriaForaDosCampos)
{
    auto *solto = new TFrmCadastroBasico(&cadastroExemplo());
    EXPECT_FALSE(solto->adicionaPagina(QStringLiteral("Contatos"), new QWidget(solto)));
    delete solto;
    delete form.data();
    form = new TFrmCadastroBasico(&cadastroComPaginas());
    auto *contatos = new QWidget;
    auto *nota = new QLineEdit(contatos);
    nota->setObjectName(QStringLiteral("NotaContato"));
    new QVBoxLayout(contatos);
    contatos->layout()->addWidget(nota);
    ASSERT_TRUE(form->adicionaPagina(QStringLiteral("Contatos"), contatos, 1));
    ASSERT_NO_FATAL_FAILURE(abre(form));
    auto *abas = form->findChild<QTabWidget *>(QStringLiteral("Paginas"));
    ASSERT_TRUE(abas);
    ASSERT_EQ(abas->count(), 3);
    EXPECT_EQ(abas->tabText(1), QStringLiteral("Contatos"));
    EXPECT_EQ(abas->tabText(2), QStringLiteral("Preços"));
    nota->setText(QStringLiteral("ligar à tarde"));
    EXPECT_TRUE(nota->isEnabled());

    tecla(Qt::Key_F2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    // From the first page straight to the prices, past the contacts.
    EXPECT_TRUE(campo("PRECO")->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(abas->currentIndex(), 2);
    tecla(Qt::Key_Up);
    EXPECT_TRUE(campo("REFERENCIA")->hasFocus());
    tecla(Qt::Key_Escape);
    EXPECT_EQ(nota->text(), QStringLiteral("ligar à tarde"));
    EXPECT_TRUE(nota->isEnabled());
}

// A register that titles its boxes with its own name gets it on the machine's key notice and on a
// save its writer refuses, a text it titles itself (or by its lead, the longest) that title; one
// that does neither keeps the usual titles.
TEST_F(FrmCadastroBasicoTest, AvisosDoCadastroComOTituloQueElePede)
{
    struct Caso
    {
        QString titulo;
        std::map<QString, QString> titulos; // per text, or the lead of one
        QString informacao, atencao;
    };
    const Caso casos[] = {
        {{}, {}, QStringLiteral("Informação"), QStringLiteral("Atenção!")},
        {QStringLiteral("Cadastro de Exemplo"),
         {},
         QStringLiteral("Cadastro de Exemplo"),
         QStringLiteral("Cadastro de Exemplo")},
        {{},
         {{QStringLiteral("Código em branco!"), QStringLiteral("Chave")}},
         QStringLiteral("Chave"),
         QStringLiteral("Atenção!")},
        {QStringLiteral("Cadastro de Exemplo"),
         {{QStringLiteral("Gravação"), QStringLiteral("Recusa")},
          {QStringLiteral("Gravação recusada"), QStringLiteral("Recusa da gravação")}},
         QStringLiteral("Cadastro de Exemplo"),
         QStringLiteral("Recusa da gravação")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.titulo.toStdString() + " " + k.atencao.toStdString());
        DescricaoCadastro d = cadastroExemplo();
        d.mensagens.titulo = k.titulo;
        d.mensagens.titulos = k.titulos;
        d.mensagens.chaveEmBranco = QStringLiteral("Código em branco!");
        d.registraMudanca = [](db::Conexao &, const Sessao &, const DescricaoCadastro &,
                               const RegistroCadastro &,
                               const QString &) { throw ErroNegocio(QStringLiteral("Gravação recusada!")); };
        delete form.data();
        form = new TFrmCadastroBasico(&d);
        form->defineConexao(conexao.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        mensagens.limpa();

        tecla(Qt::Key_F2);
        tecla(Qt::Key_Return); // the key left blank
        ASSERT_EQ(mensagens.mensagens().size(), 1u);
        EXPECT_EQ(mensagens.mensagens()[0].titulo, k.informacao);
        digita(QStringLiteral("9"));
        tecla(Qt::Key_Return);
        campo("DESCRICAO")->setText(QStringLiteral("GRAXA"));
        tecla(Qt::Key_F9);
        ASSERT_EQ(mensagens.mensagens().size(), 2u);
        EXPECT_EQ(mensagens.mensagens()[1].texto, QStringLiteral("Gravação recusada!"));
        EXPECT_EQ(mensagens.mensagens()[1].titulo, k.atencao);
        EXPECT_EQ(status(), QStringLiteral("Inclusão"));
        EXPECT_TRUE(
            conexao->consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = '000009'")).vazio());
        delete form.data(); // before the description it points to goes
    }
}

// A field's note follows its input on the input's row, whether the field has its own row or sits
// beside another.
TEST_F(FrmCadastroBasicoTest, NotaDepoisDoCampo)
{
    for (const bool aoLado : {false, true}) {
        SCOPED_TRACE(aoLado);
        DescricaoCadastro d = cadastroExemplo();
        d.campos[2].nota = QStringLiteral("(por litro)");
        d.campos[2].aoLado = aoLado;
        delete form.data();
        form = new TFrmCadastroBasico(&d);
        form->defineConexao(conexao.get());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QWidget *preco = campo("PRECO");
        const auto *nota = form->findChild<QLabel *>(preco->objectName() + QStringLiteral("Nota"));
        ASSERT_NE(nota, nullptr);
        EXPECT_EQ(nota->text(), QStringLiteral("(por litro)"));
        EXPECT_TRUE(nota->isVisible());
        EXPECT_GE(nota->mapTo(form, QPoint()).x(), preco->mapTo(form, QPoint(preco->width(), 0)).x());
        const int meio = nota->mapTo(form, QPoint()).y() + nota->height() / 2;
        EXPECT_GT(meio, preco->mapTo(form, QPoint()).y()); // the same row
        EXPECT_LT(meio, preco->mapTo(form, QPoint()).y() + preco->height());
        delete form.data(); // before the description it points to goes
    }
}

// A pair beside another keeps a column's gap from the field before it, or its caption would read
// as that field's.
TEST_F(FrmCadastroBasicoTest, ParAoLadoAfastadoDoCampoAnterior)
{
    DescricaoCadastro d = cadastroExemplo();
    d.campos[1].aoLado = true; // Referência beside Descrição
    delete form.data();
    form = new TFrmCadastroBasico(&d);
    form->defineConexao(conexao.get());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const QLabel *rotulo = nullptr;
    for (const QLabel *l : form->findChildren<QLabel *>())
        if (l->buddy() == campo("REFERENCIA"))
            rotulo = l;
    ASSERT_NE(rotulo, nullptr);
    QWidget *antes = campo("DESCRICAO");
    const int fimAntes = antes->mapTo(form, QPoint(antes->width(), 0)).x();
    const int inicioRotulo = rotulo->mapTo(form, QPoint()).x();
    EXPECT_GE(inicioRotulo - fimAntes, QFontMetrics(form->font()).averageCharWidth());
    const int meioRotulo = rotulo->mapTo(form, QPoint()).y() + rotulo->height() / 2;
    EXPECT_GT(meioRotulo, antes->mapTo(form, QPoint()).y()); // the same row
    EXPECT_LT(meioRotulo, antes->mapTo(form, QPoint()).y() + antes->height());
    EXPECT_GT(campo("REFERENCIA")->mapTo(form, QPoint()).x(), inicioRotulo);
    delete form.data();
}

// A saved size smaller than the fields need opens the form whole, without a scroll bar; a larger
// one is kept as saved.
TEST_F(FrmCadastroBasicoTest, TamanhoSalvoNuncaRolaOsCampos)
{
    // Long enough to lay its fields in a scrolled area.
    static const DescricaoCadastro longo = [] {
        DescricaoCadastro d = cadastroExemplo();
        d.nomeForm = QStringLiteral("FCadLongo");
        for (int i = 1; i <= 14; ++i)
            d.campos.push_back({.campo = QStringLiteral("CAMPO%1").arg(i),
                                .largura = 20,
                                .rotulo = QStringLiteral("Campo %1").arg(i)});
        return d;
    }();
    // The saved sizes, against the size the fields need.
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&longo)));
    const QSize inteiro = form->sizeHint();
    const struct
    {
        QSize salvo;
        bool cresce;
    } casos[] = {{{160, 90}, true}, {inteiro - QSize(0, 60), true}, {inteiro + QSize(30, 20), false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.salvo.height());
        delete form.data();
        QFile ini(TFrmBasico::caminhoEstadoJanelas());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[FCadLongo]\r\nLargura=" + QByteArray::number(c.salvo.width()) +
                  "\r\nAltura=" + QByteArray::number(c.salvo.height()) + "\r\n");
        ini.close();
        ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&longo)));
        QCoreApplication::processEvents();
        if (c.cresce)
            EXPECT_EQ(form->size(), form->sizeHint().expandedTo(c.salvo));
        else
            EXPECT_EQ(form->size(), c.salvo);
        auto *rolagem = form->findChild<QScrollArea *>(QStringLiteral("RolagemCampos"));
        ASSERT_NE(rolagem, nullptr);
        EXPECT_FALSE(rolagem->verticalScrollBar()->isVisible());
        const QWidget *ultimo = form->editor(QStringLiteral("CAMPO14"));
        EXPECT_TRUE(rolagem->viewport()->rect().contains(
            QRect(ultimo->mapTo(rolagem->viewport(), QPoint()), ultimo->size())));
    }
}
