// The program's NFS-e issuer as the invoicing hands it a service invoice: the RPS made from the invoice,
// generated at Belo Horizonte through the ABRASF generator the program registers, the NFS-e number on
// the invoice, and the progress window shown and closed. With CORVANE_OLHAR_TELA=1 each run of the
// signer takes a while, for a person to look at the window; OlharEnvioCanceladoEStatus walks a send the
// clerk cancels and its batch taken up again in "Status NFS-e".
#include "app/EmissoresNota.h"

#include "billing/faturamento/EnvioNota.h"
#include "billing/faturamento/tests/support/EmissoresFalsos.h"
#include "nfse/emissor/EmissorNFSe.h"
#include "nfse/emissor/tests/EstradaABRASF.h"
#include "nfse/ui/StatusNFSe.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/EsperaTransmissaoTela.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/ProgressoNFSE.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

using teste::linhasTexto;

// Answers GerarNfse with the NFS-e of RPS 1; "pausa" in its folder makes each run last that many seconds.
const char *kAssinador = "#!/bin/sh\n"
                         "read senha\n"
                         "read proxy\n"
                         "d=\"$(dirname \"$0\")\"\n"
                         "[ -f \"$d/pausa\" ] && sleep \"$(cat \"$d/pausa\")\"\n"
                         "[ \"$1\" = assina ] && exit 0\n"
                         "[ -f \"$d/resposta.xml\" ] && cp \"$d/resposta.xml\" \"$5\"\n"
                         "echo ok\n";

class EmissaoNFSeFatura : public teste::EstradaABRASFBase
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        EstradaABRASFBase::SetUp();
        instalaAssinador(kAssinador);
        for (
            const char *sql : {
                "UPDATE PARANFSE SET SERIERPS = 'A', TIPORPS = '1'",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'LAVAGEM COMPLETA')",
                "INSERT INTO PRODUTODETALHE (CODPROD, CODIGOATIVIDADE, CODIGOLISTASERVICO) VALUES ('000010', "
                "'140100188', '14.01')",
                "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                "DT_EMISSAO, "
                "TOTALNF, TOTALISS, BASEISS) VALUES ('01', '00000100', 'S', '51', '00000050', '00000007', "
                "'2027-01-01', 100, 5, 100)",
                "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, TOTALRATEADO, "
                "ALIQISS) VALUES ('01', '00000100', 'S', '000010', '0000', 1, 100, 5)",
                "INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, NOME, ENDERECO, BAIRRO, "
                "CODCIDADE, "
                "ESTADO, CEP, CGCCPF, PESSOA_FJ, NUMERONFE) VALUES ('01', '00000100', 'S', '00000050', "
                "'TRANSPORTES LTDA', 'RUA B', 'BARREIRO', '00001', 'MG', '30640-000', '99.888.777/0001-66', "
                "'J', "
                "'20')",
            })
            cx->executar(QString::fromUtf8(sql));
        grava(QStringLiteral("resposta.xml"),
              teste::respostaGerar({{QStringLiteral("1"), QStringLiteral("201700000000101")}}).toUtf8());
    }
    static faturamento::EntradaNFSe entrada()
    {
        faturamento::EntradaNFSe e;
        e.codEmpresa = QStringLiteral("01");
        e.numNf = QStringLiteral("00000100");
        e.serie = QStringLiteral("S");
        e.codPedido = QStringLiteral("00000050");
        e.codCliente = QStringLiteral("00000007");
        e.emissao = QDateTime(QDate(2027, 1, 1), QTime(10, 0));
        return e;
    }
};

} // namespace

TEST_F(EmissaoNFSeFatura, NotaDeServicoGeradaPeloEmissorDoPrograma)
{
    const bool olhar = qEnvironmentVariable("CORVANE_OLHAR_TELA") == QLatin1String("1");
    if (olhar)
        grava(QStringLiteral("pausa"), "4");
    app::instalaEmissoresNota();
    faturamento::IEmissorNFSe *nfse = faturamento::EmissoresNota::programa().nfse;
    ASSERT_NE(dynamic_cast<nfse::EmissorNFSe *>(nfse), nullptr);
    // The window is up while the signer runs.
    QStringList vistas;
    QTimer espia;
    QObject::connect(&espia, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<shell::TFrmProgressoNFSE *>(w) && w->isVisible() &&
                !vistas.contains(w->windowTitle()))
                vistas << w->windowTitle();
    });
    espia.start(20);
    faturamento::DesfazFaturamentoFalso desfaz;
    const faturamento::ResultadoEnvio r = faturamento::FGeraNFSe(*cx, entrada(), *nfse, desfaz);
    espia.stop();

    EXPECT_TRUE(r.continua) << r.mensagem.toStdString();
    EXPECT_EQ(r.mensagem, QString());
    EXPECT_TRUE(desfaz.chamadas.empty());
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|201700000000101|cv000101")});
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT NUMERONFSE FROM NFSAIDC WHERE NUMNF = '00000100'")),
              QStringList{QStringLiteral("201700000000101")});
    EXPECT_EQ(vistas.size(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<shell::TFrmProgressoNFSE *>(w) && w->isVisible());
    EXPECT_EQ(sobras(), QStringList());
}

// Not a check: CORVANE_OLHAR_TELA=1 shows, in real windows, the invoicing's send of the service invoice to a
// city that does not answer (each signer run takes 3 s, then the program's pause): "Aguarde" with its
// time and Cancel (Esc) over the progress window; a Cancel ends the whole send and the box says where the
// batch waits. Then "Status NFS-e" lists it; F5 sends it again, now answered, and it leaves the list.
// Waits until the status window is closed.
TEST_F(EmissaoNFSeFatura, OlharEnvioCanceladoEStatus)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    QFile::remove(QDir(programas).filePath(QStringLiteral("resposta.xml")));
    grava(QStringLiteral("pausa"), "3");
    app::instalaEmissoresNota();
    shell::instalaEsperaTransmissaoTela();
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    faturamento::DesfazFaturamentoFalso desfaz;
    const faturamento::ResultadoEnvio r =
        faturamento::FGeraNFSe(*cx, entrada(), *faturamento::EmissoresNota::programa().nfse, desfaz);
    if (!r.mensagem.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Emissão Nota Fiscal"), r.mensagem);
    grava(QStringLiteral("resposta.xml"),
          teste::respostaGerar({{QStringLiteral("1"), QStringLiteral("201700000000101")}}).toUtf8());
    auto *f = new nfse::TFStatusNFSe(*cx, sessao());
    f->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop espera;
    QObject::connect(f, &QObject::destroyed, &espera, &QEventLoop::quit);
    f->show();
    espera.exec();
    shell::defineMensageiro(antes);
    std::printf("LOTENFSE %s\n", qPrintable(lote().join(u' ')));
}
