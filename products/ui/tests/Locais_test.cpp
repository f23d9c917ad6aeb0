#include "products/ui/Classificacao.h"
#include "products/ui/Locais.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;

namespace {

class LocaisFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *codigo : {"00000001", "00000002", "00000003"})
            conexao->executar(
                QStringLiteral("INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES (:PCOD, 'LOCAL')"),
                {{QStringLiteral("PCOD"), QString::fromLatin1(codigo)}});
        // Stock moved through the first one.
        conexao->executarDireto(QStringLiteral(
            "INSERT INTO MOVESTOQUELOCAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
            "CODGRADE, TIPOMOV, SEQUENCIA, CODLOCALIZACAO) VALUES ('01', 'C', '1', '1', '000001', '0000', "
            "'EN', 1, '00000001')"));
    }
    void TearDown() override
    {
        shell::globais().UsarIntegracao = false;
        FormTeste::TearDown();
    }
    QLineEdit *campo(const char *nome)
    {
        return qobject_cast<QLineEdit *>(form->editor(QLatin1String(nome)));
    }
    QString textoChave() { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); }
    bool existe(const QString &codigo)
    {
        return !conexao
                    ->consultar(QStringLiteral("SELECT 1 AS X FROM LOCPROD WHERE CODLOCAL = :PCOD"),
                                {{QStringLiteral("PCOD"), codigo}})
                    .vazio();
    }
    void nivel(const char *n)
    {
        shell::globais().UsuarioAtual = QStringLiteral("BETO");
        shell::PEsvaziaNiveisAcesso(); // the first level of a name is the one taken
        shell::PAdicionaNivelAcesso(QStringLiteral("CdLocProd"), QLatin1String(n));
        form->maquina().clica(Botao::Cancelar); // the buttons follow the level asked anew
    }
};

TEST_F(LocaisFormTest, ItemDoMenuAbreOForm)
{
    instalaFormsProdutos();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"MCdLocz", "&Localização", "CdLocProd", "produtos::TCdLocProd", nullptr},
    });
}

// A code typed as a number is padded where the clerk sees it and saved so; any other in capitals.
TEST_F(LocaisFormTest, InclusaoPreencheOCodigoNumerico)
{
    abre(new TCdLocProd);
    const struct
    {
        const char *digitado, *gravado, *mensagem;
    } casos[] = {
        {"12", "00000012", ""}, {"a1", "A1", ""}, {"2", "", "Código já cadastrado!"}, // "00000002" exists
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.limpa();
        tecla(Qt::Key_F2);
        ASSERT_TRUE(form->CampoChave()->hasFocus());
        chave(c.digitado);
        if (*c.mensagem) {
            EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
            tecla(Qt::Key_Escape);
            continue;
        }
        EXPECT_EQ(textoChave(), QString::fromLatin1(c.gravado));
        chave("prateleira");
        tecla(Qt::Key_Return); // Ok
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        const db::Resultado r =
            conexao->consultar(QStringLiteral("SELECT DESCRICAO FROM LOCPROD WHERE CODLOCAL = :PCOD"),
                               {{QStringLiteral("PCOD"), QString::fromLatin1(c.gravado)}});
        ASSERT_EQ(r.quantidade(), 1);
        EXPECT_EQ(r[0].texto(u"DESCRICAO"), QStringLiteral("PRATELEIRA"));
        tecla(Qt::Key_Escape);
    }
}

// Each way to delete: the location with stock movements is refused, one without them is deleted
// at level "3" and kept at level "2", where nothing is asked.
TEST_F(LocaisFormTest, ExclusaoPorTodosOsCaminhos)
{
    const QString movimentado =
        QStringLiteral("Não é permitida á exclusão de localização que tenham movimentações.");
    const QString pergunta = QStringLiteral("Confirma exclusão?");
    const struct
    {
        const char *caminho;
        std::function<void(const char *)> exclui;
    } caminhos[] = {
        {"Exclusão e o código",
         [this](const char *codigo) {
             tecla(Qt::Key_F4);
             if (form->CampoChave()->hasFocus())
                 chave(codigo);
         }},
        {"Consulta e Exclusão",
         [this](const char *codigo) {
             tecla(Qt::Key_F5);
             chave(codigo);
             tecla(Qt::Key_F4);
         }},
        {"Delete na pesquisa",
         [this](const char *codigo) {
             tecla(Qt::Key_F8);
             QTableWidget *grade = form->GridPesq();
             ASSERT_TRUE(grade->hasFocus());
             for (int i = 0; i < grade->rowCount(); ++i)
                 if (grade->item(i, 0)->text() == QString::fromLatin1(codigo).rightJustified(8, u'0'))
                     grade->setCurrentCell(i, 0);
             tecla(Qt::Key_Delete);
             EXPECT_TRUE(grade->isVisible()); // the grid stays
         }},
    };
    const struct
    {
        const char *nivelAcesso, *codigo;
        bool excluido;
        QStringList mensagens;
    } casos[] = {
        {"3", "1", false, {movimentado}}, // refused before the question
        {"3", "2", true, {pergunta}},
        {"2", "3", false, {}},
    };
    for (const auto &p : caminhos)
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(p.caminho) + " nível " + c.nivelAcesso + " código " + c.codigo);
            abre(new TCdLocProd);
            nivel(c.nivelAcesso);
            mensagens.limpa();
            p.exclui(c.codigo);
            EXPECT_EQ(mensagens.textos(), c.mensagens);
            const QString codigo = QString::fromLatin1(c.codigo).rightJustified(8, u'0');
            EXPECT_EQ(existe(codigo), !c.excluido);
            if (c.excluido) // back for the next way
                conexao->executar(
                    QStringLiteral("INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES (:PCOD, 'LOCAL')"),
                    {{QStringLiteral("PCOD"), codigo}});
            delete form.data();
            shell::PEsvaziaNiveisAcesso();
        }
}

TEST_F(LocaisFormTest, AlteracaoPedeNivelDois)
{
    abre(new TCdLocProd);
    nivel("1");
    EXPECT_FALSE(form->botao(Botao::Alterar)->isEnabled());
    tecla(Qt::Key_F5);
    chave("2");
    EXPECT_FALSE(form->botao(Botao::Alterar)->isEnabled()); // nor while browsing
    EXPECT_FALSE(form->botao(Botao::Excluir)->isEnabled());
    tecla(Qt::Key_F3);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Consulta);

    nivel("2");
    tecla(Qt::Key_F5);
    chave("2");
    tecla(Qt::Key_F3);
    ASSERT_TRUE(campo("DESCRICAO")->hasFocus());
    campo("DESCRICAO")->selectAll();
    chave("deposito");
    tecla(Qt::Key_Return);
    EXPECT_EQ(conexao->consultar(QStringLiteral("SELECT DESCRICAO FROM LOCPROD WHERE CODLOCAL = '00000002'"))
                  .primeira()
                  .texto(u"DESCRICAO"),
              QStringLiteral("DEPOSITO"));
}

// The other registers' way: past the last comes the first, before the first the last.
TEST_F(LocaisFormTest, AnteriorEProximoDaoAVolta)
{
    abre(new TCdLocProd);
    tecla(Qt::Key_F5);
    chave("3");
    ASSERT_TRUE(form->botao(Botao::Proximo)->hasFocus());
    form->botao(Botao::Proximo)->click();
    EXPECT_EQ(textoChave(), QStringLiteral("00000001"));
    EXPECT_TRUE(form->botao(Botao::Anterior)->isEnabled());
    form->botao(Botao::Anterior)->click();
    EXPECT_EQ(textoChave(), QStringLiteral("00000003"));
}

// Another workstation emptied the table while this one browses: a warning, the shown row stays.
TEST_F(LocaisFormTest, NavegarNaTabelaEsvaziadaAvisa)
{
    abre(new TCdLocProd);
    tecla(Qt::Key_F5);
    chave("2");
    conexao->executarDireto(QStringLiteral("DELETE FROM MOVESTOQUELOCAL"));
    conexao->executarDireto(QStringLiteral("DELETE FROM LOCPROD"));
    for (Botao b : {Botao::Proximo, Botao::Anterior}) {
        form->botao(b)->click();
        ASSERT_FALSE(mensagens.textos().isEmpty());
        EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Não existe nenhum produto cadastrado!"));
        EXPECT_EQ(textoChave(), QStringLiteral("00000002"));
    }
    EXPECT_EQ(mensagens.textos().size(), 2);
}

// A refused integration row takes the saving back with it.
TEST_F(LocaisFormTest, IntegracaoRecusadaDesfazAGravacao)
{
    conexao->executarDireto(
        QStringLiteral("ALTER TABLE MVINTEG ADD CONSTRAINT CK_MVINTEG_TESTE CHECK (TABELA <> 'LOCPROD')"));
    shell::globais().UsarIntegracao = true;
    abre(new TCdLocProd);
    tecla(Qt::Key_F2);
    chave("12");
    chave("caixa");
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_FALSE(existe(QStringLiteral("00000012")));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao); // what was typed stays
    EXPECT_EQ(campo("DESCRICAO")->text(), QStringLiteral("CAIXA"));

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    chave("2");
    tecla(Qt::Key_F4); // the deletion too
    EXPECT_TRUE(existe(QStringLiteral("00000002")));
}

} // namespace
