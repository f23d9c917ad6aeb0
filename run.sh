#!/usr/bin/env bash
# ./run.sh         install what is missing, build, open the program
# ./run.sh test    build and run the whole test suite
# ./run.sh bench   build, run the issue's figures (embedded, then through a local server when one
#                  answers) and print each beside its anchor and the ratio
# ./run.sh bench todos [options]   every benchmark, as the benchmark program prints them
# ./run.sh fuzz [seconds]   the report formulas' builder under libFuzzer with the sanitizers (clang,
#                  60 s by default); an input it finds is written to reports/generator/expr/tests/achados/,
#                  which the test suite then always runs
set -euo pipefail
cd "$(dirname "$0")"

PACOTES=(build-essential cmake ninja-build pkg-config ccache
         qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
         firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
         libsqlite3-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format
         libcurl4-openssl-dev python3-aiosmtpd poppler-utils libzint-dev zbar-tools libxlsxwriter-dev unzip
         libfprint-2-dev libglib2.0-dev cups-client qt6-charts-dev libqt6opengl6-dev qt6-serialport-dev
         libxml2-dev libxml2-utils libxmlsec1-dev xmlsec1)

instala_pacotes() {
    local faltam=()
    for p in "${PACOTES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
    done
    [ ${#faltam[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Instalando: ${faltam[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${faltam[@]}"
}

compila() {
    local tipo=${1:-RelWithDebInfo}
    shift || true
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$tipo" "$@"
    cmake --build build -j"$(nproc)"
}

# Test databases in memory where there is such a folder: the tests that create a database with
# forced writes, as the program does, would otherwise wait on the disk.
pasta_testes() {
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then echo /dev/shm; else echo "${TMPDIR:-/tmp}"; fi
}

acao=${1:-run}
case "$acao" in
run)
    instala_pacotes
    compila RelWithDebInfo
    exec ./build/corvaneposto
    ;;
test)
    instala_pacotes
    # The benchmarks are built with the suite so they keep compiling; CI also refuses warnings.
    compila RelWithDebInfo -DCORVANE_BUILD_BENCHMARKS=ON -DCORVANE_WERROR="${CI:+ON}"
    (cd build && TMPDIR="$(pasta_testes)" ctest -j"$(nproc)" --output-on-failure)
    ;;
bench)
    instala_pacotes
    compila Release -DCORVANE_BUILD_BENCHMARKS=ON -DCORVANE_WERROR=
    # The several-workstations benchmarks need a server: a local one is used when it answers and
    # its SYSDBA password can be read.
    if [ -z "${CORVANE_BENCH_SERVIDOR:-}" ] && (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null &&
        [ -r /etc/firebird/3.0/SYSDBA.password ]; then
        CORVANE_BENCH_SENHA=$(sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' /etc/firebird/3.0/SYSDBA.password)
        export CORVANE_BENCH_SERVIDOR=localhost CORVANE_BENCH_SENHA
    fi
    if [ "${2:-}" = todos ]; then
        shift 2
        exec ./build/bench/corvane_bench "$@"
    fi
    # The figures with an anchor beside them; the databases they read are generated once, in
    # build/bench/dados.
    figuras='Historico|VendasBicosApiDireta|LivroLmc|BM_KardexCombustivelAno|Cliente(PrefixoMaria|Codigo|Contido|Vazio500)|Produto(PorCodigo|PorReferencia|Inexistente)|RazaoPareado|RetroativoPareado|FGrava_MvGeral/|PGravaMvGeralApiDireta/|InicioProcessoCompleto|PrimeiroInicioProcesso|JanelaNuaProcesso|ImprimeAnaliticoHistorico|AssinaNFe|VendaDezItensPareada|FaturamentoPareado50Itens|ImportaNFeTrezentosItens|FormulaRelatorio40Nos|BM_GeraSintegraMes/|FluxoAnaliticoCinquentaMil|BM_CriaEsquemaCompleto|BM_AtualizaBancoAnterior/'
    pelo_servidor='EncerramentoHistorico|ImprimeCaixasHistorico|ImprimeAnaliticoHistorico|HistoricoUltimasEntradasPareadas|VendasBicosApiDireta|LivroLmc|BM_KardexCombustivelAno|ClientePrefixoMaria|ClienteCodigo|ProdutoPorCodigo|ProdutoInexistente|RazaoPareado|RetroativoPareado|FGrava_MvGeral/|PGravaMvGeralApiDireta/|VendaDezItensPareada|VendaDezItensEstacoes|FaturamentoPareado50Itens|InicioProcessoPeloServidor|JanelaNuaProcesso|ImportaNFeTrezentosItens|BM_GeraSintegraMes/|FluxoAnaliticoCinquentaMil|BM_CriaEsquemaCompleto|BM_AtualizaBancoAnterior/'
    saida=build/bench
    # The rolled-back ledger transaction: 20,000 writes keep the run short.
    export CORVANE_BENCH_GRAVACOES=${CORVANE_BENCH_GRAVACOES:-20000}
    ./build/bench/corvane_bench \
        --benchmark_filter="$figuras" --benchmark_out="$saida/embutido.json" --benchmark_out_format=json
    arquivos=("$saida/embutido.json")
    if [ -n "${CORVANE_BENCH_SERVIDOR:-}" ]; then
        CORVANE_BENCH_PELO_SERVIDOR=1 ./build/bench/corvane_bench --benchmark_filter="$pelo_servidor" \
            --benchmark_out="$saida/servidor.json" --benchmark_out_format=json
        arquivos+=("$saida/servidor.json")
    fi
    python3 bench/tabela.py "${arquivos[@]}"
    ;;
fuzz)
    instala_pacotes
    if ! command -v clang++ >/dev/null; then
        sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends clang
    fi
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_FUZZ=ON >/dev/null
    cmake --build build-fuzz --target fuzz_expression
    alvo=build-fuzz/reports/generator/expr/fuzz_expression
    achados=reports/generator/expr/tests/achados
    sementes=build-fuzz/sementes_expressao corpus=build-fuzz/corpus_expressao
    mkdir -p "$sementes" "$corpus" "$achados"
    "$alvo" -escreve_sementes="$sementes"
    "$alvo" -max_total_time="${2:-60}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$achados/" "$corpus" "$sementes" "$achados"
    ;;
*)
    echo "uso: $0 [run|test|bench|fuzz]" >&2
    exit 2
    ;;
esac
