#include "products/ECommerceDados.h"
#include "products/ECommerceParametros.h"
#include "products/ECommerceProduto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/ErroDe.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

TInformacaoSKU sku(const char *cod, const char *pai = "")
{
    TInformacaoSKU s;
    s.CodProd = QString::fromLatin1(cod);
    s.CodProdPai = QString::fromLatin1(pai);
    s.TemPai = !s.CodProdPai.isEmpty();
    return s;
}

} // namespace

TEST(ECommerceObjetos, TiposConhecidosEDesconhecidos)
{
    for (int v = 0; v <= 4; ++v)
        EXPECT_EQ(int(FTipoProdutoWeb(v)), v);
    for (int v = 0; v <= 2; ++v)
        EXPECT_EQ(int(FTipoProdutoPresente(v)), v);
    EXPECT_EQ(teste::erroDe([] { FTipoProdutoWeb(5); }), S("Tipo de produto web desconhecido: 5"));
    EXPECT_EQ(teste::erroDe([] { FTipoProdutoWeb(-1); }), S("Tipo de produto web desconhecido: -1"));
    EXPECT_EQ(teste::erroDe([] { FTipoProdutoPresente(3); }), S("Tipo de produto presente desconhecido: 3"));
}

TEST(ECommerceObjetos, ListaDeSkusAchaOPrimeiroDeUmCodigoRepetido)
{
    TListaInformacaoSKU lista;
    TInformacaoSKU a = sku("000001");
    a.RefFabricante = QStringLiteral("PRIMEIRO");
    lista.PAdiciona(a);
    lista.PAdiciona(sku("000002", "000001"));
    TInformacaoSKU b = sku("000001");
    b.RefFabricante = QStringLiteral("SEGUNDO");
    // A grid entry keeps its address while the list grows.
    const TInformacaoSKU *primeiro = &lista.FSKU(0);
    lista.PAdiciona(b);
    EXPECT_EQ(lista.FQuantidade(), 3);
    EXPECT_EQ(lista.FIndiceSKU(QStringLiteral("000001")), 0);
    EXPECT_EQ(lista.FLocalizaSKU(QStringLiteral("000001")), primeiro);
    EXPECT_EQ(primeiro->RefFabricante, QStringLiteral("PRIMEIRO"));
    EXPECT_EQ(lista.FIndiceSKU(QStringLiteral("000009")), -1);
    EXPECT_EQ(lista.FLocalizaSKU(QStringLiteral("000009")), nullptr);
    lista.PLimpa();
    EXPECT_EQ(lista.FQuantidade(), 0);
}

TEST(ECommerceObjetos, CaracteristicasDoSkuPorPosicao)
{
    TInformacaoSKU s;
    s.caracteristica(0) = QStringLiteral("M");
    s.caracteristica(9) = QStringLiteral("CAIXA");
    EXPECT_EQ(s.TamanhoSKU, QStringLiteral("M"));
    EXPECT_EQ(s.EmbalagemSKU, QStringLiteral("CAIXA"));
    EXPECT_EQ(TInformacaoSKU::colunaCaracteristica(1), QStringLiteral("CORSKU"));
    EXPECT_EQ(TInformacaoSKU::tituloCaracteristica(1), QStringLiteral("Cor"));
}

// The shop deactivation of a product reaches its own descendants, never its parent's other branches.
TEST(ECommerceObjetos, DescendentesSoDaPropriaSubarvore)
{
    TListaInformacaoSKU lista;
    for (const auto &[cod, pai] : {std::pair{"P", ""}, std::pair{"C1", "P"}, std::pair{"D1", "C1"},
                                   std::pair{"D2", "C1"}, std::pair{"C2", "P"}, std::pair{"E1", "D2"}})
        lista.PAdiciona(sku(cod, pai));
    const struct
    {
        const char *raiz;
        QStringList esperados;
    } casos[] = {
        {"C1", {"D1", "D2", "E1"}},
        {"D2", {"E1"}},
        {"C2", {}},
        {"P", {"C1", "C2", "D1", "D2", "E1"}},
    };
    for (const auto &c : casos) {
        QStringList r = FDescendentes(lista, QString::fromLatin1(c.raiz));
        r.sort();
        EXPECT_EQ(r, c.esperados) << c.raiz;
    }
    // A child listed before its parent is still found.
    TListaInformacaoSKU fora;
    fora.PAdiciona(sku("D1", "C1"));
    fora.PAdiciona(sku("C1", "P"));
    EXPECT_EQ(FDescendentes(fora, QStringLiteral("P")), (QStringList{"C1", "D1"}));
}

TEST(ECommerceObjetos, MensagemDaGravacao)
{
    ResultadoGravacaoECom um;
    um.quantidadeSkus = 1;
    um.atualizados = {QStringLiteral("000001 (REF)")};
    EXPECT_EQ(FMensagemGravacao(QStringLiteral("000001"), true, um),
              S("Dados de e-commerce do produto 000001 atualizados com sucesso."));
    EXPECT_EQ(FMensagemGravacao(QStringLiteral("000001"), false, ResultadoGravacaoECom{}),
              S("Dados de e-commerce do produto 000001 incluídos com sucesso."));

    ResultadoGravacaoECom tres;
    tres.quantidadeSkus = 4;
    tres.atualizados = {QStringLiteral("000001 (PAI)")};
    tres.incluidos = {QStringLiteral("010001 (A)"), QStringLiteral("010002 (B)"),
                      QStringLiteral("010003 (C)")};
    EXPECT_EQ(
        FMensagemGravacao(QStringLiteral("000001"), true, tres),
        S("Dados de e-commerce do produto 000001 atualizados com sucesso.\rSKU's atualizados: 000001 (PAI)"
          "\rSKU's incluídos: 010001 (A), 010002 (B), 010003 (C)"));

    ResultadoGravacaoECom muitos;
    for (int i = 1; i <= 12; ++i)
        muitos.incluidos << QString::number(i);
    muitos.atualizados = {QStringLiteral("X")};
    muitos.quantidadeSkus = 13;
    EXPECT_EQ(FMensagemGravacao(QStringLiteral("X"), false, muitos),
              S("Dados de e-commerce do produto X incluídos com sucesso.\rSKU's atualizados: X"
                "\rSKU's incluídos: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, etc."));
}

TEST(ECommerceParametros, GruposNaoSincronizados)
{
    const struct
    {
        const char *texto;
        QStringList grupos;
    } casos[] = {
        {"\"01\",\"02\"", {"01", "02"}},
        {"01, 02", {"01", " 02"}}, // only the whole text is trimmed
        {"  03  ", {"03"}},
        {"", {}},
    };
    for (const auto &c : casos) {
        QStringList r{QStringLiteral("antigo")};
        TDadosParamECommerce::PSeparaGrupos(QString::fromLatin1(c.texto), r);
        EXPECT_EQ(r, c.grupos) << c.texto;
    }
}

TEST(ECommerceParametros, ConveniosEServicos)
{
    TConveniosParamECommerce conv;
    EXPECT_EQ(conv.ProximaOperadora, 0);
    conv.PAdiciona(2, 5, QStringLiteral("0001"));
    conv.PAdiciona(1, 7, QStringLiteral("0002"));
    conv.PAdiciona(2, 5, QStringLiteral("0003")); // the later row replaces the agreement
    EXPECT_EQ(conv.FQuantidade(), 2);
    using Par = std::pair<QString, QString>;
    EXPECT_EQ(conv.itens(), (std::vector<Par>{{S("2;5"), S("0003")}, {S("1;7"), S("0002")}}));
    EXPECT_EQ(conv.ProximaOperadora, 3);
    EXPECT_EQ(conv.ProximaFormaPgto, 8);
    conv.PLimpa();
    EXPECT_EQ(conv.FQuantidade(), 0);
    EXPECT_EQ(conv.ProximaFormaPgto, 0);

    TServicosEntregaParamECommerce servicos;
    EXPECT_EQ(servicos.FQuantidade(), 3);
    servicos.PAdiciona(3, QStringLiteral("PAC"));
    servicos.PAdiciona(3, QStringLiteral("PAC 2"));
    EXPECT_EQ(servicos.FQuantidade(), 4);
    for (int fixo : {0, 2, -1})
        EXPECT_EQ(teste::erroDe([&] { servicos.PAdiciona(fixo, QStringLiteral("X")); }),
                  S("O serviço de entrega de código %1 é fixo e não pode ser alterado.").arg(fixo))
            << fixo;
    using Servico = std::pair<int, QString>;
    EXPECT_EQ(servicos.servicos(),
              (std::vector<Servico>{{0, QString()}, {1, S("Sedex")}, {2, S("e-Sedex")}, {3, S("PAC 2")}}));
}
