#include "shell/texto/VlrExtenso.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

using namespace shell;

namespace {

QString extenso(const char *valor)
{
    TVlrExtenso v;
    v.setValor(D(valor));
    return v.Texto();
}

} // namespace

TEST(VlrExtenso, AmountsAsWrittenOnACheque)
{
    struct Caso
    {
        const char *valor;
        const char *esperado;
    };
    const Caso casos[] = {
        {"0", "ZERO REAIS"},
        {"1.00", "UM REAL "},
        {"1.50", "UM REAL , CINQUENTA CENTAVOS"},
        {"0.01", "UM CENTAVO DE REAL"},
        {"0.75", "SETENTA E CINCO CENTAVOS DE REAL"},
        {"2", "DOIS REAIS "},
        {"15", "QUINZE REAIS "},
        {"21", "VINTE E UM REAIS "},
        {"100.00", "CEM REAIS "},
        {"101", "CENTO E UM REAIS "},
        {"242", "DUZENTOS E QUARENTA E DOIS REAIS "},
        {"250.30", "DUZENTOS E CINQUENTA REAIS , TRINTA CENTAVOS"},
        {"1000", "UM MIL REAIS "},
        {"1500", "UM MIL E QUINHENTOS REAIS "},
        {"1234.56", "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS , CINQUENTA E SEIS CENTAVOS"},
        {"100000", "CEM MIL REAIS "},
        {"2000010", "DOIS MILHOES E DEZ REAIS "},
        {"2100000.00", "DOIS MILHOES, CEM MIL REAIS "},
        {"1234567.89", "UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL E QUINHENTOS E SESSENTA E SETE REAIS , "
                       "OITENTA E NOVE CENTAVOS"},
        // Whole millions and billions take "DE" before the currency word, and no blank after it.
        {"1000000.00", "UM MILHAO DE REAIS"},
        {"2000000", "DOIS MILHOES DE REAIS"},
        {"10000000.10", "DEZ MILHOES DE REAIS, DEZ CENTAVOS"},
        {"1000000000", "UM BILHAO DE REAIS"},
        {"3000000000", "TRES BILHOES DE REAIS"},
        {"1000000500", "UM BILHAO E QUINHENTOS REAIS "},
        // Beyond 32 bits.
        {"2147483648", "DOIS BILHOES, CENTO E QUARENTA E SETE MILHOES, QUATROCENTOS E OITENTA E TRES MIL E "
                       "SEISCENTOS E QUARENTA E OITO REAIS "},
        {"5000000000000", "CINCO TRILHOES DE REAIS"},
        {"1002000000000003", "UM QUATRILHAO, DOIS TRILHOES E TRES REAIS "},
        // Rounded to cents before anything else.
        {"1.999", "DOIS REAIS "},
        {"0.999", "UM REAL "},
        {"0.004", "ZERO REAIS"},
        {"1.005", "UM REAL , UM CENTAVO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(extenso(c.valor), QString::fromLatin1(c.esperado));
    }
}

TEST(VlrExtenso, PropertiesRebuildTheText)
{
    TVlrExtenso v;
    EXPECT_EQ(v.Texto(), QStringLiteral("ZERO REAIS"));

    v.setValor(D("2"));
    v.setMoedaNoPlural(QStringLiteral("Dólares"));
    EXPECT_EQ(v.Texto(), QStringLiteral("DOIS DÓLARES "));
    v.setTipoDoTexto(TTipoTexto::ttMinuscula);
    EXPECT_EQ(v.Texto(), QStringLiteral("dois dólares "));

    // A change of case only is no change.
    v.setMoedaNoSingular(QStringLiteral("REAL"));
    EXPECT_EQ(v.MoedaNoSingular(), QStringLiteral("Real"));

    // Plain numbers: the blanks around the empty currency word stay for the callers to trim.
    TVlrExtenso n;
    n.setMoedaNoSingular(QString());
    n.setMoedaNoPlural(QString());
    n.setValor(D("15"));
    EXPECT_EQ(n.Texto(), QStringLiteral("QUINZE  "));
    n.setValor(D("3000000"));
    EXPECT_EQ(n.Texto(), QStringLiteral("TRES MILHOES  "));
}

TEST(VlrExtenso, RefusedAmountsKeepTheOldValue)
{
    TVlrExtenso v;
    v.setValor(D("7"));
    for (const char *ruim : {"-0.01", "1000000000000000000"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(v.setValor(D(ruim)), ErroNegocio);
        EXPECT_EQ(v.Valor(), D("7"));
        EXPECT_EQ(v.Texto(), QStringLiteral("SETE REAIS "));
    }
    try {
        v.setValor(D("-1"));
    } catch (const ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("o Valor Deve ser maior ou igual a 0.00"));
    }
    v.setValor(TVlrExtenso::valorMaximo());
    EXPECT_TRUE(v.Texto().startsWith(QStringLiteral("NOVECENTOS E NOVENTA E NOVE QUATRILHOES, ")));
    EXPECT_TRUE(v.Texto().endsWith(QStringLiteral("REAIS , NOVENTA E NOVE CENTAVOS")));
}

TEST(VlrExtenso, AttachedLabelFollowsAndMayGoAway)
{
    TVlrExtenso v;
    v.setValor(D("3"));
    auto label = std::make_unique<QObject>();
    v.setLabelAssociado(label.get());
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("TRES REAIS "));
    v.setValor(D("4"));
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("QUATRO REAIS "));

    label.reset();
    EXPECT_EQ(v.LabelAssociado(), nullptr);
    v.setValor(D("5"));
    EXPECT_EQ(v.Texto(), QStringLiteral("CINCO REAIS "));
}
