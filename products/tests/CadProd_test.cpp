#include "products/CadProd.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

TEST(CadProdAuxiliares, HabilitacaoPorTipoUnidadesEPrecos)
{
    EntradaHabilitacao base;
    base.edita = true;
    base.opcao = QStringLiteral("A");
    base.nivel = QStringLiteral("3");
    base.unidadesDiferem = true;
    base.usaNfse = true;
    // The kind decides IPI, ISS, the product to deduct and what services show.
    const struct
    {
        const char *tipo;
        bool ipi, iss, baixa, servicoVisivel, aceitaZero;
    } tipos[] = {{"P", true, false, true, false, false},
                 {"T", false, false, true, false, false},
                 {"I", false, false, true, false, false},
                 {"s", false, true, false, true, true},
                 {"", false, false, true, false, false}};
    for (const auto &c : tipos) {
        EntradaHabilitacao e = base;
        e.tipoProd = QLatin1String(c.tipo);
        const HabilitacaoCadProd h = FHabilitacaoCadProd(e);
        EXPECT_EQ(h.ipi, c.ipi) << c.tipo;
        EXPECT_EQ(h.iss, c.iss) << c.tipo;
        EXPECT_EQ(h.produtoBaixa, c.baixa) << c.tipo;
        EXPECT_EQ(h.tipoServicoVisivel, c.servicoVisivel) << c.tipo;
        EXPECT_EQ(h.grupoNfseVisivel, c.servicoVisivel) << c.tipo;
        EXPECT_EQ(h.aceitaPrecoZero, c.aceitaZero) << c.tipo;
    }

    // Units and their conversion: movement locks both; the factor needs differing units and level 2 or 3.
    const struct
    {
        bool movimento, diferem;
        const char *nivel;
        bool unidades, fator;
    } unidades[] = {{false, true, "3", true, true},
                    {false, true, "2", true, true},
                    {false, true, "1", true, false},
                    {false, false, "3", true, false},
                    {true, true, "3", false, false}};
    for (const auto &c : unidades) {
        EntradaHabilitacao e = base;
        e.tipoProd = QStringLiteral("T");
        e.comMovimento = c.movimento;
        e.unidadesDiferem = c.diferem;
        e.nivel = QLatin1String(c.nivel);
        const HabilitacaoCadProd h = FHabilitacaoCadProd(e);
        EXPECT_EQ(h.unidades, c.unidades) << c.movimento << c.diferem << c.nivel;
        EXPECT_EQ(h.fatorConversao, c.fator) << c.movimento << c.diferem << c.nivel;
    }

    EntradaHabilitacao e = base;
    e.tipoProd = QStringLiteral("T");
    EXPECT_FALSE(FHabilitacaoCadProd(e).fatorBaixa);
    e.produtoBaixa = true;
    EXPECT_TRUE(FHabilitacaoCadProd(e).fatorBaixa);
    // Several sale units: no product to deduct.
    e.variasUnidades = true;
    EXPECT_FALSE(FHabilitacaoCadProd(e).produtoBaixa);
    EXPECT_FALSE(FHabilitacaoCadProd(e).fatorBaixa);

    // The service list needs an activity with list items, in Inclusão as in Alteração.
    e = base;
    e.tipoProd = QStringLiteral("S");
    EXPECT_FALSE(FHabilitacaoCadProd(e).listaServicoNfse);
    e.atividadeNfse = true;
    EXPECT_FALSE(FHabilitacaoCadProd(e).listaServicoNfse) << "an activity without list items";
    e.listaDaAtividade = true;
    EXPECT_TRUE(FHabilitacaoCadProd(e).listaServicoNfse);
    e.opcao = QStringLiteral("I");
    EXPECT_TRUE(FHabilitacaoCadProd(e).listaServicoNfse);
    // Without service invoices the NFS-e group stays hidden.
    e.usaNfse = false;
    EXPECT_FALSE(FHabilitacaoCadProd(e).grupoNfseVisivel);

    // Sugestão and the second currency follow the price settings.
    e = base;
    e.sugestaoDigitada = false;
    EXPECT_FALSE(FHabilitacaoCadProd(e).sugestao);
    EXPECT_FALSE(FHabilitacaoCadProd(e).segundaMoeda);
    e.sugestaoDigitada = e.segundaMoeda = true;
    EXPECT_TRUE(FHabilitacaoCadProd(e).sugestao);
    EXPECT_TRUE(FHabilitacaoCadProd(e).segundaMoeda);

    // Outside Inclusão and Alteração nothing is enabled (nor cleared), services still show.
    e.tipoProd = QStringLiteral("P");
    e.edita = false;
    const HabilitacaoCadProd h = FHabilitacaoCadProd(e);
    EXPECT_FALSE(h.ipi || h.unidades || h.produtoBaixa || h.sugestao || h.segundaMoeda);
}

TEST(CadProdAuxiliares, ReferenciaCalculada)
{
    const struct
    {
        const char *codigo, *referencia;
    } casos[] = {{"5", "7000000000058"},
                 {"999999", "7000009999995"},
                 {"234567", "7000002345676"},
                 {"000005", "7000000000058"}};
    for (const auto &c : casos)
        EXPECT_EQ(FReferencia(QLatin1String(c.codigo)), QLatin1String(c.referencia)) << c.codigo;
    EXPECT_THROW(FReferencia(QStringLiteral("S00001")), shell::ErroNegocio);

    QString referencia = QStringLiteral("antes");
    const shell::Recusa vazio = CalculaReferencia(QString(), referencia);
    EXPECT_FALSE(vazio.aceita());
    EXPECT_EQ(vazio.texto, S("Válido somente na alteração."));
    EXPECT_EQ(vazio.tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(referencia, QStringLiteral("antes"));
    EXPECT_TRUE(CalculaReferencia(QStringLiteral("5"), referencia).aceita());
    EXPECT_EQ(referencia, QStringLiteral("7000000000058"));
}

TEST(CadProdAuxiliares, OrdenarEMensagensDeCriacao)
{
    const QStringList sete = FItensOrdenar(QStringLiteral("COR do item"));
    ASSERT_EQ(sete.size(), 7);
    EXPECT_EQ(sete.last(), QStringLiteral("Cor do item"));
    EXPECT_EQ(FItensOrdenar(QStringLiteral("  ")).size(), 6);
    const struct
    {
        const char *ini;
        int itens, esperado;
    } casos[] = {{"9", 7, 0}, {"6", 7, 6}, {"6", 6, 0}, {"", 7, 0}, {"x", 7, 0}, {"-1", 7, 0}, {"3", 6, 3}};
    for (const auto &c : casos)
        EXPECT_EQ(FOrdenarInicial(QLatin1String(c.ini), c.itens), c.esperado) << c.ini << " " << c.itens;

    EXPECT_TRUE(FMensagemColunasRea(true, true).isEmpty());
    EXPECT_EQ(
        FMensagemColunasRea(false, false),
        S("O sistema não localizou os campos \"itemportaria790\" e \"enviado\" em sua tabela de produtos. "
          "Favor, chamar suporte."));
    EXPECT_EQ(FMensagemColunasRea(false, true), S("O sistema não localizou o campo \"itemportaria790\" em "
                                                  "sua tabela de produtos. Favor, chamar suporte."));
    EXPECT_EQ(
        FMensagemColunasRea(true, false),
        S("O sistema não localizou o campo \"enviado\" em sua tabela de produtos. Favor, chamar suporte."));
}

TEST(CadProdAuxiliares, BotaoECommerce)
{
    const struct
    {
        bool usa;
        const char *usuario, *nivel;
        bool visivel;
    } casos[] = {{false, "ADMIN", "3", false}, {true, "admin", "", true}, {true, "MESTRE", "0", true},
                 {true, "JOAO", "0", false},   {true, "JOAO", "1", true}, {true, "JOAO", "", false}};
    for (const auto &c : casos)
        EXPECT_EQ(FBotaoECommerceVisivel(c.usa, QLatin1String(c.usuario), QLatin1String(c.nivel)), c.visivel)
            << c.usa << c.usuario << c.nivel;
}

TEST(CadProdAuxiliares, TextosDaTela)
{
    EXPECT_EQ(FTipoProdExibido(QStringLiteral("R")), QStringLiteral("T"));
    EXPECT_EQ(FTipoProdExibido(QStringLiteral("V")), QStringLiteral("P"));
    EXPECT_EQ(FTipoProdExibido(QStringLiteral("S")), QStringLiteral("S"));
    EXPECT_EQ(FTituloCadProd({}, {}), QStringLiteral("Cadastro de Produtos"));
    EXPECT_EQ(FTituloCadProd(QStringLiteral("000001"), QStringLiteral("PARAFUSO")),
              QStringLiteral("Cadastro de Produtos - 000001 - PARAFUSO"));
    EXPECT_EQ(FTituloCadProd({}, QStringLiteral("PARAFUSO"), QStringLiteral("000007")),
              S("Cadastro de Produtos - Cópia do produto: 000007 - PARAFUSO"));
    EXPECT_TRUE(GarantiaExit(QStringLiteral(" 12 ")).aceita());
    EXPECT_TRUE(GarantiaExit(QString()).aceita());
    EXPECT_EQ(GarantiaExit(QStringLiteral("1A")).texto, S("Digite apenas números."));
    EXPECT_FALSE(FValidaFarmaciaPopular(true, true, QString()).aceita());
    EXPECT_TRUE(FValidaFarmaciaPopular(true, true, QStringLiteral("789")).aceita());
    EXPECT_TRUE(FValidaFarmaciaPopular(false, true, QString()).aceita());
}
