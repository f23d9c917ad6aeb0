#include "nfe/publicacao/ClientePublicacao.h"
#include "nfe/publicacao/DadosNFe.h"
#include "nfe/publicacao/FilaPublicacao.h"
#include "nfe/publicacao/TransmissaoNFe.h"
#include "nfe/servicos/LogNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}

template <class Condicao> bool espera(Condicao c, std::chrono::milliseconds limite = 30s)
{
    const auto fim = std::chrono::steady_clock::now() + limite;
    while (!c()) {
        if (std::chrono::steady_clock::now() > fim)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

void aplicacao()
{
    static int argc = 1;
    static char nome[] = "nfe_publicacao_db_tests";
    static char *argv[] = {nome, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// The branch 01's notes: NF-e rows in COMPLNFE and, when the NFS-e tables are not installed yet, a
// LOTENFSE of the columns the publication reads.
class PublicacaoBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        aplicacao();
        cx = banco.conectar();
        if (!nfe::FExisteFilaNFSe(*cx))
            cx->executarDireto(QStringLiteral(
                "CREATE TABLE LOTENFSE (CODEMPRESA VARCHAR(2) NOT NULL, LOTE INTEGER NOT NULL, NUMERORPS "
                "VARCHAR(15) NOT NULL, SERIERPS VARCHAR(5) NOT NULL, TIPORPS VARCHAR(1) NOT NULL, STATUS "
                "VARCHAR(1) "
                "NOT NULL, NUMNF VARCHAR(8), SERIENF VARCHAR(2), NUMERONFSE VARCHAR(15), NFSEGERADA BLOB "
                "SUB_TYPE "
                "TEXT, CANCELXML BLOB SUB_TYPE TEXT, SINCEMISSAO INTEGER DEFAULT 0, SINCCANCELAMENTO INTEGER "
                "DEFAULT 0, SINCERRO VARCHAR(100))"));
    }
    void TearDown() override { nfe::TClassTransmissaoNFeWSKvz::PFinalizaTransmissao(); }

    void nfe(const char *numNF, const char *emissao = "N", const char *cancelamento = "N")
    {
        cx->executar(
            QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO, XMLASSINADO, "
                           "SINCEMISSAO, SINCCANCELAMENTO) VALUES ('01', :PNUMNF, '1', :PCHAVE, :PXML, "
                           ":PEMISSAO, :PCANCELAMENTO)"),
            {{QStringLiteral("PNUMNF"), QString::fromLatin1(numNF)},
             {QStringLiteral("PCHAVE"),
              QStringLiteral("3511011234567800019555001%1").arg(numNF) + QStringLiteral("1000001234")},
             {QStringLiteral("PXML"), QStringLiteral("<NFe><nNF>%1</nNF></NFe>").arg(numNF)},
             {QStringLiteral("PEMISSAO"), QString::fromLatin1(emissao)},
             {QStringLiteral("PCANCELAMENTO"), QString::fromLatin1(cancelamento)}});
    }
    void nfse(const char *numNF, int rps, int emissao)
    {
        cx->executar(
            QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, "
                           "NUMNF, SERIENF, NUMERONFSE, NFSEGERADA, SINCEMISSAO) VALUES ('01', 1, :PRPS, "
                           "'A', '1', '5', :PNUMNF, 'U', '2027000042', '<Nfse>42</Nfse>', :PEMISSAO)"),
            {{QStringLiteral("PRPS"), QString::number(rps)},
             {QStringLiteral("PNUMNF"), QString::fromLatin1(numNF)},
             {QStringLiteral("PEMISSAO"), emissao}});
    }
    QStringList flagsNFe()
    {
        return teste::linhasTexto(*cx, QStringLiteral("SELECT NUMNF, SINCEMISSAO, SINCCANCELAMENTO, "
                                                      "COALESCE(SINCERRO, '') FROM COMPLNFE ORDER BY NUMNF"));
    }
    QStringList flagsNFSe()
    {
        return teste::linhasTexto(*cx,
                                  QStringLiteral("SELECT NUMERORPS, SINCEMISSAO, COALESCE(SINCERRO, '') FROM "
                                                 "LOTENFSE ORDER BY NUMERORPS"));
    }
    void adiciona(nfe::TTipoNFe tipo, nfe::TTipoSincNFe sinc, const char *numNF, const char *serie,
                  bool emTransacao)
    {
        nfe::TDadosNFe d;
        d.TipoNFe = tipo;
        d.TipoSincNFe = sinc;
        d.SetCodEmpresa(S("01"));
        d.SetNumNF(QString::fromLatin1(numNF));
        d.SetSerie(QString::fromLatin1(serie));
        nfe::TClassDisponibilizaNFeWSKvz(*cx).PAdicionaFila(d, emTransacao);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(PublicacaoBanco, QueueMarksInTheCallersTransactionOrItsOwn)
{
    nfe("00000001");
    nfe("00000002");
    nfse("00000010", 1, 0);
    nfse("00000010", 2, 0);

    // Inside the caller's transaction, undone with it.
    cx->iniciarTransacao();
    adiciona(nfe::TTipoNFe::tpNFe, nfe::TTipoSincNFe::tsEMISSAO, "00000001", "1", false);
    adiciona(nfe::TTipoNFe::tpNFSe, nfe::TTipoSincNFe::tsEMISSAO, "00000010", "U", false);
    cx->desfazerTransacao();
    EXPECT_EQ(flagsNFe(), (QStringList{S("00000001|N|N|"), S("00000002|N|N|")}));
    EXPECT_EQ(flagsNFSe(), (QStringList{S("1|0|"), S("2|0|")}));

    // In a transaction of its own.
    adiciona(nfe::TTipoNFe::tpNFe, nfe::TTipoSincNFe::tsCANCELAMENTO, "00000002", "1", true);
    adiciona(nfe::TTipoNFe::tpNFSe, nfe::TTipoSincNFe::tsEMISSAO, "00000010", "U", true);
    auto outra = banco.conectar();
    EXPECT_EQ(
        teste::linhasTexto(*outra, QStringLiteral("SELECT NUMNF, SINCEMISSAO, SINCCANCELAMENTO FROM COMPLNFE "
                                                  "ORDER BY NUMNF")),
        (QStringList{S("00000001|N|N"), S("00000002|N|S")}));
    EXPECT_EQ(
        teste::linhasTexto(*outra, QStringLiteral("SELECT NUMERORPS, SINCEMISSAO FROM LOTENFSE ORDER BY 1")),
        (QStringList{S("1|1"), S("2|1")}));
}

TEST_F(PublicacaoBanco, QueueFailuresAreWrappedWithTheNoteKind)
{
    const QString inicio =
        S("na fila de sincronização com o webservice da KVZ Informática, o seguinte erro foi "
          "encontrado:\r\r");
    try {
        nfe::TClassDisponibilizaNFeWSKvz(*cx).PAdicionaFila(nfe::TDadosNFe(), true);
        ADD_FAILURE() << "accepted";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Ao adicionar a NF-e ") + inicio + nfe::kMsgEmpresaBranco);
    }
    try {
        adiciona(nfe::TTipoNFe::tpNFSe, nfe::TTipoSincNFe::tsCANCELAMENTO, "00000099", "U", true);
        ADD_FAILURE() << "accepted";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Ao adicionar a NFS-e ") + inicio +
                                 S("A NFS-e 00000099 série U da empresa 01 não foi encontrada."));
    }
}

// The loopback HTTPS service with a certificate made for the test.
class PublicacaoServidor : public PublicacaoBanco
{
protected:
    void SetUp() override
    {
        PublicacaoBanco::SetUp();
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            GTEST_SKIP() << "openssl is not installed";
        cert = pasta.filePath(QStringLiteral("cert.pem"));
        const QString chave = pasta.filePath(QStringLiteral("chave.pem"));
        ASSERT_EQ(QProcess::execute(openssl, {S("req"), S("-x509"), S("-newkey"), S("rsa:2048"), S("-nodes"),
                                              S("-keyout"), chave, S("-out"), cert, S("-days"), S("2"),
                                              S("-subj"), S("/CN=127.0.0.1"), S("-addext"),
                                              S("subjectAltName=IP:127.0.0.1,DNS:localhost")}),
                  0);
        recebidas = pasta.filePath(QStringLiteral("recebidas"));
        QDir().mkpath(recebidas);
        servidor.start(QStringLiteral("python3"),
                       {QStringLiteral(CORVANE_PASTA_TESTES_PUBLICACAO "/servidor_publicacao.py"), recebidas,
                        cert, chave});
        ASSERT_TRUE(servidor.waitForReadyRead(20000)) << servidor.readAllStandardError().toStdString();
        porta = servidor.readLine().trimmed().toInt();
        ASSERT_GT(porta, 0);
    }
    void TearDown() override
    {
        PublicacaoBanco::TearDown();
        if (servidor.state() != QProcess::NotRunning) {
            servidor.closeWriteChannel();
            if (!servidor.waitForFinished(5000))
                servidor.kill();
        }
    }
    // The settings of the service at that path; without a path, publication off.
    void configura(const QString &caminho)
    {
        const QString ini = pasta.filePath(QStringLiteral("Corvane.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[PublicacaoNFe]\n");
        if (!caminho.isEmpty())
            f.write(
                QStringLiteral("Endereco=https://127.0.0.1:%1%2\nCertificadosCA=%3\nNamespace=urn:teste\n")
                    .arg(porta)
                    .arg(caminho, cert)
                    .toUtf8());
        f.close();
        nfe::TClassTransmissaoNFeWSKvz::FInstancia().defineArquivoConfiguracao(ini);
    }
    void inicia() { nfe::TClassTransmissaoNFeWSKvz::PIniciaTransmissao(*cx, S("01"), QDate(2027, 1, 1)); }
    QList<QJsonObject> pedidos() const
    {
        QList<QJsonObject> p;
        const QDir d(recebidas);
        for (int n = 1; QFile::exists(d.filePath(QStringLiteral("%1.json").arg(n))); ++n) {
            QFile f(d.filePath(QStringLiteral("%1.json").arg(n)));
            if (f.open(QIODevice::ReadOnly))
                p << QJsonDocument::fromJson(f.readAll()).object();
        }
        return p;
    }
    // Another connection's view: what the thread committed.
    QStringList visto(const QString &sql)
    {
        auto outra = banco.conectar();
        return teste::linhasTexto(*outra, sql);
    }

    QTemporaryDir pasta;
    QString cert, recebidas;
    QProcess servidor;
    int porta = 0;
};

TEST_F(PublicacaoServidor, PendingNotesAreSentAndTheirFlagsCleared)
{
    nfe("00000001", "S");
    nfe("00000002", "S");
    nfe("00000003", "N", "S");
    nfe("00000004"); // not pending
    nfse("00000010", 1, 1);
    configura(S("/ok"));
    inicia();
    ASSERT_TRUE(espera([&] {
        return visto(S("SELECT COUNT(*) FROM COMPLNFE WHERE SINCEMISSAO = 'S' OR SINCCANCELAMENTO = 'S'")) ==
                   QStringList{S("0")} &&
               visto(S("SELECT COUNT(*) FROM LOTENFSE WHERE SINCEMISSAO = 1")) == QStringList{S("0")};
    }));
    const QList<QJsonObject> p = pedidos();
    ASSERT_EQ(p.size(), 5); // the service checked, then four notes
    EXPECT_TRUE(p[0][u"corpo"].toString().contains(S("<VerificarServico xmlns=\"urn:teste\"/>")));
    EXPECT_TRUE(p[0][u"tipo"].toString().contains(S("action=\"urn:teste/VerificarServico\"")));
    QStringList notas;
    for (int i = 1; i < p.size(); ++i) {
        const QString c = p[i][u"corpo"].toString();
        const auto campo = [&](const char *nome) {
            const QString a = QStringLiteral("<%1>").arg(QString::fromLatin1(nome));
            const qsizetype i0 = c.indexOf(a) + a.size();
            return c.mid(i0, c.indexOf(QStringLiteral("</%1>").arg(QString::fromLatin1(nome)), i0) - i0);
        };
        notas << campo("tipo") + u' ' + campo("sincronizacao") + u' ' + campo("numero") + u' ' +
                     campo("serie");
        const QByteArray xml = QByteArray::fromBase64(campo("xml").toLatin1());
        if (campo("tipo") == u"NFSE") {
            EXPECT_EQ(xml, QByteArray("<Nfse>42</Nfse>"));
        } else if (campo("sincronizacao") == u"EMISSAO") {
            EXPECT_EQ(xml, "<NFe><nNF>" + campo("numero").toLatin1() + "</nNF></NFe>");
        }
    }
    EXPECT_EQ(notas, (QStringList{S("NFE EMISSAO 00000001 1"), S("NFE EMISSAO 00000002 1"),
                                  S("NFE CANCELAMENTO 00000003 1"), S("NFSE EMISSAO 00000010 U")}));
    EXPECT_EQ(visto(S("SELECT NUMNF, SINCEMISSAO, SINCCANCELAMENTO FROM COMPLNFE ORDER BY NUMNF")),
              (QStringList{S("00000001|N|N"), S("00000002|N|N"), S("00000003|N|N"), S("00000004|N|N")}));

    // Woken again with nothing pending: the service is not even called.
    const int passes = nfe::TClassTransmissaoNFeWSKvz::FInstancia().trabalhador().passesFeitos();
    inicia();
    ASSERT_TRUE(espera(
        [&] { return nfe::TClassTransmissaoNFeWSKvz::FInstancia().trabalhador().passesFeitos() > passes; }));
    EXPECT_EQ(pedidos().size(), 5);
}

TEST_F(PublicacaoServidor, ServerErrorIsRecordedAndTheNoteStaysPending)
{
    nfe("00000001", "S");
    nfse("00000010", 1, 1);
    configura(S("/erro-envio"));
    inicia();
    const QString motivo = S("O webservice respondeu 500 a EnviarNota: Nota recusada pelo teste");
    ASSERT_TRUE(espera([&] {
        return visto(S("SELECT SINCEMISSAO || '|' || COALESCE(SINCERRO, '') FROM COMPLNFE")) ==
                   QStringList{S("S|") + motivo} &&
               visto(S("SELECT SINCEMISSAO || '|' || COALESCE(SINCERRO, '') FROM LOTENFSE")) ==
                   QStringList{S("1|") + motivo};
    })) << visto(S("SELECT COALESCE(SINCERRO, '-') FROM COMPLNFE")).join(u' ').toStdString();
}

TEST_F(PublicacaoServidor, WithoutAnAddressNothingIsSentRowsWaitAndItIsLoggedOnce)
{
    // The log written in the test's folder.
    nfe::PFinalizaLog();
    nfe::PIniciaLog(S("NFe"), S("S"), pasta.path());
    nfe("00000001", "S");
    configura(QString());
    const auto &t = nfe::TClassTransmissaoNFeWSKvz::FInstancia().trabalhador();
    for (int vez = 1; vez <= 3; ++vez) {
        inicia();
        ASSERT_TRUE(espera([&] { return t.passesFeitos() >= vez; }));
    }
    EXPECT_TRUE(pedidos().isEmpty());
    EXPECT_EQ(visto(S("SELECT SINCEMISSAO || '|' || COALESCE(SINCERRO, '') FROM COMPLNFE")),
              QStringList{S("S|")});
    QFile log(nfe::FRetornaLog().arquivo(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_EQ(texto.count(S("Inicia Transmissao")), 3);
    EXPECT_EQ(texto.count(nfe::kMsgPublicacaoDesligada), 1) << texto.toStdString();
    nfe::PFinalizaLog();
}

TEST_F(PublicacaoServidor, ConcurrentStartsMakeOneThread)
{
    // The instance too is made by the first of them (no settings beside the test: publication off).
    std::vector<std::thread> chamadores;
    for (int i = 0; i < 6; ++i)
        chamadores.emplace_back([&] {
            auto propria = banco.conectar();
            for (int j = 0; j < 5; ++j)
                nfe::TClassTransmissaoNFeWSKvz::PIniciaTransmissao(*propria, S("01"), QDate(2027, 1, 1));
        });
    for (std::thread &c : chamadores)
        c.join();
    EXPECT_EQ(nfe::TClassTransmissaoNFeWSKvz::FInstancia().trabalhador().threadsIniciadas(), 1);
}

TEST_F(PublicacaoServidor, ShutdownWhileSendingEndsWithinASecond)
{
    nfe("00000001", "S");
    configura(S("/lento"));
    inicia();
    // The service checked and the note's request received: the server now holds it.
    ASSERT_TRUE(espera([&] { return pedidos().size() == 2; }));
    const auto inicio = std::chrono::steady_clock::now();
    nfe::TClassTransmissaoNFeWSKvz::PFinalizaTransmissao();
    const auto duracao = std::chrono::steady_clock::now() - inicio;
    EXPECT_LT(duracao, 1500ms) << std::chrono::duration_cast<std::chrono::milliseconds>(duracao).count()
                               << " ms";
    // Abandoned, not failed: still pending and no error kept.
    EXPECT_EQ(visto(S("SELECT SINCEMISSAO || '|' || COALESCE(SINCERRO, '') FROM COMPLNFE")),
              QStringList{S("S|")});
}

} // namespace
