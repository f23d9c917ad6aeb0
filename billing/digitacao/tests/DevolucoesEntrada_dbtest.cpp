#include "billing/digitacao/DevolucoesEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include <functional>

using faturamento::AcaoOpcao;
using faturamento::DigitacaoPedido;
using faturamento::SaidaCampo;
using shell::ModoTela;

namespace {

// A sale return (operation 010) and a purchase return (020) over the entry's database: the sale
// 00000123 invoiced, product 000100 bought in boxes of 12 by the entry invoice 0001234 of the
// client's supplier 000009.
class Devolucoes : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::BancoEntrada::SetUp();
        operacao("010", "B", "1202");
        daOperacao("010", "DEVVENDA", S("S"));
        operacao("020", "B", "5202");
        daOperacao("020", "DEVCMP", S("S"));
        pedido("00000123", "S");
        exec("UPDATE PEDIDOC SET CODVENDEDOR = '0002' WHERE CODPEDIDO = '00000123'");
        doCliente("00000007", "CODFORNEC", S("000009"));
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO) VALUES ('000100', "
             "'PARAFUSO', 'CX', 'UN', 'S')");
        exec("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA, TOTALNF) VALUES ('01', "
             "'000009', "
             "'0001234', '2026-03-01', 100)");
        exec("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, "
             "QTDUNIDSAIDA) "
             "VALUES ('01', '0001234', '000009', '000100', '0000', 10, 120)");
    }
    std::unique_ptr<DigitacaoPedido> devolucao(const char *oper = "010")
    {
        auto e = entrada();
        e->PEscolheOpcaoCab(ModoTela::Inclusao);
        e->cab.operacao.texto = QString::fromLatin1(oper);
        faturamento::CodOperExit2(*e, SaidaCampo::Enter);
        e->cab.cliente.texto = S("00000007");
        e->CodFornecCliente = S("000009");
        return e;
    }

public:
    // An earlier purchase return of the invoice: `quantidade` in `unidade`.
    void devolvido(const char *numero, const char *unidade, int quantidade)
    {
        pedido(numero);
        exec(S("UPDATE PEDIDOC SET CODPEDIDODEVOLUCAO = '0001234', TIPOPEDIDODEVOLUCAO = '01' WHERE "
               "CODPEDIDO = "
               ":P"),
             {{S("P"), QString::fromLatin1(numero)}});
        teste::insereItemNF(*cx, chave(numero), S("000100"), quantidade, 1);
        exec(S("UPDATE PEDIDOI SET UNIDADESAIDA = :U WHERE CODPEDIDO = :P"),
             {{S("U"), QString::fromLatin1(unidade)}, {S("P"), QString::fromLatin1(numero)}});
    }
};

TEST_F(Devolucoes, OperacaoDeDevolucaoMostraOsCampos)
{
    auto venda = devolucao("010");
    EXPECT_TRUE(venda->cab.devolucaoVisivel);
    EXPECT_TRUE(venda->cab.tipoPedidoDevol.habilitado);
    EXPECT_EQ(venda->cab.rotuloPedidoDevol, S("Nº Pedido Devol."));
    auto compra = devolucao("020");
    EXPECT_FALSE(compra->cab.tipoPedidoDevol.habilitado);
    EXPECT_TRUE(compra->cab.codPedidoDevol.habilitado);
    EXPECT_EQ(compra->cab.rotuloPedidoDevol, S("Nº Nota Entrada"));
    EXPECT_EQ(compra->cab.tamanhoPedidoDevol, 7);
}

TEST_F(Devolucoes, NumeroCompletadoTomaVendedorEClienteDoDevolvido)
{
    auto e = devolucao();
    e->cab.cliente.texto.clear();
    e->cab.tipoPedidoDevol.texto = faturamento::FTextoTipoPedidoDevol(S("51"));
    e->cab.codPedidoDevol.texto = S("123");
    const auto r = faturamento::CodPedidoDevolExit2(*e, SaidaCampo::Enter);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(e->cab.codPedidoDevol.texto, S("00000123"));
    EXPECT_EQ(e->cab.vendedor.texto, S("0002"));
    EXPECT_EQ(e->cab.cliente.texto, S("00000007"));
    EXPECT_EQ(e->cab.nomeCliente, S("ANA"));
}

struct CasoNumero
{
    const char *nome;
    std::function<void(Devolucoes &)> prepara;
    const char *tipo, *numero;
    const char *texto; // empty: accepted
    bool cancela = false;
};

TEST_F(Devolucoes, NumeroDoPedidoDevolvido)
{
    const std::vector<CasoNumero> casos = {
        {"inexistente", {}, "51", "999", "Pedido não cadastrado!"},
        {"contador não faturado",
         [](Devolucoes &t) {
             teste::ChavePedidoNF k;
             k.tipoPedido = S("55");
             k.codPedido = S("00000050");
             teste::inserePedidoNF(*t.cx, k);
         },
         "55", "50", "O pedido 00000050 não pode ser devolvido, pois o mesmo não está faturado.", true},
        {"devolução de devolução",
         [](Devolucoes &t) { t.exec("UPDATE PEDIDOC SET CODOPER = '010' WHERE CODPEDIDO = '00000123'"); },
         "51", "123", "Este é um pedido de devolução. Por isso, ele não pode ser devolvido!"},
        {"manifesto com operação comum",
         [](Devolucoes &t) {
             t.parametro("PARATLM", "CODOPERPRONTAENTRE", "001");
             t.parametro("PARATLM", "CODOPERPRONTAENTREDEV", "011");
         },
         "51", "123",
         "O pedido informado para devolução é um pedido de manifesto, porém o tipo de operação indicado não "
         "é o "
         "mesmo configurado para esta devolução.\rem caso de dúvidas entre em contato com o suporte KVZ."},
        {"operação de manifesto sem pedido de manifesto",
         [](Devolucoes &t) {
             t.parametro("PARATLM", "CODOPERPRONTAENTRE", "002");
             t.parametro("PARATLM", "CODOPERPRONTAENTREDEV", "010");
         },
         "51", "123", "Pedido não pode ser devolvido pois não se trata de um pedido de manifesto."},
        {"manifesto devolvido pela operação dele",
         [](Devolucoes &t) {
             t.parametro("PARATLM", "CODOPERPRONTAENTRE", "001");
             t.parametro("PARATLM", "CODOPERPRONTAENTREDEV", "010");
         },
         "51", "123", ""},
        {"sem tipo só confere a nota de vários pedidos", {}, "", "999", ""},
    };
    for (const CasoNumero &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (c.prepara)
            c.prepara(*this);
        auto e = devolucao();
        e->cab.tipoPedidoDevol.texto = faturamento::FTextoTipoPedidoDevol(QString::fromLatin1(c.tipo));
        e->cab.codPedidoDevol.texto = QString::fromLatin1(c.numero);
        const auto r = faturamento::CodPedidoDevolExit2(*e, SaidaCampo::Enter);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.acao == AcaoOpcao::CancelaOpcao, c.cancela);
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S("CodPedidoDevol"));
        }
    }
}

TEST_F(Devolucoes, TipoInvalidoEsvaziaOsDoisCampos)
{
    auto e = devolucao();
    e->cab.tipoPedidoDevol.texto = S("57");
    e->cab.codPedidoDevol.texto = S("00000123");
    const auto r = faturamento::TipoPedidoDevolExit2(*e);
    EXPECT_EQ(r.texto, S("Tipo pedido/documento devolução inválido!"));
    EXPECT_TRUE(e->cab.tipoPedidoDevol.vazio());
    EXPECT_TRUE(e->cab.codPedidoDevol.vazio());
    e->cab.tipoPedidoDevol.texto = S("55");
    EXPECT_TRUE(faturamento::TipoPedidoDevolExit2(*e).aceita());
    EXPECT_EQ(e->cab.tipoPedidoDevol.texto, S("55 - PDV Não Fiscal"));
}

TEST_F(Devolucoes, PedidoDeNotaDeVariosPedidosEsvaziaOsCamposEDispensaAPergunta)
{
    exec("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) VALUES "
         "('01', "
         "'00000900', 'U', '01', '51', '00000123')");
    auto e = devolucao();
    e->cab.tipoPedidoDevol.texto = faturamento::FTextoTipoPedidoDevol(S("51"));
    e->cab.codPedidoDevol.texto = S("123");
    const auto r = faturamento::CodPedidoDevolExit2(*e, SaidaCampo::Enter);
    EXPECT_TRUE(r.aceita());
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_TRUE(r.avisos[0].texto.startsWith(S("O pedido de venda informado foi gerado em uma nota fiscal")));
    EXPECT_TRUE(e->cab.tipoPedidoDevol.vazio());
    EXPECT_TRUE(e->cab.codPedidoDevol.vazio());
    EXPECT_TRUE(e->DevolucaoConferida);
}

TEST_F(Devolucoes, NotaDeEntradaDaDevolucaoDeCompra)
{
    auto e = devolucao("020");
    e->cab.codPedidoDevol.texto.clear();
    EXPECT_TRUE(faturamento::CodPedidoDevolExit2(*e, SaidaCampo::Enter).abrePesquisa);
    EXPECT_EQ(faturamento::CodPedidoDevolExit2(*e, SaidaCampo::Gravacao).texto,
              S("O número da nota de entrada deve ser informado."));
    EXPECT_EQ(faturamento::FNotasEntradaDevolucao(*e).quantidade(), 1);
    e->cab.codPedidoDevol.texto = S("0009999");
    EXPECT_EQ(faturamento::CodPedidoDevolExit2(*e, SaidaCampo::Enter).texto,
              S("Nota de entrada não localizada!"));
    exec("UPDATE NFENTRC SET DESCBOLETA = 5");
    e->cab.codPedidoDevol.texto = S("0001234");
    const auto r = faturamento::CodPedidoDevolExit2(*e, SaidaCampo::Enter);
    EXPECT_TRUE(r.aceita());
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_TRUE(r.avisos[0].texto.startsWith(S("A nota fiscal a ser devolvida possui desconto fora NF")));
    e->cab.cliente.texto.clear();
    EXPECT_EQ(faturamento::CodPedidoDevolExit2(*e, SaidaCampo::Enter).texto,
              S("Você deverá especificar o cliente, primeiro!"));
}

struct CasoItemCompra
{
    const char *nome;
    std::function<void(Devolucoes &)> prepara;
    const char *codProd, *unidade;
    int quantidade, anterior;
    const char *texto; // empty: accepted
    bool encerra;
    int limite; // the quantity the field takes, -1 none
};

TEST_F(Devolucoes, ItemDaDevolucaoDeCompra)
{
    const char *jaDevolvido = "O Produto 000100 - PARAFUSO já foi devolvido.";
    const std::vector<CasoItemCompra> casos = {
        {"120 unidades de 10 caixas", {}, "000100", "UN", 120, 0, "", false, -1},
        {"121 unidades",
         {},
         "000100",
         "UN",
         121,
         0,
         "A quantidade do produto 000100 - PARAFUSO a ser devolvida tem que ser menor ou igual a 120,00.",
         false,
         120},
        {"10 caixas", {}, "000100", "CX", 10, 0, "", false, -1},
        {"fora da nota",
         {},
         "000200",
         "UN",
         1,
         0,
         "O produto 000200 -  não poderá ser devolvido pois não faz parte da nota fiscal de entrada 0001234.",
         true,
         -1},
        {"outra unidade que a das devoluções anteriores",
         [](Devolucoes &t) { t.devolvido("00000301", "UN", 12); }, "000100", "CX", 1, 0,
         "Não é possível continuar a devolução de compra com unidade diferente das devoluções\ranteriores em "
         "relação a este produto na nota de entrada/pedido 0001234.\rDeverá continuar utilizando a unidade "
         "\"UN\" "
         "para este produto.",
         false, -1},
        {"unidade que não é do produto",
         {},
         "000100",
         "KG",
         1,
         0,
         "Não é possível fazer a devolução de compra com unidade diferente das unidades originais do "
         "produto.\rDeverá ser utilizado apenas unidades iguais a \"CX\" ou \"UN\" para este produto nesta "
         "devolução de compra.",
         false,
         -1},
        {"10 de 10 já devolvidos", [](Devolucoes &t) { t.devolvido("00000301", "CX", 10); }, "000100", "CX",
         1, 0, jaDevolvido, true, -1},
        {"o próprio item alterado conta de volta", [](Devolucoes &t) { t.devolvido("00000301", "CX", 5); },
         "000100", "CX", 10, 5, "", false, -1},
    };
    for (const CasoItemCompra &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (c.prepara)
            c.prepara(*this);
        auto e = devolucao("020");
        e->cab.codPedidoDevol.texto = S("0001234");
        faturamento::ItemDevolucaoCompra item;
        item.codProd = QString::fromLatin1(c.codProd);
        item.descricao = QString::fromLatin1(c.codProd) == S("000100") ? S("PARAFUSO") : QString();
        item.codGrade = S("0000");
        item.unidade = QString::fromLatin1(c.unidade);
        item.quantidade = c.quantidade;
        item.quantidadeAnterior = c.anterior;
        const auto r = faturamento::FValidaItemDevolucao(*e, item);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.encerraItem, c.encerra);
        EXPECT_EQ(r.quantidade.has_value(), c.limite >= 0);
        if (r.quantidade) {
            EXPECT_EQ(*r.quantidade, Decimal(c.limite));
        }
    }
}

TEST_F(Devolucoes, QuantidadesJaDevolvidasETrocadas)
{
    pedido("00000401");
    exec(
        "UPDATE PEDIDOC SET CODPEDIDODEVOLUCAO = '00000123', TIPOPEDIDODEVOLUCAO = '51', CODPEDIDOORIGINAL = "
        "'00000123' WHERE CODPEDIDO = '00000401'");
    teste::insereItemNF(*cx, chave("00000401"), S("000100"), 3, 1);
    EXPECT_EQ(
        faturamento::FVerificaDevolProduto(*cx, S("01"), S("51"), S("0000"), S("000100"), S("00000123"), 10),
        Decimal(7));
    const auto troca =
        faturamento::FLocaLizaTrocaProduto(*cx, S("01"), S("51"), S("0000"), S("000100"), S("00000123"));
    ASSERT_TRUE(troca);
    EXPECT_EQ(*troca, Decimal(3));
    EXPECT_FALSE(
        faturamento::FLocaLizaTrocaProduto(*cx, S("01"), S("51"), S("0000"), S("000200"), S("00000123")));
    teste::insereItemNF(*cx, chave("00000123"), S("000100"), 4, 2);
    const auto item =
        faturamento::FLocalizaPedidoIDevol(*cx, S("01"), S("51"), S("0000"), S("000100"), S("00000123"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->quantidade, Decimal(4));
}

} // namespace
