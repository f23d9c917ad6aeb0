#include "products/ui/Classificacao.h"
#include "products/ui/Subgrupos.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class SubgruposFormTest : public teste::FormTeste<TFCdProSG>
{
protected:
    void SetUp() override { inicia(banco); }
    void grupos()
    {
        conexao->executarDireto(
            QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'BEBIDAS')"));
        conexao->executarDireto(
            QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'ALIMENTOS')"));
    }
    void subgrupo(const char *grupo, const char *codigo, const char *descricao)
    {
        conexao->executar(
            QStringLiteral("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES (:PG, :PS, :PD)"),
            {{QStringLiteral("PG"), QString::fromLatin1(grupo)},
             {QStringLiteral("PS"), QString::fromLatin1(codigo)},
             {QStringLiteral("PD"), QString::fromLatin1(descricao)}});
    }
    QLineEdit *grupo()
    {
        return qobject_cast<shell::EditorPesquisa *>(form->editor(QStringLiteral("CODGRUPO")))->codigo();
    }
    QLineEdit *codigo() { return qobject_cast<QLineEdit *>(form->CampoChave()); }
    QLineEdit *descricao() { return qobject_cast<QLineEdit *>(form->editor(QStringLiteral("DESCRICAO"))); }
    QString descricaoGravada(const char *grupo, const char *codigo)
    {
        const db::Resultado r = conexao->consultar(
            QStringLiteral("SELECT DESCRICAO FROM SUBGRUP WHERE CODGRUPO = :PG AND CODSUBGRUPO = :PS"),
            {{QStringLiteral("PG"), QString::fromLatin1(grupo)},
             {QStringLiteral("PS"), QString::fromLatin1(codigo)}});
        return r.vazio() ? QStringLiteral("<nenhum>") : r.primeira().texto(u"DESCRICAO");
    }
};

TEST_F(SubgruposFormTest, ItemDoMenuAbreOForm)
{
    instalaFormsProdutos();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"Cad00004", "&Sub-grupos", "FCdProSG", "produtos::TFCdProSG", nullptr},
    });
}

// Without groups every mode but Lista is refused; with groups and no subgroup, the modes that
// need one.
TEST_F(SubgruposFormTest, TabelasVazias)
{
    abre(new TFCdProSG);
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F8}) {
        tecla(k);
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Não existem grupos cadastrados !")}) << k;
        EXPECT_EQ(status(), QString());
        mensagens.limpa();
    }
    grupos();
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F8}) {
        tecla(k);
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Não existem sub-grupos cadastrados !")})
            << k;
        mensagens.limpa();
    }
    tecla(Qt::Key_F2);
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// Typed with Enter alone: the group padded and shown by name, the next code of that group
// proposed, the record saved and Inclusão ready for the next one; a text code kept as typed; an
// unregistered group refused with both codes emptied.
TEST_F(SubgruposFormTest, InclusaoPeloTeclado)
{
    grupos();
    for (const char *s : {"001", "002", "003", "004"})
        subgrupo("001", s, "X");
    abre(new TFCdProSG);
    tecla(Qt::Key_F2);
    EXPECT_TRUE(grupo()->hasFocus());
    chave("1");
    EXPECT_EQ(grupo()->text(), QStringLiteral("001"));
    EXPECT_EQ(form->MostraGrupo()->currentText(), QStringLiteral("BEBIDAS"));
    EXPECT_TRUE(codigo()->hasFocus());
    EXPECT_EQ(codigo()->text(), QStringLiteral("005"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(descricao()->hasFocus());
    chave("sucos");
    EXPECT_TRUE(form->botao(shell::Botao::Ok)->hasFocus());
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(descricaoGravada("001", "005"), QStringLiteral("SUCOS"));
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(grupo()->text().isEmpty());

    chave("2");
    EXPECT_EQ(codigo()->text(), QStringLiteral("001")); // a group without subgroups
    codigo()->clear();
    chave("AB");
    chave("massas");
    tecla(Qt::Key_Return);
    EXPECT_EQ(descricaoGravada("002", "AB"), QStringLiteral("MASSAS"));

    chave("9");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código de grupo não cadastrado !")});
    EXPECT_TRUE(grupo()->text().isEmpty());
    EXPECT_TRUE(codigo()->text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(grupo()->hasFocus());
    mensagens.limpa();

    chave("1");
    codigo()->clear();
    chave("2"); // taken in this group
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código de sub-grupo já cadastrado !")});
}

// Consulta by the two codes, Próximo and Anterior across groups (round at the ends), a
// subgroup used by a product refused by its code and name, another one deleted.
TEST_F(SubgruposFormTest, ConsultaPercorreEExclui)
{
    grupos();
    subgrupo("001", "001", "AGUA");
    subgrupo("001", "002", "SUCO");
    subgrupo("002", "001", "ARROZ");
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, CODGRUPO, CODSUBGRUPO) VALUES ('000001', '002', '001')"));
    abre(new TFCdProSG);
    // The search grid, in group-subgroup order, under its own headings.
    tecla(Qt::Key_F8);
    QStringList titulos, primeira;
    for (int c = 0; c < form->GridPesq()->columnCount(); ++c) {
        titulos << form->GridPesq()->horizontalHeaderItem(c)->text();
        primeira << form->GridPesq()->item(0, c)->text();
    }
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Cod. Grupo"), QStringLiteral("Cod. Sub-Grupo"),
                                    QStringLiteral("Descrição")}));
    EXPECT_EQ(primeira, (QStringList{QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("AGUA")}));
    form->botao(shell::Botao::Voltar)->click();
    tecla(Qt::Key_F5);
    chave("1");
    chave("2");
    EXPECT_EQ(descricao()->text(), QStringLiteral("SUCO"));
    EXPECT_TRUE(form->botao(shell::Botao::Proximo)->hasFocus());
    const struct
    {
        shell::Botao botao;
        const char *grupo, *codigo, *descricao;
    } passos[] = {
        {shell::Botao::Proximo, "002", "001", "ARROZ"},
        {shell::Botao::Proximo, "001", "001", "AGUA"},
        {shell::Botao::Anterior, "002", "001", "ARROZ"},
    };
    for (const auto &p : passos) {
        form->botao(p.botao)->click();
        EXPECT_EQ(grupo()->text(), QString::fromLatin1(p.grupo));
        EXPECT_EQ(codigo()->text(), QString::fromLatin1(p.codigo));
        EXPECT_EQ(descricao()->text(), QString::fromLatin1(p.descricao));
    }
    tecla(Qt::Key_F4);
    EXPECT_EQ(mensagens.textos(),
              (QStringList{QStringLiteral("O SubGrupo 001 - ARROZ não poderá ser excluído pois existe(m) "
                                          "Produto(s) utilizando o mesmo.")}));
    EXPECT_EQ(descricaoGravada("002", "001"), QStringLiteral("ARROZ"));
    mensagens.limpa();

    form->maquina().clica(shell::Botao::Cancelar);
    tecla(Qt::Key_F4);
    chave("1");
    chave("2");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Confirma Exclusão?")});
    EXPECT_EQ(descricaoGravada("001", "002"), QStringLiteral("<nenhum>"));
    EXPECT_EQ(descricaoGravada("001", "001"), QStringLiteral("AGUA"));
}

// Each group's code and name once, on the line of its first subgroup.
TEST_F(SubgruposFormTest, ListaAgrupaPorGrupo)
{
    grupos();
    subgrupo("001", "001", "AGUA");
    subgrupo("001", "002", "SUCO");
    std::optional<shell::PedidoLista> pedido;
    shell::impressoraListaCadastro() = [&](const shell::PedidoLista &p) {
        pedido = p;
        return true;
    };
    abre(new TFCdProSG);
    tecla(Qt::Key_F6);
    shell::impressoraListaCadastro() = {};
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->titulo1, QStringLiteral("Relatorio Sub-Grupos"));
    ASSERT_EQ(pedido->linhas.size(), 2u);
    EXPECT_EQ(pedido->linhas[0].textos.size(), 4u);
    EXPECT_EQ(pedido->linhas[1].textos.size(), 2u);
}

} // namespace
