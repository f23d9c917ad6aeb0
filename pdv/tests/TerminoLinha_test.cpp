#include "pdv/TerminoLinha.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

Decimal D(const char *texto)
{
    return Decimal::doTexto(QString::fromLatin1(texto));
}
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

ItemPedido linha(const char *cod, const char *qtd, const char *preco)
{
    ItemPedido i;
    i.codProd = S(cod);
    i.descricao = S("ITEM");
    i.codGrade = S("0000");
    i.textoGrade = S("0000 | GRADE PADRÃO");
    i.quantidade = D(qtd);
    i.precoUnit = D(preco);
    return i;
}

// What the screen would have asked and warned, in order.
struct Conversa
{
    QStringList falas;
    bool simPrecoZero = false, libera = false, simItem = true;
    PerguntasTermino perguntas()
    {
        PerguntasTermino p;
        p.avisa = [this](const shell::Aviso &a) { falas << a.texto; };
        p.confirmaPrecoZero = [this] {
            falas << kConfirmaPrecoZero;
            return simPrecoZero;
        };
        p.liberaPrecoZero = [this] {
            falas << S("liberação 09");
            return libera;
        };
        p.confirmaItem = [this] {
            falas << kConfirmaItem;
            return simItem;
        };
        return p;
    }
};

} // namespace

TEST(TerminoLinha, PrecoZeroCustoVendaEConfirmacao)
{
    const QString abaixoVenda =
        S("O preço está inferior ao preço de venda!\rO Preço de Venda deste produto é R$ 5,00.");
    const QString bloqueado = S("Produto 000007 bloqueado para venda.");
    const QString libera = S("liberação 09");
    struct Caso
    {
        const char *nome;
        const char *preco;
        bool servicoAceitaZero = false;
        bool simPrecoZero = false, libera = false;
        bool confItem = false, simItem = true;
        bool precoConfirmado = true;
        const char *referencia = "0";
        bool bloqueado = false;
        QStringList falas = {};
        bool concluida = false, novaLinha = false;
        const char *precoFinal = "0";
    };
    const Caso casos[] = {
        {.nome = "preço normal", .preco = "3", .concluida = true, .novaLinha = true, .precoFinal = "3"},
        {.nome = "zero, não", .preco = "0", .falas = {kConfirmaPrecoZero, kPrecoSuperiorZero}},
        {.nome = "zero, sim e liberado",
         .preco = "0",
         .simPrecoZero = true,
         .libera = true,
         .falas = {kConfirmaPrecoZero, libera},
         .concluida = true,
         .novaLinha = true},
        // The release refused: the zero price is not accepted and the line is not completed.
        {.nome = "zero, sim e não liberado",
         .preco = "0",
         .simPrecoZero = true,
         .falas = {kConfirmaPrecoZero, libera}},
        {.nome = "serviço que aceita zero",
         .preco = "0",
         .servicoAceitaZero = true,
         .concluida = true,
         .novaLinha = true},
        {.nome = "abaixo do custo não liberado", .preco = "2", .precoConfirmado = false},
        {.nome = "abaixo da venda sem orçamento", .preco = "4", .referencia = "5", .falas = {abaixoVenda}},
        {.nome = "0,004 abaixo da venda com 2 decimais",
         .preco = "4.996",
         .referencia = "5",
         .concluida = true,
         .novaLinha = true,
         .precoFinal = "5"},
        {.nome = "confirma item sim",
         .preco = "3",
         .confItem = true,
         .falas = {kConfirmaItem},
         .concluida = true,
         .novaLinha = true,
         .precoFinal = "3"},
        {.nome = "confirma item não",
         .preco = "3",
         .confItem = true,
         .simItem = false,
         .falas = {kConfirmaItem},
         .precoFinal = "3"},
        {.nome = "bloqueado", .preco = "3", .bloqueado = true, .falas = {bloqueado}, .precoFinal = "3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<ItemPedido> itens{linha("000007", "2", c.preco)};
        EntradaTermino e;
        e.produto.tipoProd = c.servicoAceitaZero ? S("S") : S("P");
        e.produto.aceitaPrecoZero = c.servicoAceitaZero;
        e.produto.bloqueado = c.bloqueado;
        e.precoConfirmado = c.precoConfirmado;
        e.precoReferencia = D(c.referencia);
        e.blVdPrVista = !e.precoReferencia.zero();
        e.confItemPdv = c.confItem;
        Conversa conversa;
        conversa.simPrecoZero = c.simPrecoZero;
        conversa.libera = c.libera;
        conversa.simItem = c.simItem;
        const ResultadoTermino t = PTermina(itens, 0, e, conversa.perguntas());
        EXPECT_EQ(conversa.falas, c.falas);
        EXPECT_EQ(t.concluida, c.concluida);
        EXPECT_EQ(t.novaLinha, c.novaLinha);
        EXPECT_EQ(itens.size(), c.novaLinha ? 2u : 1u);
        EXPECT_EQ(itens[0].precoUnit, D(c.precoFinal));
    }
}

TEST(TerminoLinha, ConfirmaItemNaoDesfazALinhaEParaAGravacao)
{
    std::vector<ItemPedido> itens{linha("000007", "2", "3")};
    EntradaTermino e;
    e.confItemPdv = true;
    Conversa conversa;
    conversa.simItem = false;
    const ResultadoTermino t = PTermina(itens, 0, e, conversa.perguntas());
    EXPECT_TRUE(t.desfeita);
    EXPECT_FALSE(t.linhaConfirmada);
    // A line being placed by an import is not asked about.
    e.importando = true;
    conversa.falas.clear();
    EXPECT_TRUE(PTermina(itens, 0, e, conversa.perguntas()).concluida);
    EXPECT_TRUE(conversa.falas.isEmpty());
}

TEST(TerminoLinha, PrecoLiberadoAbaixoDoCustoERepetidos)
{
    // A price released below cost stands within 0.01; one changed by 0.02 becomes 0.
    for (const auto &[preco, fica] :
         {std::pair{"2.00", true}, std::pair{"2.01", true}, std::pair{"2.02", false}}) {
        SCOPED_TRACE(preco);
        std::vector<ItemPedido> itens{linha("000007", "1", preco)};
        EntradaTermino e;
        e.precoConfirmado = false;
        e.liberados.insert(S("0000070000"), D("2"));
        Conversa conversa;
        const ResultadoTermino t = PTermina(itens, 0, e, conversa.perguntas());
        EXPECT_EQ(itens[0].precoUnit, fica ? D(preco) : Decimal());
        EXPECT_EQ(t.zerouPreco, !fica);
    }
    // With repeated products the line's price goes to the product's other lines of the grade.
    std::vector<ItemPedido> itens{linha("000007", "1", "3"), linha("000008", "1", "3"),
                                  linha("000007", "1", "4")};
    EntradaTermino e;
    e.aceitarRepetidos = true;
    Conversa conversa;
    PTermina(itens, 2, e, conversa.perguntas());
    EXPECT_EQ(itens[0].precoUnit, D("4"));
    EXPECT_EQ(itens[1].precoUnit, D("3"));
    ASSERT_EQ(itens.size(), 4u);
}

TEST(TerminoLinha, NovaLinha)
{
    struct Caso
    {
        const char *nome;
        const char *preco;
        bool confirmado, porCodigo, inclusao, faturarComFoco, aceitaZero;
        bool nova;
    };
    const Caso casos[] = {
        {"confirmado", "3", true, false, true, false, false, true},
        {"F12 com o foco", "3", true, false, true, true, false, false},
        // From the code column with the price not accepted: a new line only for a positive price
        // on an inclusion, or a service that takes zero.
        {"por código, inclusão", "3", false, true, true, false, false, true},
        {"por código, alteração", "3", false, true, false, false, false, false},
        {"por código, serviço a zero", "0", false, true, false, false, true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<ItemPedido> itens{linha("000007", "1", c.preco)};
        EntradaTermino e;
        e.precoConfirmado = c.confirmado;
        e.porCodigo = c.porCodigo;
        e.inclusao = c.inclusao;
        e.faturarComFoco = c.faturarComFoco;
        e.produto.tipoProd = c.aceitaZero ? S("S") : S("P");
        e.produto.aceitaPrecoZero = c.aceitaZero;
        e.liberados.insert(S("0000070000"), D(c.preco)); // the price itself is not in question here
        Conversa conversa;
        EXPECT_EQ(PTermina(itens, 0, e, conversa.perguntas()).novaLinha, c.nova);
    }
}

TEST(TerminoLinha, CelulaTravada)
{
    struct Caso
    {
        const char *nome;
        const char *opcao;
        const char *cod;
        const char *descricao;
        int coluna;
        bool podeAlterarPreco, kit, reserva;
        bool travada;
    };
    const Caso casos[] = {
        {"consulta", "C", "", "", 1, true, false, false, true},
        {"código vazio", "I", "", "", 1, false, false, false, false},
        {"código resolvido", "I", "000007", "CANETA", 1, false, false, false, true},
        {"código digitado", "I", "7", "", 1, false, false, false, false},
        {"descrição de produto", "I", "000007", "CANETA", 2, false, false, false, true},
        {"descrição de genérico", "A", "P00003", "", 2, false, false, false, false},
        {"unidade", "I", "000007", "CANETA", 3, true, false, false, true},
        {"quantidade", "I", "000007", "CANETA", 5, false, false, false, false},
        {"preço sem direito", "I", "000007", "CANETA", 6, false, false, false, true},
        {"preço com direito", "I", "000007", "CANETA", 6, true, false, false, false},
        {"preço de genérico", "I", "S00001", "FRETE", 6, false, false, false, false},
        {"kit pelo preço dos componentes", "I", "000007", "KIT", 6, true, true, false, true},
        {"reserva: só o preço", "I", "000007", "CANETA", 5, true, false, true, true},
        {"reserva: o preço", "I", "000007", "CANETA", 6, true, false, true, false},
        {"total", "I", "000007", "CANETA", 7, true, false, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ItemPedido i;
        i.codProd = S(c.cod);
        i.descricao = S(c.descricao);
        TravaCelula t;
        t.opcao = S(c.opcao);
        t.podeAlterarPreco = c.podeAlterarPreco;
        t.kitComPreco = c.kit;
        t.reservaImportada = c.reserva;
        EXPECT_EQ(FCelulaTravada(c.coluna, i, t), c.travada);
    }
}
