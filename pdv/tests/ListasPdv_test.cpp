#include "pdv/ConfiguracaoPdv.h"
#include "pdv/ListasPdv.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using pdv::GruposIsentos;
using Linhas = std::vector<GruposIsentos::Linha>;

TEST(UsuariosAlteraPreco, CadaNomeSeguidoDeBarra)
{
    const struct
    {
        const char *gravado;
        QStringList nomes;
    } casos[] = {
        {"", {}},
        {"JOAO/", {"JOAO"}},
        {"JOAO/MARIA/", {"JOAO", "MARIA"}},
        // The last name may lack its "/"; a blank rest ends the list.
        {"JOAO/MARIA", {"JOAO", "MARIA"}},
        {"JOAO/  ", {"JOAO"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(pdv::FLeUsuariosAlteraPreco(QString::fromUtf8(c.gravado)), c.nomes) << c.gravado;
    EXPECT_EQ(pdv::FGravaUsuariosAlteraPreco({"JOAO", "MARIA"}), QStringLiteral("JOAO/MARIA/"));
    EXPECT_EQ(pdv::FGravaUsuariosAlteraPreco({}), QString());
}

TEST(UsuariosTecla, BarraNaFrenteEDepoisDeCadaNome)
{
    EXPECT_EQ(pdv::FListaUsuariosTecla({"JOAO", "MARIA"}), QStringLiteral("/JOAO/MARIA/"));
    EXPECT_TRUE(pdv::FListaUsuariosTecla({}).isEmpty());
    EXPECT_EQ(pdv::FLeUsuariosTecla(QStringLiteral("/JOAO/MARIA/")), (QStringList{"JOAO", "MARIA"}));
}

TEST(UsuariosSomatoria, AdminEMestreNuncaListados)
{
    for (const char *u : {"ADMIN", "admin", "MESTRE", " Mestre "})
        EXPECT_TRUE(pdv::FUsuarioForaDaSomatoria(QString::fromLatin1(u))) << u;
    EXPECT_FALSE(pdv::FUsuarioForaDaSomatoria(QStringLiteral("JOAO")));
}

TEST(GruposIsentos, GrupoInteiroOuSubgruposNuncaAmbos)
{
    GruposIsentos g;
    g.marcaGrupo("001", true);
    EXPECT_EQ(g.linhas(), (Linhas{{"001", "ZZZ"}}));
    // Checking it again adds nothing.
    g.marcaGrupo("001", true);
    EXPECT_EQ(g.linhas(), (Linhas{{"001", "ZZZ"}}));

    // A subgroup replaces the whole group's row; the group stays checked.
    g.marcaSubgrupo("001", "010", true);
    g.marcaSubgrupo("001", "020", true);
    g.marcaSubgrupo("001", "020", true);
    EXPECT_EQ(g.linhas(), (Linhas{{"001", "010"}, {"001", "020"}}));
    EXPECT_TRUE(g.grupoMarcado("001"));
    EXPECT_TRUE(g.subgrupoMarcado("001", "010"));
    EXPECT_FALSE(g.subgrupoMarcado("001", "ZZZ"));

    // Unchecking a subgroup keeps the group and its other rows.
    g.marcaSubgrupo("001", "010", false);
    EXPECT_EQ(g.linhas(), (Linhas{{"001", "020"}}));
    // Checking the group again (it has rows) adds no "ZZZ".
    g.marcaGrupo("001", true);
    EXPECT_EQ(g.linhas(), (Linhas{{"001", "020"}}));

    g.marcaGrupo("002", true);
    // Unchecking a group removes every row of it, no other group's.
    g.marcaGrupo("001", false);
    EXPECT_EQ(g.linhas(), (Linhas{{"002", "ZZZ"}}));
    EXPECT_FALSE(g.grupoMarcado("001"));
}

TEST(CodificacaoLucro, DozeLetrasPresentesEDiferentes)
{
    const struct
    {
        const char *letras;
        const char *texto; // "" accepted
        const char *campo;
    } casos[] = {
        {"ABCDEFGHIJKL", "", ""},
        {"ABCDEFGHIJK", "Valor Inválido\rValor da codificação em branco.", "CL11"},
        {"AB DEFGHIJKL", "Valor Inválido\rValor da codificação em branco.", "CL2"},
        {"", "Valor Inválido\rValor da codificação em branco.", "CL0"},
        {"ABCDEFGHIJKA", "Valor Inválido\rValor repetido para a codificação do desconto", "CL0"},
        {"ABCDEFGHIJLL", "Valor Inválido\rValor repetido para a codificação do desconto", "CL10"},
    };
    for (const auto &c : casos) {
        const pdv::CodificacaoLucro letras = pdv::FLeCodificacaoLucro(QString::fromUtf8(c.letras));
        const shell::Recusa r = pdv::FConfereCodificacaoLucro(letras);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.letras;
        EXPECT_EQ(r.campo, QString::fromUtf8(c.campo)) << c.letras;
    }
    EXPECT_EQ(pdv::FGravaCodificacaoLucro(pdv::FLeCodificacaoLucro(QStringLiteral("ABCDEFGHIJKL"))),
              QStringLiteral("ABCDEFGHIJKL"));
}

TEST(TaxaEConta, TelaEGravacao)
{
    EXPECT_EQ(pdv::FTaxaParaTela(Decimal::doTexto(u"0.025")), QStringLiteral("2,50"));
    EXPECT_EQ(pdv::FTaxaParaTela(Decimal()), QStringLiteral("0,00"));
    EXPECT_EQ(pdv::FTaxaDaTela(QStringLiteral("3")), Decimal::doTexto(u"0.03"));
    EXPECT_EQ(pdv::FTaxaDaTela(QStringLiteral("2,5")), Decimal::doTexto(u"0.025"));
    EXPECT_EQ(pdv::FContaParaTela(QStringLiteral("1122333")), QStringLiteral("11.22.333"));
    EXPECT_EQ(pdv::FContaDaTela(QStringLiteral("11.22.333")), QStringLiteral("1122333"));
    EXPECT_EQ(pdv::FContaDaTela(QStringLiteral("  .  .   ")), QString());
}

TEST(AjustesPdv, NomesUnicosEColunasDeUmaSoLinha)
{
    QStringList nomes, colunas;
    for (const pdv::AjustePdv &a : pdv::ajustesPdv()) {
        EXPECT_FALSE(nomes.contains(a.nome)) << a.nome.toStdString();
        nomes << a.nome;
        // Two settings on one column only for the kit price (the switch and its table).
        const QString c = a.tabela + QLatin1Char('.') + a.coluna;
        if (a.nome != QLatin1String("rgpPrecoKit")) {
            EXPECT_FALSE(colunas.contains(c)) << c.toStdString();
        }
        colunas << c;
    }
}

} // namespace
