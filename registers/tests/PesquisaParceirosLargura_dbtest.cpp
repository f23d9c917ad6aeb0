#include "registers/PesquisaParceiros.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace cadastros;

// What is typed into the client search never reaches the name column wider than it is: as many
// characters as the column holds still find the client, more find nothing, and wildcards whose
// escapes would not fit are searched for as far as they do; none of it is an error.
TEST(PesquisaParceirosLargura, TextoNoLimiteDoNomeOuAlem)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const QString longo = QString(59, QLatin1Char('B')) + QLatin1Char('Z');
    c->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', :N)"),
                {{QStringLiteral("N"), longo}});
    c->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', '50% OFF')"));
    TPesquisaParceiro p(*c, TipoPesquisa::Cliente);
    const struct
    {
        QString texto;
        bool contido;
        QStringList codigos;
    } casos[] = {
        {longo, false, {QStringLiteral("00000001")}},
        {longo, true, {QStringLiteral("00000001")}},
        {longo + QLatin1Char('Z'), false, {}},
        {QString(60, QLatin1Char('%')), false, {}},
        {QString(30, QLatin1Char('%')), true, {}},
        {QString(30, QLatin1Char('_')), false, {}},
        {QStringLiteral("50%"), false, {QStringLiteral("00000002")}},
        {QString(61, QChar(0xE1)), true, {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString() + (caso.contido ? " (contido)" : ""));
        QStringList achados;
        ASSERT_NO_THROW({
            for (const ItemPesquisa &i : p.FPesquisa(caso.texto, caso.contido))
                achados << i.codigo;
        });
        EXPECT_EQ(achados, caso.codigos);
    }
}
