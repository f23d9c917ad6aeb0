#include "products/LocalizaPorChave.h"
#include "products/NumeracaoProduto.h"
#include "products/PesquisaProduto.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/PlanoConsulta.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

// A few products covering what the search must tell apart: prefixes, words across the three
// descriptions, inactive and "P" codes, branch-coded codes, grades with and without stock rows.
const char *const fixture[] = {
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, DESCRICAO3, REFERENCIA, REFFABRICANTE, "
    "UNIDADESAIDA, PRECO, ATIVO, CODGRUPO, EMBALAGEM, CAMPOLIVRE1, DATAINIPROMO, DATAFIMPROMO) VALUES "
    "('000001', 'PARAFUSO 10MM', 'ACO', 'X', 'REF001', '1234567890123456789X', 'UN', 1.50, 'S', '001', "
    "'CX', 'B', '2026-12-01', '2026-12-31')",
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, REFERENCIA, UNIDADESAIDA, PRECO, ATIVO) VALUES "
    "('000002', 'PORCA 10', 'ZINCO', 'REF002', 'PC', 0.20, 'S')",
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, DESCRICAO3, REFERENCIA, ATIVO) VALUES "
    "('000003', 'ARRUELA PAR', 'LISA', '10 UNIDADES', 'REF003', 'S')",
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000004', 'PARAFUSO VELHO', 'N')",
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('P00001', 'PARAFUSO PROVISORIO', 'S')",
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('010001', 'PARAFUSO DA FILIAL', 'S')",
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('110002', 'PARAFUSO DO ESQUEMA E', 'S')",
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, ATIVO) VALUES ('000005', 'O''REILLY', 'PAR', 'S')",
    "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'FERRAGENS')",
    "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES "
    "('000001', '01', '0001', 10, 1)",
    "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES "
    "('000001', '01', '0002', 2.5, 0)",
    "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES "
    "('000001', '02', '0001', 99, 0)",
};

class PesquisaProdutoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *s : fixture)
            cx->executar(QString::fromUtf8(s));
        const CatalogoProduto cat = FCatalogoProduto(*cx);
        base.colunasProduto = cat.colunas;
        base.colunasBlob = cat.blobs;
        base.empresa = QStringLiteral("01");
        base.dataMov = QDate(2026, 12, 28);
    }

    QStringList codigos(const ConsultaMontada &c)
    {
        QStringList l;
        for (const db::Linha &x : c.executa(*cx))
            l << x.texto(u"CODPROD").trimmed();
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    PedidoPesquisaProduto base;
};

// Without a configuration row the grid gets exactly the six columns every caller reads.
TEST_F(PesquisaProdutoTest, SemConfiguracaoSeisColunas)
{
    const ConsultaMontada c = FMontaPesquisaProduto(base);
    const db::Resultado r = c.executa(*cx);
    ASSERT_NE(r.colunas(), nullptr);
    EXPECT_EQ(r.colunas()->nomes(),
              (QStringList{"CODPROD", "DESCRICAO", "DESCRICAO2", "UNIDADESAIDA", "REFERENCIA", "PRECO"}));
    EXPECT_FALSE(c.sql.contains(QLatin1String("JOIN")));
}

// The modes and their texts: prefixes, containment, words in order across the descriptions, the
// lengths each mode cuts the text to, and the codes never listed.
TEST_F(PesquisaProdutoTest, ModosDePesquisa)
{
    const struct
    {
        ModoPesquisa modo;
        const char *texto;
        QStringList esperados;
    } casos[] = {
        {ModoPesquisa::Nome, "par", {"000001", "010001", "110002"}},
        {ModoPesquisa::Nome, "", {"000001", "000002", "000003", "000005", "010001", "110002"}},
        {ModoPesquisa::Nome, "PARAFUSO 10MM E MAIS", {}},
        {ModoPesquisa::Contendo, "10", {"000001", "000002"}},
        {ModoPesquisa::ContendoTodas, "PAR 10", {"000001", "000003"}},
        {ModoPesquisa::ContendoTodas, "10 PAR", {}},
        {ModoPesquisa::Referencia, " ref00 ", {"000001", "000002", "000003"}},
        // 25 characters: the reference mode uses 20 of them.
        {ModoPesquisa::Referencia, "REF001XXXXXXXXXXXXXXXXXXX", {}},
        // The manufacturer's reference is cut to 19: the 20th character typed differently still
        // matches.
        {ModoPesquisa::RefFabricante, "1234567890123456789YZZZZZ", {"000001"}},
        {ModoPesquisa::RefFabricante, "123456789012345678Y", {}},
        {ModoPesquisa::Descricao2, "zin", {"000002"}},
        {ModoPesquisa::Descricao3, "10 UN", {"000003"}},
        // A quote typed is only ever a value.
        {ModoPesquisa::Nome, "O'REI", {"000005"}},
        {ModoPesquisa::Contendo, "' OR 1=1 --", {}},
    };
    for (const auto &k : casos) {
        PedidoPesquisaProduto p = base;
        p.modo = k.modo;
        p.texto = QString::fromUtf8(k.texto);
        EXPECT_EQ(codigos(FMontaPesquisaProduto(p)), k.esperados) << k.texto;
    }
}

TEST_F(PesquisaProdutoTest, EsquemasDeCodigoFilialEFilialAtiva)
{
    const struct
    {
        const char *codEmpresaProd; // PARACAD
        int esquema;
        bool somenteFilialAtiva;
        QStringList esperados;
    } casos[] = {
        {"", CodigoGeral, false, {"000001", "010001", "110002"}},
        {"M", CodigoDigitado, false, {"000001", "010001", "110002"}},
        {"S", CodigoFilial, false, {"010001"}},
        {"E", CodigoFilialUmDigito, false, {"110002"}},
        {"X", CodigoGeral, true, {"010001"}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.codEmpresaProd);
        PedidoPesquisaProduto p = base;
        p.texto = QStringLiteral("PARAFUSO");
        p.esquemaCodigo = FEsquemaCodigo(QString::fromLatin1(k.codEmpresaProd));
        EXPECT_EQ(p.esquemaCodigo, k.esquema);
        p.somenteFilialAtiva = k.somenteFilialAtiva;
        EXPECT_EQ(codigos(FMontaPesquisaProduto(p)), k.esperados);
    }
}

// A stock column joins the branch: one row per grade there, a product without rows still listed.
TEST_F(PesquisaProdutoTest, ColunasDeEstoqueUmaLinhaPorGrade)
{
    PedidoPesquisaProduto p = base;
    p.campos = QStringLiteral("CODPROD#DESCRICAO#ESTOQUE#DISPONIVEL#CODGRUPO#PR#");
    p.texto = QStringLiteral("P");
    const ConsultaMontada c = FMontaPesquisaProduto(p);
    EXPECT_TRUE(c.sql.contains(QLatin1String("LEFT JOIN COMPPROD")));
    EXPECT_TRUE(c.sql.contains(QLatin1String("LEFT JOIN GRUPROD")));
    EXPECT_FALSE(c.sql.contains(QLatin1String("CADFABR")));
    QStringList linhas;
    for (const db::Linha &l : c.executa(*cx))
        linhas << QStringList{l.texto(u"CODPROD"), l.texto(u"CODGRADE"),
                              l.nulo(u"DISPONIVEL") ? QString() : FFormataEstoque(l.decimal(u"DISPONIVEL")),
                              l.texto(u"GRUPO"), l.texto(u"PR")}
                      .join(QLatin1Char('/'));
    linhas.sort(); // the grades of a product come in any order
    EXPECT_EQ(linhas, (QStringList{"000001/0001/9,00/FERRAGENS/1", "000001/0002/2,50/FERRAGENS/1",
                                   "000002//// ", "010001//// ", "110002//// "}));
}

// Every order item runs; the description order differs from the code order.
TEST_F(PesquisaProdutoTest, Ordens)
{
    const QStringList clausulas{
        " ORDER BY PRODUTO.CODPROD",
        " ORDER BY PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO3",
        " ORDER BY PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO",
        " ORDER BY PRODUTO.DESCRICAO3, PRODUTO.DESCRICAO",
        " ORDER BY PRODUTO.REFERENCIA",
        " ORDER BY PRODUTO.REFFABRICANTE, PRODUTO.DESCRICAO",
        " ORDER BY PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO3, PRODUTO.CAMPOLIVRE1, "
        "PRODUTO.EMBALAGEM",
    };
    for (int i = 0; i < clausulas.size(); ++i) {
        PedidoPesquisaProduto p = base;
        p.ordem = i;
        const ConsultaMontada c = FMontaPesquisaProduto(p);
        EXPECT_TRUE(c.sql.endsWith(clausulas[i])) << i;
        EXPECT_EQ(codigos(c).size(), 6) << i;
    }
    EXPECT_EQ(FOrdemPesquisa(9), clausulas[0]);
    PedidoPesquisaProduto p = base;
    p.ordem = 1;
    EXPECT_EQ(codigos(FMontaPesquisaProduto(p)),
              (QStringList{"000003", "000005", "000001", "010001", "110002", "000002"}));
}

class DetalhesTest : public PesquisaProdutoTest
{
protected:
    void SetUp() override
    {
        PesquisaProdutoTest::SetUp();
        for (const char *s :
             {"INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('000001', '000002')",
              "INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('000002', '000001')",
              "INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('000001', '000003')",
              "INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('000005', '000001')",
              "INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('0001', 'MOTOR')",
              "INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('0002', 'FREIO')",
              "INSERT INTO PRODAPLIC (CODPROD, CODAPLIC) VALUES ('000001', '0001')",
              "INSERT INTO PRODAPLIC (CODPROD, CODAPLIC) VALUES ('000003', '0001')",
              "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')",
              "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0001')",
              "UPDATE PRODUTO SET GRADE = 3 WHERE CODPROD = '000003'",
              "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)",
              "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'AZUL', 2)",
              "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0102')",
              "INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('R-VELHA', 'REF001')"})
            cx->executar(QString::fromUtf8(s));
    }
};

TEST_F(DetalhesTest, EstoqueGradeEReferenciaAntiga)
{
    EXPECT_EQ(FFormataEstoque(FEstoqueFilial(*cx, QStringLiteral("01"), QStringLiteral("000001"))),
              S("12,50"));
    EXPECT_EQ(FFormataEstoque(FEstoqueFilial(*cx, QStringLiteral("01"), QStringLiteral("000002"))),
              S("0,00"));
    EXPECT_EQ(FSegundaFilial(*cx, QStringLiteral("01")), S("00"));
    const struct
    {
        const char *produto, *grade, *descricao;
    } grades[] = {
        {"000001", "", "0000 - Grade Padrão"},     {"000001", "0001", "0001 - AZUL"},
        {"000001", "0009", "0000 - Grade Padrão"}, {"000003", "0102", "0102 - P  AZUL"},
        {"999999", "0001", "0000 - Grade Padrão"},
    };
    for (const auto &g : grades)
        EXPECT_EQ(FDescricaoGrade(*cx, QString::fromLatin1(g.produto), QString::fromLatin1(g.grade)),
                  S(g.descricao))
            << g.produto << " " << g.grade;
    EXPECT_EQ(FVerificaReferenciaAntiga(*cx, QStringLiteral(" R-VELHA ")), S("REF001"));
    EXPECT_EQ(FVerificaReferenciaAntiga(*cx, QStringLiteral("REF001")), QString());
    EXPECT_EQ(FVerificaReferenciaAntiga(*cx, QStringLiteral("")), QString());
    EXPECT_EQ(FMensagemReferenciaNova(QStringLiteral("REF001")),
              S("- Existe uma nova referencia para este produto \r- Nova Referencia: REF001"));
}

// Pairs registered both ways still list each similar once; the similar mode lists those codes.
TEST_F(DetalhesTest, SimilaresUmaVezCada)
{
    const QStringList similares = FSimilares(*cx, QStringLiteral("000001"));
    EXPECT_EQ(QStringList(similares).size(), 3);
    EXPECT_TRUE(similares.contains(QStringLiteral("000002")));
    EXPECT_TRUE(similares.contains(QStringLiteral("000003")));
    EXPECT_TRUE(similares.contains(QStringLiteral("000005")));
    EXPECT_FALSE(similares.contains(QStringLiteral("000001")));
    CacheSimilares cache(*cx);
    EXPECT_TRUE(cache.FTemSimilar(QStringLiteral("000001")));
    EXPECT_FALSE(cache.FTemSimilar(QStringLiteral("010001")));
    cx->executar(QStringLiteral("INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('010001', '000001')"));
    EXPECT_FALSE(cache.FTemSimilar(QStringLiteral("010001"))) << "asked once per dialog";

    PedidoPesquisaProduto p = base;
    p.similares = similares;
    p.texto = QStringLiteral("nothing typed counts");
    EXPECT_EQ(codigos(FMontaPesquisaProduto(p)), (QStringList{"000002", "000003", "000005"}));
    p.similares = QStringList{};
    EXPECT_EQ(codigos(FMontaPesquisaProduto(p)), QStringList{});
}

TEST_F(DetalhesTest, Aplicacoes)
{
    const auto lista = FListaAplicacoes(*cx);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].first, S("0000"));
    EXPECT_EQ(lista[0].second, S("<TODOS>"));
    EXPECT_EQ(lista[1].second, S("FREIO"));
    EXPECT_EQ(FAplicacoes(*cx, QStringLiteral("000001")), QStringList{"MOTOR"});
    EXPECT_EQ(FAplicacoes(*cx).size(), 2);
    EXPECT_TRUE(FAplicacoes(*cx, QStringLiteral("000002")).isEmpty());
    const struct
    {
        const char *aplicacao;
        QStringList esperados;
    } casos[] = {
        {"0001", {"000001", "000003"}},
        {"0002", {}},
        {"0000", {"000001", "000002", "000003", "000005", "010001", "110002"}},
        {"", {"000001", "000002", "000003", "000005", "010001", "110002"}},
    };
    for (const auto &k : casos) {
        PedidoPesquisaProduto p = base;
        p.aplicacao = QString::fromLatin1(k.aplicacao);
        EXPECT_EQ(codigos(FMontaPesquisaProduto(p)), k.esperados) << k.aplicacao;
    }
    cx->executar(QStringLiteral("DELETE FROM PRODAPLIC"));
    cx->executar(QStringLiteral("DELETE FROM APLICACOES"));
    EXPECT_TRUE(FListaAplicacoes(*cx).empty()) << "no applications: no filter offered";
}

// The product form's list: prefix of the description, inactive products too, the stock summed
// over the branch's grades.
TEST_F(PesquisaProdutoTest, ConsultaDoCadastro)
{
    PedidoPesquisaProduto p = base;
    p.campos = QStringLiteral("DESCRICAO#ESTOQUE#PR#");
    p.texto = QStringLiteral("par");
    const ConsultaMontada c = FMontaConsultaProdutos(p);
    EXPECT_TRUE(c.sql.contains(QLatin1String("GROUP BY PRODUTO.CODPROD, ")));
    QStringList linhas;
    for (const db::Linha &l : c.executa(*cx))
        linhas << l.texto(u"CODPROD") + QLatin1Char('/') + FFormataEstoque(l.decimal(u"ESTOQUE")) +
                      QLatin1Char('/') + l.texto(u"PR");
    EXPECT_EQ(linhas, (QStringList{"000001/12,50/1", "000004/0,00/ ", "010001/0,00/ ", "110002/0,00/ "}));

    // Every order groups well.
    for (int ordem = 0; ordem <= 6; ++ordem) {
        p.ordem = ordem;
        EXPECT_NO_THROW(FMontaConsultaProdutos(p).executa(*cx)) << ordem;
    }

    // Nothing configured: every column but the blobs, the code first.
    p.campos.clear();
    const db::Resultado todas = FMontaConsultaProdutos(p).executa(*cx);
    ASSERT_NE(todas.colunas(), nullptr);
    EXPECT_EQ(todas.colunas()->nomes().first(), S("CODPROD"));
    EXPECT_EQ(todas.colunas()->nomes().count(QStringLiteral("CODPROD")), 1);
    EXPECT_FALSE(todas.colunas()->nomes().contains(QStringLiteral("OBSERVACAO")));
    EXPECT_TRUE(todas.colunas()->nomes().contains(QStringLiteral("DESCRICAO3")));

    // Per-branch prices come from the branch's row.
    cx->executar(
        QStringLiteral("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('01', '000001', 7)"));
    p.campos = QStringLiteral("DESCRICAO#PRECO#ESTOQUE#");
    p.precoPorFilial = true;
    p.ordem = 0;
    const db::Resultado r = FMontaConsultaProdutos(p).executa(*cx);
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().decimal(u"PRECO"), D("7"));
    PedidoPesquisaProduto s = base;
    s.precoPorFilial = true;
    s.texto = QStringLiteral("PARAFUSO 10");
    const db::Resultado rs = FMontaPesquisaProduto(s).executa(*cx);
    ASSERT_EQ(rs.quantidade(), 1);
    EXPECT_EQ(rs.primeira().decimal(u"PRECO"), D("7"));
}

// The prefix modes walk an index.
TEST_F(PesquisaProdutoTest, PrefixoUsaIndice)
{
    for (ModoPesquisa m : {ModoPesquisa::Nome, ModoPesquisa::Referencia, ModoPesquisa::RefFabricante,
                           ModoPesquisa::Descricao2, ModoPesquisa::Descricao3}) {
        PedidoPesquisaProduto p = base;
        p.modo = m;
        p.ordem = 1;
        const QString plano = teste::planoConsulta(banco.parametros(), FMontaPesquisaProduto(p).sql);
        EXPECT_TRUE(plano.contains(QLatin1String("INDEX")) ||
                    plano.contains(QLatin1String("ORDER PRODUTO_DESC")))
            << plano.toStdString();
        EXPECT_FALSE(plano.contains(QLatin1String("NATURAL"))) << plano.toStdString();
    }
}

// The sale screens' lookup reads every column the product tables have, its prices from the
// branch's row with per-branch prices.
TEST_F(PesquisaProdutoTest, LocalizaParaVendaLeTodasAsColunas)
{
    cx->executar(QStringLiteral(
        "UPDATE PRODUTO SET CFOPDENTROUF = '5102', FARMACIAPOPULAR = 'S' WHERE CODPROD = '000001'"));
    cx->executar(
        QStringLiteral("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('01', '000001', 3.25)"));
    const produtos::ChavesPesquisa chaves{QString::fromUtf8(produtos::ChaveCodigoProduto),
                                          QString::fromUtf8(produtos::ChaveReferencia),
                                          QString::fromUtf8(produtos::ChaveReferenciaFabricante)};
    for (const char *porFilial : {"N", "S"}) {
        QString codigo = QStringLiteral("1"), chave;
        db::Resultado r;
        std::vector<shell::Aviso> avisos;
        ASSERT_TRUE(produtos::FLocalizaProdutoVenda(*cx, QStringLiteral("01"), codigo, chaves,
                                                    QLatin1String(porFilial), chave, 13, avisos, &r))
            << porFilial;
        ASSERT_NE(r.colunas(), nullptr);
        for (const QString &col : base.colunasProduto)
            EXPECT_GE(r.colunas()->indice(col), 0) << col.toStdString();
        EXPECT_EQ(r.primeira().texto(u"CFOPDENTROUF"), S("5102"));
        EXPECT_EQ(r.primeira().decimal(u"PRECO"), D(porFilial[0] == 'S' ? "3.25" : "1.50"));
    }
    QString inativo = QStringLiteral("4"), chave;
    std::vector<shell::Aviso> avisos;
    EXPECT_FALSE(produtos::FLocalizaProdutoVenda(*cx, QStringLiteral("01"), inativo, chaves,
                                                 QStringLiteral("N"), chave, 13, avisos));
    EXPECT_TRUE(avisos.empty()) << "under the code-first key order only the form's refusal follows";
}

TEST_F(PesquisaProdutoTest, QuadroDoProduto)
{
    for (const char *x :
         {"DELETE FROM PARAPESQ",
          "INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) VALUES ('Código Produto', 'Referência', "
          "'Referência Fabricante')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('P00012', 'PROVISORIO', 'S')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('S00007', 'SERVICO', 'S')",
          "UPDATE PRODUTO SET PRODBLOQUEADO = 'S' WHERE CODPROD = '000002'"})
        cx->executar(QString::fromUtf8(x));
    EXPECT_EQ(FCompletaCodigoProduto(QStringLiteral("P12")), S("P00012"));
    EXPECT_EQ(FCompletaCodigoProduto(QStringLiteral("s7")), S("S00007"));
    EXPECT_EQ(FCompletaCodigoProduto(QStringLiteral("123")), S("123"));
    const struct
    {
        const char *digitado;
        bool criticar;
        const char *codigo, *mensagem;
    } casos[] = {
        {"P12", true, "P00012", ""},
        {"S7", true, "S00007", ""},
        {"1", true, "000001", ""},
        {"REF003", true, "000003", ""},
        {"1234567890123456789X", true, "000001", ""}, // the manufacturer's reference, configured
        {"999", true, "", "Produto não cadastrado!"},
        {"2", true, "", "Produto bloqueado!"},
        {"2", false, "000002", ""},
        {"4", true, "", "Produto desativado!"},
        {"", true, "", ""},
    };
    for (const auto &k : casos) {
        const ProdutoValidado v = FValidaProdutoFrame(*cx, S(k.digitado), k.criticar);
        EXPECT_EQ(v.codProd, S(k.codigo)) << k.digitado;
        EXPECT_EQ(v.mensagem, S(k.mensagem)) << k.digitado;
        EXPECT_EQ(v.valido, v.mensagem.isEmpty()) << k.digitado;
    }
    // Without the manufacturer's reference among the keys it is not found.
    cx->executar(QStringLiteral("UPDATE PARAPESQ SET CHAVE3 = NULL"));
    EXPECT_EQ(FValidaProdutoFrame(*cx, S("1234567890123456789X"), true).mensagem,
              S("Produto não cadastrado!"));
}

TEST_F(PesquisaProdutoTest, GruposEFabricantesPeloInicio)
{
    for (const char *x : {"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'FERRAMENTAS')",
                          "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('003', 'TINTAS')",
                          "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'GERDAU')",
                          "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00002', 'BOSCH')"})
        cx->executar(QString::fromUtf8(x));
    const auto codigosDe = [](const db::Resultado &r, const char16_t *coluna) {
        QStringList l;
        for (const db::Linha &x : r)
            l << x.texto(coluna);
        return l;
    };
    EXPECT_EQ(codigosDe(FLocalizaGrupos(*cx, S("ferr")), u"CODGRUPO"), (QStringList{"001", "002"}));
    EXPECT_EQ(codigosDe(FLocalizaGrupos(*cx, S("")), u"CODGRUPO").size(), 3);
    EXPECT_TRUE(FLocalizaGrupos(*cx, S("%")).vazio()) << "a wildcard typed is a character";
    EXPECT_EQ(codigosDe(FLocalizaFabricantes(*cx, S(" bo ")), u"CODFABRIC"), QStringList{"00002"});
    EXPECT_EQ(codigosDe(FLocalizaFabricantes(*cx, S("")), u"CODFABRIC"), (QStringList{"00002", "00001"}));
}

} // namespace

// The product form's grid: without configuration the listing's default columns under their captions,
// numbers as the listing masks them; configured, its columns, the price titles of the settings and
// the configured decimals with thousands dots.
TEST_F(PesquisaProdutoTest, GradeDoCadastroComLegendasENumeros)
{
    cx->executar(QStringLiteral("UPDATE PRODUTO SET PRECO = 1234.5, PESO = 14.7 WHERE CODPROD = '000001'"));
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    const struct
    {
        const char *campos; // CONFPESQUISA.CAMPOS; null: no row
        int decimais;
        const char *tituloPreco; // PARAPDV.TITULOPESQPRODPRECO
        const char *titulos, *linha;
    } casos[] = {
        {nullptr, 0, "", "Código|Descrição|Unid|Preço|Estoque", "000001|PARAFUSO 10MM|UN|1.234,50|12,50"},
        {"CODPROD#PESO#PRECO#", 3, "À VISTA", "Código|PESO|À VISTA", "000001|14,700|1.234,50"},
        {"CODPROD#PESO#", 0, "", "Código|PESO", "000001|14,70"},
    };
    // A product with no stock row in the branch lists its stock as 0.
    {
        const GradePesquisaProdutos g = FGradePesquisaProdutos(*cx, sessao, QStringLiteral("PORCA"), 0, 50);
        ASSERT_EQ(g.linhas.size(), 1u);
        EXPECT_EQ(g.linhas.front().join(u'|'), S("000002|PORCA 10|PC|0,20|0,00"));
    }
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campos ? c.campos : "sem configuração");
        cx->executar(QStringLiteral("DELETE FROM CONFPESQUISA"));
        if (c.campos)
            cx->executar(
                QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) VALUES ('PRODUTO', "
                               ":PCAMPOS, :PDECIMAIS)"),
                {{QStringLiteral("PCAMPOS"), QString::fromLatin1(c.campos)},
                 {QStringLiteral("PDECIMAIS"), std::int64_t(c.decimais)}});
        cx->executar(QStringLiteral("DELETE FROM PARAPDV"));
        cx->executar(QStringLiteral("INSERT INTO PARAPDV (TITULOPESQPRODPRECO) VALUES (:PT)"),
                     {{QStringLiteral("PT"), QString::fromUtf8(c.tituloPreco)}});
        const GradePesquisaProdutos g =
            FGradePesquisaProdutos(*cx, sessao, QStringLiteral("PARAFUSO 10"), 0, 50);
        EXPECT_EQ(g.titulos.join(u'|'), QString::fromUtf8(c.titulos));
        ASSERT_EQ(g.linhas.size(), 1u);
        EXPECT_EQ(g.linhas.front().join(u'|'), QString::fromUtf8(c.linha));
        EXPECT_EQ(g.codigos, QStringList{QStringLiteral("000001")});
    }
}
