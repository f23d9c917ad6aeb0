#include "clients/Registros.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class RegistrosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodSistema = QStringLiteral("PST");
    }

    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(RegistrosTest, CodigoPropostoDaOperadora)
{
    const struct
    {
        QStringList existentes;
        const char *proposto;
    } casos[] = {{{}, "001"}, {{"001", "007"}, "008"}, {{"998", "999"}, "000"}};
    for (const auto &c : casos) {
        cx->executar(QStringLiteral("DELETE FROM OPERADORASCEL"));
        for (const QString &codigo : c.existentes)
            cx->executar(QStringLiteral("INSERT INTO OPERADORASCEL (CODOPCEL, NOME) VALUES (:PCOD, 'X')"),
                         {{QStringLiteral("PCOD"), codigo}});
        EXPECT_EQ(shell::RepositorioCadastro(*cx, descricaoOperadoras()).proximaChave(),
                  QLatin1String(c.proposto))
            << c.existentes.join(u',').toStdString();
    }
    shell::RegistroCadastro r{{QStringLiteral("CODOPCEL"), QStringLiteral("0AB")}};
    EXPECT_EQ(descricaoOperadoras().validaRegistro(*cx, descricaoOperadoras(), r).texto,
              S("Código inválido !"));
}

TEST_F(RegistrosTest, CamposExigidos)
{
    const struct
    {
        const shell::DescricaoCadastro &d;
        const char *campo, *valor, *recusa;
    } casos[] = {
        {descricaoOperadoras(), "NOME", "  ", "Nome não pode ficar em branco !"},
        {descricaoOperadoras(), "EXTENSAOENDERECO", " ",
         "Extensão de Endereço Eletrônico não pode ficar vazia!"},
        {descricaoOperadoras(), "PREFIXO", "", ""},
        {descricaoPaises(), "NOMEPAIS", "", "Descrição não pode ficar em branco!"},
        {descricaoPaises(), "NOMEPAIS", "BRASIL", ""},
    };
    for (const auto &c : casos) {
        const auto campo =
            std::find_if(c.d.campos.begin(), c.d.campos.end(),
                         [&](const shell::CampoCadastro &k) { return k.campo == QLatin1String(c.campo); });
        ASSERT_NE(campo, c.d.campos.end()) << c.campo;
        const db::Valor valor = *c.valor ? db::Valor(QString::fromUtf8(c.valor)) : db::Nulo;
        EXPECT_EQ(shell::FValidaCampo(*campo, valor), S(c.recusa)) << c.campo << " '" << c.valor << "'";
    }
}

TEST_F(RegistrosTest, Listagens)
{
    cx->executar(QStringLiteral("INSERT INTO OPERADORASCEL (CODOPCEL, NOME, EXTENSAOENDERECO) "
                                "VALUES ('001', 'OPERADORA', '@sms.exemplo')"));
    cx->executar(QStringLiteral("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('0058', 'PAIS')"));
    const struct
    {
        const shell::DescricaoCadastro &d;
        const char *titulo;
        int largura;
        std::vector<std::pair<int, QString>> linha;
    } casos[] = {
        {descricaoOperadoras(),
         "Relatorio Operadoras de Celular",
         142,
         {{0, QStringLiteral("001")},
          {10, QStringLiteral("OPERADORA")},
          {82, QStringLiteral("@sms.exemplo")}}},
        {descricaoPaises(),
         "Relatorio de Paises",
         90,
         {{0, QStringLiteral("0058")}, {10, QStringLiteral("PAIS")}}},
    };
    for (const auto &c : casos) {
        shell::PedidoLista pedido;
        shell::PMontaListaCadastro(*cx, sessao, c.d, pedido);
        EXPECT_EQ(pedido.titulo1, QLatin1String(c.titulo));
        EXPECT_EQ(pedido.largura, c.largura);
        ASSERT_EQ(pedido.linhas.size(), 1u) << c.titulo;
        ASSERT_EQ(pedido.linhas[0].textos.size(), c.linha.size()) << c.titulo;
        for (std::size_t i = 0; i < c.linha.size(); ++i) {
            EXPECT_EQ(pedido.linhas[0].textos[i].first, c.linha[i].first) << c.titulo;
            EXPECT_EQ(pedido.linhas[0].textos[i].second.trimmed(), c.linha[i].second) << c.titulo;
        }
    }
}

TEST_F(RegistrosTest, NivelProprioDasOperadoras)
{
    cx->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ALFA) VALUES ('ANA', '84627')"));
    cx->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('BETO')"));
    cx->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('CAIO')"));
    cx->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('DANI')"));
    cx->executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
                                "('BETO', 'PST', 'FCDOPCEL', '2')"));
    cx->executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
                                "('CAIO', 'PST', 'FCDOPCEL', '9')"));
    cx->executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
                                "('DANI', 'OUT', 'FCDOPCEL', '3')"));
    const struct
    {
        const char *usuario, *nivel;
    } casos[] = {{"ADMIN", "3"}, {"MESTRE", "3"}, {"ANA", "3"}, {"BETO", "2"},
                 {"CAIO", "0"},  {"DANI", "0"},   {"EVA", "0"}};
    for (const auto &c : casos) {
        sessao.UsuarioAtual = QLatin1String(c.usuario);
        EXPECT_EQ(FNivelAcessoOperadoras(*cx, sessao), QLatin1String(c.nivel)) << c.usuario;
    }
}

} // namespace
