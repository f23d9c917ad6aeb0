#include "products/ui/Familias.h"
#include "tests/support/FormTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;

namespace {

class FamiliasFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco); }
    void insere(const char *codigo, int receitas = 0)
    {
        conexao->executar(QStringLiteral("INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) "
                                         "VALUES (:PCOD, 'LENTES', :PREC)"),
                          {{QStringLiteral("PCOD"), QString::fromLatin1(codigo)},
                           {QStringLiteral("PREC"), std::int64_t(receitas)}});
    }
    bool existe(const char *codigo)
    {
        return !conexao
                    ->consultar(QStringLiteral("SELECT 1 AS X FROM FAMILIA WHERE CODIGO = :PCOD"),
                                {{QStringLiteral("PCOD"), QString::fromLatin1(codigo)}})
                    .vazio();
    }
    QLineEdit *campo(const char *nome)
    {
        return qobject_cast<QLineEdit *>(form->editor(QLatin1String(nome)));
    }
    QString textoChave() { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); }
};

// The code is the register's: shown disabled on Inclusão, the next one after each saving.
TEST_F(FamiliasFormTest, InclusaoMostraOCodigoSeguinte)
{
    abre(new TFormFamiliasProdutos);
    tecla(Qt::Key_F2);
    EXPECT_EQ(textoChave(), QStringLiteral("01"));
    EXPECT_FALSE(form->CampoChave()->isEnabled());
    ASSERT_TRUE(campo("DESCRICAO")->hasFocus());
    chave("armacoes");
    tecla(Qt::Key_Return); // Ok: the hidden flag is skipped
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(existe("01"));
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(textoChave(), QStringLiteral("02"));

    insere("09");
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    EXPECT_EQ(textoChave(), QStringLiteral("10"));
    tecla(Qt::Key_Return); // to Ok
    tecla(Qt::Key_Return); // Ok with the description empty
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("O campo descrição não pode ficar em branco.")});
}

TEST_F(FamiliasFormTest, TabelaVaziaAvisaPelaAcao)
{
    abre(new TFormFamiliasProdutos);
    const struct
    {
        Qt::Key tecla;
        const char *mensagem;
    } casos[] = {
        {Qt::Key_F3, "Nenhum registro para alterar."},   {Qt::Key_F4, "Nenhum registro para excluir."},
        {Qt::Key_F5, "Nenhum registro para consultar."}, {Qt::Key_F6, "Nenhum registro para listar."},
        {Qt::Key_F8, "Nenhum registro para pesquisar."},
    };
    for (const auto &c : casos) {
        mensagens.limpa();
        tecla(c.tecla);
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum) << c.mensagem; // the mode is not entered
    }
}

// No wrapping: each button is disabled while no family lies beyond on its side.
TEST_F(FamiliasFormTest, AnteriorEProximoParamNasPontas)
{
    for (const char *codigo : {"01", "02", "03"})
        insere(codigo);
    abre(new TFormFamiliasProdutos);
    QPushButton *anterior = form->botao(Botao::Anterior), *proximo = form->botao(Botao::Proximo);
    tecla(Qt::Key_F5);
    chave("3");
    EXPECT_EQ(textoChave(), QStringLiteral("03"));
    const struct
    {
        QPushButton *botao;
        const char *mostra;
        bool anteriorLigado, proximoLigado;
    } passos[] = {
        {anterior, "02", true, true},
        {anterior, "01", false, true},
        {proximo, "02", true, true},
        {proximo, "03", true, false},
    };
    EXPECT_TRUE(anterior->isEnabled());
    EXPECT_FALSE(proximo->isEnabled());
    for (const auto &p : passos) {
        p.botao->click();
        EXPECT_EQ(textoChave(), QString::fromLatin1(p.mostra));
        EXPECT_EQ(anterior->isEnabled(), p.anteriorLigado) << p.mostra;
        EXPECT_EQ(proximo->isEnabled(), p.proximoLigado) << p.mostra;
    }

    // Chosen in the search grid: the first one.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    tecla(Qt::Key_Return);
    EXPECT_EQ(textoChave(), QStringLiteral("01"));
    EXPECT_FALSE(anterior->isEnabled());
    EXPECT_TRUE(proximo->isEnabled());
}

// Deleted while browsing, a family leaves the next one shown (else the previous), still
// browsing with the ends checked; the last one gone, the form is back at its start.
TEST_F(FamiliasFormTest, ExclusaoNaNavegacaoMostraAVizinha)
{
    for (const char *codigo : {"01", "02", "03"})
        insere(codigo);
    abre(new TFormFamiliasProdutos);
    tecla(Qt::Key_F5);
    chave("2");
    const struct
    {
        const char *excluida, *mostrada;
        bool anteriorLigado, proximoLigado;
    } passos[] = {{"02", "03", true, false}, {"03", "01", false, false}, {"01", "", false, false}};
    for (const auto &p : passos) {
        SCOPED_TRACE(p.excluida);
        tecla(Qt::Key_F4);
        EXPECT_FALSE(existe(p.excluida));
        EXPECT_EQ(textoChave(), QString::fromLatin1(p.mostrada));
        EXPECT_EQ(status(), *p.mostrada ? QStringLiteral("Consulta") : QString());
        EXPECT_EQ(form->botao(Botao::Anterior)->isEnabled(), p.anteriorLigado);
        EXPECT_EQ(form->botao(Botao::Proximo)->isEnabled(), p.proximoLigado);
    }
    EXPECT_TRUE(form->botao(Botao::Incluir)->isEnabled());
}

// The database's foreign key refuses a family a product names; its text follows the register's.
TEST_F(FamiliasFormTest, FamiliaEmUsoNaoEExcluida)
{
    insere("01");
    insere("02");
    conexao->executarDireto(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODFAMILIA) VALUES ('000001', '01')"));
    const struct
    {
        const char *caminho;
        std::function<void()> exclui;
    } caminhos[] = {
        {"Exclusão e o código",
         [this] {
             tecla(Qt::Key_F4);
             chave("1");
         }},
        {"Consulta e Exclusão",
         [this] {
             tecla(Qt::Key_F5);
             chave("1");
             tecla(Qt::Key_F4);
         }},
        {"Delete na pesquisa",
         [this] {
             tecla(Qt::Key_F8);
             form->GridPesq()->setCurrentCell(0, 0);
             tecla(Qt::Key_Delete);
         }},
    };
    for (const auto &p : caminhos) {
        SCOPED_TRACE(p.caminho);
        abre(new TFormFamiliasProdutos);
        mensagens.limpa();
        p.exclui();
        const QStringList textos = mensagens.textos();
        ASSERT_EQ(textos.size(), 2);
        EXPECT_EQ(textos[0], QStringLiteral("Confirma a exclusão deste registro?"));
        EXPECT_TRUE(textos[1].startsWith(QStringLiteral("Ocorreu um erro durante a exclusão:\r")));
        EXPECT_TRUE(textos[1].contains(QStringLiteral("FK_PRODUTOFAMILIA"))) << textos[1].toStdString();
        EXPECT_TRUE(existe("01"));
        EXPECT_FALSE(conexao->emTransacao());
        delete form.data();
    }

    // One no product names goes from the grid, which stays with the rest.
    abre(new TFormFamiliasProdutos);
    tecla(Qt::Key_F8);
    form->GridPesq()->setCurrentCell(1, 0);
    tecla(Qt::Key_Delete);
    EXPECT_FALSE(existe("02"));
    EXPECT_TRUE(form->GridPesq()->isVisible());
    EXPECT_EQ(form->GridPesq()->rowCount(), 1);
}

// The prescription flag: shown only where the parameters keep prescriptions; hidden, a change
// stores 0 whatever the family had.
TEST_F(FamiliasFormTest, ReceitaSoComOsParametros)
{
    const struct
    {
        const char *gravarReceitas;
        bool visivel;
        std::int64_t gravado;
    } casos[] = {{"C", false, 0}, {"P", true, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.gravarReceitas);
        conexao->executarDireto(QStringLiteral("DELETE FROM FAMILIA"));
        conexao->executarDireto(QStringLiteral("DELETE FROM PARACAD"));
        conexao->executar(
            QStringLiteral("INSERT INTO PARACAD (GRAVARRECEITAS, DADOSOFTALMOLOGICOSCLI) VALUES (:PGR, 'S')"),
            {{QStringLiteral("PGR"), QString::fromLatin1(c.gravarReceitas)}});
        insere("01", 1);
        abre(new TFormFamiliasProdutos);
        EXPECT_EQ(form->editor(QStringLiteral("RECEITASOBRIGATORIAS"))->isVisibleTo(form), c.visivel);
        tecla(Qt::Key_F5);
        chave("1");
        tecla(Qt::Key_F3);
        form->botao(Botao::Ok)->click();
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(conexao->consultar(QStringLiteral("SELECT RECEITASOBRIGATORIAS AS R FROM FAMILIA"))
                      .primeira()
                      .inteiro(u"R"),
                  c.gravado);
        delete form.data();
    }
}

TEST_F(FamiliasFormTest, ListaComOUsuario)
{
    insere("01", 1);
    std::optional<shell::PedidoLista> pedido;
    shell::impressoraListaCadastro() = [&](const shell::PedidoLista &p) {
        pedido = p;
        return true;
    };
    abre(new TFormFamiliasProdutos);
    tecla(Qt::Key_F6);
    shell::impressoraListaCadastro() = {};
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->titulo1, QStringLiteral("Relação de Famílias de Produtos"));
    EXPECT_EQ(pedido->largura, 100);
    EXPECT_EQ(pedido->direita3, QStringLiteral("ADMIN"));
    EXPECT_EQ(status(), QString()); // back to idle
}

} // namespace
