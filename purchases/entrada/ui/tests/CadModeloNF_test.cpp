#include "purchases/entrada/ModelosNF.h"
#include "purchases/entrada/ui/CadModeloNF.h"

#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLabel>

#include <gtest/gtest.h>

using compras::TCadModeloNF;

namespace {

class CadModeloNFTest : public teste::FormTeste<TCadModeloNF>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        abre(new TCadModeloNF);
    }
    QString descricao(const char *modelo)
    {
        const db::Resultado r =
            conexao->consultar(S("SELECT DESCRICAO FROM MODELOSNF WHERE MODELO = :M"), {{S("M"), S(modelo)}});
        return r.vazio() ? S("<nenhum>") : r.primeira().texto(u"DESCRICAO").trimmed();
    }
    int modelos() { return conexao->consultar(S("SELECT MODELO FROM MODELOSNF")).quantidade(); }
    void inclui(const char *codigo, const char *desc)
    {
        chave(codigo);
        digita(S(desc));
        tecla(Qt::Key_F9);
    }
};

} // namespace

// Inclusão pads a one-character code, keeps a code of letters, and refuses one already there at the code.
TEST_F(CadModeloNFTest, InclusaoPreencheERecusaRepetido)
{
    EXPECT_EQ(form->windowTitle(), S("Cadastro de Modelos de NF"));
    tecla(Qt::Key_F2);
    ASSERT_EQ(status(), S("Inclusão"));
    inclui("1", "nota fiscal");
    inclui("1b", "nota avulsa");
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(descricao("01"), S("NOTA FISCAL"));
    EXPECT_EQ(descricao("1B"), S("NOTA AVULSA"));

    chave("01");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código já cadastrado.")});
    EXPECT_EQ(campoChave()->text(), QString());
    mensagens.limpa();
    // A blank description is refused, nothing written.
    chave("55");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Descrição não pode ficar em branco.")});
    EXPECT_EQ(descricao("55"), S("<nenhum>"));
}

// Every mode but Inclusão needs a model registered first.
TEST_F(CadModeloNFTest, TabelaVaziaRecusaOsOutrosModos)
{
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F8}) {
        mensagens.limpa();
        tecla(k);
        EXPECT_EQ(mensagens.textos(), QStringList{S("Não existe modelo de NF cadastrado.")}) << k;
        tecla(Qt::Key_Escape);
        if (!form)
            abre(new TCadModeloNF);
    }
}

// Alteração opens the description once the code is found; Exclusão asks once and deletes the model once.
TEST_F(CadModeloNFTest, AlteraEExcluiUmaVez)
{
    conexao->executar(S("INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('06', 'ENERGIA')"));
    conexao->executar(S("INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('55', 'NF-E')"));
    tecla(Qt::Key_F3);
    chave("6");
    EXPECT_EQ(campoChave()->text(), S("06"));
    ASSERT_EQ(QApplication::focusWidget(), campo("DESCRICAO"));
    campo("DESCRICAO")->clear();
    digita(S("conta de energia"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(descricao("06"), S("CONTA DE ENERGIA"));
    tecla(Qt::Key_Escape);

    mensagens.limpa();
    tecla(Qt::Key_F4);
    chave("6");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão deste modelo?")});
    EXPECT_EQ(descricao("06"), S("<nenhum>"));
    EXPECT_EQ(modelos(), 1);
    EXPECT_FALSE(conexao->emTransacao());
}

// The fiscal files' models sit beside the fields for reading, in their fixed order, out of the Enter chain.
TEST_F(CadModeloNFTest, PainelDosModelosEspeciais)
{
    ASSERT_NE(form->ListaSintegra, nullptr);
    const QStringList linhas = form->ListaSintegra->text().split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 32);
    EXPECT_EQ(linhas.first(), S("01 - Nota Fiscal"));
    EXPECT_EQ(linhas.last(), S("57 - Conhecimento de Transporte Eletrônico  CT-e"));
    EXPECT_TRUE(form->ListaSintegra->isVisible());
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->ListaSintegra->text().split(QLatin1Char('\n')).size(), 32) << "the mode keeps it";
    EXPECT_EQ(modelos(), 0) << "nothing fills the table from the list";
}

// The entry's button makes the register once and shows it again while it lives.
TEST_F(CadModeloNFTest, AbertoUmaVezPeloDono)
{
    QWidget dono;
    TCadModeloNF *a = TCadModeloNF::PMostraDe(&dono, *conexao);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TCadModeloNF::PMostraDe(&dono, *conexao), a);
    QPointer<TCadModeloNF> vivo(a);
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
    TCadModeloNF *b = TCadModeloNF::PMostraDe(&dono, *conexao);
    ASSERT_NE(b, nullptr);
    delete b;
}
