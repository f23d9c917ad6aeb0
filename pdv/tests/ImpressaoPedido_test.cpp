#include "pdv/printing/ImpressaoPedido.h"
#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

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
