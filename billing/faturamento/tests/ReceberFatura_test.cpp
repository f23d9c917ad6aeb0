// The typed instalments of an order divided among its invoices.
#include "billing/faturamento/ReceberFatura.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

ParcelasDaFatura digitadas(std::initializer_list<std::pair<const char *, const char *>> linhas)
{
    ParcelasDaFatura f;
    int i = 0;
    for (const auto &[vencimento, valor] : linhas) {
        f.parcelas[std::size_t(i)].vencimento = S(vencimento);
        f.parcelas[std::size_t(i)].valor = D(valor);
        ++i;
    }
    return f;
}

QStringList valores(const ParcelasDaFatura &f)
{
    QStringList r;
    for (const ParcelaInformada &p : f.parcelas)
        if (!p.emBranco())
            r << p.vencimento + QLatin1Char('=') + p.valor.texto(2);
    return r;
}

} // namespace

TEST(ParcelasPorNota, DivididasPeloTotalDeCadaNota)
{
    struct Caso
    {
        const char *nome;
        ParcelasDaFatura parcelas;
        std::vector<Decimal> totais;
        std::vector<QStringList> esperado;
    };
    const Caso casos[] = {
        {"100 + 200 over 100.00 and 200.00",
         digitadas({{"10/04/2026", "100.00"}, {"10/05/2026", "200.00"}}),
         {D("100"), D("200")},
         {{S("10/04/2026=33.33"), S("10/05/2026=66.67")}, {S("10/04/2026=66.67"), S("10/05/2026=133.33")}}},
        {"three thirds: the last invoice takes the cent",
         digitadas({{"10/04/2026", "100.00"}}),
         {D("10"), D("10"), D("10")},
         {{S("10/04/2026=33.33")}, {S("10/04/2026=33.33")}, {S("10/04/2026=33.34")}}},
        {"a blank row between stays blank",
         digitadas({{"10/04/2026", "60.00"}, {"  /  /    ", "0"}, {"10/06/2026", "40.00"}}),
         {D("50"), D("50")},
         {{S("10/04/2026=30.00"), S("10/06/2026=20.00")}, {S("10/04/2026=30.00"), S("10/06/2026=20.00")}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<ParcelasDaFatura> r = FParcelasPorNota(c.parcelas, c.totais);
        ASSERT_EQ(r.size(), c.esperado.size());
        Decimal soma;
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(valores(r[i]), c.esperado[i]) << i;
            soma += r[i].valorParcelasInformadas;
        }
        Decimal digitado;
        for (const ParcelaInformada &p : c.parcelas.parcelas)
            digitado += p.valor;
        EXPECT_EQ(soma, digitado);
    }
    EXPECT_TRUE(valores(FParcelasPorNota(ParcelasDaFatura{}, {D("10"), D("20")})[1]).isEmpty())
        << "nothing typed";
}
