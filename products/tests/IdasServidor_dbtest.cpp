// Round trips to the server of the look-ups a clerk repeats all day, counted on the wire by a
// relay between the program's connection and the server: only through a server.
#include "products/LocalizaPorChave.h"
#include "products/PesquisaProduto.h"
#include "registers/PesquisaParceiros.h"
#include "shell/db/Medidas.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ReleContado.h"

#include <gtest/gtest.h>

#include <memory>

using namespace produtos;

namespace {

// A connection through the relay, after a first look-up of each kind has prepared its statements.
class IdasServidor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!teste::BancoTeste::viaServidor())
            GTEST_SKIP() << "conta as idas ao servidor: só com CORVANE_TESTE_SERVIDOR";
        banco = std::make_unique<teste::BancoTeste>();
        auto c = banco->conectar();
        for (const char *sql : {
                 "INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ATIVO) VALUES ('000123', 'REF1', "
                 "'FAB1', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, ATIVO) VALUES ('000124', 'S')",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000124', '0001', "
                 "'7891234567890')",
                 "UPDATE PARAFAT SET CONTROLEGRADE = 'S'",
             })
            c->executar(QString::fromUtf8(sql));
        rele = std::make_unique<teste::ReleContado>(qEnvironmentVariable("CORVANE_TESTE_SERVIDOR"));
        db::Conexao::Parametros p = banco->parametros();
        p.banco = rele->banco(db::Conexao::caminhoArquivo(p.banco));
        cx = std::make_unique<db::Conexao>();
        cx->conectar(p);
    }

    template <typename F> std::int64_t idas(F &&f)
    {
        const std::int64_t antes = rele->idas();
        f();
        return rele->idas() - antes;
    }

    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<teste::ReleContado> rele;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens;
};

TEST_F(IdasServidor, LocalizacaoDoProdutoEmAteTresIdas)
{
    // The order under which a product not found under the keys is looked for by its grade's bar code.
    const ChavesPesquisa chaves{QString::fromUtf8(ChaveCodigoProduto),
                                QString::fromUtf8(ChaveReferenciaFabricante),
                                QString::fromUtf8(ChaveReferencia)};
    const struct
    {
        const char *nome, *digitado;
        bool achou;
        const char *chave;
    } casos[] = {
        {"pelo código", "123", true, ChaveCodigoProduto},
        {"pela referência do fabricante", "FAB1", true, ChaveReferenciaFabricante},
        {"não cadastrado", "NADA", false, ""},
        {"pelo código de barras da grade", "7891234567890", true, ChaveCodBarraGrade},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto localiza = [&] {
            QString codigo = QString::fromUtf8(caso.digitado), chave;
            db::Resultado r;
            EXPECT_EQ(FLocalizaProduto(*cx, codigo, chaves, true, chave, 13, &r), caso.achou);
            EXPECT_EQ(chave, caso.achou ? QString::fromUtf8(caso.chave) : QString());
        };
        localiza(); // prepares
        EXPECT_LE(idas(localiza), 3);
    }
}

// The client search typed again in its dialog: the statements and the catalogue read at the first
// opening serve every later keystroke. A code and a text looked for inside the names.
TEST_F(IdasServidor, PesquisaDeClientePorCodigoOuContidoEmAteTresIdas)
{
    auto c = banco->conectar();
    for (const char *sql :
         {"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA SILVA', 'S')",
          "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000002', 'Ana Souza', 'S')"})
        c->executar(QString::fromUtf8(sql));
    const struct
    {
        const char *texto;
        bool contido;
        std::size_t linhas;
    } casos[] = {{"1", false, 1}, {"SOUZA", true, 1}, {"SIL", true, 1}, {"NINGUEM", true, 0}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto);
        const auto pesquisa = [&] {
            cadastros::TPesquisaParceiro p(*cx, cadastros::TipoPesquisa::Cliente);
            EXPECT_EQ(p.abre(QString::fromUtf8(caso.texto), caso.contido).proximas(50).size(), caso.linhas);
        };
        pesquisa(); // the dialog's first search
        EXPECT_LE(idas(pesquisa), 3);
    }
}

} // namespace

namespace {

// The search by the beginning of the name, one letter more at each keystroke, over names written
// in several cases: which spellings exist and their walks are one statement on the server.
TEST_F(IdasServidor, PesquisaDeClientePeloComecoDoNomeEmAteTresIdas)
{
    auto c = banco->conectar();
    int n = 1;
    for (const char *nome : {"MARIA SILVA", "Maria Souza", "maria clara", "MARIo", "Marcos", "ANA"})
        c->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES (:C, :N, 'S')"),
                    {{QStringLiteral("C"), QStringLiteral("%1").arg(n++, 8, 10, QLatin1Char('0'))},
                     {QStringLiteral("N"), QString::fromUtf8(nome)}});
    const std::pair<const char *, std::size_t> casos[] = {{"MA", 5}, {"MAR", 5}, {"MARI", 4}, {"MARIA", 3}};
    for (const auto &[texto, linhas] : casos) {
        SCOPED_TRACE(texto);
        const auto pesquisa = [&] {
            cadastros::TPesquisaParceiro p(*cx, cadastros::TipoPesquisa::Cliente);
            EXPECT_EQ(p.abre(QString::fromUtf8(texto)).proximas(50).size(), linhas);
        };
        pesquisa(); // the dialog's first search
        EXPECT_LE(idas(pesquisa), 3);
    }
}

} // namespace

namespace {

// The product search dialog: its statement is prepared at the first search of the connection;
// every later page, and a new search typed with the same options, costs one round trip.
TEST_F(IdasServidor, PaginasDaPesquisaDeProdutoUmaIdaCada)
{
    banco->conectar()->executarDireto(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 250) DO BEGIN INSERT INTO PRODUTO "
        "(CODPROD, DESCRICAO, ATIVO) VALUES ('9' || LPAD(:I, 5, '0'), 'PARAFUSO ' || LPAD(:I, 3, '0'), 'S'); "
        "I = I + 1; END END"));
    PedidoPesquisaProduto p;
    const CatalogoProduto catalogo = FCatalogoProduto(*cx);
    p.colunasProduto = catalogo.colunas;
    p.colunasBlob = catalogo.blobs;
    p.empresa = QStringLiteral("01");
    p.dataMov = QDate(2026, 12, 28);
    p.ordem = 1;
    p.texto = QStringLiteral("PARAFUSO");
    const ConsultaMontada consulta = FMontaPesquisaProduto(p);
    ASSERT_EQ(consulta.executaPagina(*cx, 1, 100).quantidade(), 100); // prepares
    const struct
    {
        const char *texto;
        int primeira, ultima, linhas;
        const char *primeiro;
    } casos[] = {
        {"PARAFUSO", 101, 200, 100, "900100"},
        {"PARAFUSO", 201, 300, 50, "900200"},
        {"PARAFUSO 1", 1, 100, 100, "900100"},
        {"PORCA", 1, 100, 0, ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto);
        p.texto = QString::fromUtf8(caso.texto);
        const ConsultaMontada c = FMontaPesquisaProduto(p);
        ASSERT_EQ(c.sql, consulta.sql);
        db::Resultado r;
        const std::uint64_t antes = db::idasEVoltas(*cx);
        EXPECT_EQ(idas([&] { r = c.executaPagina(*cx, caso.primeira, caso.ultima); }), 1);
        EXPECT_EQ(db::idasEVoltas(*cx) - antes, 1u) << "a contagem da camada";
        ASSERT_EQ(r.quantidade(), caso.linhas);
        if (caso.linhas > 0) {
            EXPECT_EQ(r[0].texto(u"CODPROD").trimmed(), QString::fromUtf8(caso.primeiro));
        }
    }
}

} // namespace
