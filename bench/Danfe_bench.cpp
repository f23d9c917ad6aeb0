// The DANFE of a 50-item NF-e to PDF: loading the signed file, laying out and writing the pages.
#include "nfe/danfe/Danfe.h"
#include "nfe/danfe/tests/NFeGerada.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_DanfePdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("nfe.xml"));
    const QString pdf = dir.filePath(QStringLiteral("danfe.pdf"));
    teste::OpcoesNFeGerada o;
    o.itens = int(state.range(0));
    QFile f(xml);
    if (!f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("nfe.xml");
        return;
    }
    f.write(teste::nfeGerada(o));
    f.close();
    for (auto _ : state)
        nfe::PGeraDanfePdf(xml, {QStringLiteral("135110000012345"), QStringLiteral("2011-02-15T10:00:00")},
                           pdf);
    state.counters["bytes_pdf"] = double(QFileInfo(pdf).size());
}
BENCHMARK(BM_DanfePdf)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
