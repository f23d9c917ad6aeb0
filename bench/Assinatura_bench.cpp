// One NF-e of 50 items built, signed and checked against its schema three ways: through the signing
// library in-process, through the NF-e signer program (ini, work folder, process), and with the
// xmlsec1 --sign and xmllint --schema programs over the same unsigned document.
#include "nfe/comum/ExecutaAssinador.h"
#include "nfe/validacao/ValidadorXml.h"
#include "signer/Assinatura.h"
#include "tests/support/CertificadosTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kEsquema = QStringLiteral(BANCADA_ESQUEMAS_NFE "/nfe_v2.00.xsd");

QByteArray lido(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(conteudo);
}

struct Bancada
{
    QTemporaryDir pasta;
    teste::CertificadosTeste certificados =
        teste::FCriaCertificadosTeste(pasta.filePath(QStringLiteral("cert")));
    QByteArray modelo = lido(QStringLiteral(BANCADA_NFE_MODELO));
};

Bancada &bancada()
{
    static Bancada b;
    return b;
}

// The document of the fixture with its first item repeated as 50, each with its own number.
QByteArray montaNFe()
{
    const QByteArray &m = bancada().modelo;
    const qsizetype inicio = m.indexOf("<det nItem=\"1\">");
    const qsizetype fim = m.indexOf("</det>") + 6;
    const QByteArray item = m.mid(inicio, fim - inicio);
    const qsizetype depois = m.lastIndexOf("</det>") + 6;
    QByteArray xml = m.left(inicio);
    for (int i = 1; i <= 50; ++i) {
        QByteArray d = item;
        d.replace("nItem=\"1\"", "nItem=\"" + QByteArray::number(i) + "\"");
        xml += d;
    }
    return xml + m.mid(depois);
}

void confere(benchmark::State &state, bool ok, const char *oque)
{
    if (!ok)
        state.SkipWithError(oque);
}

void BM_AssinaNFeBiblioteca(benchmark::State &state)
{
    const auto certificado =
        assinador::FCarregaCertificadoA1(bancada().certificados.valido, teste::CertificadosTeste::kSenha);
    for (auto _ : state) {
        const QByteArray assinado = assinador::FAssinaXml(montaNFe(), QStringLiteral("infNFe"), *certificado);
        confere(state, nfe::FErrosEsquema(assinado, kEsquema).isEmpty(), "esquema");
    }
}
BENCHMARK(BM_AssinaNFeBiblioteca)->Unit(benchmark::kMillisecond);

void BM_AssinaNFePrograma(benchmark::State &state)
{
    const nfe::PastasNFe pastas{bancada().pasta.path(), QString(), QStringLiteral(BANCADA_PASTA_ASSINADORES)};
    nfe::IniAssinadorNFe ini;
    ini.nomeCertificado = QStringLiteral("valido");
    ini.pastaCertificados = bancada().certificados.pasta;
    const nfe::SegredosAssinador segredos{QString::fromLatin1(teste::CertificadosTeste::kSenha), QString()};
    for (auto _ : state) {
        const QByteArray assinado =
            nfe::FAssinaXMLNFe(pastas, ini, segredos, QStringLiteral("infNFe"), montaNFe());
        confere(state, nfe::FErrosEsquema(assinado, kEsquema).isEmpty(), "esquema");
    }
}
BENCHMARK(BM_AssinaNFePrograma)->Unit(benchmark::kMillisecond);

bool roda(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BM_AssinaNFeXmlsec1(benchmark::State &state)
{
    const QString modelo = bancada().pasta.filePath(QStringLiteral("modelo.xml"));
    const QString assinado = bancada().pasta.filePath(QStringLiteral("assinado.xml"));
    const QByteArray assinatura =
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference "
        "URI=\"#ID\"><Transforms><Transform "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue/></Reference></SignedInfo>"
        "<SignatureValue/><KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>";
    for (auto _ : state) {
        QByteArray xml = montaNFe();
        const qsizetype i = xml.indexOf(" Id=\"") + 5;
        const QByteArray id = xml.mid(i, xml.indexOf('"', i) - i);
        QByteArray s = assinatura;
        xml.replace("</infNFe>", "</infNFe>" + s.replace("#ID", "#" + id));
        grava(modelo, xml);
        confere(
            state,
            roda(QStringLiteral("xmlsec1"),
                 {QStringLiteral("--sign"), QStringLiteral("--pkcs12"), bancada().certificados.valido,
                  QStringLiteral("--pwd"), QString::fromLatin1(teste::CertificadosTeste::kSenha),
                  QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"),
                  QStringLiteral("--output"), assinado, modelo}),
            "xmlsec1");
        confere(state,
                roda(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                                 QStringLiteral("--schema"), kEsquema, assinado}),
                "xmllint");
    }
}
BENCHMARK(BM_AssinaNFeXmlsec1)->Unit(benchmark::kMillisecond);

} // namespace
