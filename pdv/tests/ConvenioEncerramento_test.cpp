#include "pdv/encerramento/ConvenioEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Agreement 0001 with a term; 0002 with no due day, compensation days nor term.
std::vector<CartaoConvenio> cartoes()
{
    CartaoConvenio a;
    a.codigo = S("0001");
    a.codPrazo = S("000");
    a.contaCxa = S("1003");
    CartaoConvenio b;
    b.codigo = S("0002");
    return {a, b};
}

// A 60.00 sale with `pago` already paid in cash.
EstadoEncerramento venda(const char *pago = "0")
{
    EstadoEncerramento e;
    e.TotalGeral = D("60");
    e.ValorPago = e.TotalDinheiro = D(pago);
    PValorTroco(e);
    return e;
}

// What one OK refuses or takes, after a first entry of 20.00 on registration "123".
TEST(ConvenioEncerramento, OkRecusaOuToma)
{
    struct Caso
    {
        const char *nome;
        ConvenioDigitado digitado;
        bool responde;
        const char *texto;      // the refusal; empty: accepted
        const char *valorCampo; // what ValorConv shows after the check
        int entradas;           // entries after the OK
        const char *total;      // TotalConvenio
    };
    const char *acima = "Valor para convênio não pode ser maior que o valor restante (40,00).";
    const std::vector<Caso> casos{
        {"soma na mesma matricula", {S("1"), S("123"), S("MARIA"), D("15")}, true, "", "15", 1, "35"},
        {"nao soma", {S("1"), S("123"), S("MARIA"), D("15")}, false, "", "15", 1, "20"},
        {"outra matricula", {S("1"), S("456"), S("JOSE"), D("40")}, true, "", "40", 2, "60"},
        {"acima do restante", {S("1"), S("456"), S("JOSE"), D("40.01")}, true, acima, "40", 1, "20"},
        {"zero",
         {S("1"), S("456"), S("JOSE"), D("0")},
         true,
         "Valor a Receber não pode ser menor ou igual a 0.",
         "0",
         1,
         "20"},
        {"codigo vazio",
         {S(""), S("456"), S("JOSE"), D("10")},
         true,
         "O Codigo do convênio não pode ficar em branco!",
         "10",
         1,
         "20"},
        {"codigo desconhecido",
         {S("9"), S("456"), S("JOSE"), D("10")},
         true,
         "Código do convênio não cadastrado!",
         "10",
         1,
         "20"},
        {"sem vencimento nem prazo",
         {S("2"), S("456"), S("JOSE"), D("10")},
         true,
         "Este cartão não tem dia de vencimento, dias de compensação e nem código de prazo "
         "cadastrado!\rFavor "
         "colocar o dia de vencimento ou dias de compensação ou prazo no cadastro de convênios, ou escolher "
         "outro "
         "cartão.",
         "10",
         1,
         "20"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoEncerramento e = venda();
        ASSERT_TRUE(BtOkConvClick(e, cartoes(), {S("0001"), S("123"), S("MARIA"), D("20")}, {}).tomado);
        int perguntas = 0;
        const OkConvenio ok = BtOkConvClick(e, cartoes(), c.digitado, [&](const QString &p) {
            ++perguntas;
            EXPECT_EQ(p,
                      S("Esta matrícula deste convênio já foi usada neste pedido.\rDeseja somá-la ao valor "
                        "da atual?"));
            return c.responde;
        });
        EXPECT_EQ(ok.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(ok.valorConv, D(c.valorCampo));
        EXPECT_EQ(e.ArrayConvenio.tamanho(), c.entradas);
        EXPECT_EQ(e.TotalConvenio, D(c.total));
        EXPECT_EQ(e.ValorPago, D(c.total));
        EXPECT_EQ(e.TotalRestante, D("60") - D(c.total));
        EXPECT_EQ(e.ArrayConvenio[0].Valor, c.responde && c.digitado.matricula == u"123" ? D("35") : D("20"));
        EXPECT_EQ(e.ArrayConvenio[0].ContaCxa, S("1003"));
        EXPECT_TRUE(e.ConvenioInformado);
        EXPECT_EQ(perguntas, c.digitado.matricula == u"123" ? 1 : 0);
    }
}

// The list keeps its 100 entries and refuses the next one with a message, taking nothing.
TEST(ConvenioEncerramento, ListaCheiaRecusa)
{
    EstadoEncerramento e = venda();
    e.TotalGeral = D("1000");
    PValorTroco(e);
    for (int i = 0; i < kMaxConvenios; ++i)
        ASSERT_TRUE(BtOkConvClick(e, cartoes(), {S("1"), QString::number(i), S("X"), D("1")}, {}).tomado);
    const OkConvenio ok = BtOkConvClick(e, cartoes(), {S("1"), S("extra"), S("X"), D("1")}, {});
    EXPECT_FALSE(ok.tomado);
    EXPECT_EQ(ok.texto, S("O limite de 100 convênios por venda foi atingido."));
    EXPECT_EQ(e.ArrayConvenio.tamanho(), kMaxConvenios);
    EXPECT_EQ(e.TotalConvenio, D("100"));
}

// F6 proposes what is missing; a paid sale is refused.
TEST(ConvenioEncerramento, AberturaPropoeORestante)
{
    EXPECT_EQ(BtConvenioClick(venda("25")).valorConv, D("35"));
    EXPECT_EQ(BtConvenioClick(venda("60")).texto, S("Valor pago maior ou igual ao total da venda!"));
    // An empty code with the look-up focused waits for the choice.
    EXPECT_TRUE(CodigoExit2(cartoes(), S(""), true).aceita());
    EXPECT_EQ(CodigoExit2(cartoes(), S("1")).codigo, S("0001"));
}

} // namespace
