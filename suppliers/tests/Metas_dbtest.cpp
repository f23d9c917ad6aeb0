#include "shell/nucleo/ErroNegocio.h"
#include "suppliers/Metas.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;

namespace {

// Goals 1 (R$ 1.000) and 2 (R$ 5.000); sellers 0001 and 0002.
class MetasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        EXPECT_EQ(FProximaMeta(*cx), 1);
        PGravaMeta(*cx, QStringLiteral("I"), 1, D("1000"));
        PGravaMeta(*cx, QStringLiteral("I"), FProximaMeta(*cx), D("5000"));
    }

    PlanoComissao plano(const QDate &mes, std::initializer_list<std::pair<int, const char *>> metas)
    {
        PlanoComissao p;
        p.validade = mes;
        p.padrao = !mes.isValid();
        for (const auto &[meta, comissao] : metas)
            EXPECT_EQ(PAdicionaMetaPlano(*cx, p, meta, D(comissao)), QString());
        return p;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    const QString v1 = QStringLiteral("0001"), v2 = QStringLiteral("0002");
};

TEST_F(MetasTest, ValorMaximoPositivoEUnico)
{
    EXPECT_EQ(FProximaMeta(*cx), 3);
    for (const char *valor : {"0", "-1"})
        EXPECT_EQ(FValidaMeta(*cx, 3, D(valor)), S("Valor máximo não pode ser menor ou igual a zero."));
    EXPECT_EQ(FValidaMeta(*cx, 3, D("5000")),
              S("Já existe a meta 2 cadastrada com o Valor Máximo informado."));
    EXPECT_EQ(FValidaMeta(*cx, 2, D("5000")), QString()); // the goal's own value
    PGravaMeta(*cx, QStringLiteral("A"), 2, D("6000.50"));
    EXPECT_EQ(FLocalizaMeta(*cx, 2)->valorMax, D("6000.50"));
    // A repeated key is said as the save's failure, nothing left of it.
    try {
        PGravaMeta(*cx, QStringLiteral("I"), 1, D("7000"));
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Ocorreu um erro durante o cadastro da meta:\r")));
    }
    EXPECT_EQ(FListaMetas(*cx).size(), 2u);
}

TEST_F(MetasTest, ComissoesDaMeta)
{
    PlanoComissao p;
    const std::vector<std::tuple<int, const char *, QString>> casos{
        {0, "1", S("Meta não pode ficar em branco.")},
        {9, "1", S("Código não cadastrado.")},
        {2, "-0.01", S("Comissão não pode ser menor que zero.")},
        {2, "100.01", S("Comissão não pode ser maior que 100%.")},
        {2, "100", QString()},
        {2, "3", S("A meta 2 já foi informada para essa comissão.")},
        {1, "2.5", QString()},
    };
    for (const auto &[meta, comissao, esperado] : casos)
        EXPECT_EQ(PAdicionaMetaPlano(*cx, p, meta, D(comissao)), esperado) << meta << " " << comissao;
    ASSERT_EQ(p.metas.size(), 2u);
    EXPECT_EQ(p.metas[0].codMeta, 1); // by ceiling
}

TEST_F(MetasTest, PlanosPadraoEMensais)
{
    // The first plan: default, goals 1 (2,5 %) and 2 (3 %).
    PlanoComissao padrao = plano({}, {{1, "2.5"}, {2, "3"}});
    EXPECT_EQ(FValidaPlano(*cx, v1, QStringLiteral("I"), padrao), QString());
    EXPECT_EQ(PGravaPlano(*cx, v1, QStringLiteral("I"), padrao), 1);
    EXPECT_EQ(FValidaPlano(*cx, v1, QStringLiteral("I"), plano({}, {{1, "1"}})),
              S("Já existe uma comissão padrão cadastrada."));
    EXPECT_EQ(FValidaPlano(*cx, v2, QStringLiteral("I"), plano({}, {{1, "1"}})), QString()); // another seller

    const QDate marco(2024, 3, 1);
    EXPECT_EQ(FMesValidade(QStringLiteral("03/2024")), marco);
    EXPECT_EQ(FMesValidade(QStringLiteral("03/    "), QDate(2026, 12, 28)), QDate(2026, 3, 1));
    EXPECT_FALSE(FMesValidade(QStringLiteral("13/2024")).isValid());
    EXPECT_EQ(PGravaPlano(*cx, v1, QStringLiteral("I"), plano(marco, {{2, "4"}})), 2);
    EXPECT_EQ(FValidaPlano(*cx, v1, QStringLiteral("I"), plano(marco, {{1, "4"}})),
              S("Já existe comissão cadastrada para a validade informada."));

    struct Caso
    {
        QDate mes;
        bool padrao;
        bool metas;
        QString recusa;
    };
    for (const Caso &c :
         {Caso{{}, false, true, S("Favor preencher o mês e o ano de validade.")},
          Caso{QDate(2024, 4, 1), true, true, S("Comissão padrão não pode ter validade definida.")},
          Caso{QDate(2024, 4, 1), false, false, S("Comissão deve ter ao menos uma meta cadastrada.")}}) {
        PlanoComissao p = c.metas ? plano(QDate(2024, 4, 1), {{1, "1"}}) : PlanoComissao{};
        p.validade = c.mes;
        p.padrao = c.padrao;
        EXPECT_EQ(FValidaPlano(*cx, v1, QStringLiteral("I"), p), c.recusa);
    }
}

TEST_F(MetasTest, AlteracaoTiraSoAMetaDesteVendedor)
{
    PGravaPlano(*cx, v1, QStringLiteral("I"), plano({}, {{1, "2.5"}, {2, "3"}}));
    PGravaPlano(*cx, v2, QStringLiteral("I"), plano({}, {{1, "2.5"}, {2, "3"}}));
    std::optional<PlanoComissao> p = FLocalizaPlano(*cx, v1, {});
    ASSERT_TRUE(p);
    ASSERT_EQ(p->metas.size(), 2u);
    p->metas.erase(p->metas.begin());
    EXPECT_EQ(FValidaPlano(*cx, v1, QStringLiteral("A"), *p), QString()); // its own default
    PGravaPlano(*cx, v1, QStringLiteral("A"), *p);
    EXPECT_EQ(FCarregaPlano(*cx, v1, 1)->metas.size(), 1u);
    EXPECT_EQ(FCarregaPlano(*cx, v2, 1)->metas.size(), 2u);

    // A goal deleted leaves the plans without it.
    PExcluiMeta(*cx, 1);
    EXPECT_EQ(FCarregaPlano(*cx, v2, 1)->metas.size(), 1u);
    PExcluiPlano(*cx, v1, 1);
    EXPECT_FALSE(FLocalizaPlano(*cx, v1, {}));
    EXPECT_TRUE(FLocalizaPlano(*cx, v2, {}));
}

} // namespace
