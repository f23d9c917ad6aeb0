#include "printing/ImpressaoEtiquetas.h"

#include "shell/nucleo/Mensagens.h"

#include <gtest/gtest.h>

using namespace impressao;
using Op = OperacaoEtiqueta;

namespace {

LayoutEtiqueta grade16x5()
{
    LayoutEtiqueta l;
    l.linha = 16;
    l.coluna = 5;
    l.largura = Decimal::doTexto(u"4");
    l.altura = Decimal::doTexto(u"2");
    l.margemLateral = Decimal::doTexto(u"0.5");
    l.margemSuperior = Decimal::doTexto(u"1");
    l.fonte = 7;
    l.tamanhoTexto = 15;
    return l;
}

ItemEtiqueta item(const QStringList &valores, int quantidade, bool marcado = true)
{
    return ItemEtiqueta{marcado, valores, quantidade};
}

std::vector<Op> doTipo(const std::vector<Op> &ops, Op::Tipo t)
{
    std::vector<Op> r;
    for (const Op &o : ops)
        if (o.tipo == t)
            r.push_back(o);
    return r;
}

} // namespace

TEST(ImpressaoEtiquetas, SaltarPosicoesEQuantidades)
{
    std::vector<ItemEtiqueta> itens{item({QStringLiteral("A")}, 2), item({QStringLiteral("B")}, 0),
                                    item({QStringLiteral("C")}, 1), item({QStringLiteral("D")}, 5, false)};
    const auto ops = planejaEtiquetas(grade16x5(), {}, itens, 7);
    const auto posicoes = doTipo(ops, Op::VaiPara);
    ASSERT_EQ(posicoes.size(), 3u); // 2 of A, 1 of C
    // Position 8: row 2, column 3 (counting from 1).
    EXPECT_DOUBLE_EQ(posicoes[0].x, 2 * 4 + 0.5);
    EXPECT_DOUBLE_EQ(posicoes[0].y, 1 * 2 + 1);
    EXPECT_DOUBLE_EQ(posicoes[2].x, 4 * 4 + 0.5);
    const auto textos = doTipo(ops, Op::Texto);
    EXPECT_EQ(textos[0].texto, QStringLiteral("A"));
    EXPECT_EQ(textos[2].texto, QStringLiteral("C"));
}

TEST(ImpressaoEtiquetas, FolhaCheiaNaoDeixaPaginaVazia)
{
    std::vector<ItemEtiqueta> itens{item({QStringLiteral("x")}, 80)};
    auto ops = planejaEtiquetas(grade16x5(), {}, itens, 0);
    EXPECT_EQ(doTipo(ops, Op::NovaPagina).size(), 0u);
    itens = {item({QStringLiteral("x")}, 81)};
    ops = planejaEtiquetas(grade16x5(), {}, itens, 0);
    ASSERT_EQ(doTipo(ops, Op::NovaPagina).size(), 1u);
    EXPECT_DOUBLE_EQ(doTipo(ops, Op::VaiPara).back().y, 1); // first row of the new sheet
}

TEST(ImpressaoEtiquetas, SemColunasRecusa)
{
    shell::MensageiroGravador mensagens;
    for (int linhas : {16, 0}) {
        LayoutEtiqueta l = grade16x5();
        l.linha = linhas;
        l.coluna = 0;
        std::vector<ItemEtiqueta> itens{item({QStringLiteral("x")}, 1)};
        EXPECT_TRUE(planejaEtiquetas(l, {}, itens, 0).empty()) << linhas;
        const shell::Recusa r = FVerificaTabulacao(l);
        EXPECT_EQ(r.texto,
                  QStringLiteral("Não é possível imprimir sua etiqueta caso ela não esteja tabulada!"))
            << linhas;
        EXPECT_EQ(r.titulo, QStringLiteral("Atenção"));
    }
    EXPECT_TRUE(FVerificaTabulacao(grade16x5()).aceita());
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST(ImpressaoEtiquetas, LinhaZeroCadaEtiquetaNumaPagina)
{
    // Roll labels: one per page, always at the top; skipped positions are blank pages.
    shell::MensageiroGravador mensagens;
    LayoutEtiqueta l = grade16x5();
    l.linha = 0;
    l.coluna = 1;
    std::vector<ItemEtiqueta> itens{item({QStringLiteral("A")}, 2), item({QStringLiteral("B")}, 1)};
    auto ops = planejaEtiquetas(l, {}, itens, 0);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    std::vector<Op::Tipo> tipos;
    for (const Op &o : ops)
        if (o.tipo == Op::NovaPagina || o.tipo == Op::VaiPara)
            tipos.push_back(o.tipo);
    EXPECT_EQ(tipos, (std::vector<Op::Tipo>{Op::VaiPara, Op::NovaPagina, Op::VaiPara, Op::NovaPagina,
                                            Op::VaiPara})); // none after the last one
    for (const Op &o : doTipo(ops, Op::VaiPara)) {
        EXPECT_DOUBLE_EQ(o.x, 0.5);
        EXPECT_DOUBLE_EQ(o.y, 1);
    }
    itens = {item({QStringLiteral("A")}, 1)};
    ops = planejaEtiquetas(l, {}, itens, 2);
    ASSERT_EQ(doTipo(ops, Op::NovaPagina).size(), 2u);
    EXPECT_EQ(ops.front().tipo, Op::NovaPagina);
}

TEST(ImpressaoEtiquetas, MascaraCodificacaoRotulosEAlinhamento)
{
    LayoutEtiqueta l = grade16x5();
    l.usaRotulo = true;
    l.rotulo = QStringLiteral("Cód:;Desc:;R$");
    TCampo codigo, descricao, preco;
    descricao.Rotulo = QStringLiteral("D:");
    descricao.EspSuperior = 0.3;
    preco.Mascara = QStringLiteral("###,##0.00");
    preco.NaoQuebraLinha = true;
    preco.Alinhamento = QStringLiteral("D");
    TCampo codificado;
    codificado.Codificacao = QStringLiteral("ABCDEFGHIJ/X");
    std::vector<ItemEtiqueta> itens{
        item({QStringLiteral("001"), QStringLiteral("Gasolina"), QStringLiteral("1234,50"),
              QStringLiteral("12,50")},
             1),
        item({QStringLiteral("002"), QStringLiteral("Diesel"), QStringLiteral("1234,5"), QStringLiteral("x")},
             1)};
    const auto ops = planejaEtiquetas(l, {codigo, descricao, preco, codificado}, itens, 0);
    const auto textos = doTipo(ops, Op::Texto);
    ASSERT_EQ(textos.size(), 8u);
    EXPECT_EQ(textos[0].texto, QStringLiteral("Cód:001"));
    EXPECT_EQ(textos[1].texto, QStringLiteral("D:Gasolina"));
    EXPECT_EQ(textos[2].texto, QStringLiteral("R$1.234,50"));
    EXPECT_EQ(textos[2].alinhamento, QLatin1Char('D'));
    EXPECT_DOUBLE_EQ(textos[2].x, 0.5 + 4 - 0.5);
    EXPECT_EQ(textos[3].texto, QStringLiteral("BC/FA"));
    EXPECT_EQ(itens[0].valores[3], QStringLiteral("BC/FA")); // written back
    EXPECT_EQ(textos[6].texto, QStringLiteral("R$1234,5"));  // one decimal: unchanged
    // The description sits 0.3 below the label's top, not below the previous line.
    const auto posicoes = doTipo(ops, Op::VaiPara);
    EXPECT_DOUBLE_EQ(posicoes[1].y, 1 + 0.3);
    l.tamanhoTexto = 0;
    const auto soRotulos = doTipo(planejaEtiquetas(l, {codigo}, itens, 0), Op::Texto);
    EXPECT_EQ(soRotulos[0].texto, QStringLiteral("Cód:"));
}

TEST(ImpressaoEtiquetas, CodigoDeBarrasDoCampo)
{
    LayoutEtiqueta l = grade16x5();
    l.usaCodBarra = true;
    l.campoUsaCodBarra = 1;
    l.modelo = 0;
    l.alturaCodBarra = Decimal::doTexto(u"0.7");
    l.larguraCodBarra = Decimal::doTexto(u"0.02");
    std::vector<ItemEtiqueta> itens{item({QStringLiteral("Gasolina"), QStringLiteral("789123456789")}, 1)};
    const auto ops = planejaEtiquetas(l, {}, itens, 0);
    const auto barras = doTipo(ops, Op::CodigoBarras);
    ASSERT_EQ(barras.size(), 1u);
    EXPECT_EQ(barras[0].texto, QStringLiteral("789123456789"));
    EXPECT_DOUBLE_EQ(barras[0].altura, 0.7);
    EXPECT_EQ(doTipo(ops, Op::Texto).size(), 1u);
}
