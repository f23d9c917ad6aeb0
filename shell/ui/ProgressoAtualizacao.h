#pragma once

#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;

namespace shell {

// What the update steps show while they run: nothing for the first half second (a start with
// few pending steps stays silent), then a window with the step running and its place among the
// pending ones. The clock (ms) is the monotonic one unless given.
class ProgressoAtualizacao
{
public:
    explicit ProgressoAtualizacao(std::function<qint64()> relogio = {});
    ~ProgressoAtualizacao();

    void passo(const QString &nome, int numero, int total);
    // The window shown, or nullptr while nothing is shown.
    QProgressDialog *janela() const { return m_janela.get(); }

private:
    std::function<qint64()> m_relogio;
    qint64 m_inicio = -1;
    std::unique_ptr<QProgressDialog> m_janela;
};

} // namespace shell
