#include "prescriptions/AlocacaoLentes.h"
#include "prescriptions/ChecagensReceita.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace receitas;

namespace {

using Textos = std::array<QString, 4>;
const QString kLente = QStringLiteral("000100 - LENTE CR39 -- 0000 | GRADE PADRÃO");
const QString kMulti = QStringLiteral("000300 - LENTE MULTI -- 0101 | ANTIRREFLEXO");

class AlocacaoTest : public ::testing::Test
{
protected:
    void carrega(const char *qtdLente, const char *qtdMulti = "1")
    {
        aloc.PCarrega(
            {{QStringLiteral("000100"), QStringLiteral("LENTE CR39 "), S("0000 | GRADE PADRÃO"), D(qtdLente)},
             {QStringLiteral("000300"), QStringLiteral("LENTE MULTI"), QStringLiteral("0101 | ANTIRREFLEXO"),
              D(qtdMulti)}});
    }
    // A prescription as the screen stores it: each group takes the product of its text.
    ReceitaPtr receita(const std::array<QString, 4> &textos, bool cancelada = false)
    {
        auto r = std::make_shared<TReceita>();
        r->Codigo = QString::number(-(lista.quantidade() + 1));
        r->Cancelada = cancelada;
        for (std::size_t i = 0; i < 4; ++i) {
            auto &g = r->Itens.grupo(kGrupos[i]);
            g.produto = textos[i];
            g.codProd = codProdDoTexto(textos[i]);
            g.codGrade = textos[i].isEmpty() ? QString() : aloc.codGradeDoTextoDoPedido(textos[i]);
        }
        return r;
    }
    // Inclusion through the screen's order: check, keep quantities, add.
    std::optional<TAlocacaoLentes::Recusa> inclui(const std::array<QString, 4> &textos,
                                                  bool cancelada = false)
    {
        auto recusa = aloc.FConfereDisponibilidade(lista, textos, nullptr);
        if (!recusa) {
            aloc.PGuardaQuantidades(textos, nullptr, cancelada);
            lista.PAdiciona(receita(textos, cancelada));
        }
        return recusa;
    }
    int livres(const QString &prod, const QString &grade) const
    {
        return aloc.linha(prod, grade)->quantidade;
    }

    TAlocacaoLentes aloc;
    TColReceitas lista;
};

TEST_F(AlocacaoTest, ItensDoMesmoParSomadosEQuantidadeFracionadaRecusada)
{
    aloc.PCarrega(
        {{QStringLiteral("000100"), QStringLiteral("LENTE CR39"), S("0000 | GRADE PADRÃO"), D("1")},
         {QStringLiteral("000100"), QStringLiteral("LENTE CR39"), S("0000 | GRADE PADRÃO"), D("2.000")}});
    ASSERT_EQ(aloc.linhas().size(), 1u);
    EXPECT_EQ(aloc.linhas()[0].quantidade, 3);
    EXPECT_EQ(aloc.linhas()[0].qtdeOriginal, 3);
    EXPECT_EQ(aloc.produtos(), QStringList{S("000100 - LENTE CR39 -- 0000 | GRADE PADRÃO")});
    EXPECT_THROW(
        aloc.PCarrega({{QStringLiteral("000100"), QStringLiteral("LENTE"), S("0000 | X"), D("1.5")}}),
        shell::ErroNegocio);
}

TEST_F(AlocacaoTest, DuasUnidadesDuasEntradasATerceiraRecusada)
{
    carrega("2");
    EXPECT_FALSE(inclui(Textos{kLente, QString(), QString(), QString()}));
    EXPECT_FALSE(inclui(Textos{QString(), QString(), kLente, QString()}));
    const auto recusa = inclui(Textos{QString(), kLente, QString(), QString()});
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->grupo, Grupo::LOE);
    EXPECT_EQ(recusa->texto,
              S("Todas as quantidades do produto 000100 - LENTE CR39 -- 0000 | GRADE PADRÃO já estão "
                "sendo usadas."));
    EXPECT_EQ(livres(QStringLiteral("000100"), kGradePadrao), 0);
}

TEST_F(AlocacaoTest, MesmoProdutoEmDoisGruposPedeDuasUnidades)
{
    carrega("1");
    EXPECT_TRUE(inclui(Textos{kLente, kLente, QString(), QString()}));
    EXPECT_EQ(livres(QStringLiteral("000100"), kGradePadrao), 1); // nothing changed by the refusal
    carrega("2");
    EXPECT_FALSE(inclui(Textos{kLente, kLente, QString(), QString()}));
}

TEST_F(AlocacaoTest, AlteracaoMantendoProdutosNaoPedeUnidadeETrocaDevolve)
{
    carrega("2", "1");
    ASSERT_FALSE(inclui(Textos{kLente, kLente, QString(), QString()}));
    const auto armazenada = lista.FReceita(0);
    EXPECT_FALSE(aloc.FConfereDisponibilidade(lista, Textos{kLente, kLente, {}, {}}, armazenada.get()));
    // LOE moves to the other product: one of it taken, one of the first given back.
    const Textos troca{kLente, kMulti, QString(), QString()};
    ASSERT_FALSE(aloc.FConfereDisponibilidade(lista, troca, armazenada.get()));
    aloc.PGuardaQuantidades(troca, armazenada.get());
    EXPECT_EQ(livres(QStringLiteral("000100"), kGradePadrao), 1);
    EXPECT_EQ(livres(QStringLiteral("000300"), QStringLiteral("0101")), 0);
}

TEST_F(AlocacaoTest, CanceladasContamEExclusaoDevolveSoAsOutras)
{
    carrega("2");
    ASSERT_FALSE(inclui(Textos{kLente, QString(), QString(), QString()}));
    // Cancelled on the screen: its unit leaves the free count once, its lens is counted apart.
    aloc.PGuardaQuantidades(Textos{kLente, QString(), QString(), QString()}, lista.FReceita(0).get(), true);
    lista.FReceita(0)->Cancelada = true;
    EXPECT_EQ(livres(QStringLiteral("000100"), kGradePadrao), 2);
    TAlocacaoLentes nova;
    nova.PCarrega(
        {{QStringLiteral("000100"), QStringLiteral("LENTE CR39 "), S("0000 | GRADE PADRÃO"), D("2")}});
    nova.PDescontaLentesUsadas(lista); // cancelled ones are not taken off here ...
    EXPECT_EQ(nova.linha(QStringLiteral("000100"), kGradePadrao)->quantidade, 2);
    // ... yet they count in the check.
    EXPECT_FALSE(nova.FConfereDisponibilidade(lista, Textos{kLente, {}, {}, {}}, nullptr));
    EXPECT_TRUE(nova.FConfereDisponibilidade(lista, Textos{kLente, kLente, {}, {}}, nullptr));
    EXPECT_EQ(TAlocacaoLentes::FLentesCanceladas(lista, QStringLiteral("000100"), kGradePadrao), 1);

    nova.PDevolveLentesReceita(*lista.FReceita(0)); // cancelled: nothing comes back
    EXPECT_EQ(nova.linha(QStringLiteral("000100"), kGradePadrao)->quantidade, 2);
    ASSERT_FALSE(inclui(Textos{QString(), QString(), kLente, QString()}));
    aloc.PDevolveLentesReceita(*lista.FReceita(1));
    EXPECT_EQ(livres(QStringLiteral("000100"), kGradePadrao), 2);
    aloc.PReconstroi();
    EXPECT_EQ(livres(QStringLiteral("000100"), kGradePadrao), 2);
}

TEST_F(AlocacaoTest, OkPedeReceitaDosProdutosQueExigem)
{
    carrega("2", "1");
    const auto exige = [](const QString &cod) { return cod == QLatin1String("000100"); };
    auto p = aloc.FReceitasPendentes(lista, exige);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->tipo == shell::TipoMensagem::Exclamacao);
    EXPECT_EQ(p->texto,
              S("Informe receita para o(s) seguinte(s) produto(s):\r000100 - LENTE CR39 -- 0000 | GRADE "
                "PADRÃO\r"));
    ASSERT_FALSE(inclui(Textos{kLente, {}, {}, {}}, true)); // a cancelled one covers too
    p = aloc.FReceitasPendentes(lista, exige);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->tipo == shell::TipoMensagem::Exclamacao);
    EXPECT_EQ(p->texto,
              S("Não foram informadas todas as receitas para todas as quantidades\rdo produto: 000100 - "
                "LENTE CR39  - 0000 | GRADE PADRÃO\rConfirmação será cancelada!"));
    ASSERT_FALSE(inclui(Textos{QString(), kLente, QString(), QString()}));
    EXPECT_FALSE(aloc.FReceitasPendentes(lista, exige));
    // A product whose family does not demand prescriptions never stops Ok.
    EXPECT_FALSE(aloc.FReceitasPendentes(TColReceitas{}, [](const QString &) { return false; }));
}

TEST(TextoProdutoLente, CodigoEGradeDoTexto)
{
    const struct
    {
        const char *texto, *produto, *grade;
    } casos[] = {
        {"000100 - LENTE -- 0101 | AZUL", "000100", "0101"},
        {"000100 - LENTE -- 0000 | GRADE", "000100", "0000"},
        {"000100 - LENTE", "000100", ""},
        {"", "", ""},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(codProdDoTexto(QString::fromLatin1(c.texto)), QString::fromLatin1(c.produto)) << c.texto;
        EXPECT_EQ(codGradeDoTexto(QString::fromLatin1(c.texto)), QString::fromLatin1(c.grade)) << c.texto;
    }
}

} // namespace
