#include "nfe/comum/ExecutaAssinador.h"

#include "nfe/servicos/LogNFe.h"
#include "platform/ArquivoIni.h"
#include "shell/nucleo/ErroNegocio.h"
#include "signer/Assinatura.h"
#include "signer/Programas.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const teste::CertificadosTeste &certificados()
{
    static QTemporaryDir pasta;
    static const teste::CertificadosTeste c = teste::FCriaCertificadosTeste(pasta.path());
    return c;
}

QByteArray lido(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString erroDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const shell::ErroNegocio &e) {
        return e.texto();
    }
    return QStringLiteral("(nenhum erro)");
}

// The data folder of a run, the programs as built.
struct Ambiente
{
    QTemporaryDir dados;
    nfe::PastasNFe pastas{dados.path(), QString(), QStringLiteral(ASSINADOR_PASTA_PROGRAMAS)};
    QStringList restos() const
    {
        return QDir(dados.filePath(QStringLiteral("Temp")))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

nfe::IniAssinadorNFe iniNFe(const QString &nome = QStringLiteral("valido"))
{
    nfe::IniAssinadorNFe ini;
    ini.nomeCertificado = nome;
    ini.pastaCertificados = certificados().pasta;
    ini.proxyURL = QStringLiteral("proxy.posto.local:3128");
    ini.proxyUsuario = QStringLiteral("posto");
    ini.cUF = QStringLiteral("35");
    ini.tipoAmb = QStringLiteral("HOM");
    return ini;
}

const QByteArray kNFe =
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"2.00\" "
    "Id=\"NFe35110112345678000195550010000001231000001235\"><ide><cUF>35</cUF></ide></infNFe></NFe>";

} // namespace

TEST(ExecutaAssinador, IniNasChavesEOrdemDoAssinador)
{
    QTemporaryDir pasta;
    const QString nfse = pasta.filePath(QStringLiteral("KVZ_NFSe.ini"));
    nfe::IniAssinadorNFSe ini;
    ini.nomeCertificado = QStringLiteral("POSTO EXEMPLO");
    ini.proxyURL = QStringLiteral("proxy:3128");
    ini.proxyUsuario = QStringLiteral("posto");
    ini.tipoNota = QStringLiteral("BH");
    ini.pastaNFE = QStringLiteral("/opt/corvane/");
    ini.pastaXSD = QStringLiteral("/opt/corvane/nfse_xsd");
    ini.tipoAmb = QStringLiteral("HOM");
    ini.pastaCertificados = QStringLiteral("/etc/corvane/certificados");
    nfe::PGravaIniAssinador(nfse, ini);
    EXPECT_EQ(platform::ArquivoIni(nfse).chaves(QStringLiteral("NFSe")),
              (QStringList{"nomeCertificado", "proxyURL", "proxyUsuario", "proxySenha", "tipoNota",
                           "pastaNFE", "pastaXSD", "tipoAmb", "pastaCertificados"}));
    ini.arquivosXsdRps = ini.arquivosXsdLote = QStringLiteral("xmldsig-core-schema.xsd");
    nfe::PGravaIniAssinador(nfse, ini);
    const platform::ArquivoIni lidoNfse(nfse);
    EXPECT_EQ(lidoNfse.chaves(QStringLiteral("NFSe")).mid(8),
              (QStringList{"arquivosXSD.rps", "arquivosXSD.lote", "pastaCertificados"}));
    EXPECT_EQ(lidoNfse.valor(QStringLiteral("NFSe"), QStringLiteral("proxySenha"), QStringLiteral("?")),
              QString());
    EXPECT_EQ(lidoNfse.valor(QStringLiteral("NFSe"), QStringLiteral("tipoAmb")), QStringLiteral("HOM"));

    const QString nfeIni = pasta.filePath(QStringLiteral("KVZ_NFe.ini"));
    nfe::PGravaIniAssinador(nfeIni, iniNFe());
    EXPECT_EQ(platform::ArquivoIni(nfeIni).chaves(QStringLiteral("NFe")),
              (QStringList{"nomeCertificado", "pastaCertificados", "proxyURL", "proxyUsuario", "proxySenha",
                           "cUF", "tipoAmb", "pastaXSD", "arquivoEnderecos"}));
    nfe::IniAssinadorNFe semPasta = iniNFe();
    semPasta.pastaCertificados.clear();
    nfe::PGravaIniAssinador(nfeIni, semPasta);
    EXPECT_EQ(platform::ArquivoIni(nfeIni).valor(QStringLiteral("NFe"), QStringLiteral("pastaCertificados")),
              nfe::FPastaCertificadosNFe());
    for (const QString &f : {nfse, nfeIni})
        EXPECT_EQ(QFileInfo(f).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser),
                  0)
            << f.toStdString();
}

TEST(ExecutaAssinador, MarcadorDeErro)
{
    const struct
    {
        const char *saida;
        const char *erro; // empty: no failure
    } casos[] = {
        {"Erro Simplificado: A senha do certificado digital está incorreta.\n",
         "A senha do certificado digital está incorreta."},
        {"lendo KVZ_NFSe.ini\r\nErro Simplificado:Falha na conexão\r\n", "Falha na conexão"},
        {"Erro Simplificado: Rejeição:\nlinha 2\n", "Rejeição:\nlinha 2"},
        {"assinado\n", ""},
        {"", ""},
    };
    for (const auto &c : casos) {
        const QString erro = erroDe([&] { nfe::PVerificaErroAssinador(QString::fromUtf8(c.saida)); });
        EXPECT_EQ(erro, *c.erro ? QString::fromUtf8(c.erro) : QStringLiteral("(nenhum erro)")) << c.saida;
    }
}

TEST(ExecutaAssinador, LinhasDeComandoComoVetores)
{
    EXPECT_EQ(nfe::FArgumentosAssinaNFSe(QStringLiteral("InfRps"), QStringLiteral("/x/lote 1.xml"),
                                         QStringLiteral("POSTO \"A\" LTDA")),
              (QStringList{"assina", "InfRps", "/x/lote 1.xml", "/x/lote 1.xml", "POSTO \"A\" LTDA"}));
    EXPECT_EQ(nfe::FArgumentosServicoNFSe(QStringLiteral("envialoterps"), QStringLiteral("https://ws"),
                                          QStringLiteral("c.xml"), QStringLiteral("p.xml"),
                                          QStringLiteral("r.xml")),
              (QStringList{"envialoterps", "https://ws", "c.xml", "p.xml", "r.xml"}));
}

TEST(ExecutaAssinador, AssinaPelosProgramasEApagaATrabalho)
{
    Ambiente a;
    const nfe::SegredosAssinador segredos{QString::fromLatin1(teste::CertificadosTeste::kSenha),
                                          QStringLiteral("px")};
    const QByteArray ca = lido(certificados().ca);
    const QByteArray assinado =
        nfe::FAssinaXMLNFe(a.pastas, iniNFe(), segredos, QStringLiteral("infNFe"), kNFe);
    EXPECT_EQ(assinador::FVerificaAssinatura(assinado, QStringLiteral("infNFe"), ca), QString());
    EXPECT_TRUE(a.restos().isEmpty()) << a.restos().join(u',').toStdString();

    nfe::IniAssinadorNFSe ini;
    ini.nomeCertificado = QStringLiteral("valido");
    ini.pastaCertificados = certificados().pasta;
    const QByteArray lote =
        "<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><LoteRps Id=\"lote1\" "
        "versao=\"1.00\"><NumeroLote>1</NumeroLote></LoteRps></EnviarLoteRpsEnvio>";
    {
        // As the NFS-e generator runs it: "assina" signs the work file in place.
        const nfe::PastaTrabalhoAssinador pasta(a.pastas);
        nfe::PGravaIniAssinador(pasta.arquivo(QString::fromLatin1(assinador::kIniAssinadorNFSe)), ini);
        const QString arquivo = pasta.grava(QStringLiteral("documento.xml"), lote);
        nfe::ChamadaAssinador chamada;
        chamada.programa = nfe::FProgramaAssinadorNFSe(a.pastas);
        chamada.argumentos =
            nfe::FArgumentosAssinaNFSe(QStringLiteral("LoteRps"), arquivo, ini.nomeCertificado);
        chamada.segredos = segredos;
        nfe::FExecutaAssinador(chamada);
        EXPECT_EQ(assinador::FVerificaAssinatura(lido(arquivo), QStringLiteral("LoteRps"), ca), QString());
    }
    EXPECT_TRUE(a.restos().isEmpty());
}

// The caller raises the signer's reason as it is; the work folder goes also on failure. A name with
// quotes and blanks stays one argument (the signer looks up that very name).
TEST(ExecutaAssinador, FalhasDoAssinador)
{
    Ambiente a;
    const QString senha = QString::fromLatin1(teste::CertificadosTeste::kSenha);
    const struct
    {
        const char *caso;
        QString certificado;
        QString senha;
        QString erro;
    } casos[] = {
        {"senha errada", QStringLiteral("valido"), QStringLiteral("errada"),
         QStringLiteral("A senha do certificado digital valido.pfx está incorreta.")},
        {"outra senha", QStringLiteral("outrasenha"), senha,
         QStringLiteral("A senha do certificado digital outrasenha.pfx está incorreta.")},
        {"sem arquivo", QStringLiteral("POSTO \"X\" LTDA --outra"), senha,
         QStringLiteral("O certificado digital POSTO \"X\" LTDA --outra não foi encontrado.")},
        {"caminho", QStringLiteral("/etc/passwd"), senha,
         QStringLiteral("O nome do certificado digital /etc/passwd não é válido.")},
    };
    for (const auto &c : casos) {
        const QString erro = erroDe([&] {
            nfe::FAssinaXMLNFe(a.pastas, iniNFe(c.certificado), {c.senha, QString()},
                               QStringLiteral("infNFe"), kNFe);
        });
        EXPECT_EQ(erro, c.erro) << c.caso;
    }
    const QString vencido = erroDe([&] {
        nfe::FAssinaXMLNFe(a.pastas, iniNFe(QStringLiteral("vencido")), {senha, QString()},
                           QStringLiteral("infNFe"), kNFe);
    });
    EXPECT_TRUE(vencido.startsWith(QStringLiteral("O certificado digital vencido.pfx venceu em ")))
        << vencido.toStdString();
    EXPECT_TRUE(a.restos().isEmpty());

    nfe::PastasNFe semProgramas = a.pastas;
    semProgramas.programas = a.dados.filePath(QStringLiteral("nada"));
    EXPECT_TRUE(
        erroDe([&] {
            nfe::FAssinaXMLNFe(semProgramas, iniNFe(), {senha, QString()}, QStringLiteral("infNFe"), kNFe);
        }).startsWith(QStringLiteral("O programa assinador ")));
}

// The secrets reach the child on its standard input only: not its command line (as /proc shows
// it), not the ini, not the log.
TEST(ExecutaAssinador, SegredosSoPelaEntrada)
{
    QTemporaryDir pasta;
    const QString registro = pasta.filePath(QStringLiteral("registro"));
    const QString falso = pasta.filePath(QStringLiteral("falso.sh"));
    {
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\ntr '\\0' ' ' < /proc/$$/cmdline > '%1.cmd'\ncat > '%1.in'\n")
                    .arg(registro)
                    .toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString senha = QStringLiteral("s3nh4-do-certificado");
    const QString senhaProxy = QStringLiteral("s3nh4-do-proxy");
    nfe::PIniciaLog(QStringLiteral("NFe"), QStringLiteral("S"), pasta.path());
    nfe::ChamadaAssinador chamada;
    chamada.programa = falso;
    chamada.argumentos = nfe::FArgumentosAssinaNFSe(
        QStringLiteral("InfRps"), pasta.filePath(QStringLiteral("lote.xml")), QStringLiteral("valido"));
    chamada.segredos = {senha, senhaProxy};
    nfe::FExecutaAssinador(chamada);
    nfe::PFinalizaLog();

    const QString linha = QString::fromUtf8(lido(registro + QStringLiteral(".cmd")));
    EXPECT_TRUE(linha.contains(QStringLiteral("assina InfRps"))) << linha.toStdString();
    EXPECT_EQ(QString::fromUtf8(lido(registro + QStringLiteral(".in"))), senha + u'\n' + senhaProxy + u'\n');
    QByteArray log;
    for (const QString &f : QDir(pasta.path()).entryList({QStringLiteral("Log*")}, QDir::Files))
        log += lido(pasta.filePath(f));
    EXPECT_TRUE(log.contains("assina InfRps")) << log.constData();

    Ambiente a;
    nfe::PIniciaLog(QStringLiteral("NFe"), QStringLiteral("S"), pasta.path());
    nfe::IniAssinadorNFe ini = iniNFe();
    // The ini is deleted with the work folder: read it while the signer runs is not needed, the
    // writer alone decides what goes in it.
    const QString arquivoIni = pasta.filePath(QStringLiteral("KVZ_NFe.ini"));
    nfe::PGravaIniAssinador(arquivoIni, ini);
    nfe::FAssinaXMLNFe(a.pastas, ini, {QString::fromLatin1(teste::CertificadosTeste::kSenha), senhaProxy},
                       QStringLiteral("infNFe"), kNFe);
    nfe::PFinalizaLog();
    log.clear();
    for (const QString &f : QDir(pasta.path()).entryList({QStringLiteral("Log*")}, QDir::Files))
        log += lido(pasta.filePath(f));
    for (const QByteArray &s :
         {senha.toUtf8(), senhaProxy.toUtf8(), QByteArray(teste::CertificadosTeste::kSenha)}) {
        EXPECT_FALSE(linha.toUtf8().contains(s));
        EXPECT_FALSE(log.contains(s)) << s.constData();
        EXPECT_FALSE(lido(arquivoIni).contains(s));
    }
}

// What the runner makes of a signer that fails without the marker or does not end in time.
TEST(ExecutaAssinador, ProgramaQueFalhaSemMarcador)
{
    QTemporaryDir pasta;
    const struct
    {
        const char *caso;
        const char *corpo;
        int tempoMs;
        QString erro;
    } casos[] = {
        {"código de falha", "echo assinando; exit 3", 60000,
         QStringLiteral("O programa assinador falso.sh terminou com o código 3.")},
        {"marcador com código zero", "echo 'Erro Simplificado: Certificado ausente'; exit 0", 60000,
         QStringLiteral("Certificado ausente")},
        {"sem resposta", "exec sleep 30", 2000,
         QStringLiteral("O programa assinador falso.sh não respondeu em 2 segundos.")},
    };
    for (const auto &c : casos) {
        const QString falso = pasta.filePath(QStringLiteral("falso.sh"));
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("#!/bin/sh\ncat > /dev/null\n") + c.corpo + "\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        nfe::ChamadaAssinador chamada;
        chamada.programa = falso;
        chamada.argumentos = {QStringLiteral("assina")};
        chamada.tempoLimiteMs = c.tempoMs;
        EXPECT_EQ(erroDe([&] { nfe::FExecutaAssinador(chamada); }), c.erro) << c.caso;
    }
}

TEST(ExecutaAssinador, PastaDosCertificados)
{
    QTemporaryDir programa;
    const QString dados = QStringLiteral("/var/lib/corvane");
    EXPECT_EQ(nfe::FPastaCertificadosNFe(programa.path(), dados),
              QStringLiteral("/var/lib/corvane/certificados"));
    const struct
    {
        const char *valor;
        QString pasta;
    } casos[] = {
        {"A1", QStringLiteral("/var/lib/corvane/A1")},
        {"/etc/corvane/a1", QStringLiteral("/etc/corvane/a1")},
    };
    for (const auto &c : casos) {
        QFile f(programa.filePath(QStringLiteral("Corvane.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[NFe]\nPastaCertificados=") + c.valor + "\n");
        f.close();
        EXPECT_EQ(nfe::FPastaCertificadosNFe(programa.path(), dados), c.pasta) << c.valor;
    }
}
