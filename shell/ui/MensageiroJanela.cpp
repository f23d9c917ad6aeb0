#include "MensageiroJanela.h"

#include <QApplication>
#include <QMessageBox>

namespace shell {

namespace {
// The stored texts use "\r" as their line break.
QString quebras(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
} // namespace

void MensageiroJanela::mostrar(TipoMensagem tipo, const QString &titulo, const QString &texto)
{
    QMessageBox::Icon icone = QMessageBox::Information;
    switch (tipo) {
    case TipoMensagem::Informacao:
        icone = QMessageBox::Information;
        break;
    case TipoMensagem::Aviso:
    case TipoMensagem::Exclamacao:
        icone = QMessageBox::Warning;
        break;
    case TipoMensagem::Erro:
        icone = QMessageBox::Critical;
        break;
    }
    QMessageBox caixa(icone, titulo, quebras(texto), QMessageBox::Ok, QApplication::activeWindow());
    caixa.exec();
}

bool MensageiroJanela::confirmar(const QString &titulo, const QString &texto)
{
    return QMessageBox::question(QApplication::activeWindow(), titulo, quebras(texto),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace shell
