#include "billing/impressao/ImpressaoPedido.h"

#include "billing/impressao/tests/LayoutTeste.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Golden.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::arquivo;
using teste::coluna;
using teste::memoria;
using teste::parametro;

namespace {

ItemImpressao itemPedido(int n, const char *preco = "10", const char *qtd = "1")
{
    ItemImpressao i;
    const QString cod = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    i.item = FLinhaDe({{QStringLiteral("CODPROD"), cod},
                       {QStringLiteral("CODGRADE"), QStringLiteral("0000")},
                       {QStringLiteral("QUANTIDADE"), D(qtd)},
                       {QStringLiteral("PRECOUNIT"), D(preco)},
                       {QStringLiteral("DESCONTOVLR"), D("0")}});
    i.produto = FLinhaDe({{QStringLiteral("CODPROD"), cod},
                          {QStringLiteral("DESCRICAO"), QStringLiteral("PRODUTO %1").arg(n)},
                          {QStringLiteral("TIPOPROD"), QStringLiteral("N")}});
    return i;
}

teste::Campo ultimaPagina(teste::Campo c)
{
    c.ultimaPagina = true;
    return c;
}

DadosImpressaoPedido pedido(int itens)
{
    DadosImpressaoPedido d;
    d.layout = teste::layout({
        arquivo(QStringLiteral("Pedido"), QStringLiteral("PEDIDOC"), QStringLiteral("CODPEDIDO"), 0, 2),
        memoria(QStringLiteral("Data Emissao"), 0, 20),
        memoria(QStringLiteral("NAO FATURADO"), 0, 40),
        coluna(arquivo(QStringLiteral("Codigo"), QStringLiteral("PEDIDOI"), QStringLiteral("CODPROD"), 1, 2)),
        coluna(memoria(QStringLiteral("DESCRICAO AVULSA"), 0, 10, 12)),
        coluna(memoria(QStringLiteral("Total Item"), 0, 30, 10, 2)),
        memoria(QStringLiteral("Avanço Produtos"), 0, 0),
        ultimaPagina(memoria(QStringLiteral("Total Pedido"), 0, 30, 10, 2)),
        memoria(QStringLiteral("Numero Duplicata 1"), 1, 2),
        memoria(QStringLiteral("Vencimento 1"), 0, 16),
        memoria(QStringLiteral("Valor 1"), 0, 28, 12),
        parametro(QStringLiteral("Qtd. De Itens"), 10),
        parametro(QStringLiteral("Linhas Entre Pedidos"), 1),
        parametro(QStringLiteral("Pular Pagina"), 0, false),
    });
    d.pedidoc = FLinhaDe({{QStringLiteral("CODPEDIDO"), QStringLiteral("00000077")},
                          {QStringLiteral("FATURADO"), QStringLiteral("N")},
                          {QStringLiteral("CODPRAZO"), QStringLiteral("001")}});
    for (int n = 1; n <= itens; ++n)
        d.itens.push_back(itemPedido(n));
    d.dataMovimento = QDate(2026, 1, 10);
    d.titulos = {{QStringLiteral("00000077-A"), QDate(2026, 2, 10), D("250"), D("0")}};
    d.totalPedido = D("250");
    return d;
}

QString imprime(const DadosImpressaoPedido &d)
{
    SaidaGravada s;
    ImprimePedido(s, d);
    return s.texto();
}

} // namespace

TEST(ImpressaoPedido, VinteECincoItensEmTresPaginas)
{
    const QString t = imprime(pedido(25));
    EXPECT_EQ(t.count(QStringLiteral("00000077  ")), 3);
    EXPECT_EQ(t.count(QStringLiteral("*** NAO FATURADO ***")), 3);
    // The total only on the last page, the instalments only on the first.
    EXPECT_EQ(t.count(QString(34, QLatin1Char(' ')) + QStringLiteral("250,00\n")), 1);
    EXPECT_EQ(t.count(QStringLiteral("00000077-A")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("000025")));
    comparaComDados(QStringLiteral("pedido_tres_paginas.txt"), t.toUtf8());
}

TEST(ImpressaoPedido, DescricaoLongaEncurtaOAvanco)
{
    DadosImpressaoPedido d = pedido(2);
    d.itens[0].prdNCad = DescricaoPrdNCad{QStringLiteral("OLEO LUBRIFICANTE"),
                                          QStringLiteral("SEMI-SINTETICO"), QString(), std::nullopt};
    const QStringList l = imprime(d).split(QLatin1Char('\n'));
    EXPECT_EQ(l[1], QStringLiteral("  000001  OLEO LUBRIFI             10,00"));
    EXPECT_EQ(l[2], QStringLiteral("          CANTE SEMI-S"));
    EXPECT_EQ(l[3], QStringLiteral("          INTETICO"));
    EXPECT_EQ(l[4], QStringLiteral("  000002  PRODUTO 2                10,00"));
    // 10 item lines: 2 items and 2 extra lines leave 6 of the advance, then the total.
    EXPECT_EQ(l[11], QString(34, QLatin1Char(' ')) + QStringLiteral("250,00"));
}

TEST(ImpressaoPedido, DescontoDoPedidoSomaPercentualEValor)
{
    DadosImpressaoPedido d = pedido(0);
    d.itens = {itemPedido(1, "100"), itemPedido(2, "50")};
    d.descontoPerc = D("10");
    d.descontoVlr = D("5");
    d.layout = teste::layout({
        coluna(memoria(QStringLiteral("Total Item"), 0, 0, 10, 2)),
        memoria(QStringLiteral("Desconto do Pedido"), 0, 20, 10, 2),
        memoria(QStringLiteral("Total Pedido"), 0, 40, 10, 0),
        parametro(QStringLiteral("Qtd. De Itens"), 5),
    });
    const QString t = imprime(d);
    EXPECT_TRUE(t.contains(QStringLiteral("     20,00"))) << t.toStdString();
    // A number output without decimals prints nothing.
    EXPECT_FALSE(t.contains(QStringLiteral("250")));
}

TEST(ImpressaoPedido, DuasViasComPermutaImprimemOsMesmosTotais)
{
    DadosImpressaoPedido d = pedido(1);
    d.copias = 2;
    d.itens[0].permuta = QStringLiteral("PNEU USADO");
    d.itens[0].valorPermuta = D("30");
    d.layout = teste::layout({
        coluna(memoria(QStringLiteral("PERMUTA"), 0, 2)),
        memoria(QStringLiteral("Total Pedido"), 0, 30, 10, 2),
        parametro(QStringLiteral("Qtd. De Itens"), 2),
        parametro(QStringLiteral("Linhas Entre Pedidos"), 1),
    });
    const QString t = imprime(d);
    EXPECT_EQ(t.count(QStringLiteral("    220,00")), 2) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Permuta.......: PNEU USADO")), 2);
}

TEST(ImpressaoPedido, ChequesDoPedido)
{
    DadosImpressaoPedido d = pedido(0);
    d.cheques = {FLinhaDe({{QStringLiteral("NUMCHEQUE"), QStringLiteral("000123")},
                           {QStringLiteral("VLRCHEQUE"), D("150.5")},
                           {QStringLiteral("NOMEBANCO"), QStringLiteral("BANCO DO NORDESTE DO BRASIL")}}),
                 FLinhaDe({{QStringLiteral("NUMCHEQUE"), QStringLiteral("000124")},
                           {QStringLiteral("VLRCHEQUE"), D("49.5")}})};
    d.layout = teste::layout({
        memoria(QStringLiteral("NUMERO CHEQUE 2"), 0, 0),
        memoria(QStringLiteral("BANCO CHEQUE 1"), 0, 10),
        memoria(QStringLiteral("VALOR CHEQUE X"), 1, 0, 10, 2),
        memoria(QStringLiteral("TOTAL CHEQUES"), 0, 12, 10, 2),
        memoria(QStringLiteral("NUMERO CHEQUE 7"), 0, 30),
        parametro(QStringLiteral("Qtd. De Itens"), 0),
    });
    const QStringList l = imprime(d).split(QLatin1Char('\n'));
    EXPECT_EQ(l[0], QStringLiteral("000124    BANCO DO NORDESTE DO"));
    EXPECT_EQ(l[1].trimmed(), QStringLiteral("150,50      200,00"));
}

TEST(ImpressaoPedido, TabulacaoVaziaEViasInformadas)
{
    DadosImpressaoPedido d = pedido(1);
    d.layout.clear();
    try {
        imprime(d);
        FAIL() << "imprimiu sem tabulação";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  QStringLiteral(
                      "Atenção: A tabulação de pedidos está vazia.\rNão será possível imprimir esta nota."));
    }
    EXPECT_EQ(FViasInformadas(QStringLiteral("3")).vias, 3);
    EXPECT_TRUE(FViasInformadas(QStringLiteral("3")).aviso.isEmpty());
    const ViasPedido x = FViasInformadas(QStringLiteral("dois"));
    EXPECT_EQ(x.vias, 1);
    EXPECT_EQ(x.aviso, QStringLiteral("Número de vias informado incorretamente! Assumindo uma via!"));
}

TEST(ImpressaoPedido, CampoGenericoDeItemSemTabela)
{
    DadosImpressaoPedido d = pedido(1);
    teste::Campo chave =
        coluna(arquivo(QStringLiteral("Nome"), QStringLiteral("PEDIDOI"), QStringLiteral("CODPROD"), 0, 0));
    chave.tabelaChave = QStringLiteral("PRODUTO");
    chave.campoChave = QStringLiteral("CODPROD");
    struct Caso
    {
        teste::Campo campo;
        const char *mensagem;
    } casos[] = {
        {coluna(arquivo(QStringLiteral("Nome"), QStringLiteral("SENHAS"), QStringLiteral("SENHA"), 0, 0)),
         "Campo Nome: A tabela SENHAS não foi localizada!"},
        {chave,
         "Campo Nome: A tabela-chave PRODUTO está configurada para realizar um \"Locate\" na tabela PEDIDOI! "
         "Isso não é permitido, pois pode acarretar em problemas de impressão."},
    };
    for (const Caso &c : casos) {
        d.layout = teste::layout({c.campo, parametro(QStringLiteral("Qtd. De Itens"), 1)});
        try {
            imprime(d);
            ADD_FAILURE() << c.mensagem;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.mensagem));
        }
    }
}
