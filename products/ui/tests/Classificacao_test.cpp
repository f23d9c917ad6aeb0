#include "products/ui/Classificacao.h"
#include "registers/ui/tests/FormTeste.h"
#include "shell/ui/MenuPrin.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

struct CasoMenu
{
    const char *item, *legenda, *dica, *classe;
    std::function<QWidget *()> global;
};

class ClassificacaoFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco); }
    QString textoChave() { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); }
};

TEST_F(ClassificacaoFormTest, ItensDoMenuAbremSeusForms)
{
    instalaFormsProdutos();
    teste::confereFormsDoMenu(std::vector<CasoMenu>{
        {"Cad00003", "&Grupos", "FCdGrupo", "produtos::TFCdGrupo", [] { return FCdGrupo.data(); }},
        {"Cad00034", "&Mensagens Tributárias", "FCdMenTb", "produtos::TFCdMenTb",
         [] { return FCdMenTb.data(); }},
        {"Cad00011", "F&abricantes", "FCdFabri", "produtos::TFCdFabri", [] { return FCdFabri.data(); }},
        {"Cad00005", "Classificação &Fiscal", "FCdClasFi", "produtos::TFCdClasFi",
         [] { return FCdClasFi.data(); }},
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

} // namespace
