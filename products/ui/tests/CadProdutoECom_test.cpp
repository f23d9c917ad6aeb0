#include "printing/ListaCadastroTexto.h"
#include "products/CadProdutoECom.h"
#include "products/ui/CadProd.h"
#include "products/ui/CadProdutoECom.h"
#include "products/ui/Classificacao.h"
#include "products/ui/Fabricantes.h"
#include "products/ui/GradesProdutoECom.h"
#include "products/ui/Subgrupos.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/FormTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;

namespace {

QString L(const char *s)
{
    return QString::fromUtf8(s);
}

// Types `texto` and Enter into the prompt the caller opens next, once it is shown with its field.
void respondePedido(const QString &texto)
{
    teste::quandoModal([texto](QWidget *w) {
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() != nullptr; }, 5000));
        QTest::keyClicks(w->focusWidget(), texto);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
}

// Two shirts of group 001 and manufacturer 00001: 000001 without shop data, 000002 with it and a
// child 000003.
class CadProdutoEComTest : public teste::FormTeste<TFCadProdutoECom>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executarDireto(
            QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'CAMISAS')"));
        conexao->executarDireto(
            QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'MALHARIA')"));
        produto("000001", "CAMISA POLO", "POLO", "12.00", "15.00");
        produto("000002", "CAMISA GOLA V", "GOLAV", "20.00", "25.00");
        produto("000003", "CAMISA GOLA V P", "GOLAV-P", "20.00", "25.00", "000002");
        for (const char *p : {"000002", "000003"})
            conexao->executar(
                QStringLiteral("INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, PESOPROD, TIPOPRODWEB, "
                               "PRESENTE, ATIVOECOM, STATUSINTEGRACAO) VALUES (:P, 'GOLA V', 1, 1, 2, "
                               "'S', '2')"),
                {{QStringLiteral("P"), L(p)}});
    }
    void produto(const char *cod, const char *descricao, const char *ref, const char *preco,
                 const char *preco2, const char *pai = "")
    {
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFFABRICANTE, CODGRUPO, "
                           "CODFABRIC, PRECO, PRECO2, ATIVO, CODPRODPAI) VALUES (:C, :D, :R, '001', "
                           "'00001', :P, :P2, 'S', :PAI)"),
            {{QStringLiteral("C"), L(cod)},
             {QStringLiteral("D"), L(descricao)},
             {QStringLiteral("R"), L(ref)},
             {QStringLiteral("P"), D(preco)},
             {QStringLiteral("P2"), D(preco2)},
             {QStringLiteral("PAI"), L(pai)}});
    }
    void paiFilho()
    {
        conexao->executarDireto(QStringLiteral("DELETE FROM PARAECOM"));
        conexao->executarDireto(QStringLiteral("INSERT INTO PARAECOM (PRODPAIFILHO) VALUES ('S')"));
    }
    QLineEdit *e(const char *nome) { return form->edit(L(nome)); }
    // Types into the field (replacing its text) and leaves it with Enter.
    void digita(const char *nome, const char *texto)
    {
        QLineEdit *c = e(nome);
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, L(texto));
        tecla(Qt::Key_Return);
    }
    QString consulta(const QString &sql)
    {
        const db::Resultado r = conexao->consultar(sql);
        return r.vazio() ? QString() : db::paraTexto(r.primeira().valor(0)).trimmed();
    }
};

// A product without shop data opened by a user who may change: an inclusion with the description
// as the title, type "Produto" and gift "Não".
TEST_F(CadProdutoEComTest, AbreProdutoSemDadosEmInclusao)
{
    abre(new TFCadProdutoECom);
    form->PAbreProduto(QStringLiteral("1"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(e("CodProd")->text(), QStringLiteral("000001"));
    EXPECT_FALSE(e("CodProd")->isEnabled());
    EXPECT_EQ(e("TituloProd")->text(), QStringLiteral("CAMISA POLO"));
    EXPECT_EQ(e("TipoProdWeb")->text(), QStringLiteral("1"));
    EXPECT_EQ(form->MostraTipoProdWeb->currentText(), QStringLiteral("Produto"));
    EXPECT_EQ(e("Presente")->text(), QStringLiteral("2"));
    EXPECT_EQ(form->MostraPresente->currentText(), QStringLiteral("Não"));
    EXPECT_EQ(e("MostraGrupo")->text(), QStringLiteral("CAMISAS"));
    EXPECT_EQ(e("RefFabricante")->text(), QStringLiteral("POLO"));
    EXPECT_TRUE(e("RefFabricante")->hasFocus());
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();

    // Opening another while this one is edited is refused.
    form->PAbreProduto(QStringLiteral("000002"));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Já há um produto aberto no momento.")});
    EXPECT_EQ(e("CodProd")->text(), QStringLiteral("000001"));
}

// The code typed in Alteração or Inclusão switches to the mode the product's data calls for.
TEST_F(CadProdutoEComTest, ModoSegueOsDadosDoProduto)
{
    abre(new TFCadProdutoECom);
    const struct
    {
        Qt::Key modo;
        const char *codigo;
        const char *mensagem;
        shell::ModoTela modoFinal;
    } casos[] = {
        {Qt::Key_F3, "000001", "Este produto não possui dados de E-Commerce. Será feita uma inclusão.",
         shell::ModoTela::Inclusao},
        {Qt::Key_F2, "2", "Este produto já possui dados de E-Commerce. Será feita uma alteração.",
         shell::ModoTela::Alteracao},
        {Qt::Key_F3, "000002", nullptr, shell::ModoTela::Alteracao},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        if (form->Modo() != shell::ModoTela::Nenhum)
            tecla(Qt::Key_Escape); // back to idle
        mensagens.limpa();
        tecla(c.modo);
        ASSERT_TRUE(e("CodProd")->hasFocus());
        chave(c.codigo);
        if (c.mensagem)
            EXPECT_EQ(mensagens.textos(), QStringList{L(c.mensagem)});
        else
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(form->Modo(), c.modoFinal);
        EXPECT_FALSE(e("CodProd")->isEnabled());
        EXPECT_TRUE(e("RefFabricante")->hasFocus());
    }
    // An unknown code is refused and asked again.
    tecla(Qt::Key_Escape);
    mensagens.limpa();
    tecla(Qt::Key_F3);
    chave("999");
    ASSERT_EQ(mensagens.textos().size(), 1) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(mensagens.textos()[0].startsWith(QStringLiteral("Erro ao buscar o produto:")));
    EXPECT_TRUE(e("CodProd")->hasFocus());
}

// "Preço Por" above "Preço Cheio" is refused; with no full price it passes, and the full price
// is then refused and proposed as the price.
TEST_F(CadProdutoEComTest, PrecosPorECheio)
{
    abre(new TFCadProdutoECom);
    form->PAbreProduto(QStringLiteral("000001"));
    digita("PrecoCheio", "10,00");
    mensagens.limpa();
    digita("PrecoPor", "12,00");
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("\"Preço Por\" não pode ser superior ao \"Preço Cheio\".")});
    EXPECT_TRUE(e("PrecoPor")->hasFocus());
    EXPECT_EQ(e("PrecoPor")->text(), QString());

    e("PrecoCheio")->clear();
    mensagens.limpa();
    digita("PrecoPor", "12,00");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    ASSERT_TRUE(e("PrecoCheio")->hasFocus());
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("\"Preço Cheio\" não pode ser zero.")});
    EXPECT_EQ(e("PrecoCheio")->text(), QStringLiteral("12,00"));
    EXPECT_TRUE(e("PrecoCheio")->hasFocus());

    // A valid full price goes on to the presentation page's title.
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(form->pcnPrincipal->currentWidget(), form->tshECommerce);
    EXPECT_TRUE(e("TituloProd")->hasFocus());
}

// A save of the product with three new SKUs typed in its grid: one transaction, the new codes
// listed after "SKU's incluídos: ", the grid showing them again.
TEST_F(CadProdutoEComTest, GravaComTresSKUsNovos)
{
    paiFilho();
    abre(new TFCadProdutoECom);
    form->PAbreProduto(QStringLiteral("000001"));
    ASSERT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    TGerenciadorGridSKU *g = form->gerenciadorSKU();
    ASSERT_EQ(g->FCelula(2, 1), QStringLiteral("000001"));
    g->PAtribuiCelula(6, 1, QStringLiteral("M")); // the parent varies by size
    e("PesoProd")->setText(QStringLiteral("0,30"));
    form->pcnPrincipal->setCurrentWidget(form->tshECommerce);
    form->pcnECommerce->setCurrentWidget(form->tshSKU);
    form->GridSKU->setFocus();
    for (const char *ref : {"polo-p", "polo-g", "polo-x"}) {
        g->PSelecionaCelula(4, g->FUltimaLinha());
        for (QChar ch : L(ref))
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        tecla(Qt::Key_Return); // the reference
        tecla(Qt::Key_Return); // the price, the parent's
        for (QChar ch : QString(QLatin1Char(ref[5])).toUpper())
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        tecla(Qt::Key_Return); // the size
        tecla(Qt::Key_Return); // the status: the row is checked and a new one added
    }
    ASSERT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    ASSERT_EQ(g->FUltimaLinha(), 5);
    form->botao(Botao::Ok)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(mensagens.textos().size(), 1) << mensagens.textos().join(u'|').toStdString();
    const QString msg = mensagens.textos()[0];
    EXPECT_TRUE(
        msg.startsWith(QStringLiteral("Dados de e-commerce do produto 000001 incluídos com sucesso.")))
        << msg.toStdString();
    const qsizetype incluidos = msg.indexOf(QStringLiteral("SKU's incluídos: "));
    ASSERT_GE(incluidos, 0) << msg.toStdString();
    const QString lista = msg.mid(incluidos);
    for (const char *ref : {"POLO-P", "POLO-G", "POLO-X"}) {
        const QString cod =
            consulta(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE REFFABRICANTE = '%1'").arg(L(ref)));
        ASSERT_FALSE(cod.isEmpty()) << ref;
        EXPECT_TRUE(lista.contains(QStringLiteral("%1 (%2)").arg(cod, L(ref)))) << msg.toStdString();
        EXPECT_EQ(consulta(QStringLiteral("SELECT CODPRODPAI FROM PRODUTO WHERE CODPROD = '%1'").arg(cod)),
                  QStringLiteral("000001"));
    }
    EXPECT_EQ(consulta(QStringLiteral("SELECT STATUSINTEGRACAO FROM ECOM_PRODUTO WHERE CODPROD = '000001'")),
              QStringLiteral("2"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao); // the same mode again
    EXPECT_TRUE(e("CodProd")->isEnabled());
}

// A refused save stores nothing: the grid's refusal shows the page, the typed data stay.
TEST_F(CadProdutoEComTest, GravacaoRecusadaNaoGuardaNada)
{
    paiFilho();
    abre(new TFCadProdutoECom);
    form->PAbreProduto(QStringLiteral("000001"));
    e("PesoProd")->setText(QStringLiteral("0,30"));
    TGerenciadorGridSKU *g = form->gerenciadorSKU();
    g->PAtribuiCelula(4, 2, QStringLiteral("POLO-X"));
    g->PAtribuiCelula(7, 2, QStringLiteral("AZUL")); // the parent has no colour
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("O valor de Cor não está preenchido no produto pai, não podendo, "
                                         "portanto, ser usado nos filhos.")});
    EXPECT_EQ(form->pcnECommerce->currentWidget(), form->tshSKU);
    EXPECT_EQ(consulta(QStringLiteral("SELECT COUNT(*) FROM ECOM_PRODUTO WHERE CODPROD = '000001'")),
              QStringLiteral("0"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(e("PesoProd")->text(), QStringLiteral("0,30"));
}

// Exclusão of a product with children only deactivates it; without children its shop row goes.
TEST_F(CadProdutoEComTest, ExclusaoDeProdutoComFilhosSoDesativa)
{
    abre(new TFCadProdutoECom);
    tecla(Qt::Key_F4);
    chave("000002");
    EXPECT_EQ(
        mensagens.textos(),
        (QStringList{QStringLiteral("Deseja excluir os dados de E-Commerce deste produto?"),
                     QStringLiteral("Esse produto possui filhos. Será efetuada apenas uma desativação.")}));
    EXPECT_EQ(consulta(QStringLiteral("SELECT ATIVO FROM PRODUTO WHERE CODPROD = '000002'")),
              QStringLiteral("N"));
    EXPECT_EQ(consulta(QStringLiteral("SELECT COUNT(*) FROM ECOM_PRODUTO WHERE CODPROD = '000002'")),
              QStringLiteral("1"));

    mensagens.limpa();
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    chave("000003");
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Deseja excluir os dados de E-Commerce deste produto?")});
    EXPECT_EQ(consulta(QStringLiteral("SELECT COUNT(*) FROM ECOM_PRODUTO WHERE CODPROD = '000003'")),
              QStringLiteral("0"));
}

// The listing asks its filter and prints the products found at 160 columns, as the stored page.
TEST_F(CadProdutoEComTest, ListagemCaracteristicas)
{
    std::vector<ProdutoListadoECom> produtos;
    ProdutoListadoECom p;
    p.CodProd = QStringLiteral("000002");
    p.RefFabricante = QStringLiteral("GOLAV");
    p.Descricao = QStringLiteral("CAMISA GOLA V MANGA CURTA ALGODAO");
    p.CodGrupo = QStringLiteral("001");
    p.CodSubGrupo = QStringLiteral("002");
    p.CodFabric = QStringLiteral("00001");
    p.PrecoPor = D("1234.5");
    p.PrecoCheio = D("25");
    p.TituloProd = QStringLiteral("CAMISA GOLA V EM ALGODAO PENTEADO");
    p.Modelo = QStringLiteral("MANGA CURTA SLIM FIT MASCULINA");
    produtos.push_back(p);
    p.CodProd = QStringLiteral("000003");
    p.CodProdPai = QStringLiteral("000002");
    p.RefFabricante = QStringLiteral("GOLAV-P");
    p.Descricao = QStringLiteral("CAMISA GOLA V P");
    p.Modelo.clear();
    produtos.push_back(p);
    shell::PedidoLista pedido = FListagemECom(produtos);
    pedido.esquerda2 = QStringLiteral("FILIAL TESTE");
    pedido.esquerda3 = QStringLiteral("CORVANE POSTO");

    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.QtLines = 20;
    pf.relogio = [] { return QDateTime(QDate(2026, 12, 28), QTime(9, 30)); };
    impressao::PPreparaListaCadastro(pf, pedido);
    ASSERT_TRUE(pf.FIniciaImpressao());
    impressao::PEscreveListaCadastro(pf, pedido);
    pf.PFinaliza();
    const QByteArray texto = pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    QFile esperado(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tests/dados/listagem_produtos_ecommerce.txt"));
    if (qEnvironmentVariableIsSet("CORVANE_ATUALIZA_DADOS")) {
        ASSERT_TRUE(esperado.open(QIODevice::WriteOnly));
        esperado.write(texto);
        esperado.close();
    }
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(texto), QString::fromUtf8(esperado.readAll()));

    // From the form: F6, the filter, the listing handed to the printer.
    abre(new TFCadProdutoECom);
    std::optional<shell::PedidoLista> impresso;
    shell::impressoraListaCadastro() = [&](const shell::PedidoLista &l) {
        impresso = l;
        return true;
    };
    respondePedido(QStringLiteral("gola"));
    tecla(Qt::Key_F6);
    shell::impressoraListaCadastro() = {};
    ASSERT_TRUE(impresso.has_value());
    EXPECT_EQ(impresso->titulo1, QStringLiteral("CARACTERISTICAS DE PRODUTOS PARA E-COMMERCE"));
    EXPECT_EQ(impresso->largura, 160);
    ASSERT_EQ(impresso->linhas.size(), 2u);
    EXPECT_EQ(impresso->linhas[0].textos[0].second, QStringLiteral("000002"));
    EXPECT_EQ(impresso->linhas[1].textos[1].second, QStringLiteral("000002"));
}

} // namespace

namespace {

// The product form's "Dados de E-Commerce" opens the one shop data window; without a product
// shown it starts an inclusion.
TEST_F(CadProdutoEComTest, AbertoPeloFormDeProdutos)
{
    auto *produtos = new TFCdProd(nullptr, conexao.get());
    produtos->show();
    auto *botao = produtos->findChild<QPushButton *>(QStringLiteral("btDadosECommerce"));
    ASSERT_NE(botao, nullptr);
    // The shop data windows that exist.
    const auto janelas = [] {
        std::vector<TFCadProdutoECom *> r;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *f = qobject_cast<TFCadProdutoECom *>(w))
                r.push_back(f);
        return r;
    };
    botao->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(janelas().size(), 1u);
    TFCadProdutoECom *aberto = janelas().front();
    EXPECT_EQ(aberto->windowTitle(), QStringLiteral("Cadastro de Dados de Produtos para E-Commerce"));
    EXPECT_EQ(aberto->Modo(), shell::ModoTela::Inclusao);
    botao->click(); // the same window again
    EXPECT_EQ(janelas(), std::vector<TFCadProdutoECom *>{aberto});
    delete aberto;
    delete produtos;
}

} // namespace

namespace {

// The product's own SKU row follows the form: its reference and price as typed, "Desativado"
// as its status; leaving the grid copies the row back. Esc in a cell closes the cell, not the window.
TEST_F(CadProdutoEComTest, LinhaDoProdutoNaGradeDeSKUs)
{
    paiFilho();
    abre(new TFCadProdutoECom);
    form->PAbreProduto(QStringLiteral("000002"));
    ASSERT_EQ(form->Modo(), shell::ModoTela::Alteracao);
    TGerenciadorGridSKU *g = form->gerenciadorSKU();
    ASSERT_EQ(g->FUltimaLinha(), 3); // the parent, its child and the empty row
    e("RefFabricante")->setFocus();
    e("RefFabricante")->selectAll();
    QTest::keyClicks(e("RefFabricante"), QStringLiteral("golav2"));
    EXPECT_EQ(g->FCelula(4, 1), QStringLiteral("GOLAV2"));
    e("PrecoPor")->setFocus();
    e("PrecoPor")->selectAll();
    QTest::keyClicks(e("PrecoPor"), QStringLiteral("21"));
    EXPECT_EQ(g->FCelula(5, 1), QStringLiteral("21,00"));
    form->marca(QStringLiteral("Desativado"))->click();
    EXPECT_FALSE(g->FCelulaMarcada(16, 1));

    form->pcnPrincipal->setCurrentWidget(form->tshECommerce);
    form->pcnECommerce->setCurrentWidget(form->tshSKU);
    form->GridSKU->setFocus();
    g->PSelecionaCelula(4, 1);
    QTest::keyClicks(form->GridSKU, QStringLiteral("x"));
    ASSERT_TRUE(g->FEditorAberto());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(g->FEditorAberto());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Alteracao);
    g->PAtribuiCelula(5, 1, QStringLiteral("19,90"));
    g->PAtribuiMarcada(16, 1, true);
    e("TituloProd")->setFocus(); // leaving the grid
    QCoreApplication::processEvents();
    EXPECT_EQ(e("PrecoPor")->text(), QStringLiteral("19,90"));
    EXPECT_FALSE(form->marca(QStringLiteral("Desativado"))->isChecked());
    EXPECT_EQ(e("RefFabricante")->text(), QStringLiteral("GOLAV2"));
}

} // namespace

namespace {

// Pesquisa asks for a part of the description or title: a row chosen shows its product and
// Próximo goes on through the list, wrapping; nothing found says so and ends the search.
TEST_F(CadProdutoEComTest, PesquisaPorTrechoDaDescricao)
{
    abre(new TFCadProdutoECom);
    const auto responde = [](const char *texto) { respondePedido(QString::fromLatin1(texto)); };
    responde("gola");
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    ASSERT_EQ(form->GridPesq()->rowCount(), 2);
    EXPECT_EQ(form->GridPesq()->item(1, 1)->text(), QStringLiteral("000002")); // the child after its parent
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->GridPesq()->setFocus();
    form->GridPesq()->selectRow(0);
    ASSERT_EQ(QApplication::focusWidget(), form->GridPesq());
    tecla(Qt::Key_Return);
    EXPECT_EQ(e("CodProd")->text(), QStringLiteral("000002"));
    EXPECT_EQ(e("RefFabricante")->text(), QStringLiteral("GOLAV"));
    form->botao(Botao::Proximo)->click();
    EXPECT_EQ(e("RefFabricante")->text(), QStringLiteral("GOLAV-P"));
    form->botao(Botao::Proximo)->click();
    EXPECT_EQ(e("RefFabricante")->text(), QStringLiteral("GOLAV"));

    tecla(Qt::Key_Escape);
    mensagens.limpa();
    responde("nada assim");
    tecla(Qt::Key_F8);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Não há dados para serem listados.")});
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
}

} // namespace

namespace {

// The looked-up fields refused on Enter with their own texts, the focus kept on them.
TEST_F(CadProdutoEComTest, CamposConsultadosRecusados)
{
    abre(new TFCadProdutoECom);
    const struct
    {
        const char *campo;
        const char *texto;
        const char *mensagem;
        const char *fica; // what the field shows afterwards
    } casos[] = {
        {"RefFabricante", " ", "Referência de fabricante não pode ficar em branco.", ""},
        {"CodGrupo", "999", "Não existem grupos cadastrados com esse código.", "999"},
        {"CodSubGrupo", "9", "Subgrupo não cadastrado para grupo.", ""},
        {"CodFabric", "77", "Fabricante não cadastrado!", ""},
        {"PesoProd", "0", "Peso não pode ser zero.", ""},
        {"AlturaEmbalagemProd", "-1", "Altura da embalagem não pode ser inferior a zero.", ""},
        {"TipoProdWeb", "7", "Tipo de produto inválido.", "1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        if (form->Modo() != shell::ModoTela::Nenhum)
            tecla(Qt::Key_Escape);
        form->PAbreProduto(QStringLiteral("000001"));
        ASSERT_EQ(form->Modo(), shell::ModoTela::Inclusao);
        mensagens.limpa();
        digita(c.campo, c.texto);
        EXPECT_EQ(mensagens.textos(), QStringList{L(c.mensagem)});
        EXPECT_TRUE(e(c.campo)->hasFocus());
        EXPECT_EQ(e(c.campo)->text(), L(c.fica));
    }

    // With the key still asked for, a reference no product has.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    mensagens.limpa();
    digita("RefFabricante", "NAOEXISTE");
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{QStringLiteral("Não foi encontrado nenhum produto com esta Referência de Fabricante.")});
    digita("RefFabricante", "golav");
    EXPECT_EQ(e("CodProd")->text(), QStringLiteral("000002"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Alteracao);
}

} // namespace

namespace {

// "Inclui Grupo", "Inclui Sub-Grupo" and "Inclui Fabricante" open their registers beside the form,
// each once; they follow the inputs.
TEST_F(CadProdutoEComTest, RegistrosDeClassificacaoAbertosPelosBotoes)
{
    abre(new TFCadProdutoECom);
    EXPECT_FALSE(form->BtIncluiGrupo->isEnabled());
    form->PAbreProduto(QStringLiteral("000001"));
    ASSERT_TRUE(form->BtIncluiGrupo->isEnabled());
    form->BtIncluiGrupo->click();
    form->BtIncluiSubGrupo->click();
    form->BtIncluiFabric->click();
    TFCdGrupo *grupo = shell::janelaAberta<TFCdGrupo>();
    ASSERT_NE(grupo, nullptr);
    ASSERT_NE(shell::janelaAberta<TFCdProSG>(), nullptr);
    ASSERT_NE(shell::janelaAberta<TFCdFabri>(), nullptr);
    form->BtIncluiGrupo->click();
    EXPECT_EQ(shell::janelaAberta<TFCdGrupo>(), grupo);
    EXPECT_TRUE(grupo->isVisible());
    delete grupo;
    delete shell::janelaAberta<TFCdProSG>();
    delete shell::janelaAberta<TFCdFabri>();
}

} // namespace
