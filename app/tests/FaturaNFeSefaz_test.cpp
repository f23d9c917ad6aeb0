// The invoicing's hand-off of a fixture invoice over the program's NF-e issuer and its own ports: the
// real builder, the signing with the test PKCS#12, the transmission to the loopback server, the DANFE
// port; the certificate's password through the program's question, once for the run. A table of
// scenarios -> what the invoicing keeps, undoes and gives back, and the invoice's COMPLNFE.
// With CORVANE_OLHAR_TELA=1 the same road in a real window, the steps slow enough to be read.
#include "app/SenhaCertificadoTela.h"

#include "app/tests/EstradaSefaz.h"
#include "nfe/envio/ui/EmissorNFe.h"
#include "nfe/envio/ui/EnviarNFE.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"

#include <QDir>
#include <QInputDialog>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

using namespace teste;

struct CasoFatura
{
    const char *nome;
    QJsonObject respostas;
    const char *contingencia; // the window's choice: "" cancelled (Esc), "4" DPEC
    bool continua, desfeito, devolveNumero, lancada;
    const char *status, *statusProc;
    int danfes; // DANFE printed
};

void PrintTo(const CasoFatura &c, std::ostream *os)
{
    *os << c.nome;
}

class FaturaNFeSefaz : public EstradaSefaz<::testing::TestWithParam<CasoFatura>>
{
protected:
    FaturaNFeSefaz() { tempoTotalMs = 20000; }
};

TEST_P(FaturaNFeSefaz, ResultadoNaFaturaENaNota)
{
    const CasoFatura &c = GetParam();
    servidor.cenario(c.respostas);
    int perguntas = 0;
    nfe::instalaPerguntaSenhaCertificado([&](const QString &nome) -> std::optional<QString> {
        ++perguntas;
        EXPECT_EQ(nome, S("cliente"));
        return QString::fromLatin1(ServidorSoap::senhaCertificado());
    });
    respondeContingencia(*c.contingencia != '\0', 3000);
    nfe::EmissorNFe emissor([&]() -> db::Conexao & { return *cx; }, portas, fonte);
    shell::MensageiroGravador mensagens;
    confereEnvioNaFatura(*cx, entrada(), emissor, mensagens,
                         {c.continua, c.desfeito, c.devolveNumero, c.lancada});
    // Every request the server got was valid and signed where due.
    for (const QJsonObject &ch : servidor.chamadas())
        EXPECT_TRUE(ch["erro"].toString().isEmpty())
            << ch["servico"].toString().toStdString() << ": " << ch["erro"].toString().toStdString();
    EXPECT_EQ(perguntas, 1); // asked once for the whole road
    const db::Linha l = complNFe();
    EXPECT_EQ(l.texto(u"STATUS").trimmed(), QString::fromLatin1(c.status));
    EXPECT_EQ(l.texto(u"STATUSPROC").trimmed(), QString::fromLatin1(c.statusProc));
    if (QLatin1String(c.statusProc) == QLatin1String("100")) {
        EXPECT_EQ(l.texto(u"NUMPROTOCOLO").trimmed(), S("135130000123456"));
        EXPECT_EQ(
            nfe::FErrosEsquema(l.texto(u"XMLPROTNFE").toUtf8(), kEsquemasSefaz + S("/procNFe_v2.00.xsd")),
            QStringList());
    }
    EXPECT_EQ(impressos.size(), c.danfes);
    EXPECT_EQ(nfe::fEnviarNFE, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Loopback, FaturaNFeSefaz,
    ::testing::Values(
        CasoFatura{"autorizada",
                   {{"NfeRecepcao2", lote103()},
                    {"NfeRetRecepcao2", recibo104(protNFe("100", "Autorizado o uso da NF-e"))}},
                   "",
                   true,
                   false,
                   false,
                   false,
                   "",
                   "100",
                   1},
        // Refused by the authority and not in its base: undone, the number given back.
        CasoFatura{"rejeitada_539",
                   {{"NfeRecepcao2", lote103()},
                    {"NfeRetRecepcao2", recibo104(protNFe("539", "Rejeicao: Duplicidade de NF-e"))},
                    {"NfeConsulta2", naoConsta()}},
                   "",
                   false,
                   true,
                   true,
                   false,
                   "",
                   "539",
                   0},
        // No answer, DPEC chosen: the invoice stands in contingency, its DANFE printed.
        CasoFatura{
            "sem_resposta_e_dpec",
            {{"NfeRecepcao2", kFecha}, {"NfeConsulta2", kFecha}, {"SCERecepcaoRFB", dpec("retDPEC", "", "")}},
            "4",
            true,
            false,
            false,
            false,
            "T",
            "",
            1},
        // No answer, the window cancelled: the batch may have arrived, pending, never undone.
        CasoFatura{"sem_resposta_e_cancelada",
                   {{"NfeRecepcao2", kFecha}, {"NfeConsulta2", kFecha}},
                   "",
                   false,
                   false,
                   false,
                   true,
                   "P",
                   "",
                   0}),
    [](const ::testing::TestParamInfo<CasoFatura> &i) { return std::string(i.param.nome); });

// Every reply of the scenario waits a while first, so that each step's text can be read.
QJsonObject devagar(const QJsonObject &respostas)
{
    QJsonObject r;
    for (auto i = respostas.begin(); i != respostas.end(); ++i) {
        QJsonArray lista;
        for (const QJsonValue &v : i.value().toArray()) {
            QJsonObject o = v.toObject();
            o[QStringLiteral("atraso")] = 2;
            lista.append(o);
        }
        r[i.key()] = lista;
    }
    return r;
}

// Not a check: CORVANE_OLHAR_TELA=1 runs the scenario CORVANE_OLHAR_CENARIO ("autorizada" when unset) in a
// real window: the program's password dialog (the test certificate's is "1234"), "Envio da NF-e", the
// contingency window answered by hand, the boxes the invoicing shows; the DANFE drawn into
// CORVANE_OLHAR_PDF ("danfe_olhar.pdf" in the temporary folder when unset). CORVANE_OLHAR_PROXY=1 goes
// through the loopback proxy.
TEST_P(FaturaNFeSefaz, OlharTela)
{
    const CasoFatura &c = GetParam();
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    const QString cenario = qEnvironmentVariable("CORVANE_OLHAR_CENARIO", S("autorizada"));
    if (cenario != QLatin1String(c.nome))
        GTEST_SKIP() << "outro cenário";
    servidor.cenario(devagar(c.respostas));
    // Behind the loopback proxy, its password asked by the program's dialog ("segredo").
    if (qEnvironmentVariable("CORVANE_OLHAR_PROXY") == QLatin1String("1"))
        cx->executar(S("UPDATE NFECERT SET TEXTOCERTIFICADO = :T WHERE CODEMPRESA = '01'"),
                     {{S("T"), S("nomeCertificado=cliente nomeCSP= proxyURL=%1 proxyUsuario=%2 proxySenha=")
                                   .arg(servidor.proxy(), ServidorSoap::proxyUsuario())}});
    app::instalaSenhaCertificado();
    const QString pdf =
        qEnvironmentVariable("CORVANE_OLHAR_PDF", QDir::temp().filePath(S("danfe_olhar.pdf")));
    danfe->imprime = [pdf](nfe::TXMLTNFe &nota, const nfe::ProtocoloDanfe &p) {
        QPdfWriter w(pdf);
        nfe::PDesenhaDanfe(nota, p, w);
    };
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    nfe::EmissorNFe emissor([&]() -> db::Conexao & { return *cx; }, portas, fonte);
    faturamento::DesfazFaturamentoFalso desfaz;
    try {
        const faturamento::ResultadoEnvio r = faturamento::FEnviaNFe(*cx, entrada(), emissor, desfaz);
        if (!r.mensagem.isEmpty())
            shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Emissão Nota Fiscal"), r.mensagem);
    } catch (const shell::ErroNegocio &erro) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Emissão Nota Fiscal"), erro.texto());
    }
    shell::defineMensageiro(antes);
    const db::Linha l = complNFe();
    std::printf("COMPLNFE STATUS=[%s] STATUSPROC=[%s] NUMPROTOCOLO=[%s] desfeito=%d DANFE=%s\n",
                qPrintable(l.texto(u"STATUS")), qPrintable(l.texto(u"STATUSPROC")),
                qPrintable(l.texto(u"NUMPROTOCOLO")), int(desfaz.chamadas.size()), qPrintable(pdf));
}

} // namespace
