#include "shell/ui/ProgressoAtualizacao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace shell {

namespace {

constexpr qint64 kSilencioMs = 500;

} // namespace

ProgressoAtualizacao::ProgressoAtualizacao(std::function<qint64()> relogio) : m_relogio(std::move(relogio))
{
    if (!m_relogio) {
        auto t = std::make_shared<QElapsedTimer>();
        t->start();
        m_relogio = [t] { return t->elapsed(); };
    }
}

ProgressoAtualizacao::~ProgressoAtualizacao() = default;

void ProgressoAtualizacao::passo(const QString &nome, int numero, int total)
{
    const qint64 agora = m_relogio();
    if (m_inicio < 0)
        m_inicio = agora;
    if (!m_janela) {
        if (agora - m_inicio <= kSilencioMs)
            return;
        m_janela = std::make_unique<QProgressDialog>();
        m_janela->setWindowTitle(QApplication::applicationDisplayName());
        m_janela->setCancelButton(nullptr);
        m_janela->setMinimumDuration(0);
        m_janela->setAutoClose(false);
        m_janela->setAutoReset(false);
    }
    m_janela->setRange(0, total);
    m_janela->setValue(numero - 1);
    m_janela->setLabelText(
        QStringLiteral("Atualizando a base de dados\nPasso %1 de %2: %3").arg(numero).arg(total).arg(nome));
    m_janela->show();
    // The steps run on this thread: the window is painted between them.
    QCoreApplication::processEvents();
}

} // namespace shell
