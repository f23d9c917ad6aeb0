#include "pdv/encerramento/FormasOrcamento.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// PARACAD: post-dated cheques "01", agreements "02", receivables "03"; each tab refuses the two
// quote forms that belong to others and lets its own, an unlisted form and a plain order through.
TEST(FormasOrcamento, CadaAbaRecusaAsFormasDasOutras)
{
    struct Caso
    {
        AbaOrcamento aba;
        bool deOrcamento;
        const char *forma, *mensagem; // empty: opens
    };
    const char *chequeConv =
        "Este orçamento foi feito para pagamento com convênios.\rVocê não poderá usar cheque.";
    const char *chequeReceb =
        "Este orçamento foi feito para gerar contas a receber.\rVocê não poderá usar cheque.";
    const char *receberChPre =
        "Este orçamento foi feito para pagamento com cheque pré.\rVocê não poderá gerar contas a receber.";
    const char *receberConv =
        "Este orçamento foi feito para gerar convênios.\rVocê não poderá gerar contas a receber.";
    const char *depositoChPre = "Este orçamento foi feito para pagamento com cheque pré.\rVocê não poderá "
                                "usar \"Depósito em conta\"!";
    const char *depositoReceb =
        "Este orçamento foi feito para gerar contas a receber.\rVocê não poderá usar \"Depósito em conta\"!";
    const Caso casos[] = {
        {AbaOrcamento::Cheque, true, "01", ""},
        {AbaOrcamento::Cheque, true, "02", chequeConv},
        {AbaOrcamento::Cheque, true, "03", chequeReceb},
        {AbaOrcamento::Cheque, false, "02", ""},
        {AbaOrcamento::Receber, true, "01", receberChPre},
        {AbaOrcamento::Receber, true, "02", receberConv},
        {AbaOrcamento::Receber, true, "03", ""},
        {AbaOrcamento::Receber, false, "01", ""},
        {AbaOrcamento::Deposito, true, "01", depositoChPre},
        {AbaOrcamento::Deposito, true, "02", ""},
        {AbaOrcamento::Deposito, true, "03", depositoReceb},
        {AbaOrcamento::Deposito, true, "04", ""},
        {AbaOrcamento::Deposito, true, "", ""},
    };
    const FormasOrcamento formas{S("01"), S("02"), S("03")};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.forma) + " " + std::to_string(int(c.aba)) + (c.deOrcamento ? " orc" : ""));
        PedidoEncerramento p;
        p.deOrcamento = c.deOrcamento;
        p.codFormaOrcamento = S(c.forma);
        const shell::Recusa r = FVerificaFormaOrcamento(p, formas, c.aba);
        EXPECT_EQ(r.texto, S(c.mensagem));
        EXPECT_EQ(r.recusada(), *c.mensagem != 0);
    }
}

// A payment form left empty in PARACAD matches no quote, not even one without a form.
TEST(FormasOrcamento, FormaVaziaNaoComparaNada)
{
    for (const char *forma : {"", "02"}) {
        PedidoEncerramento p;
        p.deOrcamento = true;
        p.codFormaOrcamento = S(forma);
        for (const AbaOrcamento aba : {AbaOrcamento::Cheque, AbaOrcamento::Receber, AbaOrcamento::Deposito})
            EXPECT_TRUE(FVerificaFormaOrcamento(p, FormasOrcamento{}, aba).aceita()) << forma;
    }
}

} // namespace
