#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// Starting the sibling programs and the calculator as separate processes: a program file and
// its argument list, never a command line through a shell. Tests install a fake.
class Lancador
{
public:
    virtual ~Lancador() = default;
    virtual bool existe(const QString &arquivo) const = 0;
    // Starts the program without waiting for it; false when it could not be started.
    // `oculto` asks for no visible window where the platform can honour it.
    virtual bool inicia(const QString &arquivo, const QStringList &argumentos, bool oculto) = 0;
    // A program of that name (file name without folder and extension) is running: one we started
    // and that has not ended, or one whose per-user pid file names a live process.
    virtual bool emExecucao(const QString &nome) const = 0;
    // The first of the names found on PATH, as a full path; empty when none is.
    virtual QString procuraNoPath(const QStringList &nomes) const = 0;
};

// The installed launcher; without one, the real one below.
Lancador &lancador();
// Installs `l` (not owned; nullptr goes back to the real one) and returns the previous one.
Lancador *defineLancador(Lancador *l);

// The per-user pid file a sibling program writes while it runs: "<nome>.pid" in the user's
// runtime folder.
QString FArquivoPid(const QString &nome);

class LancadorProcessos : public Lancador
{
public:
    bool existe(const QString &arquivo) const override;
    bool inicia(const QString &arquivo, const QStringList &argumentos, bool oculto) override;
    bool emExecucao(const QString &nome) const override;
    QString procuraNoPath(const QStringList &nomes) const override;

    static bool processoVivo(qint64 pid);

private:
    QHash<QString, qint64> m_iniciados; // by program name
};

} // namespace platform
