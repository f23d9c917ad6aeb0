#include "nfse/ui/TelasNFSe.h"

#include "printing/ui/ImprimeModelo.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/ConfigEmail.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>

namespace nfse {

TelasNFSeJanela::TelasNFSeJanela(QString arquivoConfiguracao) : m_arquivo(std::move(arquivoConfiguracao)) {}

QString TelasNFSeJanela::arquivo() const
{
    return m_arquivo.isEmpty() ? shell::arquivoConfiguracaoEmail(shell::sessaoAtual()) : m_arquivo;
}

void TelasNFSeJanela::imprime(const impressao::ModeloRelatorio &modelo,
                              const impressao::DadosRelatorio &dados)
{
    // The preview offers the printer and its own destinations.
    const impressao::ResultadoRelatorio r = impressao::PImprimeModelo(modelo, dados, 1, true);
    if (!r.avisos.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              QStringLiteral("O modelo %1 cita o que a NFS-e não tem: %2")
                                  .arg(kModeloImpressaoNFSe, r.avisos.join(QStringLiteral(", "))));
}

void TelasNFSeJanela::informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

bool TelasNFSeJanela::configuracaoPronta()
{
    auto form = std::make_unique<shell::TfEnviarEmail>(nullptr, nullptr, arquivo());
    if (form->rbComponenteNativo->isChecked() && form->edtSMTP->text().trimmed().isEmpty()) {
        form->exec();
        return false;
    }
    return true;
}

void TelasNFSeJanela::envia(const EmailNFSe &email)
{
    auto form = std::make_unique<shell::TfEnviarEmail>(nullptr, nullptr, arquivo());
    form->mmMensagem->setLineWrapMode(QPlainTextEdit::NoWrap);
    form->edtPara->setText(email.mensagem.para);
    form->edtAssunto->setText(email.mensagem.assunto);
    form->PartesMensagem = email.mensagem.partes;
    // The mail client takes one text: the plain body.
    if (form->rbClienteEmail->isChecked())
        form->mmMensagem->setPlainText(email.mensagem.corpo);
    if (!email.mensagem.anexos.isEmpty())
        form->lblAnexo->setText(email.mensagem.anexos.first().trimmed());
    form->btEnviarClick();
}

void instalaTelasJanelaNFSe()
{
    static TelasNFSeJanela telas;
    instalaTelasNFSe(&telas);
}

} // namespace nfse
