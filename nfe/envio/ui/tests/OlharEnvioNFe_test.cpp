// Not a check: the sending window at a step, the contingency window and the contingency routine with
// two invoices, for a person to look at in a real window. Runs only with CORVANE_OLHAR_TELA=1; each
// window waits until it is closed (Esc).
#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/tests/FalsosEnvio.h"
#include "nfe/envio/ui/ContingenciaNFe.h"
#include "nfe/envio/ui/EnviarNFE.h"
#include "nfe/envio/ui/TransmContNFe.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace teste;

void esperaFechar(QWidget &w)
{
    QEventLoop laco;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    while (w.isVisible())
        laco.processEvents(QEventLoop::WaitForMoreEvents, 100);
}

TEST(OlharEnvioNFe, JanelasDoEnvio)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    aplicacao();
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    nfe::TfEnviarNFE envio;
    envio.ENumNF->setText(S("00004567"));
    envio.ESerie->setText(S("2"));
    envio.passo(nfe::kPassoConferindoProtocolo);
    esperaFechar(envio);

    nfe::OpcoesContingencia o;
    o.motivo = S("Falha na conexão com a SEFAZ: o servidor não respondeu em 60 segundos.");
    nfe::TFContingenciaNFe contingencia(o);
    contingencia.exec();

    BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *n : {"00000010", "00000011"}) {
        nfe::RegistroContingencia r;
        r.chave =
            S("3511021234567800019555002") + QString::fromLatin1(n).rightJustified(9, u'0') + S("5000000101");
        r.tpEmis = nfe::kTpEmisFsda;
        r.xJust = S("SEFAZ fora do ar desde as 10h");
        r.dhCont = QDateTime::currentDateTime();
        r.assinado = "<NFe/>";
        nfe::PGravaContingenciaNFe(*cx, {S("01"), QString::fromLatin1(n), S("2")}, r);
    }
    nfe::PGravaRecusaNFe(*cx, {S("01"), S("00000011"), S("2")}, S("228"),
                         S("228 - Rejeicao: Data de Emissao muito atrasada"), {});
    TransmissaoFalsa t;
    nfe::TFTransmContNFe rotina(*cx, S("01"), &t);
    esperaFechar(rotina);
    shell::defineMensageiro(antes);
}

} // namespace
