// LoadNFe of a signed NF-e of 50 and of 990 items, reading every field the DANFE prints, beside a
// plain libxml2 parse of the same file; a supplier's processed invoice of 300 items read by both layouts'
// classes, every item's product and taxes.
#include "nfe/ligacao/NFe.h"
#include "nfe/ligacao/NFe110.h"
#include "nfe/ligacao/tests/NFeProcGerada.h"

#include <libxml/parser.h>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray item(int n)
{
    const QByteArray i = QByteArray::number(n);
    return "<det nItem=\"" + i + "\"><prod><cProd>" + i + "</cProd><cEAN/><xProd>PRODUTO DE TESTE " + i +
           "</xProd><NCM>27101932</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
           "<vUnCom>25.5000</vUnCom><vProd>51.00</vProd><cEANTrib/><uTrib>UN</uTrib><qTrib>2.0000</qTrib>"
           "<vUnTrib>25.5000</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS40><orig>0</orig>"
           "<CST>40</CST></ICMS40></ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT>"
           "<CST>07</CST></COFINSNT></COFINS></imposto><infAdProd>ITEM " +
           i + "</infAdProd></det>";
}

QString arquivoNFe(QTemporaryDir &dir, int itens)
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<infNFe versao=\"2.00\" Id=\"NFe35110112345678000195550010000001231000001235\"><ide>"
        "<cUF>35</cUF><nNF>123</nNF><serie>1</serie><dEmi>2011-01-10</dEmi><tpNF>1</tpNF></ide>"
        "<emit><CNPJ>12345678000195</CNPJ><xNome>POSTO</xNome><enderEmit><xLgr>AV</xLgr>"
        "<xMun>SAO PAULO</xMun></enderEmit><IE>1</IE></emit><dest><CNPJ>1</CNPJ><xNome>CLIENTE"
        "</xNome><enderDest><xMun>CAMPINAS</xMun></enderDest></dest>";
    for (int i = 1; i <= itens; ++i)
        xml += item(i);
    xml += "<total><ICMSTot><vBC>0.00</vBC><vNF>1.00</vNF></ICMSTot></total><transp><modFrete>0</modFrete>"
           "<vol><qVol>1</qVol></vol><vol><qVol>2</qVol></vol></transp><cobr><dup><nDup>1</nDup></dup></cobr>"
           "<infAdic><infCpl>OBS</infCpl></infAdic></infNFe></NFe>";
    const QString caminho = dir.filePath(QStringLiteral("nfe-%1.xml").arg(itens));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(xml);
    return caminho;
}

// What the DANFE reads, the ICMS groups tried in turn as it does.
qsizetype leDanfe(nfe::TXMLTNFe *nota)
{
    nfe::TXMLInfNFe *inf = nota->infNFe();
    qsizetype soma = inf->Id().size() + inf->ide()->nNF().size() + inf->ide()->serie().size() +
                     inf->ide()->dEmi().size() + inf->emit()->xNome().size() +
                     inf->emit()->enderEmit()->xMun().size() + inf->dest()->xNome().size() +
                     inf->dest()->enderDest()->xMun().size();
    for (int i = 0; i < inf->det()->Count(); ++i) {
        nfe::TXMLDet *d = inf->det()->item(i);
        nfe::TXMLProd *p = d->prod();
        soma += d->nItem().size() + p->cProd().size() + p->xProd().size() + p->NCM().size() +
                p->CFOP().size() + p->uCom().size() + p->qCom().size() + p->vUnCom().size() +
                p->vProd().size() + d->infAdProd().size();
        nfe::TXMLICMS *icms = d->imposto()->ICMS();
        if (icms->ICMS00()->CST().isEmpty() && icms->ICMS20()->CST().isEmpty())
            soma += icms->ICMS40()->CST().size();
        soma += d->imposto()->IPI()->IPITrib()->pIPI().size() + d->imposto()->IPI()->IPITrib()->vIPI().size();
    }
    soma += inf->total()->ICMSTot()->vNF().size() + inf->transp()->modFrete().size() +
            inf->transp()->vol()->Count() + inf->cobr()->dup()->Count() + inf->infAdic()->infCpl().size();
    return soma;
}

void BM_LoadNFe(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString arquivo = arquivoNFe(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto nota = nfe::LoadNFe(arquivo);
        benchmark::DoNotOptimize(leDanfe(nota.get()));
    }
}
BENCHMARK(BM_LoadNFe)->Arg(50)->Arg(990)->Unit(benchmark::kMillisecond);

void BM_Libxml2Puro(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray arquivo = arquivoNFe(dir, static_cast<int>(state.range(0))).toLocal8Bit();
    for (auto _ : state) {
        xmlDoc *doc = xmlReadFile(arquivo.constData(), nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_Libxml2Puro)->Arg(50)->Arg(990)->Unit(benchmark::kMillisecond);

// What the import reads of every item: product, ICMS of the groups it carries or not, IPI.
template <class Raiz> qsizetype leImportacao(Raiz *proc)
{
    auto *inf = proc->NFe()->infNFe();
    qsizetype soma =
        inf->ide()->nNF().size() + inf->emit()->CNPJ().size() + inf->total()->ICMSTot()->vNF().size();
    for (int i = 0; i < inf->det()->Count(); ++i) {
        auto *d = inf->det()->Item(i);
        auto *p = d->prod();
        soma += p->cProd().size() + p->xProd().size() + p->CFOP().size() + p->uCom().size() +
                p->qCom().size() + p->vUnCom().size() + p->vProd().size();
        auto *icms = d->imposto()->ICMS();
        soma += icms->ICMS00()->vICMS().size() + icms->ICMS10()->vICMS().size() +
                icms->ICMS60()->CST().size() + d->imposto()->IPI()->IPITrib()->vIPI().size();
    }
    return soma + inf->cobr()->dup()->Count();
}

void BM_LoadnfeProc200(benchmark::State &state)
{
    const QByteArray xml = teste::nfeProcGerada(teste::Leiaute::v200, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(leImportacao(nfe::LoadnfeProcDeBytes(xml).get()));
}
BENCHMARK(BM_LoadnfeProc200)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_LoadnfeProc110(benchmark::State &state)
{
    const QByteArray xml = teste::nfeProcGerada(teste::Leiaute::v110, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(leImportacao(nfe::v110::LoadnfeProcDeBytes(xml).get()));
}
BENCHMARK(BM_LoadnfeProc110)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
