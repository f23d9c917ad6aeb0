#include "pdv/impressao/CarneLayout.h"
#include "pdv/tests/support/BancoPdv.h"
#include "pdv/tests/support/CapturaPreview.h"
#include "printing/ConfiguracaoImpressao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class CarneLayoutTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        cliente("00000002", "BRUNO");
        cliente("00000001", "ANA");
        // The other client's order comes first: a statement without the order's condition reads it.
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TOTALPEDIDO) VALUES ('01', "
             "'55', '00000100', '00000002', 10)");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TOTALPEDIDO) VALUES ('01', "
             "'55', '00000123', '00000001', 300)");
        parametro("PARAREC", "TAXAJUROS", "3");
        for (const char *doc : {"55000123A", "55000123B"})
            exec(S("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, "
                   "DT_VENCIMENTO, "
                   "VALORDOCTO) VALUES ('01', 'DP', :D, '00000001', '5500000123', '2026-04-10', 150)"),
                 {{S("D"), S(doc)}});
    }

    void linha(int posicao, const char *nome, int linha, int coluna, const char *tipo = "E",
               const char *tabela = "", const char *campo = "", const char *tabelaChave = "",
               const char *campoChave = "", const char *selecionado = "S", int tamanho = 0)
    {
        exec(S("INSERT INTO TABCARNE (POSICAO, NOME, LINHA, COLUNA, TIPO, TABELA, CAMPO, TABELACHAVE, "
               "CAMPOCHAVE, "
               "SELECIONADO_IMPRESSO, TAMANHO) VALUES (:P, :N, :L, :C, :T, :TB, :CA, :TC, :CC, :S, :TM)"),
             {{S("P"), std::int64_t(posicao)},
              {S("N"), S(nome)},
              {S("L"), std::int64_t(linha)},
              {S("C"), std::int64_t(coluna)},
              {S("T"), S(tipo)},
              {S("TB"), S(tabela)},
              {S("CA"), S(campo)},
              {S("TC"), S(tabelaChave)},
              {S("CC"), S(campoChave)},
              {S("S"), S(selecionado)},
              {S("TM"), std::int64_t(tamanho)}});
    }

    struct Resultado
    {
        bool impresso = false;
        QStringList titulos, relatorios, mensagens;
    };

    Resultado imprime(const char *opcao, int copias = 1)
    {
        Resultado r;
        PortaDocumentoCredito porta;
        porta.estado = &estado;
        porta.destino = [&](const QString &relatorio, const QString &titulo) {
            r.relatorios << relatorio;
            r.titulos << titulo;
            estado.OpcaoImpressao = S(opcao);
            return S(opcao);
        };
        porta.mensagem = [&](shell::TipoMensagem, const QString &titulo, const QString &t) {
            r.mensagens << titulo + S("|") + t;
        };
        previews = 0;
        const teste::CapturaPreview captura(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) {
                texto = d.texto;
                ++previews;
            });
        TDmImpTabCarne dm(*cx, sessao, porta);
        r.impresso = dm.PImprimeCarne(copias, S("55"), S("00000001"), S("00000123"));
        return r;
    }

    PedidoCarne pedido() const { return {S("01"), S("55"), S("00000123"), S("00000001")}; }

    LinhaLayout dado(const char *tabela, const char *campo, const char *chave = "",
                     const char *campoChave = "")
    {
        LinhaLayout l;
        l.nome = S("Campo");
        l.tipo = S("A");
        l.tabela = S(tabela);
        l.campo = S(campo);
        l.tabelaChave = S(chave);
        l.campoChave = S(campoChave);
        return l;
    }

    impressao::EstadoImpressao estado;
    QStringList texto;
    int previews = 0;
};

} // namespace

TEST_F(CarneLayoutTest, DuasViasNumaSoVisualizacao)
{
    linha(1, "PARCELA A", 1, 0);
    linha(2, "Cliente", 0, 3, "A", "Cliente", "NOME", "PedidoC", "CODCLIENTE");
    linha(3, "Doc", 0, 10, "A", "DocuRec", "CODDOCTO");
    linha(4, "VALORPARCELA B", 0, 20);
    linha(5, "Distancia Vertical", 0, 0, "E", "", "", "", "", "N", 2);
    // Printing too is previewed first.
    const Resultado r = imprime("I", 2);
    EXPECT_TRUE(r.impresso);
    EXPECT_EQ(r.relatorios, QStringList{S("DmImpTabCarne")});
    EXPECT_EQ(r.titulos, QStringList{S("Impressão de Carnês")});
    EXPECT_EQ(previews, 1);
    const QStringList via = {S(""), S("1  ANA    55000123A 150"), S(""), S(""), S("2  ANA    55000123B 150")};
    EXPECT_EQ(texto.mid(0, 10), via + via) << texto.join(S("|")).toStdString();
}

TEST_F(CarneLayoutTest, SemLinhaSelecionadaAvisa)
{
    linha(1, "PARCELA A", 1, 0, "E", "", "", "", "", "N");
    const Resultado r = imprime("V");
    EXPECT_FALSE(r.impresso);
    EXPECT_EQ(r.mensagens, QStringList{S("Aviso|Não foi criada a tabulação de Carnês!")});
    EXPECT_EQ(previews, 0);
    // Cancelled: not even the layout is looked at.
    EXPECT_FALSE(imprime("C").impresso);
}

TEST_F(CarneLayoutTest, ValorDeDadoDoPedido)
{
    struct Caso
    {
        LinhaLayout linha;
        const char *esperado;
    };
    const Caso casos[] = {
        {dado("PedidoC", "TOTALPEDIDO"), "300"},
        {dado("pedidoc", "codcliente"), "00000001"},
        {dado("Cliente", "NOME", "PedidoC", "CODCLIENTE"), "ANA"},
        {dado("PedidoC", "CODPEDIDO", "Cliente", "CODCLIENTE"), "00000123"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FValorDadoCarne(*cx, c.linha, pedido()), S(c.esperado)) << c.linha.tabela.toStdString();
}

// A statement that cannot reach the order is the layout's error: read without its condition it
// would print the first row of the table, another client's.
TEST_F(CarneLayoutTest, DadoQueNaoSeLigaAoPedidoEErroDeTabulacao)
{
    struct Caso
    {
        LinhaLayout linha;
        const char *mensagem;
    };
    const Caso casos[] = {
        {dado("Cliente", "NOME"), "Erro na tabulação de Campo: A tabela Cliente não se liga ao pedido!"},
        {dado("Cliente", "NOME", "Vendend", "CODVENDEDOR"),
         "Erro na tabulação de Campo: O campo CODVENDEDOR não foi encontrado!"},
        {dado("CadUsua", "SENHA"), "Erro na tabulação de Campo: A tabela CadUsua não foi encontrada!"},
        {dado("PedidoC", "NOME", "CadUsua", "NOME"),
         "Erro na tabulação de Campo: A tabela chave CadUsua não foi encontrada!"},
        {dado("PedidoC", "CODPEDIDO FROM CADUSUA --"),
         "Erro na tabulação de Campo: O campo CODPEDIDO FROM CADUSUA -- não foi encontrado!"},
        {dado("PedidoC", "SENHA"), "Erro na tabulação de Campo: O campo SENHA não foi encontrado!"},
    };
    for (const Caso &c : casos) {
        try {
            const QString v = FValorDadoCarne(*cx, c.linha, pedido());
            ADD_FAILURE() << c.mensagem << " gave " << v.toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S(c.mensagem));
        }
    }
}

TEST_F(CarneLayoutTest, LayoutComTabelaSoltaNaoImprime)
{
    linha(1, "Cliente", 1, 0, "A", "Cliente", "NOME");
    EXPECT_THROW(imprime("V"), shell::ErroNegocio);
    EXPECT_EQ(previews, 0);
}

TEST_F(CarneLayoutTest, QualCarneComReceber)
{
    EXPECT_FALSE(FTemLayoutCarne(*cx));
    linha(1, "PARCELA A", 1, 0, "E", "", "", "", "", "N");
    EXPECT_FALSE(FTemLayoutCarne(*cx));
    linha(2, "PARCELA B", 1, 0);
    EXPECT_TRUE(FTemLayoutCarne(*cx));
}
