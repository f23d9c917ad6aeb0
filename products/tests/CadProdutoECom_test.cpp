#include "products/CadProdutoECom.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

CamposNumericosECom validos()
{
    CamposNumericosECom v;
    v.PrecoPor = D("10");
    v.PrecoCheio = D("12");
    v.TipoProdWeb = 1;
    v.Presente = 2;
    v.PesoProd = D("0.5");
    return v;
}

} // namespace

// Each field's refusal with what the field is left showing (empty: cleared).
TEST(CadProdutoECom, VerificacaoDosCampos)
{
    const struct
    {
        const char *campo;
        void (*muda)(CamposNumericosECom &);
        const char *mensagem; // nullptr: passes
        const char *valor;
    } casos[] = {
        {"PrecoPor",
         [](CamposNumericosECom &v) {
             v.PrecoPor = D("12");
             v.PrecoCheio = D("10");
         },
         "\"Preço Por\" não pode ser superior ao \"Preço Cheio\".", ""},
        {"PrecoPor",
         [](CamposNumericosECom &v) {
             v.PrecoPor = D("12");
             v.PrecoCheio = D("0");
         },
         nullptr, ""},
        {"PrecoCheio",
         [](CamposNumericosECom &v) {
             v.PrecoPor = D("12");
             v.PrecoCheio = D("0");
         },
         "\"Preço Cheio\" não pode ser zero.", "12,00"},
        {"PrecoCheio",
         [](CamposNumericosECom &v) {
             v.PrecoPor = D("1234.5");
             v.PrecoCheio = D("0.001");
         },
         "\"Preço Cheio\" não pode ser zero.", "1.234,50"},
        {"PrecoPor", [](CamposNumericosECom &v) { v.PrecoPor = D("0.001"); },
         "\"Preço Por\" não pode ser zero.", ""},
        {"PrecoPor",
         [](CamposNumericosECom &v) {
             v.PrecoPor = D("12");
             v.PrecoCheio = D("12");
         },
         nullptr, ""},
        {"TipoProdWeb", [](CamposNumericosECom &v) { v.TipoProdWeb = 5; }, "Tipo de produto inválido.", "1"},
        {"TipoProdWeb", [](CamposNumericosECom &v) { v.TipoProdWeb = 0; }, "Tipo de produto inválido.", "1"},
        {"TipoProdWeb", [](CamposNumericosECom &v) { v.TipoProdWeb = 4; }, nullptr, ""},
        {"Presente", [](CamposNumericosECom &v) { v.Presente = 3; }, "Tipo de presente inválido.", "2"},
        {"PesoProd", [](CamposNumericosECom &v) { v.PesoProd = D("0"); }, "Peso não pode ser zero.", ""},
        {"AlturaProd", [](CamposNumericosECom &v) { v.AlturaProd = D("-0.01"); },
         "Altura do produto não pode ser inferior a zero.", ""},
        {"ProfundidadeEmbalagemProd", [](CamposNumericosECom &v) { v.ProfundidadeEmbalagemProd = D("-1"); },
         "Profundidade da embalagem não pode ser inferior a zero.", ""},
        {"QtdeMaxPorVenda", [](CamposNumericosECom &v) { v.QtdeMaxPorVenda = -1; },
         "Quantidade máxima para venda por pedido não pode ser inferior a zero.", ""},
        {"DiasEntregaProd", [](CamposNumericosECom &v) { v.DiasEntregaProd = 0; }, nullptr, ""},
    };
    for (const auto &c : casos) {
        CamposNumericosECom v = validos();
        c.muda(v);
        const auto r = FVerificaCampoECom(QString::fromLatin1(c.campo), v);
        SCOPED_TRACE(c.campo);
        if (!c.mensagem) {
            EXPECT_FALSE(r.has_value()) << r->recusa.texto.toStdString();
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->recusa.texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r->recusa.campo, QString::fromLatin1(c.campo)) << "the field focused";
        EXPECT_EQ(r->recusa.titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(r->valor, QString::fromUtf8(c.valor));
    }
    // Ok checks the full price before the price.
    EXPECT_EQ(camposNumericosECom().front(), QStringLiteral("PrecoCheio"));
    for (const QString &campo : camposNumericosECom())
        EXPECT_FALSE(FVerificaCampoECom(campo, validos()).has_value()) << campo.toStdString();
}
