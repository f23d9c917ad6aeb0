#include "ServidorSoap.h"
#include "nfe/comum/SenhaCertificado.h"
#include "nfe/transmissao/TransmissaoNFe.h"
#include "nfe/transmissao/ui/InutilizacaoNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace nfe;

namespace {

class FormInutilizacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        cx->executar(QStringLiteral(
            "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')"));
        cx->executar(
            QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, CODCIDADE) VALUES "
                           "('01', 'POSTO', '12345678000195', '00001') MATCHING (CODEMPRESA)"));
        cx->executar(QStringLiteral(
                         "UPDATE ENDERECOSNFE SET URL = :BASE || SERVICO WHERE UF = 'SP' AND TIPOAMBIENTE = "
                         "'2'"),
                     {{QStringLiteral("BASE"), servidor.url(QString())}});
        cx->executar(
            QStringLiteral("UPDATE OR INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', "
                           "'nomeCertificado=cliente nomeCSP= proxyURL= proxyUsuario= proxySenha=') "
                           "MATCHING (CODEMPRESA)"));
        // The program's dialog: what it answers, and which certificate it was asked for.
        PEsqueceSenhaCertificado();
        instalaPerguntaSenhaCertificado([this](const QString &nome) -> std::optional<QString> {
            perguntas << nome;
            return resposta;
        });
        anterior = TFInutilizacaoNFe::fabricaContexto();
        TFInutilizacaoNFe::fabricaContexto() = [this](db::Conexao &c, const QString &empresa,
                                                      const QByteArray &senha, const QByteArray &) {
            transporte::ConfiguracaoTransporte t;
            t.certificadoPkcs12 = servidor.certificadoCliente();
            t.senhaCertificado = senha;
            t.caBundle = servidor.caBundle();
            return FContextoNFe(c, empresa, t, pasta.path(), QStringLiteral(NFE_TRANSMISSAO_ESQUEMAS));
        };
    }
    void TearDown() override
    {
        TFInutilizacaoNFe::fabricaContexto() = anterior;
        instalaPerguntaSenhaCertificado(nullptr);
        PEsqueceSenhaCertificado();
    }

    int linhas() const
    {
        return int(
            cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM INUTILIZACAONFE WHERE STATUS = 'A'"))
                .primeira()
                .inteiro(u"N"));
    }

    teste::ServidorSoap &servidor = teste::ServidorSoap::compartilhado();
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pasta;
    TFInutilizacaoNFe::FabricaContexto anterior;
    std::optional<QString> resposta = QStringLiteral("1234");
    QStringList perguntas;
    shell::MensageiroGravador mensagens{true};
};

TEST_F(FormInutilizacao, PreencheEInutilizaPeloTeclado)
{
    servidor.cenario(
        {{"NfeInutilizacao2",
          QJsonArray{teste::ServidorSoap::resposta(QStringLiteral(
              "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
              "versao=\"2.00\"><infInut><tpAmb>2</tpAmb>"
              "<verAplic>SP</verAplic><cStat>102</cStat><xMotivo>Inutilização de número homologado</xMotivo>"
              "<cUF>35</cUF><dhRecbto>2011-05-12T08:00:00</dhRecbto><nProt>135110000777777</nProt></infInut>"
              "</retInutNFe>"))}}});
    TFInutilizacaoNFe form(*cx, QStringLiteral("01"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), "Inutilização de NF-e");
    EXPECT_FALSE(form.EdSenhaProxy->isEnabled()); // no proxy in the certificate's text

    QTest::keyClicks(form.EdSerie, QStringLiteral("1"));
    QTest::keyClicks(form.EdNumInicial, QStringLiteral("40x"));
    EXPECT_EQ(form.EdNumInicial->text(), "40"); // digits only
    QTest::keyClicks(form.EdNumFinal, QStringLiteral("42"));
    QTest::keyClicks(form.MmJustificativa, QStringLiteral("Salto de numeracao na emissao"));
    EXPECT_EQ(form.LbTamanho->text(), "29 de 15 a 255 caracteres");

    // The password is the program's question, not a field of the form; cancelled, nothing is sent and
    // what was typed stays.
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("EdSenhaCertificado")), nullptr);
    resposta.reset();
    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_EQ(perguntas, QStringList{"cliente"});
    EXPECT_EQ(mensagens.textos(), QStringList{"Senha do certificado digital cliente não informada."});
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    EXPECT_EQ(form.EdNumFinal->text(), "42");

    mensagens.limpa();
    resposta = QStringLiteral("1234");
    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_EQ(mensagens.textos(), QStringList{"Inutilização homologada: números 40 a 42 da série 1."});
    EXPECT_EQ(linhas(), 1);
    EXPECT_TRUE(form.EdSerie->text().isEmpty()); // ready for the next range

    // The next range in the same run: the password given is not asked again.
    form.EdSerie->setText(QStringLiteral("1"));
    form.EdNumInicial->setText(QStringLiteral("50"));
    form.EdNumFinal->setText(QStringLiteral("50"));
    form.MmJustificativa->setPlainText(QStringLiteral("Salto de numeracao na emissao"));
    mensagens.limpa();
    EXPECT_TRUE(form.BtInutilizarClick());
    EXPECT_EQ(perguntas.size(), 2);
}

TEST_F(FormInutilizacao, SenhaRecusadaPerguntadaDeNovo)
{
    servidor.cenario({});
    resposta = QStringLiteral("errada");
    TFInutilizacaoNFe form(*cx, QStringLiteral("01"));
    form.EdSerie->setText(QStringLiteral("1"));
    form.EdNumInicial->setText(QStringLiteral("7"));
    form.EdNumFinal->setText(QStringLiteral("8"));
    form.MmJustificativa->setPlainText(QStringLiteral("Justificativa longa o bastante"));
    EXPECT_FALSE(form.BtInutilizarClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().first().contains(QStringLiteral("incorreta")))
        << mensagens.textos().first().toStdString();
    EXPECT_FALSE(form.BtInutilizarClick());
    EXPECT_EQ(perguntas, (QStringList{"cliente", "cliente"})); // forgotten after the refusal
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    EXPECT_EQ(linhas(), 0);
}

// Behind a proxy that asks a password: the form's field is used for the run, a refusal forgets it and
// clears the field, and the next try asks through the program's question instead.
TEST_F(FormInutilizacao, SenhaDoProxyDoCampoOuPerguntada)
{
    servidor.cenario(
        {{"NfeInutilizacao2",
          QJsonArray{teste::ServidorSoap::resposta(QStringLiteral(
              "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
              "versao=\"2.00\"><infInut><tpAmb>2</tpAmb>"
              "<verAplic>SP</verAplic><cStat>102</cStat><xMotivo>Inutilização de número homologado</xMotivo>"
              "<cUF>35</cUF><dhRecbto>2011-05-12T08:00:00</dhRecbto><nProt>135110000777777</nProt></infInut>"
              "</retInutNFe>"))}}});
    cx->executar(QStringLiteral("UPDATE NFECERT SET TEXTOCERTIFICADO = :T WHERE CODEMPRESA = '01'"),
                 {{QStringLiteral("T"), QStringLiteral("nomeCertificado=cliente nomeCSP= proxyURL=%1 "
                                                       "proxyUsuario=%2 proxySenha=")
                                            .arg(servidor.proxy(), teste::ServidorSoap::proxyUsuario())}});
    QStringList perguntasProxy;
    PEsqueceSenhaProxy();
    instalaPerguntaSenhaProxy(
        [&](const QString &proxy, const QString &usuario, bool recusada) -> std::optional<QString> {
            perguntasProxy << usuario + QLatin1Char('@') + proxy +
                                  (recusada ? QStringLiteral(" recusada") : QString());
            return QString::fromLatin1(teste::ServidorSoap::proxySenha());
        });
    QByteArray senhaUsada;
    TFInutilizacaoNFe::fabricaContexto() = [&](db::Conexao &c, const QString &empresa,
                                               const QByteArray &senha, const QByteArray &senhaProxy) {
        transporte::ConfiguracaoTransporte t;
        t.certificadoPkcs12 = servidor.certificadoCliente();
        t.senhaCertificado = senha;
        t.caBundle = servidor.caBundle();
        t.proxyUrl = servidor.proxy();
        t.proxyUsuario = teste::ServidorSoap::proxyUsuario();
        t.proxySenha = senhaUsada = senhaProxy;
        return FContextoNFe(c, empresa, t, pasta.path(), QStringLiteral(NFE_TRANSMISSAO_ESQUEMAS));
    };
    TFInutilizacaoNFe form(*cx, QStringLiteral("01"));
    EXPECT_TRUE(form.EdSenhaProxy->isEnabled());
    const auto preenche = [&] {
        form.EdSerie->setText(QStringLiteral("1"));
        form.EdNumInicial->setText(QStringLiteral("60"));
        form.EdNumFinal->setText(QStringLiteral("61"));
        form.MmJustificativa->setPlainText(QStringLiteral("Salto de numeracao na emissao"));
    };
    preenche();
    form.EdSenhaProxy->setText(QStringLiteral("errada"));
    EXPECT_FALSE(form.BtInutilizarClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().first().contains(QStringLiteral("PROXY recusou")))
        << mensagens.textos().first().toStdString();
    EXPECT_EQ(senhaUsada, "errada");
    EXPECT_TRUE(perguntasProxy.isEmpty()); // the field's, not asked
    EXPECT_TRUE(form.EdSenhaProxy->text().isEmpty());
    EXPECT_EQ(linhas(), 0);

    mensagens.limpa();
    EXPECT_TRUE(form.BtInutilizarClick());
    // The field's password refused: the question says so.
    EXPECT_EQ(perguntasProxy, QStringList{teste::ServidorSoap::proxyUsuario() + QLatin1Char('@') +
                                          servidor.proxy() + QStringLiteral(" recusada")});
    EXPECT_EQ(senhaUsada, teste::ServidorSoap::proxySenha());
    EXPECT_EQ(linhas(), 1);
    // The text of the form keeps no password.
    EXPECT_TRUE(form.EdSenhaProxy->text().isEmpty());
    instalaPerguntaSenhaProxy(nullptr);
    PEsqueceSenhaProxy();
}

TEST_F(FormInutilizacao, CadaCampoRecusadoComSuaMensagem)
{
    struct Caso
    {
        const char *serie, *inicial, *final, *justificativa, *senha, *mensagem;
    };
    const Caso casos[] = {
        {"", "1", "2", "Justificativa longa o bastante", "1234", "Informe a série."},
        {"1", "", "2", "Justificativa longa o bastante", "1234", "Informe o número inicial."},
        {"1", "1", "", "Justificativa longa o bastante", "1234", "Informe o número final."},
        {"1", "5", "2", "Justificativa longa o bastante", "1234",
         "A inutilização não foi aceita:\rO número final não pode ser menor que o inicial."},
        {"1", "1", "2", "curta", "1234",
         "A inutilização não foi aceita:\rA justificativa deve ter de 15 a 255 caracteres (tem 5)."},
        {"1", "1", "2", "Justificativa longa o bastante", "errada", "Falha ao assinar o XML: "},
    };
    servidor.cenario({});
    TFInutilizacaoNFe form(*cx, QStringLiteral("01"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        form.limpa();
        mensagens.limpa();
        form.EdSerie->setText(QString::fromUtf8(c.serie));
        form.EdNumInicial->setText(QString::fromUtf8(c.inicial));
        form.EdNumFinal->setText(QString::fromUtf8(c.final));
        form.MmJustificativa->setPlainText(QString::fromUtf8(c.justificativa));
        PEsqueceSenhaCertificado();
        resposta = QString::fromUtf8(c.senha);
        EXPECT_FALSE(form.BtInutilizarClick());
        ASSERT_EQ(mensagens.textos().size(), 1);
        EXPECT_TRUE(mensagens.textos().first().startsWith(QString::fromUtf8(c.mensagem)))
            << mensagens.textos().first().toStdString();
        EXPECT_FALSE(form.EdSerie->text().isEmpty() && *c.serie); // what was typed stays
    }
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    EXPECT_EQ(linhas(), 0);
}

} // namespace

namespace {

// CORVANE_OLHAR_TELA=1: the form filled in a real window, until it is closed.
TEST_F(FormInutilizacao, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    cx->executar(QStringLiteral("UPDATE OR INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', "
                                "'nomeCertificado=posto nomeCSP= proxyURL=10.0.0.1:3128 proxyUsuario=posto "
                                "proxySenha=') MATCHING (CODEMPRESA)"));
    TFInutilizacaoNFe form(*cx, QStringLiteral("01"));
    form.show();
    form.EdSerie->setText(QStringLiteral("1"));
    form.EdNumInicial->setText(QStringLiteral("130"));
    form.EdNumFinal->setText(QStringLiteral("135"));
    form.MmJustificativa->setPlainText(QStringLiteral("Numeração pulada por falha na emissão das notas"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 120000));
}

} // namespace
