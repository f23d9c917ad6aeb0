#include "printing/EmissaoEtiquetasProduto.h"

#include "shell/ErroNegocio.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace impressao;

namespace {
QStringList codigos(const std::vector<ProdutoEtiqueta> &v)
{
    QStringList r;
    for (const auto &p : v)
        r << p.codProd;
    return r;
}
} // namespace

TEST(EmissaoEtiquetasProduto, FiltroValidacaoEQuantidade)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const char *s :
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'GASOLINA', 'LT')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000002', 'ETANOL', 'LT')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000010', 'OLEO', 'UN')"})
        c->executar(QString::fromLatin1(s));
    c->confirmarTransacao();

    FiltroEtiquetaProduto f;
    EXPECT_EQ(codigos(FAbreProdutos(*c, f)), (QStringList{"000002", "000001", "000010"}));
    f.inicio = QStringLiteral("F");
    f.fim = QStringLiteral("G"); // "GZZZ" takes GASOLINA
    EXPECT_EQ(codigos(FAbreProdutos(*c, f)), QStringList{"000001"});
    f = {};
    f.numerica = true;
    f.inicio = QStringLiteral("2");
    EXPECT_EQ(codigos(FAbreProdutos(*c, f)), (QStringList{"000002", "000010"}));
    // Typed text is a value, never SQL.
    f.fim = QStringLiteral("9' OR '1'='1");
    EXPECT_TRUE(FAbreProdutos(*c, f).empty());

    struct Caso
    {
        const char *codigo, *mensagem;
    } casos[] = {{"1", ""}, {"000002", ""}, {"77", "Código não cadastrado!"}, {"", "Código não cadastrado!"}};
    for (const Caso &k : casos) {
        const ValidacaoProduto v = FValidaProdutoGrade(*c, QString::fromUtf8(k.codigo));
        EXPECT_EQ(v.mensagem, QString::fromUtf8(k.mensagem)) << k.codigo;
        EXPECT_EQ(v.produto.has_value(), v.mensagem.isEmpty()) << k.codigo;
    }
    EXPECT_EQ(FValidaProdutoGrade(*c, QStringLiteral("1")).produto->unidade, QStringLiteral("LT"));

    for (const auto &[texto, msg] :
         std::vector<std::pair<const char *, const char *>>{{"3", ""},
                                                            {"", "Quantidade não pode ficar em branco!"},
                                                            {"0", "Quantidade deve ser maior que zero!"},
                                                            {"-2", "Quantidade deve ser maior que zero!"}})
        EXPECT_EQ(validaQuantidadeEtiquetas(QString::fromUtf8(texto)), QString::fromUtf8(msg)) << texto;
}

TEST(EmissaoEtiquetasProduto, DesativadoBloqueadoEFiltroSemColuna)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const auto temColuna = [&](const char *col) {
        return !c->consultar(
                     QStringLiteral("SELECT 1 AS X FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                    "'PRODUTO' AND TRIM(RDB$FIELD_NAME) = :C"),
                     {{QStringLiteral("C"), QString::fromLatin1(col)}})
                    .vazio();
    };
    for (const char *col : {"ATIVO", "PRODBLOQUEADO"})
        if (!temColuna(col))
            c->executarDireto(
                QStringLiteral("ALTER TABLE PRODUTO ADD %1 VARCHAR(1)").arg(QString::fromLatin1(col)));
    c->executar(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, ATIVO, PRODBLOQUEADO) VALUES ('000001', 'N', 'N')"));
    c->executar(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, ATIVO, PRODBLOQUEADO) VALUES ('000002', 'S', 'S')"));
    c->confirmarTransacao();
    EXPECT_EQ(FValidaProdutoGrade(*c, QStringLiteral("1")).mensagem, QStringLiteral("Produto desativado!"));
    EXPECT_EQ(FValidaProdutoGrade(*c, QStringLiteral("2")).mensagem,
              QStringLiteral("Produto bloqueado para venda!"));

    FiltroEtiquetaProduto f;
    f.local = QStringLiteral("1");
    if (!temColuna("CODLOCAL"))
        EXPECT_THROW(FAbreProdutos(*c, f), shell::ErroNegocio);
}
