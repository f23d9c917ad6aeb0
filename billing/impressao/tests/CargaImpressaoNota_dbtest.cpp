#include "billing/impressao/CargaImpressaoNota.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

class CargaImpressaoNota : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = banco.conectar();
        c->executar(
            S("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ, CODCIDADEENT) VALUES ('00000001', "
              "'POSTO BOA VIAGEM', '12345678901', 'F', '00001')"));
        c->executar(S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'RECIFE', 'PE')"));
        c->executar(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('001', 'VENDA', '1')"));
        c->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER) VALUES ('01', "
              "'51', '00000077', '00000001', '001')"));
        c->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000010', 'GASOLINA COMUM', 'N')"));
        c->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('S00001', 'SERVICO', 'N')"));
        c->executar(S(
            "INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2) VALUES ('01', "
            "'51', '00000077', 'S00001', 'TROCA DE', 'OLEO')"));
        const char *notas[] = {"00000010", "00000011", "00000015"};
        for (const char *n : notas) {
            c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                          "TOTALNF) VALUES ('01', :N, 'U', '51', '00000077', '00000001', 10)"),
                        {{S("N"), QString::fromUtf8(n)}});
            c->executar(
                S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
                  "TOTALRATEADO) VALUES ('01', :N, 'U', :P, '0000', 1, 10, 10)"),
                {{S("N"), QString::fromUtf8(n)},
                 {S("P"), QString::fromUtf8(n) == QLatin1String("00000011") ? S("S00001") : S("000010")}});
        }
        // A cancelled invoice of the order is not printed.
        c->executar(S(
            "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) VALUES ('01', "
            "'00000012', 'U', '51', '00000077', 'S')"));
        c->executar(
            S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_VENCIMENTO, "
              "VALORDOCTO, VALORDESC) VALUES ('01', '00000001', 'NF', '00000010-A', '5100000077', "
              "'2026-02-10', 30, 0)"));
        const struct
        {
            int posicao;
            const char *nome;
            int linha, coluna, tamanho;
            const char *tipo, *tabela, *campo, *dadoProduto, *selecionado, *fixo;
        } layout[] = {
            {1, "Numero Nota Fiscal", 0, 2, 0, "M", "", "", "N", "S", "N"},
            {2, "Cliente", 0, 12, 20, "A", "CLIENTE", "NOME", "N", "S", "N"},
            {3, "CIDADE DE ENTREGA", 0, 34, 0, "M", "", "", "N", "S", "N"},
            {4, "DESCRICAO AVULSA", 1, 2, 30, "M", "", "", "S", "S", "N"},
            {5, "Numero Duplicata 1", 1, 2, 0, "M", "", "", "N", "S", "N"},
            {6, "Valor 1", 0, 14, 10, "M", "", "", "N", "S", "N"},
            {7, "Qtd. De Itens", 0, 0, 2, "M", "", "", "N", "N", "S"},
            {8, "Linhas Entre NF", 0, 0, 1, "M", "", "", "N", "N", "S"},
        };
        c->executar(S("DELETE FROM TABULANF"));
        for (const auto &l : layout)
            c->executar(
                S("INSERT INTO TABULANF (POSICAO, NOME, LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, "
                  "CAMPO, DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO) VALUES (:POS, :NOME, :L, :C, :T, 0, "
                  ":TIPO, "
                  ":TAB, :CAMPO, :DP, :SEL, :FIXO)"),
                {{S("POS"), l.posicao},
                 {S("NOME"), QString::fromUtf8(l.nome)},
                 {S("L"), l.linha},
                 {S("C"), l.coluna},
                 {S("T"), l.tamanho},
                 {S("TIPO"), QString::fromUtf8(l.tipo)},
                 {S("TAB"), QString::fromUtf8(l.tabela)},
                 {S("CAMPO"), QString::fromUtf8(l.campo)},
                 {S("DP"), QString::fromUtf8(l.dadoProduto)},
                 {S("SEL"), QString::fromUtf8(l.selecionado)},
                 {S("FIXO"), QString::fromUtf8(l.fixo)}});
    }

    PedidoParaImprimir pedido() const
    {
        PedidoParaImprimir p;
        p.codEmpresa = S("01");
        p.codPedido = S("00000077");
        p.dataMovimento = QDate(2026, 1, 10);
        return p;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
};

} // namespace

TEST_F(CargaImpressaoNota, ImprimeAsNotasDoPedidoComSeusNumeros)
{
    SaidaGravada s;
    PImprimeNota(s, FCarregaImpressaoNota(*c, pedido()));
    comparaComDados(QStringLiteral("nota_do_banco.txt"), s.texto().toUtf8());
    const QString t = s.texto();
    EXPECT_TRUE(t.contains(S("00000010  POSTO BOA VIAGEM")));
    EXPECT_TRUE(t.contains(S("00000015")));
    EXPECT_FALSE(t.contains(S("00000012")));
    EXPECT_TRUE(t.contains(S("TROCA DE OLEO")));
    EXPECT_EQ(t.count(S("00000010-A")), 1);
}

TEST_F(CargaImpressaoNota, SoLeTabulacoesConhecidas)
{
    EXPECT_THROW(FLeLayout(*c, S("USUARIOS")), shell::ErroNegocio);
    EXPECT_TRUE(FTabelaLayoutValida(S("TABULANFD")));
    EXPECT_EQ(FLeLayout(*c, S("TABULANF")).size(), 8u);
}

// What the item columns read of the registers: the group text only under ControleEntregaFutura (a
// subgroup and a two-division grade added when the product has them), the unit's description only
// for an item sold in another unit than the product's.
TEST_F(CargaImpressaoNota, TextosDosCadastrosDoItem)
{
    for (const char *sql :
         {"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, DESCRICAONF) VALUES ('001', 'COMB', 'COMBUSTIVEIS')",
          "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '01', 'AUTOMOTIVO')",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'G', 2)",
          "INSERT INTO UNIDADES (UNIDADE, DESCRICAO) VALUES ('CX', 'CAIXA 12')",
          "UPDATE PRODUTO SET CODGRUPO = '001', CODSUBGRUPO = '01', UNIDADESAIDA = 'LT' WHERE CODPROD = "
          "'000010'",
          "UPDATE PRODUTO SET CODGRUPO = '001', CODSUBGRUPO = '99', GRADE = 3, UNIDADESAIDA = 'CX' WHERE "
          "CODPROD = 'S00001'",
          "UPDATE NFSAIDI SET UNIDADESAIDA = 'CX' WHERE NUMNF = '00000010'",
          "UPDATE NFSAIDI SET UNIDADESAIDA = 'CX', CODGRADE = '0102' WHERE NUMNF = '00000011'"})
        c->executar(S(sql));
    DadosImpressaoNota d = FCarregaImpressaoNota(*c, pedido());
    ASSERT_EQ(d.notas.size(), 3u);
    EXPECT_FALSE(d.controleEntregaFutura);
    EXPECT_EQ(d.notas[0].itens[0].textoGrupo, QString());
    EXPECT_EQ(d.notas[0].itens[0].descricaoUnidade, S("CAIXA 12"));
    EXPECT_EQ(d.notas[1].itens[0].descricaoUnidade, QString()); // the product's own unit
    EXPECT_EQ(d.notas[2].itens[0].descricaoUnidade, QString()); // no unit on the item

    // No code of the client's own: the product's.
    EXPECT_EQ(d.notas[0].itens[0].referenciaCliente, QString());
    // The client's own row first, its class's when it has none.
    for (const char *sql :
         {"UPDATE CLIENTE SET CODCLASCLI = '007' WHERE CODCLIENTE = '00000001'",
          "INSERT INTO PRODCLIENTE VALUES ('000010', '00000001', 'GC-1', 'GASOLINA DO CLIENTE')",
          "INSERT INTO PRODCLIENTE VALUES ('000010', 'CLCLI007', 'GC-CLASSE', 'GASOLINA DA CLASSE')",
          "INSERT INTO PRODCLIENTE VALUES ('S00001', 'CLCLI007', 'SV-CLASSE', 'SERVICO DA CLASSE')"})
        c->executar(S(sql));
    d = FCarregaImpressaoNota(*c, pedido());
    for (const NotaImpressao &n : d.notas)
        for (const ItemImpressao &i : n.itens) {
            const QString cod = FTextoColuna(i.item, u"CODPROD").trimmed();
            SCOPED_TRACE(cod.toStdString());
            EXPECT_EQ(i.referenciaCliente, cod == u"000010" ? S("GC-1") : S("SV-CLASSE"));
            EXPECT_EQ(i.descricaoCliente,
                      cod == u"000010" ? S("GASOLINA DO CLIENTE") : S("SERVICO DA CLASSE"));
        }

    c->executar(S("DELETE FROM PARATLM"));
    c->executar(S("INSERT INTO PARATLM (CONTROLEENTREGAFUTURA) VALUES ('S')"));
    d = FCarregaImpressaoNota(*c, pedido());
    EXPECT_TRUE(d.controleEntregaFutura);
    EXPECT_EQ(d.notas[0].itens[0].textoGrupo, S("COMBUSTIVEIS - AUTOMOTIVO"));
    // A subgroup not registered adds nothing; the grade's divisions by their kind.
    EXPECT_EQ(d.notas[1].itens[0].textoGrupo, S("COMBUSTIVEIS - AZUL/G"));
}

// A file field may name any row of the entry, not only the invoice's and the client's: the branch,
// the seller and sale type of the order, the carrier's city by its key; a table the entry does not
// hold still stops the print with its message.
TEST_F(CargaImpressaoNota, CamposDeArquivoDeQualquerTabelaDaEntrada)
{
    for (const char *sql :
         {"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'CARUARU', 'PE')",
          "INSERT INTO TRANSPT (CODTRANSPT, NOME, CODCIDADE) VALUES ('0001', 'RODOVIA', '00002')",
          "UPDATE NFSAIDC SET CODTRANSPT = '0001'",
          "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'POSTO CENTRAL') MATCHING "
          "(CODEMPRESA)",
          "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('00', 'MATRIZ')",
          "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'PEDRO')",
          "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO) VALUES ('0002', 'ATACADO')",
          "UPDATE PEDIDOC SET CODVENDEDOR = '0001', CODTVENDA = '0002'", "DELETE FROM TABULANF"})
        c->executar(QString::fromUtf8(sql));
    const struct
    {
        int posicao;
        const char *nome;
        int linha, coluna, tamanho;
        const char *tipo, *tabela, *campo, *tabelaChave, *campoChave;
    } layout[] = {
        {1, "Filial", 0, 2, 15, "A", "FILIAIS", "NOMEEMPRESA", "", ""},
        {2, "Vendedor", 0, 20, 10, "A", "VENDEND", "NOME", "", ""},
        {3, "Tipo de venda", 0, 32, 10, "A", "TIPOVENDA", "DESCRICAO", "", ""},
        {4, "Cidade da transportadora", 0, 44, 10, "A", "CIDADES", "CIDADE", "TRANSPT", "CODCIDADE"},
        {5, "Qtd. De Itens", 0, 0, 2, "M", "", "", "", ""},
    };
    for (const auto &l : layout)
        c->executar(
            S("INSERT INTO TABULANF (POSICAO, NOME, LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, "
              "CAMPO, TABELACHAVE, CAMPOCHAVE, DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO) VALUES (:POS, "
              ":NOME, :L, :C, :T, 0, :TIPO, :TAB, :CAMPO, :TABC, :CAMPOC, 'N', 'S', :FIXO)"),
            {{S("POS"), l.posicao},
             {S("NOME"), QString::fromUtf8(l.nome)},
             {S("L"), l.linha},
             {S("C"), l.coluna},
             {S("T"), l.tamanho},
             {S("TIPO"), QString::fromUtf8(l.tipo)},
             {S("TAB"), QString::fromUtf8(l.tabela)},
             {S("CAMPO"), QString::fromUtf8(l.campo)},
             {S("TABC"), QString::fromUtf8(l.tabelaChave)},
             {S("CAMPOC"), QString::fromUtf8(l.campoChave)},
             {S("FIXO"), l.tipo[0] == 'M' ? S("S") : S("N")}});
    SaidaGravada s;
    PImprimeNota(s, FCarregaImpressaoNota(*c, pedido()));
    // Once on each of the order's three invoices.
    EXPECT_EQ(s.texto().count(S("POSTO CENTRAL     PEDRO       ATACADO     CARUARU")), 3)
        << qPrintable(s.texto());

    c->executar(S("UPDATE TABULANF SET TABELA = 'CONTAS' WHERE POSICAO = 1"));
    try {
        SaidaGravada r;
        PImprimeNota(r, FCarregaImpressaoNota(*c, pedido()));
        ADD_FAILURE() << "printed";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Campo Filial:\rTabela CONTAS não encontrada!"));
    }
}

// A run of the several orders' form: its two invoices by number, the orders linked by NFEPEDI summed
// by kind (the invoice's own items carry no order), at most ten receivables of "VP" and the first
// number, the serials of the run's lines and the memos as the layout prepares them.
TEST_F(CargaImpressaoNota, RunDeVariosPedidos)
{
    c->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('S00009', 'MAO DE OBRA', 'S')"));
    for (const char *n : {"00000101", "00000102", "00000103"})
        c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, TOTALNF) VALUES "
                      "('01', :N, :S, '00000001', '001', 30)"),
                    {{S("N"), QString::fromUtf8(n)},
                     {S("S"), QString::fromUtf8(n) == QLatin1String("00000103") ? S("X") : S("U")}});
    c->executar(S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) "
                  "VALUES ('01', '00000101', 'U', '000010', '0000', 2, 5)"));
    for (const char *n : {"00000101", "00000102"})
        for (const char *p : {"00000201", "00000202"})
            c->executar(S("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, "
                          "CODEMPRESAPEDIDO) VALUES ('01', :N, 'U', :P, '51', '01')"),
                        {{S("N"), QString::fromUtf8(n)}, {S("P"), QString::fromUtf8(p)}});
    const struct
    {
        const char *pedido, *produto, *qtd, *preco, *desc;
    } itens[] = {{"00000201", "000010", "2", "5", "1"},
                 {"00000202", "000010", "1", "8", "0"},
                 {"00000202", "S00009", "1", "20", "2"}};
    for (const auto &i : itens)
        c->executar(
            S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
              "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '51', :P, '00000001', :PR, '0000', "
              ":Q, :U, :D)"),
            {{S("P"), QString::fromUtf8(i.pedido)},
             {S("PR"), QString::fromUtf8(i.produto)},
             {S("Q"), D(i.qtd)},
             {S("U"), D(i.preco)},
             {S("D"), D(i.desc)}});
    for (int k = 1; k <= 12; ++k)
        c->executar(
            S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
              "DT_VENCIMENTO, VALORDOCTO, VALORDESC) VALUES ('01', '00000001', 'NF', :C, 'VP00000101', "
              "'2026-02-10', 10, 0)"),
            {{S("C"), S("VP101-%1").arg(k, 2, 10, QLatin1Char('0'))}});

    NotasVariosPedidos run;
    run.codEmpresa = S("01");
    run.numeroInicial = S("00000101");
    run.numeroFinal = S("00000103");
    run.dataMovimento = QDate(2026, 1, 10);
    run.observacao = S("\r\nOBS DA NOTA\r\n");
    run.textos = {{S("000010"), S("0000"), S("S1, S2"), QString()}};
    const DadosImpressaoNota d = FCarregaImpressaoVariosPedidos(*c, run);
    ASSERT_EQ(d.notas.size(), 2u);
    EXPECT_EQ(FTextoColuna(d.notas[1].nfsaidc, u"NUMNF"), S("00000102"));
    ASSERT_EQ(d.notas[0].itens.size(), 1u);
    EXPECT_EQ(d.notas[0].itens[0].series, S("S1, S2"));
    ASSERT_TRUE(d.notas[0].itens[0].produto.has_value());
    EXPECT_EQ(d.titulos.size(), 10u);
    EXPECT_EQ(d.textoObservacao, S("OBS DA NOTA"));
    EXPECT_EQ(d.linhasObservacao, 1);
    const SomasPedidos &s = d.somasPedidos.at(S("00000101"));
    EXPECT_EQ(s.vlrVenda, D("18"));
    EXPECT_EQ(s.descVenda, D("2"));
    EXPECT_EQ(s.vlrServico, D("20"));
    EXPECT_EQ(s.descServico, D("2"));
    EXPECT_EQ(d.tabelas.at(S("PEDIDOI")).size(), 3u);
    SaidaGravada saida;
    PImprimeNota(saida, d);
    comparaComDados(QStringLiteral("varios_do_banco.txt"), saida.texto().toUtf8());
}
