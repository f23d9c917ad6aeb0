#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/tests/FalsosEnvio.h"
#include "nfe/envio/ui/TransmContNFe.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace teste;

const QString kChaveA = QStringLiteral("35110212345678000195550020000000105000000101");
const QString kChaveB = QStringLiteral("35110212345678000195550020000000115000000112");

void emContingencia(db::Conexao &cx, const char *numNf, const QString &chave)
{
    nfe::RegistroContingencia r;
    r.chave = chave;
    r.tpEmis = nfe::kTpEmisFsda;
    r.xJust = S("SEFAZ fora do ar desde as 10h");
    r.dhCont = QDateTime::currentDateTime();
    r.assinado = "<NFe/>";
    nfe::PGravaContingenciaNFe(cx, {S("01"), QString::fromLatin1(numNf), S("2")}, r);
}

QStringList linhas(const QTableWidget *g)
{
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
        QStringList c;
        for (int j = 0; j < g->columnCount(); ++j)
            c << (g->item(i, j) ? g->item(i, j)->text() : QString());
        r << c.join(u'|');
    }
    return r;
}

// Two invoices in contingency listed; F10 sends them: the authorised one said so, the rejected one
// with its reason, and the summary told.
TEST(TransmContNFe, ListaTransmiteEMostraCadaResultado)
{
    aplicacao();
    BancoTeste banco;
    auto cx = banco.conectar();
    emContingencia(*cx, "00000010", kChaveA);
    emContingencia(*cx, "00000011", kChaveB);
    TransmissaoFalsa t;
    t.lotes = {recebido(S("1")), recebido(S("2"))};
    t.recibos = {comProtocolo(S("104"), kChaveA, S("100")),
                 comProtocolo(S("104"), kChaveB, S("228"), S("Rejeicao: Data de Emissao muito atrasada"))};
    t.consultas = {resposta(S("217"), S("NF-e nao consta"))};
    shell::MensageiroGravador mensagens;
    DanfeFalso publicacao;
    nfe::TFTransmContNFe f(*cx, S("01"), &t, &publicacao);
    f.show();
    EXPECT_EQ(linhas(f.GradeNotas), QStringList({S("00000010|2|Contingência|FS-DA|") + kChaveA + S("|"),
                                                 S("00000011|2|Contingência|FS-DA|") + kChaveB + S("|")}));
    EXPECT_EQ(f.LbSituacao->text(), S("2 NF-e a transmitir."));

    QTest::keyClick(&f, Qt::Key_F10);

    EXPECT_EQ(linhas(f.GradeNotas), QStringList({S("00000010|2|Autorizada|FS-DA|") + kChaveA +
                                                     S("|Autorizada. Protocolo: 135110000123456"),
                                                 S("00000011|2|Contingência|FS-DA|") + kChaveB +
                                                     S("|228 - Rejeicao: Data de Emissao muito atrasada")}));
    EXPECT_EQ(mensagens.textos(), QStringList{S("NF-e autorizadas: 1. NF-e não autorizadas: 1.")});
    EXPECT_EQ(publicacao.publicadas, QStringList{S("00000010")}); // only the authorised one
    EXPECT_TRUE(f.BtTransmitir->isEnabled());
    f.PCarregaNotas();
    EXPECT_EQ(f.GradeNotas->rowCount(), 1);
}

// F6 lists an invoice another station left in contingency meanwhile; Esc closes the window.
TEST(TransmContNFe, F6AtualizaEEscFecha)
{
    aplicacao();
    BancoTeste banco;
    auto cx = banco.conectar();
    TransmissaoFalsa t;
    auto *f = new nfe::TFTransmContNFe(*cx, S("01"), &t);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(shell::FVerificaListaConsulta(nfe::descricaoTransmContNFe()), QStringList());
    EXPECT_FALSE(f->BtTransmitir->isEnabled());
    auto outra = banco.conectar();
    emContingencia(*outra, "00000010", kChaveA);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(linhas(f->GradeNotas), QStringList{S("00000010|2|Contingência|FS-DA|") + kChaveA + S("|")});
    EXPECT_EQ(f->LbSituacao->text(), S("1 NF-e a transmitir."));
    EXPECT_TRUE(f->BtTransmitir->isEnabled());
    QPointer<nfe::TFTransmContNFe> aberta = f;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull() || !aberta->isVisible());
    delete aberta.data();
    EXPECT_TRUE(t.chamadas.isEmpty());
}

// Nothing to send, or no transmission installed: said, nothing done.
TEST(TransmContNFe, SemNotasOuSemTransmissao)
{
    aplicacao();
    BancoTeste banco;
    auto cx = banco.conectar();
    shell::MensageiroGravador mensagens;
    TransmissaoFalsa t;
    nfe::TFTransmContNFe vazia(*cx, S("01"), &t);
    EXPECT_EQ(vazia.LbSituacao->text(), nfe::kMsgSemNotasContingencia);
    EXPECT_FALSE(vazia.BtTransmitir->isEnabled());

    emContingencia(*cx, "00000010", kChaveA);
    nfe::TFTransmContNFe semTransmissao(*cx, S("01"));
    semTransmissao.PTransmite();
    EXPECT_EQ(mensagens.textos(), QStringList{nfe::kMsgEnvioIndisponivel});
    EXPECT_TRUE(t.chamadas.isEmpty());
}

// Not a check: the screen in a real window, with its message boxes, for a person to use (F10 transmits the
// two invoices: the first authorised, the second rejected; F6 reads the list again). Runs only with
// CORVANE_OLHAR_TELA=1 and waits until the window is closed.
TEST(TransmContNFe, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    aplicacao();
    BancoTeste banco;
    auto cx = banco.conectar();
    emContingencia(*cx, "00000010", kChaveA);
    emContingencia(*cx, "00000011", kChaveB);
    TransmissaoFalsa t;
    t.lotes = {recebido(S("1")), recebido(S("2"))};
    t.recibos = {comProtocolo(S("104"), kChaveA, S("100")),
                 comProtocolo(S("104"), kChaveB, S("228"), S("Rejeicao: Data de Emissao muito atrasada"))};
    t.consultas = {resposta(S("217"), S("NF-e nao consta"))};
    DanfeFalso publicacao;
    shell::MensageiroJanela janelas;
    shell::Mensageiro *anterior = shell::defineMensageiro(&janelas);
    auto *f = new nfe::TFTransmContNFe(*cx, S("01"), &t, &publicacao);
    f->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop espera;
    QObject::connect(f, &QObject::destroyed, &espera, &QEventLoop::quit);
    f->show();
    espera.exec();
    shell::defineMensageiro(anterior);
}

} // namespace
