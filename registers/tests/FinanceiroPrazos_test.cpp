#include "registers/FinanceiroPrazos.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cadastros;

TEST(FinanceiroPrazos, CodigoEmBrancoNaoNumericoOuPreenchido)
{
    const struct
    {
        const char *digitado, *mensagem, *final;
    } casos[] = {
        {"", "Código não pode ficar em branco!", ""},
        {"  ", "Código não pode ficar em branco!", "  "},
        {"1a", "Este campo deve ser numérico!", "1a"},
        {"-1", "Este campo deve ser numérico!", "-1"},
        {"7", nullptr, "007"},
        {" 45 ", nullptr, "045"},
    };
    for (const auto &c : casos) {
        QString codigo = QString::fromUtf8(c.digitado);
        const auto r = TCadastroPrazos::FValidaChave(codigo);
        if (c.mensagem) {
            ASSERT_TRUE(r) << c.digitado;
            EXPECT_EQ(r->texto, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_FALSE(r) << c.digitado;
        }
        EXPECT_EQ(codigo, QString::fromUtf8(c.final));
    }
}

TEST(FinanceiroPrazos, ChecagensDoOk)
{
    const auto base = [] {
        TDadosPrazo d;
        d.codPrazo = QStringLiteral("001");
        d.descricao = QStringLiteral("30/60");
        return d;
    };
    struct Caso
    {
        const char *nome;
        std::function<void(TDadosPrazo &)> ajusta;
        const char *mensagem; // nullptr: accepted
        const char *campo = nullptr;
    };
    const Caso casos[] = {
        {"tudo zero", [](TDadosPrazo &) {}, nullptr},
        {"percentuais 30+30+30",
         [](TDadosPrazo &d) {
             d.prazo = {30, 60, 90};
             d.percent = {Decimal(30), Decimal(30), Decimal(30)};
         },
         "Percentuais não totalizam 100%!", "Percent1"},
        {"percentuais 40+60",
         [](TDadosPrazo &d) {
             d.prazo = {0, 30};
             d.percent = {Decimal(40), Decimal(60)};
         },
         nullptr},
        {"prazo 2 menor que o 1",
         [](TDadosPrazo &d) {
             d.prazo = {45, 30};
         },
         "Este Prazo deve ser maior que todos os prazos anteriores !", "Prazo2"},
        {"prazo 2 com prazo 1 zero",
         [](TDadosPrazo &d) {
             d.prazo = {0, 30};
         },
         nullptr},
        {"prazo 4 sem o 3",
         [](TDadosPrazo &d) {
             d.prazo = {10, 20, 0, 40};
         },
         "Todos os prazos anteriores a este devem ser diferentes de zero! (Exceto o Prazo 1)", "Prazo1"},
        {"prazo 3 sem o 2",
         [](TDadosPrazo &d) {
             d.prazo = {10, 0, 30};
         },
         "Todos os Prazos anteriores a este devem ser diferentes de zero ! (Exceto o prazo 1)", "Prazo1"},
        {"prazo 5 igual ao 4",
         [](TDadosPrazo &d) {
             d.prazo = {10, 20, 30, 40, 40};
         },
         "Este prazo deve ser maior que todos os prazos anteriores!", "Prazo5"},
        {"percentual sem prazo",
         [](TDadosPrazo &d) {
             d.prazo = {30};
             d.percent = {Decimal(50), Decimal(50)};
         },
         "O Prazo De Um Percentual Deve Ser Diferente de Zero !(Exceto Percentual 1)", "Prazo1"},
        {"651 parcelas", [](TDadosPrazo &d) { d.numParcelas = 651; },
         "Número de parcelas não pode ser maior que 650.", "NumParcelas"},
        {"650 parcelas", [](TDadosPrazo &d) { d.numParcelas = 650; }, nullptr},
        {"vencer dia 32", [](TDadosPrazo &d) { d.vencerNoDia = 32; },
         "\"Vencer Dia\" não pode ser maior que 31.", "NumDiaVencer"},
        {"carencia negativa", [](TDadosPrazo &d) { d.carencia = -1; },
         "Carência não pode ser menor que zero.", "Carencia"},
        {"prazo negativo", [](TDadosPrazo &d) { d.prazo[2] = -5; }, "Prazo 3 não pode ser menor que zero.",
         "Prazo3"},
        {"descricao em branco", [](TDadosPrazo &d) { d.descricao = QStringLiteral("  "); },
         "Descricao não pode ficar em branco!", "Descricao"},
        {"convenio com financiamento",
         [](TDadosPrazo &d) {
             d.utilizaConvenio = true;
             d.tipoVenda = 2;
         },
         "Não é possível vincular a condição de pagamento a um convênio\rquando o tipo de venda for "
         "financiamento "
         "loja ou financeiras!",
         "UtilizaConvenio"},
        {"convenio a prazo",
         [](TDadosPrazo &d) {
             d.utilizaConvenio = true;
             d.tipoVenda = 1;
         },
         nullptr},
    };
    for (const Caso &c : casos) {
        TDadosPrazo d = base();
        c.ajusta(d);
        const auto r = TCadastroPrazos::FValidaCampos(d);
        if (!c.mensagem) {
            EXPECT_FALSE(r) << c.nome << ": " << (r ? r->texto.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(r) << c.nome;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(r->campo, QLatin1String(c.campo)) << c.nome;
    }
}

TEST(FinanceiroPrazos, SaidaDoCampoVerificaSoOProprioCampo)
{
    TDadosPrazo d;
    d.prazo = {10, 20, 0, 40};
    d.percent = {Decimal(30)};
    const struct
    {
        const char *campo, *mensagem;
    } casos[] = {
        {"Percent1", nullptr}, // the 100% total is checked by Ok only
        {"Prazo2", nullptr},
        {"Prazo4", "Todos os prazos anteriores a este devem ser diferentes de zero! (Exceto o Prazo 1)"},
        {"Descricao", "Descricao não pode ficar em branco!"},
    };
    for (const auto &c : casos) {
        const auto r = TCadastroPrazos::FValidaCampo(d, QLatin1String(c.campo));
        if (c.mensagem) {
            ASSERT_TRUE(r) << c.campo;
            EXPECT_EQ(r->texto, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_FALSE(r) << c.campo << ": " << (r ? r->texto.toStdString() : "");
        }
    }
}
