#include "pdv/impressao/ImpressaoPedido.h"
#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

LinhaLayout campo(const char *nome, int linha, int coluna, int tamanho = 0, int decimais = 0)
{
    LinhaLayout l;
    l.nome = S(nome);
    l.linha = linha;
    l.coluna = coluna;
    l.tamanho = tamanho;
    l.decimais = decimais;
    return l;
}

LinhaLayout dado(const char *nome, const char *tabela, const char *coluna, int linha, int col,
                 int tamanho = 0)
{
    LinhaLayout l = campo(nome, linha, col, tamanho);
    l.tipo = S("A");
    l.tabela = S(tabela);
    l.campo = S(coluna);
    return l;
}

LinhaLayout configuracao(const char *nome, int tamanho, bool selecionado = false)
{
    LinhaLayout l = campo(nome, 0, 0, tamanho);
    l.selecionado = selecionado;
    l.fixo = true;
    return l;
}

ItemImpressaoPedido item(const char *descricao, const char *quantidade, const char *preco, bool troca = false)
{
    ItemImpressaoPedido i;
    i.fontes[S("PRODUTO")] = {{{S("DESCRICAO"), S(descricao)}}};
    i.quantidade = D(quantidade);
    i.precoUnit = D(preco);
    i.troca = troca;
    return i;
}

// The header, the item block (description, total, exchange mark), the footer on the last page only.
std::vector<LinhaLayout> layoutPedido(int itensPorPagina)
{
    std::vector<LinhaLayout> l;
    l.push_back(campo("CAMPOLIVRE1", 0, 0));
    l.back().rotulo = S(" PEDIDO ");
    l.push_back(dado("Pedido", "PedidoC", "CodPedido", 0, 8, -4));
    l.push_back(dado("Documento", "Cliente", "CGCCPF", 0, 14));
    for (LinhaLayout c : {dado("Descricao", "Produto", "Descricao", 1, 0, 10),
                          campo("Total Item", 0, 11, 9, 2), campo("MARCA TROCA", 0, 21)}) {
        c.dadoProduto = true;
        l.push_back(c);
    }
    LinhaLayout total = campo("Total Pedido", 1, 0, 10, 2);
    total.dadoUltimaPagina = true;
    l.push_back(total);
    LinhaLayout total2 = campo("Total Pedido2", 0, 12, 10, 2);
    total2.dadoUltimaPagina = true;
    l.push_back(total2);
    l.push_back(configuracao("Qtd. De Itens", itensPorPagina));
    l.push_back(configuracao("Tamanho da Linha", 40));
    l.push_back(configuracao("ImpProdTroca", 0, true));
    return l;
}

DadosImpressaoPedido dadosPedido()
{
    DadosImpressaoPedido d;
    d.fontes[S("PEDIDOC")] = {{{S("CODPEDIDO"), S("00001234")}}};
    d.fontes[S("CLIENTE")] = {{{S("CGCCPF"), S("12345678909")}, {S("PESSOA_FJ"), S("F")}}};
    d.itens = {item("CANETA AZUL ESFEROGRAFICA", "2", "1.50"), item("LAPIS", "1", "0.75"),
               item("BORRACHA", "1", "2", true)};
    d.totalPedido = D("5.75");
    return d;
}

QStringList imprime(const std::vector<LinhaLayout> &layout, const DadosImpressaoPedido &d,
                    ResultadoImpressaoPedido *resultado = nullptr)
{
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.PageHeader = false;
    EXPECT_TRUE(pf.FIniciaImpressao());
    const ResultadoImpressaoPedido r = PImprimeTabulacaoPDV(pf, layout, d);
    if (resultado)
        *resultado = r;
    pf.PFinaliza();
    return pf.textoPreview();
}

} // namespace

TEST(ImpressaoPedido, PaginasComCabecalhoBlocoERodape)
{
    ResultadoImpressaoPedido r;
    const QStringList texto = imprime(layoutPedido(2), dadosPedido(), &r);
    EXPECT_EQ(r.paginas, 2);
    EXPECT_TRUE(r.avisos.empty());
    // The free text trimmed, the order number's last 4, the CPF mask, the exchange item marked, the
    // footer only on page 2 (page 1 keeps its line), "Total Pedido2" not padded.
    const QStringList esperado = {
        S("PEDIDO  1234  123.456.789-09"), S("CANETA AZU      3,00 "),    S("LAPIS           0,75 "), S(""),
        S("PEDIDO  1234  123.456.789-09"), S("BORRACHA        2,00 (*)"), S("      5,75  5,75")};
    EXPECT_EQ(texto, esperado) << texto.join(S("|")).toStdString();
}

TEST(ImpressaoPedido, SemQtdDeItensAvisaEUsaDez)
{
    std::vector<LinhaLayout> layout = layoutPedido(0);
    ResultadoImpressaoPedido r;
    DadosImpressaoPedido d = dadosPedido();
    for (int i = 0; i < 9; ++i)
        d.itens.push_back(item("X", "1", "1"));
    imprime(layout, d, &r);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto, kMsgSemQtdItens);
    EXPECT_EQ(r.paginas, 2); // 12 items, 10 a page
}

TEST(ImpressaoPedido, ItemDeSerieSemPrecoPulaSoEle)
{
    DadosImpressaoPedido d = dadosPedido();
    d.itens.insert(d.itens.begin() + 1, item("SERIE", "1", "0"));
    d.itens[1].serieSemPreco = true;
    const QStringList texto = imprime(layoutPedido(10), d);
    const QString tudo = texto.join(S("\n"));
    EXPECT_FALSE(tudo.contains(S("SERIE")));
    EXPECT_TRUE(tudo.contains(S("LAPIS")));
    EXPECT_TRUE(tudo.contains(S("BORRACHA")));
}

TEST(ImpressaoPedido, FonteForaDoRegistroEErroDeTabulacao)
{
    struct Caso
    {
        const char *tabela, *chave, *mensagem;
    };
    const Caso casos[] = {
        {"CadUsua", "", "Erro na tabulação de Campo: A tabela CadUsua não foi encontrada!"},
        {"PedidoC", "Senhas", "Erro na tabulação de Campo: A tabela chave Senhas não foi encontrada!"}};
    for (const Caso &c : casos) {
        std::vector<LinhaLayout> layout = {dado("Campo", c.tabela, "SENHA", 0, 0),
                                           configuracao("Qtd. De Itens", 5)};
        layout[0].tabelaChave = S(c.chave);
        layout[0].campoChave = S("CODPEDIDO");
        impressao::TPrintFast pf;
        pf.Preview = true;
        ASSERT_TRUE(pf.FIniciaImpressao());
        try {
            PImprimeTabulacaoPDV(pf, layout, dadosPedido());
            ADD_FAILURE() << c.tabela;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S(c.mensagem));
        }
        pf.PFinaliza();
    }
}

TEST(ImpressaoPedido, EncefatAusenteNaoEscreveNemAvanca)
{
    std::vector<LinhaLayout> layout = {
        campo("CAMPOLIVRE", 0, 0), dado("Dinheiro", "EnceFat", "VLRDINHEIRO", 3, 0),
        campo("FORMA DE PAGAMENTO", 1, 0, 7), configuracao("Qtd. De Itens", 5)};
    layout[0].rotulo = S("A");
    DadosImpressaoPedido d = dadosPedido();
    d.formaPagamento = S("CHEQUE + DINHEIRO");
    EXPECT_EQ(imprime(layout, d).mid(0, 2), (QStringList{S("A"), S("CHEQUE ")}));
    d.enceFatEncontrado = true;
    d.fontes[S("ENCEFAT")] = {{{S("VLRDINHEIRO"), S("10")}}};
    EXPECT_EQ(imprime(layout, d).mid(0, 5), (QStringList{S("A"), S(""), S(""), S("10"), S("CHEQUE ")}));
}

TEST(ImpressaoPedido, PaginasPelasVagasDeCabecalhoERodape)
{
    std::vector<LinhaLayout> layout = layoutPedido(10);
    layout.push_back(configuracao("Qtd. De Itens Cabec", 5));
    layout.push_back(configuracao("Qtd. De Itens Rodape", 2));
    for (const auto &[itens, paginas] :
         {std::pair{12, 1}, std::pair{13, 2}, std::pair{29, 2}, std::pair{30, 3}}) {
        DadosImpressaoPedido d = dadosPedido();
        d.itens.clear();
        for (int i = 0; i < itens; ++i)
            d.itens.push_back(item("X", "1", "1"));
        ResultadoImpressaoPedido r;
        const QStringList texto = imprime(layout, d, &r);
        EXPECT_EQ(r.paginas, paginas) << itens;
        EXPECT_EQ(texto.filter(S("X ")).size(), itens) << itens; // every item printed once
    }
}

TEST(ImpressaoPedido, ChequesEDescontos)
{
    struct Caso
    {
        const char *nome;
        const char *texto;
    };
    const Caso casos[] = {{"Dados Cheque1", "10/03/2026 1.234,50"},
                          {"Numero Cheque 2", "000456"},
                          {"Dados Cheque0", ""},
                          {"Numero Cheque101", ""},
                          {"Dados Cheque3", ""}, // the order has two
                          {"Dados Cheque", ""},
                          {"Soma Quantidade", "3"}, // the exchange item's quantity left out
                          {"DESCONTO EXCLUSO CRE", "1,2346"},
                          {"DESCONTO PERCENTUAL", "24,6912"}};
    DadosImpressaoPedido d = dadosPedido();
    d.cheques = {{S("10/03/2026"), S("000123"), D("1234.5")}, {S("11/03/2026"), S("000456"), D("10")}};
    d.desconto = D("1.23456");
    d.totalLiq = D("5");
    for (const Caso &c : casos) {
        LinhaLayout l = campo(c.nome, 0, 0, 0, QString::fromUtf8(c.nome).startsWith(S("DESCONTO")) ? 4 : 0);
        EXPECT_EQ(imprime({l, configuracao("Qtd. De Itens", 5)}, d).value(0), S(c.texto)) << c.nome;
    }
}

namespace {

LinhaLayout produto(LinhaLayout l)
{
    l.dadoProduto = true;
    return l;
}

ItemImpressaoPedido itens(const char *descricao, const char *quantidade)
{
    return item(descricao, quantidade, "1");
}

// A header line, the description block with its quantity and a footer on the last page.
std::vector<LinhaLayout> layoutBilhete(int itensPorPagina)
{
    std::vector<LinhaLayout> l;
    l.push_back(campo("CAMPOLIVRE", 0, 0));
    l.back().rotulo = S("CAB");
    l.push_back(produto(dado("Descricao", "Produto", "Descricao", 1, 0, 8)));
    l.push_back(produto(dado("Qtd", "PedidoI", "Quantidade", 0, 9)));
    l.push_back(campo("CAMPOLIVRE2", 1, 0));
    l.back().rotulo = S("FIM");
    l.back().dadoUltimaPagina = true;
    l.push_back(configuracao("Qtd. De Itens", itensPorPagina));
    return l;
}

DadosImpressaoPedido comItens(std::initializer_list<std::pair<const char *, const char *>> lista,
                              bool porUnidade)
{
    DadosImpressaoPedido d = dadosPedido();
    d.itens.clear();
    for (const auto &[descricao, quantidade] : lista) {
        d.itens.push_back(itens(descricao, quantidade));
        d.itens.back().fontes[S("PEDIDOI")] = {{{S("QUANTIDADE"), S(quantidade)}}};
    }
    d.porUnidade = porUnidade;
    return d;
}

} // namespace

TEST(ImpressaoPedido, PedidoSemItensNaoTemPagina)
{
    // Also the second document whose items are all outside the label groups: no page, the job ends.
    for (const bool porUnidade : {false, true}) {
        impressao::TPrintFast pf;
        pf.Preview = true;
        ASSERT_TRUE(pf.FIniciaImpressao());
        std::vector<LinhaLayout> layout = layoutBilhete(0);
        const ResultadoImpressaoPedido r = PImprimeTabulacaoPDV(pf, layout, comItens({}, porUnidade));
        pf.PFinaliza();
        EXPECT_EQ(r.paginas, 0) << porUnidade;
        EXPECT_TRUE(pf.textoPreview().isEmpty()) << pf.textoPreview().join(S("|")).toStdString();
        EXPECT_FALSE(pf.emJob());
        ASSERT_EQ(r.avisos.size(), 1u); // the missing "Qtd. De Itens" is still told
        EXPECT_EQ(r.avisos[0].texto, kMsgSemQtdItens);
    }
}

TEST(ImpressaoPedido, PaginasDoBilheteEDoPedido)
{
    struct Caso
    {
        const char *nome;
        bool porUnidade;
        std::initializer_list<std::pair<const char *, const char *>> itens;
        int paginas;
        QStringList texto;
    };
    // Two turns a page; the footer only where the items end, the other pages keep its line.
    const Caso casos[] = {
        {"cinco itens de 1",
         false,
         {{"A", "1"}, {"B", "1"}, {"C", "1"}, {"D", "1"}, {"E", "1"}},
         3,
         {S("CAB"), S("A        1"), S("B        1"), S(""), S("CAB"), S("C        1"), S("D        1"),
          S(""), S("CAB"), S("E        1"), S("FIM")}},
        {"cinco bilhetes de 1",
         true,
         {{"A", "1"}, {"B", "1"}, {"C", "1"}, {"D", "1"}, {"E", "1"}},
         3,
         {S("CAB"), S("A        1"), S("B        1"), S(""), S("CAB"), S("C        1"), S("D        1"),
          S(""), S("CAB"), S("E        1"), S("FIM")}},
        // A quantity of 3 gives three tickets of 1; 0 or less none, but its turn is taken.
        {"bilhetes por unidade",
         true,
         {{"A", "3"}, {"B", "0"}, {"C", "-1"}, {"D", "2"}},
         2,
         {S("CAB"), S("A        1"), S("A        1"), S("A        1"), S(""), S("CAB"), S("D        1"),
          S("D        1"), S("FIM")}},
        // The order's document prints each item once with its quantity.
        {"pedido",
         false,
         {{"A", "3"}, {"B", "0"}},
         1,
         {S("CAB"), S("A        3"), S("B        0"), S("FIM")}},
    };
    for (const Caso &c : casos) {
        ResultadoImpressaoPedido r;
        const QStringList texto = imprime(layoutBilhete(2), comItens(c.itens, c.porUnidade), &r);
        EXPECT_EQ(r.paginas, c.paginas) << c.nome;
        EXPECT_EQ(texto, c.texto) << c.nome << ": " << texto.join(S("|")).toStdString();
    }
}

TEST(ImpressaoPedido, ColunasDoBlocoDeItens)
{
    using Prepara = std::function<void(ItemImpressaoPedido &, DadosImpressaoPedido &)>;
    struct Caso
    {
        const char *nome;
        LinhaLayout coluna;
        Prepara prepara;
        QStringList texto; // after the page's first line feed
        std::vector<LinhaLayout> configuracoes = {};
    };
    const auto nada = [](ItemImpressaoPedido &, DadosImpressaoPedido &) {};
    const auto comLotes = [](ItemImpressaoPedido &i, DadosImpressaoPedido &) {
        i.lotes = {{S("L1"), D("2.5")}, {S(" L2 "), D("1")}};
    };
    const auto comKit = [](ItemImpressaoPedido &i, DadosImpressaoPedido &) {
        i.componentesKit = {{S("PARAFUSO"), S("UN"), D("8"), D("0.5")}, {S("PORCA"), S("PC"), D("12"), {}}};
    };
    const auto comMultiplo = [](bool valida) {
        return [valida](ItemImpressaoPedido &i, DadosImpressaoPedido &d) {
            i.multiplo = D("12");
            i.unidadeMultiplo = S("CX");
            i.unidadeSaida = S("UN");
            d.validarMultiplos = valida;
        };
    };
    const auto comTroca = [](ItemImpressaoPedido &i, DadosImpressaoPedido &d) {
        i.codProd = S("000010");
        i.codGrade = S("0000");
        d.quantidadesTroca = {{S("000010"), S("0001"), D("3"), D("1")},
                              {S("000010"), S("0000"), D("1"), D("2.5")}};
    };
    const auto avulsa = [](QStringList linhas) {
        return [linhas](ItemImpressaoPedido &i, DadosImpressaoPedido &) { i.descricaoAvulsa = linhas; };
    };
    const QString sete(7, QLatin1Char(' '));
    const Caso casos[] = {
        {"lote simples", campo("LOTE SIMPLES", 0, 7), comLotes, {S("CAMISA L1, L2")}},
        // Without lots the last column still ends the item's line.
        {"lote simples sem lotes", campo("LOTE SIMPLES", 0, 7), nada, {S("CAMISA "), S("")}},
        {"lote e quantidade",
         campo("LOTE + QUANTIDADE", 0, 7),
         comLotes,
         {S("CAMISA"), sete + S("LOTES: L1 (2), L2 (1)")}},
        {"serie",
         campo("NÚMERO SÉRIE", 1, 7),
         [](ItemImpressaoPedido &i, DadosImpressaoPedido &) {
             i.series = {S("123"), S("456")};
         },
         {S("CAMISA"), sete + S("Nº de Série.: 123 / 456 / ")}},
        {"serie sem numeros", campo("NUMERO SERIE", 1, 7), nada, {S("CAMISA")}},
        {"permuta",
         campo("PERMUTA", 0, 7),
         [](ItemImpressaoPedido &i, DadosImpressaoPedido &) {
             i.permutas = {{S("CAMISA USADA"), S("9"), D("50")}, {S("CALCA"), S("10"), D("1234.5")}};
         },
         {S("CAMISA Troca..: CAMISA USADA(Série: 9 - Valor: 50,00) / CALCA(Série: 10 - Valor: 1.234,50)"),
          S("")}},
        // GRADE advances its Linha twice.
        {"grade",
         campo("GRADE", 1, 7, 6),
         [](ItemImpressaoPedido &i, DadosImpressaoPedido &) { i.descricaoGrade = S("AZUL MEDIO"); },
         {S("CAMISA"), S(""), sete + S("AZUL M")}},
        {"kit",
         campo("COMPONENTES KIT", 1, 2),
         comKit,
         {S("CAMISA"), S("  - PARAFUSO") + QString(42, QLatin1Char(' ')) + S("   08,00 UN  R$0,50"),
          S("  - PORCA") + QString(45, QLatin1Char(' ')) + S("   12,00 PC "), S("")}},
        {"peso do item",
         campo("PESO ITEM", 0, 7, 0, 3),
         [](ItemImpressaoPedido &i, DadosImpressaoPedido &) { i.peso = D("0.25"); },
         {S("CAMISA 1,000")}},
        {"sem peso", campo("PESO ITEM", 0, 7, 0, 3), nada, {S("CAMISA 4,000")}},
        {"preco por peso",
         campo("PRECO PESO", 0, 7, 6, 2),
         [](ItemImpressaoPedido &i, DadosImpressaoPedido &) { i.peso = D("0.25"); },
         {S("CAMISA  10,00")}},
        {"unidade do multiplo", campo("UNIDMULTIPLO", 0, 7, 1), comMultiplo(true), {S("CAMISA CX")}},
        {"multiplo sem validar", campo("UNIDMULTIPLO", 0, 7), comMultiplo(false), {S("CAMISA UN")}},
        {"preco do multiplo", campo("PRECO MULTIPLO", 0, 7, 0, 2), comMultiplo(true), {S("CAMISA 30,00")}},
        {"quantidade do multiplo", campo("QTDEMULTIPLO", 0, 7, 0, 2), comMultiplo(true), {S("CAMISA 0,33")}},
        {"descricao avulsa",
         campo("DESCRICAO AVULSA", 0, 7, 10),
         avulsa({S("CAMISETA GOLA-V\r\n"), S("AZUL"), S("")}),
         {S("CAMISA CAMISETA"), sete + S("GOLA-V"), sete + S("AZUL")}},
        {"descricao avulsa no hifen",
         campo("DESCRICAO AVULSA", 0, 7, 7),
         avulsa({S("GOLA-ALTA")}),
         {S("CAMISA GOLA-"), sete + S("ALTA")}},
        {"sem descricao avulsa", campo("DESCRICAO AVULSA", 0, 7, 3), nada, {S("CAMISA CAM")}},
        {"grupo",
         campo("DESCRICAO GRUPO", 0, 7),
         [](ItemImpressaoPedido &i, DadosImpressaoPedido &) { i.descricaoGrupo = S("VESTUARIO"); },
         {S("CAMISA VESTUARIO")}},
        {"subgrupo",
         campo("DESCRICAO SUBGRUPO", 0, 7),
         [](ItemImpressaoPedido &i, DadosImpressaoPedido &) { i.descricaoSubgrupo = S("CAMISAS"); },
         {S("CAMISA CAMISAS")}},
        {"tipo do produto",
         campo("TIPO PRODUTO", 0, 7),
         [](ItemImpressaoPedido &i, DadosImpressaoPedido &) { i.tipoProduto = S("REVENDA"); },
         {S("CAMISA REVENDA")}},
        // The exchange order's quantity of the same product and grade is subtracted once loaded.
        {"quantidade menos a troca",
         campo("QTDEPRODEXCTROCA", 0, 7, 0, 2),
         comTroca,
         {S("CAMISA 3,00")},
         {configuracao("QtdeProdExcTroca", 0, true)}},
        {"total menos a troca",
         campo("TOTALITEMEXCTROCA", 0, 7, 0, 2),
         comTroca,
         {S("CAMISA 7,50")},
         {configuracao("TotalItemExcTroca", 0, true)}},
        {"troca nao carregada", campo("TOTALITEMEXCTROCA", 0, 7, 0, 2), comTroca, {S("CAMISA 10,00")}},
        {"quantidade do bilhete",
         dado("Qtd", "PedidoI", "Quantidade", 0, 7),
         [](ItemImpressaoPedido &, DadosImpressaoPedido &d) { d.porUnidade = true; },
         {S("CAMISA 1"), S("CAMISA 1"), S("CAMISA 1"), S("CAMISA 1")}},
        {"quantidade do pedido", dado("Qtd", "PedidoI", "Quantidade", 0, 7), nada, {S("CAMISA 4")}},
    };
    for (const Caso &c : casos) {
        std::vector<LinhaLayout> layout = {produto(dado("Descricao", "Produto", "Descricao", 1, 0, 6)),
                                           produto(c.coluna), configuracao("Qtd. De Itens", 5)};
        layout.insert(layout.end(), c.configuracoes.begin(), c.configuracoes.end());
        DadosImpressaoPedido d = dadosPedido();
        d.itens = {item("CAMISA", "4", "2.50")};
        d.itens[0].fontes[S("PEDIDOI")] = {{{S("QUANTIDADE"), S("4")}}};
        c.prepara(d.itens[0], d);
        QStringList texto = imprime(layout, d);
        ASSERT_FALSE(texto.isEmpty()) << c.nome;
        EXPECT_EQ(texto.takeFirst(), QString()) << c.nome;
        EXPECT_EQ(texto, c.texto) << c.nome << ": " << texto.join(S("|")).toStdString();
    }
}

TEST(ImpressaoPedido, LinhasDeLoteContamNaPaginaEmQueSaem)
{
    // Two turns a page; A's lots take a line, so B moves to page 2, whose room is whole again.
    std::vector<LinhaLayout> layout = layoutBilhete(2);
    layout.insert(layout.begin() + 3, produto(campo("LOTE + QUANTIDADE", 0, 2)));
    LinhaLayout avanco = campo("Avanço Produtos", 0, 0);
    layout.insert(layout.begin() + 4, avanco);
    DadosImpressaoPedido d = comItens({{"A", "1"}, {"B", "1"}, {"C", "1"}, {"D", "1"}}, false);
    d.itens[0].lotes = {{S("L7"), D("1")}};
    d.itens[3].lotes = {{S("L8"), D("1")}};
    ResultadoImpressaoPedido r;
    const QStringList texto = imprime(layout, d, &r);
    EXPECT_EQ(r.paginas, 3);
    // The advance fills the item area after the lot line; an item without lots ends its line at the
    // empty last column; the footer where the items end.
    const QStringList esperado = {
        S("CAB"),        S("A        1"), S("  LOTES: L7 (1)"), S(""), S(""),   S("CAB"),
        S("B        1"), S(""),           S("C        1"),      S(""), S(""),   S(""),
        S("CAB"),        S("D        1"), S("  LOTES: L8 (1)"), S(""), S("FIM")};
    EXPECT_EQ(texto, esperado) << texto.join(S("|")).toStdString();
}

TEST(ImpressaoPedido, CamposEspeciaisDoCabecalho)
{
    using Prepara = std::function<void(DadosImpressaoPedido &)>;
    struct Caso
    {
        const char *nome;
        Prepara prepara;
        const char *texto;
        int tamanho = 0;
        const char *rotulo = "";
    };
    const auto nada = [](DadosImpressaoPedido &) {};
    const auto encerramento = [](const char *campo) {
        return [campo](DadosImpressaoPedido &d) {
            d.enceFatEncontrado = true;
            d.fontes[S("ENCEFAT")] = {{{S(campo), S("12.50")}, {S("VLRDINHEIRO"), S("0")}}};
            d.receber.linhas = {{S("1"), S("10/04/2026"), S("12,50")}};
        };
    };
    const auto reimpressao = [](const char *vezes, bool convenios) {
        return [vezes, convenios](DadosImpressaoPedido &d) {
            d.fontes[S("PEDIDOC")] = {{{S("QTDEIMPRESSAO"), S(vezes)}}};
            d.fontes[S("PARAMPDV")] = {{{S("TEXTOREIMPRESSAO"), S("2a VIA")}}};
            d.imprimeConveniosPedido = convenios;
        };
    };
    const auto convenios = [](bool liga) {
        return [liga](DadosImpressaoPedido &d) {
            d.imprimeConveniosPedido = liga;
            d.convenios = {FLinhaConvenio(S("UNIMED"), D("1234.5")), FLinhaConvenio(S("SESI"), D("10"))};
        };
    };
    const auto troca = [](DadosImpressaoPedido &d) { d.codPedidoTroca = S("00000077"); };
    const Caso casos[] = {
        {"Nome Motorista", [](DadosImpressaoPedido &d) { d.nomeMotorista = S("JOAO"); }, "JOAO"},
        {"TOTAL QUANTIDADE", [](DadosImpressaoPedido &d) { d.totalQuantidade = D("7.5"); }, "7,5"},
        {"Total Peso", [](DadosImpressaoPedido &d) { d.totalPeso = D("2.25"); }, "2,25"},
        {"CREDITOS GERADOS", [](DadosImpressaoPedido &d) { d.creditosGerados = D("30"); }, "    30", 6},
        {"TotDebitoAntesVenda", [](DadosImpressaoPedido &d) { d.totDebitoAntesVenda = D("101.1"); }, "101,1"},
        {"TOTABERTOANTESVENDA", [](DadosImpressaoPedido &d) { d.totAbertoAntesVenda = D("5"); }, "5"},
        {"TOTABERTOAPOSVENDA", [](DadosImpressaoPedido &d) { d.totAbertoAposVenda = D("6"); }, "SALDO 6", 0,
         "SALDO"},
        {"X da Saída", [](DadosImpressaoPedido &d) { d.tpOperacao = S("2"); }, "X"},
        {"X da Saída", [](DadosImpressaoPedido &d) { d.tpOperacao = S("4"); }, " "},
        {"X da Saída", nada, " "},
        {"X a Vista",
         [](DadosImpressaoPedido &d) {
             d.fontes[S("PEDIDOC")] = {{{S("CODPRAZO"), S("000")}}};
         },
         "X"},
        {"X a Vista",
         [](DadosImpressaoPedido &d) {
             d.receber.linhas = {{S("1"), S("A VISTA"), S("1,00")}};
         },
         "X"},
        {"X a Vista", encerramento("VLRCHEQUE"), " "},
        {"X a Vista", encerramento("VLRDINHEIRO"), "X"},
        {"X Com Cheque", encerramento("VLRCHPREDATADO"), "X"},
        {"X Com Cheque", encerramento("VLRCHEQUE"), "X"},
        {"X Com Cheque", encerramento("VLRCARTAO"), " "},
        {"X Com Financeira", encerramento("VLRFINANC"), "X"},
        {"X Com Cartao", encerramento("VLRCARTAO"), "X"},
        // An empty receivables table is not "A VISTA".
        {"X Com Duplicata", nada, "X"},
        {"X Com Duplicata",
         [](DadosImpressaoPedido &d) {
             d.receber.linhas = {{S("1"), S("A VISTA"), S("1,00")}};
         },
         " "},
        {"Cidade de Entrega", [](DadosImpressaoPedido &d) { d.cidadeEntrega = S("CURITIBA"); }, "CURITIBA"},
        {"Cidade de Entrega", nada, "???????"},
        {"Cidade de Cobrança", [](DadosImpressaoPedido &d) { d.cidadeCobranca = S("LONDRINA"); }, "LONDRINA"},
        {"Cidade de Cobrança", nada, "???????"},
        {"Nome Vendedor 2", [](DadosImpressaoPedido &d) { d.nomeVendedor2 = S("MARIA DA SILVA"); }, "MARIA",
         5},
        {"Nome Vendedor 2", nada, ""},
        {"texto reimpressão", reimpressao("1", false), "REIMPR. 2a VIA", 0, "REIMPR."},
        {"texto reimpressão", reimpressao("0", false), ""},
        {"TEXTO REIMPRESSÃO", reimpressao("2", false), "2a VIA"},
        {"texto reimpressão", reimpressao("1", true), ""},
        {"CONVENIO1", convenios(true), "UNIMED - 1.234,50"},
        {"Convenio 2", convenios(true), "SESI - 10,00"},
        {"CONVENIO3", convenios(true), ""},
        {"CONVENIO0", convenios(true), ""},
        {"CONVENIO101", convenios(true), ""},
        {"CONVENIOX", convenios(true), ""},
        {"CONVENIO1", convenios(false), ""},
        // The exchange order's rows, with "ImpProdTroca" selected (the fixture's exchange item is 1 unit).
        {"CodPedidoTroca", troca, "TROCA 00000077", 0, "TROCA"},
        {"CODPEDIDOTROCA", nada, ""},
        {"TipoPedidoTroca", troca, "55"},
        {"QTDEITENSTROCA", troca, "001"},
        {"NUMERO ITENS", nada, "3"},
    };
    for (const Caso &c : casos) {
        DadosImpressaoPedido d = dadosPedido();
        c.prepara(d);
        LinhaLayout l = campo(c.nome, 0, 0, c.tamanho);
        l.rotulo = S(c.rotulo);
        const QStringList texto =
            imprime({l, configuracao("Qtd. De Itens", 5), configuracao("ImpProdTroca", 0, true)}, d);
        EXPECT_EQ(texto.value(0), S(c.texto)) << c.nome;
    }
}

// The rows naming the amount in words take its pieces in layout order, each at its own width.
TEST(ImpressaoPedido, ValorPorExtensoNasLinhasDoLayout)
{
    using Linhas = std::vector<std::pair<const char *, int>>; // name, width
    struct Caso
    {
        const char *total;
        Linhas linhas;
        std::vector<const char *> texto;
        bool incompleto;
    };
    const Linhas extenso20 = {{"Extenso 1", 20}, {"Extenso 2", 20}, {"Extenso 3", 20}};
    const Caso casos[] = {
        {"250.37",
         extenso20,
         {"DUZENTOS E CINQUENTA", "REAIS , TRINTA E SET", "E CENTAVOS***********"},
         false},
        {"250.37",
         {{"Extenso 1", 30}, {"Extenso 2", 30}, {"Extenso 3", 30}},
         {"DUZENTOS E CINQUENTA REAIS , T", "RINTA E SETE CENTAVOS**********",
          "*******************************"},
         false},
        {"250.37",
         {{"Extenso 1", 70}, {"Extenso 2", 70}, {"Extenso 3", 70}},
         {"DUZENTOS E CINQUENTA REAIS , TRINTA E SETE CENTAVOS********************",
          "***********************************************************************",
          "***********************************************************************"},
         false},
        {"250.37",
         {{"Valor por Extenso", 70}},
         {"DUZENTOS E CINQUENTA REAIS , TRINTA E SETE CENTAVOS********************"},
         false},
        // What does not fit is said, not dropped unseen.
        {"250.37", {{"Valor por Extenso", 20}}, {"DUZENTOS E CINQUENTA"}, true},
        {"250.37",
         {{"Extenso 1", 30}, {"Extenso 2", 20}},
         {"DUZENTOS E CINQUENTA REAIS , T", "RINTA E SETE CENTAVO"},
         true},
        // The line goes by the row's place, not by the number in its name; a fourth row gets nothing.
        {"250.37",
         {{"Extenso 3", 20}, {"Extenso 1", 20}, {"Valor por Extenso", 20}, {"Extenso 4", 20}},
         {"DUZENTOS E CINQUENTA", "REAIS , TRINTA E SET", "E CENTAVOS***********", ""},
         false},
        // No total, no words: the rows print nothing and stop nothing.
        {"0", {{"Valor por Extenso", 20}, {"Extenso 1", 20}}, {"", ""}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linhas.front().first);
        DadosImpressaoPedido d = dadosPedido();
        d.totalPedido = D(c.total);
        std::vector<LinhaLayout> layout;
        for (const auto &[nome, largura] : c.linhas)
            layout.push_back(campo(nome, layout.empty() ? 0 : 1, 0, largura));
        layout.push_back(configuracao("Qtd. De Itens", 5));
        ResultadoImpressaoPedido r;
        const QStringList texto = imprime(layout, d, &r);
        for (std::size_t i = 0; i < c.texto.size(); ++i)
            EXPECT_EQ(texto.value(qsizetype(i)), S(c.texto[i])) << c.total << " " << i;
        ASSERT_EQ(r.avisos.size(), c.incompleto ? 1u : 0u) << c.total;
        if (c.incompleto) {
            EXPECT_EQ(r.avisos[0].texto, kMsgExtensoIncompleto);
        }
    }
}

TEST(ImpressaoPedido, TrocaSoComImpProdTroca)
{
    // Without the row the exchange order is neither printed, counted nor named.
    std::vector<LinhaLayout> layout = layoutPedido(5);
    layout.pop_back();
    layout.insert(layout.begin() + 3, campo("NUMERO ITENS", 0, 30));
    layout.insert(layout.begin() + 4, campo("CODPEDIDOTROCA", 0, 32));
    DadosImpressaoPedido d = dadosPedido();
    d.codPedidoTroca = S("00000077");
    const QStringList texto = imprime(layout, d);
    const QStringList esperado = {S("PEDIDO  1234  123.456.789-09  2"), S("CANETA AZU      3,00 "),
                                  S("LAPIS           0,75 "), S("      5,75  5,75")};
    EXPECT_EQ(texto, esperado) << texto.join(S("|")).toStdString();
}

TEST(ImpressaoPedido, OrdemDeImpressao)
{
    struct Caso
    {
        int ordem;
        const char *descricoes;
    };
    // As given, by code, description, reference, location code and location name; the exchange last.
    const Caso casos[] = {{0, "LAPIS|CANETA|BORRACHA|TROCA"}, {1, "BORRACHA|CANETA|LAPIS|TROCA"},
                          {2, "BORRACHA|CANETA|LAPIS|TROCA"}, {3, "CANETA|BORRACHA|LAPIS|TROCA"},
                          {4, "LAPIS|BORRACHA|CANETA|TROCA"}, {5, "CANETA|BORRACHA|LAPIS|TROCA"},
                          {6, "LAPIS|CANETA|BORRACHA|TROCA"}};
    DadosImpressaoPedido d = dadosPedido();
    const auto com = [](const char *descricao, const char *cod, const char *ref, const char *local,
                        const char *nomeLocal, bool troca = false) {
        ItemImpressaoPedido i = item(descricao, "1", "1", troca);
        i.fontes[S("PEDIDOI")] = {{{S("CODPROD"), S(cod)}}};
        i.fontes[S("PRODUTO")][0][S("REFERENCIA")] = S(ref);
        i.fontes[S("PRODUTO")][0][S("CODLOCAL")] = S(local);
        i.fontes[S("LOCPROD")] = {{{S("DESCRICAO"), S(nomeLocal)}}};
        return i;
    };
    d.itens = {com("LAPIS", "000030", "R3", "01", "PRATELEIRA C"),
               com("TROCA", "000001", "R0", "00", "A", true),
               com("CANETA", "000020", "R1", "03", "PRATELEIRA A"),
               com("BORRACHA", "000010", "R2", "02", "PRATELEIRA B")};
    for (const Caso &c : casos) {
        std::vector<LinhaLayout> layout = {
            produto(dado("Descricao", "Produto", "Descricao", 1, 0)), configuracao("Qtd. De Itens", 5),
            configuracao("ImpProdTroca", 0, true), configuracao("Ordem de Impressão", c.ordem)};
        QStringList texto = imprime(layout, d);
        texto.removeAll(QString());
        EXPECT_EQ(texto.join(S("|")), S(c.descricoes)) << c.ordem;
    }
}

TEST(ImpressaoPedido, LimitesDeConveniosEColunas)
{
    struct Caso
    {
        int convenios, colunas;
        const char *aviso;
        const char *convenio100;
    };
    const Caso casos[] = {
        {100, 101, "", "C100 - 1,00"},
        {101, 101, "O pedido tem 101 convênios; somente os 100 primeiros podem ser impressos.",
         "C100 - 1,00"},
        {1, 102, "O layout tem 102 colunas de produto; somente as 101 primeiras são impressas.", ""},
    };
    for (const Caso &c : casos) {
        DadosImpressaoPedido d = dadosPedido();
        d.itens.resize(1);
        d.imprimeConveniosPedido = true;
        for (int i = 1; i <= c.convenios; ++i)
            d.convenios << FLinhaConvenio(S("C") + QString::number(i), D("1"));
        std::vector<LinhaLayout> layout = {campo("CONVENIO100", 0, 0)};
        for (int i = 0; i < c.colunas; ++i) {
            LinhaLayout col = produto(campo("CAMPOLIVRE", i == 0 ? 1 : 0, 0));
            col.tipo = S("A");
            col.tabela = S("PedidoI");
            col.campo = S("QUANTIDADE");
            col.rotulo.clear();
            layout.push_back(col);
            layout.back().nome = S("MARCA TROCA");
            layout.back().tipo.clear();
        }
        layout.back().nome = S("CAMPOLIVRE"); // beyond the room: never printed
        layout.back().tipo.clear();
        layout.push_back(configuracao("Qtd. De Itens", 5));
        ResultadoImpressaoPedido r;
        const QStringList texto = imprime(layout, d, &r);
        EXPECT_EQ(texto.value(0), S(c.convenio100)) << c.convenios;
        if (*c.aviso) {
            ASSERT_EQ(r.avisos.size(), 1u) << c.convenios;
            EXPECT_EQ(r.avisos[0].texto, S(c.aviso));
        } else {
            EXPECT_TRUE(r.avisos.empty()) << c.convenios;
        }
    }
}

TEST(ImpressaoPedido, CampoLivreExpandidoEmNegrito)
{
    struct Caso
    {
        const char *nome;
        QByteArray esperado;
        bool codigos;
    };
    const Caso casos[] = {{"CAMPOLIVREEXP1",
                           QByteArray("\x1bW\x01\x1b"
                                      "E  PROMOCAO\x1bW\x00\x1b"
                                      "F",
                                      18),
                           true},
                          {"CampoLivreExp",
                           QByteArray("\x1bW\x01\x1b"
                                      "E  PROMOCAO\x1bW\x00\x1b"
                                      "F",
                                      18),
                           true},
                          {"CAMPOLIVRE1", QByteArray("  PROMOCAO"), false}};
    for (const Caso &c : casos) {
        QTemporaryDir dir;
        impressao::TPrintFast pf;
        pf.PrinterPort = dir.filePath(S("impressora.prn"));
        ASSERT_TRUE(pf.FIniciaImpressao());
        LinhaLayout l = campo(c.nome, 0, 2);
        l.rotulo = S(" PROMOCAO ");
        PImprimeTabulacaoPDV(pf, {l, configuracao("Qtd. De Itens", 5)}, dadosPedido());
        pf.PFinaliza();
        QFile f(pf.PrinterPort);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nome;
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.contains(c.esperado)) << c.nome << ": " << bytes.toHex().toStdString();
        EXPECT_EQ(bytes.contains(QByteArray("\x1bW\x01", 3)), c.codigos) << c.nome;
    }
}

TEST(ImpressaoPedido, NumeroDoBancoNaLinhaDeDados)
{
    struct Caso
    {
        const char *valor;
        int tamanho, decimais;
        const char *texto;
    };
    // The database's text of a number has a decimal point; no thousands are read into it.
    const Caso casos[] = {{"12.50", 0, 2, "12,50"},      {"1234.5", 10, 2, "  1.234,50"},
                          {"", 6, 2, "  0,00"},          {"7", 0, 0, "7"},
                          {"0.125", 0, 3, "0,125"},      {"-3.5", 0, 1, "-3,5"},
                          {"1.234,50", 0, 2, "1.234,50"}};
    for (const Caso &c : casos) {
        DadosImpressaoPedido d = dadosPedido();
        d.enceFatEncontrado = true;
        d.fontes[S("ENCEFAT")] = {{{S("VLRDINHEIRO"), S(c.valor)}}};
        LinhaLayout l = dado("Dinheiro", "EnceFat", "VlrDinheiro", 0, 0, c.tamanho);
        l.decimais = c.decimais;
        EXPECT_EQ(imprime({l, configuracao("Qtd. De Itens", 5)}, d).value(0), S(c.texto)) << c.valor;
    }
}

// The order's titles print on the first page only; the term's worked-out instalments on every page.
TEST(ImpressaoPedido, ParcelasDoPrazoEmTodasAsPaginas)
{
    for (const bool todas : {false, true}) {
        DadosImpressaoPedido d = dadosPedido();
        d.receber.linhas = {{S("1"), S("10/04/2026"), S("12,50")}};
        d.receberEmTodasPaginas = todas;
        std::vector<LinhaLayout> layout = layoutPedido(2);
        layout.insert(layout.begin() + 3, campo("Vencimento 1", 1, 0));
        const QStringList texto = imprime(layout, d);
        EXPECT_EQ(texto.count(S("10/04/2026")), todas ? 2 : 1) << texto.join(S("|")).toStdString();
    }
}
