// The printed lines of invoice items and how many invoices an order makes: texts cut to a width,
// serial and description lines, the items of each invoice, the ANVISA recount, the plate's keys and
// the cost of an entry invoice's items.
#include "billing/faturamento/LinhasNota.h"

#include "billing/faturamento/LayoutNota.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

TEST(LinhasNota, QuebraTextoNaLargura)
{
    struct Caso
    {
        QString texto;
        int largura;
        QStringList esperado;
    };
    const QString vinteCinco = QString(25, QLatin1Char('x'));
    const Caso casos[] = {
        {S("abc def"), 3, {S("abc"), S("def")}},
        {vinteCinco, 10, {QString(10, u'x'), QString(10, u'x'), QString(5, u'x')}},
        {S("abcdefghij"), 10, {S("abcdefghij")}},
        {S("curta\numa linha bem longa"), 8, {S("curta"), S("uma linh"), S("a bem lo"), S("nga")}},
        // A width below 1 cuts nothing (a negative layout width would loop forever).
        {S("abc def"), 0, {S("abc def")}},
        {S("abc def"), -4, {S("abc def")}},
        {S("   "), 2, {S("")}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FQuebraTexto(c.texto, c.largura), c.esperado) << c.texto.toStdString() << " @" << c.largura;
}

TEST(LinhasNota, JuntaLinhasETextoDaDescricao)
{
    EXPECT_EQ(FJuntaLinhas({S("  um"), S("dois  tres"), S(""), S("quatro ")}), S("um dois  tres  quatro"));
    EXPECT_EQ(FJuntaLinhas({}), S(""));

    // DescLivre null: the three lines without the blank ones at the end.
    EXPECT_EQ(FTextoDescricaoItem(DescricaoPrdNCad{S("A"), S(""), S(""), std::nullopt}, S("PRODUTO")),
              S("A"));
    EXPECT_EQ(FTextoDescricaoItem(DescricaoPrdNCad{S("A"), S(""), S("C"), std::nullopt}, S("PRODUTO")),
              S("A  C"));
    EXPECT_EQ(FTextoDescricaoItem(DescricaoPrdNCad{S("A"), S("B"), S("C"), S("LIVRE")}, S("PRODUTO")),
              S("LIVRE"));
    EXPECT_EQ(FTextoDescricaoItem(std::nullopt, S("PARAFUSO   ")), S("PARAFUSO"));

    EXPECT_EQ(FLinhasDescricaoItem(S("cabe inteiro"), 20), 0);
    EXPECT_EQ(FLinhasDescricaoItem(QString(25, u'x'), 10), 2);
    EXPECT_EQ(FLinhasDescricaoItem(QString(25, u'x'), 0), 0) << "no free description";
    EXPECT_EQ(FLinhasDescricaoItem(QString(25, u'x'), -1), 0);
}

TEST(LinhasNota, SeriesTomamUmaLinhaPorCentoEDezCaracteres)
{
    EXPECT_EQ(FJuntaSeries({S("  A1 "), S("B2  ")}), S("A1 / B2"));
    EXPECT_EQ(FTextoSeriesItem({S(" A1"), S("B2 ")}), S("No.Serie(s) -> A1 / B2"));
    EXPECT_EQ(FTextoSeriesItem({}), S(""));
    for (const auto &[tamanho, linhas] : {std::pair{0, 0}, {1, 1}, {110, 1}, {111, 2}, {220, 2}, {221, 3}})
        EXPECT_EQ(FLinhasSeries(QString(tamanho, u'9')), linhas) << tamanho;
}

TEST(LinhasNota, DescricaoComSeriesEmLinhasDeCinquenta)
{
    QString texto;
    for (int i = 0; i < 160; ++i)
        texto += QChar(u'a' + i % 26);
    const LinhasDescricao d = FLinhasDescricaoSeries(texto);
    EXPECT_EQ(d.linha1, texto.mid(0, 50));
    EXPECT_EQ(d.linha2, texto.mid(50, 50));
    EXPECT_EQ(d.linha3, texto.mid(100, 50));
    EXPECT_EQ(d.descLivre, texto);

    const LinhasDescricao curta = FLinhasDescricaoSeries(S("CABO  No.Serie(s) -> 1"));
    EXPECT_EQ(curta.linha1, S("CABO  No.Serie(s) -> 1"));
    EXPECT_TRUE(curta.linha2.isEmpty());
    EXPECT_TRUE(curta.linha3.isEmpty());
    // A serial list past the column's 250 characters is cut there, never a database error.
    EXPECT_EQ(FLinhasDescricaoSeries(QString(300, u'z')).descLivre.size(), 250);
}

TEST(LinhasNota, QuantidadeDeNotasDoPedido)
{
    struct Caso
    {
        const char *nome;
        int linhas, linhasItens;
        bool complemento, ajuste, unica;
        int notas;
    };
    const Caso casos[] = {
        {"25 linhas de 10", 25, 10, false, false, false, 3},
        {"20 linhas de 10", 20, 10, false, false, false, 2},
        {"uma linha", 1, 10, false, false, false, 1},
        {"complemento", 25, 10, true, false, false, 1},
        {"ajuste de entrada", 25, 10, false, true, false, 1},
        {"nota unica", 25, 10, false, false, true, 1},
        {"NF-e sem linhas", 25, 0, false, false, false, 1},
    };
    for (const Caso &c : casos) {
        ContagemNotas contagem;
        contagem.linhas = c.linhas;
        contagem.linhasItens = c.linhasItens;
        contagem.complemento = c.complemento;
        contagem.ajusteEntrada = c.ajuste;
        contagem.notaUnica = c.unica;
        EXPECT_EQ(FQuantidadeNotas(contagem), c.notas) << c.nome;
    }
}

TEST(LinhasNota, ItensDeCadaNota)
{
    const auto tamanhos = [](const std::vector<std::vector<int>> &notas) {
        std::vector<int> t;
        for (const auto &n : notas)
            t.push_back(int(n.size()));
        return t;
    };
    std::vector<LinhasItemNota> vinteCinco(25);
    EXPECT_EQ(tamanhos(FDistribuiItensNotas(vinteCinco, 10, false)), (std::vector<int>{10, 10, 5}));
    EXPECT_EQ(tamanhos(FDistribuiItensNotas(std::vector<LinhasItemNota>(20), 10, false)),
              (std::vector<int>{10, 10}));
    EXPECT_EQ(tamanhos(FDistribuiItensNotas(vinteCinco, 10, true)), (std::vector<int>{25}));

    // An item whose serial and lot lines do not fit what is left goes on to the next invoice.
    std::vector<LinhasItemNota> itens(9);
    itens.push_back({2, 1, false});
    const auto notas = FDistribuiItensNotas(itens, 10, false);
    EXPECT_EQ(tamanhos(notas), (std::vector<int>{9, 1}));
    EXPECT_EQ(notas[1], (std::vector<int>{9}));
    EXPECT_EQ(FLinhasDoPedido(itens), 9 + 1 + 2 + 1);

    // An item taller than a whole form still goes, alone: never left out, never an endless loop.
    const std::vector<LinhasItemNota> alto{{}, {15, 0, false}, {}};
    EXPECT_EQ(FDistribuiItensNotas(alto, 10, false), (std::vector<std::vector<int>>{{0}, {1}, {2}}));

    ContagemNotas c;
    c.linhas = FLinhasDoPedido(alto);
    c.linhasItens = 10;
    c.notasPelaDistribuicao = int(FDistribuiItensNotas(alto, 10, false).size());
    EXPECT_EQ(FQuantidadeNotas(c), 3) << "the fit needs more invoices than the lines say";
}

TEST(LinhasNota, PaginasComDadosAnvisa)
{
    int linhas = 10;
    EXPECT_EQ(PCalNumPaginasAnvisa(std::vector<bool>(10, true), 10, linhas), 2);
    EXPECT_EQ(linhas, 20);

    linhas = 3;
    EXPECT_EQ(PCalNumPaginasAnvisa({false, true, false}, 10, linhas), 1);
    EXPECT_EQ(linhas, 4);

    linhas = 30;
    EXPECT_EQ(PCalNumPaginasAnvisa(std::vector<bool>(3, true), 10, linhas), 1)
        << "the recount lays out only the items";

    linhas = 5;
    EXPECT_EQ(PCalNumPaginasAnvisa({true, true}, 0, linhas), 1) << "no division by zero";
}

TEST(LinhasNota, TeclasDaPlaca)
{
    struct Caso
    {
        const char *texto;
        int selecao;
        char16_t tecla;
        bool passa;
    };
    const Caso casos[] = {
        {"", 0, u'A', true},      {"", 0, u'7', false},       {"AB", 0, u' ', false},
        {"AB", 0, u'c', true},    {"ABC", 0, u'1', true},     {"ABC", 0, u'D', false},
        {"ABC12", 0, u'3', true}, {"ABC1234", 7, u'X', true}, {"ABC1234", 7, u'5', false},
        {"ABC", 0, u'\b', true},  {"A", 0, u'\r', true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FPlacaAceitaTecla(QString::fromLatin1(c.texto), c.selecao, QChar(c.tecla)), c.passa)
            << c.texto << " + " << char(c.tecla);
}

TEST(LinhasNota, CustoDosItensDaNota)
{
    CustosNota custos;
    custos.dimensiona(3);
    custos.registra(1, S("000010"), S("0000"), D("2"), D("10"));
    EXPECT_EQ(custos.entradas()[0].total, D("20"));
    EXPECT_EQ(FCustoItemNota(custos.entradas()[0], D("50"), D("100")), std::optional<Decimal>(D("15")));
    EXPECT_FALSE(FCustoItemNota(custos.entradas()[1], D("50"), D("100"))) << "an empty entry is skipped";
    EXPECT_FALSE(FCustoItemNota(custos.entradas()[0], D("50"), D("0"))) << "no import value: no division";
    custos.registra(2, S("000011"), S("0000"), D("0"), D("10"));
    EXPECT_FALSE(FCustoItemNota(custos.entradas()[1], D("50"), D("100"))) << "no quantity: no division";

    for (int fora : {0, 4}) {
        try {
            custos.registra(fora, S("000012"), S("0000"), D("1"), D("1"));
            ADD_FAILURE() << fora;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(),
                      S("Erro interno: O tamanho do array \"vfCalcCusto\" é menor que o necessário. "
                        "Entre em contato com o suporte."));
        }
    }
    custos.limpa();
    EXPECT_EQ(custos.entradas().size(), 3u);
    EXPECT_TRUE(custos.entradas()[0].codProd.isEmpty());
    EXPECT_TRUE(custos.entradas()[0].total.zero());
}

TEST(LinhasNota, LinhasExtrasDoItem)
{
    struct Caso
    {
        const char *nome;
        ExtrasItemNota e;
        int extras;
    } casos[] = {
        {"nothing below", {}, 0},
        {"lot printed by the layout", {.imprimeLote = true, .temLote = true}, 1},
        {"lot rows but no lot field", {.imprimeLote = false, .temLote = true}, 0},
        {"lot field, item without lots", {.imprimeLote = true, .temLote = false}, 0},
        {"ANVISA data", {.usaAnvisa = true, .temAnvisa = true}, 1},
        {"lot, ANVISA and a description of 25 at 10",
         {.imprimeLote = true,
          .temLote = true,
          .usaAnvisa = true,
          .temAnvisa = true,
          .larguraDescricao = 10,
          .textoDescricao = QString(25, QLatin1Char('x'))},
         4},
        {"description width 0", {.larguraDescricao = 0, .textoDescricao = QString(25, QLatin1Char('x'))}, 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FLinhasExtrasItem(c.e), c.extras) << c.nome;
}

TEST(LinhasNota, ServicosEmNotasDeServico)
{
    using Notas = std::vector<std::vector<int>>;
    // Running sum past 5 lines starts the next service invoice, the sum restarting with that item.
    EXPECT_EQ(FDistribuiServicosNotas({2, 2, 2, 4, 1}, 5), (Notas{{0, 1}, {2}, {3, 4}}));
    EXPECT_EQ(FDistribuiServicosNotas({6, 1}, 5), (Notas{{0}, {1}})) << "a taller item goes alone";
    EXPECT_EQ(FDistribuiServicosNotas({3, 3}, 0), (Notas{{0, 1}})) << "no service lines: all on one";
    EXPECT_TRUE(FDistribuiServicosNotas({}, 5).empty());

    // The service invoices replace the page count when more.
    ContagemNotas c{.linhas = 8, .linhasItens = 10, .notasPelaDistribuicao = 1, .notasServico = 3};
    EXPECT_EQ(FQuantidadeNotas(c), 3);
    c.notasServico = 0;
    EXPECT_EQ(FQuantidadeNotas(c), 1);
    c.notasServico = 3;
    c.notaUnica = true;
    EXPECT_EQ(FQuantidadeNotas(c), 1);
}

// A service item takes the lowest of its printed rows, its free description the lines it wraps to.
TEST(LinhasNota, LinhasDeUmItemDeServico)
{
    struct Caso
    {
        const char *nome;
        std::vector<LinhaServicoItem> linhas;
        QString descricao;
        int esperadas;
    };
    const Caso casos[] = {
        {"no rows", {}, S("SERVICO"), 1},
        {"rows on lines 0 and 2", {{0, 6, false}, {2, 10, false}}, S("SERVICO"), 3},
        {"description at width 4", {{0, 6, false}, {1, 4, true}}, S("TROCA OLEO"), 4},
        {"description width 0 is 40", {{0, 0, true}}, QString(41, QLatin1Char('x')), 2},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FLinhasItemServico(c.linhas, c.descricao), c.esperadas) << c.nome;
}
