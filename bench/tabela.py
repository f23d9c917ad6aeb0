#!/usr/bin/env python3
"""Prints each figure of the benchmarks beside its anchor and the ratio.

tabela.py EMBUTIDO.json [SERVIDOR.json]: the JSON outputs of corvane_bench (--benchmark_out), the
second from the pass through the server. A figure is the median when the benchmark repeats; a
paired benchmark gives both sides in its counters (nossa_ms, direta_ms) and the median of its pairs'
ratios (razao), which is the ratio printed for it.
"""
import json
import sys

# (what, figure, anchor, the anchor's nature): a name, or (name, counter).
LINHAS = [
    ("Início do encerramento, 40 turnos antes", "BM_IniciaEncerramentoHistorico/40",
     "BM_IniciaEncerramentoHistorico/0", "nenhum antes"),
    ("Início do encerramento, 40 turnos antes", "BM_IniciaEncerramentoHistorico/40",
     "BM_VendasBicosApiDireta/40", "somas dos bicos, comando puro"),
    ("Impressão dos 8 caixas, 40 turnos antes", "BM_ImprimeCaixasHistorico/40",
     "BM_ImprimeCaixasHistorico/0", "nenhum antes"),
    ("Comparação do encerramento, 40 turnos antes", "BM_ComparaEncerramentoHistorico/40",
     "BM_ComparaEncerramentoHistorico/0", "nenhum antes"),
    ("Livro LMC do dia, 24 meses antes", "BM_LivroLmcDoDia/24/0", "BM_LivroLmcDoDia/0/0", "um mês só"),
    ("Livro LMC, mês todo, 24 meses antes", "BM_LivroLmcDoDia/24/1", "BM_LivroLmcDoDia/0/1", "um mês só"),
    ("Livro LMC do dia, 24 meses antes", "BM_LivroLmcDoDia/24/0", "BM_LivroLmcApiDireta/24/0",
     "leituras dos fechamentos, comando puro"),
    ("Kardex do combustível, um ano", "BM_KardexCombustivelAno", "BM_KardexCombustivelAnoApiDireta",
     "comando puro"),
    ("Pesquisa de cliente \"MARIA\"", "BM_ClientePrefixoMaria", "BM_ClientePrefixoMariaApiDireta",
     "comando puro"),
    ("Pesquisa de cliente por código", "BM_ClienteCodigo", "BM_ClienteCodigoApiDireta", "comando puro"),
    ("Pesquisa de cliente, contido \"SOUZA\"", "BM_ClienteContido", "BM_ClienteContidoApiDireta",
     "comando puro"),
    ("Pesquisa de cliente, nada digitado", "BM_ClienteVazio500", "BM_ClienteVazio500ApiDireta",
     "comando puro"),
    ("Produto por código", "BM_ProdutoPorCodigo", "BM_ProdutoPorCodigoApiDireta", "comando puro"),
    ("Produto por referência", "BM_ProdutoPorReferencia", "BM_ProdutoPorReferenciaApiDireta",
     "comando puro"),
    ("Produto inexistente", "BM_ProdutoInexistente", "BM_ProdutoInexistenteApiDireta", "comando puro"),
    ("Razão, transação de 1 gravação", ("BM_RazaoPareado/1", "nossa_ms"), ("BM_RazaoPareado/1", "direta_ms"),
     "procedimento puro, pareado"),
    ("Razão, transação de 10 gravações", ("BM_RazaoPareado/10", "nossa_ms"),
     ("BM_RazaoPareado/10", "direta_ms"), "procedimento puro, pareado"),
    ("Razão, 20.000 gravações desfeitas", "BM_FGrava_MvGeral/20000", "BM_PGravaMvGeralApiDireta/20000",
     "procedimento puro"),
    ("Retroativa, 1.000 linhas depois", ("BM_RetroativoPareado/1000", "nossa_ms"),
     ("BM_RetroativoPareado/1000", "direta_ms"), "procedimento puro, pareado"),
    ("Retroativa, 5.000 linhas depois", ("BM_RetroativoPareado/5000", "nossa_ms"),
     ("BM_RetroativoPareado/5000", "direta_ms"), "procedimento puro, pareado"),
    ("Retroativa, 20.000 linhas depois", ("BM_RetroativoPareado/20000", "nossa_ms"),
     ("BM_RetroativoPareado/20000", "direta_ms"), "procedimento puro, pareado"),
    ("Últimas três entradas, 13 meses, pareado", ("BM_HistoricoUltimasEntradasPareadas/12", "nossa_ms"),
     ("BM_HistoricoUltimasEntradasPareadas/12", "nenhum_ms"), "um mês só, pareado"),
    ("Analítico do encerramento, nenhum turno antes", ("BM_ImprimeAnaliticoHistorico/0", "nossa_ms"),
     ("BM_ImprimeAnaliticoHistorico/0", "nenhum_ms"), "nenhum antes, pareado"),
    ("Analítico do encerramento, 10 turnos antes", ("BM_ImprimeAnaliticoHistorico/10", "nossa_ms"),
     ("BM_ImprimeAnaliticoHistorico/10", "nenhum_ms"), "nenhum antes, pareado"),
    ("Analítico do encerramento, 40 turnos antes", ("BM_ImprimeAnaliticoHistorico/40", "nossa_ms"),
     ("BM_ImprimeAnaliticoHistorico/40", "nenhum_ms"), "nenhum antes, pareado"),
    ("Analítico do encerramento, 200 turnos antes", ("BM_ImprimeAnaliticoHistorico/200", "nossa_ms"),
     ("BM_ImprimeAnaliticoHistorico/200", "nenhum_ms"), "nenhum antes, pareado"),
    ("Primeiro início até o login, banco pronto (meta 1000)", ("BM_PrimeiroInicioProcesso", "pronto_login_ms"),
     ("BM_PrimeiroInicioProcesso", "restauracao_login_ms"), "restauração da cópia, pareado"),
    ("Gráfico dos frentistas do mês, 12 meses antes", "BM_HistoricoGraficoMes/12", "BM_HistoricoGraficoMes/0",
     "um mês só"),
    ("Cupons de um dia do reprocessamento, 12 meses antes", "BM_HistoricoCuponsReprocessaDia/12",
     "BM_HistoricoCuponsReprocessaDia/0", "um mês só"),
    ("Clientes conveniados do mês, 12 meses antes", "BM_HistoricoConveniadosMes/12",
     "BM_HistoricoConveniadosMes/0", "um mês só"),
    ("Seleção do movimento de todos os produtos no mês, 12 meses antes", "BM_HistoricoSelecaoRelKardexMes/12",
     "BM_HistoricoSelecaoRelKardexMes/0", "um mês só"),
    ("Últimas três entradas, 12 meses antes", "BM_HistoricoUltimasEntradas/12",
     "BM_HistoricoUltimasEntradas/0", "um mês só"),
    ("Movimentos de um turno, 12 meses antes", "BM_HistoricoMovimentosDoTurno/12",
     "BM_HistoricoMovimentosDoTurno/0", "um mês só"),
    ("Início até a janela principal pintada", ("BM_InicioProcessoCompleto", "janela_ms"),
     ("BM_JanelaNuaProcesso", "janela_ms"), "janela Qt vazia pintada"),
    ("Início até o login pronto", ("BM_InicioProcessoCompleto", "login_ms"),
     ("BM_InicioProcessoBancoAntesDaJanela", "login_ms"), "banco antes da janela"),
    ("Início até o login (processo inteiro)", "BM_InicioProcessoCompleto", "BM_JanelaNuaProcesso",
     "processo de uma janela Qt vazia"),
    ("Início até o login, banco no servidor", ("BM_InicioProcessoPeloServidor", "login_ms"),
     ("BM_JanelaNuaProcesso", "janela_ms"), "janela Qt vazia pintada"),
    ("Venda de 10 itens digitada e encerrada, mediana", ("BM_VendaDezItensPareada", "nossa_ms"),
     ("BM_VendaDezItensPareada", "direta_ms"), "seus comandos puros, pareado"),
    ("Venda de 10 itens digitada e encerrada, p95", ("BM_VendaDezItensPareada", "nossa_p95_ms"),
     ("BM_VendaDezItensPareada", "direta_p95_ms"), "seus comandos puros, pareado"),
    ("Venda de 10 itens, idas e voltas (meta 30)", ("BM_VendaDezItensPareada", "idas"),
     ("BM_VendaDezItensPareada", "idas_direta"), "seus comandos puros"),
    ("Venda de 10 itens, 4 caixas, linha do NPDV, vendas/s (meta 3x)", ("BM_VendaDezItensEstacoes/4/0/0", "vendas_s"),
     ("BM_VendaDezItensEstacoes/1/0/0", "vendas_s"), "1 caixa"),
    ("Venda de 10 itens, 4 caixas, linha do NPDV, p95 (meta 50 ms)", ("BM_VendaDezItensEstacoes/4/0/0", "nossa_p95_ms"),
     ("BM_VendaDezItensEstacoes/1/0/0", "nossa_p95_ms"), "1 caixa"),
    ("Venda de 10 itens, 4 caixas, linha do NPDV, idas e voltas", ("BM_VendaDezItensEstacoes/4/0/0", "idas"),
     ("BM_VendaDezItensEstacoes/1/0/0", "idas"), "1 caixa"),
    ("Venda de 10 itens, 4 caixas, gerador, vendas/s (meta 3x)", ("BM_VendaDezItensEstacoes/4/1/0", "vendas_s"),
     ("BM_VendaDezItensEstacoes/1/1/0", "vendas_s"), "1 caixa"),
    ("Venda de 10 itens, 4 caixas, gerador, p95 (meta 50 ms)", ("BM_VendaDezItensEstacoes/4/1/0", "nossa_p95_ms"),
     ("BM_VendaDezItensEstacoes/1/1/0", "nossa_p95_ms"), "1 caixa"),
    ("Venda de 10 itens, 4 caixas, gerador, idas e voltas", ("BM_VendaDezItensEstacoes/4/1/0", "idas"),
     ("BM_VendaDezItensEstacoes/1/1/0", "idas"), "1 caixa"),
    ("Venda de 10 itens, 4 caixas, linha do NPDV, vendas/s", ("BM_VendaDezItensEstacoes/4/0/0", "vendas_s"),
     ("BM_VendaDezItensEstacoes/4/0/1", "vendas_s"), "4 caixas, produtos próprios"),
    ("Venda de 10 itens, 4 caixas, gerador, vendas/s", ("BM_VendaDezItensEstacoes/4/1/0", "vendas_s"),
     ("BM_VendaDezItensEstacoes/4/1/1", "vendas_s"), "4 caixas, produtos próprios"),
    ("Venda de 10 itens paga por depósito, 4 caixas, vendas/s (meta 3x)",
     ("BM_VendaDezItensEstacoes/4/0/3", "vendas_s"), ("BM_VendaDezItensEstacoes/1/0/3", "vendas_s"), "1 caixa"),
    ("Venda de 10 itens paga por depósito, 4 caixas, p95 (meta 50 ms)",
     ("BM_VendaDezItensEstacoes/4/0/3", "nossa_p95_ms"), ("BM_VendaDezItensEstacoes/4/0/0", "nossa_p95_ms"),
     "4 caixas, dinheiro"),
    ("Venda de 10 itens, 4 caixas em bancos separados, vendas/s", ("BM_VendaDezItensEstacoes/4/0/2", "vendas_s"),
     ("BM_VendaDezItensEstacoes/1/0/0", "vendas_s"), "1 caixa (o teto do servidor)"),
    ("Faturamento de 50 itens", ("BM_FaturamentoPareado50Itens/0", "nossa_ms"),
     ("BM_FaturamentoPareado50Itens/0", "direta_ms"), "seus comandos puros, pareado"),
    ("Faturamento de 50 itens, idas e voltas", ("BM_FaturamentoPareado50Itens/0", "idas"),
     ("BM_FaturamentoPareado50Itens/0", "idas_direta"), "seus comandos puros"),
    ("Cancelamento do faturamento de 50 itens", ("BM_FaturamentoPareado50Itens/1", "nossa_ms"),
     ("BM_FaturamentoPareado50Itens/1", "direta_ms"), "seus comandos puros, pareado"),
    ("Cancelamento de 50 itens, idas e voltas", ("BM_FaturamentoPareado50Itens/1", "idas"),
     ("BM_FaturamentoPareado50Itens/1", "idas_direta"), "seus comandos puros"),
    ("NF-e de fornecedor, 300 itens: validada, mapeada, importada e finalizada",
     ("BM_ImportaNFeTrezentosItens", "total_ms"), ("BM_ImportaNFeTrezentosItens", "meta_ms"),
     "meta (3 s embutido, 6 s pelo servidor)"),
    ("  validação do arquivo (esquema, assinatura, protocolo)", ("BM_ImportaNFeTrezentosItens", "validacao_ms"),
     ("BM_ImportaNFeTrezentosItens", "total_ms"), "total"),
    ("  mapeamento (fornecedor, CFOPs, vínculos)", ("BM_ImportaNFeTrezentosItens", "mapeamento_ms"),
     ("BM_ImportaNFeTrezentosItens", "total_ms"), "total"),
    ("  importação (cadastros, cabeçalho e itens numa unidade)", ("BM_ImportaNFeTrezentosItens", "importacao_ms"),
     ("BM_ImportaNFeTrezentosItens", "total_ms"), "total"),
    ("  finalização da entrada", ("BM_ImportaNFeTrezentosItens", "finalizacao_ms"),
     ("BM_ImportaNFeTrezentosItens", "total_ms"), "total"),
    ("NF-e de 50 itens montada, assinada e validada, biblioteca", "BM_AssinaNFeBiblioteca",
     "BM_AssinaNFeXmlsec1", "xmlsec1 --sign e xmllint --schema"),
    ("NF-e de 50 itens montada, assinada e validada, programa assinador", "BM_AssinaNFePrograma",
     "BM_AssinaNFeXmlsec1", "xmlsec1 --sign e xmllint --schema"),
    ("Fórmula de relatório de 40 nós, 100.000 linhas", "BM_FormulaRelatorio40Nos", "BM_FormulaRelatorio40NosDireta",
     "a mesma conta em C++"),
    ("Fluxo de caixa analítico, 50.000 títulos e 10.000 cheques, coletado e impresso",
     ("BM_FluxoAnaliticoCinquentaMil", "total_ms"), ("BM_FluxoAnaliticoCinquentaMil", "meta_ms"), "meta (5 s)"),
    ("Esquema completo criado do nada", "BM_CriaEsquemaCompleto", ("BM_CriaEsquemaCompleto", "meta_ms"),
     "meta (30 s)"),
    ("Banco da versão anterior (cópia restaurada) atualizado", "BM_AtualizaBancoAnterior/0",
     "BM_CriaEsquemaCompleto", "esquema criado do nada"),
    ("Banco dos passos do início atualizado", "BM_AtualizaBancoAnterior/1", "BM_CriaEsquemaCompleto",
     "esquema criado do nada"),
    ("Sintegra do mês, 30.000 cupons em 4 ECFs, 3.000 notas emitidas, até o arquivo", "BM_GeraSintegraMes/30000",
     "BM_GeraSintegraMes/15000", "metade do mês"),
    ("Sintegra do mês, 60.000 cupons, 6.000 notas emitidas, até o arquivo", "BM_GeraSintegraMes/60000",
     "BM_GeraSintegraMes/30000", "o mês normal"),
    ("Sintegra do mês, µs por cupom, 30.000 cupons (linear: razão 1 ± 0,15)",
     ("BM_GeraSintegraMes/30000", "us_por_cupom"), ("BM_GeraSintegraMes/15000", "us_por_cupom"), "metade do mês"),
    ("Sintegra do mês, µs por cupom, 60.000 cupons (linear: razão 1 ± 0,15)",
     ("BM_GeraSintegraMes/60000", "us_por_cupom"), ("BM_GeraSintegraMes/30000", "us_por_cupom"), "o mês normal"),
]

ESCALA = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def normal(nome):
    """The name without the run's options ("iterations:1", "real_time", "repeats:5" ...)."""
    partes = [p for p in nome.split("/") if ":" not in p and not p.endswith("_time")]
    return "/".join(partes)


def le(arquivo):
    """name -> (ms, counters), the median of the repeated ones."""
    with open(arquivo, encoding="utf-8") as f:
        dados = json.load(f)
    r = {}
    for b in dados.get("benchmarks", []):
        if b.get("error_occurred"):
            continue
        nome = normal(b.get("run_name", b["name"]))
        agregado = b.get("aggregate_name")
        if agregado and agregado != "median":
            continue
        if not agregado and nome in r:
            continue
        ms = b["real_time"] * ESCALA.get(b.get("time_unit", "ns"), 1e-6)
        r[nome] = (ms, b)
    return r


def valor(medidas, chave):
    if isinstance(chave, tuple):
        nome, contador = chave
        m = medidas.get(nome)
        return m[1].get(contador) if m else None
    m = medidas.get(chave)
    return m[0] if m else None


def razao_pares(medidas, figura, ancora):
    """The pairs' own ratio of a paired benchmark whose two sides are its counters."""
    if isinstance(figura, tuple) and isinstance(ancora, tuple) and figura[0] == ancora[0]:
        m = medidas.get(figura[0])
        if m:
            return m[1].get("razao")
    return None


def texto(ms):
    if ms is None:
        return "-"
    return f"{ms:.3f}" if ms < 10 else f"{ms:.1f}"


def tabela(titulo, medidas):
    linhas = []
    for oque, figura, ancora, natureza in LINHAS:
        f, a = valor(medidas, figura), valor(medidas, ancora)
        if f is None and a is None:
            continue
        r = razao_pares(medidas, figura, ancora)
        razao = f"{r:.2f}" if r else f"{f / a:.2f}" if f is not None and a else "-"
        linhas.append((oque, texto(f), natureza, texto(a), razao))
    if not linhas:
        return
    cab = ("Medida", "ms", "Âncora", "ms", "razão")
    larg = [max(len(c), *(len(l[i]) for l in linhas)) for i, c in enumerate(cab)]
    print(f"\n{titulo}")
    print("  ".join(c.ljust(larg[i]) if i in (0, 2) else c.rjust(larg[i]) for i, c in enumerate(cab)))
    print("  ".join("-" * n for n in larg))
    for l in linhas:
        print("  ".join(v.ljust(larg[i]) if i in (0, 2) else v.rjust(larg[i]) for i, v in enumerate(l)))


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    tabela("Banco embutido", le(sys.argv[1]))
    if len(sys.argv) > 2:
        tabela("Pelo servidor", le(sys.argv[2]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
