// A 50-item counter order printed by its layout to the previewing text engine (goal: under 50 ms).
#include "pdv/impressao/ImpressaoPedido.h"
#include "printing/PrintFast.h"

#include <benchmark/benchmark.h>

namespace {

pdv::LinhaLayout linha(const char *nome, int avanco, int coluna, int tamanho = 0, int decimais = 0)
{
    pdv::LinhaLayout l;
    l.nome = QString::fromUtf8(nome);
    l.linha = avanco;
    l.coluna = coluna;
    l.tamanho = tamanho;
    l.decimais = decimais;
    return l;
}

pdv::LinhaLayout dado(const char *nome, const char *tabela, const char *campo, int avanco, int coluna,
                      int tamanho = 0)
{
    pdv::LinhaLayout l = linha(nome, avanco, coluna, tamanho);
    l.tipo = QStringLiteral("A");
    l.tabela = QString::fromUtf8(tabela);
    l.campo = QString::fromUtf8(campo);
    return l;
}

pdv::LinhaLayout configuracao(const char *nome, int tamanho)
{
    pdv::LinhaLayout l = linha(nome, 0, 0, tamanho);
    l.selecionado = false;
    l.fixo = true;
    return l;
}

std::vector<pdv::LinhaLayout> layout()
{
    std::vector<pdv::LinhaLayout> l;
    l.push_back(linha("CAMPOLIVRE1", 0, 0));
    l.back().rotulo = QStringLiteral("PEDIDO DE VENDA");
    l.push_back(dado("Pedido", "PedidoC", "CodPedido", 0, 40));
    l.push_back(dado("Cliente", "Cliente", "Nome", 1, 0, 40));
    l.push_back(dado("Documento", "Cliente", "CGCCPF", 0, 42));
    l.push_back(linha("Data Emissao", 0, 64));
    for (pdv::LinhaLayout c :
         {dado("Codigo", "PedidoI", "CodProd", 1, 0), dado("Descricao", "Produto", "Descricao", 0, 7, 30),
          dado("Quantidade", "PedidoI", "Quantidade", 0, 38, 8), linha("VALOR UNITARIO", 0, 48, 10, 2),
          linha("TOTAL ITEM", 0, 59, 12, 2), linha("LOTE SIMPLES", 0, 72)}) {
        c.dadoProduto = true;
        l.push_back(c);
    }
    l.push_back(linha("Avanço Produtos", 0, 0));
    for (pdv::LinhaLayout c :
         {linha("Total Pedido", 1, 59, 12, 2), linha("Extenso 1", 1, 0, 60), linha("Extenso 2", 1, 0, 60),
          linha("FORMA DE PAGAMENTO", 1, 0, 30), linha("Numero Duplicata 1", 1, 0),
          linha("Vencimento 1", 0, 12), linha("Valor 1", 0, 24, 12)}) {
        c.dadoUltimaPagina = true;
        l.push_back(c);
    }
    l.push_back(configuracao("Qtd. De Itens", 20));
    l.push_back(configuracao("Qtd. De Itens Rodape", 2));
    l.push_back(configuracao("Tamanho da Linha", 80));
    return l;
}

pdv::DadosImpressaoPedido dados()
{
    pdv::DadosImpressaoPedido d;
    d.fontes[QStringLiteral("PEDIDOC")] = {{{QStringLiteral("CODPEDIDO"), QStringLiteral("00001234")}}};
    d.fontes[QStringLiteral("CLIENTE")] = {
        {{QStringLiteral("NOME"), QStringLiteral("POSTO E CONVENIENCIA LTDA")},
         {QStringLiteral("CGCCPF"), QStringLiteral("12345678000195")},
         {QStringLiteral("PESSOA_FJ"), QStringLiteral("J")}}};
    Decimal total;
    for (int i = 1; i <= 50; ++i) {
        pdv::ItemImpressaoPedido it;
        const QString cod = QString::number(i).rightJustified(6, QLatin1Char('0'));
        it.fontes[QStringLiteral("PEDIDOI")] = {
            {{QStringLiteral("CODPROD"), cod}, {QStringLiteral("QUANTIDADE"), QStringLiteral("2")}}};
        it.fontes[QStringLiteral("PRODUTO")] = {
            {{QStringLiteral("DESCRICAO"), QStringLiteral("PRODUTO DE TESTE ") + cod}}};
        it.quantidade = Decimal(2);
        it.precoUnit = Decimal::doTexto(u"12.35");
        if (i % 5 == 0)
            it.lotes = {{QStringLiteral("L") + cod, Decimal(2)}};
        total = total + it.quantidade * it.precoUnit;
        d.itens.push_back(it);
    }
    d.totalPedido = total;
    d.totalLiq = total;
    d.dataEmissao = QStringLiteral("31/12/2026");
    d.formaPagamento = QStringLiteral("A VISTA");
    d.receber.linhas = {{QStringLiteral("000012341"), QStringLiteral("A VISTA"), QStringLiteral("1.235,00")}};
    return d;
}

void BM_ImprimePedido50Itens(benchmark::State &state)
{
    const std::vector<pdv::LinhaLayout> l = layout();
    const pdv::DadosImpressaoPedido d = dados();
    for (auto _ : state) {
        impressao::TPrintFast pf;
        pf.Preview = true;
        if (!pf.FIniciaImpressao()) {
            state.SkipWithError("a impressão não começou");
            break;
        }
        const pdv::ResultadoImpressaoPedido r = pdv::PImprimeTabulacaoPDV(pf, l, d);
        pf.PFinaliza();
        if (r.paginas != 3 || pf.textoPreview().isEmpty()) {
            state.SkipWithError("a impressão não saiu como esperado");
            break;
        }
        benchmark::DoNotOptimize(pf.textoPreview());
    }
}
BENCHMARK(BM_ImprimePedido50Itens)->Unit(benchmark::kMillisecond);

} // namespace
