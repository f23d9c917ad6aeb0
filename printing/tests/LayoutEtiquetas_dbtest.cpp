#include "printing/Etiquetas.h"
#include "printing/LayoutEtiquetas.h"

#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace impressao;

namespace {
std::array<QString, 12> edits(const char *texto)
{
    std::array<QString, 12> e;
    const QString t = QString::fromUtf8(texto);
    for (int i = 0; i < 12 && i < t.size(); ++i)
        e[i] = t[i] == QLatin1Char(' ') ? QString() : QString(t[i]);
    return e;
}
} // namespace

TEST(LayoutEtiquetas, Codificacao)
{
    struct Caso
    {
        const char *edits;
        bool valida;
        const char *codificacao;
        int erro;
    } casos[] = {
        {"", true, "", -1},
        {"abcdefghij/x", true, "ABCDEFGHIJ/X", -1},
        {"ABCDE GHIJ/X", false, "", 5},
        {"ABCDEFGHIJ/A", false, "", 0},
        {"ABCDEFGHIJXX", false, "", 10},
    };
    for (const Caso &c : casos) {
        const RecusaCodificacao r = FValidaCodificacao(edits(c.edits));
        EXPECT_EQ(r.aceita(), c.valida) << c.edits;
        EXPECT_EQ(r.codificacao, QString::fromUtf8(c.codificacao)) << c.edits;
        // The refused edit is the one the form focuses, by its name.
        EXPECT_EQ(r.campo, c.erro < 0 ? QString() : QStringLiteral("CL%1").arg(c.erro)) << c.edits;
        EXPECT_EQ(r.texto.isEmpty(), c.valida) << c.edits;
        if (!c.valida) {
            EXPECT_EQ(r.tipo, shell::TipoMensagem::Aviso) << c.edits;
            EXPECT_EQ(r.titulo, QStringLiteral("Atenção")) << c.edits;
        }
    }
    EXPECT_EQ(FValidaCodificacao(edits("ABCDE GHIJ/X")).texto,
              QStringLiteral("Valor Inválido.\rValor da codificação em branco."));
    EXPECT_EQ(FValidaCodificacao(edits("ABCDEFGHIJXX")).texto,
              QStringLiteral("Valor Inválido.\rValor repetido para a codificação."));
}

TEST(LayoutEtiquetas, MascaraDeEdicao)
{
    EXPECT_EQ(aplicaMascaraEdicao(QStringLiteral("##.###-###"), QStringLiteral("88010100")),
              QStringLiteral("88.010-100"));
    EXPECT_EQ(aplicaMascaraEdicao(QStringLiteral("##.###-###"), QStringLiteral("8801")),
              QStringLiteral("88.01*-***"));
}

TEST(LayoutEtiquetasBanco, ColunasDoCatalogo)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const QStringList todas = colunasDisponiveis(*c, QStringLiteral("CIDADES"), QStringLiteral("CIDADES."));
    ASSERT_TRUE(todas.contains(QStringLiteral("CIDADES.CODCIDADE")));
    QStringList ordenada = todas;
    ordenada.sort();
    EXPECT_EQ(todas, ordenada);
    const QStringList sem = colunasDisponiveis(*c, QStringLiteral("CIDADES"), QStringLiteral("CIDADES."),
                                               {QStringLiteral("CODCIDADE")});
    EXPECT_EQ(sem.size(), todas.size() - 1);
    EXPECT_FALSE(sem.contains(QStringLiteral("CIDADES.CODCIDADE")));
    // A table name carrying SQL is only a name that matches nothing.
    EXPECT_TRUE(colunasDisponiveis(*c, QStringLiteral("CIDADES' OR 1=1 --"), QString()).isEmpty());

    EXPECT_TRUE(FCampoNumerico(*c, QStringLiteral("PRODUTO.PRECO")));
    EXPECT_TRUE(FCampoNumerico(*c, QStringLiteral("COMPPROD.ESTOQUE")));
    EXPECT_FALSE(FCampoNumerico(*c, QStringLiteral("PRODUTO.DESCRICAO")));
    EXPECT_FALSE(FCampoNumerico(*c, QStringLiteral("OUTRA.COISA")));
}

TEST(LayoutEtiquetasBanco, CamposPesquisaEModulo)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();

    LayoutEtiqueta l;
    l.codEtiq = QStringLiteral("007");
    l.nome = QStringLiteral("CLIENTES 100%");
    l.tabela = QStringLiteral("C");
    l.linha = 5;
    l.coluna = 1;
    l.comando = PMontaComandoCliFor(
        {QStringLiteral("CIDADES.CODCIDADE"), QStringLiteral("CLIENTE.CEP"), QStringLiteral("CLIENTE.NOME")},
        QStringLiteral("CLIENTE"));
    c->executar(QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, TABELA) VALUES ('007', "
                               ":N, :C, 'C')"),
                {{QStringLiteral("N"), l.nome}, {QStringLiteral("C"), l.comando}});
    c->executar(QStringLiteral(
        "INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA) VALUES ('008', 'CLIENTE A', 'C')"));
    c->executar(
        QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA) VALUES ('009', 'FORN', 'F')"));
    c->confirmarTransacao();

    // Field settings: missing, inserted, updated; a bad codification length is stored empty.
    EXPECT_FALSE(carregaConfigCampo(*c, QStringLiteral("007"), QStringLiteral("CLIENTE.CEP")).has_value());
    TCampo cep;
    cep.Nome = QStringLiteral("CLIENTE.CEP");
    cep.Mascara = QStringLiteral("##.###-###");
    cep.Alinhamento = QStringLiteral("D");
    cep.TamanhoFonte = 12;
    cep.EspSuperior = 1.6;
    cep.NaoQuebraLinha = true;
    cep.Codificacao = QStringLiteral("CURTA");
    gravaConfigCampo(*c, QStringLiteral("007"), cep);
    auto lido = carregaConfigCampo(*c, QStringLiteral("007"), QStringLiteral("CLIENTE.CEP"));
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Alinhamento, QStringLiteral("D"));
    EXPECT_EQ(lido->TamanhoFonte, 12);
    EXPECT_TRUE(lido->NaoQuebraLinha);
    EXPECT_TRUE(lido->Codificacao.isEmpty());
    cep.Codificacao = QStringLiteral("ABCDEFGHIJ/X");
    cep.Alinhamento = QStringLiteral("?");
    gravaConfigCampo(*c, QStringLiteral("007"), cep);
    lido = carregaConfigCampo(*c, QStringLiteral("007"), QStringLiteral("CLIENTE.CEP"));
    EXPECT_EQ(lido->Codificacao, QStringLiteral("ABCDEFGHIJ/X"));
    EXPECT_EQ(lido->Alinhamento, QStringLiteral("E"));
    TCampo nome;
    nome.Nome = QStringLiteral("CLIENTE.NOME");
    nome.Rotulo = QStringLiteral("Sr(a). ");
    gravaConfigCampo(*c, QStringLiteral("007"), nome);
    TCampo valor;
    valor.Nome = QStringLiteral("CIDADES.CODCIDADE");
    valor.Mascara = QStringLiteral("###,##0.00");
    gravaConfigCampo(*c, QStringLiteral("007"), valor);
    // A qualified name longer than CAMPO holds is refused by the database.
    TCampo longo;
    longo.Nome = QStringLiteral("CLIENTE.UM_NOME_MUITO_LONGO");
    EXPECT_ANY_THROW(gravaConfigCampo(*c, QStringLiteral("007"), longo));

    // Search by kind and name prefix; "%" typed is taken literally.
    EXPECT_EQ(pesquisaEtiquetas(*c, QStringLiteral("C"), QString()).size(), 2u);
    EXPECT_EQ(pesquisaEtiquetas(*c, QStringLiteral("C"), QStringLiteral("clientes")).size(), 1u);
    EXPECT_TRUE(pesquisaEtiquetas(*c, QStringLiteral("C"), QStringLiteral("%")).empty());
    EXPECT_EQ(pesquisaEtiquetas(*c, QStringLiteral("C"), QString()).front().second,
              QStringLiteral("CLIENTE A"));
}
