// The invoice of several orders on a real database: which orders the search offers, the invoices a
// run writes by the layout (one form, a single invoice in pages, a run of invoices, the services
// section), the checks that stop it before any number is taken, the rollback of a failing run, and
// two workstations invoicing overlapping orders through the server.
#include "billing/cancelamento/CancelaFatur.h"
#include "billing/variospedidos/FaturaVariosPedidos.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <cstdlib>
#include <map>

namespace {

using namespace faturamento;

const QDate kDia(2026, 3, 10);

shell::Sessao sessao(int tipoArredondamento = 0)
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.DataMovAtual = S("10/03/2026");
    s.UsuarioAtual = S("CAIXA");
    s.TipoArredondamentoPosto = tipoArredondamento;
    return s;
}

void exec(db::Conexao &c, const QString &sql, db::ListaParametros v = {})
{
    c.executar(sql, v);
}

// Operations: "A01" writes no stock and no receivables (the invoice's), "V01" wrote the orders'
// stock, "V02" did not, "R01" makes receivables.
void cadastros(db::Conexao &c)
{
    for (const char *sql : {
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRO') MATCHING "
             "(CODEMPRESA)",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000001', 'POSTO CLIENTE', 0)",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000002', 'OUTRO', 0)",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000003', 'COM LIMITE', 50)",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('A01', "
             "'REMESSA', '2', 'N', 'N', '5929VENDA')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('V01', "
             "'VENDA', '2', 'S', 'S', '5102')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('V02', "
             "'VENDA SEM ESTOQUE', '2', 'S', 'N', '5102')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('R01', "
             "'GERA RECEBER', '2', 'S', 'N', '5102')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('E01', "
             "'GERA ESTOQUE', '2', 'N', 'S', '5102')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('X01', "
             "'ENTRADA', 'A', 'N', 'N', '1102')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000010', 'OLEO 1L', 'N')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000020', 'FILTRO', 'N')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000030', 'ADITIVO', 'N')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000090', 'TROCA DE OLEO', 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000091', 'LAVAGEM', 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000099', 'CELULAR USADO', 'N')",
             "UPDATE OR INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 100, 0, 0) "
             "MATCHING (CODEMPRESA)",
             "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', '30 DIAS')",
         })
        c.executar(QString::fromUtf8(sql));
}

// The layout: item lines per form, single invoice, services section and its lines.
void layout(db::Conexao &c, int itens, bool notaUnica, bool servicos = false, int linhasServico = 0)
{
    exec(c, S("DELETE FROM TABULANF"));
    exec(c, S("DELETE FROM TABULASERVICO"));
    int posicao = 1;
    const auto linha = [&](const char *nome, int tamanho, bool selecionado) {
        exec(
            c,
            S("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, FIXO) VALUES (:P, :N, :T, "
              ":S, 'S')"),
            {{S("P"), std::int64_t(posicao++)},
             {S("N"), S(nome)},
             {S("T"), std::int64_t(tamanho)},
             {S("S"), selecionado ? S("S") : S("N")}});
    };
    linha("Qtd. De Itens", itens, true);
    linha("Gera Nota Unica", 0, notaUnica);
    linha("Serviços", 0, servicos);
    if (servicos)
        exec(c, S("INSERT INTO TABULASERVICO (POSICAO, NOME, TAMANHO) VALUES (1, 'QuantidadeItens', :T)"),
             {{S("T"), std::int64_t(linhasServico)}});
}

struct Item
{
    const char *prod, *grade, *q, *preco;
    const char *aliqIss = "0";
};

void pedido(db::Conexao &c, const char *cod, std::initializer_list<Item> itens,
            const char *cliente = "00000001", const char *oper = "V01", const char *faturado = "S",
            QDate data = kDia, const char *tipo = "51")
{
    exec(c,
         S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, CODOPER, "
           "FATURADO, "
           "DESCONTOPERC, DESCONTOVLR, DESCONTOTROCA, VLRACRESCIMO) VALUES ('01', :T, :P, :C, :D, :O, :F, 0, "
           "0, "
           "0, 0)"),
         {{S("T"), S(tipo)},
          {S("P"), S(cod)},
          {S("C"), S(cliente)},
          {S("D"), data},
          {S("O"), S(oper)},
          {S("F"), S(faturado)}});
    for (const Item &i : itens)
        exec(c,
             S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
               "QUANTIDADE, "
               "PRECOUNIT, DESCONTOVLR, ALIQIPI, ALIQICM, BASEICM, ALIQISS, CODTRIBUT) VALUES ('01', :T, :P, "
               ":C, "
               ":PR, :G, :Q, :U, 0, 0, 18, 100, :ISS, '000')"),
             {{S("T"), S(tipo)},
              {S("P"), S(cod)},
              {S("C"), S(cliente)},
              {S("PR"), S(i.prod)},
              {S("G"), S(i.grade)},
              {S("Q"), D(i.q)},
              {S("U"), D(i.preco)},
              {S("ISS"), D(i.aliqIss)}});
}

// The invoice header of an order, for the exclusions.
void notaPropria(db::Conexao &c, const char *num, const char *codPedido, const char *cancelado)
{
    exec(c,
         S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) VALUES ('01', "
           ":N, "
           "'U', '51', :P, :X)"),
         {{S("N"), S(num)}, {S("P"), S(codPedido)}, {S("X"), S(cancelado)}});
}

std::vector<PedidoListado> marcados(db::Conexao &c, const char *cliente = "00000001")
{
    std::vector<PedidoListado> v =
        FLocalizaPedidos(c, S("01"), S(cliente), FDataInicialPadrao(), FDataFinalPadrao());
    for (PedidoListado &p : v)
        p.marcado = true;
    return v;
}

JanelaVariosPedidos janela(std::vector<PedidoListado> pedidos, const char *cliente = "00000001")
{
    JanelaVariosPedidos j;
    j.codOper = S("A01");
    j.codCliente = S(cliente);
    j.pedidos = std::move(pedidos);
    j.codPrazo = S("001");
    j.dtEmissao = kDia;
    j.observacao = S("OBS");
    return j;
}

QStringList codigos(const std::vector<PedidoListado> &v)
{
    QStringList l;
    for (const PedidoListado &p : v)
        l << p.codPedido;
    return l;
}

class VariosPedidos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<teste::BancoTeste>();
        cx = banco->conectar();
        cadastros(*cx);
        layout(*cx, 10, false);
    }
    std::int64_t contador() const
    {
        return cx->consultar(S("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '01'"))
            .primeira()
            .inteiro(u"NUMNF");
    }
    std::int64_t conta(const char *sql) const
    {
        return cx->consultar(S("SELECT COUNT(*) AS N FROM ") + S(sql)).primeira().inteiro(u"N");
    }
    ResultadoVariosPedidos fatura(const JanelaVariosPedidos &j, int tipoArredondamento = 0)
    {
        FaturaVariosPedidos f(*cx, sessao(tipoArredondamento));
        const ConferenciaVariosPedidos c = f.confere(j, false);
        EXPECT_TRUE(c.aceita()) << c.texto.toStdString();
        return f.fatura(j, false);
    }

    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(VariosPedidos, PesquisaListaSoOsPedidosQuePodemSerFaturados)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"000010", "0000", "1", "10"}}, "00000001", "V01", "N"); // not closed
    pedido(*cx, "00000003", {{"000010", "0000", "1", "10"}}, "00000001", "V02");      // wrote no stock
    pedido(*cx, "00000004", {{"000010", "0000", "1", "10"}});                         // tied to a sale
    exec(*cx, S("UPDATE PEDIDOC SET CODPEDIDOVENDA = '00000099' WHERE CODPEDIDO = '00000004'"));
    pedido(*cx, "00000005", {{"000010", "0000", "1", "10"}}); // its own invoice
    notaPropria(*cx, "00000050", "00000005", "N");
    pedido(*cx, "00000006", {{"000010", "0000", "1", "10"}}); // its own invoice, cancelled
    notaPropria(*cx, "00000060", "00000006", "S");
    pedido(*cx, "00000007", {{"000010", "0000", "1", "10"}}); // on an invoice of several orders
    notaPropria(*cx, "00000070", "", "N");
    pedido(*cx, "00000008", {{"000010", "0000", "1", "10"}}); // on one that was cancelled
    notaPropria(*cx, "00000080", "", "S");
    for (const char *n : {"00000070", "00000080"})
        exec(*cx,
             S("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) "
               "VALUES "
               "('01', :N, 'U', '01', '51', :P)"),
             {{S("N"), S(n)}, {S("P"), S(n[6] == '7' ? "00000007" : "00000008")}});
    pedido(*cx, "00000009", {{"000010", "0000", "1", "10"}}, "00000002"); // other client
    pedido(*cx, "00000010", {{"000010", "0000", "1", "10"}}, "00000001", "V01", "S",
           QDate(2025, 1, 1));                                                                    // before
    pedido(*cx, "00000011", {{"000010", "0000", "2", "10"}}, "00000001", "V01", "S", kDia, "55"); // any type

    const std::vector<PedidoListado> v =
        FLocalizaPedidos(*cx, S("01"), S("00000001"), QDate(2026, 1, 1), FDataFinalPadrao());
    EXPECT_EQ(codigos(v), (QStringList{S("00000001"), S("00000006"), S("00000008"), S("00000011")}));
    EXPECT_EQ(v.front().valor, D("10"));
    EXPECT_EQ(v.back().tipoPedido, S("55"));
    // Both dates empty: the whole range, written back.
    JanelaVariosPedidos j = janela({});
    PLocalizaPedidos(*cx, S("01"), j);
    EXPECT_EQ(j.pedidos.size(), 5u);
    EXPECT_EQ(j.dataIni, std::optional<QDate>(QDate(1950, 1, 1)));
    EXPECT_EQ(j.dataFim, std::optional<QDate>(QDate(2999, 1, 1)));
}

TEST_F(VariosPedidos, TresPedidosNumFormularioFazemUmaNotaLigadaAosTres)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "10"}, {"000020", "0000", "1", "5"}});
    pedido(*cx, "00000002", {{"000010", "0000", "2", "10"}});
    pedido(*cx, "00000003", {{"000010", "0001", "1", "10"}, {"000010", "0000", "1", "12"}});
    JanelaVariosPedidos j = janela(marcados(*cx));
    j.descontoVlr = D("3");
    const ResultadoVariosPedidos r = fatura(j);
    ASSERT_EQ(r.numeros, QStringList{S("00000101")});
    EXPECT_EQ(contador(), 101);
    EXPECT_EQ(conta("NFSAIDC"), 1);
    EXPECT_EQ(conta("NFEPEDI WHERE NUMNF = '00000101' AND CODEMPRESAPEDIDO = '01'"), 3);
    const db::Resultado itens = cx->consultar(S("SELECT CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, CFOP, "
                                                "PAGINA, CODPEDIDO FROM NFSAIDI ORDER BY CODPROD, "
                                                "CODGRADE"));
    std::map<QString, std::pair<Decimal, Decimal>> porProduto;
    for (const db::Linha &l : itens) {
        porProduto[l.texto(u"CODPROD") + l.texto(u"CODGRADE")] = {l.decimal(u"QUANTIDADE"),
                                                                  l.decimal(u"PRECOUNIT")};
        EXPECT_EQ(l.texto(u"CFOP"), S("5929"));
        EXPECT_EQ(l.inteiro(u"PAGINA"), 1);
        EXPECT_TRUE(l.texto(u"CODPEDIDO").trimmed().isEmpty());
    }
    ASSERT_EQ(porProduto.size(), 3u);
    // 1 x 10 + 2 x 10 + 1 x 12 = 42 for 4 units.
    EXPECT_EQ(porProduto[S("0000100000")].first, D("4"));
    EXPECT_EQ(porProduto[S("0000100000")].second, D("10.5"));
    EXPECT_EQ(porProduto[S("0000100001")].first, D("1"));
    const db::Linha c = cx->consultar(S("SELECT * FROM NFSAIDC")).primeira();
    EXPECT_EQ(c.decimal(u"TOTALNF"), D("54"));
    EXPECT_EQ(c.decimal(u"DESCONTOVLR"), D("3"));
    EXPECT_EQ(c.decimal(u"TOTALICM"), D("10.26"));
    EXPECT_EQ(c.texto(u"CODOPER"), S("A01"));
    EXPECT_EQ(c.texto(u"CODPRAZO"), S("001"));
    EXPECT_EQ(c.texto(u"OBSERVACAO"), S("OBS"));
    EXPECT_EQ(c.texto(u"CANCELADO"), S("N"));
    EXPECT_TRUE(c.texto(u"CODPEDIDO").trimmed().isEmpty());
    // The discount spread over the items.
    EXPECT_EQ(cx->consultar(S("SELECT SUM(DESCRATEADO) AS D FROM NFSAIDI")).primeira().decimal(u"D"), D("3"));
    // Invoiced orders are not offered again.
    EXPECT_TRUE(marcados(*cx).empty());
}

TEST_F(VariosPedidos, NotaCanceladaDevolveOsPedidosAPesquisa)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"000020", "0000", "1", "10"}});
    const ResultadoVariosPedidos r = fatura(janela(marcados(*cx)));
    ASSERT_EQ(r.numeros.size(), 1);
    TCancelaFatur cancela(true, *cx, sessao());
    ASSERT_TRUE(cancela.FCancelaFaturamento(S("01"), S("51"), true, true, true, false, false, S("ERRO"),
                                            S("U"), r.numeros.first(), QString()));
    EXPECT_EQ(conta("NFEPEDI"), 0);
    EXPECT_EQ(codigos(marcados(*cx)), (QStringList{S("00000001"), S("00000002")}));
}

TEST_F(VariosPedidos, NotaUnicaEmPaginasOuUmaNotaPorPagina)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "10"}, {"000020", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"000030", "0000", "1", "10"}, {"000099", "0000", "1", "10"}});
    pedido(*cx, "00000003", {{"000090", "0000", "1", "10"}});
    const std::vector<PedidoListado> todos = marcados(*cx);

    layout(*cx, 2, true);
    JanelaVariosPedidos j = janela(todos);
    j.descontoVlr = D("1");
    const ResultadoVariosPedidos unica = fatura(j);
    ASSERT_EQ(unica.numeros, QStringList{S("00000101")});
    EXPECT_EQ(conta("NFSAIDC"), 1);
    EXPECT_EQ(
        cx->consultar(S("SELECT LIST(PAGINA, ',') AS P FROM (SELECT PAGINA FROM NFSAIDI ORDER BY PAGINA)"))
            .primeira()
            .texto(u"P"),
        S("1,1,2,2,3"));
    EXPECT_EQ(cx->consultar(S("SELECT TOTALNF FROM NFSAIDC")).primeira().decimal(u"TOTALNF"), D("49"));
    EXPECT_EQ(conta("NFEPEDI"), 3);
}

TEST_F(VariosPedidos, SemNotaUnicaCadaPaginaEUmaNotaComODesconto)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "10"}, {"000020", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"000030", "0000", "1", "10"}});
    layout(*cx, 2, false);
    JanelaVariosPedidos j = janela(marcados(*cx));
    j.descontoVlr = D("1");
    const ResultadoVariosPedidos r = fatura(j);
    EXPECT_EQ(r.numeros, (QStringList{S("00000101"), S("00000102")}));
    EXPECT_EQ(contador(), 102);
    const db::Resultado c =
        cx->consultar(S("SELECT NUMNF, TOTALNF, DESCONTOVLR FROM NFSAIDC ORDER BY NUMNF"));
    ASSERT_EQ(c.quantidade(), 2);
    EXPECT_EQ(c[0].decimal(u"TOTALNF"), D("19"));
    EXPECT_EQ(c[1].decimal(u"TOTALNF"), D("9"));
    EXPECT_EQ(c[1].decimal(u"DESCONTOVLR"), D("1"));
    // Every order linked to every invoice of the run.
    EXPECT_EQ(conta("NFEPEDI"), 4);
}

TEST_F(VariosPedidos, SecaoDeServicosDivideMercadoriasEServicos)
{
    pedido(
        *cx, "00000001",
        {{"000090", "0000", "1", "50", "5"}, {"000010", "0000", "1", "10"}, {"000020", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"000091", "0000", "1", "30", "2"}, {"000030", "0000", "1", "10"}});
    layout(*cx, 2, false, true, 1);
    const ResultadoVariosPedidos r = fatura(janela(marcados(*cx)));
    ASSERT_EQ(r.numeros, (QStringList{S("00000101"), S("00000102")}));
    const auto produtos = [&](const QString &n) {
        return cx
            ->consultar(S("SELECT LIST(CODPROD, ',') AS P FROM (SELECT CODPROD FROM NFSAIDI WHERE NUMNF = :N "
                          "ORDER BY CODPROD)"),
                        {{S("N"), n}})
            .primeira()
            .texto(u"P");
    };
    EXPECT_EQ(produtos(r.numeros[0]), S("000010,000020,000090"));
    EXPECT_EQ(produtos(r.numeros[1]), S("000030,000091"));
    const db::Linha n1 =
        cx->consultar(S("SELECT TOTALISS, BASEISS, ALIQUOTASISS FROM NFSAIDC WHERE NUMNF = '00000101'"))
            .primeira();
    EXPECT_EQ(n1.decimal(u"TOTALISS"), D("2.5"));
    EXPECT_EQ(n1.decimal(u"BASEISS"), D("50"));
    EXPECT_EQ(n1.decimal(u"ALIQUOTASISS"), D("5"));
}

// A services section of 0 lines a form: each service still goes on an invoice, the run ends.
TEST_F(VariosPedidos, SecaoDeServicosSemLinhasNaoPrendeAExecucao)
{
    pedido(*cx, "00000001", {{"000090", "0000", "1", "50", "5"}, {"000091", "0000", "1", "30", "2"}});
    pedido(*cx, "00000002", {{"000010", "0000", "1", "10"}});
    layout(*cx, 2, false, true, 0);
    const ResultadoVariosPedidos r = fatura(janela(marcados(*cx)));
    EXPECT_EQ(r.numeros.size(), 2);
    EXPECT_EQ(conta("NFSAIDI"), 3);
}

TEST_F(VariosPedidos, CodigoPRepetidoGanhaOMenorCodigoLivreNoPedido)
{
    pedido(*cx, "00000001", {{"P00001", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"P00001", "0000", "1", "20"}, {"P00002", "0000", "1", "5"}});
    for (const char *p : {"00000001", "00000002"})
        exec(*cx,
             S("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) VALUES ('01', '51', "
               ":P, 'P00001', 'PECA AVULSA')"),
             {{S("P"), S(p)}});
    exec(*cx,
         S("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) VALUES ('01', '51', "
           "'00000002', 'P00002', 'OUTRA')"));
    const ResultadoVariosPedidos r = fatura(janela(marcados(*cx)));
    ASSERT_EQ(r.numeros.size(), 1);
    // P00001 is a line, P00002 a product typed on the second order: P00003.
    EXPECT_EQ(
        cx->consultar(S("SELECT LIST(CODPROD, ',') AS P FROM (SELECT CODPROD FROM PEDIDOI WHERE CODPEDIDO = "
                        "'00000002' ORDER BY CODPROD)"))
            .primeira()
            .texto(u"P"),
        S("P00002,P00003"));
    EXPECT_EQ(conta("PRDNCAD WHERE CODPEDIDO = '00000002' AND CODPROD = 'P00003' AND LINHA1 = 'PECA AVULSA'"),
              1);
    EXPECT_EQ(conta("NFSAIDI"), 3);
    EXPECT_EQ(conta("PEDIDOI WHERE CODPEDIDO = '00000001' AND CODPROD = 'P00001'"), 1);
}

TEST_F(VariosPedidos, SeriesETrocasDeTodosOsPedidosJuntados)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"000010", "0000", "1", "10"}});
    for (const char *p : {"00000001", "00000002"})
        exec(*cx,
             S("INSERT INTO CONTSER (CODEMPRESA, TIPOMOV, CODPEDIDO, CODPROD, NUMSERIE, DOCUMENTO, "
               "CODIGOAGENTE) "
               "VALUES ('01', '51', :P, '000010', :S, :P, '00000001')"),
             {{S("P"), S(p)}, {S("S"), S("SN") + S(p).right(1)}});
    exec(*cx,
         S("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
           "VALORUSADO, DATAPEDIDO) VALUES ('01', '51', '00000002', '000010', '000099', 'IMEI9', 150, "
           "'2026-03-10')"));
    const ResultadoVariosPedidos r = fatura(janela(marcados(*cx)));
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].series, S("SN1 / SN2"));
    EXPECT_EQ(r.linhas[0].permutas, S("CELULAR USADO(Série: IMEI9 - Valor: 150,00)"));
}

TEST_F(VariosPedidos, ChecagensRecusamAntesDeQualquerNumero)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "100"}});
    pedido(*cx, "00000002", {{"000010", "0000", "1", "100"}}, "00000003");
    const std::vector<PedidoListado> v = marcados(*cx);
    struct Caso
    {
        const char *nome;
        std::function<void(JanelaVariosPedidos &)> muda;
        QString texto;
        bool bloqueia = false;
    } casos[] = {
        {"receber", [](JanelaVariosPedidos &j) { j.codOper = S("R01"); }, kMsgOperacaoGeraReceber},
        {"estoque", [](JanelaVariosPedidos &j) { j.codOper = S("E01"); }, kMsgOperacaoGeraEstoque},
        {"desconhecida", [](JanelaVariosPedidos &j) { j.codOper = S("ZZZ"); }, kMsgOperacaoInvalidaVarios},
        {"vazia", [](JanelaVariosPedidos &j) { j.codOper.clear(); }, kMsgOperacaoInvalidaVarios},
        {"entrada", [](JanelaVariosPedidos &j) { j.codOper = S("X01"); }, kMsgOperacaoInvalidaVarios},
        {"sem pesquisa", [](JanelaVariosPedidos &j) { j.pedidos.clear(); }, kMsgNenhumPedidoLocalizado},
        {"nada marcado",
         [](JanelaVariosPedidos &j) {
             for (PedidoListado &p : j.pedidos)
                 p.marcado = false;
         },
         kMsgNenhumPedidoMarcado},
        {"sem prazo", [](JanelaVariosPedidos &j) { j.codPrazo.clear(); }, kMsgPrazoEmBranco},
        {"limite",
         [&](JanelaVariosPedidos &j) {
             j.codCliente = S("00000003");
             j.pedidos = marcados(*cx, "00000003");
         },
         kMsgLimiteVariosPedidos, true},
    };
    for (const Caso &c : casos) {
        JanelaVariosPedidos j = janela(v);
        c.muda(j);
        const ConferenciaVariosPedidos r = FaturaVariosPedidos(*cx, sessao()).confere(j, false);
        EXPECT_EQ(r.texto, c.texto) << c.nome;
        EXPECT_EQ(r.bloqueiaFaturamento, c.bloqueia) << c.nome;
    }
    JanelaVariosPedidos j = janela(v);
    j.codPrazo.clear();
    j.vencEspecifico = QDate(2026, 4, 10);
    EXPECT_TRUE(FaturaVariosPedidos(*cx, sessao()).confere(j, false).aceita());
    EXPECT_EQ(contador(), 100);
    EXPECT_EQ(conta("NFSAIDC"), 0);
}

TEST_F(VariosPedidos, ClienteBloqueadoPedeLiberacaoDoSupervisor)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "100"}});
    exec(*cx, S("UPDATE CLIENTE SET CLIBLOQUEADO = 'S' WHERE CODCLIENTE = '00000001'"));
    const JanelaVariosPedidos j = janela(marcados(*cx));
    FaturaVariosPedidos f(*cx, sessao());
    const ConferenciaVariosPedidos c = f.confere(j, false);
    EXPECT_EQ(c.texto, S("Este cliente está bloqueado!"));
    EXPECT_TRUE(c.pedeLiberacaoCredito);
    ASSERT_TRUE(f.confere(j, true).aceita());
    const ResultadoVariosPedidos r = f.fatura(j, true);
    EXPECT_EQ(conta("MOVLOG WHERE NOMETAB = 'NFSAIDC'"), 1);
    EXPECT_EQ(r.numeros.size(), 1);
}

TEST_F(VariosPedidos, FalhaNoMeioOuNumeroJaUsadoNaoDeixaNadaDaExecucao)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "10"}, {"000020", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"P00001", "0000", "1", "10"}, {"000030", "0000", "1", "10"}});
    pedido(*cx, "00000003", {{"P00001", "0000", "1", "10"}});
    layout(*cx, 2, false);
    const JanelaVariosPedidos j = janela(marcados(*cx));
    const auto nadaEscrito = [&](const char *caso) {
        EXPECT_EQ(contador(), 100) << caso;
        EXPECT_EQ(conta("NFSAIDI"), 0) << caso;
        EXPECT_EQ(conta("NFEPEDI"), 0) << caso;
        EXPECT_EQ(conta("PEDIDOI WHERE CODPROD = 'P00001'"), 2) << caso;
    };
    {
        FaturaVariosPedidos f(*cx, sessao());
        f.aposNota = [](const QString &numero) {
            if (numero == QLatin1String("00000102"))
                throw shell::ErroNegocio(S("falha injetada"));
        };
        EXPECT_THROW(f.fatura(j, false), shell::ErroNegocio);
        EXPECT_EQ(conta("NFSAIDC"), 0);
        nadaEscrito("falha");
    }
    notaPropria(*cx, "00000101", "", "N");
    try {
        FaturaVariosPedidos(*cx, sessao()).fatura(j, false);
        ADD_FAILURE() << "número repetido aceito";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Ocorreu um erro durante a geração da nota fiscal:\rAtenção a NF de Nº "
                               "00000101 já está cadastrada!\rModifique o nº da NF no parâmetro."));
    }
    EXPECT_EQ(conta("NFSAIDC"), 1);
    nadaEscrito("número");
}

TEST_F(VariosPedidos, PedidoExcluidoDepoisDaPesquisaFicaDeFora)
{
    pedido(*cx, "00000001", {{"000010", "0000", "1", "10"}});
    pedido(*cx, "00000002", {{"000020", "0000", "1", "10"}});
    const JanelaVariosPedidos j = janela(marcados(*cx));
    exec(*cx, S("DELETE FROM PEDIDOI WHERE CODPEDIDO = '00000001'"));
    exec(*cx, S("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000001'"));
    const ResultadoVariosPedidos r = fatura(j);
    EXPECT_EQ(r.avisos, QStringList{S("Erro ao processar pedido 00000001")});
    EXPECT_EQ(conta("NFEPEDI"), 1);
    EXPECT_EQ(conta("NFEPEDI WHERE CODPEDIDO = '00000002'"), 1);
}

TEST_F(VariosPedidos, PesquisaPorFaturaComAsMesmasExclusoes)
{
    pedido(*cx, "00000001", {{"000010", "0000", "2", "10"}});
    pedido(*cx, "00000002", {{"000020", "0000", "1", "10"}});
    notaPropria(*cx, "00000050", "00000002", "N");
    for (const char *p : {"00000001", "00000002"})
        exec(*cx,
             S("INSERT INTO DOCURECFATURA (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, FATURA, NUMDOCORIG) "
               "VALUES "
               "('01', '00000001', 'DP', :P, '00000777', :O)"),
             {{S("P"), S(p)}, {S("O"), S("51") + S(p)}});
    EXPECT_FALSE(FLocalizaPorFatura(*cx, S("01"), S("778")));
    const std::optional<PedidosDaFatura> f = FLocalizaPorFatura(*cx, S("01"), S("777"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->codCliente, S("00000001"));
    ASSERT_EQ(codigos(f->pedidos), QStringList{S("00000001")});
    EXPECT_EQ(f->pedidos[0].valor, D("20"));
    std::vector<PedidoListado> grade{{S("51"), S("00000001"), kDia, D("20"), false},
                                     {S("51"), S("00000009"), kDia, D("5"), false}};
    PJuntaPedidosDaFatura(grade, f->pedidos);
    ASSERT_EQ(grade.size(), 2u);
    EXPECT_TRUE(grade[0].marcado);
    EXPECT_FALSE(grade[1].marcado);
}

TEST_F(VariosPedidos, TextosDaJanela)
{
    std::vector<PedidoListado> v;
    for (int i = 1; i <= 6; ++i)
        v.push_back(
            {S("51"), S("%1").arg(i, 8, 10, QLatin1Char('0')), kDia, D("1234.5") * Decimal(i), i != 3});
    EXPECT_EQ(PPedidosObs(v, 2), S("Pedidos: \r\n00000001, 00000002, \r\n00000004, 00000005, \r\n00000006"));
    EXPECT_TRUE(PPedidosObs({}, 4).isEmpty());
    EXPECT_EQ(FPedidosPorLinhaObs(*cx), 4);
    exec(*cx, S("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO) VALUES (90, 'Tamanho Obs', 59)"));
    EXPECT_EQ(FPedidosPorLinhaObs(*cx), 5);
    EXPECT_EQ(FTotalSelecionado(v), D("1234.5") * Decimal(18));
    bool numero = false;
    const QString t = FTextoValorPesquisado(S("2469"), numero);
    EXPECT_TRUE(numero);
    EXPECT_EQ(t, S("2.469,00"));
    EXPECT_EQ(FLocalizaPorValor(v, t), 1);
    EXPECT_EQ(FTextoValorPesquisado(S("abc"), numero), S("abc"));
    EXPECT_FALSE(numero);
    EXPECT_EQ(FLocalizaPorValor(v, S("abc")), -1);
    EXPECT_EQ(FPegaNumNF(*cx, S("01")), std::optional<QString>(S("00000100")));
    EXPECT_FALSE(FPegaNumNF(*cx, S("07")));
}

// ---- two workstations

TEST(VariosPedidosConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("DuasEstacoesFaturamPedidosSobrepostos");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    // Child 0 marks orders 1-4, child 1 orders 3-6: 3 and 4 are wanted by both.
    std::vector<PedidoListado> v;
    for (int i = 1 + 2 * filho; i <= 4 + 2 * filho; ++i)
        v.push_back({S("51"), S("%1").arg(i, 8, 10, QLatin1Char('0')), kDia, D("10"), true});
    try {
        FaturaVariosPedidos f(*c, sessao());
        f.fatura(janela(v), false);
    } catch (const shell::ErroNegocio &) {
        // Every order already taken by the other one: refused whole.
    }
}

TEST(VariosPedidosConcorrente, DuasEstacoesFaturamPedidosSobrepostos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    cadastros(*c);
    layout(*c, 2, false);
    for (int i = 1; i <= 6; ++i) {
        const QByteArray cod = QString::number(i).rightJustified(8, QLatin1Char('0')).toLatin1();
        pedido(*c, cod.constData(),
               {{"000010", "0000", "1", "10"}, {"000020", "0000", "1", "10"}, {"000030", "0000", "1", "5"}});
    }
    teste::rodaFilhos(QStringLiteral("VariosPedidosConcorrente.ProcessoFilho"), banco.parametros().banco, 2,
                      1);
    // Each order on exactly one valid invoice.
    const db::Resultado l = c->consultar(S("SELECT P.CODPEDIDO, COUNT(DISTINCT L.NUMNF) AS N FROM PEDIDOC P "
                                           "LEFT JOIN NFEPEDI L ON L.CODPEDIDO = "
                                           "P.CODPEDIDO GROUP BY P.CODPEDIDO ORDER BY P.CODPEDIDO"));
    ASSERT_EQ(l.quantidade(), 6);
    std::map<QString, QSet<QString>> notasDoPedido;
    for (const db::Linha &n : c->consultar(S("SELECT CODPEDIDO, NUMNF FROM NFEPEDI")))
        notasDoPedido[n.texto(u"CODPEDIDO")] << n.texto(u"NUMNF");
    // The invoices of one run share their orders: no order is in two runs.
    const db::Resultado notas = c->consultar(S("SELECT NUMNF FROM NFSAIDC ORDER BY NUMNF"));
    ASSERT_GE(notas.quantidade(), 2);
    const std::int64_t contador =
        c->consultar(S("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '01'")).primeira().inteiro(u"NUMNF");
    EXPECT_EQ(contador, 100 + notas.quantidade());
    for (int i = 0; i < notas.quantidade(); ++i) {
        EXPECT_EQ(notas[i].texto(u"NUMNF"), QString::number(101 + i).rightJustified(8, QLatin1Char('0')));
        EXPECT_GE(c->consultar(S("SELECT COUNT(*) AS N FROM NFSAIDI WHERE NUMNF = :N"),
                               {{S("N"), notas[i].texto(u"NUMNF")}})
                      .primeira()
                      .inteiro(u"N"),
                  1);
    }
    // An order is on the invoices of one run only: the runs' invoice sets do not overlap by order.
    std::map<QString, QString> runDaNota;
    for (const auto &[pedido, ns] : notasDoPedido) {
        QStringList lista(ns.begin(), ns.end());
        lista.sort();
        const QString chave = lista.join(QLatin1Char(','));
        for (const QString &n : lista) {
            if (runDaNota.count(n)) {
                EXPECT_EQ(runDaNota[n], chave) << pedido.toStdString();
            }
            runDaNota[n] = chave;
        }
    }
    for (int i = 0; i < l.quantidade(); ++i)
        EXPECT_GE(l[i].inteiro(u"N"), 1) << i;
}

TEST(VariosPedidosConcorrente, ProcessoMortoNoMeio)
{
    TESTE_SO_COMO_FILHO_DE("EstacaoMortaNoMeioNaoDeixaNadaDaExecucao");
    auto c = teste::conexaoDoFilho();
    FaturaVariosPedidos f(*c, sessao());
    // The workstation dies once the first invoice is written, its transaction still open.
    f.aposNota = [](const QString &) { std::_Exit(3); };
    f.fatura(janela(marcados(*c)), false);
}

TEST(VariosPedidosConcorrente, EstacaoMortaNoMeioNaoDeixaNadaDaExecucao)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    cadastros(*c);
    layout(*c, 1, false);
    pedido(*c, "00000001", {{"P00001", "0000", "1", "10"}});
    pedido(*c, "00000002", {{"P00001", "0000", "1", "10"}, {"000020", "0000", "1", "10"}});
    QProcess filho;
    QProcessEnvironment env = teste::ambienteDoFilho();
    env.insert(QString::fromLatin1(teste::kVarBancoFilho), banco.parametros().banco);
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                {S("--gtest_filter=VariosPedidosConcorrente.ProcessoMortoNoMeio")});
    ASSERT_TRUE(filho.waitForFinished(120000));
    ASSERT_EQ(filho.exitCode(), 3) << filho.readAll().toStdString();
    // Each order untouched: no invoice, link or number of the run, the typed code as it was.
    const auto conta = [&](const char *sql) {
        return c->consultar(S("SELECT COUNT(*) AS N FROM ") + S(sql)).primeira().inteiro(u"N");
    };
    EXPECT_EQ(conta("NFSAIDC"), 0);
    EXPECT_EQ(conta("NFSAIDI"), 0);
    EXPECT_EQ(conta("NFEPEDI"), 0);
    EXPECT_EQ(conta("PEDIDOI WHERE CODPROD = 'P00001'"), 2);
    EXPECT_EQ(c->consultar(S("SELECT NUMNF FROM NUMERNF")).primeira().inteiro(u"NUMNF"), 100);
    // The rows the dead workstation held are free again: another invoices the same orders.
    FaturaVariosPedidos f(*c, sessao());
    EXPECT_EQ(f.fatura(janela(marcados(*c)), false).numeros.size(), 3);
    EXPECT_EQ(conta("NFEPEDI"), 6);
}

} // namespace
