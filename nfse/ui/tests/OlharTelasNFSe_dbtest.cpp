// Not a check: the NFS-e printout's preview and the NFS-e e-mail form in a real window, for a person to
// look at. Runs only with CORVANE_OLHAR_TELA=1; each waits until its window is closed.
#include "nfse/impressao/tests/NFSeGravadas.h"
#include "nfse/ui/TelasNFSe.h"
#include "shell/servicos/Email.h"
#include "shell/ui/ConfigEmail.h"
#include "tests/support/AplicacaoTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

class OlharTelasNFSe : public teste::NFSeGravadas
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
            GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
        teste::aplicacao();
        teste::NFSeGravadas::SetUp();
        nota();
        titulo("5100000050", "000001", "2013-04-05", "75.25");
        titulo("5100000050", "000002", "2013-05-05", "75.25");
    }
};

TEST_F(OlharTelasNFSe, Previa)
{
    nfse::TelasNFSeJanela telas;
    nfse::TDmImprimeNFSe(*cx).PImprimeNFSe(S("01"), {}, S("201300000000123"), S("00000100"), S("A"), telas);
}

TEST_F(OlharTelasNFSe, FormularioDeEmail)
{
    const std::vector<nfse::DestinoEmailNFSe> d =
        nfse::FDestinosEmailNFSe(*cx, S("01"), {}, S("201300000000123"), S("00000100"), S("A"));
    ASSERT_EQ(d.size(), 1u);
    const nfse::EmailNFSe e =
        nfse::FMontaEmailNFSe(d.front(), S("https://bhissdigital.pbh.gov.br/nfse"), S("11222333000181"),
                              nfse::FArquivoPdfNFSe(nfse::FDiretorioXSDNFSe(), d.front().numeroNfse));
    shell::ConfiguracaoEmail cfg;
    cfg.nomeEmpresa = S("POSTO EXEMPLO LTDA");
    cfg.de = S("nfse@posto-exemplo.com.br");
    cfg.servidorSmtp = S("127.0.0.1:2525");
    cfg.autenticado = false;
    shell::gravaConfiguracaoEmail(pastas.filePath(S("ConfigMail.ini")), cfg);
    // The form as the sending fills it, shown instead of sent.
    shell::TfEnviarEmail form(nullptr, nullptr, pastas.filePath(S("ConfigMail.ini")));
    form.tbsMain->setCurrentWidget(form.tsTeste);
    form.mmMensagem->setLineWrapMode(QPlainTextEdit::NoWrap);
    form.edtPara->setText(e.mensagem.para);
    form.edtAssunto->setText(e.mensagem.assunto);
    form.mmMensagem->setPlainText(e.mensagem.corpo);
    form.lblAnexo->setText(e.mensagem.anexos.first());
    form.exec();
}

} // namespace
