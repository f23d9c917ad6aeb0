#pragma once

#include <QApplication>

#include <thread>

class QSocketNotifier;

namespace shell {

// The program's application object. An exception that escapes an event handler is shown in the
// error box and the program goes on (Qt itself would abort and lose the open work).
class AplicacaoCorvane : public QApplication
{
public:
    AplicacaoCorvane(int &argc, char **argv);
    ~AplicacaoCorvane() override;

    bool notify(QObject *receptor, QEvent *evento) override;

    // The program's name, which boxes without a title of their own show; never a display name, which
    // Qt would append to every window's title (" — CorvanePosto"), cutting the dialogs' captions.
    static void nomeia();

    // SIGTERM and SIGINT, held back by reservaSinaisDeFim(), end the program as closing its
    // main window does: every child window closes (keeping its window state), then every
    // window, and the event loop ends with status 0, so that the connections close (rolling
    // open work back) as the program returns.
    void terminaPorSinais();
    static void terminaComoAoFechar();
    // While the program ends that way no window asks anything on closing: open work is abandoned
    // (rolled back), a report under way stops.
    static bool encerrando();
    static void defineEncerrando(bool sim); // for the closing walk of the tests
    // First thing in main, before any thread exists: SIGTERM and SIGINT are blocked in every
    // thread, so that no library's own handler sees them (the embedded engine's would shut the
    // attachments down under a program that goes on), and they wait for terminaPorSinais().
    static void reservaSinaisDeFim();
    // The system's font configuration read on a thread of its own (where Qt uses fontconfig), so
    // that the first text the window measures finds it read: started before the database opens,
    // joined before the window shows. No thread where there is nothing to read.
    static std::thread leFontesAoLado();

private:
    QSocketNotifier *m_notificador = nullptr;
};

// The text of an exception as the user is shown it.
QString textoDaExcecao(const std::exception &e);

} // namespace shell
