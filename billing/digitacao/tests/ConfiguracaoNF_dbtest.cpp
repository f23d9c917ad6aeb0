#include "billing/digitacao/ConfiguracaoNF.h"
#include "billing/digitacao/NumeracaoNF.h"

#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

class ConfiguracaoNFTest : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c = banco.conectar();
    shell::Sessao sessao;

    void SetUp() override
    {
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOSE");
        for (const char *f : {"01", "02"})
            c->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES (:C, :N) MATCHING "
                          "(CODEMPRESA)"),
                        {{S("C"), S(f)}, {S("N"), S("FILIAL ") + S(f)}});
    }
    ConfiguracaoNF carrega() { return FCarregaConfiguracaoNF(*c, *c, sessao); }
    void grava(const ConfiguracaoNF &x) { PGravaConfiguracaoNF(*c, *c, sessao, x); }
    void nota(const char *empresa, const char *numero, const char *serie)
    {
        c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES (:E, :N, :S)"),
                    {{S("E"), S(empresa)}, {S("N"), S(numero)}, {S("S"), S(serie)}});
    }
    QStringList numeracao()
    {
        return teste::linhasTexto(*c, S("SELECT CODEMPRESA, NUMNF, NUMNFA, NUMNFD FROM NUMERNF"));
    }
    QString coluna(const char *tabela, const char *col)
    {
        return c->consultar(S("SELECT FIRST 1 %1 AS V FROM %2").arg(S(col), S(tabela)))
            .primeira()
            .texto(u"V");
    }
};

// A branch without its row shows 0 in every number field; "&OK" appends the row with what was typed.
TEST_F(ConfiguracaoNFTest, SemLinhaMostraZerosEOkAcrescenta)
{
    ConfiguracaoNF x = carrega();
    EXPECT_FALSE(x.numeracao.existe);
    EXPECT_EQ(x.numNf, S("0"));
    EXPECT_EQ(x.numNfa, S("0"));
    EXPECT_EQ(x.numNfd, S("0"));
    x.numNf = S("5");
    x.numNfa = S("2");
    x.numNfd = S("3");
    grava(x);
    EXPECT_EQ(numeracao(), QStringList{S("01|5|2|3")});
    // And the next opening reads them back.
    const ConfiguracaoNF y = carrega();
    EXPECT_EQ(y.numNf, S("5"));
    EXPECT_EQ(y.numNfd, S("3"));
}

// The window of 5 around the number loaded at opening, both ends included.
TEST(JanelaNumeroNF, CincoParaCadaLado)
{
    struct Caso
    {
        std::int64_t aoAbrir, digitado;
        bool dentro;
    } casos[] = {{100, 105, true},  {100, 106, false}, {100, 95, true}, {100, 94, false},
                 {100, 111, false}, {0, 5, true},      {3, 0, true}};
    for (const Caso &k : casos)
        EXPECT_EQ(FDentroDaJanelaNF(k.aoAbrir, k.digitado), k.dentro) << k.aoAbrir << " -> " << k.digitado;
}

// Typed numbers and the generator's statement: only whole numbers of up to 8 digits reach it.
TEST(NumeroDigitadoNF, SoNumerosInteiros)
{
    struct Caso
    {
        const char *texto;
        std::optional<std::int64_t> numero;
    } casos[] = {{"12", 12},
                 {" 7 ", 7},
                 {"0", 0},
                 {"99999999", 99999999},
                 {"", std::nullopt},
                 {"-1", std::nullopt},
                 {"1a", std::nullopt},
                 {"123456789", std::nullopt},
                 {"1 2", std::nullopt},
                 {"1;DROP", std::nullopt}};
    for (const Caso &k : casos)
        EXPECT_EQ(FLeNumeroNF(S(k.texto)), k.numero) << k.texto;
    EXPECT_EQ(FComandoGeradorNumNF(498), S("ALTER SEQUENCE G_NUMNF RESTART WITH 498"));
    EXPECT_THROW(FComandoGeradorNumNF(-1), shell::ErroNegocio);
    EXPECT_THROW(FComandoGeradorNumNF(100000000), shell::ErroNegocio);
}

// With the generator in use its value is the single-series number; 500 -> 498 sets it and writes the
// audit row of the change.
TEST_F(ConfiguracaoNFTest, GeradorAlteradoAuditado)
{
    c->executar(S("UPDATE PARATLM SET USARGENERATORNUMNF = 'S'"));
    c->executarDireto(S("ALTER SEQUENCE G_NUMNF RESTART WITH 500"));
    ConfiguracaoNF x = carrega();
    EXPECT_EQ(x.numNf, S("500"));
    EXPECT_EQ(x.geradorAoAbrir, 500);
    x.numNf = S("498");
    grava(x);
    EXPECT_EQ(FValorGeradorNumNF(*c), 498);
    EXPECT_EQ(teste::linhasTexto(
                  *c, S("SELECT NOMETAB, CHAVE, ACAO, USUARIO FROM MOVLOG WHERE NOMETAB = 'G_NUMNF'")),
              QStringList{S("G_NUMNF|Old:500;New:498;Dif:-2|Alteração|JOSE")});
    // Unchanged: no audit row.
    grava(carrega());
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM MOVLOG WHERE NOMETAB = 'G_NUMNF'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
}

// A number below an invoice already issued in its series is refused at the save, and nothing is written:
// the next invoice would take a number in use. The branch's own series counts for the single series.
TEST_F(ConfiguracaoNFTest, NumeroAbaixoDeNotaEmitidaRecusado)
{
    c->executar(S("UPDATE FILIAIS SET SERIEFILIAIS = '1' WHERE CODEMPRESA = '01'"));
    nota("01", "00000120", "1");
    nota("01", "00000300", "U"); // another series
    nota("02", "00000900", "1"); // another branch
    ConfiguracaoNF x = carrega();
    x.numNf = S("110");
    try {
        grava(x);
        FAIL() << "gravou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().contains(S("00000120"))) << e.texto().toStdString();
    }
    EXPECT_TRUE(numeracao().isEmpty());
    x.numNf = S("120");
    grava(x);
    EXPECT_EQ(numeracao(), QStringList{S("01|120|0|0")});
    // Series D is checked against its own invoices.
    nota("01", "00000050", "D");
    x.numNfd = S("49");
    EXPECT_THROW(grava(x), shell::ErroNegocio);
}

// FExisteNFNumero: the number zero-padded in the branch, a series other than "D" read as the branch's own.
TEST_F(ConfiguracaoNFTest, ExisteNumeroNaSerieDaFilial)
{
    nota("01", "00000124", "U");
    EXPECT_TRUE(FExisteNFNumero(*c, S("01"), S("U"), 124));
    EXPECT_FALSE(FExisteNFNumero(*c, S("02"), S("U"), 124));
    EXPECT_FALSE(FExisteNFNumero(*c, S("01"), S("D"), 124));
    c->executar(S("UPDATE FILIAIS SET SERIEFILIAIS = ' 1 ' WHERE CODEMPRESA = '01'"));
    EXPECT_FALSE(FExisteNFNumero(*c, S("01"), S("U"), 124));
    nota("01", "00000124", "1");
    EXPECT_TRUE(FExisteNFNumero(*c, S("01"), S("U"), 124));
    nota("01", "00000007", "D");
    EXPECT_TRUE(FExisteNFNumero(*c, S("01"), S("D"), 7));
}

// How the settings load and what the save writes for them.
TEST_F(ConfiguracaoNFTest, CarregaEGravaAjustes)
{
    c->executar(
        S("UPDATE PARATLM SET ACAONFSEMESTOQUE = NULL, ICMSFRETEMAIORALIQUOTA = 'S', ICMSFRETEESTADO = 'S', "
          "MOSTRAINFCLIENTE = 2"));
    c->executar(S("UPDATE PARAFAT SET PESOPORNOTA = '0', CHECALIMITECLIENTE = 'X', USAKIT = 'N', "
                  "CLIENTEATRASONF = NULL, "
                  "EMITENFCPFCNPJINVALIDO = 'S', IMPBOLETAAPOSFATURAR = 'N'"));
    c->executar(
        S("UPDATE PARANF SET ALTERACOMPONENTESKIT = 'S', IMPORTCOMPITENS = 'S', CALCBASEICMSIMPORTACAO = 1"));
    ConfiguracaoNF x = carrega();
    EXPECT_EQ(x.indice(S("rgAcaoNFSemEstoque")), 2) << "vazio mostra Bloqueia";
    EXPECT_TRUE(x.marca(S("CalcPesoNota")));
    EXPECT_EQ(x.indice(S("ChecaLimiteCliente")), 0);
    EXPECT_EQ(x.indice(S("RgInformacaoCliente")), 2);
    EXPECT_EQ(x.indice(S("ClienteAtrasoNF")), -1);
    EXPECT_EQ(x.indice(S("CalcBaseICMSImportacao")), 1);
    EXPECT_TRUE(x.marca(S("AliqICMSFrete")));
    EXPECT_FALSE(x.marca(S("ICMSFreteEstado"))) << "no máximo uma das duas";
    EXPECT_FALSE(x.marca(S("AlteraComponentesKit"))) << "sem kit: escondida e desmarcada";
    EXPECT_FALSE(x.prazosSemBoleto);

    x.marcas[S("CalcPesoNota")] = false;
    x.indices[S("ChecaLimiteCliente")] = 2;
    x.indices[S("rgAcaoNFSemEstoque")] = 0;
    x.textos[S("PercMax")] = S("12,5");
    x.textos[S("MemoMsgNFST")] = S("  ST RETIDO  ");
    x.textos[S("ECampoLivreNF1")] = S("PLACA");
    grava(x);
    EXPECT_EQ(coluna("PARAFAT", "PESOPORNOTA"), S("1"));
    EXPECT_EQ(coluna("PARAFAT", "CHECALIMITECLIENTE"), S("P"));
    EXPECT_EQ(coluna("PARAFAT", "EMITENFCPFCNPJINVALIDO"), S("N"));
    EXPECT_TRUE(c->consultar(S("SELECT CLIENTEATRASONF FROM PARAFAT")).primeira().nulo(u"CLIENTEATRASONF"))
        << "nenhum marcado: a coluna fica";
    EXPECT_EQ(coluna("PARATLM", "ACAONFSEMESTOQUE"), S("I"));
    EXPECT_EQ(c->consultar(S("SELECT PERCMAXDESCNF FROM PARATLM")).primeira().decimal(u"PERCMAXDESCNF"),
              D("12.5"));
    EXPECT_EQ(coluna("PARANF", "MENSAGEMNFST"), S("ST RETIDO"));
    EXPECT_EQ(coluna("PARANF", "ALTERACOMPONENTESKIT"), S("N"));
    EXPECT_EQ(coluna("PARANF", "IMPORTCOMPITENS"), S("N"));
    EXPECT_EQ(coluna("PARACAD", "CAMPOLIVRENF1"), S("PLACA"));

    // A value that is no number refuses the save before anything is written.
    x.textos[S("AliqIRRF")] = S("abc");
    x.numNf = S("9");
    EXPECT_THROW(grava(x), shell::ErroNegocio);
    EXPECT_EQ(numeracao(), QStringList{S("01|0|0|0")});
}

// With NF-e the freight boxes load off and are written "N".
TEST_F(ConfiguracaoNFTest, ComNFeFreteDesligado)
{
    c->executar(S("UPDATE PARATLM SET ICMSFRETEMAIORALIQUOTA = 'S', ICMSFRETEESTADO = 'N'"));
    c->executar(S(
        "UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') MATCHING (CODEMPRESA)"));
    ConfiguracaoNF x = carrega();
    EXPECT_TRUE(x.usaNFe);
    EXPECT_FALSE(x.marca(S("AliqICMSFrete")));
    grava(x);
    EXPECT_EQ(coluna("PARATLM", "ICMSFRETEMAIORALIQUOTA"), S("N"));
    EXPECT_EQ(coluna("PARATLM", "ICMSFRETEESTADO"), S("N"));
}

// The branch of the cash entries: filled to 2 digits, an unknown one refused, empty allowed.
TEST_F(ConfiguracaoNFTest, EmpresaDoCaixa)
{
    EXPECT_EQ(FValidaEmpresa(*c, S("2")), S("02"));
    EXPECT_EQ(FValidaEmpresa(*c, S("")), S(""));
    EXPECT_EQ(FValidaEmpresa(*c, S("77")), std::nullopt);
}

} // namespace
