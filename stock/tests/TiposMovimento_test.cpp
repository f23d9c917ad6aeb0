#include "stock/Kardex.h"
#include "stock/TiposMovimento.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <iterator>

using estoque::FDescTipoMovEstoque;
using estoque::FTipoMovEntrada;

namespace {

struct TipoNomeado
{
    const char *codigo;
    const char *nome;
    bool entrada;
};

// Every named type, with its direction.
const TipoNomeado kTipos[] = {
    {"01", "Entrada", true},
    {"02", "Ent. Invent.", true},
    {"04", "Inic. Est.", true},
    {"05", "Entradas", true},
    {"06", "Ent. propria", true},
    {"07", "Permuta", true},
    {"08", "Troca por Orçamento", true},
    {"09", "Ent. Troca", true},
    {"10", "Inic Estoq por Elim", true},
    {"11", "Entrada Acabados", true},
    {"12", "Ent. Tranf. Estoque", true},
    {"13", "Compra Usado", true},
    {"14", "Dev. Empr.", true},
    {"16", "Ent. Hortifruti.", true},
    {"45", "Ent. Medição Física", true},
    {"51", "Saida ", false},
    {"52", "Sd. Invent.", false},
    {"54", "Saida ", false},
    {"55", "Saída PDV", false},
    {"56", "Saída ECF", false},
    {"58", "Venda de Orçamento", false},
    {"59", "Venda Acum. ECF", false},
    {"61", "Saída Material", false},
    {"64", "Saída Transf. Estoque", false},
    {"65", "Saída OS", false},
    {"67", "Emprestimo", false},
    {"69", "Venda de Papel", false},
    {"95", "Saída Medição Física", false},
    {"96", "Saída Encerrante", false},
};

TEST(TiposMovimento, NomesEDirecaoDosTiposNomeados)
{
    for (const TipoNomeado &t : kTipos) {
        SCOPED_TRACE(t.codigo);
        EXPECT_EQ(FDescTipoMovEstoque(QLatin1String(t.codigo)), QString::fromUtf8(t.nome));
        EXPECT_EQ(FTipoMovEntrada(QLatin1String(t.codigo)), t.entrada);
    }
    EXPECT_EQ(std::size(kTipos), 29u);
    // The trailing blank is part of the name.
    EXPECT_EQ(FDescTipoMovEstoque(QStringLiteral("51")).size(), 6);
}

TEST(TiposMovimento, CodigosSemNomeTemNomeVazioEDirecaoPelaRegra)
{
    const struct
    {
        const char *codigo;
        bool entrada;
    } casos[] = {{"03", true},  {"15", true}, {"50", true}, {"53", false}, {"57", false},
                 {"99", false}, {"", true},   {"1", true},  {"5 ", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(FDescTipoMovEstoque(QLatin1String(c.codigo)), QString());
        EXPECT_EQ(FTipoMovEntrada(QLatin1String(c.codigo)), c.entrada);
    }
    // A code is compared as it stands: no trimming, no padding.
    EXPECT_EQ(FDescTipoMovEstoque(QStringLiteral("1")), QString());
    EXPECT_EQ(FDescTipoMovEstoque(QStringLiteral("01 ")), QString());
}

// The internal agent is ten zeros in the serial rows and as many zeros as the ledger's agent column
// holds in the ledger rows (eight): any all-zero code is "no agent", a client or supplier code is not.
TEST(TiposMovimento, AgenteInternoEmQualquerLargura)
{
    const struct
    {
        const char *codigo;
        bool interno;
    } casos[] = {{"0000000000", true}, {"00000000", true},  {"0", true},
                 {"", false},          {"00000012", false}, {"0000000001", false}};
    for (const auto &c : casos)
        EXPECT_EQ(estoque::FAgenteInterno(QString::fromLatin1(c.codigo)), c.interno) << c.codigo;
}

} // namespace
