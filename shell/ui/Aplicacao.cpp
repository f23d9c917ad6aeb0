#include "shell/ui/Aplicacao.h"

#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <dlfcn.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace shell {

namespace {

bool g_encerrando = false;

sigset_t sinaisDeFim()
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGINT);
    return s;
}

} // namespace

QString textoDaExcecao(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const ErroNegocio *>(&e))
        return n->texto();
    if (const auto *b = dynamic_cast<const db::ErroBanco *>(&e))
        return b->mensagem();
    return QString::fromUtf8(e.what());
}

AplicacaoCorvane::AplicacaoCorvane(int &argc, char **argv) : QApplication(argc, argv) {}

AplicacaoCorvane::~AplicacaoCorvane() = default;

void AplicacaoCorvane::nomeia()
{
    setApplicationName(QStringLiteral("CorvanePosto"));
}

std::thread AplicacaoCorvane::leFontesAoLado()
{
    // Only the library Qt itself loaded: no new dependency, and none where Qt has no use for it.
    void *biblioteca = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!biblioteca)
        return {};
    using Inicia = int (*)();
    const auto inicia = reinterpret_cast<Inicia>(::dlsym(biblioteca, "FcInit"));
    ::dlclose(biblioteca); // still loaded: Qt holds it
    if (!inicia)
        return {};
    return std::thread([inicia] { inicia(); });
}

void AplicacaoCorvane::reservaSinaisDeFim()
{
    const sigset_t s = sinaisDeFim();
    ::pthread_sigmask(SIG_BLOCK, &s, nullptr);
}

bool AplicacaoCorvane::notify(QObject *receptor, QEvent *evento)
{
    // Enter moves the focus as Tab does, so the focused field or button is drawn as such (Qt
    // marks the focus only after Tab).
    if (evento->type() == QEvent::KeyPress && receptor->isWidgetType()) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            static_cast<QWidget *>(receptor)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, applicationDisplayName(), textoDaExcecao(e));
    } catch (...) {
        mostraMensagem(TipoMensagem::Erro, applicationDisplayName(), QStringLiteral("Erro inesperado."));
    }
    return false;
}

bool AplicacaoCorvane::encerrando()
{
    return g_encerrando;
}

void AplicacaoCorvane::defineEncerrando(bool sim)
{
    g_encerrando = sim;
}

void AplicacaoCorvane::terminaComoAoFechar()
{
    g_encerrando = true;
    for (QWidget *w : topLevelWidgets())
        for (QMdiArea *area : w->findChildren<QMdiArea *>())
            area->closeAllSubWindows();
    closeAllWindows();
    exit(0);
}

void AplicacaoCorvane::terminaPorSinais()
{
    if (m_notificador)
        return;
    const sigset_t s = sinaisDeFim();
    const int fd = ::signalfd(-1, &s, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0)
        return;
    m_notificador = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notificador, &QSocketNotifier::activated, this, [fd] {
        signalfd_siginfo info;
        if (::read(fd, &info, sizeof info) == ssize_t(sizeof info))
            terminaComoAoFechar();
    });
}

} // namespace shell
