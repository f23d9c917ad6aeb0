#include "shell/inicio/ParamsTrelmo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace shell;

namespace {

struct Config
{
    explicit Config(const char *conteudo)
    {
        QFile f(pasta.filePath(QStringLiteral("CONFIGTRELMO.ini")));
        if (conteudo && f.open(QIODevice::WriteOnly))
            f.write(conteudo);
    }
    platform::ConfigTrelmo ler() const
    {
        return platform::ConfigTrelmo(pasta.filePath(QStringLiteral("CONFIGTRELMO.ini")));
    }
    QTemporaryDir pasta;
};

} // namespace

TEST(ParamsTrelmo, SemConfiguracaoFicamOsPadroes)
{
    const Config c(nullptr);
    TParamsTrelmo p;
    TColAliquota lista;
    PLeConfigTrelmo(c.ler(), p, lista);
    EXPECT_EQ(p.Impressora, 1);
    EXPECT_EQ(p.CodSangria, QStringLiteral("03"));
    EXPECT_EQ(p.CodSuprimento, QStringLiteral("04"));
    EXPECT_EQ(p.LogoKVZ, 0);
    EXPECT_EQ(p.NumPDV, 0);
    EXPECT_FALSE(p.AtualizaCombust);
    EXPECT_TRUE(p.MascPreco.isEmpty());
    EXPECT_TRUE(lista.empty());
}

TEST(ParamsTrelmo, ListaDeAliquotas)
{
    const struct
    {
        const char *conteudo;
        std::vector<std::tuple<QString, float, bool>> esperadas;
    } casos[] = {
        // A rate of 0 is discarded.
        {"[ALIQUOTAS]\nAliquota0=T18\nPercAliquota0=18.0\nServico0=N\nAliquota1=T00\nPercAliquota1="
         "0\nServico1=N\n",
         {{"T18", 18.0f, false}}},
        // The list stops at the first missing index.
        {"[ALIQUOTAS]\nAliquota0=S05\nPercAliquota0=5\nServico0=S\nAliquota2=T12\nPercAliquota2=12\nServico2="
         "N\n",
         {{"S05", 5.0f, true}}},
        {"[ALIQUOTAS]\nAliqSubs=FF\n", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.conteudo);
        const Config cfg(c.conteudo);
        TParamsTrelmo p;
        TColAliquota lista;
        PLeConfigTrelmo(cfg.ler(), p, lista);
        ASSERT_EQ(lista.size(), c.esperadas.size());
        for (std::size_t i = 0; i < lista.size(); ++i) {
            EXPECT_EQ(lista[i].Aliquota, std::get<0>(c.esperadas[i]));
            EXPECT_FLOAT_EQ(lista[i].PercAliquota, std::get<1>(c.esperadas[i]));
            EXPECT_EQ(lista[i].Servico, std::get<2>(c.esperadas[i]));
        }
    }
}

TEST(ParamsTrelmo, ValoresDasSubchaves)
{
    const Config cfg("[DIVERSOS]\nMascPreco=#,##0.000\nModoVendaECF=258\nNumCupom=4711\n"
                     "[EQUIPAMENTO]\nGravarEst=0\nImpressora=3\nTEF=1\nNumPDV=7\nNumMaquina=M1\n"
                     "[FORMASPG]\nDinheiro=01\nDescDinheiro=DINHEIRO\nCodSangria=09\nLiquidacao=12\n");
    TParamsTrelmo p;
    p.AtualizaEst = true; // PARAMECF.ATUALIZAEST = "S"
    TColAliquota lista;
    PLeConfigTrelmo(cfg.ler(), p, lista);
    EXPECT_EQ(p.MascPreco, QStringLiteral("#,##0.000"));
    EXPECT_EQ(p.ModoVendaECF, 2);
    EXPECT_EQ(p.NumCupom, 4711);
    EXPECT_FALSE(p.AtualizaEst);
    EXPECT_EQ(p.Impressora, 3);
    EXPECT_TRUE(p.TEF);
    EXPECT_EQ(p.NumPDV, 7);
    EXPECT_EQ(p.NumMaquina, QStringLiteral("M1"));
    EXPECT_EQ(p.Dinheiro, QStringLiteral("01"));
    EXPECT_EQ(p.DescDinheiro, QStringLiteral("DINHEIRO"));
    EXPECT_EQ(p.CodSangria, QStringLiteral("09"));
    EXPECT_EQ(p.CodSuprimento, QStringLiteral("04"));
    EXPECT_EQ(p.Liquidacao, QStringLiteral("12"));
}

TEST(ParamsTrelmo, ValorDeOutroTipoInterrompeALeitura)
{
    // The rate without its percentage stops the reading: DIVERSOS after it is not read.
    const Config cfg("[ALIQUOTAS]\nAliqSubs=FF\nAliquota0=T18\nServico0=N\n[DIVERSOS]\nMascPreco=0.00\n");
    TParamsTrelmo p;
    TColAliquota lista;
    EXPECT_THROW(PLeConfigTrelmo(cfg.ler(), p, lista), platform::ErroConfigTrelmo);
    EXPECT_EQ(p.AliqSubs, QStringLiteral("FF"));
    EXPECT_TRUE(p.MascPreco.isEmpty());
    EXPECT_TRUE(lista.empty());
}
