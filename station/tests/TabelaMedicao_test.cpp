// The gauge-table grid as the clerk keys it: consecutive heights, renumbering, volume checks and
// what Ok saves.
#include "shell/nucleo/ErroNegocio.h"
#include "station/TabelaMedicao.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using posto::EditorTabelaMedicao;

namespace {

// Keys the volumes one after the other, Enter after each.
EditorTabelaMedicao digitada(const std::vector<const char *> &volumes)
{
    EditorTabelaMedicao e;
    e.iniciaNova();
    for (const char *v : volumes) {
        const int i = e.quantidade() - 1;
        e.defineVolume(i, QString::fromLatin1(v));
        const auto mov = e.enter(i);
        EXPECT_TRUE(mov.aceita()) << v;
    }
    return e;
}

QStringList alturas(const EditorTabelaMedicao &e)
{
    QStringList r;
    for (int i = 0; i < e.quantidade(); ++i)
        r << e.linha(i).altura;
    return r;
}

QString erroDe(EditorTabelaMedicao &e)
{
    try {
        e.paraGravar();
    } catch (const shell::ErroNegocio &x) {
        return x.texto();
    }
    return {};
}

} // namespace

TEST(EditorTabelaMedicao, EnterNumeraCadaLinhaNovaUmCentimetroAcima)
{
    EditorTabelaMedicao e = digitada({"100", "200.5", "305,25"});
    EXPECT_EQ(alturas(e), (QStringList{"001", "002", "003", "004"}));
    EXPECT_EQ(e.linha(1).volume, QStringLiteral("200,500"));
    // Enter on a middle line appends at the end and moves there.
    const auto mov = e.enter(0);
    EXPECT_EQ(mov.linha, 4);
    EXPECT_EQ(e.quantidade(), 5);
    // Ok drops the empty lines at the end.
    const auto gravar = e.paraGravar();
    ASSERT_EQ(gravar.size(), 3u);
    EXPECT_EQ(gravar[2].altura, QStringLiteral("003"));
    EXPECT_EQ(gravar[2].litragem, D("305.25"));
}

// Volumes as typed anywhere else: thousands dots with the comma (refused before), the keypad dot.
TEST(EditorTabelaMedicao, VolumeComoDigitado)
{
    const struct
    {
        const char *digitado, *mostrado;
    } casos[] = {
        {"1.250,5", "1250,500"}, {"12.5", "12,500"}, {"1.500", "1,500"}, {"2.000.000", "2000000,000"}};
    for (const auto &c : casos) {
        EditorTabelaMedicao e;
        e.iniciaNova();
        e.defineVolume(0, QString::fromLatin1(c.digitado));
        EXPECT_TRUE(e.enter(0).aceita()) << c.digitado;
        EXPECT_EQ(e.linha(0).volume, QString::fromLatin1(c.mostrado)) << c.digitado;
        EXPECT_EQ(posto::FVolumeDigitado(e.linha(0).volume),
                  posto::FVolumeDigitado(QString::fromLatin1(c.digitado)));
    }
}

TEST(EditorTabelaMedicao, VolumeRecusadoViraUm)
{
    const struct
    {
        const char *digitado;
        const char *mensagem;
    } casos[] = {
        {"0", "O volume tem que ser maior que zero!"}, {"-3", "O volume tem que ser maior que zero!"},
        {"abc", "Volume inválido inválida!"},          {"", "Volume inválido inválida!"},
        {"1,500.5", "Volume inválido inválida!"},
    };
    for (const auto &c : casos) {
        EditorTabelaMedicao e;
        e.iniciaNova();
        e.defineVolume(0, QString::fromLatin1(c.digitado));
        const auto mov = e.enter(0);
        teste::confereRecusa(mov, {c.mensagem, shell::TipoMensagem::Informacao, "Informação", "GridTabela"});
        EXPECT_EQ(mov.linha, 0) << c.digitado;
        EXPECT_EQ(e.linha(0).volume, QStringLiteral("1")) << c.digitado;
        EXPECT_EQ(e.quantidade(), 1) << c.digitado;
    }
    // Ok checks every line again and names the first refused one.
    EditorTabelaMedicao e = digitada({"10", "20", "30"});
    e.defineVolume(1, QStringLiteral("0"));
    int linha = -1;
    EXPECT_THROW(e.paraGravar(&linha), shell::ErroNegocio);
    EXPECT_EQ(linha, 1);
    EXPECT_EQ(e.linha(1).volume, QStringLiteral("1"));
}

TEST(EditorTabelaMedicao, ExcluirRenumeraAsLinhasSeguintes)
{
    EditorTabelaMedicao e = digitada({"10", "20", "30", "40", "50"});
    e.exclui(e.quantidade() - 1); // the empty line Enter left
    ASSERT_EQ(e.quantidade(), 5);
    e.exclui(2);
    EXPECT_EQ(alturas(e), (QStringList{"001", "002", "003", "004"}));
    EXPECT_EQ(e.linha(2).volume, QStringLiteral("40,000"));
    EXPECT_EQ(e.linha(3).volume, QStringLiteral("50,000"));
}

TEST(EditorTabelaMedicao, GradeSemLitragemNaoGrava)
{
    EditorTabelaMedicao nova;
    nova.iniciaNova();
    EXPECT_EQ(erroDe(nova), QStringLiteral("Nenhuma litragem foi digitada!"));

    EditorTabelaMedicao umaLinha = digitada({"10"});
    umaLinha.exclui(1);
    umaLinha.exclui(0);
    EXPECT_EQ(alturas(umaLinha), QStringList{QString()});
    EXPECT_FALSE(umaLinha.podeExcluir());
    EXPECT_EQ(erroDe(umaLinha), QStringLiteral("Nenhuma litragem foi digitada!"));
}

TEST(EditorTabelaMedicao, MilesimaAlturaRecusada)
{
    std::vector<posto::AlturaTabela> cheia;
    for (int i = 1; i <= posto::AlturasMaximas; ++i)
        cheia.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), Decimal(i)});
    EditorTabelaMedicao e;
    e.carrega(cheia);
    const auto porEnter = e.enter(e.quantidade() - 1);
    teste::confereRecusa(porEnter, {"A tabela de medição física não pode ter mais de 999 alturas!",
                                    shell::TipoMensagem::Informacao, "Informação", "GridTabela"});
    const auto porInsert = e.insere();
    EXPECT_EQ(porInsert.texto, porEnter.texto);
    EXPECT_EQ(e.quantidade(), 999);
    EXPECT_EQ(e.paraGravar().size(), 999u);
}

TEST(EditorTabelaMedicao, LinhasPorBloco)
{
    const struct
    {
        int alturas, linhas;
    } casos[] = {{1, 10}, {9, 10}, {10, 3}, {11, 4}, {40, 11}, {999, 251}};
    for (const auto &c : casos) {
        EXPECT_EQ(posto::FLinhasPorBloco(c.alturas), c.linhas) << c.alturas;
        EXPECT_GE(4 * posto::FLinhasPorBloco(c.alturas), c.alturas) << c.alturas;
    }
}

TEST(DimensoesTabela, ComparaPorValorNaPrecisaoGuardada)
{
    const posto::DimensoesTabela digitada{Decimal(15000), D("2.5"), D("6.12")};
    const posto::DimensoesTabela tanque{D("15000.0000"), D("2.5000"), D("6.1200")};
    EXPECT_TRUE(digitada == tanque);
    EXPECT_FALSE((digitada == posto::DimensoesTabela{Decimal(15000), D("2.501"), D("6.12")}));

    const struct
    {
        posto::DimensoesTabela d;
        const char *mensagem;
        const char *campo;
    } casos[] = {
        {{Decimal(0), D("2.5"), D("6")}, "A capacidade do tanque tem que ser maior que 0 !", "Capacidade"},
        {{Decimal(100), D("0"), D("6")}, "O diâmetro do tanque tem que ser maior que 0 !", "Diametro"},
        {{Decimal(100), D("2"), D("-1")}, "O comprimento do tanque tem que ser maior que 0 !", "Comprimento"},
        {{Decimal(100), D("2"), D("6")}, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        teste::confereRecusa(posto::FConfereDimensoes(c.d),
                             {c.mensagem, shell::TipoMensagem::Informacao, "Informação", c.campo});
    }
}
