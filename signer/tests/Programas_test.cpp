#include "signer/Assinatura.h"
#include "signer/Programas.h"
#include "signer/tests/ApoioAssinador.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using teste::certificados;

namespace {

QString programa(const char *nome)
{
    return QStringLiteral(ASSINADOR_PASTA_PROGRAMAS "/") + QString::fromLatin1(nome);
}

const QString kNFe = programa(assinador::kProgramaAssinadorNFe);
const QString kNFSe = programa(assinador::kProgramaAssinadorNFSe);

// A work folder with the run's ini (the certificate folder of the test authority) and a document.
struct Trabalho
{
    QTemporaryDir pasta;
    QString arquivo(const char *nome) const { return pasta.filePath(QString::fromLatin1(nome)); }
    void ini(const char *nome, const char *secao,
             const QString &nomeCertificado = QStringLiteral("valido")) const
    {
        teste::grava(arquivo(nome),
                     QStringLiteral("[%1]\nnomeCertificado=%2\npastaCertificados=%3\nproxySenha=\n")
                         .arg(QString::fromLatin1(secao), nomeCertificado, certificados().pasta)
                         .toUtf8());
    }
};

QByteArray senha(const char *s = teste::CertificadosTeste::kSenha)
{
    return QByteArray(s) + "\n\n";
}

} // namespace

TEST(Programas, VersaoEAjuda)
{
    for (const QString &p : {kNFe, kNFSe}) {
        const auto versao = teste::roda(p, {QStringLiteral("--version")});
        EXPECT_EQ(versao.codigo, 0);
        EXPECT_EQ(versao.texto.trimmed(), teste::lido(p + QStringLiteral(".versao")).trimmed());
        const auto ajuda = teste::roda(p, {QStringLiteral("--help")});
        EXPECT_EQ(ajuda.codigo, 0);
        EXPECT_TRUE(ajuda.texto.contains(QStringLiteral("assina")));
        EXPECT_TRUE(ajuda.texto.contains(QStringLiteral("Erro Simplificado:")));
    }
    const auto nfse = teste::roda(kNFSe, {QStringLiteral("--help")}).texto;
    for (const char *v : {"envialoterps", "enviarps", "consultalote", "consultasituacao", "cancela",
                          "enviocompleto", "cancelamentocompleto", "KVZ_NFSe.ini"})
        EXPECT_TRUE(nfse.contains(QString::fromLatin1(v))) << v;
    const auto nfe = teste::roda(kNFe, {QStringLiteral("--help")}).texto;
    for (const char *v : {"status", "envialote", "consultarecibo", "consultasituacao", "cancela", "inutiliza",
                          "enviadpec", "consultadpec", "KVZ_NFe.ini", "arquivoEnderecos", "tipoAmb", "cUF"})
        EXPECT_TRUE(nfe.contains(QString::fromLatin1(v))) << v;
}

// The hand-made NF-e and one the NF-e builder made, signed by the program: our check, xmlsec1's and
// the schema's.
TEST(Programas, AssinaNFeEmOutroArquivo)
{
    Trabalho t;
    t.ini("KVZ_NFe.ini", "NFe");
    for (const char *documento : {"NFe.xml", "NFe-montada.xml"}) {
        SCOPED_TRACE(documento);
        const QString entrada = t.arquivo("nota.xml");
        const QString saida = t.arquivo("nota-assinada.xml");
        ASSERT_TRUE(teste::grava(entrada, teste::dadoAssinador(documento)));
        const auto r =
            teste::roda(kNFe, {QStringLiteral("assina"), QStringLiteral("infNFe"), entrada, saida}, senha());
        EXPECT_EQ(r.codigo, 0) << r.texto.toStdString();
        EXPECT_FALSE(r.texto.contains(QStringLiteral("Erro Simplificado")));
        EXPECT_EQ(assinador::FVerificaAssinatura(teste::lido(saida), QStringLiteral("infNFe"),
                                                 teste::lido(certificados().ca)),
                  QString());
        const auto x =
            teste::verificaXmlsec1(saida, {QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")});
        EXPECT_EQ(x.codigo, 0) << x.texto.toStdString();
        const auto v = teste::validaXmllint(saida, QStringLiteral(ASSINADOR_ESQUEMAS_NFE "/nfe_v2.00.xsd"));
        EXPECT_EQ(v.codigo, 0) << v.texto.toStdString();
        EXPECT_EQ(QFileInfo(saida).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
        EXPECT_EQ(teste::lido(entrada), teste::dadoAssinador(documento));
        QFile::remove(saida);
    }
}

TEST(Programas, AssinaNFSeNoLugar)
{
    Trabalho t;
    t.ini("KVZ_NFSe.ini", "NFSe", QStringLiteral("ignorado"));
    const QString lote = t.arquivo("lote.xml");
    ASSERT_TRUE(teste::grava(lote, teste::dadoAssinador("LoteRpsBH.xml")));
    for (const char *tag : {"InfRps", "LoteRps"}) {
        const auto r = teste::roda(
            kNFSe,
            {QStringLiteral("assina"), QString::fromLatin1(tag), lote, lote, QStringLiteral("valido.pfx")},
            senha());
        EXPECT_EQ(r.codigo, 0) << r.texto.toStdString();
    }
    const QByteArray ca = teste::lido(certificados().ca);
    EXPECT_EQ(assinador::FVerificaAssinatura(teste::lido(lote), QStringLiteral("InfRps"), ca), QString());
    EXPECT_EQ(assinador::FVerificaAssinatura(teste::lido(lote), QStringLiteral("LoteRps"), ca), QString());
}

// Every failure: the marker and a Portuguese reason on the standard output, a failure code, and
// no output file (the input as it was when signing in place).
TEST(Programas, FalhasComMarcador)
{
    Trabalho t;
    t.ini("KVZ_NFe.ini", "NFe");
    Trabalho semIni;
    Trabalho vencido;
    vencido.ini("KVZ_NFe.ini", "NFe", QStringLiteral("vencido"));
    Trabalho fora;
    fora.ini("KVZ_NFe.ini", "NFe", QStringLiteral("../valido"));
    const QByteArray nfe = teste::dadoAssinador("NFe.xml");
    for (const Trabalho *w : {&t, &semIni, &vencido, &fora})
        ASSERT_TRUE(teste::grava(w->arquivo("nota.xml"), nfe));
    auto assina = [](const Trabalho &w) {
        return QStringList{QStringLiteral("assina"), QStringLiteral("infNFe"), w.arquivo("nota.xml"),
                           w.arquivo("saida.xml")};
    };
    const struct
    {
        const char *caso;
        const Trabalho &w;
        QStringList argumentos;
        QByteArray entrada;
        int codigo;
        QString razao; // the beginning of the text after the marker
    } casos[] = {
        {"senha errada", t, assina(t), senha("errada"), 1,
         QStringLiteral("A senha do certificado digital valido.pfx está incorreta.")},
        {"sem senha",
         t,
         assina(t),
         {},
         1,
         QStringLiteral("A senha do certificado digital valido.pfx está incorreta.")},
        {"vencido", vencido, assina(vencido), senha(), 1,
         QStringLiteral("O certificado digital vencido.pfx venceu em ")},
        {"fora da pasta", fora, assina(fora), senha(), 1,
         QStringLiteral("O nome do certificado digital ../valido não é válido.")},
        {"sem ini", semIni, assina(semIni), senha(), 1,
         QStringLiteral("O arquivo de configuração KVZ_NFe.ini não foi encontrado.")},
        {"outra tag",
         t,
         {QStringLiteral("assina"), QStringLiteral("infCanc"), t.arquivo("nota.xml"), t.arquivo("saida.xml")},
         senha(),
         1,
         QStringLiteral("O elemento infCanc não foi encontrado no XML.")},
        {"sem entrada",
         t,
         {QStringLiteral("assina"), QStringLiteral("infNFe"), t.arquivo("falta.xml"), t.arquivo("saida.xml")},
         senha(),
         1,
         QStringLiteral("O arquivo falta.xml não pôde ser lido.")},
        {"argumentos a menos",
         t,
         {QStringLiteral("assina"), QStringLiteral("infNFe"), t.arquivo("nota.xml")},
         senha(),
         2,
         QStringLiteral("A operação assina espera 3 argumentos: tag entrada saida.")},
        {"operação desconhecida",
         t,
         {QStringLiteral("assinar")},
         senha(),
         2,
         QStringLiteral("Operação desconhecida: assinar.")},
        {"nada", t, {}, senha(), 2, QStringLiteral("Nenhuma operação informada.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = teste::roda(kNFe, c.argumentos, c.entrada);
        EXPECT_EQ(r.codigo, c.codigo);
        EXPECT_TRUE(r.texto.startsWith(QStringLiteral("Erro Simplificado: ") + c.razao))
            << r.texto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.w.arquivo("saida.xml")));
    }

    // In place: a failed signing leaves the file as it was.
    Trabalho n;
    n.ini("KVZ_NFSe.ini", "NFSe");
    const QString lote = n.arquivo("lote.xml");
    ASSERT_TRUE(teste::grava(lote, teste::dadoAssinador("LoteRpsBH.xml")));
    const auto r = teste::roda(
        kNFSe, {QStringLiteral("assina"), QStringLiteral("InfRps"), lote, lote, QStringLiteral("valido")},
        senha("errada"));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.texto.startsWith(QStringLiteral("Erro Simplificado: A senha do certificado digital")));
    EXPECT_EQ(teste::lido(lote), teste::dadoAssinador("LoteRpsBH.xml"));
    EXPECT_EQ(QDir(n.pasta.path()).entryList(QDir::Files).size(), 2); // no temporary left behind
}

// The web-service verbs exist and fail plainly until the transport is in; no answer file.
TEST(Programas, VerbosDoWebserviceFalham)
{
    Trabalho t;
    t.ini("KVZ_NFSe.ini", "NFSe");
    t.ini("KVZ_NFe.ini", "NFe");
    ASSERT_TRUE(teste::grava(t.arquivo("pedido.xml"), "<a/>"));
    ASSERT_TRUE(teste::grava(t.arquivo("cabecalho.xml"), "<a/>"));
    const QString resposta = t.arquivo("resposta.xml");
    for (const char *v : {"envialoterps", "enviarps", "consultalote", "consultasituacao", "cancela",
                          "enviocompleto", "cancelamentocompleto"}) {
        const auto r = teste::roda(kNFSe,
                                   {QString::fromLatin1(v), QStringLiteral("https://bhissdigital.example/ws"),
                                    t.arquivo("cabecalho.xml"), t.arquivo("pedido.xml"), resposta},
                                   senha());
        EXPECT_EQ(r.codigo, 1) << v;
        // The city services run over the transport (signer/transporte's tests); an ini without the city
        // fails plainly before anything is sent.
        EXPECT_TRUE(r.texto.startsWith(QStringLiteral("Erro Simplificado: O tipo de nota \"\"")))
            << r.texto.toStdString();
        EXPECT_FALSE(QFile::exists(resposta));
    }
    // The NF-e verbs run over the transport (signer/transporte's tests talk to a server); with no
    // address table they fail plainly, the DPEC's too.
    for (const char *v :
         {assinador::kVerboStatusServico, assinador::kVerboEnviaLote, assinador::kVerboConsultaRecibo,
          assinador::kVerboConsultaSituacao, assinador::kVerboCancela, assinador::kVerboInutiliza}) {
        const auto r = teste::roda(kNFe,
                                   {QString::fromLatin1(v), QStringLiteral("35"), QStringLiteral("HOM"),
                                    t.arquivo("pedido.xml"), resposta},
                                   senha());
        EXPECT_EQ(r.codigo, 1) << v;
        EXPECT_TRUE(r.texto.startsWith(QStringLiteral("Erro Simplificado: Endereço do webservice")))
            << r.texto.toStdString();
    }
    for (const char *v : {assinador::kVerboEnviaDpec, assinador::kVerboConsultaDpec}) {
        const auto r = teste::roda(kNFe,
                                   {QString::fromLatin1(v), QStringLiteral("35"), QStringLiteral("HOM"),
                                    t.arquivo("pedido.xml"), resposta},
                                   senha());
        EXPECT_EQ(r.codigo, 1) << v;
        EXPECT_TRUE(r.texto.startsWith(QStringLiteral("Erro Simplificado: Endereço do webservice SCE")))
            << r.texto.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(resposta));
}
