// The invoicing run's own checks before its transaction: the autonomous freight's ICMS, the
// complement's values, the stock closing, the address, a negative invoice, the price decimals.
#include "billing/faturamento/ExecucaoFaturamento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace faturamento;

class Respostas : public PerguntasFatura
{
public:
    bool confirma(const QString &texto) override
    {
        perguntas << texto;
        return sim;
    }
    bool liberaSaltoNumeracao(db::Conexao &, const ContextoNumeracaoNF &, const QString &) override
    {
        return false;
    }
    void informa(const shell::Aviso &) override {}
    bool sim = true;
    QStringList perguntas;
};

TEST(ConferenciaFatura, AutonomousFreightIcmsInOtherExpenses)
{
    struct Caso
    {
        const char *outras;
        bool resposta;
        QString texto;
        bool perguntou, recusada;
    };
    const Caso casos[] = {
        {"9.98", true, kMsgIcmsFreteOutrasDespesas, false, true}, // below by more than 0.01
        {"9.99", true, {}, false, false},                         // within 0.01: no question
        {"10.01", true, {}, false, false},
        {"10.02", true, {}, true, false}, // above: asked
        {"10.02", false, {}, true, true}, // No stops without a message
    };
    for (const Caso &c : casos) {
        TotaisNota t;
        t.TipoFrete = TipoFreteNota::Autonomo;
        t.ValorIcmsFreteAutonomo = D("10");
        t.OutrasDespesas = D(c.outras);
        Respostas r;
        r.sim = c.resposta;
        const shell::Recusa recusa = FConfereFreteAutonomo(t, r);
        EXPECT_EQ(recusa.texto, c.texto) << c.outras;
        EXPECT_EQ(recusa.recusada(), c.recusada) << c.outras;
        EXPECT_EQ(!r.perguntas.isEmpty(), c.perguntou) << c.outras;
    }
    TotaisNota pago;
    pago.OutrasDespesas = D("0");
    pago.ValorIcmsFreteAutonomo = D("10");
    Respostas r;
    EXPECT_TRUE(FConfereFreteAutonomo(pago, r).aceita()) << "only the autonomous freight";
}

TEST(ConferenciaFatura, ComplementValuesAndTaxesAboveTheirBases)
{
    TotaisNota t;
    EXPECT_EQ(FConfereValoresComplemento(t, S("2")).texto, kMsgComplementoSemValores);
    EXPECT_EQ(FConfereValoresComplemento(t, S("2")).campo, S("ValorIcm"));
    EXPECT_TRUE(FConfereValoresComplemento(t, S("A")).aceita());
    t.BaseIcm = D("100");
    EXPECT_TRUE(FConfereValoresComplemento(t, S("2")).aceita());

    t.IcmsSubsTrib = D("10.004");
    t.BaseCalcSubsTrib = D("10");
    EXPECT_TRUE(FConfereImpostosComplemento(t, true, true).aceita()) << "compared at 2 decimals";
    t.IcmsSubsTrib = D("10.01");
    EXPECT_EQ(FConfereImpostosComplemento(t, true, true).texto, kMsgIcmsStMaiorBase);
    EXPECT_TRUE(FConfereImpostosComplemento(t, false, true).aceita());
    t.ValorIcm = D("101");
    EXPECT_EQ(FConfereImpostosComplemento(t, false, true).texto, kMsgIcmsMaiorBase);
    EXPECT_EQ(FConfereImpostosComplemento(t, false, true).campo, S("BaseIcm"));
}

TEST(ConferenciaFatura, StockClosingAndAddress)
{
    const QDate bloqueio(2026, 3, 10);
    EXPECT_EQ(FConfereDataFechamentoEstoque(QDate(2026, 3, 10), bloqueio).texto, kMsgDataFechamentoEstoque);
    EXPECT_TRUE(FConfereDataFechamentoEstoque(QDate(2026, 3, 11), bloqueio).aceita());
    EXPECT_TRUE(FConfereDataFechamentoEstoque(std::nullopt, bloqueio).aceita());
    EXPECT_TRUE(FConfereDataFechamentoEstoque(QDate(2026, 3, 1), std::nullopt).aceita());

    DestinatarioNota d;
    d.endereco = S("RUA A");
    d.estado = S("MG");
    d.codCidade = S("31062");
    EXPECT_TRUE(FConfereEnderecoCliente(d, true).aceita());
    d.codCidade = S(" ");
    EXPECT_EQ(FConfereEnderecoCliente(d, true).texto, kMsgEnderecoClienteEmBranco);
    EXPECT_TRUE(FConfereEnderecoCliente(d, false).aceita()) << "not printed: no address needed";
}

TEST(ConferenciaFatura, NegativeInvoiceAndPriceDecimals)
{
    EXPECT_EQ(FConfereValorNota(D("-0.01")).texto, kMsgValorNotaNegativo);
    EXPECT_TRUE(FConfereValorNota(D("0")).aceita());
    EXPECT_EQ(FDecimaisPrecoRun(3, 4), 3);
    EXPECT_EQ(FDecimaisPrecoRun(0, 4), 4);
    EXPECT_EQ(FDecimaisPrecoRun(0, 0), 2);
}

} // namespace

// The titles' document type: a blank one (a setting never filled) refuses naming the setting the run
// takes it from, instead of titles of type "/0"; a run without titles does not ask for one.
TEST(ConferenciaFatura, TitlesNeedADocumentType)
{
    const QString nf = kMsgTipoDoctoEmBranco.arg(S("Tipo de documento da NF"), S("PARAFAT.TipoDoctoNf"));
    const QString ped =
        kMsgTipoDoctoEmBranco.arg(S("Tipo de documento do pedido"), S("PARAFAT.TipoDoctoPed"));
    const QString servico =
        kMsgTipoDoctoEmBranco.arg(S("Tipo de documento da NF de serviço"), S("PARANF.TipoDoctoNfS"));
    struct Caso
    {
        const char *nome;
        EntradaTipoDocumento e;
        QString texto;
    };
    const Caso casos[] = {
        {"invoice, counter", {true, true, S("/00000001"), S("2"), S("D"), S(""), S("")}, nf},
        {"invoice, counter, typed", {true, true, S("DM/00000001"), S("2"), S("D"), S(""), S("")}, {}},
        {"invoice numbered", {true, true, S("NF/00000001"), S("2"), S("N"), S("  "), S("")}, nf},
        {"invoice numbered, set", {true, true, S("/00000001"), S("2"), S("N"), S("NF"), S("")}, {}},
        {"service numbered", {true, true, S("NF/1"), S("1"), S("N"), S("NF"), S("SV")}, {}},
        {"service by counter", {true, true, S(" /00000001"), S("1"), S("D"), S("NF"), S("SV")}, servico},
        {"order", {true, false, S("/00000012"), S("2"), S("D"), S("NF"), S("")}, ped},
        {"order, set", {true, false, S("PD/00000012"), S("2"), S("D"), S(""), S("")}, {}},
        {"no titles", {false, false, S("/00000012"), S("2"), S("D"), S(""), S("")}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const shell::Recusa r = FConfereTipoDocumento(c.e);
        EXPECT_EQ(r.texto, c.texto);
        if (!c.texto.isEmpty()) {
            EXPECT_EQ(r.campo, S("CodDocto"));
        }
    }
}
