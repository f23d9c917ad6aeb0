// The product form's companions as a clerk uses them: the settings dialog, the supplier links,
// the picture and the stock per location.
#include "products/FotosProduto.h"
#include "products/tests/LigacoesFornecedor.h"
#include "products/ui/CdPrFor.h"
#include "products/ui/Classificacao.h"
#include "products/ui/ConfProd.h"
#include "products/ui/EstporLocal.h"
#include "products/ui/ProdFot.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/JanelaFilha.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

QByteArray imagem(const char *formato, Qt::GlobalColor cor)
{
    QImage i(8, 6, QImage::Format_RGB32);
    i.fill(cor);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    i.save(&b, formato);
    return bytes;
}

class CompanhiasFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::preparaDialogoModal();
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
        cx = banco.conectar();
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::PEsvaziaNiveisAcesso();
        for (const char *s : {
                 "INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000012', 'DISTRIBUIDORA', 'S')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000013', 'ATACADO', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC, ATIVO) VALUES ('000001', "
                 "'FILTRO', "
                 "'000012', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC, ATIVO) VALUES ('000002', 'OLEO', "
                 "'000013', 'S')",
                 "INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL) VALUES ('000001', '000012', 'S')",
             })
            cx->executarDireto(QString::fromUtf8(s));
        principal.PrincipalFornec = QStringLiteral("000012");
    }
    void TearDown() override
    {
        delete shell::janelaAberta<TFCdPrFor>();
        delete shell::janelaAberta<TFProdFot>();
        shell::PEsvaziaNiveisAcesso();
        shell::globais() = shell::Globais();
    }

    // Runs a modal dialog, doing `passos` once it is shown.
    template <typename Dialogo> static void modal(Dialogo &d, std::function<void(Dialogo &)> passos)
    {
        QTimer::singleShot(0, [&] {
            passos(d);
            if (d.isVisible())
                d.reject();
        });
        d.exec();
    }
    static void digita(QWidget *campo, const QString &texto, bool enter = true)
    {
        campo->setFocus();
        QTest::keyClicks(campo, texto);
        if (enter)
            QTest::keyClick(campo, Qt::Key_Return);
    }
    QString ligacoes() { return teste::ligacoesFornecedor(*cx, QStringLiteral("000001")); }
    // Typed into the grid's current cell as a clerk does: the first key opens the editor, the
    // rest go to it, Enter ends.
    static void naGrade(QTableWidget *g, const QString &texto)
    {
        QTest::keyClick(g, texto.at(0).toLatin1());
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The same, with the window made active first.
    static void naGradeSemFoco(TFCdPrFor *f, const QString &texto)
    {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->GridFornecedor->setFocus();
        naGrade(f->GridFornecedor, texto);
    }
    static QString celula(QTableWidget *g, int linha, int coluna)
    {
        return g->item(linha, coluna) ? g->item(linha, coluna)->text() : QString();
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
    ProdutoModelo principal;
};

// --- settings ---

TEST_F(CompanhiasFormTest, ConfiguracoesMostradasEGravadas)
{
    cx->executarDireto(QStringLiteral("UPDATE PARAFAT SET PRECOPRODUTO1 = NULL, CALCTXLUCRO = 'N', "
                                      "CALCPRECOVENDA = 'N'"));
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET CODMOEDADOLAR = '01'"));
    TFConfProd d(*cx);
    modal<TFConfProd>(d, [&](TFConfProd &d) {
        EXPECT_EQ(d.PrecoProduto[0]->currentText(), S("Aceitar sem avisar"));
        EXPECT_FALSE(d.CalcPVMedioCusto->isEnabled());
        // One exclusive box unticks and disables the other, both ways.
        d.CalcPrecoVenda->click();
        EXPECT_TRUE(d.CalcPVMedioCusto->isEnabled());
        EXPECT_FALSE(d.CalcTxLucro->isEnabled());
        d.CalcPrecoVenda->click();
        EXPECT_TRUE(d.CalcTxLucro->isEnabled());
        d.CalcTxLucro->click();
        EXPECT_FALSE(d.CalcPrecoVenda->isChecked());
        EXPECT_FALSE(d.CalcPrecoVenda->isEnabled());
        // More than the four decimals the price and cost columns keep.
        d.Decimaisprecocusto->clear();
        digita(d.Decimaisprecocusto, QStringLiteral("5"), false);
        EXPECT_EQ(mensagens.textos().value(0), S("Número de casas decimais não pode ser superior a 4."));
        EXPECT_EQ(d.Decimaisprecocusto->text(), QStringLiteral("4"));
        d.UsaDolar->click();
        d.MostraProdMens->setChecked(true);
        d.BtOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(d.gravou());
    const auto valor = [this](const char *sql) {
        return cx->consultar(QString::fromLatin1(sql)).primeira().texto(u"V");
    };
    EXPECT_EQ(valor("SELECT CODMOEDADOLAR V FROM PARACAD"), QStringLiteral("02"));
    EXPECT_EQ(valor("SELECT DECIMAISPRECOCUSTO V FROM PARACAD"), QStringLiteral("4"));
    EXPECT_EQ(valor("SELECT PRECOPRODUTO1 V FROM PARAFAT"), QStringLiteral("2"));
    EXPECT_EQ(valor("SELECT MENSPROD V FROM PARAFAT"), QStringLiteral("N"));
    EXPECT_EQ(valor("SELECT CALCTXLUCRO V FROM PARAFAT"), QStringLiteral("S"));
    // Opened again: the dollar box ticked.
    TFConfProd outra(*cx);
    EXPECT_TRUE(outra.UsaDolar->isChecked());
    EXPECT_TRUE(outra.CalcTxLucro->isChecked());
    EXPECT_FALSE(outra.CalcPrecoVenda->isEnabled());
}

TEST_F(CompanhiasFormTest, AliquotaIssDoGrupo)
{
    for (const char *s :
         {"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'LAVAGEM')",
          "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'TROCA')",
          "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('002', '001', 'OLEO')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODGRUPO) VALUES ('000010', 'L', 'S', "
          "'001')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODGRUPO) VALUES ('000011', 'T', 'S', "
          "'002')"})
        cx->executarDireto(QString::fromUtf8(s));
    TFConfProd d(*cx);
    modal<TFConfProd>(d, [&](TFConfProd &d) {
        // A group without subgroups keeps them disabled; an unknown one is refused.
        digita(d.CodGrupo->codigo(), QStringLiteral("9"));
        EXPECT_EQ(mensagens.textos().value(0), S("Grupo não cadastrado!"));
        EXPECT_TRUE(d.CodGrupo->codigo()->text().isEmpty());
        digita(d.CodGrupo->codigo(), QStringLiteral("1"));
        EXPECT_EQ(d.CodGrupo->codigo()->text(), QStringLiteral("001"));
        EXPECT_FALSE(d.CodSubGrupo->isEnabled());
        d.CodGrupo->codigo()->clear();
        digita(d.CodGrupo->codigo(), QStringLiteral("2"));
        EXPECT_TRUE(d.CodSubGrupo->isEnabled());
        d.CodGrupo->codigo()->clear();
        digita(d.CodGrupo->codigo(), QStringLiteral("1"));
        // Enter on an empty code goes to the list and opens it.
        d.CodGrupo->codigo()->clear();
        digita(d.CodGrupo->codigo(), QString());
        EXPECT_TRUE(d.CodGrupo->lista()->view()->isVisible());
        d.CodGrupo->lista()->hidePopup();
        digita(d.CodGrupo->codigo(), QStringLiteral("1"));
        // No: the rate goes back to what it was.
        d.AliquotaISS->setText(QStringLiteral("3,5"));
        mensagens.resposta = false;
        d.BtAlteraAliquota->click();
        EXPECT_EQ(d.AliquotaISS->valor(), Decimal());
        d.AliquotaISS->setText(QStringLiteral("3,5"));
        mensagens.resposta = true;
        d.BtAlteraAliquota->click();
        EXPECT_EQ(mensagens.textos().last(), S("Alterar a alíquota de ISS de todos os serviços?"));
        EXPECT_EQ(d.AliquotaISS->text(), S("3,50")) << "the rate applied is the one the field shows";
    });
    QStringList iss;
    for (const db::Linha &l : cx->consultar(
             QStringLiteral("SELECT CODPROD, ALIQISS FROM PRODUTO WHERE TIPOPROD = 'S' ORDER BY 1")))
        iss << l.texto(u"CODPROD") + u'=' + l.decimal(u"ALIQISS").texto(2);
    EXPECT_EQ(iss.join(u' '), QStringLiteral("000010=3.50 000011=0.00"));
}

// The installation's settings: only total access to the product register saves them.
TEST_F(CompanhiasFormTest, ConfiguracoesSoComAcessoTotal)
{
    shell::globais().UsuarioAtual = QStringLiteral("BETO");
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET CODMOEDADOLAR = '01'"));
    cx->executarDireto(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S', ALIQISS = 2"));
    const auto moeda = [this] {
        return cx->consultar(QStringLiteral("SELECT CODMOEDADOLAR FROM PARACAD"))
            .primeira()
            .texto(u"CODMOEDADOLAR");
    };
    for (const char *nivel : {"", "2", "3"}) {
        shell::PEsvaziaNiveisAcesso();
        if (*nivel)
            shell::PAdicionaNivelAcesso(QStringLiteral("FCDPROD"), QString::fromLatin1(nivel));
        mensagens.limpa();
        TFConfProd d(*cx);
        modal<TFConfProd>(d, [&](TFConfProd &d) {
            d.AliquotaISS->setText(QStringLiteral("5"));
            d.BtAlteraAliquota->click();
            d.UsaDolar->setChecked(true);
            d.BtOk->click();
        });
        const bool total = QLatin1String(nivel) == u"3";
        EXPECT_EQ(d.gravou(), total) << nivel;
        EXPECT_EQ(moeda(), total ? QStringLiteral("02") : QStringLiteral("01")) << nivel;
        EXPECT_EQ(
            cx->consultar(QStringLiteral("SELECT MAX(ALIQISS) AS A FROM PRODUTO")).primeira().decimal(u"A"),
            total ? D("5") : D("2"))
            << nivel;
        if (!total) {
            EXPECT_EQ(mensagens.textos().value(0), TextoSemAcessoConfProd) << nivel;
        }
        cx->executarDireto(QStringLiteral("UPDATE PARACAD SET CODMOEDADOLAR = '01'"));
        cx->executarDireto(QStringLiteral("UPDATE PRODUTO SET ALIQISS = 2"));
    }
}

// --- supplier links ---

TEST_F(CompanhiasFormTest, FornecedoresPeloTeclado)
{
    EXPECT_EQ(
        abreFornecedoresProduto(nullptr, *cx, {QStringLiteral("000001"), &principal, QStringLiteral("I")}),
        nullptr);
    EXPECT_EQ(
        mensagens.textos().value(0),
        S("Para incluir demais fornecedores deste produto o registro deve estar gravado e ser alterado."));
    mensagens.limpa();
    auto *f = static_cast<TFCdPrFor *>(
        abreFornecedoresProduto(nullptr, *cx, {QStringLiteral("000001"), &principal, QStringLiteral("A")}));
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(f->MostraProduto->text(), QStringLiteral("FILTRO"));
    EXPECT_FALSE(f->CodProd->isEnabled());
    EXPECT_EQ(celula(f->GridFornecedor, 0, TFCdPrFor::ColCodigo), QStringLiteral("000012"));
    EXPECT_EQ(celula(f->GridFornecedor, 0, TFCdPrFor::ColNome), QStringLiteral("DISTRIBUIDORA"));

    f->BtInc->click();
    EXPECT_EQ(f->modo(), shell::ModoTela::Inclusao);
    ASSERT_EQ(f->GridFornecedor->rowCount(), 2);
    EXPECT_EQ(f->GridFornecedor->currentRow(), 1);
    // A repeated supplier empties its line; "13" becomes "000013" with its name.
    naGrade(f->GridFornecedor, QStringLiteral("12"));
    EXPECT_EQ(mensagens.textos().value(0), S("Fornecedor já cadastrado para este produto !"));
    EXPECT_TRUE(celula(f->GridFornecedor, 1, TFCdPrFor::ColCodigo).isEmpty());
    f->GridFornecedor->setCurrentCell(1, TFCdPrFor::ColCodigo);
    f->GridFornecedor->setFocus();
    naGrade(f->GridFornecedor, QStringLiteral("13"));
    EXPECT_EQ(celula(f->GridFornecedor, 1, TFCdPrFor::ColCodigo), QStringLiteral("000013"));
    EXPECT_EQ(celula(f->GridFornecedor, 1, TFCdPrFor::ColNome), QStringLiteral("ATACADO"));
    EXPECT_EQ(f->GridFornecedor->currentColumn(), int(TFCdPrFor::ColReferencia));
    naGrade(f->GridFornecedor, QStringLiteral("AT-9"));
    EXPECT_EQ(celula(f->GridFornecedor, 1, TFCdPrFor::ColReferencia), QStringLiteral("AT-9"));

    // The main supplier's line stays.
    f->GridFornecedor->setCurrentCell(0, TFCdPrFor::ColCodigo);
    f->GridFornecedor->setFocus();
    mensagens.limpa();
    QTest::keyClick(f->GridFornecedor, Qt::Key_Delete);
    EXPECT_EQ(mensagens.textos().value(1), S("Principal fornecedor não pode ser excluído !"));
    EXPECT_EQ(celula(f->GridFornecedor, 0, TFCdPrFor::ColCodigo), QStringLiteral("000012"));

    f->BtOk->click();
    EXPECT_EQ(ligacoes(), QStringLiteral("000012/S/ 000013/./AT-9"));
    EXPECT_EQ(f->modo(), shell::ModoTela::Nenhum);
    EXPECT_EQ(celula(f->GridFornecedor, 1, TFCdPrFor::ColCodigo), QStringLiteral("000013"));

    // Another line removed with Delete, then stored.
    f->GridFornecedor->setCurrentCell(1, TFCdPrFor::ColCodigo);
    f->GridFornecedor->setFocus();
    QTest::keyClick(f->GridFornecedor, Qt::Key_Delete);
    EXPECT_EQ(f->GridFornecedor->rowCount(), 1);
    f->BtOk->setEnabled(true);
    f->BtOk->click();
    EXPECT_EQ(ligacoes(), QStringLiteral("000012/S/"));
}

// From the menu: the product typed, looked up on Enter; Esc during an inclusion drops what was typed.
// Keypad 3 in the links grid starts an inclusion (Ok enabled, the status says so); the 3 of the
// main keys does not.
TEST_F(CompanhiasFormTest, FornecedoresTeclado3DoNumerico)
{
    auto *f = static_cast<TFCdPrFor *>(
        abreFornecedoresProduto(nullptr, *cx, {QStringLiteral("000001"), &principal, QStringLiteral("A")}));
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ASSERT_FALSE(f->BtOk->isEnabled());
    f->GridFornecedor->setFocus();
    f->GridFornecedor->setCurrentCell(0, TFCdPrFor::ColCodigo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    EXPECT_FALSE(f->BtOk->isEnabled());
    EXPECT_NE(f->BarraStatus->text(), S("Inclusão de Fornecedores"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::KeypadModifier);
    EXPECT_TRUE(f->BtOk->isEnabled());
    EXPECT_EQ(f->BarraStatus->text(), S("Inclusão de Fornecedores"));
    delete f;
}

TEST_F(CompanhiasFormTest, FornecedoresPeloMenu)
{
    cx->executarDireto(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000003', 'VELHO', 'N')"));
    cx->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRODBLOQUEADO) VALUES ('000004', 'PRESO', 'S')"));
    TFCdPrFor f(*cx);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_TRUE(f.CodProd->isEnabled());
    const std::pair<const char *, const char *> recusas[] = {{"77", "Código não cadastrado !"},
                                                             {"3", "Produto Desativado !"},
                                                             {"4", "Produto Bloqueado Para Movimentação !"}};
    for (const auto &[codigo, mensagem] : recusas) {
        mensagens.limpa();
        f.CodProd->clear();
        digita(f.CodProd, QString::fromLatin1(codigo));
        EXPECT_EQ(mensagens.textos().value(0), S(mensagem)) << codigo;
        EXPECT_TRUE(f.CodProd->text().isEmpty()) << codigo;
        EXPECT_TRUE(f.MostraProduto->text().isEmpty()) << codigo;
    }
    mensagens.limpa();
    digita(f.CodProd, QStringLiteral("1"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(f.CodProd->text(), QStringLiteral("000001"));
    EXPECT_EQ(f.MostraProduto->text(), QStringLiteral("FILTRO"));
    EXPECT_TRUE(f.BtInc->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_EQ(f.modo(), shell::ModoTela::Inclusao);
    naGrade(f.GridFornecedor, QStringLiteral("13"));
    EXPECT_EQ(celula(f.GridFornecedor, 1, TFCdPrFor::ColNome), QStringLiteral("ATACADO"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(f.modo(), shell::ModoTela::Nenhum);
    EXPECT_EQ(f.GridFornecedor->rowCount(), 1);
    EXPECT_EQ(ligacoes(), QStringLiteral("000012/S/"));
    // Outside an inclusion Esc closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

// A reference several products share: they are listed, and Enter takes the one highlighted.
TEST_F(CompanhiasFormTest, FornecedoresPelaReferenciaRepetida)
{
    for (const char *s :
         {"UPDATE PARAPESQ SET GRIDREFREP = 'S', CHAVE1 = 'Referência', CHAVE2 = 'Código Produto'",
          "UPDATE PRODUTO SET REFERENCIA = 'R7'",
          "INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL) "
          "VALUES ('000002', '000013', 'S')"})
        cx->executarDireto(QString::fromUtf8(s));
    TFCdPrFor f(*cx);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    digita(f.CodProd, QStringLiteral("r7"));
    ASSERT_TRUE(f.GridProdRef->isVisible());
    EXPECT_FALSE(f.GridFornecedor->isVisible());
    EXPECT_EQ(f.GridProdRef->rowCount(), 2);
    EXPECT_TRUE(f.MostraProduto->text().isEmpty());
    QTest::keyClick(f.GridProdRef, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(f.GridProdRef->isVisible());
    EXPECT_EQ(f.CodProd->text(), QStringLiteral("000002"));
    EXPECT_EQ(f.MostraProduto->text(), QStringLiteral("OLEO"));
    EXPECT_EQ(celula(f.GridFornecedor, 0, TFCdPrFor::ColCodigo), QStringLiteral("000013"));
    // Esc on the list goes back to the code.
    f.CodProd->clear();
    digita(f.CodProd, QStringLiteral("R7"));
    ASSERT_TRUE(f.GridProdRef->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f.GridProdRef->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.CodProd->text().isEmpty());
}

TEST_F(CompanhiasFormTest, FornecedoresSeguemOProduto)
{
    ProdutoModelo oleo;
    oleo.PrincipalFornec = QStringLiteral("000013");
    ProdutoEmFoco atual{QStringLiteral("000001"), &principal, QStringLiteral("C")};
    auto *f =
        static_cast<TFCdPrFor *>(abreFornecedoresProduto(nullptr, *cx, atual, [&atual] { return atual; }));
    ASSERT_NE(f, nullptr);
    // Consultation: the links are only shown.
    EXPECT_EQ(celula(f->GridFornecedor, 0, TFCdPrFor::ColCodigo), QStringLiteral("000012"));
    EXPECT_FALSE(f->GridFornecedor->isEnabled());
    EXPECT_FALSE(f->BtInc->isEnabled());
    EXPECT_FALSE(f->BtOk->isEnabled());
    // The form moved to Alteração: lines being added stay while the product is the same, and go
    // with a message when the form moves to another one.
    atual.opcao = QStringLiteral("A");
    f->ativado();
    f->BtInc->click();
    naGradeSemFoco(f, QStringLiteral("13"));
    f->ativado();
    EXPECT_EQ(f->modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(celula(f->GridFornecedor, 1, TFCdPrFor::ColCodigo), QStringLiteral("000013"));
    atual = {QStringLiteral("000002"), &oleo, QStringLiteral("A")};
    f->ativado();
    EXPECT_EQ(mensagens.textos().value(0),
              S("Os fornecedores do produto 000001 não foram gravados e foram descartados."));
    EXPECT_EQ(f->MostraProduto->text(), QStringLiteral("OLEO"));
    EXPECT_TRUE(f->GridFornecedor->isEnabled());
    EXPECT_TRUE(f->BtInc->isEnabled());
    EXPECT_TRUE(celula(f->GridFornecedor, 0, TFCdPrFor::ColCodigo).isEmpty());
}

TEST_F(CompanhiasFormTest, FornecedoresPorNivel)
{
    shell::globais().UsuarioAtual = QStringLiteral("ANA");
    shell::PAdicionaNivelAcesso(QStringLiteral("FCdPrFor"), QStringLiteral("1"));
    auto *f = static_cast<TFCdPrFor *>(
        abreFornecedoresProduto(nullptr, *cx, {QStringLiteral("000001"), &principal, QStringLiteral("A")}));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(celula(f->GridFornecedor, 0, TFCdPrFor::ColCodigo), QStringLiteral("000012"));
    EXPECT_FALSE(f->BtInc->isEnabled());
    EXPECT_FALSE(f->BtOk->isEnabled());
    f->BtOkClick();
    EXPECT_EQ(ligacoes(), QStringLiteral("000012/S/"));
}

// --- pictures ---

TEST_F(CompanhiasFormTest, FotoCarregadaRemovidaEPadrao)
{
    // Rows stored by the older program: one bitmap, one JPEG.
    PGravaFotoProduto(*cx, QStringLiteral("000001"), imagem("JPEG", Qt::blue));
    PGravaFotoProduto(*cx, QStringLiteral("000002"), imagem("BMP", Qt::red));
    auto *f = static_cast<TFProdFot *>(
        abreFotoProduto(nullptr, *cx, {QStringLiteral("000001"), &principal, QStringLiteral("A")}));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(f->DescProd->text(), QStringLiteral("FILTRO"));
    EXPECT_FALSE(f->Imagem->pixmap().isNull());
    EXPECT_TRUE(f->BtRemover->isEnabled());
    EXPECT_FALSE(f->BtGravar->isEnabled());

    f->BtRemover->click();
    EXPECT_TRUE(f->Imagem->pixmap().isNull());
    EXPECT_TRUE(f->BtGravar->isEnabled());
    f->BtGravar->click();
    EXPECT_TRUE(FLeFotoProduto(*cx, QStringLiteral("000001")).isEmpty());
    EXPECT_FALSE(f->BtRemover->isEnabled());

    // A file chosen and stored.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("foto.bmp"));
    {
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(imagem("BMP", Qt::green));
    }
    f->escolheArquivo = [&] { return arquivo; };
    f->BtSelecImg->click();
    f->BtGravar->click();
    EXPECT_EQ(FLeFotoProduto(*cx, QStringLiteral("000001")), imagem("BMP", Qt::green));

    // The default picture: no "not found" message.
    f->BtFigPadrao->click();
    EXPECT_EQ(f->CodProd->text(), CodigoImagemPadrao);
    EXPECT_EQ(f->DescProd->text(), S("Imagem Padrão"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
    f->BtSelecImg->click();
    f->BtGravar->click();
    EXPECT_FALSE(FLeFotoProduto(*cx, CodigoImagemPadrao).isEmpty());
}

TEST_F(CompanhiasFormTest, FotoSegueOFormESeuModo)
{
    PGravaFotoProduto(*cx, QStringLiteral("000002"), imagem("BMP", Qt::red));
    ProdutoEmFoco atual{QStringLiteral("000001"), &principal, QStringLiteral("A")};
    auto *f = static_cast<TFProdFot *>(abreFotoProduto(nullptr, *cx, atual, [&atual] { return atual; }));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Imagem->pixmap().isNull());
    EXPECT_FALSE(f->BtRemover->isEnabled());
    EXPECT_TRUE(f->BtSelecImg->isEnabled());
    // An unsaved picture is dropped when the window comes back, here on another product in "C".
    QTemporaryDir arquivos;
    const QString arquivo = arquivos.filePath(QStringLiteral("nova.bmp"));
    {
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(imagem("BMP", Qt::green));
    }
    f->escolheArquivo = [&] { return arquivo; };
    f->BtSelecImg->click();
    EXPECT_TRUE(f->BtGravar->isEnabled());
    // Back on the same product: kept.
    f->ativado();
    EXPECT_EQ(f->imagem(), imagem("BMP", Qt::green));
    EXPECT_TRUE(f->BtGravar->isEnabled());
    EXPECT_TRUE(mensagens.textos().isEmpty());
    atual = {QStringLiteral("000002"), &principal, QStringLiteral("C")};
    f->ativado();
    EXPECT_EQ(f->DescProd->text(), QStringLiteral("OLEO"));
    EXPECT_FALSE(f->Imagem->pixmap().isNull());
    EXPECT_EQ(f->imagem(), imagem("BMP", Qt::red));
    EXPECT_TRUE(FLeFotoProduto(*cx, QStringLiteral("000001")).isEmpty());
    EXPECT_EQ(mensagens.textos().value(0), S("A imagem do produto 000001 não foi gravada e foi descartada."));
    for (QPushButton *b : {f->BtSelecImg, f->BtRemover, f->BtGravar, f->BtFigPadrao})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // A user who may only look.
    delete f;
    shell::globais().UsuarioAtual = QStringLiteral("ANA");
    shell::PAdicionaNivelAcesso(QStringLiteral("FProdFot"), QStringLiteral("1"));
    atual.opcao = QStringLiteral("A");
    f = static_cast<TFProdFot *>(abreFotoProduto(nullptr, *cx, atual, [&atual] { return atual; }));
    EXPECT_FALSE(f->Imagem->pixmap().isNull());
    for (QPushButton *b : {f->BtSelecImg, f->BtRemover, f->BtGravar, f->BtFigPadrao})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(CompanhiasFormTest, FotoComErroMostradaEMantida)
{
    const QByteArray antiga = imagem("BMP", Qt::red);
    PGravaFotoProduto(*cx, QStringLiteral("000001"), antiga);
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_FOTO 'foto recusada'"));
    cx->executarDireto(QStringLiteral(
        "CREATE TRIGGER T_TESTE_FOTO FOR PRODIMG BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_FOTO; END"));
    auto *f = static_cast<TFProdFot *>(
        abreFotoProduto(nullptr, *cx, {QStringLiteral("000001"), &principal, QStringLiteral("A")}));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nova.jpg"));
    {
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(imagem("JPEG", Qt::blue));
    }
    f->escolheArquivo = [&] { return arquivo; };
    f->BtSelecImg->click();
    f->BtGravar->click();
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Erro ao gravar a imagem do produto:\rMotivo: ")));
    EXPECT_EQ(FLeFotoProduto(*cx, QStringLiteral("000001")), antiga);
    // The new picture waits for another try.
    EXPECT_TRUE(f->BtGravar->isEnabled());
    EXPECT_FALSE(cx->emTransacao());
}

// In the main window of a 1366x768 screen: the links from the menu and both windows from the
// product form whole inside the area, and each following the form's product when it is activated
// again, until the form closes.
TEST_F(CompanhiasFormTest, NaAreaPrincipalSeguemOForm)
{
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    db::Conexao &c = janela.dados().CnCorvane();
    c.conectar(banco.parametros());
    janela.resize(1366, 740);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    instalaFormsProdutos();
    janela.executaItem(QStringLiteral("Cad00012"));
    QCoreApplication::processEvents();
    QPointer<TFCdPrFor> doMenu = shell::janelaAberta<TFCdPrFor>();
    ASSERT_FALSE(doMenu.isNull());
    QStringList problemas = teste::problemasDeArea(doMenu, janela.area()->viewport());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(u'\n').toStdString();
    doMenu->fecha();
    QCoreApplication::processEvents();
    ASSERT_TRUE(doMenu.isNull());
    ASSERT_EQ(shell::janelaAberta<TFCdPrFor>(), nullptr);

    // The product form's stand-in: another child window.
    auto *produto = new QWidget;
    QMdiSubWindow *quadroProduto = janela.area()->addSubWindow(produto);
    quadroProduto->show();
    ProdutoModelo oleo;
    oleo.PrincipalFornec = QStringLiteral("000013");
    ProdutoEmFoco atual{QStringLiteral("000001"), &principal, QStringLiteral("A")};
    const FonteProdutoEmFoco fonte = [&atual] { return atual; };
    auto *fornecedores = static_cast<TFCdPrFor *>(abreFornecedoresProduto(produto, c, atual, fonte));
    auto *foto = static_cast<TFProdFot *>(abreFotoProduto(produto, c, atual, fonte));
    QCoreApplication::processEvents();
    for (QWidget *w : {static_cast<QWidget *>(fornecedores), static_cast<QWidget *>(foto)}) {
        ASSERT_NE(shell::FJanelaDe(janela.area(), w), nullptr);
        problemas = teste::problemasDeArea(w, janela.area()->viewport());
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(u'\n').toStdString();
    }
    EXPECT_EQ(fornecedores->MostraProduto->text(), QStringLiteral("FILTRO"));
    EXPECT_EQ(foto->DescProd->text(), QStringLiteral("FILTRO"));
    // Opened again: the same windows.
    EXPECT_EQ(abreFornecedoresProduto(produto, c, atual, fonte), fornecedores);
    EXPECT_EQ(abreFotoProduto(produto, c, atual, fonte), foto);

    atual = {QStringLiteral("000002"), &oleo, QStringLiteral("A")};
    janela.area()->setActiveSubWindow(quadroProduto);
    janela.area()->setActiveSubWindow(shell::FJanelaDe(janela.area(), fornecedores));
    EXPECT_EQ(fornecedores->MostraProduto->text(), QStringLiteral("OLEO"));
    janela.area()->setActiveSubWindow(shell::FJanelaDe(janela.area(), foto));
    EXPECT_EQ(foto->DescProd->text(), QStringLiteral("OLEO"));

    // The product form closed: the windows keep what they show.
    delete quadroProduto;
    atual = {QStringLiteral("000001"), &principal, QStringLiteral("A")};
    fornecedores->ativado();
    foto->ativado();
    EXPECT_EQ(fornecedores->MostraProduto->text(), QStringLiteral("OLEO"));
    EXPECT_EQ(foto->DescProd->text(), QStringLiteral("OLEO"));
    fornecedores->fecha();
    foto->fecha();
    QCoreApplication::processEvents();
}

// --- stock by location ---

TEST_F(CompanhiasFormTest, EstoquePorLocalSegueOCursor)
{
    for (const char *s :
         {"INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('A1', 'PRATELEIRA')",
          "INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('B2', 'DEPOSITO')",
          "INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, CODLOCALIZACAO) VALUES ('01', 'A1')",
          "INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, CODLOCALIZACAO) VALUES ('01', 'B2')",
          "INSERT INTO ESTOQUELOCAL VALUES ('01', 'A1', '000001', '0000', 1234.5)",
          "INSERT INTO ESTOQUELOCAL VALUES ('01', 'B2', '000001', '0000', 2)"})
        cx->executarDireto(QString::fromUtf8(s));
    TFEstporLocal d(nullptr, *cx);
    d.carrega(QStringLiteral("000001"), QStringLiteral("01"));
    ASSERT_EQ(d.DBgEstLoc->rowCount(), 2);
    EXPECT_EQ(celula(d.DBgEstLoc, 0, 0), QStringLiteral("A1 - PRATELEIRA"));
    EXPECT_EQ(celula(d.DBgEstLoc, 0, 1), QStringLiteral("1.234,50"));
    EXPECT_EQ(celula(d.DBgGrade, 0, 0), S("0000 - GRADE PADRÃO"));
    EXPECT_EQ(celula(d.DBgGrade, 0, 1), QStringLiteral("1.234,50"));
    d.DBgEstLoc->setCurrentCell(1, 0);
    EXPECT_EQ(celula(d.DBgGrade, 0, 1), QStringLiteral("2,00"));
    // Esc leaves.
    modal<TFEstporLocal>(d, [](TFEstporLocal &d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
}

} // namespace
