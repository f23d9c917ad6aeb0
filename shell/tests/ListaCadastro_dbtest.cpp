#include "shell/cadastro/ListaCadastro.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

using Textos = std::vector<std::pair<int, QString>>;

// A small register: three rows, one with a city nobody registered and one with nothing but its key.
class ListaCadastroTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        banco = new teste::BancoTeste;
        auto c = banco->conectar();
        c->executar(QStringLiteral("CREATE TABLE LISTATESTE (COD VARCHAR(3) NOT NULL PRIMARY KEY, "
                                   "NOME VARCHAR(30), PRECO NUMERIC(15, 4), DATA DATE, CODCIDADE VARCHAR(5), "
                                   "ATIVO VARCHAR(1))"));
        c->executar(
            QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00009', 'GOIANIA', "
                           "'GO')"));
        c->executar(
            QStringLiteral("INSERT INTO LISTATESTE VALUES ('002', 'FILTRO DE OLEO LUBRIFICANTE', 1234.5, "
                           "'2026-03-07', '00009', 'S')"));
        c->executar(
            QStringLiteral("INSERT INTO LISTATESTE VALUES ('001', 'OLEO', 17.5, NULL, '00077', 'N')"));
        c->executar(QStringLiteral("INSERT INTO LISTATESTE (COD) VALUES ('003')"));
    }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override { c = banco->conectar(); }

    static const PesquisaCampo &cidades()
    {
        static const PesquisaCampo p{QStringLiteral("CIDADES"), QStringLiteral("CODCIDADE"),
                                     QStringLiteral("CIDADE")};
        return p;
    }
    static DescricaoCadastro descricao(const ListaCadastro *lista)
    {
        return {
            .nomeForm = QStringLiteral("FListaTeste"),
            .titulo = QStringLiteral("Cadastro de Teste"),
            .tabela = QStringLiteral("LISTATESTE"),
            .chave = {.campo = QStringLiteral("COD"),
                      .tipo = TipoCampo::Codigo,
                      .largura = 3,
                      .rotulo = QStringLiteral("Código")},
            .campos = {{.campo = QStringLiteral("NOME"), .largura = 30, .rotulo = QStringLiteral("Nome")},
                       {.campo = QStringLiteral("ATIVO"),
                        .tipo = TipoCampo::Marca,
                        .rotulo = QStringLiteral("Ativo")},
                       {.campo = QStringLiteral("PRECO"),
                        .tipo = TipoCampo::Valor,
                        .rotulo = QStringLiteral("Preço")},
                       {.campo = QStringLiteral("DATA"),
                        .tipo = TipoCampo::Data,
                        .rotulo = QStringLiteral("Data")},
                       {.campo = QStringLiteral("CODCIDADE"),
                        .tipo = TipoCampo::Pesquisa,
                        .largura = 5,
                        .rotulo = QStringLiteral("Cidade"),
                        .pesquisa = &cidades()}},
            .lista = lista,
        };
    }

    static teste::BancoTeste *banco;
    std::unique_ptr<db::Conexao> c;
};

teste::BancoTeste *ListaCadastroTest::banco = nullptr;

struct CasoLista
{
    const char *nome;
    ListaCadastro lista;
    QString chave;
    QString titulo1; // as the request leaves it
    int largura;
    QString colunas1, colunas2;
    std::vector<Textos> linhas;
};

} // namespace

TEST_F(ListaCadastroTest, ListagemImprimeOsRegistrosPeloLayout)
{
    const QString antes = QStringLiteral("CADASTRO DE TESTE");
    const std::vector<CasoLista> casos{
        {"sem colunas: a chave e os campos lado a lado, marcas fora, valores como no formulário",
         {},
         {},
         antes,
         159,
         QStringLiteral("Código,000;Nome,008;Preço,040;Data,056;Cidade,068"),
         {},
         {{{0, QStringLiteral("001")},
           {8, QStringLiteral("OLEO")},
           {40, QStringLiteral("17,50")},
           {56, {}},
           {68, QStringLiteral("00077")}},
          {{0, QStringLiteral("002")},
           {8, QStringLiteral("FILTRO DE OLEO LUBRIFICANTE")},
           {40, QStringLiteral("1234,50")},
           {56, QStringLiteral("07/03/2026")},
           {68, QStringLiteral("00009")}},
          {{0, QStringLiteral("003")}, {8, {}}, {40, {}}, {56, {}}, {68, {}}}}},
        {"duas linhas por registro, a cidade pesquisada, corte antes da coluna seguinte e na margem",
         {.titulo = QStringLiteral("Relação de Teste"),
          .largura = 40,
          .colunas =
              {{.campo = QStringLiteral("COD"), .coluna = 0, .titulo = QStringLiteral("Cod")},
               {.campo = QStringLiteral("NOME"),
                .coluna = 5,
                .titulo = QStringLiteral("Nome"),
                .colunaTitulo = 6},
               {.campo = QStringLiteral("CODCIDADE"),
                .coluna = 20,
                .titulo = QStringLiteral("Cidade"),
                .pesquisa = &cidades()},
               {.campo = QStringLiteral("PRECO"), .coluna = 2, .titulo = QStringLiteral("Preço"), .linha = 1},
               {.campo = QStringLiteral("ATIVO"), .coluna = 12, .tamanho = 1, .linha = 1}},
          .ordem = {QStringLiteral("NOME")},
          .linhaEntreRegistros = true},
         {},
         QStringLiteral("Relação de Teste"),
         40,
         QStringLiteral("Cod,000;Nome,006;Cidade,020"),
         QStringLiteral("Preço,002"),
         {// A null name sorts first in Firebird.
          {{0, QStringLiteral("003")}, {5, {}}, {20, {}}},
          {{2, {}}, {12, {}}},
          {},
          {{0, QStringLiteral("002")},
           {5, QStringLiteral("FILTRO DE OLEO")},
           {20, QStringLiteral("GOIANIA")}},
          {{2, QStringLiteral("1234,50")}, {12, QStringLiteral("S")}},
          {},
          {{0, QStringLiteral("001")}, {5, QStringLiteral("OLEO")}, {20, {}}},
          {{2, QStringLiteral("17,50")}, {12, QStringLiteral("N")}},
          {}}},
        {"uma chave só",
         {.colunas = {{.campo = QStringLiteral("NOME"), .coluna = 4}}},
         QStringLiteral(" 002 "),
         antes,
         159,
         {},
         {},
         {{{4, QStringLiteral("FILTRO DE OLEO LUBRIFICANTE")}}}},
    };
    for (const CasoLista &k : casos) {
        SCOPED_TRACE(k.nome);
        const DescricaoCadastro d = descricao(&k.lista);
        PedidoLista p;
        p.titulo1 = antes;
        PMontaListaCadastro(*c, Sessao(), d, p, k.chave);
        EXPECT_EQ(p.titulo1, k.titulo1);
        EXPECT_EQ(p.largura, k.largura);
        EXPECT_EQ(p.colunas1, k.colunas1);
        EXPECT_EQ(p.colunas2, k.colunas2);
        ASSERT_EQ(p.linhas.size(), k.linhas.size());
        for (std::size_t i = 0; i < k.linhas.size(); ++i)
            EXPECT_EQ(p.linhas[i].textos, k.linhas[i]) << "linha " << i;
        EXPECT_TRUE(FVerificaListaCadastro(*c, d).isEmpty())
            << FVerificaListaCadastro(*c, d).join(u'\n').toStdString();
    }
}

TEST_F(ListaCadastroTest, VerificacaoApontaListagemAusenteOuComCampoQueATabelaNaoTem)
{
    EXPECT_EQ(FVerificaListaCadastro(*c, descricao(nullptr)), QStringList{QStringLiteral("sem listagem")});
    static const PesquisaCampo semTabela{QStringLiteral("NADA"), QStringLiteral("COD"),
                                         QStringLiteral("DESCR")};
    const ListaCadastro errada{
        .largura = 80,
        .colunas = {{.campo = QStringLiteral("NOVO"), .coluna = 0},
                    {.campo = QStringLiteral("CODCIDADE"), .coluna = 10, .pesquisa = &semTabela},
                    {.campo = QStringLiteral("NOME"), .coluna = 80}},
        .ordem = {QStringLiteral("SUMIDO")},
    };
    EXPECT_EQ(FVerificaListaCadastro(*c, descricao(&errada)),
              (QStringList{QStringLiteral("lista: LISTATESTE.NOVO: campo inexistente"),
                           QStringLiteral("lista: LISTATESTE.CODCIDADE: pesquisa em NADA não resolve"),
                           QStringLiteral("lista: LISTATESTE.NOME: fora da página"),
                           QStringLiteral("lista: LISTATESTE.SUMIDO: ordem em campo inexistente")}));
}
