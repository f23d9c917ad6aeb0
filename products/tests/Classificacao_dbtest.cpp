#include "products/Classificacao.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class ClassificacaoTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    void insere(const shell::DescricaoCadastro &d, const QString &codigo)
    {
        cx->executar(
            QStringLiteral("INSERT INTO %1 (%2, DESCRICAO) VALUES (:PCOD, 'X')").arg(d.tabela, d.chave.campo),
            {{QStringLiteral("PCOD"), codigo}});
    }

    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ClassificacaoTest, CodigoPropostoEPreenchido)
{
    const struct
    {
        const shell::DescricaoCadastro &d;
        QStringList existentes;
        const char *proposto;
    } propostas[] = {
        {descricaoGrupos(), {}, "001"},
        {descricaoGrupos(), {"001", "002"}, "003"},
        {descricaoGrupos(), {"998", "999"}, "000"}, // the rightmost digits of 1000
        {descricaoGrupos(), {"000", "999"}, "000"}, // proposed again, then refused as taken
        {descricaoMensagensTributarias(), {}, "001"},
        {descricaoMensagensTributarias(), {"010"}, "011"},
        {descricaoFabricantes(), {}, "00001"},
        {descricaoFabricantes(), {"00009"}, "00010"},
        {descricaoFabricantes(), {"99999"}, "00000"},
    };
    for (const auto &c : propostas) {
        cx->executar(QStringLiteral("DELETE FROM %1").arg(c.d.tabela));
        for (const QString &codigo : c.existentes)
            insere(c.d, codigo);
        EXPECT_EQ(c.d.proximoCodigo(*cx, sessao), QString::fromLatin1(c.proposto))
            << c.d.tabela.toStdString() << " " << c.existentes.join(u',').toStdString();
    }

    const struct
    {
        const shell::DescricaoCadastro &d;
        const char *digitado, *gravado, *recusa;
    } codigos[] = {
        {descricaoGrupos(), "7", "007", ""},
        {descricaoGrupos(), "123", "123", ""},
        {descricaoGrupos(), "A1", "A1", "Código inválido!"},
        {descricaoMensagensTributarias(), "12", "012", ""},
        {descricaoMensagensTributarias(), "1-", "1-", "Código inválido!"},
    };
    for (const auto &c : codigos) {
        shell::RegistroCadastro r{{c.d.chave.campo, QString::fromLatin1(c.digitado)},
                                  {QStringLiteral("DESCRICAO"), QStringLiteral("X")}};
        const shell::Recusa v = c.d.validaRegistro(*cx, c.d, r);
        EXPECT_EQ(v.texto, QString::fromUtf8(c.recusa)) << c.digitado;
        EXPECT_EQ(db::paraTexto(r[c.d.chave.campo]), QString::fromLatin1(c.gravado)) << c.digitado;
    }
}

TEST_F(ClassificacaoTest, GrupoEmUsoNaoEExcluido)
{
    const shell::DescricaoCadastro &d = descricaoGrupos();
    for (const char *codigo : {"001", "002", "003"})
        insere(d, QString::fromLatin1(codigo));
    cx->executarDireto(QStringLiteral("UPDATE GRUPROD SET DESCRICAO = 'BEBIDAS' WHERE CODGRUPO = '001'"));
    cx->executarDireto(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODGRUPO) VALUES ('000001', '001')"));
    cx->executarDireto(QStringLiteral("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO) VALUES ('001', '001')"));
    cx->executarDireto(QStringLiteral("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO) VALUES ('002', '001')"));
    const struct
    {
        const char *codigo, *descricao, *motivo;
    } casos[] = {
        // the product's refusal even where subgroups exist too
        {"001", "BEBIDAS",
         "O Grupo 001 - BEBIDAS não poderá ser excluído pois existe(m) Produto(s) utilizando o mesmo."},
        {"002", "X",
         "O Grupo 002 - X não poderá ser excluído pois existe(m) SubGrupo(s) utilizando o mesmo."},
        {"003", "X", ""},
    };
    for (const auto &c : casos) {
        // The record as the form has it on screen: the message names it.
        const shell::RegistroCadastro r{{QStringLiteral("CODGRUPO"), QString::fromLatin1(c.codigo)},
                                        {QStringLiteral("DESCRICAO"), QString::fromLatin1(c.descricao)}};
        EXPECT_EQ(shell::FMotivoBloqueioExclusao(*cx, d, r), QString::fromUtf8(c.motivo)) << c.codigo;
    }
}

// Length and check digits on every save (a direct Ok too); a CNPJ another manufacturer has,
// however punctuated, refused in Alteração as well, the manufacturer's own kept.
TEST_F(ClassificacaoTest, CnpjDoFabricante)
{
    const shell::DescricaoCadastro &d = descricaoFabricantes();
    cx->executarDireto(QStringLiteral(
        "INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('00001', 'A', '11.222.333/0001-81')"));
    const shell::CampoCadastro &cnpj = d.campos.at(0);
    ASSERT_EQ(cnpj.campo, QStringLiteral("CGCCPF"));
    const struct
    {
        const char *codigo, *cnpj, *recusa;
    } casos[] = {
        {"", "11.222.333/0001-8", "CNPJ incompleto !"},
        {"", "11.222.333/0001-82", "CNPJ Inválido!"},
        {"", "11.222.333/0001-81", "CNPJ já cadastrado !"},
        {"", "11222333000181", "CNPJ já cadastrado !"},
        {"00002", "11.222.333/0001-81", "CNPJ já cadastrado !"}, // Alteração of another one
        {"00001", "11.222.333/0001-81", ""},                     // its own
        {"", "", ""},
        {"", "45.997.418/0001-53", ""},
    };
    for (const auto &c : casos) {
        const QString texto = QString::fromLatin1(c.cnpj);
        QString recusa = shell::FValidaCampo(cnpj, texto.isEmpty() ? db::Valor() : db::Valor(texto));
        if (recusa.isEmpty()) {
            shell::RegistroCadastro r{{QStringLiteral("CGCCPF"), texto},
                                      {QStringLiteral("DESCRICAO"), QStringLiteral("B")}};
            if (*c.codigo)
                r[QStringLiteral("CODFABRIC")] = QString::fromLatin1(c.codigo);
            recusa = d.validaRegistro(*cx, d, r).texto;
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa)) << c.codigo << " " << c.cnpj;
    }
}

TEST_F(ClassificacaoTest, LinhaDeIntegracaoDeCadaCadastro)
{
    const struct
    {
        const shell::DescricaoCadastro &d;
        const char *tabela;
    } casos[] = {{descricaoGrupos(), "GRUPROD"},
                 {descricaoMensagensTributarias(), "TABMENS"},
                 {descricaoFabricantes(), "CADFABR"}};
    for (const auto &c : casos) {
        const shell::RegistroCadastro r{{c.d.chave.campo, QStringLiteral("001")},
                                        {QStringLiteral("DESCRICAO"), QStringLiteral("BEBIDAS")}};
        sessao.UsarIntegracao = false;
        c.d.registraMudanca(*cx, sessao, c.d, r, QStringLiteral("I"));
        sessao.UsarIntegracao = true;
        c.d.registraMudanca(*cx, sessao, c.d, r, QStringLiteral("A"));
        const db::Resultado linhas = cx->consultar(
            QStringLiteral("SELECT TABELA, CHAVE, ACAO, CAMPO1 FROM MVINTEG WHERE TABELA = :PTAB"),
            {{QStringLiteral("PTAB"), QString::fromLatin1(c.tabela)}});
        ASSERT_EQ(linhas.quantidade(), 1) << c.tabela; // none while the integration is off
        EXPECT_EQ(linhas[0].texto(u"CHAVE"), QStringLiteral("001;"));
        EXPECT_EQ(linhas[0].texto(u"ACAO"), QStringLiteral("A"));
        EXPECT_TRUE(linhas[0].texto(u"CAMPO1").contains(QStringLiteral("BEBIDAS")));
    }
}

TEST_F(ClassificacaoTest, ListagensComTituloELargura)
{
    const struct
    {
        const shell::DescricaoCadastro &d;
        const char *titulo;
        int largura;
        const char *colunas;
    } casos[] = {
        {descricaoGrupos(), "Relatorio Grupo de produto", 77, "Codigo,000;Descricao,050"},
        {descricaoMensagensTributarias(), "Relatorio Mensagens Tributarias", 115, "Codigo,000;Descricao,010"},
        {descricaoFabricantes(), "Relatorio De Fabricantes", 77, "Codigo,000;Descricao,030"}};
    for (const auto &c : casos) {
        insere(c.d, QStringLiteral("005"));
        shell::PedidoLista pedido;
        shell::PMontaListaCadastro(*cx, sessao, c.d, pedido);
        EXPECT_EQ(pedido.titulo1, QString::fromLatin1(c.titulo));
        EXPECT_EQ(pedido.largura, c.largura);
        EXPECT_EQ(pedido.colunas1, QString::fromLatin1(c.colunas));
        ASSERT_EQ(pedido.linhas.size(), 1u) << c.titulo;
        EXPECT_EQ(pedido.linhas[0].textos.at(0).second, QStringLiteral("005"));
    }
}

} // namespace
