#include "pdv/encerramento/CreditosEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The walk of the credit rows: whole balances while they fit, then the rest from the next one;
// spent rows give nothing.
TEST(CreditosEncerramento, DistribuiCredito)
{
    struct Caso
    {
        const char *nome;
        std::vector<Decimal> saldos;
        const char *valor;
        std::vector<std::pair<std::size_t, Decimal>> usos;
    };
    const Caso casos[] = {
        {"trinta_e_cinquenta", {D("30"), D("50")}, "60", {{0, D("30")}, {1, D("30")}}},
        {"cem", {D("100")}, "60", {{0, D("60")}}},
        {"justo", {D("20"), D("40"), D("10")}, "60", {{0, D("20")}, {1, D("40")}}},
        {"gasto_e_negativo_pulados", {D("0"), D("-5"), D("70")}, "60", {{2, D("60")}}},
        {"falta", {D("10"), D("15")}, "60", {{0, D("10")}, {1, D("15")}}},
        {"nada", {D("30")}, "0", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::pair<std::size_t, Decimal>> usos;
        for (const UsoCredito &u : FDistribuiCredito(c.saldos, D(c.valor)))
            usos.emplace_back(u.indice, u.valor);
        EXPECT_EQ(usos, c.usos);
    }
}

// The offer covers at most the sale less discount and change.
TEST(CreditosEncerramento, Oferta)
{
    EstadoEncerramento e;
    e.TotalGeral = D("100");
    e.Desconto = D("10");
    for (const auto &[saldo, utilizavel] : {std::pair{"50", "50"}, {"120", "90"}, {"0", "0"}, {"-3", "-3"}}) {
        const OfertaCredito o = FOfertaCredito(e, D(saldo));
        EXPECT_EQ(o.valorVenda, D("90"));
        EXPECT_EQ(o.utilizavel, D(utilizavel)) << saldo;
        EXPECT_EQ(o.oferece(), D(utilizavel) > Decimal()) << saldo;
    }
    const OfertaCredito o = FOfertaCredito(e, D("50"));
    PAplicaCredito(e, o);
    EXPECT_TRUE(e.CreditoInformado);
    EXPECT_EQ(e.CreditoUtilizado, D("50"));
    EXPECT_EQ(e.TotalGeral, D("50"));
}

// The seven situations of a change above the cash tendered, first matching line; the last column
// is the walk-in client, whose change never becomes a credit.
TEST(CreditosEncerramento, DestinoTroco)
{
    struct Caso
    {
        const char *nome;
        bool cheque, geraCredChq, troca;
        TrocaGeraCredito trocaGera;
        bool respostaTroca, convenio, deposito;
        DestinoTroco comConta, semConta, naoIdentificadoComConta;
    };
    const DestinoTroco nada{}, caixa{true, false}, credito{false, true};
    const Caso casos[] = {
        {"cheque_sem_gerar_credito", true, false, false, TrocaGeraCredito::Sim, false, true, true, caixa,
         nada, caixa},
        {"cheque_gerando_credito", true, true, true, TrocaGeraCredito::Nao, false, true, false, credito,
         credito, caixa},
        {"troca_gera_credito", false, false, true, TrocaGeraCredito::Sim, false, true, false, credito,
         credito, caixa},
        {"troca_perguntada_sim", false, false, true, TrocaGeraCredito::Pergunta, true, false, false, credito,
         credito, caixa},
        {"troca_perguntada_nao", false, false, true, TrocaGeraCredito::Pergunta, false, false, true, caixa,
         nada, caixa},
        {"troca_sem_credito", false, false, true, TrocaGeraCredito::Nao, false, false, false, caixa, nada,
         caixa},
        {"convenio", false, false, false, TrocaGeraCredito::Sim, false, true, true, caixa, nada, caixa},
        {"deposito", false, true, false, TrocaGeraCredito::Sim, false, false, true, credito, credito, caixa},
        {"nenhum", false, true, false, TrocaGeraCredito::Sim, false, false, false, nada, nada, nada},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SituacaoTroco s;
        s.troco = D("20");
        s.totalDinheiro = D("5");
        s.chequeInformado = c.cheque;
        s.geraCredChq = c.geraCredChq;
        s.temTroca = c.troca;
        s.trocaGeraCredito = c.trocaGera;
        s.convenioInformado = c.convenio;
        s.depositoInformado = c.deposito;
        // Unanswered, the question comes back to the form; decided again with the answer.
        int perguntas = 0;
        const auto decide = [&] {
            std::optional<DestinoTroco> d = PDefineDestinoTroco(s);
            if (!d) {
                ++perguntas;
                d = PDefineDestinoTroco(s, c.respostaTroca);
                EXPECT_TRUE(d.has_value());
            }
            return d.value_or(DestinoTroco{true, true});
        };
        s.contaTrocoValida = true;
        EXPECT_EQ(decide(), c.comConta);
        s.contaTrocoValida = false;
        EXPECT_EQ(decide(), c.semConta);
        s.contaTrocoValida = true;
        s.clienteNaoIdentificado = true;
        EXPECT_EQ(decide(), c.naoIdentificadoComConta);
        EXPECT_EQ(perguntas, c.trocaGera == TrocaGeraCredito::Pergunta && c.troca && !c.cheque ? 3 : 0);
    }
    // A change the cash covers goes nowhere.
    SituacaoTroco s;
    s.troco = s.totalDinheiro = D("20");
    s.depositoInformado = s.contaTrocoValida = true;
    EXPECT_EQ(PDefineDestinoTroco(s), nada);
    EXPECT_EQ(FTrocaGeraCredito(S("s")), TrocaGeraCredito::Sim);
    EXPECT_EQ(FTrocaGeraCredito(S("X")), TrocaGeraCredito::Pergunta);
    EXPECT_EQ(FTrocaGeraCredito(S("N")), TrocaGeraCredito::Nao);
}

} // namespace
