// The counter's day totals of a month: 10,000 closed orders with their closings and 30,000 payments
// (a receivable title per order settled in three parts, one on its issue day), printed whole with
// the sequence check, the returns and the cash closing. The database is generated once and kept
// beside the benchmark program.
#include "bench/BancoGerado.h"
#include "pdv/relatorios/TotaisDia.h"
#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <benchmark/benchmark.h>

namespace {

const char *kGeraMes =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE P VARCHAR(8); DECLARE C VARCHAR(8); DECLARE D DATE; "
    "BEGIN "
    "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, MAPAVENDA, DEVVENDA) VALUES ('001', "
    "'VENDA', "
    "'2', 'S', 'S', 'N'); "
    "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, MAPAVENDA, DEVVENDA) VALUES ('002', "
    "'DEVOLUCAO', '1', 'S', 'N', 'S'); "
    "WHILE (I <= 1000) DO BEGIN "
    "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (LPAD(:I, 8, '0'), 'CLIENTE ' || :I); I = I + 1; END "
    "I = 1; WHILE (I <= 10) DO BEGIN "
    "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES (LPAD(:I, 4, '0'), 'VENDEDOR ' || :I); I = I + 1; END "
    "I = 1; WHILE (I <= 10000) DO BEGIN "
    "P = LPAD(:I, 8, '0'); C = LPAD(MOD(:I, 1000) + 1, 8, '0'); "
    "D = DATEADD((:I - 1) * 31 / 10000 DAY TO DATE '2026-03-01'); "
    "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, DATAFATURA, FATURADO, CODOPER, "
    "CODCLIENTE, CODVENDEDOR, USUARIO, CODPRAZO, TOTALPEDIDO, DESCONTOTROCA, FRETE) VALUES ('01', '55', :P, "
    ":D, :D, IIF(MOD(:I, 97) = 0, 'N', 'S'), '001', :C, LPAD(MOD(:I, 10) + 1, 4, '0'), 'JOAO', '001', 150, "
    "IIF(MOD(:I, 13) = 0, 5, 0), IIF(MOD(:I, 7) = 0, 10, 0)); "
    "IF (MOD(:I, 97) <> 0) THEN BEGIN "
    "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DT_MOVIMENTO, CODVENDEDOR, "
    "VLRDINHEIRO, VLRCHEQUE, VLRRECEBER, VLRTROCO) VALUES ('01', '55', :P, :C, :D, LPAD(MOD(:I, 10) + 1, 4, "
    "'0'), 60, 30, 60, IIF(MOD(:I, 5) = 0, 2, 0)); "
    "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, DT_EMISSAO, "
    "DT_VENCIMENTO, NUMDOCORIG, SITUACAO) VALUES ('01', :C, '01', '55' || :P, 60, :D, DATEADD(30 DAY TO "
    ":D), '55' || :P, 'A'); "
    "INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, "
    "DT_MOVIMENTO, ESTORNADO, CODFORMAPGTO, USUARIO) VALUES ('01', '01', '55' || :P, :C, '05', :I || 'A', "
    "20, :D, 'N', '01', 'JOAO'); "
    "INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, "
    "DT_MOVIMENTO, ESTORNADO, CODFORMAPGTO, USUARIO) VALUES ('01', '01', '55' || :P, :C, '05', :I || 'B', "
    "20, DATEADD(10 DAY TO :D), 'N', '01', 'JOAO'); "
    "INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, "
    "DT_MOVIMENTO, ESTORNADO, CODFORMAPGTO, USUARIO) VALUES ('01', '01', '55' || :P, :C, '04', :I || 'C', "
    "20, DATEADD(20 DAY TO :D), 'N', '02', 'JOAO'); "
    "IF (MOD(:I, 5) = 0) THEN "
    "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
    "TIPODOCUMENTOBAIXA, "
    "DOCUMENTOBAIXA, VALORMOVIMENTO, DATAMOVIMENTO) VALUES ('01', '55', :P, :C, 'C', '', '', 1, :D); "
    "END "
    "IF (MOD(:I, 500) = 0) THEN "
    "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, FATURADO, CODOPER, CODCLIENTE, "
    "CODVENDEDOR, USUARIO, TOTALPEDIDO, TIPOPEDIDODEVOLUCAO) VALUES ('01', '51', :P, :D, 'S', '002', :C, "
    "'0001', 'JOAO', 40, '55'); "
    "I = I + 1; END END";

db::Conexao &conexao()
{
    static db::Conexao c;
    if (c.conectado())
        return c;
    c.conectar(bancada::FBancoGerado(QStringLiteral("totais-dia-mes.fdb"), [](db::Conexao &g) {
        g.executarDireto(QString::fromLatin1(kGeraMes));
    }));
    return c;
}

void BM_TotaisDiaMes(benchmark::State &state)
{
    db::Conexao &c = conexao();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.NomeFilialAtual = QStringLiteral("CENTRO");
    sessao.TituloSistema = QStringLiteral("CORVANE POSTO");
    int linhasImpressas = 0;
    for (auto _ : state) {
        pdv::ContextoTotaisDia contexto;
        contexto.filtros.dataIni = QStringLiteral("01/03/2026");
        contexto.filtros.dataFim = QStringLiteral("31/03/2026");
        contexto.filtros.checaAusentes = true;
        contexto.filtros.impDevVenda = true;
        contexto.filtros.caixaDia = true;
        contexto.filtros.impBancos = true;
        contexto.parametros = pdv::FCarregaParametrosTotaisDia(c);
        pdv::RelatorioTotaisDia relatorio(c, sessao, contexto);
        relatorio.PCalculaFaixa();
        const db::Resultado linhas = relatorio.FConsultaPrincipal();
        impressao::TPrintFast pf;
        pf.Preview = true;
        relatorio.PPreparaCabecalho(pf);
        pf.FIniciaImpressao();
        relatorio.PImprimeTotais(pf, linhas);
        linhasImpressas = int(pf.textoPreview().size());
        benchmark::DoNotOptimize(linhasImpressas);
    }
    state.counters["linhas"] = linhasImpressas;
    state.SetLabel("meta < 3 s");
}

} // namespace

BENCHMARK(BM_TotaisDiaMes)->Unit(benchmark::kMillisecond)->Iterations(3);
