// A supplier's processed NF-e of 300 items of layout 2.00 as the purchase entry takes it: validated
// against the published schema, then read through the 2.00 reader, every accessor of every item.
#include "purchases/importanfe/ImportaNFe.h"
#include "purchases/importanfe/LeitorNFe.h"

#include "nfe/ligacao/tests/NFeProcGerada.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class ParametrosBancada : public compras::IParametrosImportacaoNFe
{
public:
    QString FPortalFiscal(const QString &) override { return QString::fromLatin1(nfe::kNamespaceNfe); }
    std::optional<compras::LeiauteImportacao> FLeiaute(const QString &, const QString &) override
    {
        return compras::LeiauteImportacao{QStringLiteral(BANCADA_ESQUEMAS_NFE), 1};
    }
    QStringList FArquivosXsd(int) override { return {QStringLiteral("procNFe_v2.00.xsd")}; }
};

void BM_ValidaELe300Itens(benchmark::State &estado)
{
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("nota.xml")));
        f.open(QIODevice::WriteOnly);
        f.write(teste::nfeProcGerada(teste::Leiaute::v200, 300));
    }
    ParametrosBancada parametros;
    for (auto _ : estado) {
        compras::TClassNFeImportaXML validacao;
        QString msg;
        validacao.FValidaArquivo(parametros, QStringLiteral("nota.xml"), QStringLiteral("01"),
                                 dir.path() + QLatin1Char('/'), msg);
        if (!msg.isEmpty() || validacao.FVersaoLayout() != 1)
            estado.SkipWithError(msg.toUtf8().constData());
        compras::TClassNFeImportaXMLv200 leitor(dir.filePath(QStringLiteral("nota.xml")));
        for (int i = 0; i < leitor.FDetCount(); ++i) {
            benchmark::DoNotOptimize(leitor.FDetCProd(i));
            benchmark::DoNotOptimize(leitor.FDetVUnCom(i));
            benchmark::DoNotOptimize(leitor.FDetQCom(i));
            benchmark::DoNotOptimize(leitor.FDetIndTot(i));
            benchmark::DoNotOptimize(leitor.FDetICMSOrigCST(i));
            benchmark::DoNotOptimize(leitor.FDetICMS00VBC(i));
            benchmark::DoNotOptimize(leitor.FDetICMS60VBCST(i));
            benchmark::DoNotOptimize(leitor.FDetIPIVIPI(i));
        }
    }
}
BENCHMARK(BM_ValidaELe300Itens)->Unit(benchmark::kMillisecond);

} // namespace
