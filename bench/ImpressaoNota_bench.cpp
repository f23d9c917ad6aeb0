// The invoices of a 200-item order printed by their layout to the previewing text engine (goal: under
// 0.2 s).
#include "billing/impressao/ImpressaoNota.h"
#include "printing/PrintFast.h"

#include <benchmark/benchmark.h>

namespace {

using faturamento::FLinhaDe;

cadastros::LinhaLayout linha(const char *nome, int avanco, int coluna, int tamanho = 0, int decimais = 0,
                             bool item = false)
{
    cadastros::LinhaLayout l;
    l.nome = QString::fromUtf8(nome);
    l.linha = avanco;
    l.coluna = coluna;
    l.tamanho = tamanho;
    l.decimais = decimais;
    l.tipo = QStringLiteral("M");
    l.dadoProduto = item ? QStringLiteral("S") : QStringLiteral("N");
    l.selecionadoImpresso = QStringLiteral("S");
    l.fixo = QStringLiteral("N");
    return l;
}

cadastros::LinhaLayout dado(const char *nome, const char *tabela, const char *campo, int avanco, int coluna,
                            int tamanho = 0, int decimais = 0, bool item = false)
{
    cadastros::LinhaLayout l = linha(nome, avanco, coluna, tamanho, decimais, item);
    l.tipo = QStringLiteral("A");
    l.tabela = QString::fromUtf8(tabela);
    l.campo = QString::fromUtf8(campo);
    return l;
}

cadastros::LinhaLayout parametro(const char *nome, int tamanho)
{
    cadastros::LinhaLayout l = linha(nome, 0, 0, tamanho);
    l.selecionadoImpresso = QStringLiteral("N");
    l.fixo = QStringLiteral("S");
    return l;
}

faturamento::DadosImpressaoNota dados()
{
    faturamento::DadosImpressaoNota d;
    d.layout = {linha("Numero Nota Fiscal", 0, 60),
                linha("X DA SAIDA", 1, 10),
                linha("PRAZO DE PAGAMENTO", 0, 30),
                dado("Cliente", "CLIENTE", "NOME", 1, 2, 40),
                linha("CGC/CPF FORMATADO", 0, 45),
                linha("CIDADE DE ENTREGA", 1, 2),
                dado("Codigo", "NFSAIDI", "CODPROD", 2, 2, 6, 0, true),
                linha("DESCRICAO AVULSA", 0, 10, 30, 0, true),
                dado("Qtde", "NFSAIDI", "QUANTIDADE", 0, 42, 8, 2, true),
                linha("Valor Unitario", 0, 52, 10, 2, true),
                linha("Valor Total", 0, 64, 12, 2, true),
                linha("Valor dos Produtos", 1, 64, 12, 2),
                linha("TOTAL QUANTIDADE", 0, 40, 10, 2),
                linha("Extenso 1", 1, 2, 60),
                linha("Extenso 2", 1, 2, 60),
                linha("Numero Duplicata 1", 1, 2),
                linha("Vencimento 1", 0, 16),
                linha("Valor 1", 0, 28, 12),
                parametro("Qtd. De Itens", 24),
                parametro("Linhas Entre NF", 4)};
    d.dataMovimento = QDate(2026, 12, 31);
    d.tabelas[QStringLiteral("CLIENTE")] = {
        FLinhaDe({{QStringLiteral("NOME"), QStringLiteral("POSTO E CONVENIENCIA LTDA")},
                  {QStringLiteral("CGCCPF"), QStringLiteral("12345678000195")},
                  {QStringLiteral("PESSOA_FJ"), QStringLiteral("J")},
                  {QStringLiteral("CODCIDADEENT"), QStringLiteral("00001")}})};
    d.tabelas[QStringLiteral("CIDADES")] = {FLinhaDe({{QStringLiteral("CODCIDADE"), QStringLiteral("00001")},
                                                      {QStringLiteral("CIDADE"), QStringLiteral("RECIFE")}})};
    d.tabelas[QStringLiteral("CDOPERC")] = {FLinhaDe({{QStringLiteral("TPOPERACAO"), QStringLiteral("1")}})};
    // 200 items, 20 to an invoice as the invoicing splits them.
    for (int n = 0; n < 10; ++n) {
        faturamento::NotaImpressao nota;
        nota.nfsaidc = FLinhaDe({{QStringLiteral("NUMNF"), QString::number(100 + n)},
                                 {QStringLiteral("CODPRAZO"), QString()},
                                 {QStringLiteral("TOTALNF"), Decimal(494)},
                                 {QStringLiteral("TIPOFRETE"), QStringLiteral("1")}});
        for (int i = 1; i <= 20; ++i) {
            faturamento::ItemImpressao it;
            const QString cod = QString::number(n * 20 + i).rightJustified(6, QLatin1Char('0'));
            it.item = FLinhaDe({{QStringLiteral("CODPROD"), cod},
                                {QStringLiteral("QUANTIDADE"), Decimal(2)},
                                {QStringLiteral("PRECOUNIT"), Decimal::doTexto(u"12.35")},
                                {QStringLiteral("DESCONTOVLR"), Decimal()},
                                {QStringLiteral("TOTALRATEADO"), Decimal::doTexto(u"24.70")}});
            it.produto = FLinhaDe(
                {{QStringLiteral("CODPROD"), cod},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("PRODUTO DE TESTE COM DESCRICAO LONGA ") + cod},
                 {QStringLiteral("TIPOPROD"), QStringLiteral("N")}});
            nota.itens.push_back(it);
        }
        d.notas.push_back(nota);
    }
    d.titulos = {{QStringLiteral("00000100-A"), QDate(2027, 1, 30), Decimal(4940), Decimal()}};
    return d;
}

void BM_ImprimeNotas200Itens(benchmark::State &state)
{
    const faturamento::DadosImpressaoNota d = dados();
    for (auto _ : state) {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.PageHeader = false;
        pf.PageWidth = 1000;
        if (!pf.FIniciaImpressao()) {
            state.SkipWithError("a impressão não começou");
            break;
        }
        faturamento::SaidaPrintFast saida(pf);
        faturamento::PImprimeNota(saida, d);
        pf.PFinaliza();
        if (pf.textoPreview().size() < 200) {
            state.SkipWithError("a impressão não saiu como esperado");
            break;
        }
        benchmark::DoNotOptimize(pf.textoPreview());
    }
}
BENCHMARK(BM_ImprimeNotas200Itens)->Unit(benchmark::kMillisecond);

} // namespace
