// The client selection at station scale: 100,000 clients, one invoiced order each. The figure is
// a name range of 10,000 clients loaded into the consultation grid with the last-sale column.
// The database is generated once beside the benchmark program.
#include "bench/BancoGerado.h"
#include "clients/ConsultaSelecao.h"
#include "dbupdate/AtualizadorBanco.h"
#include "shell/db/Conexao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const char *kGeraClientes =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
    "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE, CODVENDEND1, DT_NASCIMENTO, ATIVO, CLIBLOQUEADO) "
    "VALUES (LPAD(:I, 8, '0'), DECODE(MOD(:I, 10), 0, 'ANA', 1, 'BRUNO', 2, 'CARLA', 3, 'DAVI', 4, 'ELISA', "
    "5, 'FABIO', 6, 'GABI', 7, 'HUGO', 8, 'IARA', 'JOSE') || ' ' || :I, LPAD(MOD(:I, 50), 5, '0'), "
    "LPAD(MOD(:I, 20), 4, '0'), DATEADD(MOD(:I, 20000) DAY TO DATE '1950-01-01'), 'S', 'N'); "
    "INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODOPER, FATURADO, DATAPEDIDO) "
    "VALUES ('01', LPAD(:I, 8, '0'), '55', LPAD(:I, 8, '0'), '001', 'S', "
    "DATEADD(MOD(:I, 700) DAY TO DATE '2025-01-01')); "
    "I = I + 1; END "
    "I = 0; WHILE (I < 50) DO BEGIN INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) "
    "VALUES (LPAD(:I, 5, '0'), 'CIDADE ' || :I, 'MG'); I = I + 1; END "
    "I = 0; WHILE (I < 20) DO BEGIN INSERT INTO VENDEND (CODVENDEDOR, NOME) "
    "VALUES (LPAD(:I, 4, '0'), 'VENDEDOR ' || :I); I = I + 1; END END";

db::Conexao::Parametros &banco()
{
    static db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("clientes-100k.fdb"), [](db::Conexao &c) {
            c.executarDireto(QStringLiteral("INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('001', 'S')"));
            c.executarDireto(QString::fromLatin1(kGeraClientes));
            c.executarDireto(QStringLiteral("DELETE FROM VARCOREL WHERE NOMEFORM = 'FFILTROCL'"));
            int ordem = 0;
            for (const char *col :
                 {"CLIENTE|CODCLIENTE|Código|8", "CLIENTE|NOME|Nome|40", "CIDADES|CIDADE|Cidade|20",
                  "VENDEND|NOME|Vendedor|20", "CLIENTE|DT_NASCIMENTO|Nascimento|10",
                  "CLIENTE|DT_ULTVENDA|Última venda|10"}) {
                const QStringList p = QString::fromUtf8(col).split(u'|');
                c.executar(QStringLiteral("INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, "
                                          "PADRAO, TAMANHO) VALUES (:O, :T, :C, 'FFILTROCL', :D, 'S', :TA)"),
                           {{QStringLiteral("O"), std::int64_t(ordem++)},
                            {QStringLiteral("T"), p[0]},
                            {QStringLiteral("C"), p[1]},
                            {QStringLiteral("D"), p[2]},
                            {QStringLiteral("TA"), std::int64_t(p[3].toInt())}});
            }
        });
    return p;
}

void BM_SelecaoClientesConsulta10mil(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    shell::TListagemConfigurada listagem(c, QString::fromUtf16(clientes::NomeFormSelecaoClientes));
    clientes::CriteriosSelecao k;
    k.ordem = clientes::OrdemSelecao::Alfabetica;
    k.inicial = QStringLiteral("CARLA");
    k.final = QStringLiteral("CARLA");
    std::size_t linhas = 0;
    for (auto _ : state) {
        const clientes::GradeClientes g =
            clientes::PCarregaGradeClientes(c, listagem, false, clientes::PMontaSelecao(k), k);
        linhas = g.linhas.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_SelecaoClientesConsulta10mil)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
