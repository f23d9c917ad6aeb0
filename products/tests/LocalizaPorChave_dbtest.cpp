#include "products/LocalizaPorChave.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LeiturasTabela.h"

#include <gtest/gtest.h>

#include <functional>

using namespace shell;
using namespace produtos;

namespace {

const QString cod = QString::fromUtf8(ChaveCodigoProduto);
const QString ref = QString::fromUtf8(ChaveReferencia);
const QString fab = QString::fromUtf8(ChaveReferenciaFabricante);
const QString barra = QString::fromUtf8(ChaveCodBarraGrade);

class LocalizaPorChaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ATIVO, PRECO) "
                 "VALUES ('000123', 'REF1', 'FAB1', 'S', 10)",
                 "INSERT INTO PRODUTO (CODPROD, REFERENCIA, ATIVO) VALUES ('000555', '123', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, REFERENCIA, ATIVO) VALUES ('000777', 'INAT', 'N')",
                 "INSERT INTO PRODUTO (CODPROD, ATIVO) VALUES ('123456', 'S')",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000123', '0001', "
                 "'7891234567890')",
             })
            c->executar(QString::fromUtf8(sql));
    }
    void controleGrade(bool s)
    {
        c->executar(QStringLiteral("UPDATE PARAFAT SET CONTROLEGRADE = :P"),
                    {{QStringLiteral("P"), s ? QStringLiteral("S") : QStringLiteral("N")}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
    MensageiroGravador mensagens;
};

} // namespace

TEST_F(LocalizaPorChaveTest, OrdensDasChaves)
{
    struct Caso
    {
        QString k1, k2, k3;
        const char *digitado;
        int tecla;
        bool grade, soAtivos, achou;
        QString chave;
        const char *codigoFinal, *produto;
    };
    const Caso casos[] = {
        {cod, ref, fab, "123", 13, false, false, true, cod, "000123", "000123"},
        {cod, ref, fab, "123", 9, false, false, true, ref, "123", "000555"}, // Tab: no code
        // A bar code whose first six digits are a code is never that code.
        {cod, ref, fab, "1234567890123", 13, true, false, false, {}, "1234567890123", nullptr},
        {cod, fab, ref, "7891234567890", 13, true, false, true, barra, "000123", "000123"},
        {ref, cod, fab, "7891234567890", 13, true, false, true, barra, "000123", "000123"},
        {ref, cod, fab, "fab1", 9, false, false, true, fab, "FAB1", "000123"},
        {ref, fab, cod, "123", 13, false, false, true, ref, "123", "000555"},
        {fab, ref, cod, "REF1", 13, false, false, true, ref, "REF1", "000123"},
        {fab, cod, ref, "123", 13, false, false, true, cod, "123", "000123"}, // stays as typed
        {cod, ref, fab, "777", 13, false, true, false, {}, "777", nullptr},
        {cod, ref, fab, "INAT", 13, false, true, false, {}, "INAT", nullptr},
        {cod, ref, fab, "INAT", 13, false, false, true, ref, "INAT", "000777"},
        // A repeated key ends the order.
        {ref, ref, cod, "000123", 13, false, false, true, barra, "000123", "000123"},
        // Unconfigured first key: code, then the grade step.
        {{}, {}, {}, "123", 13, false, false, true, cod, "000123", "000123"},
        {QStringLiteral("Refs"), {}, {}, "123", 13, false, false, true, ref, "123", "000555"},
        {cod, ref, fab, "", 13, false, false, false, {}, "", nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE((k.k1 + QLatin1Char('/') + k.k2 + QLatin1Char('/') + k.k3 + QLatin1Char(' ') +
                      QLatin1String(k.digitado))
                         .toStdString());
        controleGrade(k.grade);
        QString codigo = QString::fromUtf8(k.digitado), chave;
        db::Resultado r;
        EXPECT_EQ(FLocalizaProduto(*c, codigo, {k.k1, k.k2, k.k3}, k.soAtivos, chave, k.tecla, &r), k.achou);
        EXPECT_EQ(chave, k.chave);
        EXPECT_EQ(codigo, QString::fromUtf8(k.codigoFinal));
        if (k.produto) {
            ASSERT_FALSE(r.vazio());
            EXPECT_EQ(r.primeira().texto(u"CODPROD"), QLatin1String(k.produto));
        }
    }
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(LocalizaPorChaveTest, VariantesDoQuadroEDaVendaAvisamNaSegundaOrdem)
{
    QString codigo = QStringLiteral("999"), chave;
    std::vector<Aviso> avisos;
    EXPECT_FALSE(FLocalizaProdutoDbx(*c, codigo, {cod, fab, ref}, chave, 13, avisos));
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].texto, QStringLiteral("Código não cadastrado !"));
    EXPECT_EQ(avisos[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << "the form shows it";
    avisos.clear();
    codigo = QStringLiteral("ref1");
    EXPECT_FALSE(FLocalizaProdutoDbx(*c, codigo, {cod, ref, fab}, chave, 13, avisos)); // not upper-cased
    codigo = QStringLiteral("REF1");
    EXPECT_TRUE(FLocalizaProdutoDbx(*c, codigo, {cod, ref, fab}, chave, 13, avisos));
    EXPECT_TRUE(avisos.empty()) << "only that key order warns";
    // The sale screens' variant words it without the blank.
    codigo = QStringLiteral("999");
    EXPECT_FALSE(FLocalizaProdutoVenda(*c, QStringLiteral("01"), codigo, {cod, fab, ref}, QStringLiteral("N"),
                                       chave, 13, avisos));
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].texto, QStringLiteral("Código não cadastrado!"));
    EXPECT_EQ(chave, ref);
    EXPECT_EQ(FChavesPesquisa(*c).Chave1, cod);
}

TEST_F(LocalizaPorChaveTest, PrecosDaFilial)
{
    const QString sql = FMontaSqlProduto(QStringLiteral("S"));
    const QStringList linhas = sql.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Select  PRODUTO.CODPROD, PRODUTO.DESCRICAO, ")));
    EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("PRODUTO.OBSERVACAO,")));
    EXPECT_EQ(linhas[0].count(QStringLiteral("PRODUTO.")), 146);
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("PRECOFILIAL.LUCRO, ")));
    EXPECT_TRUE(sql.contains(QStringLiteral("PRECOFILIAL.CODEMPRESA=:PCODEMPRESAPRECO")));
    EXPECT_TRUE(
        FMontaSqlProduto(QStringLiteral("N")).endsWith(QStringLiteral("Where PRODUTO.CodProd <> '0' ")));

    EXPECT_EQ(FTrocaPrecoFilial(
                  QStringLiteral("select PRODUTO.PRECO2, produto.lucrosubstrib, Produto.Descricao, "
                                 "Produto.LucroPrevisto, produto.precodolar, Produto.Preco_Anterior")),
              QStringLiteral("select PrecoFilial.Preco2, produto.lucrosubstrib, Produto.Descricao, "
                             "produto.lucroprevisto, produto.precodolar, produto.preco_anterior"));

    // In the caller's transaction, twice: one row.
    {
        db::Transacao t(*c);
        PGaranteFilialPreco(*c, QStringLiteral("01"), QStringLiteral("000123"));
        PGaranteFilialPreco(*c, QStringLiteral("01"), QStringLiteral("000123"));
        t.confirmar();
    }
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PRECOFILIAL")).primeira().inteiro(u"N"),
              1);

    auto cmd = c->preparar(FTrocaPrecoFilial(
        QStringLiteral("Select Produto.CodProd, Produto.Preco From Produto Left Join PrecoFilial On "
                       "PrecoFilial.CodProd = Produto.CodProd And PrecoFilial.CodEmpresa = :PCODEMPRESAPRECO "
                       "Where Produto.CodProd = :PCODPROD")));
    PAtribuiFilialPreco(cmd, QStringLiteral("01"));
    cmd.bind(u"PCODPROD", QStringLiteral("000123"));
    auto r = cmd.executar();
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_TRUE(r.primeira().nulo(u"PRECO")); // the branch row has no price yet
    c->executar(QStringLiteral("UPDATE PRECOFILIAL SET PRECO = 12.5"));
    EXPECT_EQ(cmd.executar().primeira().decimal(u"PRECO"), Decimal::doTexto(u"12.5"));
}

TEST_F(LocalizaPorChaveTest, AspasDigitadasSaoInofensivas)
{
    QString codigo = QStringLiteral("1' OR '1'='1"), chave;
    EXPECT_FALSE(FLocalizaProduto(*c, codigo, {ref, fab, cod}, false, chave, 13));
    codigo = QStringLiteral("X'); DELETE FROM PRODUTO; --");
    std::vector<Aviso> avisos;
    EXPECT_FALSE(FLocalizaProdutoDbx(*c, codigo, {ref, fab, cod}, chave, 13, avisos));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO")).primeira().inteiro(u"N"), 4);
}

// Among thousands of products every key is looked up through an index: a reference, a
// manufacturer's reference, and above all a text that is no product at all (every key and the
// grade bar codes tried) read no table whole.
TEST_F(LocalizaPorChaveTest, ChavesLidasPeloIndiceSemVarrerATabela)
{
    c->executarDireto(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 4000) DO BEGIN "
        "INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ATIVO) VALUES "
        "(LPAD(:I, 6, '0'), 'R' || :I, 'F' || :I, 'S'); "
        "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES (LPAD(:I, 6, '0'), '0001', '789' || :I); "
        "I = I + 1; END END"));
    controleGrade(true);
    struct Caso
    {
        const char *nome;
        std::function<bool(QString &, QString &)> busca;
        const char *digitado;
        bool achou;
    };
    const ChavesPesquisa refPrimeiro{ref, cod, fab}, codPrimeiro{cod, fab, ref};
    const Caso casos[] = {
        {"inexistente",
         [&](QString &t, QString &k) { return FLocalizaProduto(*c, t, refPrimeiro, false, k, 13); }, "NADA",
         false},
        {"referencia",
         [&](QString &t, QString &k) { return FLocalizaProduto(*c, t, refPrimeiro, true, k, 13); }, "R2500",
         true},
        {"barra da grade",
         [&](QString &t, QString &k) { return FLocalizaProduto(*c, t, refPrimeiro, true, k, 13); }, "7893100",
         true},
        {"fabricante",
         [&](QString &t, QString &k) { return FLocalizaProduto(*c, t, codPrimeiro, true, k, 13); }, "F2500",
         true},
        {"inexistente no quadro",
         [&](QString &t, QString &k) {
             std::vector<Aviso> avisos;
             return FLocalizaProdutoDbx(*c, t, codPrimeiro, k, 13, avisos);
         },
         "NADA", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        QString texto = QString::fromUtf8(k.digitado), chave;
        bool achou = false;
        const teste::Leituras produto = teste::leiturasDe(*c, QStringLiteral("PRODUTO"), [&] {
            const teste::Leituras grade =
                teste::leiturasDe(*c, QStringLiteral("PRODGRADE"), [&] { achou = k.busca(texto, chave); });
            EXPECT_EQ(grade.sequenciais, 0);
        });
        EXPECT_EQ(achou, k.achou);
        EXPECT_EQ(produto.sequenciais, 0);
        EXPECT_LE(produto.indexadas, 3);
    }
}
