#include "products/ui/Classificacao.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class ClassificacaoFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco); }
    QString textoChave() { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); }
};

TEST_F(ClassificacaoFormTest, ItensDoMenuAbremSeusForms)
{
    instalaFormsProdutos();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"Cad00003", "&Grupos", "FCdGrupo", "produtos::TFCdGrupo", nullptr},
        {"Cad00034", "&Mensagens Tributárias", "FCdMenTb", "produtos::TFCdMenTb", nullptr},
        {"Cad00011", "F&abricantes", "FCdFabri", "produtos::TFCdFabri", nullptr},
        {"Cad00005", "Classificação &Fiscal", "FCdClasFi", "produtos::TFCdClasFi", nullptr},
        {"CST", "CST", "FCST", "produtos::TFCST", nullptr},
    });
}

// Inclusão shows the next code; once "000" follows "999" it is proposed again and refused.
TEST_F(ClassificacaoFormTest, InclusaoPropoeOCodigoSeguinte)
{
    const struct
    {
        std::function<shell::TFrmCadastroBasico *()> cria;
        const char *insercoes, *proposto, *mensagem;
    } casos[] = {
        {[] { return new TFCdGrupo; }, "", "001", ""},
        {[] { return new TFCdGrupo; }, "INSERT INTO GRUPROD (CODGRUPO) VALUES ('999')", "000", ""},
        {[] { return new TFCdGrupo; }, "INSERT INTO GRUPROD (CODGRUPO) VALUES ('000')", "000",
         "Código já Cadastrado!"},
        {[] { return new TFCdMenTb; }, "INSERT INTO TABMENS (CODMENSAGEM) VALUES ('041')", "042", ""},
        {[] { return new TFCdMenTb; }, "INSERT INTO TABMENS (CODMENSAGEM) VALUES ('999')", "000", ""},
        {[] { return new TFCdMenTb; }, "INSERT INTO TABMENS (CODMENSAGEM) VALUES ('000')", "000",
         "Código já cadastrado!"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.proposto);
        if (*k.insercoes)
            conexao->executarDireto(QString::fromUtf8(k.insercoes));
        abre(k.cria());
        tecla(Qt::Key_F2);
        EXPECT_EQ(textoChave(), QString::fromLatin1(k.proposto));
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(),
                  *k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{});
        delete form.data();
        mensagens.limpa();
    }
}

// The tax messages word an empty table one way for Consulta and Alteração, another for the rest.
TEST_F(ClassificacaoFormTest, MensagensTributariasSemNenhuma)
{
    const struct
    {
        Qt::Key tecla;
        const char *mensagem;
    } casos[] = {
        {Qt::Key_F5, "Não existe nenhuma Mensagem Tributadas cadastradas!"},
        {Qt::Key_F3, "Não existe nenhuma Mensagem Tributadas cadastradas!"},
        {Qt::Key_F4, "Não existe nenhuma Mensagem Tributaria cadastrada!"},
        {Qt::Key_F8, "Não existe nenhuma Mensagem Tributaria cadastrada!"},
    };
    abre(new TFCdMenTb);
    for (const auto &k : casos) {
        SCOPED_TRACE(k.mensagem);
        tecla(k.tecla);
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(k.mensagem)});
        EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum); // the mode refused
        mensagens.limpa();
    }
}

// The group's type exists only in the installation that has the variant: there it is required
// and stored as "P" or "S"; elsewhere there is no such field and nothing is written to it.
TEST_F(ClassificacaoFormTest, TipoDoGrupoSoComAVariante)
{
    auto tipoGravado = [&](const char *codigo) {
        const db::Resultado r =
            conexao->consultar(QStringLiteral("SELECT TIPOPROD FROM GRUPROD WHERE CODGRUPO = :P"),
                               {{QStringLiteral("P"), QString::fromLatin1(codigo)}});
        return r.vazio() ? QStringLiteral("-") : r.primeira().texto(u"TIPOPROD");
    };
    auto inclui = [&](const char *descricao) {
        tecla(Qt::Key_F2);
        tecla(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(descricao));
        form->botao(shell::Botao::Ok)->click();
    };

    abre(new TFCdGrupo);
    EXPECT_EQ(form->editor(QStringLiteral("TIPOPROD")), nullptr);
    inclui("BEBIDAS");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(tipoGravado("001"), QString());
    delete form.data();

    shell::globais().VariantesInstalacao = {QStringLiteral("UsaTipoProdutoGrupo")};
    abre(new TFCdGrupo);
    auto *tipo = qobject_cast<shell::EditorLista *>(form->editor(QStringLiteral("TIPOPROD")));
    ASSERT_NE(tipo, nullptr);
    inclui("SERVICOS");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("O tipo de produto não pode ficar em branco!")});
    EXPECT_EQ(tipoGravado("002"), QStringLiteral("-"));
    tipo->defineValor(QStringLiteral("S"));
    EXPECT_EQ(tipo->currentText(), QStringLiteral("Serviço"));
    form->botao(shell::Botao::Ok)->click();
    EXPECT_EQ(tipoGravado("002"), QStringLiteral("S"));
}

// Characters typed in the search grid move to a row: the nearest in the grid's order (groups by
// description, off either end the first row), or for manufacturers the first name beginning
// with the text (none: the first row, the text started again).
TEST_F(ClassificacaoFormTest, BuscaAoDigitarNaPesquisa)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'BEBIDAS')"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'LUBRIFICANTES')"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('003', 'FILTROS')"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'ACME')"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00002', 'BOSCH')"));
    const struct
    {
        std::function<shell::TFrmCadastroBasico *()> cria;
        const char *digitado;
        QStringList linhas; // the current row's code after each character
    } casos[] = {
        {[] { return new TFCdGrupo; },
         "lz",
         {QStringLiteral("002"), QStringLiteral("001")}},             // LUBRIFICANTES, then past the end
        {[] { return new TFCdGrupo; }, "c", {QStringLiteral("003")}}, // FILTROS
        {[] { return new TFCdFabri; },
         "bxa",
         {QStringLiteral("00002"), QStringLiteral("00001"), QStringLiteral("00001")}}, // BOSCH, none, ACME
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.digitado);
        abre(k.cria());
        tecla(Qt::Key_F8);
        QStringList vistas;
        for (const char ch : std::string(k.digitado)) {
            QTest::keyClicks(form->GridPesq(), QString(QLatin1Char(ch)));
            const int l = form->GridPesq()->currentRow();
            vistas << form->GridPesq()->item(l, 0)->text();
        }
        EXPECT_EQ(vistas, k.linhas);
        delete form.data();
    }
}

} // namespace
