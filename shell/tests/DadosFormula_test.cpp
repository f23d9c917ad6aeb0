#include "shell/financeiro/DadosFormula.h"

#include "shell/db/Erros.h"

#include <gtest/gtest.h>

#include <memory>

using namespace shell;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const std::shared_ptr<const db::Colunas> kColunas =
    std::make_shared<const db::Colunas>(QStringList{S("VALOR")});

db::Resultado umaLinha(const char *valor)
{
    return db::Resultado(kColunas, {db::Linha(kColunas, {db::Valor(S(valor))})});
}

// The invoicing's registry: its client accounts are read by the aliases only, and its names come
// trimmed and with "TAB_" or without.
RegistroFormula registroFatura()
{
    return {{S("PEDIDOC")}, {S("COMPCLIENTE")}, S("fora da lista: "), true};
}

RegistroFormula registroEncerramento()
{
    return {{S("PEDIDOC"), S("COMPCLIENTE")}, {}, S("fora do registro: "), false};
}

QString daFormula(const DadosFormula &d, const char *nome)
{
    const std::optional<ValorFormula> v = d.identificador()(S(nome), {});
    return v ? std::get<QString>(*v) : S("<nenhum>");
}

QString doAlias(const DadosFormula &d, const char *tabela)
{
    const std::optional<db::Valor> v = d.campoDoForm()(S(tabela), S(" VALOR "));
    return v ? std::get<QString>(*v) : S("<nenhum>");
}

} // namespace

// What a formula and an account alias see of the same rows, by registry.
TEST(DadosFormula, FormulasEAliasesPorRegistro)
{
    struct Caso
    {
        bool fatura;
        const char *formula, *daFormula;
        const char *tabela, *doAlias;
    };
    for (const Caso &c : {
             Caso{true, "TAB_PEDIDOC.VALOR", "p", "PEDIDOC", "p"},
             Caso{true, "tab_pedidoc.valor", "p", "TAB_PEDIDOC", "p"},
             Caso{true, "TAB_COMPCLIENTE.VALOR", "<nenhum>", "compcliente", "c"},
             Caso{false, "TAB_PEDIDOC.VALOR", "p", "PEDIDOC", "p"},
             Caso{false, "TAB_COMPCLIENTE.VALOR", "c", "COMPCLIENTE", "c"},
             Caso{false, "TAB_PEDIDOC.VALOR", "p", "TAB_PEDIDOC", "<nenhum>"},
         }) {
        DadosFormula d(c.fatura ? registroFatura() : registroEncerramento());
        d.define(S("Pedidoc"), umaLinha("p"));
        d.define(S("COMPCLIENTE"), umaLinha("c"));
        EXPECT_EQ(daFormula(d, c.formula), S(c.daFormula)) << c.fatura << " " << c.formula;
        EXPECT_EQ(doAlias(d, c.tabela), S(c.doAlias)) << c.fatura << " " << c.tabela;
    }
}

TEST(DadosFormula, ForaDoRegistroEConjuntoVazio)
{
    DadosFormula d(registroEncerramento());
    try {
        d.define(S("CADUSUA"), umaLinha("x"));
        FAIL() << "a set outside the registry was taken";
    } catch (const db::ErroUso &e) {
        EXPECT_EQ(e.mensagem(), S("fora do registro: CADUSUA"));
    }
    EXPECT_THROW(d.define(S("CADUSUA"), db::Resultado()), db::ErroUso);
    // An empty result takes the set's row away.
    d.define(S("PEDIDOC"), umaLinha("p"));
    d.define(S("PEDIDOC"), db::Resultado(kColunas, {}));
    EXPECT_EQ(d.linha(S("PEDIDOC")), nullptr);
    EXPECT_EQ(doAlias(d, "PEDIDOC"), S("<nenhum>"));
}
