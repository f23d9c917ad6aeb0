#include "products/EspelhoMercadoria.h"
#include "products/GravaProduto.h"
#include "products/NumeracaoProduto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace produtos;

namespace {

class GravaProdutoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.UsuarioAtual = QStringLiteral("ADMIN");
        sessao.DataMovAtual = QStringLiteral("15/12/2026");
    }

    // Names are the test's own constants.
    void parametro(const char *tabela, const char *coluna, const QString &valor)
    {
        cx->executar(
            QStringLiteral("UPDATE %1 SET %2 = :PV").arg(QLatin1String(tabela), QLatin1String(coluna)),
            {{QStringLiteral("PV"), valor}});
    }
    void filiais(std::initializer_list<const char *> codigos)
    {
        for (const char *c : codigos)
            cx->executar(
                QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES (:PC, :PN) "
                               "MATCHING (CODEMPRESA)"),
                {{QStringLiteral("PC"), QString::fromLatin1(c)},
                 {QStringLiteral("PN"), QStringLiteral("FILIAL ") + QString::fromLatin1(c)}});
    }
    void produtoExistente(const char *codigo)
    {
        cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES (:PC, 'X')"),
                     {{QStringLiteral("PC"), QString::fromLatin1(codigo)}});
    }
    qint64 conta(const QString &sql, const QString &codProd)
    {
        return cx->consultar(sql, {{QStringLiteral("PCOD"), codProd}}).primeira().inteiro(u"N");
    }
    db::Linha linha(const QString &sql, const QString &codProd)
    {
        return cx->consultar(sql, {{QStringLiteral("PCOD"), codProd}}).primeira();
    }

    static ProdutoModelo novo(const char *descricao = "PARAFUSO")
    {
        ProdutoModelo p;
        p.TipoProd = QStringLiteral("T");
        p.Descricao = QString::fromUtf8(descricao);
        p.PrecoCusto = D("10.00");
        p.Precos[0].Preco = D("13.65");
        p.EstMinimo = D("2");
        p.EstMaximo = D("20");
        return p;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    std::vector<shell::Aviso> avisos; // of the deletions
    shell::MensageiroGravador mensagens{true};
};

TEST_F(GravaProdutoTest, NumeracaoPorModo)
{
    const QString kFilial01Cheia =
        S("Ocorreu um erro durante a inclusão no cadastro de produtos:\rNão há mais "
          "códigos de produto livres na filial 01: os códigos de 010000 a 019999 já "
          "estão todos em uso.");
    const QString kFilial05Cheia =
        S("Ocorreu um erro durante a inclusão no cadastro de produtos:\rNão há mais "
          "códigos de produto livres na filial 05: os códigos de 500000 a 599999 já "
          "estão todos em uso.");
    const QString kGeralCheio = S("Ocorreu um erro durante a inclusão no cadastro de produtos:\rNão há mais "
                                  "códigos de produto livres: o código 999999 já está em uso.");
    // Every code of a prefix taken but one (none: "").
    struct Faixa
    {
        const char *prefixo;
        int digitos;
        const char *livre;
    };
    const struct
    {
        const char *empresa;
        int esquema;
        std::optional<int> contador; // NPRODUTOS of the branch; none: no row
        std::vector<const char *> existentes;
        const char *codigo; // none: refused with `recusa`
        int contadorDepois; // unchanged after a refusal
        std::optional<Faixa> ocupada = {};
        QString recusa = {};
    } casos[] = {
        {"01", 0, {}, {}, "000001", 0},
        {"01", 0, {}, {"000041", "P00099", "S00100"}, "000042", 0},
        {"01", 1, 37, {}, "010038", 38},
        {"05", 3, 122, {}, "500123", 123},
        {"01", 1, {}, {}, "010001", 1},
        {"01", 1, 4, {"010005"}, "010006", 6}, // a code typed by hand is passed over
        {"01", 0, {}, {"999998"}, "999999", 0},
        {"01", 0, {}, {"999999"}, nullptr, 0, {}, kGeralCheio},
        // Past 9999 the code keeps the number's last digits: the free one after the wrap.
        {"01", 1, 9998, {}, "010003", 10003, Faixa{"01", 4, "010003"}},
        {"01", 1, 37, {}, nullptr, 37, Faixa{"01", 4, ""}, kFilial01Cheia},
        {"05", 3, 5, {}, nullptr, 5, Faixa{"5", 5, ""}, kFilial05Cheia},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.empresa) + " " + std::to_string(c.esquema) + " " +
                     (c.codigo ? c.codigo : "recusa"));
        cx->executarDireto(QStringLiteral("DELETE FROM PRODUTO"));
        cx->executarDireto(QStringLiteral("DELETE FROM NPRODUTOS"));
        filiais({c.empresa});
        sessao.CodEmpresaAtual = QString::fromLatin1(c.empresa);
        for (const char *e : c.existentes)
            produtoExistente(e);
        if (c.ocupada) {
            // The test's own constants; the block's loop is faster than a statement per code.
            cx->executarDireto(
                QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO "
                               "BEGIN INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('%2' || "
                               "LPAD(:I, %3, '0'), 'X'); I = I + 1; END END")
                    .arg(c.ocupada->digitos == 5 ? 100000 : 10000)
                    .arg(QLatin1String(c.ocupada->prefixo))
                    .arg(c.ocupada->digitos));
            cx->executar(QStringLiteral("DELETE FROM PRODUTO WHERE CODPROD = :PC"),
                         {{QStringLiteral("PC"), QString::fromLatin1(c.ocupada->livre)}});
        }
        if (c.contador)
            cx->executar(
                QStringLiteral("INSERT INTO NPRODUTOS (CODEMPRESA, NUMEROPRODUTOS) VALUES (:PC, :PN)"),
                {{QStringLiteral("PC"), QString::fromLatin1(c.empresa)},
                 {QStringLiteral("PN"), std::int64_t(*c.contador)}});
        ProdutoModelo p = novo();
        p.EsquemaCodigo = c.esquema;
        if (c.codigo) {
            EXPECT_EQ(PGravaProduto(*cx, sessao, p).codProd, QString::fromLatin1(c.codigo));
            EXPECT_EQ(p.CodProd, QString::fromLatin1(c.codigo));
        } else {
            try {
                PGravaProduto(*cx, sessao, p);
                ADD_FAILURE() << "gravou";
            } catch (const shell::ErroNegocio &e) {
                EXPECT_EQ(e.texto(), c.recusa);
            }
        }
        if (c.esquema != 0) {
            EXPECT_EQ(
                cx->consultar(QStringLiteral("SELECT NUMEROPRODUTOS FROM NPRODUTOS WHERE CODEMPRESA = :PC"),
                              {{QStringLiteral("PC"), QString::fromLatin1(c.empresa)}})
                    .primeira()
                    .inteiro(u"NUMEROPRODUTOS"),
                c.contadorDepois);
        }
    }
    // Mode 3 with a branch whose code does not start with "0": no inclusion.
    parametro("PARACAD", "CODEMPRESAPROD", QStringLiteral("E"));
    EXPECT_EQ(FEsquemaCodigo(*cx), int(CodigoFilialUmDigito));
    filiais({"10"});
    EXPECT_EQ(FEsquemaCodigo(*cx), int(CodigoInvalido));
    ProdutoModelo p = novo();
    p.EsquemaCodigo = CodigoInvalido;
    EXPECT_THROW(PGravaProduto(*cx, sessao, p), shell::ErroNegocio);
}

TEST_F(GravaProdutoTest, InclusaoEscreveTodasAsLinhas)
{
    parametro("PARACAD", "USARLOG", QStringLiteral("S"));
    sessao.UsarIntegracao = true;
    ProdutoModelo p = novo("PARAFUSO 3MM");
    p.Desativado = true;
    p.CustoOperc = D("12.5");
    p.TipoDiversos[0] = p.TipoDiversos[4] = true; // ME and PR
    p.PrincipalFornec = QStringLiteral("000007");
    p.CodFamilia = QStringLiteral("  ");
    p.PrecoPromocional = D("9");
    p.DataIniPromocao = QDate(2026, 12, 1); // no end date: no promotion
    p.valores[QStringLiteral("ALIQICMSREG00")] = D("18");
    p.valores[QStringLiteral("REFERENCIA")] = QStringLiteral("789000");
    p.detalhe[QStringLiteral("CODCSOSN")] = QStringLiteral("0101");
    const GravacaoProduto gravado = PGravaProduto(*cx, sessao, p);
    const QString cod = gravado.codProd;
    ASSERT_EQ(cod, QStringLiteral("000001"));

    const db::Linha prod = linha(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCOD"), cod);
    EXPECT_EQ(prod.texto(u"TIPOPROD"), QStringLiteral("R"));
    EXPECT_EQ(prod.texto(u"ATIVO"), QStringLiteral("S"));
    EXPECT_EQ(prod.decimal(u"CUSTOOPERC"), D("0.125"));
    EXPECT_EQ(prod.texto(u"TIPODIVERSOS"), QStringLiteral("15"));
    EXPECT_TRUE(prod.nulo(u"CODFAMILIA"));
    EXPECT_EQ(prod.decimal(u"PRECOPROMO"), D("0"));
    EXPECT_TRUE(prod.nulo(u"DATAINIPROMO"));
    EXPECT_TRUE(prod.nulo(u"DATAFIMPROMO"));
    EXPECT_EQ(prod.decimal(u"ALIQICMSREG00"), D("18"));
    EXPECT_EQ(prod.texto(u"REFERENCIA"), QStringLiteral("789000"));
    EXPECT_EQ(prod.data(u"DT_CADASTRO"), QDate(2026, 12, 15));
    EXPECT_EQ(prod.inteiro(u"GRADE"), 0);

    EXPECT_EQ(linha(QStringLiteral("SELECT CODCSOSN FROM PRODUTODETALHE WHERE CODPROD = :PCOD"), cod)
                  .texto(u"CODCSOSN"),
              QStringLiteral("0101"));
    const db::Linha estoque = linha(QStringLiteral("SELECT * FROM COMPPROD WHERE CODPROD = :PCOD"), cod);
    EXPECT_EQ(estoque.texto(u"CODEMPRESA"), QStringLiteral("01"));
    EXPECT_EQ(estoque.texto(u"CODGRADE"), QStringLiteral("0000"));
    EXPECT_EQ(estoque.decimal(u"ESTOQUE"), D("0"));
    EXPECT_EQ(estoque.decimal(u"PRECOCUSTO"), D("10"));
    EXPECT_EQ(estoque.decimal(u"ESTMAXIMO"), D("20"));
    EXPECT_EQ(
        linha(QStringLiteral("SELECT CODTIPOSERVICO FROM TIPOSERVICOPRODUTO WHERE CODPROD = :PCOD"), cod)
            .texto(u"CODTIPOSERVICO"),
        QStringLiteral("-1"));
    EXPECT_EQ(
        linha(QStringLiteral("SELECT PRINCIPAL FROM RELPRFO WHERE CODPROD = :PCOD AND CODFORNEC = '000007'"),
              cod)
            .texto(u"PRINCIPAL"),
        QStringLiteral("S"));
    EXPECT_EQ(conta(QStringLiteral(
                        "SELECT COUNT(*) AS N FROM MVINTEG WHERE TABELA = 'PRODUTO' AND CHAVE = :PCOD AND "
                        "ACAO = 'I'"),
                    cod),
              1);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG WHERE TABELA = 'COMPPROD' AND CHAVE = :PCOD"),
              cod + QStringLiteral(";01;0000;")),
        1);
    EXPECT_EQ(conta(QStringLiteral(
                        "SELECT COUNT(*) AS N FROM MOVLOG WHERE NOMETAB = 'PRODUTO' AND CHAVE = :PCOD AND "
                        "ACAO = 'Inclusão'"),
                    cod),
              1);
    EXPECT_EQ(linha(QStringLiteral("SELECT ESPELHOMERCSERV FROM PRODUTODETALHE WHERE CODPROD = :PCOD"), cod)
                  .texto(u"ESPELHOMERCSERV"),
              FEspelhoMercadoria(*cx, cod));
    ASSERT_EQ(gravado.avisos.size(), 1u);
    EXPECT_EQ(gravado.avisos[0].texto, S("Código do produto PARAFUSO 3MM é 000001."));
    EXPECT_EQ(gravado.avisos[0].tipo, shell::TipoMensagem::Informacao);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << "the form shows them once the save is over";
}

TEST_F(GravaProdutoTest, IndicadorDeProducaoEAtivo)
{
    const struct
    {
        const char *tipo, *gravado;
        bool desativado;
        const char *opcao, *ativo;
    } casos[] = {
        {"T", "R", true, "I", "S"}, // never deactivated on inclusion
        {"P", "V", false, "I", "S"},
        {"I", "I", true, "A", "N"},
        {"S", "S", false, "A", "S"},
    };
    ProdutoModelo p = novo();
    const QString cod = PGravaProduto(*cx, sessao, p).codProd;
    for (const auto &c : casos) {
        p.TipoProd = QString::fromLatin1(c.tipo);
        p.Desativado = c.desativado;
        p.Opcao = QString::fromLatin1(c.opcao);
        p.CodProd = QString::fromLatin1(c.opcao) == u"A" ? cod : QString();
        const QString gravado = PGravaProduto(*cx, sessao, p).codProd;
        const db::Linha l =
            linha(QStringLiteral("SELECT TIPOPROD, ATIVO FROM PRODUTO WHERE CODPROD = :PCOD"), gravado);
        EXPECT_EQ(l.texto(u"TIPOPROD"), QString::fromLatin1(c.gravado)) << c.tipo;
        EXPECT_EQ(l.texto(u"ATIVO"), QString::fromLatin1(c.ativo)) << c.tipo;
    }
}

TEST_F(GravaProdutoTest, InclusaoFalhaDesfazTudo)
{
    filiais({"01"});
    cx->executar(QStringLiteral("INSERT INTO NPRODUTOS (CODEMPRESA, NUMEROPRODUTOS) VALUES ('01', 37)"));
    cx->executar(QStringLiteral("INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('01', 'MOTOR')"));
    ProdutoModelo p = novo();
    p.EsquemaCodigo = CodigoFilial;
    p.Aplicacoes = QStringList{QStringLiteral("MOTOR")};
    // Two ICMS lines of one branch fail after the product, its stock and applications are written.
    parametro("PARACAD", "TRIBUTACAOICMSEMPRESA", QStringLiteral("S"));
    for (const char *aliquota : {"7", "12"})
        p.TributacaoEmpresas.FAdiciona(
            {QStringLiteral("01"), {}, D(aliquota), D("100"), D(aliquota), QStringLiteral("N"), {}, {}, {}});
    try {
        PGravaProduto(*cx, sessao, p);
        FAIL() << "gravou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Ocorreu um erro durante a inclusão no cadastro de produtos:\r")))
            << e.what();
    }
    // The model as typed, the counter and every row back.
    EXPECT_TRUE(p.CodProd.isEmpty());
    EXPECT_EQ(p.TributacaoEmpresas.quantidade(), 2);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT NUMEROPRODUTOS FROM NPRODUTOS"))
                  .primeira()
                  .inteiro(u"NUMEROPRODUTOS"),
              37);
    for (const char *t : {"PRODUTO", "PRODUTODETALHE", "COMPPROD", "PRODAPLIC", "TIPOSERVICOPRODUTO",
                          "TRIBUTACAOICMSEMPRESA"})
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(t)))
                      .primeira()
                      .inteiro(u"N"),
                  0)
            << t;
    // Fixed, it saves with the number the failure gave back.
    TColTributIcmsEmpresa umaLinha;
    umaLinha.FAdiciona(p.TributacaoEmpresas[1]);
    p.TributacaoEmpresas = umaLinha;
    EXPECT_EQ(PGravaProduto(*cx, sessao, p).codProd, QStringLiteral("010038"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM TRIBUTACAOICMSEMPRESA WHERE CODPROD = :PCOD"),
                    QStringLiteral("010038")),
              1);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRODAPLIC WHERE CODPROD = :PCOD AND CODAPLIC = '01'"),
              QStringLiteral("010038")),
        1);
}

TEST_F(GravaProdutoTest, ColunaDesconhecidaRecusada)
{
    ProdutoModelo p = novo();
    p.valores[QStringLiteral("PRECO")] = D("1"); // prices have members of their own
    EXPECT_THROW(PGravaProduto(*cx, sessao, p), std::invalid_argument);
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM PRODUTO")).vazio());
}

TEST_F(GravaProdutoTest, PrecosPorFilial)
{
    parametro("PARAFAT", "PRECOPORFILIAL", QStringLiteral("S"));
    filiais({"01", "02", "03"});
    ProdutoModelo p = novo();
    p.Propagar = true;
    p.Precos[0] = {D("30"), QStringLiteral("VAREJO"), D("13")};
    p.Precos[2].Preco = D("11");
    p.PrecoPromocional = D("9");
    p.DataIniPromocao = QDate(2026, 12, 1);
    p.DataFimPromocao = QDate(2026, 12, 31);
    const QString cod = PGravaProduto(*cx, sessao, p).codProd;
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT * FROM PRECOFILIAL WHERE CODPROD = :PCOD ORDER BY CODEMPRESA"),
                      {{QStringLiteral("PCOD"), cod}});
    ASSERT_EQ(r.quantidade(), 3);
    for (const db::Linha &l : r) {
        EXPECT_EQ(l.decimal(u"PRECO"), D("13"));
        EXPECT_EQ(l.decimal(u"PRECO3"), D("11"));
        EXPECT_EQ(l.texto(u"DESCRICAOPRECO"), QStringLiteral("VAREJO"));
        EXPECT_EQ(l.decimal(u"PRECOPROMO"), D("9"));
        EXPECT_EQ(l.data(u"DATAFIMPROMO"), QDate(2026, 12, 31));
    }
    // PRODUTO's prices are not touched.
    EXPECT_TRUE(linha(QStringLiteral("SELECT PRECO FROM PRODUTO WHERE CODPROD = :PCOD"), cod).nulo(u"PRECO"));

    // A change in the current branch alone: the row is updated, so its trigger keeps the old price.
    p.Opcao = QStringLiteral("A");
    p.Propagar = false;
    p.Precos[0].Preco = D("14");
    p.DataFimPromocao.reset(); // one blank date: no promotion
    PGravaProduto(*cx, sessao, p);
    const db::Resultado depois = cx->consultar(
        QStringLiteral("SELECT CODEMPRESA, PRECO, PRECO_ANTERIOR, PRECOPROMO, DATAINIPROMO FROM PRECOFILIAL "
                       "WHERE CODPROD = :PCOD ORDER BY CODEMPRESA"),
        {{QStringLiteral("PCOD"), cod}});
    EXPECT_EQ(depois[0].decimal(u"PRECO"), D("14"));
    EXPECT_EQ(depois[0].decimal(u"PRECO_ANTERIOR"), D("13"));
    EXPECT_EQ(depois[0].decimal(u"PRECOPROMO"), D("0"));
    EXPECT_TRUE(depois[0].nulo(u"DATAINIPROMO"));
    EXPECT_FALSE(p.DataIniPromocao.has_value());
    EXPECT_EQ(depois[1].decimal(u"PRECO"), D("13"));
    EXPECT_EQ(depois[1].decimal(u"PRECO_ANTERIOR"), D("0"));
}

TEST_F(GravaProdutoTest, CustoEmTodasAsFiliais)
{
    parametro("PARAFAT", "PRECOCUSTOINT", QStringLiteral("S"));
    filiais({"01", "02", "03"});
    ProdutoModelo p = novo();
    p.CustoPendente.PRECONF = D("100");
    p.CustoPendente.DATACUSTOCALC = QDate(2026, 12, 10);
    const QString cod = PGravaProduto(*cx, sessao, p).codProd;
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT * FROM COMPPROD WHERE CODPROD = :PCOD ORDER BY CODEMPRESA"),
                      {{QStringLiteral("PCOD"), cod}});
    ASSERT_EQ(r.quantidade(), 3);
    for (const db::Linha &l : r) {
        EXPECT_EQ(l.texto(u"CODGRADE"), QStringLiteral("0000"));
        EXPECT_EQ(l.decimal(u"ESTOQUE"), D("0"));
        EXPECT_EQ(l.decimal(u"PRECONF"), D("100"));
        EXPECT_EQ(l.data(u"DATACUSTOCALC"), QDate(2026, 12, 10));
        const bool atual = l.texto(u"CODEMPRESA") == u"01";
        EXPECT_EQ(l.nulo(u"ESTMINIMO"), !atual) << l.texto(u"CODEMPRESA").toStdString();
    }
}

TEST_F(GravaProdutoTest, AlteracaoDoCustoEDoLog)
{
    parametro("PARACAD", "USARLOG", QStringLiteral("S"));
    ProdutoModelo p = novo();
    const QString cod = PGravaProduto(*cx, sessao, p).codProd;
    cx->executar(QStringLiteral("UPDATE COMPPROD SET DATACUSTOCALC = '2026-01-05' WHERE CODPROD = :PCOD"),
                 {{QStringLiteral("PCOD"), cod}});
    const auto ultimoLog = [&] {
        return cx
            ->consultar(QStringLiteral("SELECT FIRST 1 OBSERVACAO, ACAO FROM MOVLOG WHERE CHAVE = :PCOD "
                                       "AND ACAO = 'Alteração'"),
                        {{QStringLiteral("PCOD"), cod}})
            .primeira();
    };
    // Only the description and min/max stock: the cost's date stays, no remark.
    p.Opcao = QStringLiteral("A");
    p.Descricao = QStringLiteral("PARAFUSO NOVO");
    p.EstMinimo = D("5");
    PGravaProduto(*cx, sessao, p);
    db::Linha c = linha(QStringLiteral("SELECT * FROM COMPPROD WHERE CODPROD = :PCOD"), cod);
    EXPECT_EQ(c.data(u"DATACUSTOCALC"), QDate(2026, 1, 5));
    EXPECT_EQ(c.decimal(u"ESTMINIMO"), D("5"));
    EXPECT_EQ(ultimoLog().texto(u"ACAO"), S("Alteração"));
    EXPECT_TRUE(ultimoLog().texto(u"OBSERVACAO").isEmpty());

    cx->executarDireto(QStringLiteral("DELETE FROM MOVLOG"));
    p.Precos[0].Preco = D("15");
    p.PrecoCusto = D("11");
    PGravaProduto(*cx, sessao, p);
    c = linha(QStringLiteral("SELECT * FROM COMPPROD WHERE CODPROD = :PCOD"), cod);
    EXPECT_EQ(c.decimal(u"PRECOCUSTO"), D("11"));
    EXPECT_EQ(c.data(u"DATACUSTOCALC"), QDate::currentDate());
    EXPECT_EQ(
        ultimoLog().texto(u"OBSERVACAO"),
        QStringLiteral("Houve Alteracao Preco. Preco1: 13,650 -> 15,000 - PrecoCusto: 10,000 -> 11,000"));
}

// A setting of five decimals (from before they were limited to what the columns keep): saving the
// same values again changes nothing stored, so no price change is logged and the cost keeps its date.
TEST_F(GravaProdutoTest, MesmosValoresSemMudancaNoLog)
{
    parametro("PARACAD", "USARLOG", QStringLiteral("S"));
    parametro("PARAFAT", "DECIMAISPRECOSPRODUTO", QStringLiteral("5"));
    parametro("PARACAD", "DECIMAISPRECOCUSTO", QStringLiteral("5"));
    ProdutoModelo p = novo();
    p.Precos[0].Preco = D("1.23456");
    p.PrecoCusto = D("1.23456");
    const QString cod = PGravaProduto(*cx, sessao, p).codProd;
    EXPECT_EQ(linha(QStringLiteral("SELECT PRECO FROM PRODUTO WHERE CODPROD = :PCOD"), cod).decimal(u"PRECO"),
              D("1.2346"));
    cx->executar(QStringLiteral("UPDATE COMPPROD SET DATACUSTOCALC = '2026-01-05' WHERE CODPROD = :PCOD"),
                 {{QStringLiteral("PCOD"), cod}});
    p.Opcao = QStringLiteral("A");
    PGravaProduto(*cx, sessao, p);
    const db::Linha log =
        linha(QStringLiteral("SELECT FIRST 1 OBSERVACAO FROM MOVLOG WHERE CHAVE = :PCOD AND "
                             "ACAO = 'Alteração'"),
              cod);
    EXPECT_TRUE(log.texto(u"OBSERVACAO").isEmpty()) << log.texto(u"OBSERVACAO").toStdString();
    EXPECT_EQ(linha(QStringLiteral("SELECT DATACUSTOCALC FROM COMPPROD WHERE CODPROD = :PCOD"), cod)
                  .data(u"DATACUSTOCALC"),
              QDate(2026, 1, 5));

    // A change the setting's decimals would hide is logged in all those stored.
    cx->executarDireto(QStringLiteral("DELETE FROM MOVLOG"));
    parametro("PARAFAT", "DECIMAISPRECOSPRODUTO", QStringLiteral("2"));
    p.Precos[0].Preco = D("1.23");
    PGravaProduto(*cx, sessao, p);
    EXPECT_EQ(linha(QStringLiteral("SELECT FIRST 1 OBSERVACAO FROM MOVLOG WHERE CHAVE = :PCOD AND "
                                   "ACAO = 'Alteração'"),
                    cod)
                  .texto(u"OBSERVACAO"),
              QStringLiteral("Houve Alteracao Preco. Preco1: 1,2346 -> 1,2300"));
}

TEST_F(GravaProdutoTest, GradesEEstoquePorGrade)
{
    parametro("PARAFAT", "PRECOCUSTOINT", QStringLiteral("S"));
    filiais({"01", "02"});
    const auto grades = [&](const QString &cod) {
        QStringList r;
        for (const db::Linha &l : cx->consultar(
                 QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :PCOD ORDER BY CODGRADE"),
                 {{QStringLiteral("PCOD"), cod}}))
            r << l.texto(u"CODGRADE");
        return r.join(u',');
    };
    const auto estoque = [&](const QString &cod) {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(QStringLiteral("SELECT CODEMPRESA, CODGRADE FROM COMPPROD WHERE "
                                          "CODPROD = :PCOD ORDER BY CODEMPRESA, CODGRADE"),
                           {{QStringLiteral("PCOD"), cod}}))
            r << l.texto(u"CODEMPRESA") + u'/' + l.texto(u"CODGRADE");
        return r.join(u',');
    };
    const struct
    {
        std::array<bool, 3> tipos;
        int grade;
        const char *prodGrade, *compProd;
    } casos[] = {
        {{true, false, false}, 1, "0001,0002", "01/0001,01/0002,02/0001,02/0002"},
        {{false, true, false}, 2, "0001,0002", "01/0000,02/0000"}, // special: stock under 0000 only
        {{true, false, true}, 3, "0001,0002", "01/0001,01/0002,02/0001,02/0002"}, // the last kind wins
    };
    for (const auto &c : casos) {
        ProdutoModelo p = novo();
        p.Grade = c.tipos;
        p.Grades.GradesSelecionadas = {QStringLiteral("0001"), QStringLiteral("0002")};
        const QString cod = PGravaProduto(*cx, sessao, p).codProd;
        EXPECT_EQ(
            linha(QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :PCOD"), cod).inteiro(u"GRADE"),
            c.grade);
        EXPECT_EQ(grades(cod), QString::fromLatin1(c.prodGrade)) << c.grade;
        EXPECT_EQ(estoque(cod), QString::fromLatin1(c.compProd)) << c.grade;
        // Saved again with the same grades: no further stock rows.
        p.Opcao = QStringLiteral("A");
        PGravaProduto(*cx, sessao, p);
        EXPECT_EQ(estoque(cod), QString::fromLatin1(c.compProd)) << c.grade;
        // Every kind unticked: no grades, GRADE 0, the unmoved grade rows go.
        p.Grade = {};
        PGravaProduto(*cx, sessao, p);
        EXPECT_EQ(
            linha(QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :PCOD"), cod).inteiro(u"GRADE"),
            0);
        EXPECT_EQ(grades(cod), QString());
        EXPECT_EQ(estoque(cod), QStringLiteral("01/0000,02/0000")) << c.grade;
    }
}

TEST_F(GravaProdutoTest, GradeSemLinhasNaoGrava)
{
    ProdutoModelo p = novo();
    const QString cod = PGravaProduto(*cx, sessao, p).codProd;
    cx->executar(QStringLiteral("DELETE FROM COMPPROD WHERE CODPROD = :PCOD"),
                 {{QStringLiteral("PCOD"), cod}});
    p.Opcao = QStringLiteral("A");
    p.Grade[0] = true; // "Comum" without grades
    p.Descricao = QStringLiteral("OUTRA");
    try {
        PGravaProduto(*cx, sessao, p);
        FAIL() << "gravou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Impossível lançar o preço de custo para esse produto, pois o mesmo usa grade \re não "
                    "existem relações definidas entre produto e grade."));
    }
    const db::Linha prod =
        linha(QStringLiteral("SELECT DESCRICAO, GRADE FROM PRODUTO WHERE CODPROD = :PCOD"), cod);
    EXPECT_EQ(prod.texto(u"DESCRICAO"), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(prod.inteiro(u"GRADE"), 0);
}

TEST_F(GravaProdutoTest, InclusoesSimultaneasTemCodigosDiferentes)
{
    // What the second save waits on while the first holds its transaction: the same code's key,
    // or the branch's counter row.
    const struct
    {
        int esquema;
        const char *espera;
    } casos[] = {{CodigoGeral, "INSERT INTO PRODUTO ("}, {CodigoFilial, "NPRODUTOS"}};
    for (const auto &[esquema, espera] : casos) {
        cx->executarDireto(QStringLiteral("DELETE FROM PRODUTODETALHE"));
        cx->executarDireto(QStringLiteral("DELETE FROM COMPPROD"));
        cx->executarDireto(QStringLiteral("DELETE FROM TIPOSERVICOPRODUTO"));
        cx->executarDireto(QStringLiteral("DELETE FROM PRODUTO"));
        auto outra = banco.conectar();
        // The first save holds its transaction open while the second starts.
        db::Transacao primeira(*cx);
        ProdutoModelo a = novo("A");
        a.EsquemaCodigo = esquema;
        const QString codA = PGravaProduto(*cx, sessao, a).codProd;
        QString codB, erro;
        std::thread segunda([&] {
            try {
                ProdutoModelo b = novo("B");
                b.EsquemaCodigo = esquema;
                codB = PGravaProduto(*outra, sessao, b).codProd;
            } catch (const std::exception &e) {
                erro = QString::fromUtf8(e.what());
            }
        });
        EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QString::fromLatin1(espera))) << esquema;
        primeira.confirmar();
        segunda.join();
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_NE(codA, codB) << esquema;
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(DISTINCT CODPROD) AS N FROM PRODUTO"))
                      .primeira()
                      .inteiro(u"N"),
                  2);
    }
}

TEST_F(GravaProdutoTest, ExclusaoOuDesativacao)
{
    parametro("PARACAD", "USARLOG", QStringLiteral("S"));
    filiais({"01", "02"});
    const auto cria = [&] {
        ProdutoModelo p = novo();
        p.Precos[0].DescricaoPreco = QStringLiteral("A");
        return PGravaProduto(*cx, sessao, p).codProd;
    };
    // Not moved: no row of the product is left anywhere.
    QString cod = cria();
    cx->executar(
        QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES (:PCOD, '999999', 1)"),
        {{QStringLiteral("PCOD"), cod}});
    cx->executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES (:PCOD, '0001')"),
                 {{QStringLiteral("PCOD"), cod}});
    cx->executar(
        QStringLiteral("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL) VALUES (:PCOD, '000001', '.')"),
        {{QStringLiteral("PCOD"), cod}});
    EXPECT_EQ(PExcluiProduto(*cx, sessao, cod, DesativaMovido::Nao, avisos), ResultadoExclusao::Excluido);
    for (const char *t :
         {"PRODUTO", "PRODUTODETALHE", "COMPPROD", "PRODGRADE", "RELPRFO", "TIPOSERVICOPRODUTO"})
        EXPECT_EQ(
            conta(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE CODPROD = :PCOD").arg(QLatin1String(t)),
                  cod),
            0)
            << t;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM KITPADRAO WHERE CODKIT = :PCOD"), cod), 0);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG WHERE CHAVE = :PCOD AND ACAO = 'Exclusão'"),
              cod),
        1);

    // Moved in the second branch only, or sold in an order: deactivated.
    const struct
    {
        const char *sql;
    } movimentos[] = {
        {"INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
         "TIPOMOV, "
         "DOCUMENTO, QUANTIDADE) VALUES ('02', :PCOD, '0000', '2026-12-01', 'F', '000001', 'EN', 'NF1', "
         "1)"},
        {"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE) "
         "VALUES ('01', '55', '00000001', '00000001', :PCOD, '0000')"},
    };
    for (const auto &m : movimentos) {
        cod = cria();
        cx->executar(QString::fromLatin1(m.sql), {{QStringLiteral("PCOD"), cod}});
        // The form asks the deactivation of what FMovimentado finds moved.
        EXPECT_TRUE(FMovimentado(*cx, cod, true));
        EXPECT_EQ(PExcluiProduto(*cx, sessao, cod, DesativaMovido::Sim, avisos),
                  ResultadoExclusao::Desativado);
        EXPECT_EQ(
            linha(QStringLiteral("SELECT ATIVO FROM PRODUTO WHERE CODPROD = :PCOD"), cod).texto(u"ATIVO"),
            QStringLiteral("N"));
        EXPECT_EQ(conta(QStringLiteral(
                            "SELECT COUNT(*) AS N FROM MOVLOG WHERE CHAVE = :PCOD AND ACAO = 'Desativou'"),
                        cod),
                  1);
    }
}

// Under the highest-code numbering a deleted product's code is the next product's: every row of
// the product goes with it, and while another row names it the deletion is refused and nothing
// changes.
TEST_F(GravaProdutoTest, ExclusaoNaoDeixaNadaAoProximo)
{
    cx->executar(QStringLiteral("UPDATE OR INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'G') "
                                "MATCHING (CODGRUPO)"));
    cx->executar(QStringLiteral("INSERT INTO ECOM_CARACTGRUPO (CODCARACTEGRUPO, CODGRUPO, NOMECARACTE) "
                                "VALUES ('00001', '001', 'COR')"));
    for (const char *sql : {"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('P00001', 'SIMILAR A')",
                            "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('P00002', 'SIMILAR B')",
                            "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('P00011', 'KIT')",
                            "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('P00013', 'INSTALACAO')"})
        cx->executar(QLatin1String(sql));
    // Every row that carries the product's code and stays its own; each is counted after a deletion
    // and again once a new product has the code.
    static const char *const linhasDoProduto[][2] = {
        {"PRODIMG", "CODPROD"},         {"ESTOQUELOCAL", "CODPRODUTO"}, {"CADSIMILAR", "CODPROD"},
        {"CADSIMILAR", "CODPROD2"},     {"ECOM_PRODUTO", "CODPROD"},    {"ECOM_DADOSCARACTGRUPO", "CODPROD"},
        {"KITPADRAO", "CODKIT"},        {"PRODGRADE", "CODPROD"},       {"RELPRFO", "CODPROD"},
        {"CLIENTEPROM", "CODPROD"},     {"PRODUTOAUT", "CODPROD"},      {"SEGMPROM", "CODPROD"},
        {"PRECOSESPECIAIS", "CODPROD"},
    };
    const auto restantes = [&](const QString &cod) {
        QStringList r;
        for (const auto &[tabela, coluna] : linhasDoProduto)
            if (conta(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 = :PCOD")
                          .arg(QLatin1String(tabela), QLatin1String(coluna)),
                      cod) > 0)
                r << QLatin1String(tabela) + u'.' + QLatin1String(coluna);
        return r.join(u' ');
    };
    const struct
    {
        const char *caso;
        std::vector<const char *> linhas; // :PCOD is the product deleted
        const char *recusa;               // nullptr: deleted
    } casos[] = {
        {"foto", {"INSERT INTO PRODIMG (CODPROD, FOTO) VALUES (:PCOD, NULL)"}, nullptr},
        {"estoque por local",
         {"INSERT INTO ESTOQUELOCAL (CODEMPRESA, CODLOCALIZACAO, CODPRODUTO, CODGRADE, ESTOQUE) "
          "VALUES ('01', 'A1', :PCOD, '0000', 3)"},
         nullptr},
        {"similares nos dois sentidos",
         {"INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES (:PCOD, 'P00001')",
          "INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('P00002', :PCOD)"},
         nullptr},
        {"dados de e-commerce",
         {"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, STATUSINTEGRACAO) VALUES (:PCOD, 'T', '2')",
          "INSERT INTO ECOM_DADOSCARACTGRUPO (CODCARACTEGRUPO, CODPROD, CODDADOCARACTEGRUPO, DESCRICAO) "
          "VALUES ('00001', :PCOD, '00000001', 'AZUL')",
          "INSERT INTO ECOM_SINCRONIZACAO (TABELA, CHAVE) VALUES ('PRODUTO', :PCOD)"},
         nullptr},
        {"composição do próprio kit, grade e fornecedor",
         {"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES (:PCOD, 'P00001', 1)",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES (:PCOD, '0001')",
          "INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL) VALUES (:PCOD, '000001', '.')"},
         nullptr},
        {"preços de clientes, segmentos e especiais",
         {"INSERT INTO CLIENTEPROM (CODCLIENTE, CODPROD, CODGRADE, PRECOPROM) VALUES ('00000001', :PCOD, "
          "'0000', 5)",
          "INSERT INTO PRODUTOAUT (CODCLIENTE, CODPROD, CODGRADE) VALUES ('00000001', :PCOD, '0000')",
          "INSERT INTO SEGMPROM (CODSEGMENTO, CODPROD, CODGRADE, PRECOPROM) VALUES ('001', :PCOD, '0000', 5)",
          "INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, CODGRADE, DATAINICIAL, PRECO) VALUES "
          "(:PCOD, '00000001', '0000', '2026-12-01', 5)"},
         nullptr},
        {"produto a baixar de outro",
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODBAIXA) VALUES ('P00010', 'GALAO', :PCOD)"},
         "O produto não pode ser excluído, pois é o produto a baixar do produto P00010 - GALAO."},
        {"componente de outro kit",
         {"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('P00011', :PCOD, 1)"},
         "O produto não pode ser excluído, pois é componente do kit P00011 - KIT."},
        {"pai de um SKU",
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODPAI) VALUES ('P00012', 'SKU AZUL', :PCOD)"},
         "O produto não pode ser excluído, pois é o produto pai do SKU P00012 - SKU AZUL."},
        {"relacionado de um serviço",
         {"INSERT INTO PRODUTODETALHE (CODPROD, CODPRODRELACIONADO) VALUES ('P00013', :PCOD)"},
         "O produto não pode ser excluído, pois é o produto relacionado do serviço P00013 - INSTALACAO."},
        {"combustível de um tanque",
         {"INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('01', '01/02', :PCOD)"},
         "O produto não pode ser excluído, pois é o combustível do tanque 01/02 da filial 01."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ProdutoModelo p = novo();
        const QString cod = PGravaProduto(*cx, sessao, p).codProd;
        for (const char *sql : c.linhas)
            cx->executar(QLatin1String(sql), {{QStringLiteral("PCOD"), cod}});
        if (c.recusa) {
            const QString antes = restantes(cod);
            try {
                PExcluiProduto(*cx, sessao, cod, DesativaMovido::Nao, avisos);
                ADD_FAILURE() << "excluído";
            } catch (const shell::ErroNegocio &e) {
                EXPECT_EQ(e.texto(), S(c.recusa));
            }
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = :PCOD"), cod),
                      1);
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM COMPPROD WHERE CODPROD = :PCOD"), cod),
                      1);
            EXPECT_EQ(restantes(cod), antes);
            continue;
        }
        ASSERT_EQ(PExcluiProduto(*cx, sessao, cod, DesativaMovido::Nao, avisos), ResultadoExclusao::Excluido);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = :PCOD"), cod), 0);
        EXPECT_EQ(restantes(cod), QString());
        // The shop is asked to delete it there.
        const db::Resultado sinc = cx->consultar(
            QStringLiteral("SELECT EXCLUSAO_REMOTA FROM ECOM_SINCRONIZACAO WHERE TABELA = 'PRODUTO' AND "
                           "CHAVE = :PCOD"),
            {{QStringLiteral("PCOD"), cod}});
        if (!sinc.vazio()) {
            EXPECT_EQ(sinc.primeira().texto(u"EXCLUSAO_REMOTA"), QStringLiteral("S"));
        }
        // The next product takes the code and starts with nothing of the one deleted.
        ProdutoModelo proximo = novo("OUTRO");
        ASSERT_EQ(PGravaProduto(*cx, sessao, proximo).codProd, cod);
        EXPECT_EQ(restantes(cod), QString());
        EXPECT_EQ(PExcluiProduto(*cx, sessao, cod, DesativaMovido::Nao, avisos), ResultadoExclusao::Excluido);
    }
    // The similar products and the other kit's component the deleted ones named are still there.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD STARTING WITH :PCOD"),
                    QStringLiteral("P")),
              6);
}

// Another workstation's save that newly names the product as its product-to-deduct and the deletion
// of that product, either one first: the second waits for the first, so the product is never deleted
// under a product that names it.
TEST_F(GravaProdutoTest, ExclusaoEProdutoABaixarDeOutraEstacao)
{
    const auto galao = [](const QString &baixa) {
        ProdutoModelo g = novo("GALAO");
        g.valores[QStringLiteral("CODPRODBAIXA")] = baixa;
        return g;
    };
    auto outra = banco.conectar();
    // The save first: the deletion waits for it, then refuses.
    ProdutoModelo p = novo();
    QString cod = PGravaProduto(*cx, sessao, p).codProd;
    QString codGalao;
    {
        db::Transacao gravacao(*outra);
        ProdutoModelo g = galao(cod);
        codGalao = PGravaProduto(*outra, sessao, g).codProd;
        std::thread confirma([&] {
            EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("UPDATE PRODUTO SET CODPROD")));
            gravacao.confirmar();
        });
        try {
            PExcluiProduto(*cx, sessao, cod, DesativaMovido::Nao, avisos);
            ADD_FAILURE() << "excluído";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("O produto não pode ser excluído, pois é o produto a baixar do produto ") +
                                     codGalao + S(" - GALAO."));
        }
        confirma.join();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = :PCOD"), cod), 1);

    // The deletion first: the save waits for it and then finds no product to deduct.
    p = novo();
    cod = PGravaProduto(*cx, sessao, p).codProd;
    {
        db::Transacao exclusao(*cx);
        EXPECT_EQ(PExcluiProduto(*cx, sessao, cod, DesativaMovido::Nao, avisos), ResultadoExclusao::Excluido);
        std::thread confirma([&] {
            EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("WITH LOCK")));
            exclusao.confirmar();
        });
        ProdutoModelo g = galao(cod);
        EXPECT_THROW(PGravaProduto(*outra, sessao, g), shell::ErroNegocio);
        confirma.join();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPRODBAIXA = :PCOD"), cod), 0);
}

// A ledger write of another workstation still open on the product's stock row: the deletion waits
// for it and then refuses, so no movement is left without its product.
TEST_F(GravaProdutoTest, ExclusaoDuranteMovimentoDeOutraEstacao)
{
    ProdutoModelo p = novo();
    const QString cod = PGravaProduto(*cx, sessao, p).codProd;
    auto outra = banco.conectar();
    db::Transacao movimento(*outra);
    outra->executar(
        QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                       "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', :PCOD, '0000', "
                       "'2026-12-01', 'F', '000001', 'EN', 'NF1', 1)"),
        {{QStringLiteral("PCOD"), cod}});
    std::thread confirma([&] {
        EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("UPDATE COMPPROD SET CODPROD")));
        movimento.confirmar();
    });
    EXPECT_THROW(PExcluiProduto(*cx, sessao, cod, DesativaMovido::Nao, avisos), shell::ErroNegocio);
    confirma.join();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = :PCOD"), cod), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM COMPPROD WHERE CODPROD = :PCOD"), cod), 1);
    // Asked again, it is only offered the deactivation.
    EXPECT_TRUE(FMovimentado(*cx, cod, true));
    EXPECT_EQ(PExcluiProduto(*cx, sessao, cod, DesativaMovido::Sim, avisos), ResultadoExclusao::Desativado);
}

TEST_F(GravaProdutoTest, PrecosQueOUsuarioAltera)
{
    cx->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, PRECOSAALTERAR) VALUES ('O''BRIEN', '13C')"));
    const QString texto = FPrecosAAlterar(*cx, QStringLiteral("O'BRIEN"));
    EXPECT_EQ(texto, QStringLiteral("13C"));
    EXPECT_TRUE(FPodeAlterarPreco(texto, 3));
    EXPECT_FALSE(FPodeAlterarPreco(texto, 2));
    // A name that would change the statement is only a name nobody has.
    EXPECT_TRUE(FPrecosAAlterar(*cx, QStringLiteral("X'OR'1'='1")).isEmpty());
}

TEST_F(GravaProdutoTest, CopiaParaOBancoSecundario)
{
    teste::BancoTeste segundo;
    auto sec = segundo.conectar();
    // Its PRODUTO lacks a column: the others are copied.
    sec->executarDireto(QStringLiteral("ALTER TABLE PRODUTO DROP CAMPOLIVRE4"));
    ProdutoModelo p = novo();
    // The same database is no secondary one.
    auto mesmo = banco.conectar();
    EXPECT_FALSE(FUsaBancoSecundario(*cx, mesmo.get()));
    EXPECT_FALSE(FUsaBancoSecundario(*cx, nullptr));

    p.valores[QStringLiteral("CAMPOLIVRE4")] = QStringLiteral("SO NO PRINCIPAL");
    const GravacaoProduto gravado = PGravaProduto(*cx, sessao, p, sec.get());
    const QString cod = gravado.codProd;
    ASSERT_EQ(gravado.avisos.size(), 1u); // no warning
    EXPECT_TRUE(gravado.avisos[0].texto.startsWith(S("Código do produto")));
    EXPECT_EQ(sec->consultar(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCOD"),
                             {{QStringLiteral("PCOD"), cod}})
                  .primeira()
                  .texto(u"DESCRICAO"),
              QStringLiteral("PARAFUSO"));
    p.Opcao = QStringLiteral("A");
    p.Descricao = QStringLiteral("PARAFUSO 2");
    PGravaProduto(*cx, sessao, p, sec.get());
    EXPECT_EQ(sec->consultar(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCOD"),
                             {{QStringLiteral("PCOD"), cod}})
                  .primeira()
                  .texto(u"DESCRICAO"),
              QStringLiteral("PARAFUSO 2"));

    // A failed main save copies nothing.
    p.Descricao = QStringLiteral("PARAFUSO 3");
    p.Precos[1].DescricaoPreco = QStringLiteral("NOME LONGO DEMAIS");
    EXPECT_THROW(PGravaProduto(*cx, sessao, p, sec.get()), shell::ErroNegocio);
    EXPECT_EQ(sec->consultar(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCOD"),
                             {{QStringLiteral("PCOD"), cod}})
                  .primeira()
                  .texto(u"DESCRICAO"),
              QStringLiteral("PARAFUSO 2"));

    // The secondary database refusing the copy only warns; and it keeps the row while the main one has
    // it.
    std::vector<shell::Aviso> falhas;
    EXPECT_FALSE(PCopiaParaRemoto(*cx, sec.get(), QString(), falhas));
    ASSERT_EQ(falhas.size(), 1u);
    EXPECT_EQ(falhas.back().texto, S("Ocorreu um erro durante a cópia do produto para o banco de dados "
                                     "secundário:\rCódigo do produto não pode "
                                     "ficar em branco."));
    EXPECT_FALSE(PApagaRemoto(*cx, sec.get(), cod, falhas));
    ASSERT_EQ(falhas.size(), 2u);
    EXPECT_TRUE(falhas.back().texto.endsWith(S("Produto original não foi apagado.")));

    EXPECT_EQ(PExcluiProduto(*cx, sessao, cod, DesativaMovido::Nao, avisos, sec.get()),
              ResultadoExclusao::Excluido);
    EXPECT_TRUE(avisos.empty());
    EXPECT_TRUE(sec->consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = :PCOD"),
                               {{QStringLiteral("PCOD"), cod}})
                    .vazio());
}

// What cannot be stored beside a save that did commit comes back as a warning, in order before
// the new code, and the product stays saved: the cost of an alteration (inside the transaction)
// and the mirror digest (after it). A trigger of the test's own refuses the one write.
TEST_F(GravaProdutoTest, FalhasQueSoAvisam)
{
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_RECUSA 'recusado pelo teste'"));
    cx->executarDireto(QStringLiteral(
        "CREATE TRIGGER T_TESTE_ESPELHO FOR PRODUTODETALHE ACTIVE BEFORE UPDATE AS BEGIN IF "
        "(NEW.ESPELHOMERCSERV IS DISTINCT FROM OLD.ESPELHOMERCSERV) THEN EXCEPTION E_TESTE_RECUSA; END"));
    ProdutoModelo p = novo("PARAFUSO 4MM");
    const GravacaoProduto incluido = PGravaProduto(*cx, sessao, p);
    const QString cod = incluido.codProd;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = :PCOD"), cod), 1);
    ASSERT_EQ(incluido.avisos.size(), 2u);
    EXPECT_TRUE(incluido.avisos[0].texto.startsWith(
        S("Ocorreu um erro durante a gravação da imagem(MD5) do produto:\r")))
        << incluido.avisos[0].texto.toStdString();
    EXPECT_EQ(incluido.avisos[0].tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(incluido.avisos[1].texto, S("Código do produto PARAFUSO 4MM é ") + cod + u'.');
    EXPECT_TRUE(mensagens.textos().isEmpty());

    cx->executarDireto(QStringLiteral("DROP TRIGGER T_TESTE_ESPELHO"));
    cx->executarDireto(QStringLiteral(
        "CREATE TRIGGER T_TESTE_CUSTO FOR COMPPROD ACTIVE BEFORE UPDATE AS BEGIN IF "
        "(NEW.PRECOCUSTO IS DISTINCT FROM OLD.PRECOCUSTO) THEN EXCEPTION E_TESTE_RECUSA; END"));
    p.Opcao = QStringLiteral("A");
    p.Descricao = QStringLiteral("PARAFUSO 5MM");
    p.PrecoCusto = D("11.00");
    const GravacaoProduto alterado = PGravaProduto(*cx, sessao, p);
    EXPECT_EQ(
        linha(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCOD"), cod).texto(u"DESCRICAO"),
        S("PARAFUSO 5MM"));
    EXPECT_EQ(linha(QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = :PCOD"), cod)
                  .decimal(u"PRECOCUSTO"),
              D("10.00"))
        << "the cost alone stays as it was";
    ASSERT_EQ(alterado.avisos.size(), 1u);
    EXPECT_TRUE(
        alterado.avisos[0].texto.startsWith(S("Ocorreu um erro durante a atualização do preço custo:\r")))
        << alterado.avisos[0].texto.toStdString();
}

TEST_F(GravaProdutoTest, CustoCalculado)
{
    sessao.UsarIntegracao = true;
    filiais({"01", "02", "03"});
    const EntradaCusto e{D("100"), D("10"), D("0"), D("10"), D("0"), D("0"),
                         D("5"),   D("0"),  D("0"), D("0"),  D("0")};
    // Still being included: the values wait in the model.
    ProdutoModelo p = novo();
    PGravaCustoCalculado(*cx, sessao, p, e, QStringLiteral("30 DIAS"), D("103.5"));
    EXPECT_EQ(p.PrecoCusto, D("103.5"));
    EXPECT_EQ(p.CustoPendente.PRECONF, D("100"));
    EXPECT_EQ(p.CustoPendente.DATACUSTOCALC, QDate(2026, 12, 15));
    EXPECT_EQ(p.CustoPendente.CONDICOES, QStringLiteral("30 DIAS"));

    parametro("PARAFAT", "PRECOCUSTOINT", QStringLiteral("S"));
    const QString cod = PGravaProduto(*cx, sessao, p).codProd;
    cx->executarDireto(QStringLiteral("DELETE FROM MVINTEG"));
    PGravaCustoCalculado(*cx, sessao, p, e, QStringLiteral("À VISTA"), D("103.95"));
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT * FROM COMPPROD WHERE CODPROD = :PCOD ORDER BY CODEMPRESA"),
                      {{QStringLiteral("PCOD"), cod}});
    ASSERT_EQ(r.quantidade(), 3);
    for (const db::Linha &l : r) {
        EXPECT_EQ(l.decimal(u"PRECOCUSTO"), D("103.95"));
        EXPECT_EQ(l.texto(u"CONDICOES"), S("À VISTA"));
    }
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG WHERE TABELA = 'COMPPROD'"))
                  .primeira()
                  .inteiro(u"N"),
              3);

    p.Precos[0].Lucro = D("25");
    p.Precos[1].Lucro = D("0");
    p.Precos[1].Preco = D("7");
    PAplicaMargens(p, D("10.001"));
    EXPECT_EQ(p.Precos[0].Preco, D("12.501"));
    EXPECT_EQ(p.Precos[1].Preco, D("7"));
}

} // namespace

// The save keeps the form's rules for any caller: a blank description or a control character
// refused before anything is written, the remarks keeping only their line breaks.
TEST_F(GravaProdutoTest, DescricaoETextosRecusadosAntesDeGravar)
{
    const struct
    {
        QString descricao;
        QString referencia;
        const char *recusa;
    } casos[] = {
        {QStringLiteral("   "), {}, "Descrição não pode ficar em branco."},
        {QString(), {}, "Descrição não pode ficar em branco."},
        {QStringLiteral("PARA") + QChar(u'\0') + QStringLiteral("FUSO"),
         {},
         "Descrição não pode conter caracteres de controle!"},
        {QStringLiteral("PARAFUSO\r"), {}, "Descrição não pode conter caracteres de controle!"},
        {QStringLiteral("PARA\nFUSO"), {}, "Descrição não pode conter caracteres de controle!"},
        {QStringLiteral("PARA\tFUSO"), {}, "Descrição não pode conter caracteres de controle!"},
        {QStringLiteral("\x1b(0PARAFUSO"), {}, "Descrição não pode conter caracteres de controle!"},
        {QStringLiteral("PARAFUSO"), QStringLiteral("REF\x1b"),
         "REFFABRICANTE não pode conter caracteres de controle!"},
    };
    for (const auto &c : casos) {
        ProdutoModelo p = novo();
        p.Descricao = c.descricao;
        if (!c.referencia.isEmpty())
            p.valores[QStringLiteral("REFFABRICANTE")] = c.referencia;
        try {
            PGravaProduto(*cx, sessao, p);
            ADD_FAILURE() << "gravou " << c.descricao.toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.recusa)) << c.descricao.toStdString();
        }
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM PRODUTO")).vazio());

    ProdutoModelo p = novo();
    p.Observacao = QStringLiteral("A\r\nB\x1b[0m") + QChar(u'\0');
    const QString codigo = PGravaProduto(*cx, sessao, p).codProd;
    EXPECT_EQ(linha(QStringLiteral("SELECT OBSERVACAO FROM PRODUTO WHERE CODPROD = :PCOD"), codigo)
                  .texto(u"OBSERVACAO"),
              QStringLiteral("A\r\nB[0m"));
}

// Every amount the save writes is held to its column before anything is written, named by the
// form's caption: the product's prices and columns, the branch's cost and stock limits, the grade
// prices and the sale units' factors. The largest amount that fits is stored whole.
TEST_F(GravaProdutoTest, ValoresForaDoCampoRecusadosAntesDeGravar)
{
    const Decimal demais = D("100000000000000");
    const struct
    {
        const char *caso;
        std::function<void(ProdutoModelo &)> poe;
        const char *recusa;
    } casos[] = {
        {"preço", [&](ProdutoModelo &p) { p.Precos[0].Preco = demais; }, "Preço Venda"},
        {"preço 4 negativo", [&](ProdutoModelo &p) { p.Precos[3].Preco = -demais; }, "Preço Venda4"},
        {"promoção", [&](ProdutoModelo &p) { p.PrecoPromocional = demais * Decimal(10); },
         "Preço Promocional"},
        {"coluna do modelo", [&](ProdutoModelo &p) { p.valores[QStringLiteral("ALIQIPI")] = demais; },
         "Aliq. IPI"},
        {"custo", [&](ProdutoModelo &p) { p.PrecoCusto = demais; }, "Custo"},
        {"estoque mínimo", [&](ProdutoModelo &p) { p.EstMinimo = demais; }, "Est. Mínimo"},
        {"custo pendente", [&](ProdutoModelo &p) { p.CustoPendente.FRETEVLR = demais; }, "FRETEVLR"},
        {"grade", [&](ProdutoModelo &p) { p.Grades.PrecoGrades[QStringLiteral("0001")] = demais; },
         "Preço da grade"},
        {"unidade",
         [&](ProdutoModelo &p) {
             p.Grades.UnidadesPendentes =
                 std::vector<UnidadeProduto>{{QStringLiteral("CX"), QStringLiteral("M"), demais}};
         },
         "Fator de Conversão"},
    };
    for (const auto &c : casos) {
        ProdutoModelo p = novo();
        c.poe(p);
        try {
            PGravaProduto(*cx, sessao, p);
            ADD_FAILURE() << "gravou " << c.caso;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.recusa) +
                                     QStringLiteral(" maior que o campo permite (99.999.999.999.999,9999)!"))
                << c.caso;
        }
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM PRODUTO")).vazio());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM COMPPROD")).vazio());

    ProdutoModelo p = novo();
    p.Precos[0].Preco = D("99999999999999.9999");
    p.EstMinimo = D("99999999999999.9999");
    const QString codigo = PGravaProduto(*cx, sessao, p).codProd;
    EXPECT_EQ(
        linha(QStringLiteral("SELECT PRECO FROM PRODUTO WHERE CODPROD = :PCOD"), codigo).decimal(u"PRECO"),
        D("99999999999999.9999"));
    EXPECT_EQ(linha(QStringLiteral("SELECT MAX(ESTMINIMO) AS E FROM COMPPROD WHERE CODPROD = :PCOD"), codigo)
                  .decimal(u"E"),
              D("99999999999999.9999"));
}
