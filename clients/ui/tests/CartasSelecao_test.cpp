// The selection's letter mode driven as a clerk: template, collection documents, marking,
// sorting whole rows and the letters printed to a PDF.
#include "clients/ui/CartasSelecao.h"
#include "clients/ui/FiltroCl.h"
#include "clients/ui/Registros.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class CartasFormTest : public teste::FormTeste<TFFiltroCl>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().DataMovAtual = QStringLiteral("28/12/2026");
        for (const char *sql : {
                 "INSERT INTO CADCARTA (CODCARTA, NOME, CARTA, RODAPE) VALUES ('01', 'COBRANCA', "
                 "'Prezado $NOME,\r\n$DOCUMENTO $VALORORIG\r\nTotal $TOTVALORORIG', 'Rodape $CODCLIENTE')",
                 "INSERT INTO CADCARTA (CODCARTA, NOME, CARTA) VALUES ('02', 'VAZIA', '   ')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETO')",
                 "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, VALORDEVOL, DT_VENCIMENTO, DT_EMISSAO) VALUES "
                 "('01', '99', 'A2', '00000001', '1', 100, 0, 0, 0, '2026-12-20', '2026-11-01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, VALORDEVOL, DT_VENCIMENTO, DT_EMISSAO) VALUES "
                 "('01', '99', 'A1', '00000001', '3', 100, 0, 0, 0, '2026-12-01', '2026-11-01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, VALORDEVOL, DT_VENCIMENTO, DT_EMISSAO) VALUES "
                 "('01', '99', 'B1', '00000002', '5', 100, 0, 0, 0, '2026-12-10', '2026-11-01')",
             })
            conexao->executar(QString::fromUtf8(sql));
        abre(new TFFiltroCl(conexao.get()));
        form->PAbreSelecao(0);
        c = form->Cartas;
    }
    // Answers the print prompt with one of its buttons once it is shown.
    void responde(QPushButton *impressao::TTelaImp::*botao)
    {
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
    }
    TCartasSelecao *c = nullptr;
};

TEST_F(CartasFormTest, ModeloRecusadoComMensagem)
{
    EXPECT_EQ(form->windowTitle(), S("Seleção para cartas"));
    shell::MensageiroGravador mensagens;
    struct Caso
    {
        const char *codigo, *mensagem;
    };
    for (const Caso &k : std::initializer_list<Caso>{{"", "Código da carta não selecionado."},
                                                     {"9", "Código da carta não cadastrado."},
                                                     {"2", "A carta selecionada não tem texto formatado."}}) {
        mensagens.limpa();
        c->CodCarta->setText(S(k.codigo));
        form->BtOkClick();
        ASSERT_FALSE(mensagens.textos().isEmpty()) << k.codigo;
        EXPECT_EQ(mensagens.textos().last(), S(k.mensagem));
        EXPECT_TRUE(c->CodCarta->text().isEmpty());
        EXPECT_TRUE(c->linhas.empty());
    }
    // Collection letters check their dates too.
    mensagens.limpa();
    c->CodCarta->setText(S("1"));
    c->TpCarta->button(1)->click();
    c->DataIni->setText(S("10/12/2026"));
    c->DataFim->setText(S("01/12/2026"));
    form->BtOkClick();
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().last(), S("Data final não pode ser menor que a inicial."));
    EXPECT_TRUE(c->DataFim->hasFocus());
}

TEST_F(CartasFormTest, CobrancaMarcarOrdenarEImprimir)
{
    c->CodCarta->setText(S("1"));
    c->TpCarta->button(1)->click();
    EXPECT_TRUE(c->DataIni->isEnabled());
    form->BtOkClick();
    ASSERT_EQ(c->GridDocs->rowCount(), 3);
    EXPECT_EQ(c->GridDocs->columnCount(), 8);
    EXPECT_FALSE(form->BtOk->isEnabled());
    EXPECT_EQ(form->PageControl1->currentWidget(), c->PaginaDocs);
    EXPECT_EQ(c->GridDocs->item(0, 5)->text(), S("A1")); // by due date inside the client
    EXPECT_EQ(c->GridDocs->item(0, 1)->text(), S("01"));
    EXPECT_EQ(c->GridDocs->item(0, 6)->text(), S("100,00"));

    // Enter and Space toggle the current row.
    c->GridDocs->setFocus();
    c->GridDocs->setCurrentCell(0, 0);
    tecla(Qt::Key_Return);
    c->GridDocs->setCurrentCell(1, 0);
    tecla(Qt::Key_Space);
    c->GridDocs->setCurrentCell(2, 0);
    tecla(Qt::Key_Space);
    EXPECT_EQ(c->TotalGeral->text(), S("300,00"));
    tecla(Qt::Key_Space);
    EXPECT_EQ(c->TotalGeral->text(), S("200,00"));
    EXPECT_EQ(c->LbQtde->text(), S("Registros Para Impressão: 2"));

    // Sorting by document moves each row whole: its mark and situation follow it.
    c->ordena(5);
    QStringList docs, marcas;
    for (int i = 0; i < 3; ++i) {
        docs << c->GridDocs->item(i, 5)->text();
        marcas << (c->GridDocs->item(i, 0)->checkState() == Qt::Checked ? S("*") : S(""));
    }
    EXPECT_EQ(docs, (QStringList{S("A1"), S("A2"), S("B1")}));
    EXPECT_EQ(marcas, (QStringList{S("*"), S("*"), S("")}));
    EXPECT_EQ(c->linhas[0].situacao, S("3"));
    EXPECT_EQ(c->linhas[2].situacao, S("5"));

    std::vector<Carta> impressas;
    bool previa = true;
    c->imprimeCartas = [&](const std::vector<Carta> &cartas, bool v) {
        impressas = cartas;
        previa = v;
    };
    responde(&impressao::TTelaImp::BtImprimir);
    c->BtImprimirClick();
    EXPECT_FALSE(previa);
    ASSERT_EQ(impressas.size(), 1u);
    EXPECT_EQ(impressas[0].corpo, (QStringList{S("Prezado ANA,"), S("A1                  100,00"),
                                               S("A2                  100,00"), S("Total     200,00")}));
    EXPECT_EQ(impressas[0].rodape, QStringList{S("Rodape 00000001")});
    // The job ends as "&Cancelar": the grid emptied, the letter page back, "&Ok" enabled.
    EXPECT_EQ(c->GridDocs->rowCount(), 0);
    EXPECT_TRUE(form->BtOk->isEnabled());
    EXPECT_EQ(form->PageControl1->currentWidget(), c->PaginaCartas);
}

TEST_F(CartasFormTest, SimplesEmailPedeOCorpoEAvisaQuemNaoTemEmail)
{
    c->CodCarta->setText(S("1"));
    form->BtOkClick();
    ASSERT_EQ(c->GridDocs->rowCount(), 2);
    EXPECT_EQ(c->GridDocs->columnCount(), 7);
    EXPECT_TRUE(c->MarcaTodos->isChecked());
    EXPECT_EQ(c->LbQtde->text(), S("Registros Para Impressão: 2"));
    c->ChkEnviarPorEmail->setChecked(true);
    QStringList corposIniciais;
    c->editaCorpoEmail = [&](const QString &inicial) {
        corposIniciais << inicial;
        return S("Segue a carta.");
    };
    c->imprimeCartas = [](const std::vector<Carta> &, bool) {};
    shell::MensageiroGravador mensagens;
    responde(&impressao::TTelaImp::BtVisualizar);
    c->BtImprimirClick();
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().last(),
              S("Alguns e-mail não foram enviados. Verifique o e-mail dos clientes selecionados."));
    // A second job of the same selection starts from the body typed in the first.
    form->BtOkClick();
    c->ChkEnviarPorEmail->setChecked(true);
    responde(&impressao::TTelaImp::BtVisualizar);
    c->BtImprimirClick();
    EXPECT_EQ(corposIniciais, (QStringList{S(""), S("Segue a carta.")}));
}

TEST(CartasImpressas, CadaCartaEmPaginasProprias)
{
    teste::aplicacao();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("cartas.pdf"));
    std::vector<Carta> cartas(2);
    cartas[0].corpo = {S("Prezada ANA,"), S("segue o extrato.")};
    cartas[0].rodape = {S("Posto Central - rodapé")};
    for (int i = 1; i <= 80; ++i) // longer than a page: goes on, the footer on both pages
        cartas[1].corpo << S("linha %1").arg(i);
    cartas[1].rodape = {S("Rodapé do BETO")};
    int paginas = 0;
    {
        QPdfWriter pdf(arquivo);
        paginas = PDesenhaCartas(pdf, cartas);
    }
    EXPECT_EQ(paginas, 3);
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList pg = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    ASSERT_GE(pg.size(), 3);
    EXPECT_TRUE(pg[0].contains(S("Prezada ANA,")));
    EXPECT_TRUE(pg[0].contains(S("Posto Central - rodapé")));
    EXPECT_FALSE(pg[0].contains(S("linha 1")));
    EXPECT_TRUE(pg[1].contains(S("linha 1")));
    EXPECT_TRUE(pg[1].contains(S("Rodapé do BETO")));
    EXPECT_TRUE(pg[2].contains(S("linha 80")));
    EXPECT_TRUE(pg[2].contains(S("Rodapé do BETO")));
    EXPECT_GT(pg[2].indexOf(S("Rodapé do BETO")), pg[2].indexOf(S("linha 80")));
}

// The letters are reached from the menu: the one selection, opened in its letter mode; the
// client form's buttons take the same window over in their own mode, and the item back.
class CartasMenuTest : public teste::FormTeste<TFFiltroCl>
{
protected:
    void SetUp() override { inicia(banco); }
};

TEST_F(CartasMenuTest, ItemDoMenuAbreASelecaoEmModoCartas)
{
    instalaFormsClientes();
    auto janela = abreComTamanhoSalvo(banco, "FFiltroCl", 980, 640, "CartaCli");
    TFFiltroCl *f = shell::janelaAberta<TFFiltroCl>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(janela->formAberto(S("FFiltroCl")), f);
    const auto paginaCartasVisivel = [&] {
        return f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->Cartas->PaginaCartas));
    };
    EXPECT_EQ(f->Tag, 0);
    EXPECT_EQ(f->windowTitle(), S("Seleção para cartas"));
    EXPECT_TRUE(paginaCartasVisivel());
    EXPECT_EQ(abreSelecaoClientes(1), f);
    EXPECT_EQ(f->windowTitle(), S("Seleção de Clientes"));
    EXPECT_FALSE(paginaCartasVisivel());
    janela->executaItem(S("CartaCli"));
    EXPECT_EQ(shell::janelaAberta<TFFiltroCl>(), f);
    EXPECT_EQ(f->Tag, 0);
    EXPECT_TRUE(paginaCartasVisivel());
    EXPECT_EQ(janela->janelasAbertas(), 1);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell::janelaAberta<TFFiltroCl>(), nullptr);
}

} // namespace
