// The schema validator: valid and broken documents against the NF-e set (with xmllint as the
// independent check), malformed input, schemas that reach outside their folder, the set compiled once
// and shared by threads, and where the installed package is looked for.

#include "nfe/validacao/ValidadorXml.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

using namespace nfe;

namespace {

const QString kEsquemas = QStringLiteral(VALIDACAO_ESQUEMAS);
const QString kNfe = kEsquemas + QStringLiteral("/nfe_v2.00.xsd");

QByteArray dados(const char *nome)
{
    QFile f(QStringLiteral(VALIDACAO_DADOS "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

struct Xmllint
{
    int codigo = -1;
    QString saida;
};

Xmllint xmllint(const QString &xsd, const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), xsd, arquivo});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

void grava(const QString &caminho, const QByteArray &texto)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(texto);
}

const QByteArray kEsquemaA = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a"><xs:simpleType><xs:restriction base="xs:string"><xs:maxLength value="3"/></xs:restriction></xs:simpleType></xs:element>
</xs:schema>
)";

} // namespace

TEST(ValidadorXml, NotaValidaPassaNosDoisValidadores)
{
    EXPECT_EQ(FErrosEsquema(dados("NFe-valida.xml"), kNfe), QStringList());
    EXPECT_EQ(xmllint(kNfe, QStringLiteral(VALIDACAO_DADOS "/NFe-valida.xml")).codigo, 0);
}

// The recipient without xNome and the plate "ABC-1234": each fault on its own line, at its place.
TEST(ValidadorXml, NotaQuebradaFalhaComLinhaEColuna)
{
    const QStringList erros = FErrosEsquema(dados("NFe-quebrada.xml"), kNfe);
    ASSERT_EQ(erros.size(), 2) << erros.join('\n').toStdString();
    EXPECT_TRUE(erros[0].startsWith(QLatin1String("linha 47, coluna "))) << erros[0].toStdString();
    EXPECT_TRUE(erros[0].contains(
        QLatin1String("Element 'enderDest': This element is not expected. Expected is ( xNome )")))
        << erros[0].toStdString();
    EXPECT_TRUE(erros[1].startsWith(QLatin1String("linha 265, coluna "))) << erros[1].toStdString();
    EXPECT_TRUE(erros[1].contains(QLatin1String("Element 'placa'"))) << erros[1].toStdString();
    EXPECT_TRUE(erros[1].contains(QLatin1String("The value 'ABC-1234' is not accepted by the pattern "
                                                "'[A-Z]{2,3}[0-9]{4}|[A-Z]{3,4}[0-9]{3}'")))
        << erros[1].toStdString();
    for (const QString &e : erros)
        EXPECT_NE(e.section(QLatin1String(", coluna "), 1).section(QLatin1Char(':'), 0, 0).toInt(), 0)
            << e.toStdString();

    const Xmllint independente = xmllint(kNfe, QStringLiteral(VALIDACAO_DADOS "/NFe-quebrada.xml"));
    EXPECT_EQ(independente.codigo, 3);
    EXPECT_TRUE(independente.saida.contains(QLatin1String(":47: element enderDest")))
        << independente.saida.toStdString();
    EXPECT_TRUE(independente.saida.contains(QLatin1String(":265: element placa")))
        << independente.saida.toStdString();
}

TEST(ValidadorXml, DocumentoMalFormadoOuVazio)
{
    struct Caso
    {
        const char *nome;
        QByteArray documento;
        const char *inicio;
    };
    const Caso casos[] = {
        {"tag sem fim",
         "<?xml version=\"1.0\"?>\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n<infNFe>",
         "linha 3, coluna "},
        {"vazio", "", "linha "},
        {"outra raiz", "<a/>", "linha 1, coluna "},
    };
    for (const Caso &c : casos) {
        const QStringList erros = FErrosEsquema(c.documento, kNfe);
        ASSERT_FALSE(erros.isEmpty()) << c.nome;
        EXPECT_TRUE(erros[0].startsWith(QLatin1String(c.inicio))) << c.nome << ": " << erros[0].toStdString();
    }
}

// A schema may read only the files of its own folder; the document may read nothing.
TEST(ValidadorXml, NadaForaDaPastaDoEsquema)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    QDir(raiz.path()).mkdir(QStringLiteral("pacote"));
    grava(raiz.filePath(QStringLiteral("fora.xsd")), kEsquemaA);
    const QByteArray inclui = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:include schemaLocation="%1"/></xs:schema>
)";
    struct Caso
    {
        const char *nome;
        QByteArray local;
    };
    const Caso casos[] = {
        {"pasta acima", "../fora.xsd"},
        {"caminho absoluto", QFile::encodeName(raiz.filePath(QStringLiteral("fora.xsd")))},
        {"rede", "http://127.0.0.1:9/fora.xsd"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        const QString principal = raiz.filePath(QStringLiteral("pacote/p%1.xsd").arg(++n));
        grava(principal, QByteArray(inclui).replace("%1", c.local));
        const QStringList erros = FErrosEsquema("<a>x</a>", principal);
        ASSERT_FALSE(erros.isEmpty()) << c.nome;
        EXPECT_TRUE(erros.join('\n').contains(QLatin1String("recurso externo recusado")))
            << c.nome << ": " << erros.join('\n').toStdString();
    }

    // Inside the folder the include is read.
    grava(raiz.filePath(QStringLiteral("pacote/a.xsd")), kEsquemaA);
    const QString dentro = raiz.filePath(QStringLiteral("pacote/dentro.xsd"));
    grava(dentro, QByteArray(inclui).replace("%1", "a.xsd"));
    EXPECT_EQ(FErrosEsquema("<a>x</a>", dentro), QStringList());
    EXPECT_EQ(FErrosEsquema("<a>xxxx</a>", dentro).size(), 1);

    // An external entity of the document is never read: its text would break the three-character limit.
    grava(raiz.filePath(QStringLiteral("longo.txt")), "texto longo demais");
    const QByteArray comEntidade = "<!DOCTYPE a [<!ENTITY e SYSTEM \"" +
                                   QFile::encodeName(raiz.filePath(QStringLiteral("longo.txt"))) +
                                   "\">]><a>&e;</a>";
    const QStringList erros = FErrosEsquema(comEntidade, dentro);
    EXPECT_FALSE(erros.join('\n').contains(QLatin1String("texto longo"))) << erros.join('\n').toStdString();
}

TEST(ValidadorXml, EsquemaAusenteOuInvalido)
{
    QTemporaryDir raiz;
    const QString ausente = raiz.filePath(QStringLiteral("nao-existe.xsd"));
    const QStringList erros = FErrosEsquema("<a/>", ausente);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("esquema não encontrado"))) << erros[0].toStdString();

    // Installed afterwards, it is found: a missing file is not remembered.
    grava(ausente, kEsquemaA);
    EXPECT_EQ(FErrosEsquema("<a>x</a>", ausente), QStringList());

    const QString invalido = raiz.filePath(QStringLiteral("invalido.xsd"));
    grava(invalido, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>");
    EXPECT_FALSE(FErrosEsquema("<a/>", invalido).isEmpty());
}

// The set is compiled on first use and kept: the files may go and the process still validates.
TEST(ValidadorXml, ConjuntoCompiladoUmaVez)
{
    QTemporaryDir raiz;
    const QString pacote = raiz.filePath(QStringLiteral("nfe"));
    QDir().mkpath(pacote);
    for (const QString &arq : QDir(kEsquemas).entryList({QStringLiteral("*.xsd")}))
        ASSERT_TRUE(QFile::copy(QDir(kEsquemas).filePath(arq), QDir(pacote).filePath(arq)));
    const QString principal = QDir(pacote).filePath(QStringLiteral("nfe_v2.00.xsd"));
    EXPECT_EQ(FErrosEsquema(dados("NFe-valida.xml"), principal), QStringList());
    ASSERT_TRUE(QDir(pacote).removeRecursively());
    EXPECT_EQ(FErrosEsquema(dados("NFe-valida.xml"), principal), QStringList());
    EXPECT_EQ(FErrosEsquema(dados("NFe-quebrada.xml"), principal).size(), 2);
}

TEST(ValidadorXml, VariasThreadsAoMesmoTempo)
{
    const QByteArray valida = dados("NFe-valida.xml");
    const QByteArray quebrada = dados("NFe-quebrada.xml");
    std::atomic<int> falhas{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) {
                const bool boa = (t + i) % 2 == 0;
                const QStringList erros = FErrosEsquema(boa ? valida : quebrada, kNfe);
                if (erros.size() != (boa ? 0 : 2))
                    ++falhas;
            }
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
}

TEST(ValidadorXml, PastaDoPacoteInstalado)
{
    QTemporaryDir programa;
    const QString xsd = programa.filePath(QStringLiteral("xsd"));
    EXPECT_EQ(FPastaEsquemasNFe(programa.path(), xsd), xsd + QStringLiteral("/nfe-PL_006s"));

    struct Caso
    {
        const char *valor;
        QString esperado;
    };
    const Caso casos[] = {
        {"nfe-PL_006g", xsd + QStringLiteral("/nfe-PL_006g")},
        {"", xsd + QStringLiteral("/nfe-PL_006s")},
        {"/opt/esquemas/PL_006q", QStringLiteral("/opt/esquemas/PL_006q")},
    };
    for (const Caso &c : casos) {
        grava(programa.filePath(QStringLiteral("Corvane.ini")),
              QByteArray("[NFe]\nPastaEsquemas=") + c.valor + "\n");
        EXPECT_EQ(FPastaEsquemasNFe(programa.path(), xsd), c.esperado) << c.valor;
    }
}
