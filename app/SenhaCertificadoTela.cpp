#include "SenhaCertificadoTela.h"

#include "nfe/common/SenhaCertificado.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace app {

void instalaSenhaCertificado()
{
    nfe::instalaPerguntaSenhaCertificado([](const QString &nome) -> std::optional<QString> {
        QInputDialog d(QApplication::activeWindow());
        d.setWindowTitle(QStringLiteral("Certificado digital"));
        d.setLabelText(QStringLiteral("Senha do certificado digital %1:").arg(nome));
        d.setTextEchoMode(QLineEdit::Password);
        // Wide enough for a certificate's long name.
        if (auto *campo = d.findChild<QLineEdit *>())
            campo->setMinimumWidth(420);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return d.textValue();
    });
}

} // namespace app
