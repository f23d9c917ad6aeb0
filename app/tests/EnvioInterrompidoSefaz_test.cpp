// The sending stopped by the clerk while the authority is slow: the invoicing's hand-off of a fixture
// invoice over the program's NF-e issuer and its own ports, against the loopback server whose batch
// answers only after 20 s. While it waits "Envio da NF-e" keeps painting, its step and time move, and
// its Cancel, clicked, ends the wait at once: the invoice stands, pending with its signed XML, and the
// contingency routine sends it later, authorised once. CORVANE_FOTOS=<folder> keeps the window's
// pictures there (run it under a real display to look at it).
#include "app/tests/EstradaSefaz.h"
#include "nfe/envio/TransmissaoContingencia.h"
#include "nfe/envio/ui/EmissorNFe.h"
#include "nfe/envio/ui/EnviarNFE.h"
#include "shell/nucleo/Mensagens.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace teste;

// Counts the window's paint events: a frozen window gets none.
struct ContaPinturas : QObject
{
    int pinturas = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++pinturas;
        return QObject::eventFilter(o, e);
    }
};

void guardaFoto(QWidget *janela, const QString &nome)
{
    const QString pasta = qEnvironmentVariable("CORVANE_FOTOS");
    if (pasta.isEmpty() || !janela)
        return;
    QDir().mkpath(pasta);
    janela->grab().save(QDir(pasta).filePath(nome));
}

class EnvioInterrompidoSefaz : public EstradaSefaz<::testing::Test>
{
protected:
    void SetUp() override
    {
        EstradaSefaz::SetUp();
        nfe::instalaPerguntaSenhaCertificado([](const QString &) -> std::optional<QString> {
            return QString::fromLatin1(ServidorSoap::senhaCertificado());
        });
    }
};

TEST_F(EnvioInterrompidoSefaz, CancelarDeixaPendenteEOEnvioSeguinteAutoriza)
{
    QJsonObject lenta = lote103().first().toObject();
    lenta[QStringLiteral("atraso")] = 20;
    servidor.cenario({{"NfeRecepcao2", QJsonArray{lenta}}});
    // A contingency window would be a fault here: closed, so that the test ends and says so.
    respondeContingencia(false, 3000);

    // While it waits: what the window shows, how often it paints, then the Cancel clicked.
    ContaPinturas contador;
    QSet<QString> tempos;
    QStringList passos;
    bool cancelado = false;
    QElapsedTimer relogio;
    QTimer olho;
    olho.setInterval(200);
    QObject::connect(&olho, &QTimer::timeout, [&] {
        nfe::TfEnviarNFE *f = nfe::fEnviarNFE;
        if (!f || !f->isVisible())
            return;
        if (!relogio.isValid()) {
            relogio.start();
            f->installEventFilter(&contador);
            if (const QScreen *tela = f->screen())
                f->move(tela->availableGeometry().center() - f->rect().center());
        }
        if (passos.isEmpty() || passos.last() != f->LbPasso->text())
            passos << f->LbPasso->text();
        if (f->LbPasso->text() == nfe::kPassoTransmitindoXml)
            tempos << f->LbTempo->text();
        if (!cancelado && tempos.size() >= 4) {
            guardaFoto(f, S("1-transmitindo.png"));
            cancelado = true;
            relogio.restart();
            QTest::mouseClick(f->BtCancelar, Qt::LeftButton);
            guardaFoto(f, S("2-cancelando.png"));
        }
    });
    olho.start();

    nfe::EmissorNFe emissor([&]() -> db::Conexao & { return *cx; }, portas, fonte);
    shell::MensageiroGravador mensagens;
    faturamento::DesfazFaturamentoFalso desfaz;
    const faturamento::ResultadoEnvio r = faturamento::FEnviaNFe(*cx, entrada(), emissor, desfaz);
    olho.stop();
    const qint64 aposCancelar = relogio.elapsed();

    ASSERT_TRUE(cancelado) << "the window never showed the time moving: " << passos.join(u'|').toStdString();
    EXPECT_TRUE(passos.contains(nfe::kPassoTransmitindoXml)) << passos.join(u'|').toStdString();
    EXPECT_GE(tempos.size(), 4) << "the elapsed time did not change";
    EXPECT_GE(contador.pinturas, 3) << "the window did not repaint while it waited";
    // The Cancel ended the wait well before the authority's 20 s.
    EXPECT_LT(aposCancelar, 8000);
    EXPECT_FALSE(r.continua);
    EXPECT_FALSE(r.desfeito);
    EXPECT_TRUE(desfaz.chamadas.empty());
    EXPECT_TRUE(mensagens.textos().contains(nfe::kMsgEnvioInterrompido))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(nfe::fEnviarNFE, nullptr);
    {
        const db::Linha l = complNFe();
        EXPECT_EQ(l.texto(u"STATUS").trimmed(), nfe::kStatusPendente);
        EXPECT_TRUE(l.texto(u"NUMPROTOCOLO").trimmed().isEmpty());
        EXPECT_TRUE(l.bytes(u"XMLASSINADO").contains("<Signature")) << "the signed XML was not kept";
    }

    // Later the authority answers: the contingency routine consults, sends and keeps the protocol once.
    servidor.cenario({{"NfeConsulta2", naoConsta()},
                      {"NfeRecepcao2", lote103()},
                      {"NfeRetRecepcao2", recibo104(protNFe("100", "Autorizado o uso da NF-e"))}});
    const std::vector<nfe::ResultadoTransmissaoNFe> enviadas =
        nfe::PTransmiteContingenciaNFe(*cx, S("01"), *adaptadores->transmissao);
    ASSERT_EQ(enviadas.size(), 1u);
    EXPECT_TRUE(enviadas.front().autorizada) << enviadas.front().texto.toStdString();
    EXPECT_EQ(servidor.chamadas(S("NfeRecepcao2")), 1);
    const db::Linha l = complNFe();
    EXPECT_EQ(l.texto(u"STATUSPROC").trimmed(), S("100"));
    EXPECT_EQ(l.texto(u"NUMPROTOCOLO").trimmed(), S("135130000123456"));
    EXPECT_TRUE(l.texto(u"STATUS").trimmed().isEmpty());
    EXPECT_TRUE(nfe::PTransmiteContingenciaNFe(*cx, S("01"), *adaptadores->transmissao).empty());
}

} // namespace
