// The product form's companions on a real database: the settings rows, the services' ISS rate,
// the supplier links, the pictures and the stock per location.
#include "products/ConfProd.h"
#include "products/EstoqueLocal.h"
#include "products/FotosProduto.h"
#include "products/RelProdFornec.h"
#include "products/tests/LigacoesFornecedor.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class CompanhiasProdutoTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    void sql(const char *texto) { cx->executarDireto(QString::fromUtf8(texto)); }
    QString valor(const QString &consulta)
    {
        const db::Resultado r = cx->consultar(consulta);
        return r.vazio() ? QStringLiteral("<nenhuma>") : r.primeira().texto(r.colunas()->nomes().first());
    }
    // A second workstation whose locks give up after a second.
    std::unique_ptr<db::Conexao> outraEstacao() const
    {
        auto c = std::make_unique<db::Conexao>();
        db::Conexao::Parametros p = banco.parametros();
        p.esperaBloqueioSegundos = 1;
        c->conectar(p);
        return c;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// --- settings ---

TEST_F(CompanhiasProdutoTest, ConfiguracoesLidasComoODialogoMostra)
{
    struct Caso
    {
        const char *armazenado;
        AceitePrecoZero regra;
    } casos[] = {{"NULL", AceitePrecoZero::AceitaSemAviso},
                 {"0", AceitePrecoZero::Obrigatorio},
                 {"1", AceitePrecoZero::AceitaAvisa},
                 {"2", AceitePrecoZero::AceitaSemAviso},
                 {"7", AceitePrecoZero::AceitaSemAviso}};
    for (const Caso &c : casos) {
        cx->executarDireto(
            QStringLiteral("UPDATE PARAFAT SET PRECOPRODUTO1 = %1").arg(QLatin1String(c.armazenado)));
        EXPECT_EQ(FCarregaConfProd(*cx).PrecoProduto[0], c.regra) << c.armazenado;
    }
    const std::pair<const char *, const char *> bases[] = {
        {"N", "N"}, {"S", "S"}, {"U", "U"}, {"", "U"}, {"X", "U"}};
    for (const auto &[armazenado, base] : bases) {
        cx->executar(QStringLiteral("UPDATE PARACAD SET CALCPVMEDIOCUSTO = :P"),
                     {{QStringLiteral("P"), QString::fromLatin1(armazenado)}});
        EXPECT_EQ(FCarregaConfProd(*cx).CalcPVMedioCusto, QLatin1String(base)) << armazenado;
    }
}

TEST_F(CompanhiasProdutoTest, ConfiguracoesGravadasEReabertas)
{
    sql("UPDATE PARAFAT SET PRECOPRODUTO1 = NULL, MENSPROD = 'S'");
    ConfiguracaoProduto c = FCarregaConfProd(*cx);
    c.UsaDolar = true;
    c.NaoMostraProdMens = true;
    c.DecimaisPrecosProduto = 4;
    c.DecimaisPrecoCusto = 3;
    c.CalcPrecoVenda = true;
    c.CalcPVMedioCusto = QStringLiteral("S");
    c.NomeSegundaMoeda = QStringLiteral("US$");
    PGravaConfProd(*cx, c);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(valor(QStringLiteral("SELECT CODMOEDADOLAR FROM PARACAD")), QStringLiteral("02"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MENSPROD FROM PARAFAT")), QStringLiteral("N"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECOPRODUTO1 FROM PARAFAT")), QStringLiteral("2"));
    const ConfiguracaoProduto lida = FCarregaConfProd(*cx);
    EXPECT_TRUE(lida.UsaDolar);
    EXPECT_TRUE(lida.NaoMostraProdMens);
    EXPECT_TRUE(lida.CalcPrecoVenda);
    EXPECT_EQ(lida.DecimaisPrecosProduto, 4);
    EXPECT_EQ(lida.DecimaisPrecoCusto, 3);
    EXPECT_EQ(lida.CalcPVMedioCusto, QStringLiteral("S"));
    EXPECT_EQ(lida.NomeSegundaMoeda, QStringLiteral("US$"));
    c.UsaDolar = false;
    PGravaConfProd(*cx, c);
    EXPECT_EQ(valor(QStringLiteral("SELECT CODMOEDADOLAR FROM PARACAD")), QStringLiteral("01"));
}

// The two rows go together: a refused PARACAD leaves PARAFAT as it was.
TEST_F(CompanhiasProdutoTest, ConfiguracoesNumaTransacao)
{
    sql("UPDATE PARAFAT SET REPETIRREF = 'N'");
    sql("ALTER TABLE PARACAD ADD CONSTRAINT CK_TESTE_MOEDA CHECK (CODMOEDADOLAR <> '02')");
    ConfiguracaoProduto c = FCarregaConfProd(*cx);
    c.RepetirRef = true;
    c.UsaDolar = true;
    try {
        PGravaConfProd(*cx, c);
        FAIL() << "a gravação recusada pelo banco passou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Erro ao gravar as configurações de produto:\rMotivo: ")));
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(valor(QStringLiteral("SELECT REPETIRREF FROM PARAFAT")), QStringLiteral("N"));

    // Another workstation holding the row: nothing is saved either.
    auto outra = outraEstacao();
    outra->iniciarTransacao();
    outra->executar(QStringLiteral("UPDATE PARACAD SET DECIMAISPRECOCUSTO = 2"));
    auto eu = outraEstacao();
    c.UsaDolar = false;
    EXPECT_THROW(PGravaConfProd(*eu, c), shell::ErroNegocio);
    outra->desfazerTransacao();
    EXPECT_EQ(valor(QStringLiteral("SELECT REPETIRREF FROM PARAFAT")), QStringLiteral("N"));
}

TEST_F(CompanhiasProdutoTest, AliquotaIssSoDosServicos)
{
    sql("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'SERVICOS')");
    sql("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'OUTROS')");
    sql("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '001', 'LAVAGEM')");
    sql("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '002', 'TROCA')");
    // code, kind, group, subgroup
    const char *produtos[][4] = {{"000001", "S", "001", "001"},
                                 {"000002", "S", "001", "002"},
                                 {"000003", "S", "002", "001"},
                                 {"000004", "T", "001", "001"},
                                 {"000005", "P", "001", "001"}};
    struct Caso
    {
        const char *grupo, *subgrupo;
        int alterados;
        const char *comIss; // products left with the new rate
    } casos[] = {
        {"", "", 3, "000001 000002 000003"}, {"1", "", 2, "000001 000002"},
        {"001", "2", 1, "000002"},           {"002", "", 1, "000003"},
        {"0' OR '1'='1", "", 0, ""}, // a typed quote is a value, never SQL
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM PRODUTO");
        for (const auto &p : produtos)
            cx->executar(
                QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODGRUPO, CODSUBGRUPO, "
                               "ALIQISS) VALUES (:C, 'P', :T, :G, :S, 2)"),
                {{QStringLiteral("C"), QString::fromLatin1(p[0])},
                 {QStringLiteral("T"), QString::fromLatin1(p[1])},
                 {QStringLiteral("G"), QString::fromLatin1(p[2])},
                 {QStringLiteral("S"), QString::fromLatin1(p[3])}});
        EXPECT_EQ(
            PAlteraAliquotaIss(*cx, D("5.25"), QString::fromUtf8(c.grupo), QString::fromUtf8(c.subgrupo)),
            c.alterados)
            << c.grupo << "/" << c.subgrupo;
        QStringList comIss;
        for (const db::Linha &l : cx->consultar(
                 QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE ALIQISS = 5.25 ORDER BY CODPROD")))
            comIss << l.texto(u"CODPROD");
        EXPECT_EQ(comIss.join(u' '), QString::fromLatin1(c.comIss)) << c.grupo << "/" << c.subgrupo;
        EXPECT_FALSE(cx->emTransacao());
    }
}

// --- supplier links ---

class FornecedoresProdutoTest : public CompanhiasProdutoTest
{
protected:
    void SetUp() override
    {
        CompanhiasProdutoTest::SetUp();
        sql("INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000012', 'DISTRIBUIDORA', 'S')");
        sql("INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000013', 'ATACADO', 'S')");
        sql("INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000014', 'PARADO', 'N')");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC) VALUES ('000001', 'FILTRO', "
            "'000012')");
        sql("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000001', '000012', "
            "'S', "
            "'F-1')");
    }
    QString ligacoes() { return teste::ligacoesFornecedor(*cx, QStringLiteral("000001")); }
};

TEST_F(FornecedoresProdutoTest, LinhaConferida)
{
    struct Caso
    {
        const char *digitado;
        const char *mensagem;
        LinhaFornecedorProduto depois;
    } casos[] = {
        {"13", "", {".", "000013", "ATACADO", "REF"}},
        {"12", "Fornecedor já cadastrado para este produto !", {}}, // the first line holds it
        {"99", "Fornecedor não cadastrado !", {}},
        {"", "", {"", "", "", "REF"}},
    };
    for (const Caso &c : casos) {
        std::vector<LinhaFornecedorProduto> linhas =
            FCarregaFornecedoresProduto(*cx, QStringLiteral("000001"));
        linhas.push_back({{}, QString::fromLatin1(c.digitado), {}, QStringLiteral("REF")});
        EXPECT_EQ(FValidaFornecedor(*cx, QStringLiteral("000001"), linhas, 1), S(c.mensagem)) << c.digitado;
        EXPECT_EQ(linhas[1].principal, c.depois.principal) << c.digitado;
        EXPECT_EQ(linhas[1].codFornec, c.depois.codFornec) << c.digitado;
        EXPECT_EQ(linhas[1].nome, c.depois.nome) << c.digitado;
        EXPECT_EQ(linhas[1].codProdFornec, c.depois.codProdFornec) << c.digitado;
    }
    // The main supplier typed short is recognised as the main one.
    std::vector<LinhaFornecedorProduto> so{{{}, QStringLiteral("12"), {}, {}}};
    EXPECT_EQ(FValidaFornecedor(*cx, QStringLiteral("000001"), so, 0), QString());
    EXPECT_EQ(so[0].principal, QStringLiteral("S"));
    EXPECT_EQ(so[0].codFornec, QStringLiteral("000012"));

    QString nome;
    EXPECT_EQ(FFornecedorAtivo(*cx, QStringLiteral("14"), nome), S("Fornecedor está desativado !"));
    EXPECT_EQ(FFornecedorAtivo(*cx, QStringLiteral("77"), nome), S("Fornecedor não cadastrado !"));
    EXPECT_EQ(FFornecedorAtivo(*cx, QStringLiteral("13"), nome), QString());
    EXPECT_EQ(nome, QStringLiteral("ATACADO"));
    EXPECT_EQ(FRecusaExclusao({QStringLiteral("S"), QStringLiteral("000012"), {}, {}}),
              S("Principal fornecedor não pode ser excluído !"));
    EXPECT_EQ(FRecusaExclusao({QStringLiteral("."), QStringLiteral("000013"), {}, {}}), QString());
}

TEST_F(FornecedoresProdutoTest, ListaGravadaInteira)
{
    std::vector<LinhaFornecedorProduto> linhas = FCarregaFornecedoresProduto(*cx, QStringLiteral("000001"));
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].nome, QStringLiteral("DISTRIBUIDORA"));
    // A mark lost on screen comes back from the product; empty lines are not stored.
    linhas[0].principal.clear();
    linhas.push_back({{}, QStringLiteral("13"), {}, QStringLiteral("AT-9")});
    linhas.push_back({});
    PGravaFornecedoresProduto(*cx, QStringLiteral("000001"), linhas);
    EXPECT_EQ(ligacoes(), QStringLiteral("000012/S/F-1 000013/./AT-9"));
    PGravaFornecedoresProduto(*cx, QStringLiteral("000001"), {{}});
    EXPECT_EQ(ligacoes(), QString());
    EXPECT_FALSE(cx->emTransacao());
}

// A failure half-way leaves every link as it was, and no transaction open.
TEST_F(FornecedoresProdutoTest, ErroDesfazTudo)
{
    const std::vector<LinhaFornecedorProduto> repetidas{{{}, QStringLiteral("13"), {}, {}},
                                                        {{}, QStringLiteral("000013"), {}, {}}};
    try {
        PGravaFornecedoresProduto(*cx, QStringLiteral("000001"), repetidas);
        FAIL() << "a chave repetida passou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Erro ao gravar os fornecedores do produto:\rMotivo: ")));
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(ligacoes(), QStringLiteral("000012/S/F-1"));

    // Another workstation changing the same product's links meanwhile: refused, nothing lost.
    auto outra = outraEstacao();
    outra->iniciarTransacao();
    outra->executar(QStringLiteral("UPDATE RELPRFO SET CODPRODFORNEC = 'OUTRA' WHERE CODPROD = '000001'"));
    auto eu = outraEstacao();
    EXPECT_THROW(
        PGravaFornecedoresProduto(*eu, QStringLiteral("000001"), {{{}, QStringLiteral("13"), {}, {}}}),
        shell::ErroNegocio);
    EXPECT_FALSE(eu->emTransacao());
    outra->confirmarTransacao();
    EXPECT_EQ(ligacoes(), QStringLiteral("000012/S/OUTRA"));
}

// Two workstations storing lists with no supplier in common on a product without links: the
// second waits for the first and is refused, never merged into it.
TEST_F(FornecedoresProdutoTest, DuasListasNuncaSeMisturam)
{
    sql("DELETE FROM RELPRFO");
    sql("UPDATE PRODUTO SET PRINCIPALFORNEC = NULL");
    auto primeira = outraEstacao();
    primeira->iniciarTransacao();
    PGravaFornecedoresProduto(*primeira, QStringLiteral("000001"), {{{}, QStringLiteral("13"), {}, {}}});
    EXPECT_TRUE(primeira->emTransacao()); // inside the caller's transaction, still open
    auto segunda = outraEstacao();
    EXPECT_THROW(
        PGravaFornecedoresProduto(*segunda, QStringLiteral("000001"), {{{}, QStringLiteral("12"), {}, {}}}),
        shell::ErroNegocio);
    EXPECT_FALSE(segunda->emTransacao());
    primeira->confirmarTransacao();
    EXPECT_EQ(ligacoes(), QStringLiteral("000013/./"));
}

TEST_F(FornecedoresProdutoTest, AbrirPeloFormDeProduto)
{
    ProdutoModelo comPrincipal, semPrincipal;
    comPrincipal.PrincipalFornec = QStringLiteral("000012");
    struct Caso
    {
        const char *opcao;
        const ProdutoModelo *modelo;
        const char *recusa;
    } casos[] = {
        {"I", &comPrincipal,
         "Para incluir demais fornecedores deste produto o registro deve estar gravado e ser alterado."},
        {"A", &semPrincipal,
         "Para incluir demais fornecedores deste produto informe\rprimeiro o fornecedor principal."},
        {"C", nullptr,
         "Para incluir demais fornecedores deste produto informe\rprimeiro o fornecedor principal."},
        {"A", &comPrincipal, ""},
        {"C", &comPrincipal, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            FRecusaAbrirFornecedores({QStringLiteral("000001"), c.modelo, QString::fromLatin1(c.opcao)}),
            S(c.recusa))
            << c.opcao;
}

TEST_F(FornecedoresProdutoTest, ProdutosDaMesmaReferencia)
{
    for (const char *s : {
             "UPDATE PARAPESQ SET GRIDREFREP = 'S', CHAVE1 = 'Referência'",
             "UPDATE PARACAD SET CAMPOLIVREFORN1 = 'Cód. Fornec.', CAMPOLIVREPROD1 = 'Aplicação'",
             "UPDATE FORNECE SET CAMPOLIVRE1 = 'D-1' WHERE CODFORNEC = '000012'",
             "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'BOSCH')",
             "UPDATE PRODUTO SET REFERENCIA = '7890', CODFABRIC = '00001', PRECO = 1234.5, CODLOCAL = 'A1' "
             "WHERE CODPROD = '000001'",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO) VALUES ('000002', 'OUTRO', '7890', "
             "'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO) VALUES ('000003', 'VELHO', '7890', "
             "'N')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, PRODBLOQUEADO) VALUES ('000004', 'PRESO', "
             "'7890', "
             "'S')",
             "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000001', '0000', "
             "9)",
             "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('02', '000002', '0000', "
             "5)",
         })
        sql(s);
    EXPECT_TRUE(FListaMesmaReferencia(*cx));
    const std::vector<ProdutoMesmaReferencia> v =
        FProdutosMesmaReferencia(*cx, QStringLiteral("7890"), QStringLiteral("01"));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].codProd, QStringLiteral("000001"));
    EXPECT_EQ(v[0].livreFornecedor, QStringLiteral("D-1"));
    EXPECT_EQ(v[0].fabricante, QStringLiteral("BOSCH"));
    EXPECT_EQ(v[0].preco, D("1234.5"));
    EXPECT_EQ(v[0].estoque, D("9"));
    EXPECT_EQ(v[1].codProd, QStringLiteral("000002"));
    EXPECT_EQ(v[1].estoque, Decimal()); // the other branch's row is not this one's
    const QStringList titulos = FTitulosMesmaReferencia(*cx);
    EXPECT_EQ(titulos.value(1), S("Cód. Fornec."));
    EXPECT_EQ(titulos.value(5), S("Aplicação"));
    sql("UPDATE PARAPESQ SET CHAVE1 = 'Código Produto'");
    EXPECT_FALSE(FListaMesmaReferencia(*cx));
}

// --- pictures ---

TEST_F(CompanhiasProdutoTest, FotoSubstituidaERemovida)
{
    sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'FILTRO')");
    EXPECT_EQ(FDescricaoProdutoFoto(*cx, QStringLiteral("000001")), QStringLiteral("FILTRO"));
    EXPECT_FALSE(FDescricaoProdutoFoto(*cx, CodigoImagemPadrao).has_value());
    const QByteArray primeira("BM primeira"), segunda("\xFF\xD8 segunda");
    PGravaFotoProduto(*cx, QStringLiteral("000001"), primeira);
    PGravaFotoProduto(*cx, QStringLiteral("000001"), segunda);
    EXPECT_EQ(FLeFotoProduto(*cx, QStringLiteral("000001")), segunda);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PRODIMG")), QStringLiteral("1"));
    // The default picture has a row of its own and no product.
    PGravaFotoProduto(*cx, CodigoImagemPadrao, primeira);
    EXPECT_EQ(FLeFotoProduto(*cx, CodigoImagemPadrao), primeira);
    // Removed, then stored: no row.
    PGravaFotoProduto(*cx, QStringLiteral("000001"), {});
    EXPECT_TRUE(FLeFotoProduto(*cx, QStringLiteral("000001")).isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PRODIMG WHERE CODPROD = '000001'")),
              QStringLiteral("0"));
    EXPECT_FALSE(cx->emTransacao());
}

// The insert refused after the old picture was deleted: the old one stays and the cause is told.
TEST_F(CompanhiasProdutoTest, FotoComErroMantemAAntiga)
{
    const QByteArray antiga("BM antiga");
    PGravaFotoProduto(*cx, QStringLiteral("000001"), antiga);
    sql("CREATE EXCEPTION E_TESTE_FOTO 'foto recusada'");
    sql("CREATE TRIGGER T_TESTE_FOTO FOR PRODIMG BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_FOTO; END");
    try {
        PGravaFotoProduto(*cx, QStringLiteral("000001"), QByteArray("BM nova"));
        FAIL() << "a inclusão recusada passou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Erro ao gravar a imagem do produto:\rMotivo: ")));
        EXPECT_TRUE(e.texto().contains(QStringLiteral("foto recusada")));
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(FLeFotoProduto(*cx, QStringLiteral("000001")), antiga);

    // A second workstation storing the same product's picture at that moment: refused, its own kept.
    sql("DROP TRIGGER T_TESTE_FOTO");
    auto outra = outraEstacao();
    outra->iniciarTransacao();
    outra->executar(QStringLiteral("DELETE FROM PRODIMG WHERE CODPROD = '000001'"));
    auto eu = outraEstacao();
    EXPECT_THROW(PGravaFotoProduto(*eu, QStringLiteral("000001"), QByteArray("BM minha")),
                 shell::ErroNegocio);
    outra->desfazerTransacao();
    EXPECT_EQ(FLeFotoProduto(*cx, QStringLiteral("000001")), antiga);
}

// --- stock by location ---

TEST_F(CompanhiasProdutoTest, EstoquePorLocal)
{
    for (const char *s : {
             "INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('A1', 'PRATELEIRA')",
             "INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('B2', 'DEPOSITO')",
             "INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('C3', 'PISTA')",
             "INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, CODLOCALIZACAO) VALUES ('01', 'A1')",
             "INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, CODLOCALIZACAO) VALUES ('01', 'B2')",
             "INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, CODLOCALIZACAO) VALUES ('02', 'C3')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'G')",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', ' M', 2)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'OLEO', 0)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'CAMISA', 1)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000003', 'BONE', 3)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000004', 'NADA', 0)",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0001')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0002')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0102')",
             "INSERT INTO ESTOQUELOCAL VALUES ('01', 'A1', '000001', '0000', 7.5)",
             "INSERT INTO ESTOQUELOCAL VALUES ('01', 'C3', '000001', '0000', 99)", // C3 is not branch 01's
             "INSERT INTO ESTOQUELOCAL VALUES ('02', 'A1', '000001', '0000', 40)", // another branch
             "INSERT INTO ESTOQUELOCAL VALUES ('01', 'A1', '000002', '0001', 3)",
             "INSERT INTO ESTOQUELOCAL VALUES ('01', 'A1', '000002', '0002', 4)",
             "INSERT INTO ESTOQUELOCAL VALUES ('01', 'A1', '000002', '0009', 1)", // a grade the product
                                                                                  // dropped
             "INSERT INTO ESTOQUELOCAL VALUES ('01', 'B2', '000003', '0102', 2)",
         })
        sql(s);
    struct Caso
    {
        const char *produto;
        const char *locais; // "code=stock" per enabled location
        const char *local;
        const char *grades; // "description=stock" of that location
    } casos[] = {
        {"000004", "A1 - PRATELEIRA=0.00 B2 - DEPOSITO=0.00", "A1", ""},
        {"000001", "A1 - PRATELEIRA=7.50 B2 - DEPOSITO=0.00", "A1", "0000 - GRADE PADRÃO=7.50"},
        {"000002", "A1 - PRATELEIRA=8.00 B2 - DEPOSITO=0.00", "A1", "0001 - P=3.00 0002 - G=4.00"},
        {"000003", "A1 - PRATELEIRA=0.00 B2 - DEPOSITO=2.00", "B2", "0102 - AZUL M=2.00"},
    };
    for (const Caso &c : casos) {
        QStringList locais, grades;
        for (const EstoqueNoLocal &l :
             FEstoqueLocalizacoes(*cx, QString::fromLatin1(c.produto), QStringLiteral("01")))
            locais << l.descricao + u'=' + l.estoque.texto(2);
        EXPECT_EQ(locais.join(u' '), S(c.locais)) << c.produto;
        for (const EstoqueDaGrade &g : FEstoqueGrades(*cx, QString::fromLatin1(c.produto),
                                                      QString::fromLatin1(c.local), QStringLiteral("01")))
            grades << g.descricao + u'=' + g.estoque.texto(2);
        EXPECT_EQ(grades.join(u' '), S(c.grades)) << c.produto;
    }
}

} // namespace
