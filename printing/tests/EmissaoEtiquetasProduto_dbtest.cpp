#include "printing/EmissaoEtiquetasProduto.h"
#include "printing/Etiquetas.h"
#include "printing/EtiquetasFolha.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(EmissaoEtiquetasProduto, FiltroEValidacao)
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
        EXPECT_EQ(v.texto, QString::fromUtf8(k.mensagem)) << k.codigo;
        EXPECT_EQ(v.produto.has_value(), v.aceita()) << k.codigo;
        if (v.recusada()) {
            EXPECT_EQ(v.tipo, shell::TipoMensagem::Aviso) << k.codigo;
            EXPECT_EQ(v.titulo, QStringLiteral("Atenção")) << k.codigo;
        }
    }
    EXPECT_EQ(FValidaProdutoGrade(*c, QStringLiteral("1")).produto->unidade, QStringLiteral("LT"));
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
    EXPECT_EQ(FValidaProdutoGrade(*c, QStringLiteral("1")).texto, QStringLiteral("Produto desativado!"));
    EXPECT_EQ(FValidaProdutoGrade(*c, QStringLiteral("2")).texto,
              QStringLiteral("Produto bloqueado para venda!"));

    FiltroEtiquetaProduto f;
    f.local = QStringLiteral("1");
    if (!temColuna("CODLOCAL")) {
        EXPECT_THROW(FAbreProdutos(*c, f), shell::ErroNegocio);
    }
}

namespace {
// The purchase and stock tables with exactly the columns the imports read.
void criaTabelasImportacao(db::Conexao &c)
{
    const std::pair<const char *, const char *> tabelas[] = {
        {"FORNECE", "CREATE TABLE FORNECE (CODFORNEC VARCHAR(6) NOT NULL PRIMARY KEY, NOME VARCHAR(60))"},
        {"NFENTRC",
         "CREATE TABLE NFENTRC (CODEMPRESA VARCHAR(2), CODFORNEC VARCHAR(6), NUMERONF VARCHAR(10), "
         "DT_EMISSAO DATE, DT_ENTRADA DATE)"},
        {"NFENTRI",
         "CREATE TABLE NFENTRI (CODEMPRESA VARCHAR(2), CODFORNEC VARCHAR(6), NUMERONF VARCHAR(10), "
         "CODPROD VARCHAR(6), CODGRADE VARCHAR(4), QTDUNIDSAIDA NUMERIC(18,4))"},
        {"MVENTSAI", "CREATE TABLE MVENTSAI (CODEMPRESA VARCHAR(2), CODGRADE VARCHAR(4), DOCUMENTO "
                     "VARCHAR(10), DT_MOVIMENTO DATE, TIPOMOV VARCHAR(1), "
                     "CODPROD VARCHAR(6), QUANTIDADE NUMERIC(18,4))"}};
    for (const auto &[nome, ddl] : tabelas)
        if (!shell::FExisteTabela(c, QString::fromLatin1(nome)))
            c.executarDireto(QString::fromLatin1(ddl));
    // The stock steps make the purchase items without the sale-unit quantity.
    if (!shell::FExisteCampo(c, QStringLiteral("NFENTRI"), QStringLiteral("QTDUNIDSAIDA")))
        c.executarDireto(QStringLiteral("ALTER TABLE NFENTRI ADD QTDUNIDSAIDA NUMERIC(18,4)"));
    c.confirmarTransacao();
}
} // namespace

TEST(EmissaoEtiquetasProduto, ImportaNotaEMovimento)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    // Before the purchase and stock tables exist there is nothing to import.
    EXPECT_TRUE(FListaNotasEntrada(*c, {}, {}, {}, QStringLiteral("01")).empty());
    EXPECT_TRUE(FListaMovimentos(*c, {}, {}, {}, {}).empty());

    criaTabelasImportacao(*c);
    for (
        const char *s :
        {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'GASOLINA', 'LT')",
         "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000002', 'ETANOL', 'LT')",
         "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'BETA DISTRIBUIDORA')",
         "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000003', 'ALFA PETROLEO')",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, DT_ENTRADA) VALUES ('01', "
         "'000007', '100', '2026-03-01', '2026-03-02')",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, DT_ENTRADA) VALUES ('01', "
         "'000003', '200', '2026-03-05', '2026-03-06')",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, DT_ENTRADA) VALUES ('02', "
         "'000003', '300', '2026-03-05', '2026-03-06')",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, DT_ENTRADA) VALUES ('01', "
         "'000003', '400', '2025-01-05', '2025-01-06')",
         "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QTDUNIDSAIDA) VALUES "
         "('01', "
         "'000003', '200', '000002', '', 2.6)",
         "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QTDUNIDSAIDA) VALUES "
         "('01', "
         "'000003', '200', '000001', '', 12)",
         "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QTDUNIDSAIDA) VALUES "
         "('02', "
         "'000003', '200', '000001', '', 99)",
         "INSERT INTO MVENTSAI (CODEMPRESA, CODGRADE, DOCUMENTO, DT_MOVIMENTO, TIPOMOV, CODPROD, QUANTIDADE) "
         "VALUES ('01', '0000', 'D1', "
         "'2026-04-01', 'E', '000001', 3.5)",
         "INSERT INTO MVENTSAI (CODEMPRESA, CODGRADE, DOCUMENTO, DT_MOVIMENTO, TIPOMOV, CODPROD, QUANTIDADE) "
         "VALUES ('01', '0000', 'D1', "
         "'2026-04-01', 'E', '000002', 1.2)",
         "INSERT INTO MVENTSAI (CODEMPRESA, CODGRADE, DOCUMENTO, DT_MOVIMENTO, TIPOMOV, CODPROD, QUANTIDADE) "
         "VALUES ('01', '0000', 'D1', "
         "'2026-04-02', 'S', '000002', 7)",
         "INSERT INTO MVENTSAI (CODEMPRESA, CODGRADE, DOCUMENTO, DT_MOVIMENTO, TIPOMOV, CODPROD, QUANTIDADE) "
         "VALUES ('01', '0000', 'D2', "
         "'2026-04-03', 'S', '000001', 1)"})
        c->executar(QString::fromLatin1(s));
    c->confirmarTransacao();

    // Only the current branch and the period; by supplier name; the supplier filter is padded.
    const auto notas =
        FListaNotasEntrada(*c, QDate(2026, 3, 1), QDate(2026, 3, 31), {}, QStringLiteral("01"));
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0].nomeFornecedor, QStringLiteral("ALFA PETROLEO"));
    EXPECT_EQ(notas[0].numeroNf, QStringLiteral("200"));
    EXPECT_EQ(notas[0].emissao, QDate(2026, 3, 5));
    EXPECT_EQ(FListaNotasEntrada(*c, {}, {}, QStringLiteral("7"), QStringLiteral("01")).size(), 1u);
    EXPECT_EQ(FListaNotasEntrada(*c, {}, {}, {}, QStringLiteral("01")).size(),
              3u); // empty dates: every period
    EXPECT_TRUE(FListaNotasEntrada(*c, {}, {}, QStringLiteral("3' OR '1'='1"), QStringLiteral("01")).empty());

    // Items of that invoice only (not the other branch's), by code; counts from the invoice
    // rounded to whole labels, or the default.
    const auto itens = PImportaNotaFiscal(*c, notas[0], true, 1);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].produto.codProd, QStringLiteral("000001"));
    EXPECT_EQ(itens[0].produto.descricao, QStringLiteral("GASOLINA"));
    EXPECT_EQ(itens[0].quantidade, 12);
    EXPECT_EQ(itens[1].quantidade, 3);
    for (const auto &i : PImportaNotaFiscal(*c, notas[0], false, 4))
        EXPECT_EQ(i.quantidade, 4);

    const auto docs = FListaMovimentos(*c, {}, {}, {}, {});
    EXPECT_EQ(docs.size(), 3u); // grouped by document, date and type
    EXPECT_EQ(FListaMovimentos(*c, {}, {}, QStringLiteral("D1"), QStringLiteral("e")).size(), 1u);
    EXPECT_EQ(FListaMovimentos(*c, QDate(2026, 4, 2), QDate(2026, 4, 3), {}, {}).size(), 2u);
    const auto mov = PImportaMovimento(*c, {QStringLiteral("D1"), QStringLiteral("E"), QDate(2026, 4, 1)});
    ASSERT_EQ(mov.size(), 2u);
    std::vector<int> qtds;
    for (const auto &m : mov)
        qtds.push_back(m.quantidade);
    std::sort(qtds.begin(), qtds.end());
    EXPECT_EQ(qtds, (std::vector<int>{1, 4})); // 1.2 and 3.5 to the nearest whole number

    for (const auto &[letra, texto] : std::vector<std::pair<const char *, const char *>>{
             {"E", "Entrada"}, {"s", "Saída"}, {"C", "Compra"}, {"X", ""}, {"", ""}})
        EXPECT_EQ(FDescricaoTipoMovimento(QString::fromLatin1(letra)), QString::fromUtf8(texto)) << letra;
}

TEST(EmissaoEtiquetasProduto, GradesDoFiltro)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    // The grade tables come with the product area; made here when still missing.
    if (!shell::FExisteCampo(*c, QStringLiteral("PRODUTO"), QStringLiteral("GRADE")))
        c->executarDireto(QStringLiteral("ALTER TABLE PRODUTO ADD GRADE INTEGER"));
    if (!shell::FExisteTabela(*c, QStringLiteral("GRADE")))
        c->executarDireto(QStringLiteral("CREATE TABLE GRADE (CODGRADE VARCHAR(4), DESCRICAO VARCHAR(30))"));
    if (!shell::FExisteTabela(*c, QStringLiteral("SUBGRADE")))
        c->executarDireto(QStringLiteral(
            "CREATE TABLE SUBGRADE (CODSUBGRADE VARCHAR(2), DESCSUBGRADE VARCHAR(30), TIPODIVISAO INTEGER)"));
    c->confirmarTransacao();
    for (const char *s :
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'CAMISA', 1)",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'OLEO', 0)",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000003', 'TENIS', 3)",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0001')",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0002')",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0102')",
          "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')",
          "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'PRETO', 1)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', '42', 2)",
          // Sub-grade codes are unique across both divisions.
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'BRANCO', 1)"})
        c->executar(QString::fromLatin1(s));
    c->confirmarTransacao();

    FiltroEtiquetaProduto f;
    f.numerica = true;
    EXPECT_EQ(FAbreProdutos(*c, f).size(), 3u); // without grade control one row per product

    c->executar(QStringLiteral("UPDATE PARAFAT SET CONTROLEGRADE = 'S'"));
    c->confirmarTransacao();
    const auto v = FAbreProdutos(*c, f);
    ASSERT_EQ(v.size(), 4u);
    const std::vector<std::pair<QString, QString>> esperado{
        {"0001", "AZUL"}, {"0002", "VERDE"}, {"", "GRADE PADRÃO"}, {"0102", "PRETO 42"}};
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].codGrade, esperado[i].first) << i;
        EXPECT_EQ(v[i].descGrade, esperado[i].second) << i;
    }
}

TEST(EmissaoEtiquetasProduto, RegistrosDasFolhas)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, PRECO) VALUES "
                               "('000001', 'CAMISA', '111', 100)"));
    if (!shell::FExisteCampo(*c, QStringLiteral("PRODGRADE"), QStringLiteral("PRECOGRADE")))
        c->executarDireto(QStringLiteral("ALTER TABLE PRODGRADE ADD PRECOGRADE NUMERIC(18,4)"));
    c->confirmarTransacao();
    c->executar(
        QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE) VALUES ('000001', "
                       "'0002', '7891234567895', 120)"));
    c->confirmarTransacao();
    ProdutoEtiqueta comGrade{
        QStringLiteral("000001"), {}, {}, QStringLiteral("0002"), QStringLiteral("AZUL")};
    ProdutoEtiqueta semGrade{QStringLiteral("000001"), {}, {}, {}, {}};
    ProdutoEtiqueta inexistente{QStringLiteral("000099"), {}, {}, {}, {}};
    const auto regs = registrosEtiquetasFolha(*c, {{comGrade, 2}, {semGrade, 1}, {inexistente, 5}}, 1,
                                              QStringLiteral("00"));
    ASSERT_EQ(regs.size(), 4u); // one skipped position, two and one labels, the unknown product left out
    EXPECT_TRUE(regs[0].isEmpty());
    EXPECT_EQ(regs[1].value(QStringLiteral("REFERENCIA")).toString(), QStringLiteral("7891234567895"));
    EXPECT_EQ(regs[1].value(QStringLiteral("DESCGRADE")).toString(), QStringLiteral("AZUL"));
    const auto preco = [&](size_t i, const char *campo) {
        return regs[i].value(QString::fromLatin1(campo)).value<Decimal>();
    };
    EXPECT_EQ(preco(1, "PRECO15DESC"), D("85")); // of the product's price
    EXPECT_EQ(preco(1, "PRECO"), D("120"));      // the grade's own price
    EXPECT_EQ(preco(3, "PRECO"), D("100"));

    // Exact: 15 % off 19,90 is 16,915, which a double holds as 16,91499...
    c->executar(QStringLiteral("UPDATE PRODUTO SET PRECO = 19.9 WHERE CODPROD = '000001'"));
    const auto exatos = registrosEtiquetasFolha(*c, {{semGrade, 1}}, 0, QStringLiteral("00"));
    ASSERT_EQ(exatos.size(), 1u);
    EXPECT_EQ(exatos[0].value(QStringLiteral("PRECO15DESC")).value<Decimal>(), D("16.915"));
    EXPECT_EQ(regs[3].value(QStringLiteral("REFERENCIA")).toString().trimmed(), QStringLiteral("111"));
}

TEST(EmissaoEtiquetasProduto, CodigoDigitadoNoLayoutPersonalizado)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA) VALUES "
                               "('000001', 'CAMISA', 'REF-9')"));
    c->confirmarTransacao();
    LayoutEtiqueta l;
    // Without the code among its fields the reference is the key.
    l.comando =
        PMontaComando({QStringLiteral("PRODUTO.DESCRICAO"), QStringLiteral("PRODUTO.REFERENCIA")}, false);
    EXPECT_EQ(FColunaChavePersonalizada(l), 1);
    const auto ok = FValidaProdutoPersonalizado(*c, l, QStringLiteral("REF-9"), QStringLiteral("00"));
    EXPECT_TRUE(ok.aceita());
    EXPECT_EQ(ok.valores, (QStringList{QStringLiteral("CAMISA"), QStringLiteral("REF-9")}));
    for (const char *valor : {"REF-8", "", "x' OR '1'='1"}) {
        const auto v = FValidaProdutoPersonalizado(*c, l, QString::fromLatin1(valor), QStringLiteral("00"));
        EXPECT_EQ(v.texto, QStringLiteral("Código não cadastrado!")) << valor;
        EXPECT_EQ(v.titulo, QStringLiteral("Atenção")) << valor;
        EXPECT_TRUE(v.valores.isEmpty()) << valor;
    }
    l.comando = PMontaComando({QStringLiteral("PRODUTO.DESCRICAO")}, false);
    EXPECT_EQ(FColunaChavePersonalizada(l), -1);
}
