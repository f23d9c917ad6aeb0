#include "SenhaCertificadoTela.h"

#include "nfe/comum/SenhaCertificado.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace app {

namespace {

std::optional<QString> perguntaSenha(const QString &titulo, const QString &texto)
{
    QInputDialog d(QApplication::activeWindow());
    d.setWindowTitle(titulo);
    d.setLabelText(texto);
    d.setTextEchoMode(QLineEdit::Password);
    // Wide enough for a certificate's long name.
    if (auto *campo = d.findChild<QLineEdit *>())
        campo->setMinimumWidth(420);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

} // namespace

void instalaSenhaCertificado()
{
    nfe::instalaPerguntaSenhaCertificado([](const QString &nome) {
        return perguntaSenha(QStringLiteral("Certificado digital"),
                             QStringLiteral("Senha do certificado digital %1:").arg(nome));
    });
    nfe::instalaPerguntaSenhaProxy([](const QString &proxy, const QString &usuario, bool recusada) {
        // Asked again in the same run only after the proxy refused the password given.
        return perguntaSenha(QStringLiteral("Proxy"),
                             (recusada ? QStringLiteral("O PROXY recusou a senha informada.\n") : QString()) +
                                 QStringLiteral("Senha do usuário %1 no proxy %2:").arg(usuario, proxy));
    });
}

} // namespace app
