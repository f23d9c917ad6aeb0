// The selection's labels on a test database: the text labels through TABETQ file "1" and the
// designed client layouts.
#include "clients/EtiquetasClientes.h"
#include "printing/Etiquetas.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class EtiquetasClientesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CAMPINAS', 'SP')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, CEP, CODCIDADE) VALUES "
                 "('00000001', 'ANA', 'RUA A', '13010100', '00001')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, CEP) VALUES ('00000002', 'BIA', 'RUA B', "
                 "'01310100')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'CAIO')",
                 // Two labels across, 16 characters wide, three lines high (the first line is the strip's
                 // gap).
                 "INSERT INTO TABETQ (ARQUIVO, POSICAO, NOME, TAMANHO, FIXO) VALUES ('1', 1, 'Qtde "
                 "Etiquetas', 2, 'S')",
                 "INSERT INTO TABETQ (ARQUIVO, POSICAO, NOME, TAMANHO, FIXO) VALUES "
                 "('1', 2, 'Tamanho Etiqueta', 16, 'S')",
                 "INSERT INTO TABETQ (ARQUIVO, POSICAO, NOME, TAMANHO, FIXO) VALUES "
                 "('1', 3, 'Altura Etiqueta', 3, 'S')",
                 "INSERT INTO TABETQ (ARQUIVO, POSICAO, NOME, CAMPO, LINHA, COLUNA, TAMANHO, FIXO, "
                 "SELECIONADO_IMPRESSO) VALUES ('1', 4, 'Nome', 'NOME', 1, 0, 5, 'N', 'S')",
                 "INSERT INTO TABETQ (ARQUIVO, POSICAO, NOME, CAMPO, LINHA, COLUNA, TAMANHO, FIXO, "
                 "SELECIONADO_IMPRESSO) VALUES ('1', 5, 'Cep', 'CEP', 0, 6, 0, 'N', 'S')",
                 "INSERT INTO TABETQ (ARQUIVO, POSICAO, NOME, CAMPO, TABELA, TABELACHAVE, CAMPOCHAVE, LINHA, "
                 "COLUNA, TAMANHO, FIXO, SELECIONADO_IMPRESSO) VALUES ('1', 6, 'Cidade', 'CIDADE', "
                 "'CIDADES', "
                 "'CLIENTE', 'CODCIDADE', 1, 0, 10, 'N', 'S')",
             })
            cx->executar(QString::fromUtf8(sql));
    }

    std::vector<LinhaEtiquetaCliente> grade(std::initializer_list<int> quantidades)
    {
        CriteriosSelecao k;
        k.ativos = Escolha3::Ambos;
        k.bloqueados = Escolha3::Ambos;
        std::vector<LinhaEtiquetaCliente> l = FCarregaEtiquetasClientes(*cx, PMontaSelecao(k));
        EXPECT_EQ(l.size(), 3u);
        auto q = quantidades.begin();
        for (LinhaEtiquetaCliente &x : l)
            x.quantidade = q == quantidades.end() ? 1 : *q++;
        return l;
    }

    // The text labels as the printer port receives them.
    static void imprime(const std::vector<impressao::ItemTabEtq> &layout,
                        const std::vector<impressao::RegistroEtiqueta> &registros, QString &texto)
    {
        QTemporaryDir dir;
        impressao::TPrintFast pf;
        pf.PageHeader = false;
        pf.PageWidth = impressao::larguraMatricial(layout);
        pf.PrinterPort = dir.filePath(QStringLiteral("etq.prn"));
        ASSERT_TRUE(pf.FIniciaImpressao());
        impressao::PImprimeMatricial(pf, layout, registros);
        QFile f(pf.PrinterPort);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        texto = QString::fromLatin1(f.readAll());
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(EtiquetasClientesTest, TextoEmFileirasPelaQuantidade)
{
    const auto layout = impressao::leTabEtq(*cx, QStringLiteral("1"), 0);
    const auto registros = FRegistrosEtiquetasTexto(*cx, layout, grade({3, 2, 0}));
    ASSERT_EQ(registros.size(), 5u); // CAIO's quantity 0 prints nothing
    QString texto;
    ASSERT_NO_FATAL_FAILURE(imprime(layout, registros, texto));
    QStringList nomes, cidades;
    for (const QString &l : texto.split(u'\n')) {
        if (l.contains(u"ANA") || l.contains(u"BIA"))
            nomes << l.simplified();
        if (l.contains(u"CAMPINAS"))
            cidades << l.simplified();
    }
    // Strips (A, A), (A, B), (B); the postal code formatted, the city looked up.
    EXPECT_EQ(nomes, (QStringList{S("ANA 13010-100 ANA 13010-100"), S("ANA 13010-100 BIA 01310-100"),
                                  S("BIA 01310-100")}))
        << texto.toStdString();
    EXPECT_EQ(cidades, (QStringList{S("CAMPINAS CAMPINAS"), S("CAMPINAS")})) << texto.toStdString();
}

// Fields read through other tables: keyed on the client, on a row an earlier item located, or on
// another table's row of the client; names the catalogue lacks never reach SQL.
TEST_F(EtiquetasClientesTest, TextoBuscaCamposEmOutrasTabelas)
{
    for (const char *sql : {
             "UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 18)",
             "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'NITEROI', 'RJ')",
             "UPDATE CLIENTE SET CODCIDADEENT = '00002' WHERE CODCLIENTE = '00000001'",
             "INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE) VALUES ('00000001', 'RUA NFE')",
         })
        cx->executar(QString::fromUtf8(sql));
    struct Caso
    {
        const char *tabela, *tabelaChave, *campoChave, *campo, *chave;
        QVariant esperado; // invalid: left out
    };
    for (const Caso &c : std::initializer_list<Caso>{
             // A delivery city is a city by CODCIDADE.
             {"CIDADES", "CLIENTE", "CODCIDADEENT", "CIDADE", "CIDADES.CIDADE", S("NITEROI")},
             // The state of the city just located.
             {"ESTADOS", "CIDADES", "ESTADO", "ESTADO", "ESTADOS.ESTADO", S("RJ")},
             // Another table's row of this client.
             {"COMPCLIE", "COMPCLIE", "CODCLIENTE", "ENDERECONFE", "COMPCLIE.ENDERECONFE", S("RUA NFE")},
             {"CIDADES", "ESTADOS", "ESTADO", "CIDADE", "CIDADES.CIDADE", {}}, // no CODCLIENTE there
             {"CIDADES X", "CLIENTE", "CODCIDADE", "CIDADE", "CIDADES X.CIDADE", {}},
             {"CIDADES", "CLIENTE", "CODCIDADE", "CIDADE FROM CLIENTE", "CIDADES.CIDADE FROM CLIENTE", {}},
             {"CIDADES", "CLIENTE", "NAOEXISTE", "CIDADE", "CIDADES.CIDADE", {}},
             {"CIDADES", "CLIENTE", "CODCIDADE", "NAOEXISTE", "CIDADES.NAOEXISTE", {}},
         }) {
        impressao::ItemTabEtq item;
        item.selecionado = true;
        item.linha = 1;
        item.tabela = S(c.tabela);
        item.tabelaChave = S(c.tabelaChave);
        item.campoChave = S(c.campoChave);
        item.campo = S(c.campo);
        // The chained case reads the city the first case located.
        std::vector<impressao::ItemTabEtq> layout;
        if (S(c.tabelaChave) == u"CIDADES") {
            impressao::ItemTabEtq cidade = item;
            cidade.tabela = S("CIDADES");
            cidade.tabelaChave = S("CLIENTE");
            cidade.campoChave = S("CODCIDADEENT");
            cidade.campo = S("CIDADE");
            layout.push_back(cidade);
        }
        layout.push_back(item);
        const auto registros = FRegistrosEtiquetasTexto(*cx, layout, grade({1, 0, 0}));
        ASSERT_EQ(registros.size(), 1u) << c.chave;
        EXPECT_EQ(registros[0].value(S(c.chave)), c.esperado) << c.chave;
    }
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM CIDADES")).primeira().inteiro(u"N"), 2);
}

// The city and the delivery city are one column read through two keys: each line prints its own,
// and a client without a delivery city gets that line blank, not the other city.
TEST_F(EtiquetasClientesTest, TextoCidadeEEntregaNaMesmaEtiqueta)
{
    for (const char *sql : {
             "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'NITEROI', 'RJ')",
             "UPDATE CLIENTE SET CODCIDADEENT = '00002' WHERE CODCLIENTE = '00000001'",
             "UPDATE CLIENTE SET CODCIDADE = '00001' WHERE CODCLIENTE = '00000002'",
             "UPDATE TABETQ SET TAMANHO = 4 WHERE ARQUIVO = '1' AND NOME = 'Altura Etiqueta'",
             "INSERT INTO TABETQ (ARQUIVO, POSICAO, NOME, CAMPO, TABELA, TABELACHAVE, CAMPOCHAVE, LINHA, "
             "COLUNA, TAMANHO, FIXO, SELECIONADO_IMPRESSO) VALUES ('1', 7, 'Cidade Entrega', 'CIDADE', "
             "'CIDADES', 'CLIENTE', 'CODCIDADEENT', 1, 0, 10, 'N', 'S')",
         })
        cx->executar(QString::fromUtf8(sql));
    const auto layout = impressao::leTabEtq(*cx, QStringLiteral("1"), 0);
    const auto registros = FRegistrosEtiquetasTexto(*cx, layout, grade({1, 1, 0}));
    ASSERT_EQ(registros.size(), 2u);
    QString texto;
    ASSERT_NO_FATAL_FAILURE(imprime(layout, registros, texto));
    QStringList linhas;
    for (const QString &l : texto.split(u'\n'))
        if (!l.simplified().isEmpty())
            linhas << l.simplified();
    EXPECT_EQ(linhas, (QStringList{S("ANA 13010-100 BIA 01310-100"), S("CAMPINAS CAMPINAS"), S("NITEROI")}))
        << texto.toStdString();
}

TEST_F(EtiquetasClientesTest, PersonalizadaJuntaColunasERecusaTamanhosEmFalta)
{
    const QString comando = impressao::PMontaComandoCliFor(
        {S("CLIENTE.NOME"), S("CLIENTE.ENDERECO"), S("CIDADES.CIDADE")}, QStringLiteral("CLIENTE"));
    cx->executar(
        QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, TABELA, LINHA, COLUNA, LARGURA, "
                       "ALTURA, FONTE, TAMANHOTEXTO, USACODBARRA) VALUES ('001', 'MALA', :C, 'C', 4, 2, 9, "
                       "3, 8, 30, 'N')"),
        {{S("C"), comando}});
    cx->executar(QStringLiteral("INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, NAOQUEBRALINHA) VALUES "
                                "('001', 'CLIENTE.ENDERECO', 'S')"));
    cx->executar(
        QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, TABELA, LINHA, COLUNA) VALUES "
                       "('002', 'PRODUTOS', :C, 'P', 4, 2)"),
        {{S("C"), comando}});
    cx->executar(QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA, LINHA, COLUNA) VALUES "
                                "('003', 'VAZIA', 'C', 4, 2)"));
    cx->executar(QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, TABELA, LINHA, COLUNA, "
                                "USACODBARRA, LARGURACODBARRA, ALTURACODBARRA) VALUES "
                                "('004', 'BARRAS', :C, 'C', 4, 2, 'S', 0, 1)"),
                 {{S("C"), comando}});
    cx->executar(
        QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, TABELA, LINHA, COLUNA) VALUES "
                       "('005', 'SEM COLUNAS', :C, 'C', 4, 0)"),
        {{S("C"), comando}});

    struct Caso
    {
        const char *codigo, *mensagem;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {"009", "Etiqueta não cadastrada."},
             {"002", "Etiqueta não cadastrada."}, // a product layout
             {"003", "A etiqueta deve ser configurada."},
             {"004", "Largura do codigo de barras deve ser informado em \"Configuração da Eetiqueta\"."},
             {"005", "Número de colunas deve ser informado em \"Configuração da etiqueta\"."},
         }) {
        QString mensagem;
        EtiquetasPersonalizadas e;
        EXPECT_FALSE(FMontaEtiquetasPersonalizadas(*cx, S(c.codigo), grade({1, 1, 1}), e, mensagem))
            << c.codigo;
        EXPECT_EQ(mensagem, S(c.mensagem));
    }

    QString mensagem;
    EtiquetasPersonalizadas e;
    ASSERT_TRUE(FMontaEtiquetasPersonalizadas(*cx, S("001"), grade({2, 0, 1}), e, mensagem));
    EXPECT_EQ(mensagem, S(""));
    ASSERT_EQ(e.itens.size(), 2u);
    EXPECT_EQ(e.itens[0].valores, (QStringList{S("ANA"), S("RUA A CAMPINAS")}));
    EXPECT_EQ(e.itens[0].quantidade, 2);
    EXPECT_EQ(e.itens[1].valores, (QStringList{S("CAIO"), S(" ")}));
    ASSERT_EQ(e.campos.size(), 2u);
    const auto ops = impressao::planejaEtiquetas(e.layout, e.campos, e.itens, 0);
    QStringList textos;
    for (const auto &o : ops)
        if (o.tipo == impressao::OperacaoEtiqueta::Texto && o.texto.contains(u"RUA"))
            textos << o.texto;
    // Columns 2 and 3 on one line, one blank between them; two labels of ANA.
    EXPECT_EQ(textos, (QStringList{S("RUA A CAMPINAS"), S("RUA A CAMPINAS")}));
}

// A field's mask without "," is an edit mask (the postal code), one with "," a number format; the
// field's caption comes before its value.
TEST_F(EtiquetasClientesTest, PersonalizadaFormataPelaMascaraDoCampo)
{
    const QString comando =
        impressao::PMontaComandoCliFor({S("CLIENTE.NOME"), S("CLIENTE.CEP")}, QStringLiteral("CLIENTE"));
    cx->executar(
        QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, TABELA, LINHA, COLUNA, LARGURA, "
                       "ALTURA, FONTE, TAMANHOTEXTO, USACODBARRA) VALUES ('001', 'MALA', :C, 'C', 4, 2, 9, "
                       "3, 8, 30, 'N')"),
        {{S("C"), comando}});
    cx->executar(QStringLiteral("INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, MASCARA, ROTULO) VALUES "
                                "('001', 'CLIENTE.CEP', '#####-###', 'CEP: ')"));

    QString mensagem;
    EtiquetasPersonalizadas e;
    ASSERT_TRUE(FMontaEtiquetasPersonalizadas(*cx, S("001"), grade({1, 1, 1}), e, mensagem))
        << mensagem.toStdString();
    ASSERT_EQ(e.itens.size(), 3u);
    EXPECT_EQ(e.itens[0].valores, (QStringList{S("ANA"), S("CEP: 13010-100")}));
    EXPECT_EQ(e.itens[1].valores, (QStringList{S("BIA"), S("CEP: 01310-100")}));
    // No postal code: the caption alone, never a row of "*".
    EXPECT_EQ(e.itens[2].valores, (QStringList{S("CAIO"), S("CEP: ")}));
}

} // namespace
