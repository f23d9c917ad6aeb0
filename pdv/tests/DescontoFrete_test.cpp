#include "pdv/DescontoFrete.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

Decimal D(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

} // namespace

TEST(DescontoFrete, ConfereAoConfirmar)
{
    struct Caso
    {
        const char *perc, *valor, *frete, *total;
        QString texto;
        const char *campo;
    } casos[] = {
        {"10", "180", "0", "200", {}, ""},
        {"10", "181", "0", "200", kDescontosAcimaTotal, ""},
        {"10", "95", "0", "100", kDescontosAcimaTotal, ""},
        {"0", "200", "0", "200", {}, ""},
        {"0", "200.01", "0", "200", kDescontoValorAcimaTotal, "DescontoValor"},
        {"0", "-1", "0", "200", kDescontoValorNegativo, "DescontoValor"},
        {"100", "0", "0", "200", {}, ""},
        {"100.01", "0", "0", "200", kDescontoPercAcima100, "DescontoPerc"},
        {"-1", "0", "0", "200", kDescontoPercNegativo, "DescontoPerc"},
        {"0", "0", "-0.01", "200", kFreteNegativo, "Frete"},
        {"101", "-1", "-1", "200", kDescontoPercAcima100, "DescontoPerc"},
    };
    for (const Caso &c : casos) {
        const shell::Recusa r = FConfereDescontoFrete(D(c.perc), D(c.valor), D(c.frete), D(c.total));
        EXPECT_EQ(r.texto, c.texto) << c.perc << " " << c.valor << " " << c.frete;
        EXPECT_EQ(r.campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(r.limpaCampo, !r.campo.isEmpty()) << "a field's refusal clears it, the sum's keeps them";
    }
}

TEST(DescontoFrete, DataDeValidade)
{
    const QDate pedido(2026, 3, 10), hoje(2026, 3, 10);
    struct Caso
    {
        const char *texto;
        const char *mensagem;
        const char *completada;
    } casos[] = {
        {"10/03/2026", "", "10/03/2026"},
        {"09/03/2026", "Data de validade não pode ser inferior à data do pedido.", ""},
        {"  /  /    ", "Informe a data de validade.", ""},
        {"31/02/2026", "Data inválida.", ""},
        {"15/03/  ", "", "15/03/2026"},
    };
    for (const Caso &c : casos) {
        QString completada;
        const shell::Recusa r =
            FValidaDataValidade(QString::fromLatin1(c.texto), pedido, hoje, 50, completada);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.mensagem)) << c.texto;
        if (*c.completada) {
            EXPECT_EQ(completada, QString::fromLatin1(c.completada));
        }
    }
}
