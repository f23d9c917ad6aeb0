// The payment fields of the invoicing form and the checks OK runs on them: cheque values, deposit
// dates, the agreement code, the cash account, the cheques' sum, the cash account the operation asks
// for, the instalments a sale without term needs and the totals against the net value.
#include "billing/faturamento/PagamentosFatura.h"

#include "tests/support/ConfereRecusa.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using shell::TipoMensagem;
using teste::confereRecusa;

namespace {

const QDate kMovimento(2026, 3, 10);

ChequesFatura cheques(std::initializer_list<const char *> valores)
{
    ChequesFatura c;
    c.abaVisivel = true;
    std::size_t i = 0;
    for (const char *v : valores) {
        c.cheques[i].valor = D(v);
        c.cheques[i].data = S("15/03/2026");
        c.cheques[i].numero = QString::number(100 + int(i));
        ++i;
    }
    return c;
}

// A sale without term that makes receivables, 300.00, paid by cheque.
EntradaPagamentos entrada()
{
    EntradaPagamentos e;
    e.dinheiroHabilitado = e.chequeHabilitado = true;
    e.geraRec = true;
    e.valorNotaFiscal = D("300.00");
    e.vlrCheque = D("300.00");
    e.cheques = cheques({"100.00", "100.00", "100.00"});
    e.dataMovimento = e.hoje = kMovimento;
    e.anoBase = 50;
    return e;
}

} // namespace

TEST(PagamentosFatura, SomaDosChequesContraOValorCheque)
{
    const struct
    {
        std::initializer_list<const char *> valores;
        const char *total;
        bool aba;
        const char *texto;
    } casos[] = {
        {{"100.00", "100.00", "100.00"}, "300.00", true, ""},
        {{"100.00", "150.00"},
         "300.00",
         true,
         "O somatório dos cheques informados difere do valor informado no campo cheque."},
        {{"100.004", "199.996"}, "300.00", true, ""}, // each cheque rounded before the sum
        {{"100.00"}, "300.00", false, ""},            // the tab hidden: not checked
        {{}, "0.00", true, ""},
    };
    for (const auto &c : casos) {
        EntradaPagamentos e = entrada();
        e.cheques = cheques(c.valores);
        e.cheques.abaVisivel = c.aba;
        e.vlrCheque = D(c.total);
        confereRecusa(FConfereSomaCheques(FSomaCheques(e)), {.texto = c.texto, .campo = "VlrCheque"});
    }
}

TEST(PagamentosFatura, ValorDoChequeDatado)
{
    ChequesFatura c = cheques({"0.00", "50.00"});
    c.cheques[2].valor = D("0");
    confereRecusa(FValidaValorCheque(c, 1),
                  {.texto = "Valor do cheque não pode ser igual ou inferior a zero.",
                   .tipo = TipoMensagem::Informacao,
                   .campo = "VlrCheque1"});
    confereRecusa(FValidaValorCheque(c, 2), {});
    EXPECT_TRUE(FValidaValorCheque(c, 3).aceita()) << "no date: nothing to check";
}

TEST(PagamentosFatura, DataDeEntradaDoCheque)
{
    const struct
    {
        int n;
        const char *data;
        const char *codBanco;
        const char *vlrCheque;
        const char *texto;
        bool limpa;
        const char *completada;
        bool avanca;
    } casos[] = {
        {1, "09/03/2026", "", "300.00", "Data de entrada não pode ser menor que a data de movimento.", true,
         "  /  /    ", false},
        {1, "10/03/2026", "", "300.00", "", false, "10/03/2026", false}, // the movement date itself
        {1, "15/03/26", "", "300.00", "", false, "15/03/2026", false},   // completed
        {1, "31/02/2026", "", "300.00", "Data inválida!", true, "  /  /    ", false},
        {1, "  /  /    ", "001", "300.00", "A data de entrada do cheque tem que ser informada.", false,
         "  /  /    ", false},
        {1, "  /  /    ", "", "300.00", "Data inválida!", true, "  /  /    ", false},
        // cheques 1 and 2 (100 + 100) already reach 200: the third's date may stay empty
        {3, "  /  /    ", "001", "200.00", "", false, "  /  /    ", true},
        {3, "  /  /    ", "001", "300.00", "Data inválida!", true, "  /  /    ", false},
    };
    for (const auto &c : casos) {
        ChequesFatura ch = cheques({"100.00", "100.00", "100.00"});
        ch.codBanco = S(c.codBanco);
        ch.cheques[std::size_t(c.n - 1)].data = S(c.data);
        const ResultadoCampoPagamento r =
            FDt_EntradaExit(ch, c.n, D(c.vlrCheque), true, kMovimento, kMovimento, 50);
        SCOPED_TRACE(c.data);
        confereRecusa(
            r.recusa,
            {.texto = c.texto, .campo = c.n == 1 ? "Dt_Entrada1" : "Dt_Entrada3", .limpa = c.limpa});
        EXPECT_EQ(r.texto, S(c.completada));
        EXPECT_EQ(r.avancaFoco, c.avanca);
    }
    ChequesFatura ch = cheques({"100.00"});
    ch.cheques[0].data = S("01/01/2000");
    EXPECT_TRUE(FDt_EntradaExit(ch, 1, D("100.00"), false, kMovimento, kMovimento, 50).ok())
        << "a disabled field is accepted";
}

TEST(PagamentosFatura, CodigoDoConvenio)
{
    const CodigosDescricoes convenios{{S("0007"), S("SINDICATO")}};
    ResultadoCampoPagamento r = CodigoExit2(S("7"), true, false, convenios);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.texto, S("0007"));
    r = CodigoExit2(S("8"), true, false, convenios);
    confereRecusa(r.recusa, {.texto = "Código do convênio não cadastrado!",
                             .tipo = TipoMensagem::Informacao,
                             .campo = "Codigo",
                             .limpa = true});
    confereRecusa(CodigoExit2(S(""), true, false, convenios).recusa,
                  {.texto = "O Código do convênio não pode ficar em branco!",
                   .tipo = TipoMensagem::Informacao,
                   .campo = "Codigo"});
    EXPECT_TRUE(CodigoExit2(S(""), true, true, convenios).ok()) << "the focus on the list";
    EXPECT_TRUE(CodigoExit2(S("9"), false, false, convenios).ok()) << "disabled";
}

TEST(PagamentosFatura, ContaCaixa)
{
    const CodigosDescricoes contas{{S("1101001"), S("CAIXA GERAL")}};
    const struct
    {
        const char *conta;
        bool habilitado;
        const char *texto;
    } casos[] = {
        {"11.01.001", true, ""},
        {"11.01.002", true, "Conta caixa não cadastrada ou inválida!"},
        {"11.01.   ", true, "Conta caixa deve ser analítica!"},
        {"  .  .   ", true, ""},
        {"99.99.999", false, ""},
    };
    for (const auto &c : casos)
        confereRecusa(
            ContaCxaExit2(S(c.conta), c.habilitado, contas),
            {.texto = c.texto, .tipo = TipoMensagem::Informacao, .campo = "ContaCxa", .limpa = true});
}

TEST(PagamentosFatura, ValoresNegativosDosPagamentos)
{
    EntradaPagamentos e = entrada();
    e.convenioHabilitado = true;
    e.vlrConvenio = D("-1.00");
    const shell::Recusa r = FValoresNaoNegativos(FValoresPagamento(e));
    EXPECT_EQ(r.texto, S("O campo convênio não pode ser menor que zero."));
    EXPECT_EQ(r.campo, S("VlrConvenio"));
    EXPECT_TRUE(r.limpaCampo);
    e.convenioHabilitado = false;
    EXPECT_TRUE(FValoresNaoNegativos(FValoresPagamento(e)).aceita()) << "a disabled field is not checked";
}

TEST(PagamentosFatura, ContaCaixaPelaOperacao)
{
    EntradaPagamentos e = entrada();
    e.contaCxaHabilitada = true;
    e.intCxa = S("3");
    ConferenciaPagamentos c = FConfereContaCaixaOperacao(e, {});
    EXPECT_EQ(c.pergunta, S("Deseja gerar caixa?"));
    c = FConfereContaCaixaOperacao(e, {.gerarCaixa = true});
    EXPECT_EQ(c.recusa.texto, S("Conta caixa não pode ficar em branco!"));
    c = FConfereContaCaixaOperacao(e, {.gerarCaixa = false});
    EXPECT_TRUE(c.aceita());
    EXPECT_TRUE(c.limpaContaCxa);
    e.intCxa = S("2");
    EXPECT_EQ(FConfereContaCaixaOperacao(e, {}).recusa.texto, S("Conta caixa não pode ficar em branco!"));
    e.contaCxa = S("1101001");
    EXPECT_TRUE(FConfereContaCaixaOperacao(e, {}).aceita());
    e.contaCxa.clear();
    e.intCxa = S("1");
    EXPECT_TRUE(FConfereContaCaixaOperacao(e, {}).aceita());
}

TEST(PagamentosFatura, ParcelasExigidasSemPrazoNemPagamento)
{
    EntradaPagamentos e = entrada();
    e.vlrCheque = {};
    e.cheques = {};
    confereRecusa(FConfereParcelasExigidas(e),
                  {.texto = "Prazo não informado, é necessário informar as parcelas!",
                   .tipo = TipoMensagem::Informacao,
                   .campo = "BtParcelas"});
    for (auto muda : std::initializer_list<void (*)(EntradaPagamentos &)>{
             [](EntradaPagamentos &x) { x.codPrazo = S("003"); },
             [](EntradaPagamentos &x) { x.codigoConvenio = S("0007"); },
             [](EntradaPagamentos &x) { x.vlrDinheiro = D("1.00"); },
             [](EntradaPagamentos &x) { x.primeiraParcela = D("10.00"); },
             [](EntradaPagamentos &x) { x.notaComplemento = true; },
             [](EntradaPagamentos &x) { x.geraRec = false; }}) {
        EntradaPagamentos x = e;
        muda(x);
        EXPECT_TRUE(FConfereParcelasExigidas(x).aceita());
    }
}

TEST(PagamentosFatura, TotaisContraOValorLiquido)
{
    // 300.00 less 10.00 withheld: 290.00 net.
    EntradaPagamentos e = entrada();
    e.retencoes = D("10.00");
    e.vlrCheque = D("280.00");
    e.cheques = cheques({"100.00", "100.00", "80.00"});
    ConferenciaPagamentos c = FConfereTotaisPagamento(e, {});
    EXPECT_EQ(c.recusa.texto, S("O total a ser pago é inferior ao total da nota!"));
    EXPECT_EQ(c.recusa.campo, S("VlrDinheiro"));
    e.importadoDoPdv = true;
    EXPECT_TRUE(FConfereTotaisPagamento(e, {}).recusa.texto.contains(S("definidas no documento importado.")));
    e.importadoDoPdv = false;

    e.vlrDinheiro = D("10.00");
    EXPECT_TRUE(FConfereTotaisPagamento(e, {}).aceita()) << "290.00 paid";

    e.vlrDinheiro = {};
    e.vlrCheque = {};
    e.cheques = {};
    e.convenioHabilitado = true;
    e.vlrConvenio = D("1290.00");
    EXPECT_EQ(
        FConfereTotaisPagamento(e, {}).recusa.texto,
        S("O valor pago com convênio não pode ser superior ao total da nota menos as deduções. Valor máximo "
          "para pagamento com convênio: R$ 290,00"));

    e.vlrConvenio = {};
    e.vlrDinheiro = D("350.00");
    c = FConfereTotaisPagamento(e, {});
    EXPECT_EQ(c.pergunta, S("O total das formas de pagamento está superior ao total líquido da nota "
                            "fiscal.\rDeseja continuar?"));
    EXPECT_TRUE(FConfereTotaisPagamento(e, {.continuaSuperior = true}).aceita());
    EXPECT_TRUE(FConfereTotaisPagamento(e, {.continuaSuperior = false}).recusa.recusada());

    e.codPrazo = S("003");
    e.vlrDinheiro = {};
    EXPECT_TRUE(FConfereTotaisPagamento(e, {}).aceita()) << "a term: the receivables take the rest";

    // The ISS only when the client withholds it.
    e = entrada();
    e.iss = D("15.00");
    e.vlrCheque = D("285.00");
    e.cheques = cheques({"100.00", "100.00", "85.00"});
    EXPECT_TRUE(FConfereTotaisPagamento(e, {}).recusa.recusada());
    e.clienteRetemIss = true;
    EXPECT_TRUE(FConfereTotaisPagamento(e, {}).aceita());
}
