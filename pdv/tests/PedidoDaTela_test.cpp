#include "pdv/PedidoDaTela.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

ItemPedido linha(const char *codProd, const char *quantidade, const char *preco)
{
    ItemPedido i;
    i.codProd = S(codProd);
    i.quantidade = D(quantidade);
    i.precoUnit = D(preco);
    return i;
}

// A new order as typed: padded codes, two lines and an empty last row.
CamposPedidoTela novo()
{
    CamposPedidoTela c;
    c.estado = EstadoPedido::Inclusao;
    c.codEmpresa = S("01");
    c.dataMovimento = S("10/03/2026");
    c.codPedido = S(" 123 ");
    c.dataPedido = S("09/03/2026");
    c.dataEntrega = S("12/03/2026 ");
    c.codCliente = S("00000007 ");
    c.nomeCliente = S("ANA");
    c.codVendedor = S(" 0001");
    c.codPrazo = S("001 ");
    c.pedidoCliente = S(" 77");
    c.codTVenda = S("0002 ");
    c.codOper = S("005 ");
    c.codTranspt = S("0003 ");
    c.codProfissional = S("00004 ");
    c.codVendedor2 = S("0008 ");
    c.comissao = S("2,50");
    c.comissao2 = S("1,25");
    c.observacao = S("ENTREGAR\nNO BALCAO");
    c.linhas = {linha("000001", "2", "10.00"), linha("000002", "1", "5.00"), ItemPedido{}};
    return c;
}

TEST(PedidoDaTela, CabecalhoDosCamposDigitados)
{
    const PedidoBalcao p = FPedidoDosCampos(novo());
    const CabecalhoPedido &c = p.cabecalho;
    EXPECT_EQ(c.codEmpresa, S("01"));
    EXPECT_EQ(c.codPedido, S("123"));
    EXPECT_EQ(c.dataPedido, QDate(2026, 3, 9));
    EXPECT_EQ(c.dataEntrega, QDate(2026, 3, 12));
    EXPECT_EQ(c.codCliente, S("00000007"));
    EXPECT_EQ(c.nomeCliente, S("ANA"));
    EXPECT_EQ(c.codVendedor, S("0001"));
    EXPECT_EQ(c.codPrazo, S("001"));
    EXPECT_EQ(c.pedidoCliente, S("77"));
    EXPECT_EQ(c.codTVenda, S("0002"));
    EXPECT_EQ(c.codOper, S("005"));
    EXPECT_EQ(c.codTranspt, S("0003"));
    EXPECT_EQ(c.codProfissional, S("00004"));
    EXPECT_EQ(c.codVendedor2, S("0008"));
    EXPECT_EQ(c.comissao, D("2.50"));
    EXPECT_EQ(c.comissao2, D("1.25"));
    // Always three observation lines.
    EXPECT_EQ(c.observacoes, (QStringList{S("ENTREGAR"), S("NO BALCAO"), QString()}));
    // The rows without a product are no items.
    ASSERT_EQ(p.itens.size(), 2u);
    EXPECT_EQ(p.itens[1].codProd, S("000002"));
}

// The second client and the contract date count only while their rows show; a memo of more than
// three lines keeps its first three.
TEST(PedidoDaTela, CamposOcultosNaoContam)
{
    struct Caso
    {
        bool visiveis;
        const char *codCliente2, *dataPosPago;
    };
    for (const Caso &k : {Caso{true, "00000009", "31/03/2026"}, Caso{false, "", ""}}) {
        CamposPedidoTela c = novo();
        c.cliente2Visivel = k.visiveis;
        c.codCliente2 = S("00000009 ");
        c.nomeCliente2 = S("BETO");
        c.dataVenPosVisivel = k.visiveis;
        c.dataVenPos = S("31/03/2026");
        c.observacao = S("A\nB\nC\nD");
        const CabecalhoPedido cab = FPedidoDosCampos(c).cabecalho;
        EXPECT_EQ(cab.codCliente2, S(k.codCliente2)) << k.visiveis;
        EXPECT_EQ(cab.nomeCliente2, k.visiveis ? S("BETO") : QString()) << k.visiveis;
        EXPECT_EQ(cab.dataPosPago, QDate::fromString(S(k.dataPosPago), S("dd/MM/yyyy"))) << k.visiveis;
        EXPECT_EQ(cab.observacoes, (QStringList{S("A"), S("B"), S("C")}));
    }
}

// The order's date: the field's when it is a date; else a loaded order's own, else the movement date.
TEST(PedidoDaTela, DataDoPedido)
{
    struct Caso
    {
        EstadoPedido estado;
        const char *campo;
        QDate esperada;
    };
    const Caso casos[] = {
        {EstadoPedido::Inclusao, "09/03/2026", QDate(2026, 3, 9)},
        {EstadoPedido::Inclusao, "", QDate(2026, 3, 10)},
        {EstadoPedido::Inclusao, "31/02/2026", QDate(2026, 3, 10)},
        {EstadoPedido::Alteracao, "", QDate(2026, 2, 1)},
        {EstadoPedido::Alteracao, "05/03/2026", QDate(2026, 3, 5)},
        {EstadoPedido::Consulta, "", QDate(2026, 3, 10)},
    };
    PedidoBalcao carregado;
    carregado.cabecalho.dataPedido = QDate(2026, 2, 1);
    for (const Caso &k : casos) {
        CamposPedidoTela c = novo();
        c.estado = k.estado;
        c.carregado = carregado;
        c.dataPedido = S(k.campo);
        EXPECT_EQ(FPedidoDosCampos(c).cabecalho.dataPedido, k.esperada) << k.campo;
    }
}

// An alteration starts from the loaded order, keeping what the screen does not show; the quote being
// imported, its exchange and the imported reservation go only with a new order.
TEST(PedidoDaTela, AlteracaoParteDoCarregadoEInclusaoLevaImportacoes)
{
    PedidoBalcao carregado;
    carregado.cabecalho.usuario = S("JOSE");
    carregado.itensOriginais = {linha("000001", "1", "10.00")};
    carregado.orcamento.codOrc = S("00000050");
    VinculoOrcamento importado;
    importado.pedidoDeOrcamento = true;
    importado.codOrc = S("00000060");
    TrocaPedido trocaOrcamento;
    trocaOrcamento.carregada = true;
    trocaOrcamento.codPedidoTroca = S("00000070");
    for (const EstadoPedido estado : {EstadoPedido::Inclusao, EstadoPedido::Alteracao}) {
        CamposPedidoTela c = novo();
        c.estado = estado;
        c.carregado = carregado;
        c.orcamento = importado;
        c.trocaOrcamento = trocaOrcamento;
        c.codReservaImportada = S("00000031");
        const PedidoBalcao p = FPedidoDosCampos(c);
        const bool inclusao = estado == EstadoPedido::Inclusao;
        EXPECT_EQ(p.cabecalho.usuario, inclusao ? QString() : S("JOSE"));
        EXPECT_EQ(p.itensOriginais.size(), inclusao ? 0u : 1u);
        EXPECT_EQ(p.orcamento.codOrc, inclusao ? S("00000060") : S("00000050"));
        EXPECT_EQ(p.troca.codPedidoTroca, inclusao ? S("00000070") : QString());
        EXPECT_EQ(p.reserva.reservaImportada, inclusao);
        EXPECT_EQ(p.reserva.codReservaImportada, inclusao ? S("00000031") : QString());
    }
}

// The total as the screen shows it: the lines (25.00) less the discount, plus the freight with the
// term's surcharge; a quote's promotion drops the keyed percentage: the imported quote's for a new
// order, the shown order's own once it is loaded.
TEST(PedidoDaTela, TotalComDescontoEFrete)
{
    struct Caso
    {
        const char *nome;
        EstadoPedido estado;
        const char *perc, *valor, *frete, *taxa, *promocaoImportado, *promocaoCarregado, *total;
    };
    const Caso casos[] = {
        {"sem desconto", EstadoPedido::Inclusao, "0", "0", "0", "0", "0", "0", "25.00"},
        {"percentual", EstadoPedido::Inclusao, "10", "0", "0", "0", "0", "0", "22.50"},
        {"valor", EstadoPedido::Inclusao, "0", "5.00", "0", "0", "0", "0", "20.00"},
        {"frete com acréscimo", EstadoPedido::Inclusao, "10", "0", "4.00", "5", "0", "0", "26.70"},
        {"promoção do importado", EstadoPedido::Inclusao, "10", "5.00", "0", "0", "3", "0", "20.00"},
        {"promoção do carregado não conta", EstadoPedido::Inclusao, "10", "0", "0", "0", "0", "3", "22.50"},
        {"promoção do carregado", EstadoPedido::Alteracao, "10", "0", "0", "0", "0", "3", "25.00"},
    };
    for (const Caso &k : casos) {
        CamposPedidoTela c = novo();
        c.estado = k.estado;
        c.carregado = PedidoBalcao{};
        c.carregado->orcamento.descPromocaoOrc = D(k.promocaoCarregado);
        c.orcamento.descPromocaoOrc = D(k.promocaoImportado);
        c.descontoFrete = {S("02"), D(k.frete), D("1"), D(k.perc), D(k.valor)};
        c.taxaAumento = D(k.taxa);
        const PedidoBalcao p = FPedidoDosCampos(c);
        EXPECT_EQ(p.totalGeral, D(k.total)) << k.nome;
        EXPECT_EQ(p.percDescontoVenda, D(k.perc)) << k.nome;
        EXPECT_EQ(p.vlrDescontoVenda, D(k.valor)) << k.nome;
        EXPECT_EQ(p.freteVenda, D(k.frete)) << k.nome;
        EXPECT_EQ(p.codLocalVenda, S("02")) << k.nome;
    }
}

// A line is a kit only when its kit entry has components.
TEST(PedidoDaTela, MarcaKits)
{
    CamposPedidoTela c = novo();
    c.kits = {KitPedido{S("000001"), {ComponenteKitPedido{S("000009"), S("FILTRO"), D("1"), D("4.00")}}},
              KitPedido{S("000002"), {}}};
    const PedidoBalcao p = FPedidoDosCampos(c);
    EXPECT_EQ(p.kits.size(), 2u);
    EXPECT_TRUE(p.itens[0].ehKit);
    EXPECT_FALSE(p.itens[1].ehKit);
}

TEST(PedidoDaTela, EntradaDaGravacao)
{
    PedidoBalcao pedido = FPedidoDosCampos(novo());
    pedido.dadosTroca.vendaComTroca = true;
    pedido.dadosTroca.matriz.cabecalho.valor = D("5.00");
    CamposGravacaoTela t;
    t.alteracao = true;
    t.botao = BotaoGravacao::Troca;
    t.prontaEntrega = true;
    t.codPedido = S(" 123 ");
    t.profissionalVisivel = true;
    t.senhaVisivel = true;
    t.senhaLib = S(" 4321 ");
    t.liberadoPorSupervisor = true;
    t.liberacaoRemota.chave = seguranca::ChaveLiberacao{};
    t.liberacaoRemota.motivo = S("06");
    t.dataEntregaVisivel = true;
    t.turno = {S("9"), S("01")};
    const PedidoAGravar g = FPedidoAGravar(pedido, t);
    EXPECT_EQ(g.pedido.cabecalho.codPedido, S("123"));
    // The exchange's share of the total.
    EXPECT_EQ(g.pedido.dadosTroca.totalTroca, D("5.00"));
    EXPECT_EQ(g.pedido.dadosTroca.percDescTroca, D("20"));
    EXPECT_EQ(g.gravacao.opcao, S("A"));
    EXPECT_EQ(g.gravacao.botao, BotaoGravacao::Troca);
    EXPECT_TRUE(g.gravacao.prontaEntrega);
    EXPECT_TRUE(g.gravacao.gravaComplemento);
    EXPECT_EQ(g.codPedidoCampo, S("123"));
    EXPECT_EQ(g.senhaLiberacao, S(" 4321 ")); // as typed
    EXPECT_TRUE(g.liberadoPorSupervisor);
    EXPECT_TRUE(g.liberacaoRemota.has_value());
    EXPECT_EQ(g.motivoLiberacao, S("06"));
    EXPECT_TRUE(g.dataEntregaVisivel);
    EXPECT_EQ(g.turno.controle, S("9"));
    EXPECT_EQ(g.turno.turno, S("01"));

    // A new order; the release password's row hidden keeps what was typed there out of the save.
    t.alteracao = false;
    t.senhaVisivel = false;
    t.profissionalVisivel = false;
    const PedidoAGravar n = FPedidoAGravar(pedido, t);
    EXPECT_EQ(n.gravacao.opcao, S("I"));
    EXPECT_TRUE(n.senhaLiberacao.isEmpty());
    EXPECT_FALSE(n.gravacao.gravaComplemento);
}

} // namespace
