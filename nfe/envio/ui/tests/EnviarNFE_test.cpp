#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/tests/FalsosEnvio.h"
#include "nfe/envio/ui/ContingenciaNFe.h"
#include "nfe/envio/ui/EnviarNFE.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace teste;

class EnviarNFETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        aplicacao();
        cx = banco.conectar();
    }
    // The invoicing's call: the window made, given the invoice, sent, freed.
    QString envia(bool imprimeDanfe = true)
    {
        QString resultado;
        nfe::GuardaEnviarNFE guarda;
        nfe::TfEnviarNFE &f = guarda.form();
        EXPECT_EQ(&f, nfe::fEnviarNFE);
        f.ENumNF->setText(S("00004567"));
        f.ESerie->setText(S("2"));
        const nfe::PortasEnvioNFe portas = p.portas();
        f.defineEnvio(*cx, S("01"), &portas);
        p.transmissao.aoChamar = [this, &f](const QString &chamada) {
            visivelAoChamar << (f.isVisible() ? S("visível ") : S("oculta ")) + chamada.section(u' ', 0, 0) +
                                   S(": ") + f.LbPasso->text();
        };
        f.PEnviarNFe(imprimeDanfe, true, resultado);
        EXPECT_FALSE(f.isVisible());
        passos = f.passosMostrados();
        return resultado;
    }

    QString linhasStatus()
    {
        const db::Resultado r = cx->consultar(S("SELECT STATUS FROM COMPLNFE"));
        return r.vazio() ? QString() : r.primeira().texto(u"STATUS");
    }

    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    PortasFalsas p;
    shell::MensageiroGravador mensagens;
    QStringList passos, visivelAoChamar;
};

// Authorised: the steps shown in order while the window is up, each service called under its step.
TEST_F(EnviarNFETest, AutorizadaPassosEmOrdemEJanelaLiberada)
{
    p.transmissao.lotes = {recebido()};
    p.transmissao.recibos = {comProtocolo(S("104"), kChaveNormalTeste, S("100"))};
    EXPECT_EQ(envia(), QString());
    EXPECT_EQ(passos, QStringList({nfe::kPassoGerandoXml, nfe::kPassoTransmitindoXml,
                                   nfe::kPassoConferindoProtocolo, nfe::kPassoImprimindoDanfe}));
    EXPECT_EQ(visivelAoChamar, QStringList({S("visível lote: Transmitindo XML."),
                                            S("visível recibo: Conferindo Protocolo.")}));
    EXPECT_EQ(nfe::fEnviarNFE, nullptr);
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// A rejection is told in the window's box and returned without its prefix; the window is gone.
TEST_F(EnviarNFETest, RejeicaoMostradaEJanelaLiberada)
{
    p.transmissao.lotes = {recebido()};
    p.transmissao.recibos = {comProtocolo(S("104"), kChaveNormalTeste, S("539"), S("Rejeicao: Duplicidade"))};
    p.transmissao.consultas = {resposta(S("217"), S("NF-e nao consta"))};
    EXPECT_EQ(envia(), S("539 - Rejeicao: Duplicidade"));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Envio da NF-e"));
    EXPECT_EQ(mensagens.mensagens()[0].texto, nfe::kMsgRejeicaoNFe + S("539 - Rejeicao: Duplicidade"));
    EXPECT_EQ(nfe::fEnviarNFE, nullptr);
}

// An exception that passes the sending still closes the window and frees the global.
TEST_F(EnviarNFETest, ExcecaoFechaEJanelaLiberada)
{
    struct Quebra : nfe::IMontaXmlNFe
    {
        nfe::XmlNFe monta(const nfe::NotaNFe &, const nfe::EmissaoNFe &, bool) override
        {
            throw std::runtime_error("falha inesperada");
        }
    } quebra;
    QString resultado;
    QPointer<nfe::TfEnviarNFE> janela;
    try {
        nfe::GuardaEnviarNFE guarda;
        janela = &guarda.form();
        nfe::PortasEnvioNFe portas = p.portas();
        portas.xml = &quebra;
        guarda.form().defineEnvio(*cx, S("01"), &portas);
        guarda.form().PEnviarNFe(true, true, resultado);
        ADD_FAILURE() << "a exceção não passou";
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(nfe::fEnviarNFE, nullptr);
}

// Without the program's ports the sending says so, and nothing is sent.
TEST_F(EnviarNFETest, SemPortasDoProgramaIndisponivel)
{
    QString resultado;
    {
        nfe::GuardaEnviarNFE guarda;
        guarda.form().defineEnvio(*cx, S("01"));
        guarda.form().PEnviarNFe(true, true, resultado);
    }
    EXPECT_EQ(resultado, nfe::kMsgEnvioIndisponivel);
    EXPECT_EQ(mensagens.textos(), QStringList{nfe::kMsgEnvioIndisponivel});
}

// The server down: the contingency window asks; FS-DA with a justification goes on (""), Esc
// cancels ("Cancelar").
TEST_F(EnviarNFETest, ContingenciaEscolhidaOuCancelada)
{
    const struct
    {
        bool escolhe;
        QString resultado, status;
    } casos[] = {{true, QString(), S("T")}, {false, nfe::kResultadoCancelar, S("P")}};
    for (const auto &c : casos) {
        cx->executar(S("DELETE FROM COMPLNFE"));
        QString motivo;
        quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<nfe::TFContingenciaNFe *>(w);
            ASSERT_NE(d, nullptr);
            motivo = d->LbMotivo->text();
            if (!c.escolhe) {
                QTest::keyClick(d, Qt::Key_Escape);
                return;
            }
            d->RbFsda->setChecked(true);
            d->MemoJustificativa->setFocus();
            QTest::keyClicks(d->MemoJustificativa, S("SEFAZ fora do ar desde as 10h"));
            QTest::keyClick(d->MemoJustificativa, Qt::Key_F2);
        });
        EXPECT_EQ(envia(false), c.resultado);
        EXPECT_TRUE(motivo.contains(S("Falha na conexão com a SEFAZ."))) << motivo.toStdString();
        EXPECT_EQ(linhasStatus(), c.status);
        EXPECT_EQ(nfe::fEnviarNFE, nullptr);
    }
}

// The window's own checks: a form chosen, a justification of 15 to 256 characters; Enter in the
// justification moves on instead of breaking the line; only the forms the branch allows.
TEST_F(EnviarNFETest, JanelaDeContingenciaConfereEscolhaEJustificativa)
{
    nfe::OpcoesContingencia o;
    o.motivo = S("Sem conexão com a internet.");
    nfe::TFContingenciaNFe d(o);
    d.show();
    QTest::keyClick(&d, Qt::Key_F2);
    EXPECT_EQ(mensagens.textos(), QStringList{nfe::kMsgEscolhaContingencia});
    EXPECT_TRUE(d.isVisible());
    d.RbDpec->setChecked(true);
    d.MemoJustificativa->setFocus();
    QTest::keyClicks(d.MemoJustificativa, S("curta"));
    QTest::keyClick(d.MemoJustificativa, Qt::Key_Return);
    EXPECT_EQ(d.MemoJustificativa->toPlainText(), S("curta"));
    EXPECT_EQ(d.focusWidget(), d.BtContinuar);
    EXPECT_EQ(d.LbContador->text(), S("5 de 256"));
    QTest::keyClick(&d, Qt::Key_F2);
    EXPECT_EQ(mensagens.textos().last(),
              S("A justificativa da contingência deve ter de 15 a 256 caracteres."));
    d.MemoJustificativa->setPlainText(S("SEFAZ fora do ar desde as 10h"));
    QTest::keyClick(&d, Qt::Key_F2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.escolha().tpEmis, nfe::kTpEmisDpec);
    EXPECT_EQ(d.escolha().xJust, S("SEFAZ fora do ar desde as 10h"));

    o.dpec = false;
    nfe::TFContingenciaNFe soFsda(o);
    EXPECT_FALSE(soFsda.RbDpec->isEnabled());
    EXPECT_TRUE(soFsda.RbFsda->isChecked());
    o.fsda = false;
    nfe::TFContingenciaNFe nenhuma(o);
    EXPECT_FALSE(nenhuma.BtContinuar->isEnabled());
    EXPECT_TRUE(nenhuma.LbMotivo->text().contains(nfe::kMsgSemContingencia));

    // The transport's hints break their lines with "\r" alone: shown as lines, not run together.
    o.motivo = S("A conexão foi encerrada sem resposta do WebService.\rEste erro acontece quando\r   - não "
                 "houve resposta por parte do WebService\r\n   - algum FIREWALL ou PROXY bloqueou a conexão");
    nfe::TFContingenciaNFe dica(o);
    EXPECT_FALSE(dica.LbMotivo->text().contains(u'\r'));
    EXPECT_TRUE(dica.LbMotivo->text().contains(S("\nEste erro acontece quando\n   - não houve resposta")))
        << dica.LbMotivo->text().toStdString();
    EXPECT_TRUE(dica.LbMotivo->text().contains(S("WebService\n   - algum FIREWALL")));
}

} // namespace
