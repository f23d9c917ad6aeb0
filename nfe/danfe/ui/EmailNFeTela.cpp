#include "nfe/danfe/ui/EmailNFeTela.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/ConfigEmail.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>

namespace nfe {

bool PEnviaEmailNFe(const EmailNFe &email, db::Conexao *conexao, QWidget *parent,
                    const QString &arquivoConfiguracao)
{
    for (const QString &a : email.avisos)
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), a);
    if (!email.ok()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), email.recusa);
        return false;
    }
    auto form = std::make_unique<shell::TfEnviarEmail>(parent, conexao, arquivoConfiguracao);
    if (form->rbComponenteNativo->isChecked() && form->edtSMTP->text().trimmed().isEmpty()) {
        form->exec();
        return false;
    }
    // An NF-e is being sent: its attachments go whatever the branch's settings say.
    form->EmpresaUsaNFe = true;
    form->edtPara->setText(email.mensagem.para);
    form->edtAssunto->setText(email.mensagem.assunto);
    form->mmMensagem->setLineWrapMode(QPlainTextEdit::NoWrap);
    form->mmMensagem->setPlainText(email.mensagem.corpo);
    form->Anexos = email.mensagem.anexos;
    form->btEnviarClick();
    return form->EmailEnviado;
}

} // namespace nfe
