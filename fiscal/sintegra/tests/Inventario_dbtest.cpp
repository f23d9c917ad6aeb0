#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/Inventario.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

#define S QStringLiteral

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    return s;
}

// The ledger of a small shop: products moved before and inside March 2010.
class InventarioBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        consulta = std::make_unique<ConsultaTipo75Banco>(*cx);
        dm.Consulta75 = consulta.get();
        dm.DataInicial = S("01/03/2010");
        dm.DataFinal = S("31/03/2010");
        dm.CNPJEmpresa = S("11222333000181");
        dm.InscEmpresa = S("1234567890    ");
        dm.UFEmpresa = S("SP");
        o.DataInicial = dm.DataInicial;
        o.DataFinal = dm.DataFinal;
    }
    void produto(const char *cod, std::initializer_list<const char *> grades, const char *custo = "0")
    {
        cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (:C, :D, 'UN')"),
                     {{S("C"), QLatin1String(cod)}, {S("D"), S("PRODUTO ") + QLatin1String(cod)}});
        for (const char *g : grades) {
            cx->executar(
                S("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('01', :C, "
                  ":G, :P)"),
                {{S("C"), QLatin1String(cod)},
                 {S("G"), QLatin1String(g)},
                 {S("P"), Decimal::doTexto(QString::fromLatin1(custo))}});
        }
    }
    // An entry ("01") or an exit ("51") of the ledger.
    void movimento(const char *cod, const char *grade, const char *dia, const char *tipo, int qtde,
                   const char *preco)
    {
        cx->executar(
            S("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
              "DT_MOVIMENTO, TIPOMOV, QUANTIDADE, PRECOENTRADA, PRECOCUSTO) VALUES ('01', 'F', '1', :DOC, "
              ":C, :G, :D, :T, :Q, :P, :P)"),
            {{S("DOC"), QString::number(++documento)},
             {S("C"), QLatin1String(cod)},
             {S("G"), QLatin1String(grade)},
             {S("D"), QDate::fromString(QLatin1String(dia), Qt::ISODate)},
             {S("T"), QLatin1String(tipo)},
             {S("Q"), qtde},
             {S("P"), Decimal::doTexto(QString::fromLatin1(preco))}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<ConsultaTipo75Banco> consulta;
    TDMSintegra dm;
    OpcoesGeracao o;
    int documento = 0;
};

TEST_F(InventarioBanco, Registro74NasDatasDaOpcao)
{
    produto("000001", {"0000"});
    movimento("000001", "0000", "2010-02-10", "01", 10, "2.00"); // stock before the period
    movimento("000001", "0000", "2010-03-15", "51", 4, "2.00");
    produto("000002", {"0001", "0002"}); // grades of 5 and -5 cancel out
    movimento("000002", "0001", "2010-02-10", "01", 5, "3.00");
    movimento("000002", "0002", "2010-02-10", "51", 5, "3.00");
    produto("000003", {"0000"});
    movimento("000003", "0000", "2010-04-02", "01", 7, "1.00"); // moved only after the period
    produto("000004", {"0000"});
    movimento("000004", "0000", "2010-03-02", "01", 3, "0.005"); // price below a cent
    produto("000005", {"0000"});
    movimento("000005", "0000", "2010-03-03", "51", 2, "4.00"); // negative stock

    o.OpcaoRegInventario = 0; // "Atual"
    o.OpcaoPrecoInventario = 0;
    PGeraInventario(*cx, sessao(), o, dm);
    ASSERT_EQ(dm.Tipo74.tamanho(), 2) << "only the product with stock at both ends";
    EXPECT_EQ(dm.Tipo74[0].DataInventario, S("20100301"));
    EXPECT_EQ(dm.Tipo74[0].Quantidade, Decimal(10));
    EXPECT_EQ(dm.Tipo74[1].DataInventario, S("20100331"));
    EXPECT_EQ(dm.Tipo74[1].Quantidade, Decimal(6));
    EXPECT_EQ(dm.Tipo74[1].VlrProduto, Decimal(12));
    ASSERT_EQ(dm.Tipo75.tamanho(), 1);

    dm.PPreparaTabelas();
    o.OpcaoRegInventario = 1; // "Em uma determinada data"
    o.DataEstoque = S("05/04/2010");
    PGeraInventario(*cx, sessao(), o, dm);
    ASSERT_EQ(dm.Tipo74.tamanho(), 2);
    EXPECT_EQ(dm.Tipo74[0].CodProd, S("000001"));
    EXPECT_EQ(dm.Tipo74[1].CodProd, S("000003"));
    EXPECT_EQ(dm.Tipo74[1].DataInventario, S("20100405"));
}

TEST_F(InventarioBanco, PrecoDaAvaliacaoPorOpcao)
{
    produto("000001", {"0001", "0002"}, "5.00");
    movimento("000001", "0001", "2010-02-10", "01", 2, "1.00");
    movimento("000001", "0002", "2010-02-11", "01", 6, "3.00");
    struct Caso
    {
        int preco, custo;
        const char *esperado;
    } casos[] = {{1, 1, "2.5"}, // cost of each grade's last movement, weighted: (2*1 + 6*3) / 8
                 {1, 0, "5"}};  // the registered cost of the grades
    for (const Caso &c : casos) {
        const Avaliacao v =
            PSaldoProdutoData(*cx, sessao(), QDate(2010, 3, 31), {c.preco, c.custo}, S("000001"))
                .value(S("000001"));
        EXPECT_EQ(v.Q, Decimal(8));
        EXPECT_EQ(v.P, Decimal::doTexto(QString::fromLatin1(c.esperado))) << c.preco << c.custo;
    }
    EXPECT_TRUE(PSaldoProdutoData(*cx, sessao(), QDate(2010, 1, 31), {0, 1}, S("000001")).isEmpty());
}

TEST(AvaliacaoInventario, SomaDeGradesNuncaDividePorZero)
{
    Avaliacao v;
    PSomaAvaliacao(v, Decimal(5), Decimal(2));
    PSomaAvaliacao(v, Decimal(-5), Decimal(4));
    EXPECT_TRUE(v.Q.zero());
    EXPECT_EQ(v.P, Decimal(2)) << "the price keeps its value when the quantities cancel out";
    PSomaAvaliacao(v, Decimal(0), Decimal(9));
    EXPECT_EQ(v.P, Decimal(2));
}

TEST_F(InventarioBanco, SapiComADataDoInventarioEGamComDuasLinhas)
{
    produto("000001", {"0000"});
    movimento("000001", "0000", "2010-02-10", "01", 10, "2.00");
    movimento("000001", "0000", "2010-02-20", "51", 3, "2.00");
    produto("000009", {"0000"}); // a fuel never moved

    o.DataInventarioSapi = S("15/02/2010");
    PGeraInventarioSAPI(*cx, sessao(), o, dm);
    ASSERT_EQ(dm.Tipo88SP02.tamanho(), 1);
    const Registro88SP02 &s = dm.Tipo88SP02[0];
    EXPECT_EQ(s.DataEstoque, S("20100215")) << "the day the stock was valued at, not the period's first";
    EXPECT_EQ(s.Quantidade, Decimal(10));
    EXPECT_EQ(s.VlrTotal, Decimal(20));
    EXPECT_EQ(s.Unidade, S("UN"));
    EXPECT_EQ(s.CNPJ, dm.CNPJEmpresa);

    PGeraInventarioGAM(*cx, sessao(), o, dm);
    EXPECT_TRUE(dm.Tipo88QGam.vazia()) << "nothing without the 88E list";
    dm.PAdicionaTipo88EGam(dm.CNPJEmpresa, dm.InscEmpresa, S("000001"), S("GC01"));
    dm.PAdicionaTipo88EGam(dm.CNPJEmpresa, dm.InscEmpresa, S("000009"), QString());
    PGeraInventarioGAM(*cx, sessao(), o, dm);
    ASSERT_EQ(dm.Tipo88QGam.tamanho(), 4);
    EXPECT_EQ(dm.Tipo88QGam[0].DataEstoque, S("20100228"));
    EXPECT_EQ(dm.Tipo88QGam[0].Quantidade, Decimal(7));
    EXPECT_EQ(dm.Tipo88QGam[1].DataEstoque, S("20100331"));
    for (int i : {2, 3}) {
        EXPECT_EQ(dm.Tipo88QGam[i].CodProd, S("000009"));
        EXPECT_TRUE(dm.Tipo88QGam[i].Quantidade.zero() && dm.Tipo88QGam[i].VlrTotal.zero());
    }
}

} // namespace
