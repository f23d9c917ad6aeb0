#include "products/ui/GradesProdutoECom.h"
#include "products/ui/LocalizaProduto.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace produtos;

namespace {

QString L(const char *s)
{
    return QString::fromUtf8(s);
}

using teste::quandoModal;

class GradeTeste : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::preparaDialogoModal(); }
    void abre()
    {
        janela = std::make_unique<QWidget>();
        janela->resize(1200, 300);
        grade = new QTableWidget(janela.get());
        grade->resize(1180, 280);
    }
    void mostra()
    {
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        grade->setFocus();
    }
    void tecla(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grade, k);
        QCoreApplication::processEvents();
    }
    void digita(const QString &texto)
    {
        for (QChar c : texto)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        tecla(Qt::Key_Return);
    }
    shell::MensageiroGravador mensagens{true};
    std::unique_ptr<QWidget> janela;
    QTableWidget *grade = nullptr;
};

// The SKU tree of a shirt: the parent with a size and a pattern, one stored child.
class GradeSKUTest : public GradeTeste
{
protected:
    void SetUp() override
    {
        abre();
        g = new TGerenciadorGridSKU(grade);
        g->CodProd = QStringLiteral("000010");
        TInformacaoSKU pai;
        pai.CodProd = QStringLiteral("000010");
        pai.RefFabricante = QStringLiteral("CAMISA");
        pai.PrecoPor = D("12.00");
        pai.TamanhoSKU = QStringLiteral("M");
        pai.EstampaSKU = QStringLiteral("Lisa");
        pai.Ativo = true;
        lista.PAdiciona(pai);
        TInformacaoSKU filho = pai;
        filho.TemPai = true;
        filho.CodProd = QStringLiteral("000011");
        filho.CodProdPai = QStringLiteral("000010");
        filho.RefFabricante = QStringLiteral("CAMISA-P");
        filho.TamanhoSKU = QStringLiteral("P");
        lista.PAdiciona(filho);
        g->PMostraLista(lista);
        g->PHabilita(true);
        mostra();
    }
    TListaInformacaoSKU lista;
    TGerenciadorGridSKU *g = nullptr;
};

TEST_F(GradeSKUTest, MostraAArvore)
{
    ASSERT_EQ(g->FUltimaLinha(), 3); // and one empty row
    EXPECT_EQ(g->FCelula(1, 1), QStringLiteral("Pai"));
    EXPECT_EQ(g->FCelula(1, 2), QStringLiteral("Filho"));
    EXPECT_EQ(g->FCelula(3, 2), QStringLiteral("000010"));
    EXPECT_EQ(g->FCelula(5, 1), QStringLiteral("12,00"));
    EXPECT_TRUE(g->FCelulaMarcada(16, 1));
    EXPECT_EQ(grade->horizontalHeaderItem(6)->text(), QStringLiteral("Cor"));
    EXPECT_EQ(g->PRetornaReferencia(), QStringLiteral("CAMISA"));
    EXPECT_EQ(g->FPrecoProduto(), D("12"));
    g->PAtribuiPreco(D("15.5"));
    EXPECT_EQ(g->FCelula(5, 1), QStringLiteral("15,50"));
    g->CodProd = QStringLiteral("999999"); // not in the tree: the accessors do nothing
    EXPECT_EQ(g->PRetornaReferencia(), QString());
    EXPECT_FALSE(g->FSKUAtivo());
    g->PAtribuiAtivo(false);
    EXPECT_TRUE(g->FCelulaMarcada(16, 1));
}

// A reference typed on the empty row makes a new child of the parent, with its price and active;
// Enter then skips the characteristics the parent lacks and a blank size takes the parent's.
TEST_F(GradeSKUTest, NovoSKUDigitado)
{
    g->PSelecionaCelula(4, 3);
    digita(QStringLiteral("camisa-g"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(g->FCelula(1, 3), QStringLiteral("Filho"));
    EXPECT_EQ(g->FCelula(2, 3), QStringLiteral("*"));
    EXPECT_EQ(g->FCelula(3, 3), QStringLiteral("000010"));
    EXPECT_EQ(g->FCelula(4, 3), QStringLiteral("CAMISA-G"));
    EXPECT_EQ(g->FCelula(5, 3), QStringLiteral("12,00"));
    EXPECT_TRUE(g->FCelulaMarcada(16, 3));
    ASSERT_EQ(g->FColunaCorrente(), 5);
    tecla(Qt::Key_Return);
    EXPECT_EQ(g->FColunaCorrente(), 6); // Tamanho, which the parent has
    tecla(Qt::Key_Return);              // left blank: the parent's
    EXPECT_EQ(g->FCelula(6, 3), QStringLiteral("M"));
    EXPECT_EQ(g->FColunaCorrente(), 13); // Estampa: Cor to Tecido skipped
    digita(QStringLiteral("listrada"));
    EXPECT_EQ(g->FCelula(13, 3), QStringLiteral("LISTRADA"));
    EXPECT_EQ(g->FColunaCorrente(), 16);

    // Three new SKUs read back as three "*" entries after the stored ones.
    for (int r : {4, 5}) {
        grade->setRowCount(r);
        g->PAtribuiCelula(4, r, QStringLiteral("CAMISA-%1").arg(r));
        g->PAtribuiCelula(2, r, QStringLiteral("*"));
        g->PAtribuiCelula(1, r, QStringLiteral("Filho"));
    }
    g->PAtribuiCelula(6, 2, QStringLiteral(" PP "));
    g->PLeGrid(lista);
    ASSERT_EQ(lista.FQuantidade(), 5);
    EXPECT_EQ(lista.FSKU(1).TamanhoSKU, QStringLiteral("PP"));
    for (int i = 2; i < 5; ++i) {
        EXPECT_TRUE(lista.FSKU(i).novo()) << i;
        EXPECT_TRUE(lista.FSKU(i).TemPai) << i;
    }
    EXPECT_EQ(lista.FSKU(2).RefFabricante, QStringLiteral("CAMISA-G"));
    EXPECT_EQ(lista.FSKU(2).PrecoPor, D("12"));
    EXPECT_EQ(lista.FSKU(2).EstampaSKU, QStringLiteral("LISTRADA"));
}

// The cell and row refusals, each on the tree as it was shown.
TEST_F(GradeSKUTest, RecusasDeCelulaELinha)
{
    const struct
    {
        int row, col;
        const char *texto;
        const char *aviso;
        bool linha; // checked as a row (else as the cell)
    } casos[] = {
        {2, 7, "AZUL",
         "O valor de Cor não está preenchido no produto pai, não podendo, portanto, ser usado nos filhos.",
         false},
        {2, 4, "camisa", "A referência da linha 2 está igual à da linha 1.", false},
        {2, 4, " ", "Referência E-Commerce não pode ficar em branco.", false},
        {2, 5, "1,2,x", "\"1,2,x\" não é um valor numérico válido.", false},
        {2, 5, "-1", "Preço não pode ser inferior a zero.", false},
        {2, 6, "M", "As características de SKU da linha 2 linha são exatamente iguais às da linha 1.", true},
        {2, 6, "123456789012345678901234567890123456789012345678901",
         "Tamanho não pode ter mais de 50 caracteres.", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.aviso);
        g->PMostraLista(lista);
        mensagens.limpa();
        g->PAtribuiCelula(c.col, c.row, L(c.texto));
        g->PSelecionaCelula(c.col, c.row);
        if (c.linha) {
            EXPECT_FALSE(g->FValidaGrid());
        } else {
            tecla(Qt::Key_Return);
            EXPECT_EQ(g->FColunaCorrente(), c.col);
        }
        EXPECT_EQ(mensagens.textos(), QStringList{L(c.aviso)});
    }

    // Six characteristics in the parent's row (five more besides its pattern), counted.
    g->PMostraLista(lista);
    mensagens.limpa();
    for (int c = 6; c < 11; ++c)
        g->PAtribuiCelula(c, 1, QStringLiteral("X%1").arg(c));
    EXPECT_FALSE(g->FValidaGrid());
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{QStringLiteral(
            "Não é permitido preencher mais de 5 características de SKU por linha. Foram preenchidas 6.")});
    EXPECT_EQ(g->FColunaCorrente(), 4);
    EXPECT_EQ(g->FLinhaCorrente(), 1);
}

// A stored SKU is never deleted; a new one is, once confirmed.
TEST_F(GradeSKUTest, ExclusaoSoDeSKUNovo)
{
    g->PSelecionaCelula(4, 2);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral(
                                      "Não é possível excluir um SKU já gravado. Experimente desativá-lo.")});
    EXPECT_EQ(g->FUltimaLinha(), 3);

    mensagens.limpa();
    g->PSelecionaCelula(4, 3);
    digita(QStringLiteral("CAMISA-G"));
    g->PSelecionaCelula(4, 3);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Confirma a exclusão desta linha?")});
    EXPECT_EQ(g->FUltimaLinha(), 2);
}

// A group with a mandatory and an optional characteristic, their allowed values, and one
// product of the group.
class GradeCaracteristicasTest : public GradeTeste
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        dm = std::make_unique<TDmEComCaracteGrupo>(*cx);
        for (const char *grupo : {"001", "002"})
            cx->executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES (:PG, 'G')"),
                         {{QStringLiteral("PG"), L(grupo)}});
        cx->executarDireto(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'FURADEIRA', '001')"));
        caracteristica("00001", "Voltagem", "S");
        caracteristica("00002", "Material", "N");
        int n = 0;
        for (const char *v : {"110V", "220V", "BIVOLT"})
            valor(++n, "00001", v);
        valor(++n, "00002", "ACO");
        abre();
        g = new TGerenciadorGridCaracteGrupo(grade, dm.get());
        g->CodProd = QStringLiteral("000001");
        g->CodGrupo = QStringLiteral("001");
        TListaEComDadoCaracteGrupo l;
        dm->PListaDadosProduto(QStringLiteral("000001"), l, false);
        g->PMostraLista(l);
        g->PHabilita(true);
        mostra();
    }
    void caracteristica(const char *cod, const char *nome, const char *obrigatorio)
    {
        cx->executar(QStringLiteral("INSERT INTO ECOM_CARACTGRUPO (CODCARACTEGRUPO, CODGRUPO, NOMECARACTE, "
                                    "OBRIGATORIO, ATIVO) VALUES (:PC, '001', :PN, :PO, 'S')"),
                     {{QStringLiteral("PC"), L(cod)},
                      {QStringLiteral("PN"), L(nome)},
                      {QStringLiteral("PO"), L(obrigatorio)}});
    }
    void valor(int n, const char *cod, const char *descricao)
    {
        cx->executar(
            QStringLiteral("INSERT INTO ECOM_VALCARCTGRUPO (CODVALORCARCTGRUPO, CODCARACTEGRUPO, DESCRICAO) "
                           "VALUES (:PV, :PC, :PD)"),
            {{QStringLiteral("PV"), QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'))},
             {QStringLiteral("PC"), L(cod)},
             {QStringLiteral("PD"), L(descricao)}});
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<TDmEComCaracteGrupo> dm;
    TGerenciadorGridCaracteGrupo *g = nullptr;
};

// The mandatory characteristic is listed active with an empty value, which it may not keep; a
// value must be one of its list; a mandatory one cannot be switched off.
TEST_F(GradeCaracteristicasTest, ObrigatoriaAtivaEValoresDaLista)
{
    ASSERT_EQ(g->FUltimaLinha(), 2);
    EXPECT_TRUE(g->FCelulaMarcada(1, 1));
    EXPECT_EQ(g->FCelula(2, 1), QStringLiteral("Voltagem"));
    EXPECT_EQ(g->FCelula(3, 1), QString());
    EXPECT_TRUE(g->FCelulaMarcada(4, 1));

    const struct
    {
        const char *valor;
        const char *aviso; // nullptr: accepted
        const char *celula;
    } casos[] = {
        {"", "Valor não pode ficar em branco.", ""},
        {"380V", "Valor inválido para esta característica.", "380V"},
        {" 220v ", nullptr, "220V"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        mensagens.limpa();
        g->PAtribuiCelula(3, 1, L(c.valor));
        g->PSelecionaCelula(3, 1);
        tecla(Qt::Key_Return);
        EXPECT_EQ(g->FCelula(3, 1), L(c.celula));
        if (c.aviso)
            EXPECT_EQ(mensagens.textos(), QStringList{L(c.aviso)});
        else
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(g->FColunaCorrente(), c.aviso ? 3 : 4);
    }

    mensagens.limpa();
    tecla(Qt::Key_Space); // Ativo off
    EXPECT_FALSE(g->FCelulaMarcada(4, 1));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Características obrigatórias não podem ser desativadas.")});
    EXPECT_TRUE(g->FCelulaMarcada(4, 1));
    EXPECT_EQ(g->FColunaCorrente(), 4);
}

// Enter on the empty row opens the picker of the group's characteristics; the choice fills the row
// (active, no value yet); the same characteristic and value twice is refused.
TEST_F(GradeCaracteristicasTest, LinhaVaziaAbreOSeletor)
{
    g->PSelecionaCelula(3, 2);
    QString titulo;
    quandoModal([&](QWidget *w) {
        auto *dlg = qobject_cast<TFDlgPesq *>(w);
        ASSERT_NE(dlg, nullptr);
        titulo = dlg->windowTitle();
        for (int r = 0; r < dlg->GridPesquisa->rowCount(); ++r)
            for (int c = 0; c < dlg->GridPesquisa->columnCount(); ++c)
                if (dlg->GridPesquisa->item(r, c) && dlg->GridPesquisa->item(r, c)->text() == u"Material")
                    dlg->GridPesquisa->setCurrentCell(r, c);
        dlg->btOk->click();
    });
    tecla(Qt::Key_Return);
    EXPECT_EQ(titulo, QStringLiteral("Tipo da Característica a Incluir"));
    EXPECT_EQ(g->FCelula(2, 2), QStringLiteral("Material"));
    EXPECT_FALSE(g->FCelulaMarcada(1, 2));
    EXPECT_TRUE(g->FCelulaMarcada(4, 2));
    EXPECT_EQ(g->FCelulaOculta(0, 2), QStringLiteral("00002"));

    // Both rows the same characteristic and value.
    mensagens.limpa();
    g->PAtribuiCelula(3, 1, QStringLiteral("220V"));
    grade->setRowCount(3);
    for (int c = 1; c <= 4; ++c)
        g->PAtribuiCelula(c, 3, g->FCelula(c, 1));
    g->PAtribuiCelulaOculta(0, 3, QStringLiteral("00001"));
    g->PAtribuiCelula(3, 2, QStringLiteral("ACO"));
    EXPECT_FALSE(g->FValidaGrid());
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("A característica da linha 3 é exatamente igual à da linha 1.")});

    // What the grid holds is read back entry by entry, the empty ones included.
    TListaEComDadoCaracteGrupo l;
    g->PLeGrid(l);
    ASSERT_EQ(l.FQuantidade(), 3);
    EXPECT_EQ(l.FDado(1).CodCaracteGrupo, QStringLiteral("00002"));
    EXPECT_EQ(l.FDado(1).Descricao, QStringLiteral("ACO"));
    EXPECT_TRUE(l.FDado(0).CaracteGrupo.Obrigatorio);
    EXPECT_FALSE(l.FDado(1).TemDados);
    EXPECT_EQ(l.FDado(1).CodProd, QStringLiteral("000001"));
}

// A group without characteristics shows one empty row; a cancelled picker adds nothing.
TEST_F(GradeCaracteristicasTest, GrupoSemCaracteristicas)
{
    g->CodGrupo = QStringLiteral("002");
    TListaEComDadoCaracteGrupo l;
    dm->PListaDadosGrupoProduto(QStringLiteral("002"), QStringLiteral("000001"), false, l);
    g->PMostraLista(l);
    EXPECT_EQ(g->FUltimaLinha(), 1);
    EXPECT_TRUE(g->FLinhaVazia(1));
    bool abriu = false;
    quandoModal([&](QWidget *w) {
        abriu = qobject_cast<TFDlgPesq *>(w) != nullptr;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    g->PSelecionaCelula(3, 1);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(abriu);
    EXPECT_TRUE(g->FLinhaVazia(1));
    EXPECT_EQ(g->FUltimaLinha(), 1);
}

} // namespace
